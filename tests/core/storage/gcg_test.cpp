// Game records in GCG: what the writer puts down reads back the same, and a
// record this game cannot take is refused with the line that says why.
#include "core/storage/gcg.h"

#include <gtest/gtest.h>

#include "core/model/cp1251.h"

namespace zarvek {
namespace {

RecordedTurn Word(int player, std::string rack, bool vertical, int line, int begin,
                  std::string word, int points) {
  RecordedTurn t;
  t.kind = RecordedTurn::Kind::Word;
  t.player = player;
  t.rack = std::move(rack);
  t.vertical = vertical;
  t.line = line;
  t.begin = begin;
  t.word = std::move(word);
  t.points = points;
  return t;
}

// Covers words across and down, an exchange, a pass and a star taken back. Ann Lee's points add up
// to 5, 17 and 18, the totals the written lines must show.
GcgRecord Sample() {
  GcgRecord r;
  r.player1 = "Ann Lee";
  r.player2 = "Bob";
  r.turns.push_back(Word(1, "CATXO*E", false, 8, 7, "CAt", 5));
  RecordedTurn exchange;
  exchange.kind = RecordedTurn::Kind::Exchange;
  exchange.player = 2;
  exchange.rack = "RRRSTUV";
  exchange.exchanged = "RR";
  r.turns.push_back(exchange);
  r.turns.push_back(Word(1, "XOEEEEE", true, 7, 8, "COX", 12));
  RecordedTurn pass;
  pass.player = 2;
  pass.rack = "ESTUVAB";
  r.turns.push_back(pass);
  // Row 8, column 9 is the small t of CAt, the letter a star stood for; T is the tile that takes
  // its place.
  RecordedTurn star;
  star.kind = RecordedTurn::Kind::StarBack;
  star.player = 1;
  star.rack = "EEEEETT";
  star.line = 8;
  star.begin = 9;
  star.word = "T";
  star.points = 1;
  r.turns.push_back(star);
  return r;
}

TEST(Gcg, WrittenRecordReadsBackTheSame) {
  const GcgRecord r = Sample();
  const std::string text = WriteGcg(r);
  // The length of this line with its line feed is 26; the reader accepts the encoding on the first
  // line alone.
  EXPECT_EQ(text.substr(0, 26), "#character-encoding UTF-8\n");
  EXPECT_NE(text.find("#player1 Ann_Lee Ann Lee\n"), std::string::npos);
  EXPECT_NE(text.find(">Ann_Lee: CATXO?E 8G CAt +5 5\n"), std::string::npos);
  EXPECT_NE(text.find(">Bob: RRRSTUV -RR +0 0\n"), std::string::npos);
  EXPECT_NE(text.find(">Ann_Lee: XOEEEEE G8 COX +12 17\n"), std::string::npos);
  EXPECT_NE(text.find(">Bob: ESTUVAB - +0 0\n"), std::string::npos);
  EXPECT_NE(text.find("#zarvek-star-back Ann_Lee EEEEETT 8I T +1 18\n"), std::string::npos);
  GcgError error;
  const auto read = ReadGcg(text, &error);
  ASSERT_TRUE(read) << error.line << ": " << error.why;
  EXPECT_EQ(*read, r);

  const auto lines = ReadMoveLines(WriteMoveLines(r.turns), 0, &error);
  ASSERT_TRUE(lines) << error.line << ": " << error.why;
  EXPECT_EQ(*lines, r.turns);
}

TEST(Gcg, RussianRecordsAreCyrillicUtf8) {
  GcgRecord r;
  r.language = 1;
  // In memory names and tiles are CP1251, one byte a letter, while the text is UTF-8, so both
  // directions have to convert.
  r.player1 = Utf8ToCp1251("Аня");
  r.player2 = "Bob";
  r.turns.push_back(Word(1, Utf8ToCp1251("КОТ*АБВ"), false, 8, 8, Utf8ToCp1251("КОТы"), 6));
  const std::string text = WriteGcg(r);
  EXPECT_NE(text.find(">Аня: КОТ?АБВ 8H КОТы +6 6"), std::string::npos) << text;
  const auto read = ReadGcg(text, nullptr);
  ASSERT_TRUE(read);
  EXPECT_EQ(*read, r);
}

TEST(Gcg, ForeignAndDamagedRecordsAreRefusedWithTheirLine) {
  const std::string head = "#character-encoding UTF-8\n#player1 a A\n#player2 b B\n";
  // The board ends at row 15 and column O: 16H and 8P lie outside, and ABC from 8N would need
  // columns 14 to 16. A rack holds at most seven tiles, so ABCDEFGH is one too many.
  const struct {
    std::string text;
    int line;
    std::string why;
  } cases[] = {
      {"#player1 a A\n", 1, "the record names two players"},
      {head + ">c: ABC 8H AB +4 4\n", 4, "the player is not one"},
      {head + ">a ABC 8H AB +4 4\n", 4, "a move line names its player"},
      {head + ">a: ABC 8H AB +4\n", 4, "the points and the total"},
      {head + ">a: AB1 8H AB +4 4\n", 4, "the rack holds a tile"},
      {head + ">a: ABCDEFGH 8H AB +4 4\n", 4, "the rack holds a tile"},
      {head + ">a: ABC 16H AB +4 4\n", 4, "the place is not a square"},
      {head + ">a: ABC 8P AB +4 4\n", 4, "the place is not a square"},
      {head + ">a: ABC 8N ABC +4 4\n", 4, "the word does not fit"},
      {head + ">a: ABC 8H A3 +4 4\n", 4, "the word holds a letter"},
      {head + ">a: ABC 8H AB +4 5\n", 4, "the total is not the sum"},
      {head + ">a: ABC 8H AB x 4\n", 4, "the points and the total"},
      {head + ">a: ABC - +3 3\n", 4, "an exchange or a pass scores nothing"},
      {head + ">a: ABC -- -4 0\n", 4, "an exchange names the tiles"},
      {head + ">a: ABC (challenge) +5 5\n", 4, "this kind of move"},
      {head + "hello\n", 4, "not a record line"},
      {head + ">a: ÀBC 8H AB +4 4\n", 4, "a character these rules do not have"},
      {"#player1 a A\n#character-encoding UTF-8\n", 2,
       "the character encoding is named on the first"},
      {"#character-encoding ISO-8859-1\n", 1, "only UTF-8"},
      {head + "#zarvek-star-back a ABC 8H 1 +1 1\n", 4, "a star taken back names"},
      {head + "#zarvek-star-back a 8H A +1 1\n", 4, "a star taken back names"},
  };
  for (const auto& c : cases) {
    GcgError error;
    EXPECT_FALSE(ReadGcg(c.text, &error)) << c.text;
    EXPECT_EQ(error.line, c.line) << c.text;
    // The case gives the beginning of the message, so the rest of the text is not checked.
    EXPECT_EQ(error.why.substr(0, c.why.size()), c.why) << c.text << " -> " << error.why;
  }
}

TEST(Gcg, OtherProgramsPragmasAndBlankLinesAreIgnored) {
  const std::string text =
      "#character-encoding UTF-8\n#player1 a Ann\n#player2 b Bob\n#lexicon CSW21\n"
      "#note a fine game\n\n>a: ABC?XYZ 8H AB +4 4\r\n>b: DEF?XYZ H8 .DE +6 6\n";
  GcgError error;
  const auto read = ReadGcg(text, &error);
  ASSERT_TRUE(read) << error.line << ": " << error.why;
  EXPECT_EQ(read->player1, "Ann");
  ASSERT_EQ(read->turns.size(), 2u);
  EXPECT_EQ(read->turns[1].word, ".DE");
  EXPECT_TRUE(read->turns[1].vertical);
  EXPECT_EQ(read->turns[1].line, 8);
}

}  // namespace
}  // namespace zarvek
