// The computer's search on any small position: the fast search and the
// straightforward scan lay the same word at the same place with the same
// captions and points, and leave the same desk, hand, word list and clock
// (the fuzz clock counts every yield and wait).
//
// Input: a settings byte (tactic, crossword rule, first move, Russian,
// painted), a byte of minimum length and PC_IQ, seven hand slots, a count of
// desk letters and as many (cell, letter) pairs; the rest is the dictionary.
#include <chrono>
#include <filesystem>
#include <string>

#include "core/computer/search.h"
#include "core/model/hands.h"
#include "core/model/view.h"
#include "fuzz_support.h"

namespace {

using namespace zarvek;
using namespace zarvek::fuzz;

class Reader {
 public:
  explicit Reader(std::string_view bytes) : bytes_(bytes) {}
  std::uint8_t Next() { return at_ < bytes_.size() ? static_cast<std::uint8_t>(bytes_[at_++]) : 0; }
  std::string_view Rest() const { return bytes_.substr(std::min(at_, bytes_.size())); }

 private:
  std::string_view bytes_;
  std::size_t at_ = 0;
};

struct FuzzPosition {
  std::uint8_t settings = 0;
  std::uint8_t limits = 0;
  std::string hand;                             // seven slots: ' ' blank, '*' star
  std::vector<std::pair<int, char>> deskCells;  // cell index, letter
};

char LetterOf(std::uint8_t b, bool russian) {
  return static_cast<char>(russian ? 0xC0 + b % 32 : 'A' + b % 26);
}

FuzzPosition ReadPosition(Reader& in) {
  FuzzPosition p;
  p.settings = in.Next();
  p.limits = in.Next();
  const bool russian = (p.settings & 0x20) != 0;
  for (int j = 0; j < kHandSlots; ++j) {
    const std::uint8_t b = in.Next();
    p.hand += b < 16 ? ' ' : b < 40 ? '*' : LetterOf(b, russian);
  }
  const int count = in.Next() % 48;
  for (int k = 0; k < count; ++k) {
    const int cell = in.Next() % kCells;
    p.deskCells.push_back({cell, LetterOf(in.Next(), russian)});
  }
  return p;
}

void SetUp(Zarvek& z, const FuzzPosition& p, const std::string& dict, bool literal) {
  const bool firstMove = (p.settings & 0x10) != 0;
  z.FlagSelLanguage = (p.settings & 0x20) != 0 ? 1 : 0;
  z.DictPath = dict;
  z.FlagGameMode = GameMode::OnePlayer;
  if (!firstMove) {
    for (const auto& [cell, letter] : p.deskCells) z.Label1[cell].caption = std::string(1, letter);
  }
  for (int j = 1; j <= kHandSlots; ++j) {
    const char c = p.hand[static_cast<std::size_t>(j - 1)];
    z.letter2[j] = HandSlot{};
    if (c == ' ') continue;
    z.letter2[j].letter = std::string(1, c);
    z.letter2[j].tileVisible = true;
  }
  z.FlagMostFirstMove = firstMove;
  z.WordNumber = firstMove ? 1 : 5;
  // The strongest level (tactic 4) plans within a time budget, so two of its
  // runs need not agree; the scans are compared on the four tactics they share.
  z.PCTactic = p.settings % 4;
  z.FlagPCPureRule = (p.settings & 0x08) != 0;
  z.FlagPCUpdateDesk = (p.settings & 0x40) != 0;
  z.WordLenLimit = 2 + p.limits % 4;
  static constexpr int kIq[] = {100, 50, 34, 25, 1};
  z.PC_IQ = kIq[(p.limits >> 2) % 5];
  z.PCLiteralSearch = literal;
}

// What a move leaves that the player could see or the game keeps.
std::string Outcome(const Zarvek& z, const std::string& laid, const std::optional<Move>& move) {
  const Move m = move.value_or(Move{});
  std::string out = laid + "|" + m.word + "|" + std::to_string(m.line) + "," +
                    std::to_string(m.begin) + "," + std::to_string(m.end) + "," +
                    (m.vertical ? "V" : "H") + "|" + m.captions + "|" + z.txtWords + "|" +
                    std::to_string(z.ScorePlayer2) + "|";
  for (const Cell& cell : z.Label1) out += cell.caption + std::to_string(cell.foreColor) + ";";
  for (int j = 1; j <= kHandSlots; ++j) out += z.letter2[j].letter + ",";
  return out;
}

std::string Run(const FuzzPosition& p, const std::string& dict, bool literal) {
  FuzzGame game;
  SetUp(game.z, p, dict, literal);
  std::optional<Move> move;
  const std::string laid = PCMove(game.z, 2, &move);
  return Outcome(game.z, laid, move) + "|" + std::to_string(game.port.NowMs());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Reader in(AsBytes(data, size));
  const FuzzPosition p = ReadPosition(in);
  const std::string dict = ScratchFile("dict.txt", in.Rest());
  // An old file is read once per game; a fresh one would be read on every call.
  std::filesystem::last_write_time(
      dict, std::filesystem::file_time_type::clock::now() - std::chrono::hours(1));
  ZARVEK_FUZZ_CHECK(Run(p, dict, false) == Run(p, dict, true));
  return 0;
}
