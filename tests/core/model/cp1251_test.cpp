// Code page 1251 conversion and case mapping: every letter of the game passes through these.
#include "core/model/cp1251.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace zarvek {
namespace {

// The cast turns 0 to 255 into one byte whether char is signed or not. The count and character
// constructor also keeps byte 0, which a C string would treat as its end.
std::string Byte(int value) {
  return std::string(1, static_cast<char>(value));
}

TEST(Cp1251, EveryByteRoundTripsThroughUtf8) {
  // The counter is an int because an unsigned char could never exceed 0xFF and the loop would not
  // end.
  for (int b = 0; b <= 0xFF; ++b) {
    SCOPED_TRACE(b);
    const std::string utf8 = Cp1251ToUtf8(Byte(b));
    EXPECT_EQ(Utf8ToCp1251(utf8), Byte(b));
    // ASCII bytes are the same in UTF-8. Higher ones need at least two bytes, and some need three:
    // 0x85 becomes E2 80 A6.
    if (b < 0x80) {
      EXPECT_EQ(utf8, Byte(b));
    } else {
      EXPECT_GE(utf8.size(), 2u);
    }
  }
}

struct KnownChar {
  int byte;
  const char* utf8;
};

// GoogleTest finds this overload through the argument's namespace, so it must stay beside
// KnownChar. Without it, a failure would print the raw bytes of the struct.
void PrintTo(const KnownChar& c, std::ostream* os) {
  *os << "byte " << c.byte;
}

class Cp1251Known : public testing::TestWithParam<KnownChar> {};

// A shifted or mistyped table still round-trips; these pin the actual characters.
TEST_P(Cp1251Known, MapsBothWays) {
  const KnownChar c = GetParam();
  EXPECT_EQ(Cp1251ToUtf8(Byte(c.byte)), c.utf8);
  EXPECT_EQ(Utf8ToCp1251(c.utf8), Byte(c.byte));
}

// 0x98 and 0xA0 are written as escapes because their characters are invisible: C2 98 is U+0098 and
// C2 A0 is the no-break space.
INSTANTIATE_TEST_SUITE_P(
    Table, Cp1251Known,
    testing::Values(KnownChar{0x80, "Ђ"}, KnownChar{0x85, "…"}, KnownChar{0x88, "€"},
                    KnownChar{0x96, "–"}, KnownChar{0x97, "—"}, KnownChar{0x98, "\xC2\x98"},
                    KnownChar{0x99, "™"}, KnownChar{0xA0, "\xC2\xA0"}, KnownChar{0xA5, "Ґ"},
                    KnownChar{0xA8, "Ё"}, KnownChar{0xAB, "«"}, KnownChar{0xB8, "ё"},
                    KnownChar{0xB9, "№"}, KnownChar{0xBB, "»"}, KnownChar{0xBF, "ї"},
                    KnownChar{0xC0, "А"}, KnownChar{0xDF, "Я"}, KnownChar{0xE0, "а"},
                    KnownChar{0xFF, "я"}));

TEST(Cp1251, ConvertsMixedText) {
  // The lone letter is the Cyrillic one, hence 0xF5 and not the 0x78 of the Latin x.
  EXPECT_EQ(Utf8ToCp1251("Слово х 2\r\n"), "\xD1\xEB\xEE\xE2\xEE \xF5 2\r\n");
  EXPECT_EQ(Cp1251ToUtf8("\xD1\xEB\xEE\xE2\xEE \xF5 2\r\n"), "Слово х 2\r\n");
  EXPECT_EQ(Utf8ToCp1251(""), "");
}

// expected is in code page 1251, not UTF-8. Some literals are split because a hex escape swallows
// any hex digit after it, such as A or B.
struct BadInput {
  const char* name;
  std::string utf8;
  std::string expected;
};

void PrintTo(const BadInput& b, std::ostream* os) {
  *os << b.name;
}

class Utf8ToCp1251Bad : public testing::TestWithParam<BadInput> {};

TEST_P(Utf8ToCp1251Bad, BecomesQuestionMarks) {
  EXPECT_EQ(Utf8ToCp1251(GetParam().utf8), GetParam().expected);
}

// In TruncatedBeforeLetter, E2 80 lacks its third byte and gives two question marks; D0 90 is then
// read afresh as U+0410, byte 0xC0. The names become test name suffixes, so they must be unique
// and without spaces or punctuation.
INSTANTIATE_TEST_SUITE_P(
    Table, Utf8ToCp1251Bad,
    testing::Values(
        // Valid UTF-8 without a place in the code page: one '?' per character.
        BadInput{"LatinSmallYDiaeresis", "\xC3\xBF", "?"},  // U+00FF, not the byte 0xFF
        BadInput{"Cjk",
                 "A\xE6\x97\xA5"
                 "B",
                 "A?B"},
        BadInput{"OutsideBmp", "\xF0\x9F\x98\x80", "?"},
        // Malformed UTF-8: one '?' per offending byte, and the text goes on.
        BadInput{"StrayContinuation",
                 "\x80"
                 "A",
                 "?A"},
        BadInput{"TruncatedAtEnd", "A\xD0", "A?"},
        BadInput{"TruncatedBeforeAscii",
                 "\xD0"
                 "A",
                 "?A"},
        BadInput{"TruncatedBeforeLetter", "\xE2\x80\xD0\x90", "??\xC0"},
        BadInput{"OverlongTwoByte", "\xC0\xAF", "??"},
        BadInput{"OverlongThreeByte", "\xE0\x80\xAF", "???"},
        BadInput{"Surrogate", "\xED\xA0\x80", "???"},
        BadInput{"AboveUnicode", "\xF4\x90\x80\x80", "????"},
        BadInput{"NeverValidByte", "\xFF", "?"}),
    [](const testing::TestParamInfo<BadInput>& info) { return std::string(info.param.name); });

TEST(Cp1251Case, CyrillicCapitalsAndSmallsPair) {
  for (int i = 0; i < 32; ++i) {
    SCOPED_TRACE(i);
    // Capitals fill 0xC0 to 0xDF and small letters 0xE0 to 0xFF, 0x20 apart, so i = 31 pairs 0xDF
    // with 0xFF.
    const char capital = static_cast<char>(0xC0 + i);
    const char small = static_cast<char>(0xE0 + i);
    EXPECT_EQ(ToUpper1251(small), capital);
    EXPECT_EQ(ToLower1251(capital), small);
    EXPECT_EQ(ToUpper1251(capital), capital);
    EXPECT_EQ(ToLower1251(small), small);
  }
  // This pair lies outside both ranges and is only 0x10 apart, so it needs its own rule in the
  // mapping.
  EXPECT_EQ(ToUpper1251('\xB8'), '\xA8');
  EXPECT_EQ(ToLower1251('\xA8'), '\xB8');
}

TEST(Cp1251Case, AsciiLettersOnly) {
  // The characters [, ` and { border the ASCII letter ranges, so a bound that is off by one would
  // change them.
  EXPECT_EQ(UpperCase1251("az AZ 09*[`{"), "AZ AZ 09*[`{");
  EXPECT_EQ(LowerCase1251("az AZ 09*[`{"), "az az 09*[`{");
}

TEST(Cp1251Case, LeavesOtherHighBytesAlone) {
  // 0x80 and 0x90 are a capital and small pair in the code page, yet the mapping leaves them
  // alone. 0xA9 and 0xB9 directly follow the two bytes mapped singly.
  for (const char c : std::string("\x80\x90\xA0\xA9\xB9\xBB\xBF")) {
    EXPECT_EQ(ToUpper1251(c), c);
    EXPECT_EQ(ToLower1251(c), c);
  }
}

TEST(Cp1251Case, WholeStrings) {
  // The text is converted first because the mapping works on single bytes. Applied to UTF-8,
  // LowerCase1251 would turn a lead byte 0xD0 into 0xF0 and break the character.
  EXPECT_EQ(UpperCase1251(Utf8ToCp1251("ёлка Word")), Utf8ToCp1251("ЁЛКА WORD"));
  EXPECT_EQ(LowerCase1251(Utf8ToCp1251("ЁЛКА WORD")), Utf8ToCp1251("ёлка word"));
}

}  // namespace
}  // namespace zarvek
