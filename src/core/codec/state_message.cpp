// The "S" layout. The decoder reads the fixed fields into a saved game and
// then writes and re-reads it as the file would be, so every range and
// letter check of the saved game guards the network too.
#include "core/codec/state_message.h"

#include <algorithm>

#include "core/codec/messages.h"
#include "core/model/alphabet.h"

namespace zarvek {

namespace {

// Offsets count from 0, the kind letter's byte, so each is one less than the position listed in
// the header: the first hand is at 21..27 there and at 20..26 here.
constexpr std::size_t kLanguageAt = 1;
constexpr std::size_t kActiveAt = 2;
constexpr std::size_t kMostFirstAt = 3;
constexpr std::size_t kFirstMoveAt = 4;
constexpr std::size_t kEndGameAt = 5;
constexpr std::size_t kScore1At = 6;
constexpr std::size_t kScore2At = 11;
constexpr std::size_t kWordNumberAt = 16;
constexpr std::size_t kHand1At = 20;
constexpr std::size_t kHand2At = 27;
constexpr std::size_t kDeskAt = 34;
constexpr std::size_t kStarsAt = kDeskAt + kCells;                 // 259
constexpr std::size_t kHeapAt = kStarsAt + 4 * kStars;             // 271
constexpr std::size_t kHeapCounts = kHeapRus.size();               // room for the longer heap
constexpr std::size_t kWordsLengthAt = kHeapAt + 2 * kHeapCounts;  // 337
static_assert(kWordsLengthAt + 5 == kStateHeader);

constexpr int kScoreMax = 99999;
constexpr int kWordNumberMax = 9999;
constexpr int kCountMax = 99;

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// The clamp must come first because `width - text.size()` is unsigned: `max` may have no more than
// `width` digits, or the subtraction would wrap. Digits(7, 3, 224) gives "007", and a negative
// value becomes all zeros.
std::string Digits(int value, std::size_t width, int max) {
  std::string text = std::to_string(std::clamp(value, 0, max));
  text.insert(0, width - text.size(), '0');
  return text;
}

// Digits at [from, from + width) of the whole message.
std::optional<int> Number(std::string_view message, std::size_t from, std::size_t width) {
  // No bounds are tested here, so the caller must know that the field lies inside the message;
  // DecodeState compares the size with kStateHeader first.
  int value = 0;
  for (std::size_t i = from; i < from + width; ++i) {
    if (!IsDigit(message[i])) return std::nullopt;
    value = value * 10 + (message[i] - '0');
  }
  return value;
}

std::string HandField(const std::string& letters) {
  std::string field = letters.substr(0, kHandSlots);
  field.resize(kHandSlots, ' ');
  return field;
}

// Letters first, blanks after: the sender closes a hand's gaps.
std::optional<std::string> ReadHand(std::string_view field) {
  // Without a blank, find gives npos and the whole field is letters. For "AB  C  " the letters are
  // "AB", and the search from index 2 meets the C at 4, so the hand is refused; an all-blank field
  // gives an empty hand.
  const std::string_view letters = field.substr(0, field.find(' '));
  if (field.find_first_not_of(' ', letters.size()) != std::string_view::npos) return std::nullopt;
  if (!std::all_of(letters.begin(), letters.end(), IsNetTileChar)) return std::nullopt;
  return std::string(letters);
}

std::string StarField(const std::string& value, const std::string& coordinate) {
  if (value.empty()) return "    ";
  int cell = 0;
  // Gathers the digits and skips other characters, so value "A" at coordinate "37" becomes "A037";
  // a coordinate without digits gives cell 0.
  for (const char c : coordinate) cell = IsDigit(c) ? cell * 10 + (c - '0') : cell;
  return value.substr(0, 1) + Digits(cell, 3, kCells - 1);
}

std::size_t HeapCountsOf(int language) {
  const Alphabet* alphabet = BuiltInAlphabet(language);
  return alphabet != nullptr ? alphabet->heapCounts.size() : 0;
}

}  // namespace

// Single offsets are tested first, then the ranges in rising order, so each `<` needs only its
// upper end. Byte 0 would fall to a digit test, so callers start at 1.
bool StateHeaderFits(std::size_t at, char c) {
  if (at == kLanguageAt) return c >= '0' && c <= '2';
  if (at == kActiveAt) return c == '1' || c == '2';
  if (at == kMostFirstAt || at == kFirstMoveAt) return c == '0' || c == '1';
  if (at == kEndGameAt) return c >= '0' && c <= '4';
  if (at < kHand1At) return IsDigit(c);
  if (at < kStarsAt) return IsNetTileChar(c);
  // Offsets 259, 263 and 267 hold the stars' letters, the others their digits. Blanks pass one by
  // one here; DecodeState refuses a slot that is only partly blank.
  if (at < kHeapAt) return (at - kStarsAt) % 4 == 0 ? IsNetTileChar(c) : IsDigit(c) || c == ' ';
  return IsDigit(c);
}

std::string EncodeState(const NetGameState& state) {
  const SavedGame& g = state.game;
  std::string out(1, kMsgState);
  out += static_cast<char>('0' + g.FlagSelLanguage);
  out += static_cast<char>('0' + g.ActivePlayer);
  out += g.FlagMostFirstMove ? '1' : '0';
  out += state.FlagFirstMove ? '1' : '0';
  out += static_cast<char>('0' + std::clamp(state.FlagEndGame, 0, 4));
  out += Digits(g.ScorePlayer1, 5, kScoreMax) + Digits(g.ScorePlayer2, 5, kScoreMax);
  out += Digits(g.WordNumber, 4, kWordNumberMax);
  out += HandField(g.hand1) + HandField(g.hand2);
  for (int y = 1; y <= kDeskSize; ++y) {
    for (int x = 1; x <= kDeskSize; ++x) out += g.ArrDesk[x][y].empty() ? ' ' : g.ArrDesk[x][y][0];
  }
  for (int s = 0; s < kStars; ++s)
    out += StarField(g.ArrOfStarValues[s], g.ArrOfStarCoordinates[s]);
  // Writes kHeapCounts pairs whatever the heap's size, which keeps the word list's length at its
  // fixed offset.
  for (std::size_t k = 0; k < kHeapCounts; ++k) {
    out += Digits(k < g.heap.size() ? g.heap[k] : 0, 2, kCountMax);
  }
  // Cut before its size is written, so that the length field matches the bytes that follow, as
  // DecodeState demands; a longer list loses its end.
  const std::string words = g.txtWords.substr(0, kStateWordsLimit);
  out += Digits(static_cast<int>(words.size()), 5, kStateWordsLimit) + words;
  return out;
}

std::optional<NetGameState> DecodeState(std::string_view body, const SavedGame& names,
                                        std::string* error) {
  const auto fail = [error](const char* why) -> std::optional<NetGameState> {
    if (error) *error = why;
    return std::nullopt;
  };
  const std::string message = kMsgState + std::string(body);
  if (message.size() < kStateHeader) return fail("too short");
  for (std::size_t at = 1; at < kStateHeader; ++at) {
    if (!StateHeaderFits(at, message[at])) return fail("a field out of its range");
  }
  // The header loop has already found digits in these bytes, so this Number and those of the
  // scores, word number and heap counts hold a value and can be dereferenced.
  const int wordsLength = *Number(message, kWordsLengthAt, 5);
  if (message.size() != kStateHeader + wordsLength) return fail("not the length it gives");
  NetGameState state;
  SavedGame& g = state.game;
  g.FlagSelLanguage = message[kLanguageAt] - '0';
  g.ActivePlayer = message[kActiveAt] - '0';
  g.FlagMostFirstMove = message[kMostFirstAt] == '1';
  state.FlagFirstMove = message[kFirstMoveAt] == '1';
  state.FlagEndGame = message[kEndGameAt] - '0';
  g.ScorePlayer1 = *Number(message, kScore1At, 5);
  g.ScorePlayer2 = *Number(message, kScore2At, 5);
  g.WordNumber = *Number(message, kWordNumberAt, 4);
  const auto hand1 = ReadHand(std::string_view(message).substr(kHand1At, kHandSlots));
  const auto hand2 = ReadHand(std::string_view(message).substr(kHand2At, kHandSlots));
  if (!hand1 || !hand2) return fail("a hand with a gap");
  g.hand1 = *hand1;
  g.hand2 = *hand2;
  for (int k = 0; k < kCells; ++k) {
    const char c = message[kDeskAt + k];
    if (c != ' ') g.ArrDesk[CellX(k)][CellY(k)] = std::string(1, c);
  }
  for (int s = 0; s < kStars; ++s) {
    const std::size_t at = kStarsAt + 4 * s;
    if (message.compare(at, 4, "    ") == 0) continue;
    const auto cell = Number(message, at + 1, 3);
    if (message[at] == ' ' || !cell) return fail("a star slot that does not read");
    g.ArrOfStarValues[s] = std::string(1, message[at]);
    g.ArrOfStarCoordinates[s] = std::to_string(*cell);
  }
  const std::size_t counts = HeapCountsOf(g.FlagSelLanguage);
  // All the pairs are read, but only the language's own enter the heap: with 30 counts, pairs 30
  // to 32 must be "00".
  for (std::size_t k = 0; k < kHeapCounts; ++k) {
    const int count = *Number(message, kHeapAt + 2 * k, 2);
    if (k < counts) {
      g.heap.push_back(count);
    } else if (count != 0) {
      return fail("a heap count beyond the language's letters");
    }
  }
  g.txtWords = message.substr(kStateHeader);
  g.Player1Name = names.Player1Name;
  g.Player2Name = names.Player2Name;
  g.FlagGameMode = GameMode::Network;
  std::string why;
  // The comparison also catches a game that parses but comes back changed. It covers `game` only;
  // FlagFirstMove and FlagEndGame rest on StateHeaderFits. The names are filled in beforehand, so
  // they take the same round trip.
  const auto checked = ParseSavedGame(WriteSavedGame(g), &why);
  if (!checked || !(*checked == g)) {
    if (error) *error = why.empty() ? "not what a saved game holds" : why;
    return std::nullopt;
  }
  return state;
}

}  // namespace zarvek
