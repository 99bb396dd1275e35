/*
 * Brings a game state to a known start, then lets a test overwrite desk and hands directly,
 * without playing moves. Calls recorded during the constructor's set-up are dropped, so a test's
 * record starts empty.
 */
#include "support/game_fixture.h"

#include "core/model/cp1251.h"
#include "core/model/texts.h"

namespace zarvek::testing {

GameTest::GameTest() {
  AssignEnglishTexts(z);
  ClearDesk(z);
  port.calls.clear();
}

void GameTest::SetDesk(std::initializer_list<const char*> rows) {
  int y = 1;
  for (const char* row : rows) {
    for (int x = 1; x <= kDeskSize && row[x - 1] != '\0'; ++x) {
      const char c = row[x - 1];
      Cell& cell = z.Label1[CellIndex(x, y)];
      cell = Cell{};
      if (c == '.') continue;
      // Upper-casing changes 'a' but not 'A', so 'a' becomes a cyan, draggable 'A'.
      const bool isNew = c != ToUpper1251(c);
      cell.caption = std::string(1, ToUpper1251(c));
      cell.foreColor = isNew ? kCyan : kWhite;
      cell.draggable = isNew;
    }
    ++y;
  }
}

void GameTest::SetHand(int player, const std::string& letters) {
  Hand& hand = player == 1 ? z.letter1 : z.letter2;
  for (int i = 1; i <= kHandSlots; ++i) {
    // Slots past the end of `letters` are emptied too: "AB" fills 1 and 2 and clears the rest.
    const char c = i <= static_cast<int>(letters.size()) ? letters[i - 1] : ' ';
    hand[i] = HandSlot{};
    if (c == ' ') continue;
    hand[i].letter = std::string(1, c);
    hand[i].tileVisible = true;
  }
}

}  // namespace zarvek::testing
