/*
 * Links the game's core to its Qt window in both directions. Keys, menu actions and timer ticks
 * become core calls on the shared state `c_.z`, and the core's answers come back as Refresh,
 * AnimateMessage and similar calls that bring the child views up to date. Costly work is spread
 * over the start: the constructor builds the views, Start sets the timers going, the first show
 * queues the icons and text boxes, and the first paint queues the sharper pictures. Two flags mark
 * the stages: `everShown_` turns message animation on, and `unloaded_` keeps ticks and queued work
 * from touching a core that has been unloaded.
 */
#include "shell/window/main_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFileDialog>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QSystemTrayIcon>
#include <QWindow>

#include "core/computer/pc_grad.h"
#include "core/console/console.h"
#include "core/console/keys.h"
#include "core/flow/game_records.h"
#include "core/flow/history.h"
#include "core/flow/startup.h"
#include "core/flow/turns.h"
#include "core/keys/hint.h"
#include "core/keys/menu_keys.h"
#include "core/keys/play_keys.h"
#include "core/keys/review.h"
#include "core/model/view.h"
#include "core/move/chooser.h"
#include "core/move/laying.h"
#include "core/move/main_window.h"
#include "core/panels/panels.h"
#include "core/product.h"
#include "core/zarvek.h"
#include "shell/access/accessible_views.h"
#include "shell/art/fit_to_picture.h"
#include "shell/art/pictures.h"
#include "shell/board/desk_view.h"
#include "shell/board/key_codes.h"
#include "shell/board/layout.h"
#include "shell/board/strip_view.h"
#include "shell/panels/about_box.h"
#include "shell/panels/debug_view.h"
#include "shell/panels/game_stats_panel.h"
#include "shell/panels/menu_item.h"
#include "shell/panels/score_chart.h"
#include "shell/panels/side_panel.h"
#include "shell/window/enabled_look.h"
#include "shell/window/qt_port.h"
#include "shell/window/window_shape.h"

namespace zarvek::shell {

namespace {

constexpr int kTimerGradMs = 1000;
constexpr int kTimer1Ms = 1000;
constexpr int kUnVisTimerMs = 5000;
// While the game is not at rest, a kept leave request is tried again after this pause, so about 20
// times a second.
constexpr int kLeaveRetryMs = 50;

// A pop-up menu item: the language's text (or its English fallback) and its key.
QString MenuText(const std::string& text, const char* fallback, const char* key) {
  // Qt's menus show what follows the tab in the shortcut column, so "Review the game" with
  // "Ctrl+R" gets its key at the right edge. It is a label and binds nothing: the Ctrl keys are
  // handled in RecordKey, and the two must be changed together. An empty key adds no tab, which
  // lets the same text serve as a file dialog's title.
  QString item = text.empty() ? QString::fromLatin1(fallback) : FromGame(text);
  if (*key != 0) item += QStringLiteral("\t") + QString::fromLatin1(key);
  return item;
}

QString TrayCaption(const Zarvek& z, Caption control, const char* fallback) {
  const std::string& caption = z.captions[control];
  return caption.empty() ? QString::fromLatin1(fallback) : FromGame(caption);
}

// Gives the core call the one-parameter form that Tick takes as a plain function pointer.
void HideLetterInfoTick(Zarvek& z) {
  HideLetterInfo(z, z, z.ui);
}

void ChooserTick(Zarvek& z) {
  Timer1_Timer(z, z, z.screen());
}

}  // namespace

// The cast picks the constructor for const pictures; without it this constructor would delegate to
// itself. Setting `sharpened_` afterwards is early enough, as SharpenPictures runs from the event
// loop.
MainWindow::MainWindow(Zarvek& z, QtPort& port, Pictures& pictures)
    : MainWindow(z, port, static_cast<const Pictures&>(pictures)) {
  sharpened_ = &pictures;
}

MainWindow::MainWindow(Zarvek& z, QtPort& port, const Pictures& pictures)
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint), c_{z, port, pictures} {
  InstallAccessibility();
  setWindowTitle(QString::fromLatin1(kWindowTitle));
  setFixedSize(layout::kWindowSize, layout::kWindowSize);
  setAttribute(Qt::WA_TranslucentBackground, false);
  setFocusPolicy(Qt::StrongFocus);
  // Sets `shaped_`, so Shaped() can be asked as soon as the window is constructed.
  Reshape();
  desk_ = new DeskView(c_, *this, this);
  strip_ = new StripView(c_, *this, this);
  side_ = new SidePanel(c_, *this, this);
  // The menu exists with or without a tray icon, since Key and ShowPopUpMenu open it too.
  trayMenu_ = std::make_unique<QMenu>();
  // Turns are played and taken back without the menu being rebuilt, so the enabled states are
  // worked out again just before it opens. `hintAction_` is null until SyncTray has run once.
  connect(trayMenu_.get(), &QMenu::aboutToShow, this, [this] {
    if (hintAction_) hintAction_->setEnabled(HintAvailable(c_.z));
    SyncRecordActions();
  });
  // The timers are connected here but stand still until Start.
  connect(&timerGrad_, &QTimer::timeout, this, [this] { Tick(timerGrad_Timer); });
  connect(&timer1_, &QTimer::timeout, this, [this] { Tick(ChooserTick); });
  connect(&unVisTimer_, &QTimer::timeout, this, [this] { Tick(HideLetterInfoTick); });
  // Single shot, because TakeLeaveAtRest starts it again itself for as long as the request has to
  // wait.
  leaveTimer_.setSingleShot(true);
  leaveTimer_.setInterval(kLeaveRetryMs);
  connect(&leaveTimer_, &QTimer::timeout, this, &MainWindow::TakeLeaveAtRest);
  // A filter on the application sees an event before the widget it is meant for, even a disabled
  // one. The panels must exist by now, as KeepLeaveRequest asks `side_` for its exit item.
  qApp->installEventFilter(this);
}

// Whatever the core still does after the window (closing sockets) must not
// reach it.
MainWindow::~MainWindow() {
  c_.port.Attach(nullptr);
}

// The refresh with View::All also fills the pop-up menu, through SyncTray.
void MainWindow::Start() {
  timerGrad_.start(kTimerGradMs);
  timer1_.start(kTimer1Ms);
  unVisTimer_.start(kUnVisTimerMs);
  Refresh(View::All);
}

// Timers do not tick behind a wait: the thread would be blocked there.
void MainWindow::Tick(void (*tick)(Zarvek&)) {
  // A tick that falls into a wait is dropped, not made up for later. The timers do fire there,
  // since SleepMy runs an event loop that holds back only user input.
  if (!c_.port.Waiting() && !unloaded_) tick(c_.z);
}

// Asking for a notification area takes a round trip to the desktop, so the
// icon joins the window once it is up.
void MainWindow::MakeTrayIcon() {
  // Without a notification area `tray_` stays null; SyncTray, HideWindow and closeEvent check for
  // that.
  if (!QSystemTrayIcon::isSystemTrayAvailable()) return;
  tray_ = new QSystemTrayIcon(windowIcon(), this);
  tray_->setContextMenu(trayMenu_.get());
  connect(tray_, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason r) {
    // `trayBusy_` drops a double-click that arrives while an earlier one is still switching the
    // window.
    if (trayBusy_ || r != QSystemTrayIcon::DoubleClick) return;
    trayBusy_ = true;
    ToggleVisible();
    trayBusy_ = false;
  });
  // Gives the new icon its tool tip and makes it visible if the game's settings show it; until
  // then it is hidden.
  SyncTray();
}

void MainWindow::SyncTray() {
  // Clearing deletes the old actions, so the action members point to nothing valid until they are
  // assigned again below. Keep SyncRecordActions after the last of these assignments.
  trayMenu_->clear();
  // The version item and "Exit from menu" only close the menu.
  trayMenu_->addAction(FromGame(c_.z.trayAboutItem.empty()
                                    ? std::string(kProductInitials) + " " + kVersion
                                    : c_.z.trayAboutItem));
  trayMenu_->addSeparator();
  trayMenu_->addAction(TrayCaption(c_.z, Caption::mnuPopMenuHide, "Hide window"), this,
                       [this] { HideWindow(); });
  trayMenu_->addAction(TrayCaption(c_.z, Caption::mnuPopMenuShow, "Show window"), this,
                       [this] { ShowWindowAgain(); });
  trayMenu_->addSeparator();
  hintAction_ = trayMenu_->addAction(
      FromGame(c_.z.StrHint.empty() ? std::string("Hint") : c_.z.StrHint) + QStringLiteral("\tF2"),
      this, [this] { ShowHint(c_.z); });
  hintAction_->setEnabled(HintAvailable(c_.z));
  takeBackAction_ = trayMenu_->addAction(MenuText(c_.z.StrTakeBack, "Take back move", "Ctrl+Z"),
                                         this, [this] { ReviewTakeBack(c_.z); });
  replayAction_ =
      trayMenu_->addAction(MenuText(c_.z.StrReplayTurn, "Play move again", "Ctrl+Shift+Z"), this,
                           [this] { ReviewPlayAgain(c_.z); });
  firstAction_ = trayMenu_->addAction(MenuText(c_.z.StrFirstTurn, "First move", "Ctrl+Home"), this,
                                      [this] { ReviewFirst(c_.z); });
  lastAction_ = trayMenu_->addAction(MenuText(c_.z.StrLastTurn, "Last move", "Ctrl+End"), this,
                                     [this] { ReviewLast(c_.z); });
  saveRecordAction_ =
      trayMenu_->addAction(MenuText(c_.z.StrSaveRecord, "Save game record ...", "Ctrl+E"), this,
                           [this] { SaveRecord(); });
  trayMenu_->addAction(MenuText(c_.z.StrOpenRecord, "Open game record ...", "Ctrl+O"), this,
                       [this] { OpenRecord(); });
  reviewAction_ = trayMenu_->addAction(MenuText(c_.z.StrReview, "Review the game", "Ctrl+R"), this,
                                       [this] { ToggleReview(c_.z); });
  reviewAction_->setCheckable(true);
  trayMenu_->addAction(MenuText(c_.z.StrScoresByTurn, "Scores by turn", "Ctrl+G"), this,
                       [this] { ShowScoreChart(); });
  SyncRecordActions();
  trayMenu_->addAction(MenuText(c_.z.StrStatistics, "Statistics ...", ""), this,
                       [this] { OpenStats(); });
  trayMenu_->addSeparator();
  trayMenu_->addAction(TrayCaption(c_.z, Caption::mnuPopMenuExit, "Exit from menu"));
  // The menu is needed even with no icon, so only the icon's own part is skipped.
  if (!tray_) return;
  // The cut counts bytes of the game's string, before its conversion for Qt: of a 70-byte tip the
  // last 7 are lost, while one of 63 or fewer passes whole.
  tray_->setToolTip(FromGame(c_.z.trayTip.substr(0, 63)));
  tray_->setVisible(c_.z.trayIconShown);
}

void MainWindow::SyncRecordActions() {
  // One pointer stands for all the record actions, as SyncTray assigns them in the same pass.
  if (!takeBackAction_) return;
  // A turn that can be taken back also opens "first move" and the review; a turn that can be
  // replayed also opens "last move".
  takeBackAction_->setEnabled(CanTakeBackTurn(c_.z, c_.z, c_.z));
  replayAction_->setEnabled(CanReplayTurn(c_.z, c_.z, c_.z));
  firstAction_->setEnabled(CanTakeBackTurn(c_.z, c_.z, c_.z));
  lastAction_->setEnabled(CanReplayTurn(c_.z, c_.z, c_.z));
  saveRecordAction_->setEnabled(!c_.z.record.empty());
  reviewAction_->setEnabled(CanTakeBackTurn(c_.z, c_.z, c_.z));
  // A click flips the check mark by itself, and this sets it back to what the core says. Setting
  // it emits `toggled` but not `triggered`, so it does not start ToggleReview.
  reviewAction_->setChecked(c_.z.reviewing);
}

void MainWindow::ShowScoreChart() {
  // Made on first use and then kept. The sync comes on every call, so a chart that is already open
  // is brought up to date too.
  if (!scoreChart_) scoreChart_ = std::make_unique<ScoreChart>(c_.z);
  scoreChart_->Sync();
  scoreChart_->show();
  scoreChart_->raise();
}

void MainWindow::SaveRecord() {
  // Ctrl+E comes here without passing the greyed menu item, so the empty record has to be refused
  // here as well.
  if (c_.z.record.empty()) return;
  const QString path = QFileDialog::getSaveFileName(
      this, MenuText(c_.z.StrSaveRecord, "Save game record ...", ""),
      QStringLiteral("zarvek-game.gcg"), QStringLiteral("GCG (*.gcg)"));
  // A cancelled dialog gives an empty path and nothing is written.
  if (!path.isEmpty()) ExportGameRecord(c_.z, path.toStdString());
}

void MainWindow::OpenRecord() {
  // The pop-up menu is not a child of the window and stays usable while the window is disabled,
  // and its open item is not greyed; this check keeps a record from being loaded then.
  if (!c_.z.frmZarvekEnabled) return;
  const QString path =
      QFileDialog::getOpenFileName(this, MenuText(c_.z.StrOpenRecord, "Open game record ...", ""),
                                   QString(), QStringLiteral("GCG (*.gcg);;* (*)"));
  if (!path.isEmpty()) ImportGameRecord(c_.z, path.toStdString());
}

void MainWindow::OpenStats() {
  if (!stats_) stats_ = std::make_unique<GameStatsPanel>(c_, this);
  stats_->Sync();
  // Puts the panel's middle on the window's: with the window centred at (500, 400) and a panel of
  // 300 by 200, whose centre is (149, 99), the panel's corner goes to (351, 301).
  stats_->move(geometry().center() - stats_->rect().center());
  stats_->show();
  stats_->raise();
  stats_->activateWindow();
}

void MainWindow::ToggleVisible() {
  if (isVisible()) {
    hide();
  } else {
    ShowWindowAgain();
  }
}

void MainWindow::ShowWindowAgain() {
  // Also restores a window that HideWindow had minimized.
  showNormal();
  raise();
  activateWindow();
}

// The side panel needs two permissions: the core's flag, and no message animation holding a lock.
// Going through this one method keeps a refresh during an animation from unlocking the panel
// early.
void MainWindow::SyncEnabled() {
  setEnabled(c_.z.frmZarvekEnabled);
  side_->setEnabled(c_.z.frmAddPanelEnabled && messageLocks_ == 0);
}

// Brings up to date just the views that `what` touches. Captions does its own two steps and then
// falls into the full sync shared by Menu and All.
void MainWindow::Refresh(View what) {
  switch (what) {
    case View::Desk:
      desk_->update();
      break;
    case View::Hands:
    case View::Players:
      strip_->update();
      break;
    case View::Words:
      side_->SyncWords();
      break;
    case View::Console:
      strip_->Sync();
      break;
    case View::Progress:
      strip_->SyncComment();
      break;
    case View::Chat:
      side_->SyncChat();
      break;
    case View::Input:
      SyncEnabled();
      break;
    case View::Captions:
      // The tool tips and Qt's translations come first, so the syncs below already work with the
      // new language.
      UpdateToolTipText(c_.z, c_.z, c_.z, c_.z.ui);
      FollowLanguage();
      [[fallthrough]];
    case View::Menu:
    case View::All:
      SyncEnabled();
      side_->Sync();
      strip_->Sync();
      SyncTray();
      desk_->update();
      // Menu and Captions leave the strip's comment as it is.
      if (what == View::All) strip_->SyncComment();
      break;
  }
  // Comes after the switch, so the accessibility news is told from views that are already up to
  // date.
  news_.Tell();
}

void MainWindow::FollowLanguage() {
  if (translations_.Follow(c_.z.TextsLanguage) || qtRussianMissingNoted_) return;
  // Set before the console call, so a refresh caused by that call cannot write the note again. It
  // is written once per window, however often the language changes.
  qtRussianMissingNoted_ = true;
  AddCommentToConsole(c_.z,
                      "Qt's Russian translations are missing: standard buttons stay English.");
}

void MainWindow::AnimateMessage(const std::string& text, Rgb colour) {
  // The start-up's version line comes before the window is first shown: its
  // frames could not be seen and would only hold the window back.
  if (!everShown_) {
    strip_->SetMessage(text, colour);
    return news_.Tell();
  }
  // Kept in a local, because the core's flag may change during the animation and the lock must be
  // released exactly if it was taken. The locks are counted, so a message started inside another's
  // animation goes 1, 2, 1, 0 and the panel opens only after the outer one.
  const bool lock = !c_.z.FlagFinStayWord;
  if (lock) ++messageLocks_;
  SyncEnabled();
  strip_->AnimateMessage(text, colour);
  if (lock) --messageLocks_;
  SyncEnabled();
  news_.Tell();
}

void MainWindow::FadeMenuItem(zarvek::MenuItem item, bool enable) {
  // `zarvek::MenuItem` is the core's name for an item, while plain `MenuItem` here is the widget.
  // An item for which the side panel has no widget is skipped.
  if (MenuItem* menuItem = side_->Item(item)) menuItem->Fade(enable);
  news_.Tell();
}

void MainWindow::SlideMenu(bool show) {
  side_->SlideMenu(show);
}

// The developer's view is rewritten only while someone looks at it.
void MainWindow::ShowStatistic() {
  if (debug_ && debug_->isVisible()) debug_->ShowStatistic();
}

void MainWindow::ShowLettersStat() {
  strip_->ShowLettersStat();
}

void MainWindow::ExitGame() {
  // Hidden first, so the unloading is not seen. Qt sends the close event to a hidden window too,
  // so closeEvent still does its work.
  hide();
  if (about_) about_->hide();
  if (stats_) stats_->hide();
  close();
}

void MainWindow::closeEvent(QCloseEvent* event) {
  if (!unloaded_) {
    // Set before the steps below, so a second close event arriving during them skips the
    // unloading. The timers stop before the core is unloaded, and Form_QueryUnload must come
    // before Form_Unload.
    unloaded_ = true;
    timerGrad_.stop();
    timer1_.stop();
    unVisTimer_.stop();
    Form_QueryUnload(c_.z);
    if (tray_) tray_->hide();
    Form_Unload(c_.z);
    if (about_) about_->close();
    if (debug_) debug_->close();
  }
  event->accept();
  QCoreApplication::quit();
}

// What the first frame does not need waits until the window is up.
void MainWindow::showEvent(QShowEvent* event) {
  if (!everShown_) {
    // A zero timer runs once control is back in the event loop. With `this` as its context it is
    // dropped if the window is destroyed first.
    QTimer::singleShot(0, this, [this] {
      side_->MakeTextBoxes();
      news_.Tell();
      // The tray icon copies the window's icon, so this has to come before MakeTrayIcon. A window
      // already closed by now gets neither a tray icon nor the offer of a kept game.
      setWindowIcon(GameIcon(c_.pictures));
      if (!unloaded_) MakeTrayIcon();
      if (!unloaded_) OfferKeptGame(c_.z);
    });
  }
  // From here on messages are animated, and QtPort::Later runs its work at once.
  everShown_ = true;
  QWidget::showEvent(event);
}

void MainWindow::Reshape() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  // With no screen to ask, a full-colour display is assumed.
  const int depth = screen ? screen->depth() : 32;
  shaped_ = ShapeWindow(*this, InDisplayFormat(c_.pictures.mask, depth));
}

// The stored pictures are drawn at ratio 1; drawing them at another takes
// longer than the whole start, so it waits for the first frame, which shows
// the stored ones enlarged meanwhile.
void MainWindow::SharpenPictures() {
  // The native window, which reports screen changes, does not exist at construction, so the
  // connection is made on the first call that finds it, and made once.
  if (!followsScreen_ && windowHandle()) {
    // A window moved to a screen of another ratio draws them again there,
    // once the move has given the window that screen's ratio.
    followsScreen_ = true;
    connect(windowHandle(), &QWindow::screenChanged, this,
            [this] { QTimer::singleShot(0, this, &MainWindow::SharpenPictures); });
  }
  const qreal ratio = devicePixelRatioF();
  // `sharpened_` is null for a window that shows its pictures as they are. Pictures made at ratio
  // 1 are redrawn on a screen of 1.25; a later move to another screen of 1.25 ends here.
  if (!sharpened_ || ratio == sharpened_->ratio) return;
  *sharpened_ = MakePictures(ratio);
  // The mask was replaced with the other pictures, so the window's shape must be cut again.
  Reshape();
  update();
}

void MainWindow::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.drawPixmap(0, 0, c_.pictures.skin);
  // Queued once, from the first paint; later changes of ratio arrive through the screen's signal.
  if (!sharpenQueued_) {
    sharpenQueued_ = true;
    QTimer::singleShot(0, this, &MainWindow::SharpenPictures);
  }
}

// The window's own shortcuts come first and return before the core sees the press; what is left
// goes to KeyDown or Form_KeyUp.
void MainWindow::Key(QKeyEvent* event, bool down) {
  if (down && event->key() == Qt::Key_F12 && (event->modifiers() & Qt::ControlModifier)) {
    // Made on first use: its text box would load the fonts at start-up.
    if (!debug_) debug_ = std::make_unique<DebugView>(c_.z);
    // Filled before it is shown, because MainWindow::ShowStatistic passes over a hidden view.
    debug_->ShowStatistic();
    debug_->setVisible(!debug_->isVisible());
    return;
  }
  // The menu key or Shift+F10: the grip's pop-up menu, under the grip.
  const bool shift = (event->modifiers() & Qt::ShiftModifier) != 0;
  if (down && (event->key() == Qt::Key_Menu || (event->key() == Qt::Key_F10 && shift))) {
    trayMenu_->popup(side_->mapToGlobal(QPoint(6, 24)));
    return;
  }
  // Only the press is taken. Its release still goes on to Form_KeyUp, and a Ctrl key that
  // RecordKey does not know goes to the core as usual.
  if (down && (event->modifiers() & Qt::ControlModifier) && RecordKey(*event)) return;
  const int code = VirtualKeyCode(*event);
  const std::string text = ToGame(event->text());
  // A key counts as typed when its text is exactly one byte in the game's encoding; empty or
  // longer text gives 0. With no key code either, there is nothing to pass on.
  const char typed = text.size() == 1 ? text[0] : 0;
  if (code == 0 && typed == 0) return;
  // Scrolling the help does not use the key up: the core gets it as well.
  if (down && HelpPanelShown(c_.z)) side_->Help()->Scroll(code);
  if (!down) return Form_KeyUp(c_.z, c_.z.ui, code);
  KeyDown(c_.z, code, typed, shift);
  // The key may have left an exit request behind, as Escape can.
  ArmLeaveTimer();
  // A menu item chosen with the keys runs as its click does.
  if (const auto item = TakeMenuRun(c_.z)) side_->Item(*item)->Click();
}

// Ctrl+Z takes a turn back, Ctrl+Shift+Z plays it again, Ctrl+Home and
// Ctrl+End go to the first and the last; Ctrl+E and Ctrl+O save and open a
// game record.
bool MainWindow::RecordKey(const QKeyEvent& event) {
  switch (event.key()) {
    case Qt::Key_Z:
      (event.modifiers() & Qt::ShiftModifier) ? ReviewPlayAgain(c_.z) : ReviewTakeBack(c_.z);
      return true;
    case Qt::Key_Home:
      ReviewFirst(c_.z);
      return true;
    case Qt::Key_End:
      ReviewLast(c_.z);
      return true;
    case Qt::Key_R:
      ToggleReview(c_.z);
      return true;
    case Qt::Key_G:
      ShowScoreChart();
      return true;
    case Qt::Key_E:
      SaveRecord();
      return true;
    case Qt::Key_O:
      OpenRecord();
      return true;
    default:
      return false;
  }
}

// Tab is a game key (the direction of the move), not a focus move.
bool MainWindow::focusNextPrevChild(bool) {
  // On false, QWidget passes Tab on to keyPressEvent.
  return false;
}

void MainWindow::keyPressEvent(QKeyEvent* event) {
  Key(event, true);
}

void MainWindow::keyReleaseEvent(QKeyEvent* event) {
  // A held key reaches the core as repeated presses and a single release.
  if (!event->isAutoRepeat()) Key(event, false);
}

void MainWindow::DragWindow(const QMouseEvent& press) {
  // Notes the press only; the moves and the release reach `move_` through eventFilter, whichever
  // child widget receives them.
  move_.Press(press);
}

// Escape and "Exit this game" while the window or the side panel refuses
// input: the core keeps the request instead of losing it.
bool MainWindow::KeepLeaveRequest(QObject* watched, QEvent* event) {
  // The caller passes key presses and mouse presses only, which the cast in the other branch
  // relies on.
  if (event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<QKeyEvent*>(event);
    // An enabled window handles Escape in Key. Repeats are ignored, so holding the key makes one
    // request.
    if (isEnabled() || key->key() != Qt::Key_Escape || key->isAutoRepeat()) return false;
    Form_KeyDown(c_.z, VirtualKeyCode(*key));
  } else {
    const MenuItem* exit = side_->Item(zarvek::MenuItem::lblExitGame);
    const auto* press = static_cast<QMouseEvent*>(event);
    // The widget must be disabled while the core still has the item enabled: then just the panel's
    // lock stands in the way, and the click is kept. If the core itself has switched the item off,
    // the click is left to Qt.
    if (watched != exit || press->button() != Qt::LeftButton || exit->isEnabled() ||
        !c_.z.MenuEnabled(zarvek::MenuItem::lblExitGame)) {
      return false;
    }
    RequestExitCurGame(c_.z);
  }
  ArmLeaveTimer();
  return true;
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if (type == QEvent::EnabledChange) {
    // True swallows the event, so Qt does not repaint the widget.
    return watched->isWidgetType() && static_cast<QWidget*>(watched)->window() == this &&
           TakeEnabledChangeQuietly(*static_cast<QWidget*>(watched));
  }
  if (type != QEvent::KeyPress && type != QEvent::MouseButtonPress && type != QEvent::MouseMove &&
      type != QEvent::MouseButtonRelease) {
    return false;
  }
  // Leaves out dialogs and other windows of the program, and also QWindow objects, which get input
  // events too but must not be cast to a widget.
  if (!watched->isWidgetType() || static_cast<QWidget*>(watched)->window() != this) return false;
  if (type == QEvent::KeyPress || type == QEvent::MouseButtonPress) {
    return KeepLeaveRequest(watched, event);
  }
  // Only moves and releases are left here. They are followed but not consumed, so the widget gets
  // them as well.
  move_.Follow(*static_cast<QMouseEvent*>(event));
  return false;
}

// A kept request is asked once the long activity has returned, if no yield
// point took it before; not while a button is held (a drag runs).
void MainWindow::ArmLeaveTimer() {
  // Starting a running timer would begin its interval again, so further key presses could keep
  // putting the request off.
  if (c_.z.ExitRequested && !leaveTimer_.isActive()) leaveTimer_.start();
}

void MainWindow::TakeLeaveAtRest() {
  // A yield point may have dealt with the request meanwhile; then the timer is not started again.
  if (!c_.z.ExitRequested || unloaded_) return;
  if (!c_.port.AtRest() || QGuiApplication::mouseButtons() != Qt::NoButton) {
    leaveTimer_.start();
    return;
  }
  TakeExitRequest(c_.z);
}

void MainWindow::mousePressEvent(QMouseEvent* event) {
  DragWindow(*event);
}

void MainWindow::ShowPopUpMenu() {
  trayMenu_->popup(QCursor::pos());
}

void MainWindow::HideWindow() {
  // The icon can exist and yet be hidden by the game's settings, so its visibility is checked too;
  // otherwise the window would vanish with no way back.
  if (tray_ && tray_->isVisible()) {
    hide();
  } else {
    showMinimized();  // without a notification area the taskbar keeps it reachable
  }
}

void MainWindow::OpenAbout() {
  EnbDisMnu(c_.z, zarvek::MenuItem::lblAbout, false);
  EnableMainWindow(c_.z, c_.z.ui, false);
  if (!about_) about_ = std::make_unique<AboutBox>(c_, c_.port.Month(), this);
  about_->Open();
}

void MainWindow::OpenSettings() {
  if (openSettings_) {
    openSettings_();
    return;
  }
  AddCommentToConsole(c_.z, "not yet: Settings");
}

}  // namespace zarvek::shell
