/*
 * Builds the game's side column: a word-list panel, a main menu above it and a help panel above
 * both, stacked in the order they are created. Clicks on items go straight to core functions that
 * take the shared game state, or to the window for the dialogs. Results come back the other way:
 * Sync copies the state into positions, text and item captions, and the paint handlers read the
 * rest from the state directly. The text boxes come later, through MakeTextBoxes, so the code that
 * fills them does nothing until they exist. Caption sizes are settled at the first paint after
 * each Sync.
 */
#include "shell/side_panel.h"

#include <QAbstractTextDocumentLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <cmath>

#include "core/computer/demo.h"
#include "core/computer/learn.h"
#include "core/flow/exchange.h"
#include "core/flow/startup.h"
#include "core/flow/turns.h"
#include "core/model/view.h"
#include "core/panels/panels.h"
#include "core/product.h"
#include "core/storage/save_game.h"
#include "core/zarvek.h"
#include "shell/art_util.h"
#include "shell/layout.h"
#include "shell/picture_button.h"
#include "shell/pictures.h"
#include "shell/qt_port.h"

namespace zarvek::shell {

namespace {

using namespace layout;

// Twips, like the state's positions: 1600 / 160 gives ten steps, and the slide ends exactly on 0
// or 1600 only while the step divides the distance.
constexpr int kMenuOut = 1600;
constexpr int kMenuStep = 160;
constexpr int kMenuDelayMs = 2;
constexpr int kItemHeight = 18;
constexpr int kWordListPixels = 9;
constexpr int kHelpPadding = 2;
const QColor kHelpGrey(128, 128, 128);
const QPoint kGripAt(6, 6);

int ItemTop(int k) {
  return Px(kMenuItemTop + kMenuItemPitch * k) - 2;
}

bool OnGrip(const QPixmap& grip, QPoint at) {
  // The device-independent size keeps the hit area right for a high-density pixmap, whose raw size
  // would be too large. Three pixels of slack on each side make the small grip easier to hit.
  return QRect(kGripAt, grip.deviceIndependentSize().toSize()).adjusted(-3, -3, 3, 3).contains(at);
}

void GripPress(WindowActions& window, const QPixmap& grip, QMouseEvent* event) {
  if (!OnGrip(grip, event->position().toPoint())) return;
  // Every button reaches DragWindow, and a right press then opens the menu as well.
  window.DragWindow(*event);
  if (event->button() == Qt::RightButton) window.ShowPopUpMenu();
}

// Makes a read-only box owned by its parent. It takes no focus, so a click in it leaves the
// keyboard where it was, and it has no context menu of its own.
QPlainTextEdit* DarkText(QWidget* parent, const QRect& rect, const QColor& back, int pixelSize) {
  auto* text = new QPlainTextEdit(parent);
  text->setGeometry(rect);
  text->setReadOnly(true);
  text->setFrameShape(QFrame::NoFrame);
  text->setFocusPolicy(Qt::NoFocus);
  text->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  text->setFont(art::GameFont(pixelSize, false, true));
  text->setContextMenuPolicy(Qt::NoContextMenu);
  QPalette palette = text->palette();
  // Disabling the panel around it must not grey the text.
  for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
    palette.setColor(group, QPalette::Base, back);
    palette.setColor(group, QPalette::Text, QColor(240, 232, 214));
    palette.setColor(group, QPalette::Highlight, QColor(214, 170, 96));
    palette.setColor(group, QPalette::HighlightedText, QColor(30, 20, 13));
  }
  text->setPalette(palette);
  text->document()->setDocumentMargin(2);
  return text;
}

// One pass over the bytes: a text box takes LF alone, and the game's files
// may end their lines with CR LF, CR or LF.
std::string WithLf(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\r') {
      out += text[i];
      continue;
    }
    out += '\n';
    // Skips the LF of a CR LF pair so that it counts once: "A\r\r\nB" becomes "A\n\nB". The bound
    // check covers a CR that is the last byte.
    if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
  }
  return out;
}

bool EndsWithLineEnd(std::string_view text) {
  return !text.empty() && (text.back() == '\n' || text.back() == '\r');
}

// The text box's text: the last line end ends the last line, it does not
// start another.
QString FromCrLf(std::string_view text) {
  // Only one line end goes: "AB\r\n\r\n" keeps its first pair and shows one empty line after AB.
  if (EndsWithLineEnd(text)) text.remove_suffix(text.ends_with("\r\n") ? 2 : 1);
  return FromGame(WithLf(text));
}

// The box holds one character per line break where the text has CR LF; one
// byte is one character otherwise.
int BoxPosition(std::string_view text, std::size_t bytes) {
  int pairs = 0;
  // A pair counts only when its LF lies within the first `bytes`, which must not exceed the text's
  // size. In "AB\r\nCD", byte offsets 3 and 4 both give position 3, and offset 5 gives 4.
  for (std::size_t i = 1; i < bytes; ++i) pairs += text[i - 1] == '\r' && text[i] == '\n';
  return static_cast<int>(bytes) - pairs;
}

void PaintBackground(QPainter& p, const QPixmap& back) {
  p.drawPixmap(0, 0, back);
}

// The click target of imgArrRight; the panel paints the arrow under it.
class ArrowTarget : public QWidget {
 public:
  // Keeps a reference to the game state, which must outlive the widget. It paints nothing itself,
  // so the arrow drawn by the panel shows through.
  ArrowTarget(Zarvek& z, QWidget* parent) : QWidget(parent), z_(z) {}

 protected:
  void mousePressEvent(QMouseEvent* event) override {
    if (event->button() == Qt::LeftButton) imgArrRight_Click(z_);
  }

 private:
  Zarvek& z_;
};

}  // namespace

// The two picture buttons are children of the panel, so they move with it when the menu slides and
// are deleted with it. They act on release: one goes through the window, the other straight to the
// game.
MenuPanel::MenuPanel(const ShellContext& c, WindowActions& window, QWidget* parent)
    : QWidget(parent), c_(c), window_(window) {
  setGeometry(0, 0, Px(kSidePanelWidth), kSide.height());
  auto* hide = new PictureButton(c_.pictures.min1, c_.pictures.min2, this);
  hide->move(width() - 36, 3);
  hide->setToolTip(QStringLiteral("Hide"));
  hide->setObjectName(QStringLiteral("imgHide"));
  hide->OnRelease([this] { window_.HideWindow(); });
  auto* close = new PictureButton(c_.pictures.exit1, c_.pictures.exit2, this);
  close->move(width() - 20, 3);
  close->setObjectName(QStringLiteral("imgExit"));
  close->OnRelease([this] { ExitGame(c_.z); });
}

void MenuPanel::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  PaintBackground(p, c_.pictures.side);
  p.drawPixmap(kGripAt, c_.pictures.grip);
  // The game's name under the items, pressed into the leather.
  p.setFont(art::GameFont(13, true));
  art::EngravedText(p, QRectF(0, 214, width(), 18), Qt::AlignCenter,
                    QString::fromLatin1(kProductShortName), QColor(20, 10, 4),
                    QColor(214, 170, 96, 120));
  p.setFont(art::GameFont(10, true, true));
  art::EngravedText(p, QRectF(0, 232, width(), 14), Qt::AlignCenter,
                    QString::fromLatin1(kProductSecondName), QColor(20, 10, 4),
                    QColor(214, 170, 96, 120));
  p.setFont(art::GameFont(8, false, true));
  p.setPen(QColor(214, 170, 96, 150));
  p.drawText(QRectF(0, 250, width(), 12), Qt::AlignCenter, QString::fromLatin1(kPanelVersion));
}

void MenuPanel::mousePressEvent(QMouseEvent* event) {
  GripPress(window_, c_.pictures.grip, event);
}

// The arrow's click target exists from the start, but the word list does not: words_ stays null
// until MakeText, and SyncWords returns early until then.
MovesPanel::MovesPanel(const ShellContext& c, WindowActions& window, QWidget* parent)
    : QWidget(parent), c_(c), window_(window) {
  setGeometry(0, 0, Px(kSidePanelWidth), kSide.height());
  arrow_ = new ArrowTarget(c_.z, this);
  arrow_->setGeometry(ArrowRect());
  arrow_->hide();
}

// The list's size fits a star or exchange line on one line beside the scroll
// bar; a longer entry (a long word, a long name) wraps inside the box, even
// within a word, rather than sliding sideways under a horizontal bar.
void MovesPanel::MakeText() {
  // Sits one pixel inside the well that paintEvent draws at (3, 15) with size 98 by 120; the two
  // rectangles have to change together.
  words_ = DarkText(this, QRect(4, 16, 96, 118), QColor(30, 20, 13), kWordListPixels);
  words_->setStyleSheet(QStringLiteral(
      "QPlainTextEdit { background: #1e140d; border: 1px solid #6b4f2a; border-radius: 3px; }"));
  words_->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  words_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  words_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  words_->verticalScrollBar()->setStyleSheet(QStringLiteral(
      "QScrollBar:vertical { background: #1e140d; width: 7px; margin: 0; }"
      "QScrollBar::handle:vertical { background: #8a6a3a; border-radius: 3px; min-height: 14px; }"
      "QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical { height: 0; }"
      "QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical { background: none; }"));
  words_->show();
  // Earlier calls to SyncWords found no box, so the list gathered so far is filled in here.
  SyncWords();
}

void MovesPanel::SyncArrow() {
  arrow_->setVisible(c_.z.learnPanelVisible);
  const bool clickable = c_.z.arrowClickable;
  // Qt sets this attribute in setCursor and clears it in unsetCursor, so it serves as the record
  // of the current pointer and the cursor is touched only when the state changes.
  if (clickable == arrow_->testAttribute(Qt::WA_SetCursor)) return;
  if (clickable) {
    arrow_->setCursor(
        QCursor(c_.pictures.arrowPointer, kArrowPointerHotSpot.x(), kArrowPointerHotSpot.y()));
  } else {
    arrow_->unsetCursor();
  }
}

// A word laid appends a line: only the new text goes into the box, which
// would otherwise lay out the whole list again at every word.
void MovesPanel::ShowWords(const std::string& words) {
  // A view into shownWords_, so it must not be used after the assignment at the end. Appending
  // requires that the old text is an unchanged prefix and that neither text ends in a line end,
  // because FromCrLf drops the last one and the box would be a break short or long. From "CAT 5"
  // to "CAT 5\r\nDOG 7" only "\nDOG 7" is inserted; an edited, shortened or first text replaces
  // the whole content.
  const std::string_view shown = shownWords_;
  const bool appended = words.size() > shown.size() && words.starts_with(shown) &&
                        !EndsWithLineEnd(shown) && words[shown.size()] != '\n' &&
                        !EndsWithLineEnd(words);
  if (appended && !shown.empty()) {
    QTextCursor end(words_->document());
    end.movePosition(QTextCursor::End);
    end.insertText(FromGame(WithLf(std::string_view(words).substr(shown.size()))));
  } else {
    words_->setPlainText(FromCrLf(words));
  }
  // Must match what the box holds: it decides the next append and is the text from which SyncWords
  // works out positions.
  shownWords_ = words;
}

// Brings the box in line with the list and its selection in the state. New text scrolls to the
// bottom first, then the selection is applied and may scroll the box again to show the caret.
void MovesPanel::SyncWords() {
  if (!words_) return;
  if (c_.z.txtWords != shownWords_) {
    ShowWords(c_.z.txtWords);
    words_->verticalScrollBar()->setValue(words_->verticalScrollBar()->maximum());
  }
  // The selection is kept in bytes of the list's text.
  const auto position = [this](int bytes) {
    // Negative offsets become 0 and offsets past the end become the text's size, so BoxPosition
    // never reads beyond the text.
    const std::size_t end = std::min<std::size_t>(std::max(bytes, 0), shownWords_.size());
    // The document counts one closing paragraph mark, so the last valid position is its count
    // minus one. For "AB\r\n", byte 4 maps to 3, but the box holds only "AB" with a count of 3, so
    // the caret stops at 2.
    return std::min(BoxPosition(shownWords_, end), words_->document()->characterCount() - 1);
  };
  const int start = position(c_.z.txtWordsSelStart);
  const int end = position(c_.z.txtWordsSelStart + c_.z.txtWordsSelLength);
  QTextCursor cursor = words_->textCursor();
  cursor.setPosition(start);
  // A selection of one character only places the caret, which the list
  // scrolls to; a word's selection (the used-word blink) is shown.
  if (c_.z.txtWordsSelLength > 1) cursor.setPosition(end, QTextCursor::KeepAnchor);
  // textCursor() returned a copy, so the selection takes effect only once it is handed back.
  words_->setTextCursor(cursor);
  words_->ensureCursorVisible();
  // The current word and the enlarged letter are painted by the panel, not by the box, and need
  // their own repaint.
  update();
}

QRect MovesPanel::ArrowRect() const {
  // Shared by the click target and by paintEvent, so the picture and the place that takes clicks
  // stay together.
  return QRect(72, 166, 22, 16);
}

// Draws what the child widgets do not: the wells, the current word, the enlarged letter with its
// value, and the learn arrow. All of it is read from the state at paint time, so a change there
// shows only after an update.
void MovesPanel::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);
  PaintBackground(p, c_.pictures.side);
  p.drawPixmap(kGripAt, c_.pictures.grip);
  art::Well(p, QRectF(3, 15, 98, 120), 3, 2);
  // The current word, always in lower case.
  const QRectF word(4, 138, 96, 15);
  art::Well(p, word, 3, 2);
  p.setFont(art::GameFont(11, true));
  p.setPen(QColor(255, 222, 140));
  p.drawText(word, Qt::AlignCenter, FromGame(LowerCase1251(c_.z.lblWord)));
  // The enlarged letter of the tile under the mouse.
  if (c_.z.FlagLetterInfoShown && !c_.z.letterCaption.empty()) {
    const QRect tile(8, 158, 30, 30);
    p.drawPixmap(tile, c_.pictures.tile);
    p.setFont(art::GameFont(19, true));
    art::EngravedText(p, tile.adjusted(0, 0, -4, -2), Qt::AlignCenter, FromGame(c_.z.letterCaption),
                      QColor(58, 36, 16), QColor(255, 255, 255, 160));
    p.setFont(art::GameFont(8, true));
    p.setPen(QColor(90, 62, 30));
    p.drawText(tile.adjusted(0, 0, -3, -2), Qt::AlignRight | Qt::AlignBottom,
               FromGame(c_.z.lettervalueCaption));
    if (c_.z.LetterOfStarVisible) {
      p.setFont(art::GameFont(11, true));
      p.setPen(QColor(120, 230, 255));
      p.drawText(QRect(42, 164, 28, 18), Qt::AlignLeft | Qt::AlignVCenter,
                 QStringLiteral("= ") + FromGame(c_.z.LetterOfStarCaption));
    }
  }
  if (c_.z.learnPanelVisible) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 90));
    p.drawRoundedRect(ArrowRect().adjusted(-3, -3, 3, 3), 4, 4);
    // The state numbers the pictures from 1 and the array from 0: 3 picks index 2, while 0 and 9
    // are held to indexes 0 and 4.
    const int picture = std::clamp(c_.z.arrowPicture, 1, 5) - 1;
    p.drawPixmap(ArrowRect().topLeft(), c_.pictures.arrRight[picture]);
  }
}

void MovesPanel::mousePressEvent(QMouseEvent* event) {
  GripPress(window_, c_.pictures.grip, event);
}

HelpPanel::HelpPanel(const ShellContext& c, QWidget* parent) : QWidget(parent), c_(c) {
  // Starts at its hidden position; SidePanel::Sync moves it from then on.
  setGeometry(Px(kHelpHiddenLeft), 0, Px(kHelpPanelWidth), kSide.height());
}

// The box shows whole lines only: it is as tall as the lines that fit in the
// grey field, which the panel paints around it, so no page ends on a cut
// line and a page down starts on the line after the last one shown.
void HelpPanel::MakeText() {
  const QRect field = TextRect().adjusted(kHelpPadding, kHelpPadding, -kHelpPadding, -kHelpPadding);
  text_ = DarkText(this, field, kHelpGrey, 10);
  // The margin has to go before the line is measured and the box sized, since any margin would
  // take room from the whole lines.
  text_->document()->setDocumentMargin(0);
  // The height of a line as the box lays it out, on this screen.
  text_->setPlainText(QStringLiteral("X"));
  QTextDocument& document = *text_->document();
  const qreal line = document.documentLayout()->blockBoundingRect(document.firstBlock()).height();
  // The probe letter must be removed by hand: when the help text is still empty it equals
  // shownText_, and SyncText returns without touching the box.
  text_->clear();
  // Rounds down to whole lines, then rounds their total height up to a pixel. A field 252 high
  // with lines of 11.5 holds 21 lines, 241.5 in all, and the box becomes 242 high.
  const int lines = static_cast<int>(field.height() / line);
  text_->resize(field.width(), static_cast<int>(std::ceil(lines * line)));
  text_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  text_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  QPalette palette = text_->palette();
  // Replaces the text colour from DarkText in the disabled group too, because Sync can disable
  // this panel.
  for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
    palette.setColor(group, QPalette::Text, Qt::white);
  }
  text_->setPalette(palette);
  text_->show();
  SyncText();
}

QRect HelpPanel::TextRect() const {
  return PxRect(60, 60, 1440, 3840);
}

void HelpPanel::SyncText() {
  // Setting the text again would send the reader back to the top, so an unchanged text is left
  // alone.
  if (!text_ || c_.z.helpText == shownText_) return;
  shownText_ = c_.z.helpText;
  text_->setPlainText(FromCrLf(shownText_));
}

// Codes 36 and 35 jump to the two ends, 38 and 40 move by one step, 33 and 34 by a page; other
// codes are ignored. The steps are the scroll bar's own, which also stops them at its limits.
void HelpPanel::Scroll(int key) {
  if (!text_) return;
  QScrollBar* bar = text_->verticalScrollBar();
  switch (key) {
    case 36:
      bar->setValue(bar->minimum());
      break;
    case 35:
      bar->setValue(bar->maximum());
      break;
    case 38:
      bar->triggerAction(QAbstractSlider::SliderSingleStepSub);
      break;
    case 40:
      bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
      break;
    case 33:
      bar->triggerAction(QAbstractSlider::SliderPageStepSub);
      break;
    case 34:
      bar->triggerAction(QAbstractSlider::SliderPageStepAdd);
      break;
    default:
      break;
  }
}

void HelpPanel::paintEvent(QPaintEvent*) {
  QPainter p(this);
  PaintBackground(p, c_.pictures.help);
  art::Well(p, QRectF(TextRect()).adjusted(-1, -1, 1, 1), 2, 2);
  // Fills the whole field, not just the box, so the strip left under the last whole line has the
  // same grey.
  p.fillRect(TextRect(), kHelpGrey);
  p.drawPixmap(72, 266, c_.z.imgArrowUpPressed ? c_.pictures.arrowUp2 : c_.pictures.arrowUp1);
  p.drawPixmap(88, 266, c_.z.imgArrowDownPressed ? c_.pictures.arrowDown2 : c_.pictures.arrowDown1);
}

SidePanel::SidePanel(const ShellContext& c, WindowActions& window, QWidget* parent)
    : QWidget(parent), c_(c) {
  setGeometry(kSide);
  // Creation order is stacking order: Qt puts a later sibling on top, so the menu covers the moves
  // panel and the help covers both.
  moves_ = new MovesPanel(c_, window, this);
  menu_ = new MenuPanel(c_, window, this);
  help_ = new HelpPanel(c_, this);
  // One row of an item table. A null `run` marks an item whose action needs the window rather than
  // the game state; its handler is attached separately.
  struct Entry {
    zarvek::MenuItem item;
    const char* fallback;
    void (*run)(Zarvek&);
  };
  static constexpr Entry kMenu[] = {
      {zarvek::MenuItem::lblNewGame, "One player", lblNewGame_Click},
      {zarvek::MenuItem::lblPeople, "Two Players", lblPeople_Click},
      {zarvek::MenuItem::lblLoadGame, "Load game", lblLoadGame_Click},
      {zarvek::MenuItem::lblSettings, "Settings", nullptr},
      {zarvek::MenuItem::lblDemo, "Demo mode", lblDemo_Click},
      {zarvek::MenuItem::lblLearn, "Learn mode", lblLearn_Click},
      {zarvek::MenuItem::lblHelp, "Help", lblHelp_Click},
      {zarvek::MenuItem::lblAbout, "About", nullptr},
      {zarvek::MenuItem::lblExitProgramm, "Exit", ExitGame},
  };
  for (int k = 0; k < static_cast<int>(std::size(kMenu)); ++k) {
    // The row's index gives its place on the panel, so the order of the table is the order on
    // screen.
    MenuItem* item = AddItem(menu_, kMenu[k].item, kMenu[k].fallback, ItemTop(k));
    if (kMenu[k].run) item->OnClick([this, run = kMenu[k].run] { run(c_.z); });
  }
  // Item looks the widget up in items_, so this has to follow the loop that adds it. The handlers
  // keep a reference to the window, which must outlive the panel.
  Item(zarvek::MenuItem::lblSettings)->OnClick([&window] { window.OpenSettings(); });
  Item(zarvek::MenuItem::lblAbout)->OnClick([&window] { window.OpenAbout(); });
  static constexpr Entry kMoves[] = {
      {zarvek::MenuItem::lblNext, "Next player move", lblNext_Click},
      {zarvek::MenuItem::lblChange, "Change letters", lblChange_Click},
      {zarvek::MenuItem::lblSaveGame, "Save this game", SaveGame},
      {zarvek::MenuItem::lblExitGame, "Exit this game", lblExitGame_Click},
  };
  for (int k = 0; k < static_cast<int>(std::size(kMoves)); ++k) {
    // Rows lie edge to edge, one item height apart: tops at 206, 224, 242 and 260.
    MenuItem* item = AddItem(moves_, kMoves[k].item, kMoves[k].fallback, 206 + kItemHeight * k);
    item->OnClick([this, run = kMoves[k].run] { run(c_.z); });
  }
  MenuItem* back = AddItem(help_, zarvek::MenuItem::lblBackHelp, "Back", 264);
  // Narrower than the width AddItem gives: from x = 2 it ends at 70, clear of the scroll arrows
  // painted at 72 and 88.
  back->resize(68, kItemHeight);
  back->OnClick([this] { lblBackHelp_Click(c_.z); });
}

// Creates an item, places it across the panel and files it under its name for Item, Sync and
// FitItemFonts. A second item with the same name would replace the first in items_.
MenuItem* SidePanel::AddItem(QWidget* panel, zarvek::MenuItem name, const char* fallback, int top) {
  auto* item = new MenuItem(c_, name, QString::fromLatin1(fallback), panel);
  // Whichever item paints first fits the captions of all panels; the others find the work done.
  item->BeforePaint([this] { FitItemFonts(); });
  item->setGeometry(2, top, panel->width() - 4, kItemHeight);
  items_[name] = item;
  return item;
}

void SidePanel::PlaceMenu(int leftTwips) {
  // Kept in twips, so MenuLeftTwips returns the exact value and not one rounded to pixels.
  menuLeftTwips_ = leftTwips;
  menu_->move(Px(leftTwips), 0);
}

void SidePanel::SlideMenu(bool show) {
  MysndPlaySound(c_.z, Sound::sound6, 1, c_.z.FlagPlaySound);
  for (int i = 0; i <= kMenuOut / kMenuStep; ++i) {
    // Showing runs 1600, 1440 and so on down to 0; hiding runs the same positions upwards.
    PlaceMenu(show ? kMenuOut - i * kMenuStep : i * kMenuStep);
    // Paints at once. update() would only queue a request, and the steps between could be lost.
    repaint();
    c_.port.SleepMy(kMenuDelayMs);
  }
}

void SidePanel::MakeTextBoxes() {
  // A second call would put another pair of boxes over the first.
  if (textBoxesMade_) return;
  textBoxesMade_ = true;
  moves_->MakeText();
  help_->MakeText();
}

void SidePanel::Sync() {
  help_->move(Px(c_.z.frmHelpLeft), 0);
  help_->setEnabled(c_.z.frmHelpEnabled);
  help_->SyncText();
  help_->update();
  for (MenuItem* item : items_) item->Sync();
  // The items may have new captions now, so the next paint measures them again.
  fontsFitted_ = false;
  moves_->SyncWords();
  moves_->SyncArrow();
  update();
}

// Measuring the captions loads the fonts, which the first paint does anyway;
// before it, the window need not wait for them.
void SidePanel::FitItemFonts() {
  if (fontsFitted_) return;
  fontsFitted_ = true;
  std::map<QWidget*, int> sizes;
  for (MenuItem* item : items_) {
    const int fits = item->FittingSize();
    const auto it = sizes.find(item->parentWidget());
    // Keeps the smallest size per panel: items that fit at 12, 10 and 11 leave 10 for that panel,
    // and the other panels are not affected.
    sizes[item->parentWidget()] = it == sizes.end() ? fits : std::min(it->second, fits);
  }
  // Needs its own pass, as a panel's minimum is known only after all its items are measured.
  for (MenuItem* item : items_) item->SetFontSize(sizes[item->parentWidget()]);
}

}  // namespace zarvek::shell
