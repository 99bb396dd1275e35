// The message line between its lamps: one size of letters for every text the
// game composes, in both languages, and never over Player 2's tiles.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <memory>
#include <string>
#include <vector>

#include "core/flow/language.h"
#include "core/keys/hint.h"
#include "core/model/cp1251.h"
#include "core/model/desk.h"
#include "core/model/texts.h"
#include "core/product.h"
#include "core/zarvek.h"
#include "shell/art/pictures.h"
#include "shell/board/layout.h"
#include "shell/board/strip_view.h"
#include "shell/window/main_window.h"
#include "shell/window/qt_port.h"
#include "shell/window/shell_context.h"
#include "window_fixture.h"

namespace zarvek::shell {
namespace {

// Every text the message line shows in `russian` or English, with the
// longest words and names put into it.
// `hints`: the hint of a seven-letter word (`longest` false) or of the
// longest word across the whole desk.
std::vector<std::string> LineTexts(bool russian, bool hints = false, bool longest = false) {
  static constexpr std::string LanguageTexts::*kTexts[] = {
      &LanguageTexts::StrNextPlayer, &LanguageTexts::StrWordInUse,
      &LanguageTexts::StrDoubleClickEmpty, &LanguageTexts::StrFirstMoveCentre,
      &LanguageTexts::StrUseDeskLetter, &LanguageTexts::StrSelectAllWord,
      &LanguageTexts::StrSelectChanged, &LanguageTexts::StrNeedAllLetters,
      &LanguageTexts::StrMissMove, &LanguageTexts::StrDropLettersFirst,
      &LanguageTexts::StrFinishChange, &LanguageTexts::StrBeginSelecting,
      &LanguageTexts::StrUseCrossword, &LanguageTexts::StrYourMove, &LanguageTexts::StrEndOfGame,
      &LanguageTexts::StrPCNoLetters, &LanguageTexts::StrPCCantMove, &LanguageTexts::StrGoodMove,
      &LanguageTexts::StrPCChanges, &LanguageTexts::StrPCThatAll, &LanguageTexts::StrYouNoLetters,
      &LanguageTexts::StrPCReturnStar, &LanguageTexts::StrSelectWordHint,
      &LanguageTexts::StrMoveStarHint, &LanguageTexts::StrMaxPoints, &LanguageTexts::StrLoadSaved,
      &LanguageTexts::StrOtherPlayersMove, &LanguageTexts::StrConnectionLost,
      &LanguageTexts::StrWaitingForPeer, &LanguageTexts::StrPeerBack,
      &LanguageTexts::StrGamesDiffer, &LanguageTexts::StrNoHint, &LanguageTexts::StrLearn1,
      &LanguageTexts::StrLearn2, &LanguageTexts::StrLearn3, &LanguageTexts::StrLearn4,
      &LanguageTexts::StrLearn7, &LanguageTexts::StrLearn11, &LanguageTexts::StrLearn12,
      &LanguageTexts::StrLearn13, &LanguageTexts::StrLearn14, &LanguageTexts::StrLearn15,
      &LanguageTexts::StrLearn16, &LanguageTexts::StrLearn17, &LanguageTexts::StrLearn18,
      &LanguageTexts::StrLearn19, &LanguageTexts::StrLearn20, &LanguageTexts::StrLearn21,
      &LanguageTexts::StrLearn22,
      // Pieces of longer texts, and texts of the boxes that ask.
      &LanguageTexts::StrWord, &LanguageTexts::StrPts, &LanguageTexts::StrNotCorrect,
      &LanguageTexts::StrPlus, &LanguageTexts::StrPlayerSuffix, &LanguageTexts::StrWin,
      &LanguageTexts::StrSureEnd, &LanguageTexts::StrAddWord, &LanguageTexts::StrInHeap,
      &LanguageTexts::StrSaveGame, &LanguageTexts::StrLearn5, &LanguageTexts::StrLearn6,
      &LanguageTexts::StrLearn8, &LanguageTexts::StrLearn9, &LanguageTexts::StrLearn10,
      &LanguageTexts::StrLearn23};
  QtPort port;
  Zarvek z(port, 1);
  russian ? AssignRussianTexts(z) : AssignEnglishTexts(z);
  const LanguageTexts& t = z;
  const std::string word =
      russian ? Utf8ToCp1251(
                    "\u042d\u041b\u0415\u041a\u0422\u0420\u041e\u0421\u0422\u0410\u041d"
                    "\u0426\u0418\u042f\u041c")
              : "INTERNATIONALLY";
  const std::string lower = LowerCase1251(word);
  const std::string name =
      russian ? Utf8ToCp1251("\u041c\u0430\u043a\u0441\u0438\u043c\u0438\u043b\u0438\u0430\u043d")
              : "Maximilian";
  std::vector<std::string> texts;
  for (const auto member : kTexts) texts.push_back(t.*member);
  if (hints) {
    Hint hint{longest ? word : word.substr(0, 7), true, 15, 1, 15, 999, {}};
    hint.cells = {CellIndex(15, 1), CellIndex(15, longest ? 15 : 7)};
    return {HintText(z, hint)};
  }
  texts.insert(
      texts.end(),
      {
          t.StrYourMove + name, t.StrLearn5 + "\"" + lower + "\"" + t.StrLearn6,
          t.StrWord + "\"" + lower + "\"" + t.StrNotCorrect,
          t.StrWord + "\"" + word + "\" - 999" + t.StrPts, t.StrYouNoLetters + " ( " + name + " ) ",
          t.StrPCNoLetters + " ( " + name + " ) ", t.StrLearn23 + "50" + t.StrLearn10,
          t.StrLearn8 + "\"" + word.substr(0, 1) + "\"" + t.StrLearn9 + "10" + t.StrLearn10,
          t.StrPlus + "50" + t.StrPts, "2" + t.StrPlayerSuffix + t.StrWin + " ( " + name + " )",
          "2" + t.StrPlayerSuffix, name + t.StrLeftGame,
          LowerCase1251(kProductName) + " " + kVersion,
          std::string(63, '-'),  // the search's full progress bar
      });
  return texts;
}

TEST(MessageLine, EveryTextFitsInOneSizeOfLetters) {
  const QRect line = CommentTextRect();
  const auto fits = [&line](const std::string& game, bool mayNarrow) {
    const QString text = FromGame(game);
    const QFont font = CommentFont(text, line.width());
    EXPECT_EQ(font.pixelSize(), kCommentPixels) << game;
    if (!mayNarrow) {
      EXPECT_TRUE(font.stretch() == 0 || font.stretch() == 100) << game;
    }
    EXPECT_LE(QFontMetrics(font).horizontalAdvance(text) + 2, line.width()) << game;
  };
  for (const bool russian : {false, true}) {
    for (const std::string& text : LineTexts(russian)) fits(text, false);
    fits(LineTexts(russian, true, false).front(), false);
    // A hint of fifteen letters from (15,1) to (15,15) may be narrowed.
    fits(LineTexts(russian, true, true).front(), true);
  }
  EXPECT_LE(QFontMetrics(CommentFont(QStringLiteral("Wy"), line.width())).height(), line.height());
  // Otherwise only a text longer than any the game composes is narrowed.
  const QString longest(40, QLatin1Char('W'));
  const QFont narrowed = CommentFont(longest, line.width());
  EXPECT_EQ(narrowed.pixelSize(), kCommentPixels);
  EXPECT_LT(narrowed.stretch(), 100);
  EXPECT_LE(QFontMetrics(narrowed).horizontalAdvance(longest), line.width());
}

class MessageLineTest : public testing::WindowTest<> {
 protected:
  QImage Strip(const std::string& text, qreal ratio) {
    StripView& strip = *window->Strip();
    strip.SetMessage(text, kYellow);
    QImage image(strip.size() * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::black);
    strip.render(&image);
    return image;
  }
};

// Above the bottom edge of Player 2's tiles the strip looks the same with
// any text on the line as with none, at one and two device pixels a pixel.
TEST_F(MessageLineTest, TextStaysUnderPlayer2sTiles) {
  const int tilesBottom = layout::TileRect(2, 1).bottom() + 1;
  for (const qreal ratio : {1.0, 2.0}) {
    const QImage empty = Strip("", ratio);
    const int rows = static_cast<int>(tilesBottom * ratio);
    for (const bool russian : {false, true}) {
      std::vector<std::string> texts = LineTexts(russian);
      texts.push_back(LineTexts(russian, true, false).front());
      texts.push_back(LineTexts(russian, true, true).front());
      for (const std::string& text : texts) {
        if (TrimBlanks(text).empty()) continue;
        const QImage shown = Strip(text, ratio);
        ASSERT_NE(shown, empty) << text;
        EXPECT_EQ(shown.copy(0, 0, shown.width(), rows), empty.copy(0, 0, empty.width(), rows))
            << text << " at " << ratio;
      }
    }
  }
}

// A long game passes 999 points: the score keeps inside its place instead
// of running under the lamp; three digits keep their letters.
TEST(MessageLine, EveryScoreFitsBesideItsLamp) {
  const int width = ScoreRect(1).width();
  for (const char* score : {"0", "999", "1013", "12345"}) {
    const QString text = QString::fromLatin1(score);
    const QFont font = ScoreFont(text);
    EXPECT_LE(QFontMetrics(font).horizontalAdvance(text) + 2, width) << score;
    if (text.size() <= 3) EXPECT_TRUE(font.stretch() == 0 || font.stretch() == 100) << score;
  }
}

}  // namespace
}  // namespace zarvek::shell
