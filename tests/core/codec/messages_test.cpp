/*
 * Pins the network layouts byte by byte: encoders are compared with literal messages, decoders are
 * given bodies, and the framer is given raw arrivals. An encoded message begins with its kind
 * letter, but the decoders take the body without it, hence the substr(1) in the round trips.
 * FrameMessage works a step earlier, on bytes that may hold half a message or several.
 */
#include "core/codec/messages.h"

#include <gtest/gtest.h>

#include "core/model/cp1251.h"

namespace zarvek::testing {
namespace {

// Letters go to slots counted from 1, so slot 0 stays untouched, and a space leaves its slot
// empty: "AB C" fills slots 1, 2 and 4.
Hand MakeHand(const std::string& letters) {
  Hand hand{};
  for (std::size_t i = 0; i < letters.size(); ++i) {
    if (letters[i] != ' ') hand[i + 1].letter = std::string(1, letters[i]);
  }
  return hand;
}

std::string Repeat(const std::string& group, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += group;
  return out;
}

TEST(NetMessages, HandsAreSevenSlotsEachWithBlanksForEmptySlots) {
  const std::string b = EncodeHands(MakeHand("ABC"), MakeHand("XYZ*"));
  EXPECT_EQ(b, "BABC    XYZ*   ");
  EXPECT_EQ(b.size(), kHandsLength);
}

TEST(NetMessages, RussianLettersTravelAsSingleCp1251Bytes) {
  const std::string letters = Utf8ToCp1251("АЯЖ");
  const std::string b = EncodeHands(MakeHand(letters), MakeHand(""));
  EXPECT_EQ(b, "B" + letters + std::string(11, ' '));
  // The cast matters where char is signed: there 192 would read as -64.
  EXPECT_EQ(static_cast<unsigned char>(b[1]), 192);
  EXPECT_EQ(static_cast<unsigned char>(b[2]), 223);
  const auto slots = DecodeHands(std::string_view(b).substr(1));
  ASSERT_TRUE(slots);
  EXPECT_EQ((*slots)[1], letters[1]);
  // Decoded slots count from 0 across both hands, so 7 is the first slot of the second hand.
  EXPECT_EQ((*slots)[7], ' ');
}

TEST(NetMessages, EmptyDeskIsWhiteUnselectedGroups) {
  const std::array<Cell, kCells> cells{};
  const std::string d = EncodeDesk(cells);
  // Three bytes a cell: letter, white flag, selected flag. With the kind letter, 225 cells make
  // 676.
  EXPECT_EQ(d, "D" + Repeat(" 10", kCells));
  EXPECT_EQ(d.size(), kDeskLength);
}

TEST(NetMessages, DeskFlagsFollowColourAndSelection) {
  std::array<Cell, kCells> cells{};
  cells[0] = {"Q", MakeRgb(1, 2, 3)};  // flashing first cell: both flags start at "0"
  cells[1] = {"A", kCyan, kGreenSelect, true};
  cells[2] = {"B", MakeRgb(9, 9, 9), kBlueSelect, true};  // flashing: colour of cell 1 again
  cells[3] = {"*", kWhite};
  const std::string d = EncodeDesk(cells);
  // White gives 1 and cyan 0; a colour that is neither repeats the flag before it, so B takes A's
  // 0 while its own selection still gives 1.
  EXPECT_EQ(d.substr(0, 13), "DQ00A01B01*10");

  const auto groups = DecodeDesk(std::string_view(d).substr(1));
  ASSERT_TRUE(groups);
  EXPECT_EQ((*groups)[1].letter, 'A');
  EXPECT_FALSE((*groups)[1].white);
  EXPECT_TRUE((*groups)[1].selected);
  EXPECT_EQ((*groups)[3].letter, '*');
  EXPECT_TRUE((*groups)[3].white);
}

TEST(NetMessages, RegistrationIsPaddedNameAddressAndBarePort) {
  const std::string r = EncodePeer(kMsgRegister, {"Player-1", "10.0.0.17", "1047"});
  // The name fills 10 bytes, the address 15 and the port only its own digits: 1 + 10 + 15 + 4 =
  // 30. A longer name is cut so that the address keeps its place.
  EXPECT_EQ(r, "RPlayer-1  10.0.0.17      1047");
  EXPECT_EQ(r.size(), 30u);
  EXPECT_EQ(EncodePeer(kMsgAnswer, {"LongerThanTen", "1.2.3.4", "2600"}),
            "ALongerThan1.2.3.4        2600");
}

TEST(NetMessages, PeerFieldsReadBackTrimmedWithFourPortDigits) {
  struct Case {
    std::string body;
    PeerFields expected;
  };
  // Fields are cut by position and then trimmed: 26001 loses its fifth digit, the blanks before
  // Bob count towards the ten of the name, and a body that ends early leaves the later fields
  // empty.
  const Case cases[] = {
      {"Player-1  10.0.0.17      1047", {"Player-1", "10.0.0.17", "1047"}},
      {"Player-1  10.0.0.17      26001", {"Player-1", "10.0.0.17", "2600"}},
      {"  Bob     127.0.0.1       80 ", {"Bob", "127.0.0.1", "80"}},
      {"Ann", {"Ann", "", ""}},
      {"", {"", "", ""}},
  };
  for (const Case& c : cases) {
    const PeerFields f = DecodePeer(c.body);
    EXPECT_EQ(f.name, c.expected.name) << c.body;
    EXPECT_EQ(f.address, c.expected.address) << c.body;
    EXPECT_EQ(f.port, c.expected.port) << c.body;
  }
}

TEST(NetMessages, ActivePlayerIsOneDigit) {
  EXPECT_EQ(EncodeActivePlayer(1), "P1");
  EXPECT_EQ(EncodeActivePlayer(2), "P2");
  EXPECT_EQ(DecodeActivePlayer("2"), 2);
  EXPECT_EQ(DecodeActivePlayer("0"), 0);
  for (const char* bad : {"", "x", "7", "-"}) EXPECT_FALSE(DecodeActivePlayer(bad)) << bad;
}

TEST(NetMessages, HeapCountsAreTwoDigitsAndLongerOnesAreLeftOut) {
  EXPECT_EQ(EncodeHeap(std::array{12, 3, 0}), "H120300");
  // 100 does not fit two digits and gets no placeholder, so the 3 moves up into the second place.
  EXPECT_EQ(EncodeHeap(std::array{12, 100, 3}), "H1203");
  EXPECT_EQ(EncodeHeap({}), "H");

  std::array<int, 27> english{};
  english.fill(5);
  EXPECT_EQ(EncodeHeap(english).size(), HeapMessageLength(0));
  // Two digits a count after the kind letter: 27 * 2 + 1 = 55 and 33 * 2 + 1 = 67. Language 2 has
  // no counts, which leaves the letter alone.
  EXPECT_EQ(HeapMessageLength(0), 55u);
  EXPECT_EQ(HeapMessageLength(1), 67u);
  EXPECT_EQ(HeapMessageLength(2), 1u);

  EXPECT_EQ(DecodeHeap("120300", 3), (std::vector<int>{12, 3, 0}));
}

TEST(NetMessages, ShortHandsLeaveTheSlotsTheyDoNotReach) {
  const auto slots = DecodeHands("QRS");
  ASSERT_TRUE(slots);
  EXPECT_EQ(std::string(slots->data(), 3), "QRS");
  // NUL marks a slot the message did not reach; a blank would mean a slot sent as empty.
  for (std::size_t i = 3; i < slots->size(); ++i) EXPECT_EQ((*slots)[i], '\0') << i;
}

TEST(NetMessages, ReadersRefuseBodiesThatDoNotRead) {
  EXPECT_FALSE(DecodeHands("ABC    xyz*   "));         // lower case is never a tile
  EXPECT_FALSE(DecodeHeap(std::string(66, '1'), 27));  // a Russian heap for English
  EXPECT_FALSE(DecodeHeap("12x300", 3));
  EXPECT_FALSE(DecodeHeap("1203", 3));

  std::string desk = Repeat(" 10", kCells);
  EXPECT_TRUE(DecodeDesk(desk));
  // Group 100 starts at byte 300 of the body, so this is its white flag, and 7 is neither 0 nor 1.
  desk[3 * 100 + 1] = '7';
  EXPECT_FALSE(DecodeDesk(desk));
  EXPECT_FALSE(DecodeDesk(Repeat(" 10", kCells - 1)));
}

TEST(NetMessages, FixedLengthsByKind) {
  EXPECT_EQ(FixedMessageLength('P', 0), 2u);
  EXPECT_EQ(FixedMessageLength('B', 0), 15u);
  EXPECT_EQ(FixedMessageLength('D', 1), 676u);
  EXPECT_EQ(FixedMessageLength('H', 1), 67u);
  // 0 says that the kind alone does not settle the length.
  for (const char kind : {'R', 'A', 'h', 'x'}) EXPECT_EQ(FixedMessageLength(kind, 0), 0u);
}

// What the receiver takes as the first message of what has arrived.
TEST(NetMessages, FramesEndAtTheLayoutOrAtTheFirstByteItCannotHold) {
  const std::string desk = "D" + Repeat(" 10", kCells);
  const std::string englishHeap = "H" + std::string(54, '0');
  const std::string russianHeap = "H" + std::string(66, '0');
  struct Case {
    const char* what;
    std::string bytes;
    MessageFrame frame;
  };
  // A frame is length, complete, restOfArrival. When the byte right after the kind letter does not
  // fit the layout, the arrival is chat ("Hi"); when a later one does not, the message ends before
  // it ("BQRS", 4). A lone English heap waits at 55 because more digits could still make it
  // Russian, and a P behind it settles that.
  const Case cases[] = {
      {"active player", "P2B", {2, true, false}},
      {"lone kind letter waits", "P", {1, false, false}},
      {"hands then more", "BQUIZ   AB*    P2", {15, true, false}},
      {"short hands may still grow", "BQRS", {4, false, false}},
      {"hands cut by a byte no slot holds", "BQRS\r\nP2", {4, true, false}},
      {"chat starting with a kind letter", "Hi there P2", {11, true, true}},
      {"chat after a kind letter, cut to the limit",
       "Bye" + std::string(50, 'e'),
       {40, true, true}},
      {"whole desk", desk + "P1", {676, true, false}},
      {"desk cut by a bad flag", desk.substr(0, 301) + "7", {301, true, false}},
      {"split desk waits", desk.substr(0, 300), {300, false, false}},
      {"English heap before a P", englishHeap + "P2", {55, true, false}},
      {"English heap may be the start of a Russian one", englishHeap, {55, false, false}},
      {"Russian heap whole", russianHeap + "00", {67, true, false}},
      {"registration takes the arrival", "RGuest     10.0.0.1       1047P2", {32, true, true}},
      {"plain chat", "hello", {5, true, true}},
  };
  for (const Case& c : cases) {
    // The limit of 40 cuts the 53 characters of "Bye...", yet the desk still frames at 676.
    const MessageFrame f = FrameMessage(c.bytes, 40);
    EXPECT_EQ(f.length, c.frame.length) << c.what;
    EXPECT_EQ(f.complete, c.frame.complete) << c.what;
    EXPECT_EQ(f.restOfArrival, c.frame.restOfArrival) << c.what;
  }
}

}  // namespace
}  // namespace zarvek::testing
