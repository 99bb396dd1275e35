/*
 * Carries out what the core asks of its surroundings: messages, sounds, pauses, dialogs, dates and
 * redraws. Display requests go to the attached window and do nothing without one. Pauses and
 * dialogs run Qt's event loop inside the core's call, so handlers can run before that call
 * returns; `waiting_` and `nested_` count such calls, and LoopRan is called after each. A long
 * search calls SearchYield or SearchYields often, and they let the loop run only when it has been
 * idle long enough. Once the game is unloading, sounds and pauses return at once.
 */
#include "shell/window/qt_port.h"

#include <QApplication>
#include <QDateTime>
#include <QEventLoop>
#include <QInputDialog>
#include <QLocale>
#include <QMessageBox>
#include <QScreen>
#include <QTimer>
#include <cmath>

#include "core/model/cp1251.h"
#include "core/panels/panels.h"
#include "core/product.h"
#include "core/types.h"
#include "core/zarvek.h"
#include "shell/window/main_window.h"
#include "shell/window/shell_context.h"

namespace zarvek::shell {

namespace {

QString Title(const std::string& title) {
  return title.empty() ? QString::fromLatin1(kWindowTitle) : FromGame(title);
}

QMessageBox::Icon IconOf(MsgBoxKind kind) {
  switch (kind) {
    case MsgBoxKind::OkError:
      return QMessageBox::Critical;
    case MsgBoxKind::OkInfo:
      return QMessageBox::Information;
    case MsgBoxKind::OkCancel:
    case MsgBoxKind::YesNo:
      return QMessageBox::Question;
    case MsgBoxKind::Ok:
      break;
  }
  return QMessageBox::NoIcon;
}

QMessageBox::StandardButtons ButtonsOf(MsgBoxKind kind) {
  if (kind == MsgBoxKind::OkCancel) return QMessageBox::Ok | QMessageBox::Cancel;
  if (kind == MsgBoxKind::YesNo) return QMessageBox::Yes | QMessageBox::No;
  return QMessageBox::Ok;
}

// Escape in a box with Ok and Cancel counts as Cancel, and in a box with the one button as Ok.
MsgBoxAnswer AnswerOf(int button) {
  switch (button) {
    case QMessageBox::Cancel:
      return MsgBoxAnswer::Cancel;
    case QMessageBox::Yes:
      return MsgBoxAnswer::Yes;
    case QMessageBox::No:
      return MsgBoxAnswer::No;
    default:
      return MsgBoxAnswer::Ok;
  }
}

// The locale's long time format without the time zone: the time with seconds.
QString TimeFormat() {
  // "HH:mm:ss t" becomes "HH:mm:ss": the zone letter goes first, then the space it leaves at the
  // end.
  QString format = QLocale::system().timeFormat(QLocale::LongFormat);
  format.remove(QLatin1Char('t'));
  return format.trimmed();
}

// Counts a call that runs the event loop for as long as it lasts.
class Nested {
 public:
  explicit Nested(int& depth) : depth_(depth) { ++depth_; }
  ~Nested() { --depth_; }
  // A copy would lower the count a second time when destroyed.
  Nested(const Nested&) = delete;
  Nested& operator=(const Nested&) = delete;

 private:
  int& depth_;
};

}  // namespace

QtPort::QtPort() {
  // NowMs and SearchYield both measure from this moment.
  clock_.start();
}

void QtPort::ShowMessage(const std::string& text, Rgb colour) {
  // `window_` is null once the window is destroyed, since its destructor detaches itself; the
  // checks here and below turn late calls into nothing.
  if (window_) window_->AnimateMessage(text, colour);
}

// Once the window closes, whatever still runs in the handler below must not
// wait, nor bring the window back.
bool QtPort::Closing() const {
  return window_ && window_->Game().Unloading;
}

void QtPort::PlaySound(const std::string& file, bool wait) {
  if (Closing()) return;
  ++waiting_;
  sounds_.Play(file, wait);
  --waiting_;
  LoopRan();
}

void QtPort::Later(std::function<void()> work) {
  // Before the first show the work waits for the event loop, and is dropped if the window goes
  // first. In other cases, also without a window, it has finished when Later returns, so callers
  // cannot count on either order.
  if (window_ && !window_->EverShown()) {
    QTimer::singleShot(0, window_, std::move(work));
  } else {
    work();
  }
}

void QtPort::SleepMy(int ms) {
  // Zero or less returns without letting any event run.
  if (ms <= 0 || Closing()) return;
  ++waiting_;
  QEventLoop loop;
  QTimer::singleShot(ms, Qt::PreciseTimer, &loop, &QEventLoop::quit);
  // Keys and clicks made during the pause are not lost: Qt keeps them for the next loop that
  // accepts input. Timers and repaints go on.
  loop.exec(QEventLoop::ExcludeUserInputEvents);
  --waiting_;
  LoopRan();
}

void QtPort::AnimationYield() {
  {
    // The inner block ends the count before LoopRan is called.
    const Nested nested(nested_);
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  }
  LoopRan();
}

void QtPort::DoEvents() {
  {
    const Nested nested(nested_);
    // Unlike AnimationYield this handles user input too, so a key or click handler may run inside
    // the caller.
    QCoreApplication::processEvents();
  }
  LoopRan();
}

void QtPort::SearchYield() {
  // Most calls only raise a counter, which spares the search a clock reading each time. Were
  // kCallsPerLook 100, the first 99 calls would return here and the 100th would look at the clock.
  if (++callsSinceLook_ < kCallsPerLook) return;
  callsSinceLook_ = 0;
  if (clock_.nsecsElapsed() - loopRanNs_ >= kSearchYieldNs) DoEvents();
}

int QtPort::SearchYields(int count) {
  // Stands for `count` calls of SearchYield but stops at the next look, returning how many it
  // used; the caller comes back with the rest. With a look every 100 calls and 90 made, a count of
  // 4 returns 4, while 25 returns 10 and leaves 15.
  const int beforeLook = kCallsPerLook - callsSinceLook_;
  if (count < beforeLook) {
    callsSinceLook_ += count;
    return count;
  }
  // One short of the limit, so the call below is the one that looks.
  callsSinceLook_ = kCallsPerLook - 1;
  SearchYield();
  return beforeLook;
}

void QtPort::EnbDisMnu(zarvek::MenuItem item, bool enable) {
  if (window_) window_->FadeMenuItem(item, enable);
}

void QtPort::ShowStatistic() {
  if (window_) window_->ShowStatistic();
}

void QtPort::ShowLettersStat() {
  if (window_) window_->ShowLettersStat();
}

void QtPort::Refresh(View what) {
  if (window_) window_->Refresh(what);
}

void QtPort::ShowMenuPanel() {
  if (window_) window_->SlideMenu(true);
}

void QtPort::HideMenuPanel() {
  if (window_) window_->SlideMenu(false);
}

void QtPort::HideFrmStatistic() {
  // The qualified name is needed: the plain one would find this method and call it again.
  if (window_ && FrmStatisticShown(window_->Game()))
    zarvek::HideFrmStatistic(window_->Game(), window_->Game().screen());
}

void QtPort::ShowMainWindow(bool visible) {
  if (window_ && !Closing()) window_->setVisible(visible);
}

MsgBoxAnswer QtPort::MessageBox(const std::string& text, MsgBoxKind kind,
                                const std::string& title) {
  const Nested nested(nested_);
  // A hidden window is not used as the parent; the box then stands on its own.
  QMessageBox box(IconOf(kind), Title(title), FromGame(text), ButtonsOf(kind),
                  window_ && window_->isVisible() ? window_ : nullptr);
  const MsgBoxAnswer answer = AnswerOf(box.exec());
  LoopRan();
  return answer;
}

std::optional<std::string> QtPort::InputBox(const std::string& prompt, const std::string& title,
                                            const std::string& preset) {
  const Nested nested(nested_);
  bool ok = false;
  const QString answer =
      QInputDialog::getText(window_ && window_->isVisible() ? window_ : nullptr, Title(title),
                            FromGame(prompt), QLineEdit::Normal, FromGame(preset), &ok);
  LoopRan();
  // Cancel gives no value, while Ok on an empty field gives an empty string, so the caller can
  // tell them apart.
  if (!ok) return std::nullopt;
  return ToGame(answer);
}

std::int64_t QtPort::NowMs() {
  return clock_.elapsed();
}

std::string QtPort::TimeText() {
  // Follows the system's locale, not the language of the game's texts.
  return ToGame(QLocale::system().toString(QTime::currentTime(), TimeFormat()));
}

std::string QtPort::DateText() {
  return ToGame(QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat));
}

int QtPort::Month() {
  return QDate::currentDate().month();
}

// Qt lays the window out in device-independent pixels and scales them by the
// screen's device pixel ratio, so the logical dpi it reports is 96 on every
// desktop it scales; another value means scaling is off and the layout in
// pixels would not fit the screen's fonts.
int QtPort::ScreenDpi() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (!screen) return 96;
  // Rounded, not cut: 95.6 gives 96.
  return static_cast<int>(std::lround(screen->logicalDotsPerInchX()));
}

void QtPort::Quit() {
  // The window's close event does the unloading and ends the event loop.
  if (window_) window_->ExitGame();
}

}  // namespace zarvek::shell
