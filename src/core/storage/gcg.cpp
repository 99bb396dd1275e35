#include "core/storage/gcg.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "core/model/alphabet.h"
#include "core/model/cp1251.h"
#include "core/model/desk.h"

namespace zarvek {

namespace {

constexpr std::size_t kMaxLines = 10000;
constexpr int kMaxRack = 7;
constexpr const char* kStarBack = "#zarvek-star-back";
constexpr const char* kLanguage = "#zarvek-language";

// A language other than Russian is checked against the English alphabet.
bool IsLetter(int language, char c) {
  const auto u = static_cast<unsigned char>(c);
  return (IsLanguage(language, Language::Russian) ? kRussianAlphabet : kEnglishAlphabet).Holds(u);
}
// An upper-case letter is its own upper case, so the first test turns it away; what passes is the
// lower-case form of a letter in the alphabet.
bool IsLowerLetter(int language, char c) {
  return ToUpper1251(c) != c && IsLetter(language, ToUpper1251(c));
}

// Each control character becomes a blank instead of vanishing, so the words on either side stay
// apart and a line break inside a name cannot start a new record line.
std::string WithoutControls(std::string text) {
  for (char& c : text) {
    const auto u = static_cast<unsigned char>(c);
    if (u < 32 || u == 127) c = ' ';
  }
  return text;
}

std::string RackText(const std::string& rack) {
  std::string out = rack;
  std::replace(out.begin(), out.end(), '*', '?');
  return out;
}

// A nick is one word: the name's blanks become underscores.
std::string Nick(const std::string& name, int player) {
  // A colon is replaced too, because MoveLine ends the nick at the first colon of the line. An
  // empty name gives "player1" or "player2", so the nick is never empty.
  std::string nick;
  for (const char c : name) nick += (c == ' ' || c == '\t' || c == ':') ? '_' : c;
  return nick.empty() ? "player" + std::to_string(player) : nick;
}

// The words are views into the caller's line, which must outlive them; ReadGcg also relies on this
// to work out where a word ends in its line.
std::vector<std::string_view> Words(std::string_view line) {
  std::vector<std::string_view> words;
  std::size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
    const std::size_t start = i;
    while (i < line.size() && line[i] != ' ' && line[i] != '\t') ++i;
    if (i > start) words.push_back(line.substr(start, i - start));
  }
  return words;
}

// With `sign` set the sign is required: "+12" gives 12, "-5" gives -5 and "12" is refused. Without
// it a sign is refused. The limit of six digits keeps the value within an int.
std::optional<int> Number(std::string_view text, bool sign) {
  int factor = 1;
  if (sign) {
    if (text.empty() || (text[0] != '+' && text[0] != '-')) return std::nullopt;
    factor = text[0] == '-' ? -1 : 1;
    text.remove_prefix(1);
  }
  if (text.empty() || text.size() > 6) return std::nullopt;
  int value = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
  }
  return factor * value;
}

struct Place {
  bool vertical = false;
  int line = 0;
  int begin = 0;
};

// Columns count from 1 and either case is taken: 'A' and 'a' give 1, 'H' gives 8.
std::optional<int> Column(char c) {
  const char u = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  if (u < 'A' || u >= 'A' + kDeskSize) return std::nullopt;
  return u - 'A' + 1;
}

std::optional<Place> ParsePlace(std::string_view text) {
  if (text.size() < 2 || text.size() > 3) return std::nullopt;
  const bool down = Column(text[0]).has_value();
  const auto column = Column(down ? text.front() : text.back());
  const auto row = Number(down ? text.substr(1) : text.substr(0, text.size() - 1), false);
  if (!column || !row || *row < 1 || *row > kDeskSize) return std::nullopt;
  return down ? Place{true, *column, *row} : Place{false, *row, *column};
}

class Reader {
 public:
  Reader(int language, GcgError* error) : language_(language), error_(error) {}

  // Returns false so that a check can report its fault and give up in one statement. A later call
  // would overwrite the fault, so callers stop at the first; a null `error_` drops the report.
  bool Fail(int line, const std::string& why) {
    if (error_) *error_ = {line, why};
    return false;
  }

  // ">nick: RACK PLAY SCORE TOTAL"; the player comes from the nick.
  bool MoveLine(int n, std::string_view line, std::vector<RecordedTurn>& turns) {
    // ReadLines sends only lines starting with ">" here, so a colon is found at index 1 or later
    // and the nick lies between the two.
    const std::size_t colon = line.find(':');
    if (colon == std::string_view::npos)
      return Fail(n, "a move line names its player before \":\"");
    const auto player = PlayerOf(line.substr(1, colon - 1));
    if (!player) return Fail(n, "the player is not one of the two the record names");
    const auto words = Words(line.substr(colon + 1));
    if (words.size() < 3)
      return Fail(n, "a move line holds a rack, the play, its points and total");
    RecordedTurn turn;
    turn.player = *player;
    if (!Rack(words[0], turn.rack)) return Fail(n, "the rack holds a tile these rules do not have");
    // The points are found from the end of the line, since the play is one word or two: "RACK - +0
    // 45" puts them at index 2, "RACK 8D WORD +12 45" at index 3. Play tells the kinds of move
    // apart by this index.
    const std::size_t points = words.size() - 2;
    const auto score = Number(words[points], true);
    const auto total = Number(words[points + 1], false);
    if (!score || !total) return Fail(n, "the points and the total are not numbers");
    turn.points = *score;
    if (!Play(n, words, points, turn)) return false;
    if (turn.kind != RecordedTurn::Kind::Word && turn.points != 0) {
      return Fail(n, "an exchange or a pass scores nothing under these rules");
    }
    return Add(n, std::move(turn), *total, turns);
  }

  // "#zarvek-star-back nick RACK 8H E +1 46"
  bool StarBackLine(int n, std::string_view line, std::vector<RecordedTurn>& turns) {
    const auto words = Words(line);
    const char* why = "a star taken back names its player, rack, cell, letter and points";
    if (words.size() != 7) return Fail(n, why);
    const auto player = PlayerOf(words[1]);
    const auto place = ParsePlace(words[3]);
    const auto score = Number(words[5], true);
    const auto total = Number(words[6], false);
    RecordedTurn turn;
    // IsLetter alone is asked, so the letter the star stood for must be in upper case here, unlike
    // in a move's word.
    if (!player || !Rack(words[2], turn.rack) || !place || words[4].size() != 1 ||
        !IsLetter(language_, words[4][0]) || !score || !total) {
      return Fail(n, why);
    }
    turn.kind = RecordedTurn::Kind::StarBack;
    turn.player = *player;
    turn.vertical = false;
    turn.line = place->vertical ? place->begin : place->line;
    turn.begin = place->vertical ? place->line : place->begin;
    turn.word = std::string(words[4]);
    turn.points = *score;
    return Add(n, std::move(turn), *total, turns);
  }

  // The defaults are the nicks WriteMoveLines prints, so ReadMoveLines leaves them alone; ReadGcg
  // puts the record's own nicks here before any move is read.
  std::array<std::string, 2> nicks{"1", "2"};
  int language_;

 private:
  std::optional<int> PlayerOf(std::string_view nick) const {
    for (int p = 0; p < 2; ++p) {
      if (nick == nicks[p]) return p + 1;
    }
    return std::nullopt;
  }

 public:
  // Appends to `rack`, so the caller passes an empty string, and a refused text may leave part of
  // itself there. Both "?" and "*" are taken as a star, since ReadGcg has already turned the marks
  // of its #rack lines into "*".
  bool Rack(std::string_view text, std::string& rack) const {
    if (text.size() > kMaxRack) return false;
    for (const char c : text) {
      if (c == '?' || c == '*') {
        rack += '*';
      } else if (IsLetter(language_, c)) {
        rack += c;
      } else {
        return false;
      }
    }
    return true;
  }

 private:
  bool Play(int n, const std::vector<std::string_view>& words, std::size_t points,
            RecordedTurn& turn) {
    // A lone "-" is a pass and must be tested apart from "-XY", where the tiles given back follow
    // the dash.
    if (points == 2 && words[1] == "-") {
      turn.kind = RecordedTurn::Kind::Pass;
      return true;
    }
    if (points == 2 && words[1].size() > 1 && words[1][0] == '-') {
      turn.kind = RecordedTurn::Kind::Exchange;
      if (!Rack(words[1].substr(1), turn.exchanged) || turn.exchanged.empty()) {
        return Fail(n, "an exchange names the tiles given back");
      }
      return true;
    }
    if (points != 3) return Fail(n, "this kind of move is not played under these rules");
    const auto place = ParsePlace(words[1]);
    if (!place) return Fail(n, "the place is not a square of the 15 x 15 board");
    turn.kind = RecordedTurn::Kind::Word;
    turn.vertical = place->vertical;
    turn.line = place->line;
    turn.begin = place->begin;
    const std::string_view word = words[2];
    // The last square is begin + length - 1: from square 12 a word of four ends on 15 and fits, a
    // word of five would end on 16.
    if (word.size() < 2 || turn.begin + static_cast<int>(word.size()) - 1 > kDeskSize) {
      return Fail(n, "the word does not fit on the board from its place");
    }
    // Dots and lower-case letters are let through and kept in the word as written.
    for (const char c : word) {
      if (c != '.' && !IsLetter(language_, c) && !IsLowerLetter(language_, c)) {
        return Fail(n, "the word holds a letter these rules do not have");
      }
    }
    turn.word = std::string(word);
    return true;
  }

  // The printed total must equal the sum kept since the first line: after +12 and +33 it has to
  // say 45. This catches a lost, repeated or altered line, and the turn is stored only once it
  // agrees.
  bool Add(int n, RecordedTurn turn, int total, std::vector<RecordedTurn>& turns) {
    int& sum = totals_[turn.player - 1];
    sum += turn.points;
    if (sum != total) return Fail(n, "the total is not the sum of the player's points");
    turns.push_back(std::move(turn));
    return true;
  }

  GcgError* error_;
  std::array<int, 2> totals_{};
};

// Gives views into `text`, with a CR before the LF dropped and no empty line after a final LF. It
// stops one line past kMaxLines, which is enough for ReadGcg to see that a record is too long
// without splitting the rest.
std::vector<std::string_view> Lines(std::string_view text) {
  std::vector<std::string_view> lines;
  while (!text.empty() && lines.size() <= kMaxLines) {
    const std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines.push_back(line);
    // Without this break, npos + 1 would wrap to 0, nothing would be removed and the last line
    // would be pushed again and again up to the limit.
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  return lines;
}

std::string MoveText(const RecordedTurn& t, const std::string& nick, int total) {
  const std::string head = ">" + nick + ": " + RackText(t.rack) + " ";
  // Appended: a one-letter literal put before a string trips GCC 12's
  // -Wrestrict (bug 105329).
  std::string tail(1, ' ');
  // std::to_string brings its own minus, so only the plus is added. Zero becomes "+0", because the
  // reader demands a sign on the points.
  tail += t.points < 0 ? "" : "+";
  tail += std::to_string(t.points) + " " + std::to_string(total);
  switch (t.kind) {
    case RecordedTurn::Kind::Word:
      return head + GcgPlace(t.vertical, t.line, t.begin) + " " + t.word + tail;
    case RecordedTurn::Kind::Exchange:
      return head + "-" + RackText(t.exchanged) + tail;
    case RecordedTurn::Kind::Pass:
      return head + "-" + tail;
    case RecordedTurn::Kind::StarBack:
      return std::string(kStarBack) + " " + nick + " " + RackText(t.rack) + " " +
             GcgPlace(false, t.line, t.begin) + " " + t.word + tail;
  }
  return "";
}

// Builds the running totals that Reader::Add later checks. Each turn's player must be 1 or 2,
// since it indexes both arrays.
std::string Lines(const std::vector<RecordedTurn>& turns, const std::array<std::string, 2>& nicks,
                  const char* end) {
  std::string out;
  std::array<int, 2> totals{};
  for (const RecordedTurn& t : turns) {
    totals[t.player - 1] += t.points;
    out += MoveText(t, nicks[t.player - 1], totals[t.player - 1]) + end;
  }
  return out;
}

bool StartsWith(std::string_view text, std::string_view prefix) {
  return text.substr(0, prefix.size()) == prefix;
}

bool ReadLines(Reader& reader, const std::vector<std::string_view>& lines, std::size_t first,
               std::vector<RecordedTurn>& turns, std::vector<int>* turnLines = nullptr) {
  for (std::size_t i = first; i < lines.size(); ++i) {
    const int n = static_cast<int>(i) + 1;
    const std::string_view line = lines[i];
    if (TrimBlanks(line).empty() || (StartsWith(line, "#") && !StartsWith(line, kStarBack))) {
      continue;
    }
    const bool ok = StartsWith(line, ">")         ? reader.MoveLine(n, line, turns)
                    : StartsWith(line, kStarBack) ? reader.StarBackLine(n, line, turns)
                                                  : reader.Fail(n, "not a record line");
    if (!ok) return false;
    // An accepted line adds exactly one turn, so this appends its line number and keeps the two
    // lists in step.
    if (turnLines) turnLines->resize(turns.size(), n);
  }
  return true;
}

}  // namespace

std::string GcgPlace(bool vertical, int line, int begin) {
  const int column = vertical ? line : begin;
  const int row = vertical ? begin : line;
  const std::string letter(1, static_cast<char>('A' + column - 1));
  return vertical ? letter + std::to_string(row) : std::to_string(row) + letter;
}

std::string WriteGcg(const GcgRecord& r) {
  const std::array<std::string, 2> names = {std::string(TrimBlanks(WithoutControls(r.player1))),
                                            std::string(TrimBlanks(WithoutControls(r.player2)))};
  std::array<std::string, 2> nicks = {Nick(names[0], 1), Nick(names[1], 2)};
  // Moves are tied to players by nick alone, and ReadGcg refuses equal ones, so two players named
  // Ann are written as Ann_1 and Ann_2.
  if (nicks[0] == nicks[1]) nicks = {nicks[0] + "_1", nicks[1] + "_2"};
  std::string out = "#character-encoding UTF-8\n";
  out += "#player1 " + nicks[0] + " " + (names[0].empty() ? nicks[0] : names[0]) + "\n";
  out += "#player2 " + nicks[1] + " " + (names[1].empty() ? nicks[1] : names[1]) + "\n";
  out += "#title Zarvek game\n";
  out += std::string("#description ") +
         (IsLanguage(r.language, Language::Russian) ? "Russian" : "English") + "\n";
  out += std::string(kLanguage) + " " +
         (IsLanguage(r.language, Language::Russian) ? "rus" : "eng") + "\n";
  out += Lines(r.turns, nicks, "\n");
  for (int p = 0; p < 2; ++p) {
    if (!r.racks[p].empty())
      out += "#rack" + std::to_string(p + 1) + " " + RackText(r.racks[p]) + "\n";
  }
  return Cp1251ToUtf8(out);
}

std::optional<GcgRecord> ReadGcg(std::string_view utf8, GcgError* error) {
  // Serves only to report faults before the language is known; no letter is checked with it.
  Reader probe(0, error);
  const auto utf8Lines = Lines(utf8);
  if (utf8Lines.size() > kMaxLines) {
    probe.Fail(static_cast<int>(kMaxLines), "the record is too long");
    return std::nullopt;
  }
  // Each line in code page 1251; a character it lacks would read as a blank ("?").
  // Control characters separate words, as blanks do.
  std::vector<std::string> texts;
  for (std::size_t i = 0; i < utf8Lines.size(); ++i) {
    texts.push_back(WithoutControls(Utf8ToCp1251(utf8Lines[i])));
    const auto marks = [](std::string_view t) { return std::count(t.begin(), t.end(), '?'); };
    // A "?" already in the text counts on both sides, so blanks in racks pass; only a mark added
    // by the conversion makes the counts differ.
    if (marks(texts.back()) != marks(utf8Lines[i])) {
      probe.Fail(static_cast<int>(i) + 1, "a character these rules do not have");
      return std::nullopt;
    }
  }
  // These views point into `texts`, which must not change from here on.
  const std::vector<std::string_view> lines(texts.begin(), texts.end());
  GcgRecord record;
  std::array<std::string, 2> nicks;
  bool languageNamed = false;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const auto words = Words(lines[i]);
    if (words.empty()) continue;
    const int n = static_cast<int>(i) + 1;
    if (words[0] == "#character-encoding" && i > 0) {
      probe.Fail(n, "the character encoding is named on the first line");
      return std::nullopt;
    }
    if (words[0] == "#character-encoding" && (words.size() < 2 || words[1] != "UTF-8")) {
      probe.Fail(n, "only UTF-8 records are read");
      return std::nullopt;
    }
    if (words[0] == "#player1" || words[0] == "#player2") {
      if (words.size() < 2) {
        probe.Fail(n, "a player line names the nick");
        return std::nullopt;
      }
      const int p = words[0] == "#player1" ? 0 : 1;
      nicks[p] = std::string(words[1]);
      // The name is whatever follows the nick. In "#player1 Ann Ann Lee" the nick starts at offset
      // 9 and is 3 long, so the rest from offset 12 trims to "Ann Lee".
      const std::string_view rest =
          lines[i].substr(words[1].data() + words[1].size() - lines[i].data());
      (p == 0 ? record.player1 : record.player2) = std::string(TrimBlanks(rest));
      if ((p == 0 ? record.player1 : record.player2).empty()) {
        (p == 0 ? record.player1 : record.player2) = nicks[p];
      }
    }
    if (words[0] == kLanguage && words.size() == 2) {
      // Any word but "rus" gives 0, and still counts as naming the language, which turns off the
      // guess made from the moves below.
      record.language = words[1] == "rus" ? 1 : 0;
      languageNamed = true;
    }
    // The rack is only stored here; its letters are checked after the moves, once the language is
    // settled.
    if ((words[0] == "#rack1" || words[0] == "#rack2") && words.size() == 2) {
      std::string& rack = record.racks[words[0] == "#rack1" ? 0 : 1];
      rack = std::string(words[1]);
      std::replace(rack.begin(), rack.end(), '?', '*');
    }
  }
  if (nicks[0].empty() || nicks[1].empty() || nicks[0] == nicks[1]) {
    probe.Fail(1, "the record names two players (#player1, #player2)");
    return std::nullopt;
  }
  // A record without the language pragma is Russian when its racks are.
  for (const auto line : lines) {
    const std::size_t colon = line.find(':');
    if (languageNamed || !StartsWith(line, ">") || colon == std::string_view::npos) continue;
    // Searching from the colon leaves the nick out, so a player with a Russian name does not make
    // an English record Russian. Bytes from 192 up are the Russian letters of code page 1251.
    const std::string_view play = line.substr(colon);
    if (std::any_of(play.begin(), play.end(),
                    [](char c) { return static_cast<unsigned char>(c) >= 192; })) {
      record.language = LanguageNumber(Language::Russian);
      break;
    }
  }
  Reader reader(record.language, error);
  reader.nicks = nicks;
  if (!ReadLines(reader, lines, 0, record.turns, &record.lines)) return std::nullopt;
  for (int p = 0; p < 2; ++p) {
    std::string tiles;
    // Only the check matters here; `tiles` is thrown away, as the record already holds the rack
    // with its stars as "*".
    if (!reader.Rack(record.racks[p], tiles)) {
      probe.Fail(1, "#rack" + std::to_string(p + 1) + " holds a tile these rules do not have");
      return std::nullopt;
    }
  }
  return record;
}

std::string WriteMoveLines(const std::vector<RecordedTurn>& turns) {
  return Lines(turns, {"1", "2"}, "\r\n");
}

// The totals start from zero, so the text must begin with the game's first turn. A fault's line
// number counts within this text.
std::optional<std::vector<RecordedTurn>> ReadMoveLines(std::string_view text, int language,
                                                       GcgError* error) {
  Reader reader(language, error);
  std::vector<RecordedTurn> turns;
  if (!ReadLines(reader, Lines(text), 0, turns)) return std::nullopt;
  return turns;
}

}  // namespace zarvek
