#include "shell/panels/moves_panel.h"

#include <QAbstractTextDocumentLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <cmath>

#include "core/computer/learn.h"
#include "core/model/alphabet.h"
#include "core/model/cp1251.h"
#include "core/net/connections.h"
#include "core/net/net_game.h"
#include "core/zarvek.h"
#include "shell/art/art_util.h"
#include "shell/art/pictures.h"
#include "shell/board/layout.h"
#include "shell/panels/panel_parts.h"
#include "shell/window/enabled_look.h"
#include "shell/window/qt_port.h"

namespace zarvek::shell {

namespace {

using namespace layout;
using namespace panel;

constexpr int kWordListPixels = 9;
// The word list's box, whole or above the chat.
constexpr QRect kWordsBox(4, 16, 96, 118);
constexpr QRect kWordsAboveChat(4, 16, 96, 70);
constexpr QRect kChatBox(4, 90, 96, 44);
constexpr QRect kSayLine(4, 190, 96, 14);

// The click target of imgArrRight; the panel paints the arrow under it.
class ArrowTarget : public QWidget {
 public:
  ArrowTarget(Zarvek& z, QWidget* parent) : QWidget(parent), z_(z) {}

 protected:
  void mousePressEvent(QMouseEvent* event) override {
    if (event->button() == Qt::LeftButton) imgArrRight_Click(z_, z_.ui);
  }

 private:
  Zarvek& z_;
};

}  // namespace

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
  words_ = DarkText(this, kWordsBox, QColor(30, 20, 13), kWordListPixels);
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
  // Its style names no disabled state: the bar and its box look the same
  // when the window is disabled around a computer's search.
  KeepsLookDisabled(*words_->verticalScrollBar());
  KeepsLookDisabled(*words_->verticalScrollBar()->parentWidget());
  words_->show();
  SyncWords();
  SyncChat();
}

void MovesPanel::MakeChat() {
  chat_ = DarkText(this, kChatBox, QColor(30, 20, 13), kWordListPixels);
  chat_->setStyleSheet(words_->styleSheet());
  chat_->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  chat_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  chat_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  chat_->setObjectName(QStringLiteral("netChat"));
  say_ = new QLineEdit(this);
  say_->setObjectName(QStringLiteral("netSay"));
  say_->setGeometry(kSayLine);
  say_->setFont(art::GameFont(kWordListPixels, false, true));
  say_->setFocusPolicy(Qt::ClickFocus);
  say_->setMaxLength(static_cast<int>(kChatLimit));
  say_->setStyleSheet(
      QStringLiteral("QLineEdit { background: #2a1c12; color: #f0e8d6; border: 1px solid #8a6a3a;"
                     " border-radius: 3px; padding: 0 2px; }"
                     "QLineEdit:focus { border: 1px solid #d6aa60; }"));
  // Enter says the line; the keys go back to the game afterwards.
  connect(say_, &QLineEdit::returnPressed, this, [this] {
    NetSay(c_.z, ToGame(say_->text()));
    say_->clear();
    say_->clearFocus();
  });
}

// The chat's boxes are made with the first network game that has one: a
// game with a program of ours, or a classic peer's that has said a line.
// A classic peer reads what it is sent as its kinds, so it is said only
// from the settings dialog's boxes, as ever.
void MovesPanel::SyncChat() {
  if (!words_) return;
  const bool network = c_.z.FlagGameMode == GameMode::Network;
  const bool twoWay = c_.z.netVersion >= 1;
  const bool shown = network && (twoWay || !c_.z.netChat.empty());
  if (!chat_ && !shown) return;
  if (!chat_) MakeChat();
  words_->setGeometry(shown ? kWordsAboveChat : kWordsBox);
  chat_->setVisible(shown);
  say_->setVisible(shown && twoWay);
  say_->setEnabled(shown && twoWay && NetRoleOf(c_.z) != NetRole::None);
  say_->setPlaceholderText(IsLanguage(c_.z.FlagSelLanguage, Language::Russian)
                               ? QStringLiteral("Сообщение...")
                               : QStringLiteral("Say something..."));
  if (!shown && say_->hasFocus()) say_->clearFocus();
  if (shownChat_ == c_.z.netChat) return;
  shownChat_ = c_.z.netChat;
  QStringList text;
  for (const std::string& line : shownChat_) text << FromGame(line);
  chat_->setPlainText(text.join(QLatin1Char('\n')));
  chat_->verticalScrollBar()->setValue(chat_->verticalScrollBar()->maximum());
}

void MovesPanel::SyncArrow() {
  arrow_->setVisible(c_.z.learnPanelVisible);
  const bool clickable = c_.z.arrowClickable;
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
  shownWords_ = words;
}

void MovesPanel::SyncWords() {
  if (!words_) return;
  if (c_.z.txtWords != shownWords_) {
    ShowWords(c_.z.txtWords);
    words_->verticalScrollBar()->setValue(words_->verticalScrollBar()->maximum());
  }
  // The selection is kept in bytes of the list's text.
  const auto position = [this](int bytes) {
    const std::size_t end = std::min<std::size_t>(std::max(bytes, 0), shownWords_.size());
    return std::min(BoxPosition(shownWords_, end), words_->document()->characterCount() - 1);
  };
  const int start = position(c_.z.txtWordsSelStart);
  const int end = position(c_.z.txtWordsSelStart + c_.z.txtWordsSelLength);
  QTextCursor cursor = words_->textCursor();
  cursor.setPosition(start);
  // A selection of one character only places the caret, which the list
  // scrolls to; a word's selection (the used-word blink) is shown.
  if (c_.z.txtWordsSelLength > 1) cursor.setPosition(end, QTextCursor::KeepAnchor);
  words_->setTextCursor(cursor);
  words_->ensureCursorVisible();
  update();
}

QRect MovesPanel::ArrowRect() const {
  return QRect(72, 166, 22, 16);
}

void MovesPanel::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);
  PaintBackground(p, c_.pictures.side);
  p.drawPixmap(kGripAt, c_.pictures.grip);
  if (chat_ && chat_->isVisible()) {
    art::Well(p, QRectF(kWordsAboveChat).adjusted(-1, -1, 1, 1), 3, 2);
    art::Well(p, QRectF(kChatBox).adjusted(-1, -1, 1, 1), 3, 2);
  } else {
    art::Well(p, QRectF(3, 15, 98, 120), 3, 2);
  }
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
    const int picture = std::clamp(c_.z.arrowPicture, 1, 5) - 1;
    p.drawPixmap(ArrowRect().topLeft(), c_.pictures.arrRight[picture]);
  }
}

void MovesPanel::mousePressEvent(QMouseEvent* event) {
  GripPress(window_, c_.pictures.grip, event);
}

}  // namespace zarvek::shell
