// The layouts of the two-way game: the state "S" field by field, its
// refusals, and the small kinds with the version mark of the registration.
#include "core/codec/state_message.h"

#include <gtest/gtest.h>

#include "core/codec/messages.h"
#include "core/model/cp1251.h"

namespace zarvek::testing {
namespace {

// A position whose parts agree, since the decoder checks them against each other: the star played
// as A has coordinates "112", the cell (8, 8) where the A of CAT lies. heap[0] differs from the
// other counts, so a shifted heap would show.
NetGameState SampleState() {
  NetGameState s;
  SavedGame& g = s.game;
  g.FlagSelLanguage = 0;
  g.ActivePlayer = 2;
  g.FlagMostFirstMove = false;
  g.ScorePlayer1 = 17;
  g.ScorePlayer2 = 305;
  g.WordNumber = 3;
  g.hand1 = "AB*";
  g.hand2 = "QRSTUVW";
  g.ArrDesk[7][8] = "C";
  g.ArrDesk[8][8] = "A";
  g.ArrDesk[9][8] = "T";
  g.ArrOfStarValues[1] = "A";
  g.ArrOfStarCoordinates[1] = "112";
  g.heap.assign(27, 3);
  g.heap[0] = 1;
  g.txtWords = "1) cat 5\r\n2) cats 6";
  g.FlagGameMode = GameMode::Network;
  g.Player1Name = "Host";
  g.Player2Name = "Guest";
  s.FlagFirstMove = true;
  s.FlagEndGame = 2;
  return s;
}

// Drops the kind letter, which DecodeState does not take, and lends the sample's player names; a
// refusal leaves its reason in `why`.
std::optional<NetGameState> Decode(const std::string& message, std::string* why = nullptr) {
  return DecodeState(std::string_view(message).substr(1), SampleState().game, why);
}

TEST(NetStateMessage, FieldsStandAtTheirPlaces) {
  const std::string m = EncodeState(SampleState());
  ASSERT_EQ(m.size(), kStateHeader + 19);
  // After the S: language 0, active player 2, FlagMostFirstMove 0, FlagFirstMove 1, FlagEndGame 2,
  // scores 00017 and 00305, word number 0003.
  EXPECT_EQ(m.substr(0, 20), "S0201200017003050003");
  EXPECT_EQ(m.substr(20, 14), "AB*    QRSTUVW");
  EXPECT_EQ(m.substr(34 + CellIndex(7, 8), 3), "CAT");
  // Three star slots of four bytes, letter then cell; only the middle one is in use.
  EXPECT_EQ(m.substr(259, 12), "    A112    ");
  EXPECT_EQ(m.substr(271, 4), "0103");
  // The heap field keeps room for 33 counts in English too, so the word list's length stands at
  // 271 + 66 = 337.
  EXPECT_EQ(m.substr(271 + 54, 12), std::string(12, '0'));  // no letters beyond English
  EXPECT_EQ(m.substr(337, 5), "00019");
  EXPECT_EQ(m.substr(342), "1) cat 5\r\n2) cats 6");
}

TEST(NetStateMessage, ReadsBackToTheSameGameWithTheReceiversNames) {
  const NetGameState sent = SampleState();
  SavedGame names;
  names.Player1Name = "Left";
  names.Player2Name = "Right";
  const auto got = DecodeState(std::string_view(EncodeState(sent)).substr(1), names, nullptr);
  ASSERT_TRUE(got);
  // The names do not travel: they come from the second argument, and all else must equal what was
  // sent.
  SavedGame expected = sent.game;
  expected.Player1Name = "Left";
  expected.Player2Name = "Right";
  EXPECT_EQ(got->game, expected);
  EXPECT_EQ(got->FlagEndGame, 2);
  EXPECT_TRUE(got->FlagFirstMove);
}

TEST(NetStateMessage, RussianStateCarriesCp1251Letters) {
  NetGameState s = SampleState();
  s.game.FlagSelLanguage = 1;
  s.game.hand1 = Utf8ToCp1251("ЯЖ");
  s.game.hand2 = Utf8ToCp1251("АБВ");
  s.game.ArrDesk = {};
  // The star keeps the sample's coordinates, so its cell (8, 8) must hold a letter or the state
  // would be refused.
  s.game.ArrDesk[8][8] = Utf8ToCp1251("Ы");
  s.game.ArrOfStarValues[1] = Utf8ToCp1251("Ы");
  s.game.heap.assign(33, 2);
  const auto got = Decode(EncodeState(s));
  ASSERT_TRUE(got);
  EXPECT_EQ(got->game.hand1, Utf8ToCp1251("ЯЖ"));
  EXPECT_EQ(got->game.heap.size(), 33u);
}

TEST(NetStateMessage, RefusesWhatTheGameCouldNotHold) {
  const std::string good = EncodeState(SampleState());
  struct Case {
    const char* what;
    std::size_t at;
    std::string bytes;
  };
  // Offsets count from the S. Each replacement is as long as what it covers, so the message keeps
  // its size and only the named field is wrong. " B" at 21 turns the hand AB* into A B, A000 names
  // cell 0, which is empty, 271 + 56 is the 29th count where English has 27, and 00099 claims 99
  // bytes where 19 follow.
  const Case cases[] = {
      {"language", 1, "7"},
      {"active player", 2, "0"},
      {"pass count", 5, "5"},
      {"score digit", 8, "x"},
      {"gap in a hand", 21, " B"},
      {"lower-case letter on the desk", 34, "c"},
      {"star slot without its cell", 263, "A   "},
      {"star on an empty cell", 263, "A000"},
      {"Russian letter in an English game", 20, "\xC0"},
      {"heap count beyond English", 271 + 56, "01"},
      {"word list length", 337, "00099"},
  };
  for (const Case& c : cases) {
    std::string bad = good;
    bad.replace(c.at, c.bytes.size(), c.bytes);
    std::string why;
    EXPECT_FALSE(Decode(bad, &why)) << c.what;
    EXPECT_FALSE(why.empty()) << c.what;
  }
  // This one ends inside the heap; the next brings 20 bytes of word list where the length says 19.
  EXPECT_FALSE(Decode(good.substr(0, 300)));
  EXPECT_FALSE(Decode(good + "x"));
  EXPECT_TRUE(Decode(good));
}

TEST(NetTwoWayMessages, SmallKindsAndTheVersionMark) {
  EXPECT_EQ(EncodeVersion(1), "V01");
  EXPECT_EQ(DecodeVersion("07"), 7);
  EXPECT_EQ(EncodeEnd(17, 305), "E0001700305");
  EXPECT_EQ(DecodeEnd("0001700305"), (std::array<int, 2>{17, 305}));
  EXPECT_EQ(EncodeLeft(2), "X2");
  EXPECT_EQ(DecodeLeft("1"), 1);
  EXPECT_EQ(EncodeChat("Hi"), "C002Hi");
  EXPECT_EQ(DecodeChat("002Hi"), "Hi");
  EXPECT_EQ(EncodeChat(std::string(1200, 'x')).size(), kChatHeader + kChatLimit);
  for (const char* bad : {"", "1", "x1"}) EXPECT_FALSE(DecodeVersion(bad)) << bad;
  EXPECT_FALSE(DecodeEnd("00017003x5"));
  for (const char* bad : {"", "0", "3", "12"}) EXPECT_FALSE(DecodeLeft(bad)) << bad;
  // The length promises three characters and only two arrive.
  EXPECT_FALSE(DecodeChat("003Hi"));

  // The mark follows the classic fields; a short port is padded first so
  // that a classic server still reads four port characters.
  const std::string r = EncodeRegistrationWithVersion({"Guest", "10.0.0.5", "80"}, 1);
  EXPECT_EQ(r, "RGuest     10.0.0.5       80  ~V01");
  EXPECT_EQ(DecodePeer(std::string_view(r).substr(1)).port, "80");
  EXPECT_EQ(DecodeVersionMark(std::string_view(r).substr(1)), 1);
  const std::string r5 = EncodeRegistrationWithVersion({"Guest", "10.0.0.5", "45678"}, 1);
  // Five digits stay whole and push the mark from byte 30 to byte 31, so its reader cannot count
  // on one fixed place.
  EXPECT_EQ(r5, "RGuest     10.0.0.5       45678~V01");
  EXPECT_EQ(DecodeVersionMark(std::string_view(r5).substr(1)), 1);
  EXPECT_FALSE(DecodeVersionMark("Guest     10.0.0.5       2600"));
}

TEST(NetTwoWayMessages, FramedOnlyOnceAgreed) {
  const std::string state = EncodeState(SampleState());
  // The state's own fields give its length, so P1 is left for the next frame. Under the classic
  // kinds S is only the start of chat, which takes the whole arrival.
  EXPECT_EQ(FrameMessage(state + "P1", 1024, NetKinds::TwoWay).length, state.size());
  EXPECT_TRUE(FrameMessage(state + "P1", 1024, NetKinds::Classic).restOfArrival);
  EXPECT_FALSE(FrameMessage(state.substr(0, 300), 1024, NetKinds::TwoWay).complete);
  // One kind letter, three length digits and two characters make 6; the K stays behind.
  EXPECT_EQ(FrameMessage("C002HiK", 1024, NetKinds::TwoWay).length, 6u);
  EXPECT_EQ(FrameMessage("KP2", 1024, NetKinds::TwoWay).length, 1u);
  EXPECT_EQ(FrameMessage("X1P2", 1024, NetKinds::TwoWay).length, 2u);
  // "Sure" is chat that starts with the state's letter.
  EXPECT_TRUE(FrameMessage("Sure", 1024, NetKinds::TwoWay).restOfArrival);
  // A client waiting for "V" frames "A" by its fields, as "V" follows it.
  const std::string a = "AHost      127.0.0.1      2600";
  // Here A ends after its 30 bytes and V01 waits its turn; the classic kinds take all 33 as one
  // message.
  EXPECT_EQ(FrameMessage(a + "V01", 1024, NetKinds::Version).length, a.size());
  EXPECT_EQ(FrameMessage(a + "V01", 1024, NetKinds::Classic).length, a.size() + 3);
}

}  // namespace
}  // namespace zarvek::testing
