/*
 * Drives the game state through the same entry points a player's mouse would reach, so tests can
 * set up a position in a few calls. A test usually starts a game, which deals both hands and
 * empties the call record, then lays tiles through Lay and marks them through SelectionStep. The
 * checks afterwards read the state in z or the calls the port has recorded.
 */
#include "play_fixture.h"

#include <algorithm>
#include <fstream>

#include "core/flow/turns.h"
#include "core/model/heap.h"
#include "core/model/players.h"
#include "core/move/chooser.h"
#include "core/move/laying.h"
#include "core/move/selection.h"

namespace zarvek::testing {

PlayTest::PlayTest() {
  // The path must be set before Dictionary, which opens the file under it.
  z.DictPath = dir.File("dict.txt");
  Dictionary({});
  InitFrmSelectLetter(z);
}

void PlayTest::Dictionary(std::initializer_list<const char*> words) {
  // Binary mode keeps the written "\r\n" as it is on Windows, and trunc replaces the words of an
  // earlier call.
  std::ofstream out(z.DictPath, std::ios::binary | std::ios::trunc);
  for (const char* w : words) out << w << "\r\n";
}

void PlayTest::StartTwoPlayers(const std::string& hand1, const std::string& hand2) {
  lblPeople_Click(z);
  GiveHand(1, hand1);
  GiveHand(2, hand2);
  // Cleared last, so that a test sees only the calls of its own actions.
  port.calls.clear();
}

void PlayTest::GiveHand(int player, const std::string& letters) {
  SetHand(player, letters);
  Hand& hand = HandOf(z, player);
  for (int s = 1; s <= kHandSlots; ++s) hand[s].value = ValueOfLetter(z, hand[s].letter, false);
  Disbl_EnablPlayer(z, player, player == z.ActivePlayer);
}

void PlayTest::HeapOf(const std::string& tiles) {
  z.HeapEng.fill(0);
  // Index 0 counts the stars and A starts at 1: "EEX" gives 2 at index 5 and 1 at index 24.
  for (const char c : tiles) ++z.HeapEng[c == '*' ? 0 : c - 'A' + 1];
}

void PlayTest::HeapOfTheRest() {
  HandState bag;
  FillLetterTables(bag);
  z.HeapEng = bag.HeapEng;
  // Both hands must be dealt before this, as their tiles are subtracted from a full bag.
  for (const char c : HandLetters(1) + HandLetters(2)) --z.HeapEng[c == '*' ? 0 : c - 'A' + 1];
}

int PlayTest::Slot(int player, char letter) const {
  const Hand& hand = player == 2 ? z.letter2 : z.letter1;
  for (int s = 1; s <= kHandSlots; ++s) {
    if (hand[s].letter == std::string(1, letter)) return s;
  }
  // Slots count from 1, so 0 can mean that the letter is not in the hand.
  return 0;
}

std::string PlayTest::HandLetters(int player) const {
  const Hand& hand = player == 2 ? z.letter2 : z.letter1;
  std::string letters;
  for (int s = 1; s <= kHandSlots; ++s) letters += hand[s].letter;
  return letters;
}

bool PlayTest::Drop(char letter, int x, int y) {
  const int slot = Slot(z.ActivePlayer, letter);
  EXPECT_GT(slot, 0) << "no " << letter << " in hand " << z.ActivePlayer;
  return Lay(z, CellIndex(x, y), DragSource::FromHand(z.ActivePlayer, slot));
}

void PlayTest::DropWord(const std::string& word, int x, int y, bool horizontal) {
  for (std::size_t k = 0; k < word.size(); ++k) {
    // A repeated letter works because each laid tile leaves the hand, so the next search finds
    // another slot.
    const int d = static_cast<int>(k);
    EXPECT_TRUE(Drop(word[k], horizontal ? x + d : x, horizontal ? y : y + d));
  }
}

void PlayTest::Press(int x, int y) {
  SelectionStep(z, CellIndex(x, y), kRightButton);
}

void PlayTest::SelectAndSubmit(int x, int y, int length, bool horizontal) {
  for (int d = 0; d < length; ++d) Press(horizontal ? x + d : x, horizontal ? y : y + d);
  const int last = length - 1;
  // The second press on the last cell submits the word: length 3 from (8,8) rightwards presses x =
  // 8, 9, 10 and 10 again.
  Press(horizontal ? x + last : x, horizontal ? y : y + last);
}

int PlayTest::IndexOf(const std::string& call) const {
  const auto it = std::find(port.calls.begin(), port.calls.end(), call);
  return it == port.calls.end() ? -1 : static_cast<int>(it - port.calls.begin());
}

bool PlayTest::Shown(const std::string& text) const {
  const std::vector<std::string> shown = port.Messages();
  return std::find(shown.begin(), shown.end(), text) != shown.end();
}

}  // namespace zarvek::testing
