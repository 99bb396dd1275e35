// The interface texts of both languages and the captions that show them.
#include "core/model/texts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "core/model/menu_items.h"

namespace zarvek {
namespace {

// Checks the English and Russian text sets field by field, and the caption tables that tie window
// controls to those fields. A pointer to member names one text in either LanguageTexts object, so
// one list drives the checks for gaps, language differences, encoding and switching back. Exact
// wording is pinned by two parameterised tables, and a third goes from a control's name through
// its caption row to the English text. Tests fill their own LanguageTexts objects, so none depends
// on the language another test chose.
struct NamedText {
  std::string_view name;
  std::string LanguageTexts::*member;
};

// Listed here independently of the table in texts.cpp, so a text the table forgets shows up.
#define TEXT(name)              \
  NamedText {                   \
#name, &LanguageTexts::name \
  }

// StrSet28 is absent because the assign functions do not set it; listing it would fail the check
// for empty texts. A new text must be added by hand, since nothing compares this list with the
// struct.
const NamedText kAllTexts[] = {
    TEXT(StrNextPlayer),
    TEXT(StrWordInUse),
    TEXT(StrDoubleClickEmpty),
    TEXT(StrFirstMoveCentre),
    TEXT(StrUseDeskLetter),
    TEXT(StrSelectAllWord),
    TEXT(StrSelectChanged),
    TEXT(StrNeedAllLetters),
    TEXT(StrMissMove),
    TEXT(StrDropLettersFirst),
    TEXT(StrFinishChange),
    TEXT(StrBeginSelecting),
    TEXT(StrUseCrossword),
    TEXT(StrYourMove),
    TEXT(StrEndOfGame),
    TEXT(StrPCNoLetters),
    TEXT(StrPCCantMove),
    TEXT(StrGoodMove),
    TEXT(StrPCChanges),
    TEXT(StrPCThatAll),
    TEXT(StrYouNoLetters),
    TEXT(StrPCReturnStar),
    TEXT(StrWord),
    TEXT(StrPts),
    TEXT(StrNotCorrect),
    TEXT(StrPlus),
    TEXT(StrPlayerSuffix),
    TEXT(StrSureEnd),
    TEXT(StrAddWord),
    TEXT(StrSelectWordHint),
    TEXT(StrMoveStarHint),
    TEXT(StrMaxPoints),
    TEXT(StrWin),
    TEXT(StrInHeap),
    TEXT(StrLoadSaved),
    TEXT(StrSaveGame),
    TEXT(StrSmallFont),
    TEXT(StrOtherPlayersMove),
    TEXT(StrLeftGame),
    TEXT(StrConnectionLost),
    TEXT(StrWaitingForPeer),
    TEXT(StrPeerBack),
    TEXT(StrGamesDiffer),
    TEXT(StrLearn1),
    TEXT(StrLearn2),
    TEXT(StrLearn3),
    TEXT(StrLearn4),
    TEXT(StrLearn5),
    TEXT(StrLearn6),
    TEXT(StrLearn7),
    TEXT(StrLearn8),
    TEXT(StrLearn9),
    TEXT(StrLearn10),
    TEXT(StrLearn11),
    TEXT(StrLearn12),
    TEXT(StrLearn13),
    TEXT(StrLearn14),
    TEXT(StrLearn15),
    TEXT(StrLearn16),
    TEXT(StrLearn17),
    TEXT(StrLearn18),
    TEXT(StrLearn19),
    TEXT(StrLearn20),
    TEXT(StrLearn21),
    TEXT(StrLearn22),
    TEXT(StrLearn23),
    TEXT(StrBonus1),
    TEXT(StrBonus2),
    TEXT(StrBonus3),
    TEXT(StrBonus4),
    TEXT(StrMenu1),
    TEXT(StrMenu2),
    TEXT(StrMenu3),
    TEXT(StrMenu4),
    TEXT(StrMenu5),
    TEXT(StrMenu6),
    TEXT(StrMenu7),
    TEXT(StrMenu8),
    TEXT(StrMenu9),
    TEXT(StrMenu10),
    TEXT(StrMenu11),
    TEXT(StrMenu12),
    TEXT(StrMenu13),
    TEXT(StrMenu14),
    TEXT(StrMenu15),
    TEXT(StrMenu16),
    TEXT(StrMenu17),
    TEXT(StrMenu18),
    TEXT(StrMenu19),
    TEXT(StrMenu20),
    TEXT(StrSet1),
    TEXT(StrSet2),
    TEXT(StrSet3),
    TEXT(StrSet4),
    TEXT(StrSet5),
    TEXT(StrSet6),
    TEXT(StrSet7),
    TEXT(StrSet8),
    TEXT(StrSet9),
    TEXT(StrSet10),
    TEXT(StrSet11),
    TEXT(StrSet12),
    TEXT(StrSet13),
    TEXT(StrSet14),
    TEXT(StrSet15),
    TEXT(StrSet16),
    TEXT(StrSet17),
    TEXT(StrSet18),
    TEXT(StrSet19),
    TEXT(StrSet20),
    TEXT(StrSet21),
    TEXT(StrSet22),
    TEXT(StrSet23),
    TEXT(StrSet24),
    TEXT(StrSet25),
    TEXT(StrSet26),
    TEXT(StrSet27),
    TEXT(StrSet29),
    TEXT(StrSet30),
    TEXT(StrSet31),
    TEXT(StrSet32),
    TEXT(StrSet33),
    TEXT(StrSet34),
    TEXT(StrSet35),
    TEXT(StrSet36),
    TEXT(StrSet37),
    TEXT(StrSet38),
    TEXT(StrSet39),
    TEXT(StrSet40),
    TEXT(StrSet41),
    TEXT(StrSet42),
};

#undef TEXT

// Matches the whole name, so the number 2 selects StrSet2 and not StrSet27.
bool IsStrSet(const NamedText& t, std::string_view number) {
  return t.name == std::string("StrSet") + std::string(number);
}

// GoogleTest builds a new fixture object for each test, so both sets are filled afresh and no test
// can rely on changes made by another.
class TextsTest : public testing::Test {
 protected:
  TextsTest() {
    AssignEnglishTexts(english_);
    AssignRussianTexts(russian_);
  }

  LanguageTexts english_;
  LanguageTexts russian_;
};

TEST_F(TextsTest, EveryTextIsSetInBothLanguages) {
  for (const NamedText& t : kAllTexts) {
    EXPECT_FALSE((english_.*t.member).empty()) << t.name;
    EXPECT_FALSE((russian_.*t.member).empty()) << t.name;
  }
}

TEST_F(TextsTest, RussianDiffersFromEnglishExceptTheStrengthLabel) {
  for (const NamedText& t : kAllTexts) {
    // The strength label reads the same in both languages, so equality is demanded there;
    // elsewhere equal texts point to an entry that was not translated.
    if (IsStrSet(t, "14")) {
      EXPECT_EQ(russian_.*t.member, english_.*t.member);
    } else {
      EXPECT_NE(russian_.*t.member, english_.*t.member) << t.name;
    }
  }
}

// UTF-8 left unconverted would show up as bytes 0x80..0xBF; the Russian texts use none of those.
TEST_F(TextsTest, RussianTextsAreCp1251Letters) {
  for (const NamedText& t : kAllTexts) {
    for (const char c : russian_.*t.member) {
      // Plain char may be signed, and then 0xCE would compare as -50, fall below 0x80 and pass
      // unchecked. As an example of what is caught, the Cyrillic О in UTF-8 is D0 9E, and 9E lies
      // in the forbidden range.
      const auto byte = static_cast<unsigned char>(c);
      EXPECT_TRUE(byte < 0x80 || byte >= 0xC0) << t.name << " has byte " << int{byte};
    }
  }
}

// One object goes from English to Russian and back; a text that the English assignment missed, or
// appended to, would still differ from the fixture's English set.
TEST_F(TextsTest, SwitchingBackRestoresEveryEnglishText) {
  LanguageTexts switched;
  AssignEnglishTexts(switched);
  AssignRussianTexts(switched);
  AssignEnglishTexts(switched);
  for (const NamedText& t : kAllTexts) EXPECT_EQ(switched.*t.member, english_.*t.member) << t.name;
}

// The assign functions must not touch StrSet28: a count stored before a language switch has to
// survive it. 1290 only serves as a recognisable value.
TEST(Texts, ComputedWordCountIsLeftAlone) {
  LanguageTexts texts;
  EXPECT_TRUE(texts.StrSet28.empty());
  texts.StrSet28 = "1290";
  AssignEnglishTexts(texts);
  EXPECT_EQ(texts.StrSet28, "1290");
  AssignRussianTexts(texts);
  EXPECT_EQ(texts.StrSet28, "1290");
}

struct ExpectedText {
  std::string_view name;
  std::string LanguageTexts::*member;
  std::string_view text;
};

// GoogleTest finds this by argument-dependent lookup and uses it to print the parameter; without
// it a failure would show the struct's raw bytes.
void PrintTo(const ExpectedText& e, std::ostream* os) {
  *os << e.name;
}

class EnglishText : public testing::TestWithParam<ExpectedText> {};

// Texts that get glued to names and numbers: their blanks matter.
TEST_P(EnglishText, IsExact) {
  LanguageTexts texts;
  AssignEnglishTexts(texts);
  EXPECT_EQ(texts.*GetParam().member, GetParam().text);
}

// Leading and trailing blanks are part of the expectation: "Word " before a quoted word and " is
// not correct ..." after it give a line with single gaps. The lambda names each case after its
// text, so a text may appear only once in this table.
INSTANTIATE_TEST_SUITE_P(
    Table, EnglishText,
    testing::Values(
        ExpectedText{"StrYourMove", &LanguageTexts::StrYourMove, "Your move, "},
        ExpectedText{"StrEndOfGame", &LanguageTexts::StrEndOfGame, "-   E n d   o f   g a m e   -"},
        ExpectedText{"StrWord", &LanguageTexts::StrWord, "Word "},
        ExpectedText{"StrPts", &LanguageTexts::StrPts, " pts."},
        ExpectedText{"StrNotCorrect", &LanguageTexts::StrNotCorrect, " is not correct ..."},
        ExpectedText{"StrPlayerSuffix", &LanguageTexts::StrPlayerSuffix, " - player"},
        ExpectedText{"StrWin", &LanguageTexts::StrWin, " win"},
        ExpectedText{"StrInHeap", &LanguageTexts::StrInHeap, "In heap - "},
        ExpectedText{"StrLearn5", &LanguageTexts::StrLearn5, "For example: you may put "},
        ExpectedText{"StrLearn6", &LanguageTexts::StrLearn6, " to desk"},
        ExpectedText{"StrLearn9", &LanguageTexts::StrLearn9, " have "},
        ExpectedText{"StrLearn22", &LanguageTexts::StrLearn22,
                     "-  E n d  o f  l e a r n  m o d e  -"},
        ExpectedText{"StrLearn23", &LanguageTexts::StrLearn23, "If you use all letters - plus "},
        ExpectedText{"StrBonus3", &LanguageTexts::StrBonus3, "Letter x 3"},
        ExpectedText{"StrMenu10", &LanguageTexts::StrMenu10, "Ok, i'm finish "},
        ExpectedText{"StrSet1", &LanguageTexts::StrSet1, " Language"},
        ExpectedText{"StrSet14", &LanguageTexts::StrSet14, "%   PC_AI"},
        ExpectedText{"StrSet27", &LanguageTexts::StrSet27, " words"},
        ExpectedText{"StrSet34", &LanguageTexts::StrSet34, "Page: "},
        ExpectedText{"StrSet42", &LanguageTexts::StrSet42, "Connect to server"}),
    [](const testing::TestParamInfo<ExpectedText>& info) { return std::string(info.param.name); });

class RussianText : public testing::TestWithParam<ExpectedText> {};

TEST_P(RussianText, IsExactCp1251) {
  LanguageTexts texts;
  AssignRussianTexts(texts);
  EXPECT_EQ(texts.*GetParam().member, GetParam().text);
}

// Bytes are written as escapes, so the expectation does not depend on how this source is encoded.
// A hex escape swallows each hex digit that follows it, so a digit or a letter from A to F may not
// come straight after one: in "\xF5 2" the blank ends the escape.
INSTANTIATE_TEST_SUITE_P(
    Table, RussianText,
    testing::Values(
        // Cyrillic О and К, not the Latin letters.
        ExpectedText{"StrSet16", &LanguageTexts::StrSet16, "\xCE\xCA"},
        // Cyrillic х in the bonus names.
        ExpectedText{"StrBonus1", &LanguageTexts::StrBonus1, "\xC1\xF3\xEA\xE2\xE0 \xF5 2"},
        ExpectedText{"StrBonus4", &LanguageTexts::StrBonus4, "\xD1\xEB\xEE\xE2\xEE \xF5 3"},
        ExpectedText{"StrLearn6", &LanguageTexts::StrLearn6, " "},
        ExpectedText{"StrPts", &LanguageTexts::StrPts, " \xEE\xF7\xEA."},
        ExpectedText{"StrPlayerSuffix", &LanguageTexts::StrPlayerSuffix,
                     "-\xE9 \xE8\xE3\xF0\xEE\xEA"},
        ExpectedText{"StrYourMove", &LanguageTexts::StrYourMove, "\xC2\xE0\xF8 \xF5\xEE\xE4, "},
        ExpectedText{"StrEndOfGame", &LanguageTexts::StrEndOfGame,
                     "-   \xCA \xEE \xED \xE5 \xF6   \xE8 \xE3 \xF0 \xFB   -"},
        ExpectedText{"StrWin", &LanguageTexts::StrWin, " \xEF\xEE\xE1\xE5\xE4\xE8\xEB"},
        ExpectedText{"StrSet14", &LanguageTexts::StrSet14, "%   PC_AI"},
        ExpectedText{"StrSet40", &LanguageTexts::StrSet40, "\xEF\xEE\xF0\xF2"}),
    [](const testing::TestParamInfo<ExpectedText>& info) { return std::string(info.param.name); });

// By the name the window gives the control, so that the names table is checked too.
const CaptionRow* FindCaption(const std::vector<CaptionRow>& captions, std::string_view control) {
  // The result points into the list passed in, so that list must stay alive and unchanged while
  // the pointer is used. The name is compared exactly, and a missing control gives null.
  const auto it = std::find_if(captions.begin(), captions.end(), [&](const CaptionRow& c) {
    return CaptionName(c.control) == control;
  });
  return it == captions.end() ? nullptr : &*it;
}

void ExpectUniqueControls(const std::vector<CaptionRow>& captions) {
  std::set<std::string_view> seen;
  for (const CaptionRow& c : captions) {
    // insert reports false in second when the name is already there. Names are compared, not
    // control values, so two controls that share a name fail as well.
    EXPECT_TRUE(seen.insert(CaptionName(c.control)).second) << CaptionName(c.control);
  }
}

TEST(Captions, EachControlAppearsOnce) {
  ExpectUniqueControls(SettingsCaptions());
  ExpectUniqueControls(MainCaptions());
}

// A menu item finds its caption by its name: a misspelt name would leave the
// item on its fallback caption in every language.
TEST(Captions, EveryMenuItemHasAMainCaption) {
  for (MenuItem item : kAllMenuItems) {
    EXPECT_NE(FindCaption(MainCaptions(), MenuItemName(item)), nullptr) << MenuItemName(item);
  }
}

// The dialog composes the strength label and the page caption itself.
TEST(Captions, SettingsDialogShowsEveryFixedSettingsText) {
  const std::vector<CaptionRow>& captions = SettingsCaptions();
  for (const NamedText& t : kAllTexts) {
    if (!t.name.starts_with("StrSet")) continue;
    // Members are compared, not wording, so two texts that happen to read the same cannot stand in
    // for each other.
    const bool shown = std::any_of(captions.begin(), captions.end(),
                                   [&](const CaptionRow& c) { return c.text == t.member; });
    const bool composed = IsStrSet(t, "27") || IsStrSet(t, "34");
    // Exactly one must hold: a text is either in the caption table or one of the two composed
    // ones. A new StrSet text therefore needs a caption row or a place in the line above, and a
    // composed text that also gets a row fails.
    EXPECT_EQ(shown, !composed) << t.name;
  }
  EXPECT_EQ(FindCaption(captions, "lblIQ3"), nullptr);
}

// settings picks the list to search: true for the settings dialog, false for the main window.
struct ExpectedCaption {
  bool settings;
  const char* control;
  std::string_view english;
};

class CaptionText : public testing::TestWithParam<ExpectedCaption> {};

TEST_P(CaptionText, ShowsItsText) {
  const ExpectedCaption& e = GetParam();
  const CaptionRow* caption =
      FindCaption(e.settings ? SettingsCaptions() : MainCaptions(), e.control);
  // A fatal check, since the pointer is dereferenced below and a missing control would crash the
  // whole run.
  ASSERT_NE(caption, nullptr);
  LanguageTexts texts;
  AssignEnglishTexts(texts);
  // The arrow binds tighter than .*, so this reads the member that the row names out of the object
  // just filled.
  EXPECT_EQ(texts.*caption->text, e.english);
}

INSTANTIATE_TEST_SUITE_P(
    Table, CaptionText,
    testing::Values(ExpectedCaption{true, "lblLanguage", " Language"},
                    ExpectedCaption{true, "Option1.0", "English"},
                    ExpectedCaption{true, "Option1.2", "Custom"},
                    ExpectedCaption{true, "cmbTactic.0", "0) Points/use letters=max"},
                    ExpectedCaption{true, "cmbTactic.3",
                                    "3) Most long word (for equ. with max points)"},
                    ExpectedCaption{true, "cmbConnection.1", "TCP/IP connection (LAN/Internet)"},
                    ExpectedCaption{true, "lblServerPort", "port"},
                    ExpectedCaption{true, "lblConnectToPort", "port"},
                    ExpectedCaption{true, "btnConnectToServer", "Connect to server"},
                    ExpectedCaption{false, "lblNewGame", "One player"},
                    ExpectedCaption{false, "lblPeople", "Two players"},
                    ExpectedCaption{false, "lblExitProgramm", "Exit"},
                    ExpectedCaption{false, "lblExitGame", "Exit from game"},
                    ExpectedCaption{false, "frmSettings", "Settings"},
                    ExpectedCaption{false, "lblBackHelp", "Back"},
                    ExpectedCaption{false, "mnuPopMenuHide", "Hide window"},
                    ExpectedCaption{false, "mnuPopMenuExit", "Exit from menu"}),
    [](const testing::TestParamInfo<ExpectedCaption>& info) {
      std::string name = info.param.control;
      // GoogleTest allows only letters, digits and underscores in a case name, so Option1.0
      // becomes Option1_0. The results must also stay distinct, or registration fails.
      std::replace(name.begin(), name.end(), '.', '_');
      return name;
    });

}  // namespace
}  // namespace zarvek
