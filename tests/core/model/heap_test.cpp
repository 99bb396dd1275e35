// Drawing and returning tiles, letter values and the refill of the hands.
#include "core/model/heap.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <span>
#include <vector>

#include "core/model/cp1251.h"
#include "support/game_fixture.h"

namespace zarvek::testing {
namespace {

// Adds two measuring helpers to the game fixture: the number of statistics refreshes sent to the
// port, and the number of tiles left in a heap.
class HeapTest : public GameTest {
 protected:
  // The port keeps its calls as text, so counting by prefix works whatever arguments follow the
  // name. Tests that need the count of a single action clear port.calls first.
  int LettersStatCalls() const {
    return static_cast<int>(port.CallsStartingWith("ShowLettersStat").size());
  }
  // A template because the two heaps differ in length, 27 and 33 slots. The stars in slot 0 are
  // part of the sum.
  template <std::size_t N>
  static int Total(const std::array<int, N>& heap) {
    return std::accumulate(heap.begin(), heap.end(), 0);
  }
};

TEST_F(HeapTest, LastTileIsFoundAndThenTheHeapIsEmpty) {
  z.HeapEng.fill(0);
  // Z goes to slot 26, the last one, since slot 0 belongs to the star. A draw that stopped one
  // slot short would never find it.
  z.HeapEng['Z' - 'A' + 1] = 1;
  EXPECT_EQ(GetLetter(z), "Z");
  EXPECT_EQ(Total(z.HeapEng), 0);
  EXPECT_EQ(LettersStatCalls(), 1);

  // A draw from an empty heap still refreshes the statistics, so the count goes from 1 to 2.
  EXPECT_EQ(GetLetter(z), "");
  EXPECT_EQ(Total(z.HeapEng), 0);
  EXPECT_EQ(LettersStatCalls(), 2);
}

TEST_F(HeapTest, EmptyOrCustomHeapGivesNothingAndChangesNothing) {
  struct Case {
    int language;
    bool emptyHeap;
  };
  // Languages 0 and 1 are tried with both heaps emptied. Language 2 gets full heaps and must still
  // draw nothing.
  for (const Case c : {Case{0, true}, Case{1, true}, Case{2, false}}) {
    SCOPED_TRACE(c.language);
    // Refills what the previous case emptied. The recorded calls are dropped afterwards, so that
    // only the refresh made by GetLetter is counted below.
    ClearDesk(z);
    port.calls.clear();
    z.FlagSelLanguage = c.language;
    if (c.emptyHeap) {
      z.HeapEng.fill(0);
      z.HeapRus.fill(0);
    }
    const auto eng = z.HeapEng;
    const auto rus = z.HeapRus;
    EXPECT_EQ(GetLetter(z), "");
    EXPECT_EQ(z.HeapEng, eng);
    EXPECT_EQ(z.HeapRus, rus);
    EXPECT_EQ(LettersStatCalls(), 1);
  }
}

TEST_F(HeapTest, RussianDrawsComeFromTheRussianHeap) {
  z.FlagSelLanguage = 1;
  z.HeapRus.fill(0);
  z.HeapRus[32] = 2;  // Я
  const auto eng = z.HeapEng;
  EXPECT_EQ(GetLetter(z), Utf8ToCp1251("Я"));
  EXPECT_EQ(z.HeapRus[32], 1);
  EXPECT_EQ(z.HeapEng, eng);
}

TEST_F(HeapTest, DrawingTheWholeHeapGivesExactlyItsTiles) {
  std::array<int, 27> seen{};
  for (int n = 0; n < 70; ++n) {
    const std::string letter = GetLetter(z);
    ASSERT_EQ(letter.size(), 1u) << "draw " << n;
    // Turns a letter into its heap slot: "*" is 0, "A" is 1 and "Z" is 26.
    ++seen[letter == "*" ? 0 : letter[0] - 'A' + 1];
  }
  EXPECT_EQ(GetLetter(z), "");
  // The refilled heap serves as the expected histogram, so the refill has to come after the last
  // draw.
  ClearDesk(z);
  EXPECT_EQ(seen, z.HeapEng);
}

// With one tile of every kind each draw wins its attempt, so the letters come
// out as often as single draws do: every kind, the star and the last letter
// included, about equally often. Fixed seed, so the figures never vary.
TEST_F(HeapTest, EveryKindIsDrawnEquallyOften) {
  for (const int language : {0, 1}) {
    SCOPED_TRACE(language);
    z.FlagSelLanguage = language;
    // A span lets the same code work on both heaps although their array types differ.
    std::span<int> heap = language == 1 ? std::span<int>(z.HeapRus) : std::span<int>(z.HeapEng);
    std::fill(heap.begin(), heap.end(), 1);
    const int kinds = static_cast<int>(heap.size());
    const int perKind = 1000;
    std::vector<int> seen(kinds, 0);
    for (int n = 0; n < kinds * perKind; ++n) {
      const std::string letter = GetLetter(z);
      // Putting the tile back keeps one of every kind, so the odds are the same for each draw.
      PutLetter(z, letter);
      // One below the code of the first letter, 192 or 65, so that this letter lands in slot 1.
      // The cast below matters because Cyrillic bytes are negative where char is signed.
      const int base = language == 1 ? 191 : 64;
      ++seen[letter == "*" ? 0 : static_cast<unsigned char>(letter[0]) - base];
    }
    // Sums the squared deviation over the expected count. A kind seen 950 times instead of 1000
    // adds 2500 / 1000 = 2.5.
    double chiSquare = 0;
    for (const int count : seen) {
      chiSquare += double(count - perKind) * (count - perKind) / perKind;
    }
    // 26 or 32 degrees of freedom: 70 is far beyond chance for a fair draw.
    EXPECT_LT(chiSquare, 70.0);
    // A single neglected kind can hide in the sum: 850 draws add only 22.5 to it. The minimum is
    // therefore checked as well.
    EXPECT_GT(*std::min_element(seen.begin(), seen.end()), 850);
  }
}

// Two A and one B: an attempt stands only when its third draw hits A or B, and
// B wins only when no earlier draw of the attempt hit A. That gives B about
// 46 % of the draws; taking any hit would give 48 %, a single draw 50 %.
TEST_F(HeapTest, ThirdDrawDecidesWhetherTheAttemptStands) {
  z.HeapEng.fill(0);
  z.HeapEng[1] = 2;
  z.HeapEng[2] = 1;
  const int draws = 20000;
  int b = 0;
  // Each tile goes back after the draw, so all 20000 draws see the same two A and one B.
  for (int n = 0; n < draws; ++n) {
    const std::string letter = GetLetter(z);
    ASSERT_TRUE(letter == "A" || letter == "B");
    b += letter == "B";
    PutLetter(z, letter);
  }
  // The deciding third draw is as likely to hit A as B, and B also needs the two earlier draws to
  // miss A, 26/27 each: 0.5 * 676 / 729 = 0.4637. The tolerance of 0.008 is small enough to shut
  // out the 0.4815 and 0.5 of the simpler schemes.
  EXPECT_NEAR(double(b) / draws, 0.5 * (26.0 / 27) * (26.0 / 27), 0.008);
}

TEST_F(HeapTest, PutLetterRaisesTheMatchingCount) {
  struct Case {
    int language;
    std::string letter;
    int index;  // -1: nothing changes
  };
  // Lower case counts as the same tile as upper case. Empty text, more than one character, a
  // letter of the other alphabet and anything in language 2 leave both heaps alone.
  const Case cases[] = {
      {0, "*", 0},
      {0, "a", 1},
      {0, "Z", 26},
      {0, "", -1},
      {0, "AB", -1},
      {1, Utf8ToCp1251("я"), 32},
      {1, Utf8ToCp1251("А"), 1},
      {1, "*", 0},
      {1, "A", -1},  // Latin A is not a Russian letter
      {1, Utf8ToCp1251("Ё"), -1},
      {2, "*", -1},
      {2, "A", -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.language) + " " + c.letter);
    ClearDesk(z);
    port.calls.clear();
    z.FlagSelLanguage = c.language;
    // Copies taken before the call. The expected change is made to the copies, so a tile added to
    // the wrong slot or the wrong heap shows up too.
    auto eng = z.HeapEng;
    auto rus = z.HeapRus;
    PutLetter(z, c.letter);
    // Both branches are int elements, so the conditional yields a reference and the increment
    // changes the chosen copy.
    if (c.index >= 0) (c.language == 1 ? rus[c.index] : eng[c.index]) += 1;
    EXPECT_EQ(z.HeapEng, eng);
    EXPECT_EQ(z.HeapRus, rus);
    // Unlike a failed draw, a refused tile causes no refresh of the statistics.
    EXPECT_EQ(LettersStatCalls(), c.index >= 0 ? 1 : 0);
  }
}

TEST_F(HeapTest, ValueFollowsTheCharacterNotTheLanguage) {
  struct Case {
    std::string letter;
    // Matters only for the star in these cases: its value reads "0" when true and is blank when
    // false.
    bool showZero;
    std::string value;
  };
  const Case cases[] = {
      {"", true, ""},
      {"", false, ""},
      {"*", true, "0"},
      {"*", false, ""},
      {"A", false, "1"},
      {"Q", false, "10"},
      {"Z", true, "10"},
      {"A+", true, "1"},  // an ArrDesk entry
      {Utf8ToCp1251("А"), false, "1"},
      {Utf8ToCp1251("Я"), false, "3"},
      {Utf8ToCp1251("Ф"), true, "10"},
  };
  // Each row must hold in every language, as the character code alone picks the value table: Latin
  // A is 0x41, Cyrillic А is 0xC0.
  for (const int language : {0, 1, 2}) {
    z.FlagSelLanguage = language;
    for (const Case& c : cases) {
      SCOPED_TRACE(std::to_string(language) + " " + c.letter);
      EXPECT_EQ(ValueOfLetter(z, c.letter, c.showZero), c.value);
    }
  }
}

TEST_F(HeapTest, LetterPointsIsZeroForWhatHasNoValue) {
  EXPECT_EQ(LetterPoints(z, "Q"), 10);
  EXPECT_EQ(LetterPoints(z, Utf8ToCp1251("Щ")), 10);
  // Here the points are 0 throughout, but the text form keeps a difference: the star has a value
  // of "0", while the others have no value and give empty text.
  for (const std::string& odd : std::vector<std::string>{"", "*", "1", "?", Utf8ToCp1251("Ё")}) {
    EXPECT_EQ(LetterPoints(z, odd), 0) << odd;
    EXPECT_EQ(ValueOfLetter(z, odd, true), odd == "*" ? "0" : "") << odd;
  }
}

TEST_F(HeapTest, IHaveNLettersCountsFilledSlots) {
  // Blanks stand for empty slots and the star counts as a tile: A, B, * and Q make 4.
  SetHand(1, "AB *  Q");
  SetHand(2, "ABCDEFG");
  EXPECT_EQ(IHaveNLetters(z, 1), 4);
  EXPECT_EQ(IHaveNLetters(z, 2), 7);
  // Player numbers other than 1 and 2 count as an empty hand.
  EXPECT_EQ(IHaveNLetters(z, 0), 0);
  EXPECT_EQ(IHaveNLetters(z, 3), 0);
}

TEST_F(HeapTest, AutoPressNextFillsOnlyTheGap) {
  SetHand(1, "AB DEFG");
  SetHand(2, "ABCDEFG");
  const int before = Total(z.HeapEng);
  AutoPressNext(z);
  // Exactly one tile may leave the heap, since player 2 is already full.
  EXPECT_EQ(Total(z.HeapEng), before - 1);
  const std::string kept = "AB DEFG";
  for (int i = 1; i <= kHandSlots; ++i) {
    if (i == 3) continue;
    EXPECT_EQ(z.letter1[i].letter, std::string(1, kept[i - 1])) << i;
  }
  const HandSlot& slot = z.letter1[3];
  ASSERT_EQ(slot.letter.size(), 1u);
  EXPECT_TRUE(slot.tileVisible);
  // The label is written without a zero, so a star drawn into the gap shows a blank value.
  EXPECT_EQ(slot.value, ValueOfLetter(z, slot.letter, false));
  EXPECT_EQ(IHaveNLetters(z, 2), 7);
}

TEST_F(HeapTest, FirstMoveBeingMarkedKeepsPlayerOnesGaps) {
  struct Case {
    bool beginSelect;
    bool firstMove;
    int player1Letters;
  };
  // Only both flags together hold back the refill of player 1, who then stays at the 2 tiles set
  // below. Either flag alone lets the hand grow to 7. Player 2 is refilled in all three cases.
  for (const Case c : {Case{true, true, 2}, Case{true, false, 7}, Case{false, true, 7}}) {
    SCOPED_TRACE(std::to_string(c.beginSelect) + std::to_string(c.firstMove));
    SetHand(1, "AB");
    SetHand(2, "C");
    z.FlagBeginSelect = c.beginSelect;
    z.FlagFirstMove = c.firstMove;
    AutoPressNext(z);
    EXPECT_EQ(IHaveNLetters(z, 1), c.player1Letters);
    EXPECT_EQ(IHaveNLetters(z, 2), 7);
    // Slot 3 is the first gap of player 1. It may stay empty, but then no blank tile may be shown
    // there.
    EXPECT_FALSE(z.letter1[3].tileVisible && z.letter1[3].letter.empty());
  }
}

TEST_F(HeapTest, EmptyHeapLeavesSlotsEmptyAndHidden) {
  z.HeapEng.fill(0);
  z.HeapEng[1] = 1;
  SetHand(1, "");
  // Player 2 is full and takes nothing, so the only tile left must go to the first slot of player
  // 1.
  SetHand(2, "BCDEFGH");
  AutoPressNext(z);
  EXPECT_EQ(z.letter1[1].letter, "A");
  EXPECT_EQ(z.letter1[1].value, "1");
  for (int i = 2; i <= kHandSlots; ++i) {
    EXPECT_EQ(z.letter1[i].letter, "") << i;
    EXPECT_FALSE(z.letter1[i].tileVisible) << i;
    EXPECT_FALSE(z.letter1[i].draggable) << i;
    EXPECT_EQ(z.letter1[i].value, "") << i;
  }
}

}  // namespace
}  // namespace zarvek::testing
