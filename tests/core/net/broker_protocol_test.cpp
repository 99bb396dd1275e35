/*
 * Checks the text formats two programs exchange through a broker, with no connection involved. An
 * invitation code and a game id give the game's key; the key seals each message for one topic and
 * number, and also gives the check that an open game or a taken mark shows in place of the code.
 * Each format is written, read back, and then refused in damaged variants, so a change to a layout
 * has to be made on both the writing and the reading side.
 */
#include "core/codec/broker_protocol.h"

#include <gtest/gtest.h>

#include "fake_broker.h"

namespace zarvek::testing {
namespace {

const HmacSha256 kHmac = FakeHmac;
const std::string kId = "00112233445566778899aabbccddeeff";

TEST(BrokerCode, EightyBitsInFourGroupsReadBackHoweverTyped) {
  // The length is passed because the first byte is zero, where a plain C string would end. Eighty
  // bits make 16 signs of five bits each, and three dashes bring the text to 19.
  const std::string code =
      InvitationCode(std::string("\x00\x44\x32\x14\xc7\x42\x54\xb6\x35\xcf", kCodeBytes));
  ASSERT_EQ(code.size(), 19u);
  EXPECT_EQ(code, "0123-4567-89AB-CDEF");
  const auto signs = NormalizeCode(code);
  ASSERT_TRUE(signs);
  EXPECT_EQ(*signs, "0123456789ABCDEF");
  // Case, spaces and dashes don't matter, and look-alike letters are read as digits: o and O as 0,
  // l as 1.
  for (const char* typed : {"o123 4567 89ab cdef", "O1234567-89ABCDEF", " 0l23-4567-89AB-CDEF "}) {
    EXPECT_EQ(NormalizeCode(typed), signs) << typed;
  }
  // Besides the empty text: 15 signs, 17 signs, and 16 signs ending in one outside the alphabet,
  // where U is left out like the exclamation mark.
  for (const char* bad : {"", "0123-4567-89AB-CDE", "0123-4567-89AB-CDEFG", "0123-4567-89AB-CDEU",
                          "0123-4567-89AB-CDE!"}) {
    EXPECT_FALSE(NormalizeCode(bad)) << bad;
  }
  // Different bytes, different codes, never a sign outside the alphabet.
  EXPECT_NE(InvitationCode(std::string(kCodeBytes, '\xff')), code);
  EXPECT_TRUE(NormalizeCode(InvitationCode(std::string(kCodeBytes, '\xff'))));
}

TEST(BrokerTopics, CarryTheVersionAndTheGameId) {
  EXPECT_EQ(OpenGameTopic(kId), "zarvek/1/open/" + kId);
  EXPECT_EQ(GameTopic(kId, true), "zarvek/1/game/" + kId + "/host");
  EXPECT_EQ(GameTopic(kId, false), "zarvek/1/game/" + kId + "/guest");
  const auto mine = ReadOpenTopic(OpenGameTopic(kId));
  ASSERT_TRUE(mine);
  EXPECT_EQ(mine->version, 1);
  EXPECT_EQ(mine->gameId, kId);
  // A topic of another version still reads, so that a listener can tell which version the game
  // has.
  EXPECT_EQ(ReadOpenTopic("zarvek/2/open/" + kId)->version, 2);
  // Refused are a version that is no number, an id of 31 digits, a further topic level and a
  // foreign first level.
  for (const std::string& bad : {"zarvek/x/open/" + kId, "zarvek/1/open/" + kId.substr(1),
                                 "zarvek/1/open/" + kId + "/x", "other/1/open/" + kId}) {
    EXPECT_FALSE(ReadOpenTopic(bad)) << bad;
  }
  EXPECT_EQ(GameIdOf(std::string(16, '\x01')), "01010101010101010101010101010101");
}

TEST(BrokerSeal, OnlyTheGamesKeyTopicAndARisingNumberOpenAMessage) {
  const std::string key = GameKey(kHmac, "0123456789ABCDEF", kId);
  const std::string topic = GameTopic(kId, true);
  const std::string sealed = SealMessage(kHmac, key, topic, 41, "P2");
  // The last byte belongs to the message, so P2 becomes P1 under an unchanged seal.
  std::string tampered = sealed;
  tampered.back() = '1';
  std::string otherVersion = sealed;
  // The third sign is the version digit: Z01 becomes Z02.
  otherVersion[2] = '2';
  struct Case {
    const char* what;
    std::string key, topic, payload;
    std::uint64_t last;
    SealCheck check;
  };
  // The fifth value is the last number accepted. The message has number 41, so it is taken after
  // 40 or 3 but not after 41 or 50; gaps are allowed, repeats are not. A sealed text is 3 signs of
  // prefix and version, 16 of number and 64 of seal, then the message, which may not be empty. The
  // topic is sealed too, so a host's message fails on the guest's topic.
  const Case cases[] = {
      {"taken", key, topic, sealed, 40, SealCheck::Taken},
      {"taken after a gap", key, topic, sealed, 3, SealCheck::Taken},
      {"replayed", key, topic, sealed, 41, SealCheck::OutOfOrder},
      {"older than the last", key, topic, sealed, 50, SealCheck::OutOfOrder},
      {"message changed", key, topic, tampered, 0, SealCheck::NotAuthentic},
      {"another game's key", GameKey(kHmac, "0123456789ABCDEE", kId), topic, sealed, 0,
       SealCheck::NotAuthentic},
      {"reflected to the other topic", key, GameTopic(kId, false), sealed, 0,
       SealCheck::NotAuthentic},
      {"forged without the key", key, topic,
       "Z01" + std::string(16, '9') + std::string(64, 'a') + "P1", 0, SealCheck::NotAuthentic},
      {"another version", key, topic, otherVersion, 0, SealCheck::OtherVersion},
      {"cut short", key, topic, sealed.substr(0, 40), 0, SealCheck::Malformed},
      {"no message", key, topic, sealed.substr(0, 3 + 16 + 64), 0, SealCheck::Malformed},
      {"not sealed", key, topic, "P2", 0, SealCheck::Malformed},
      {"empty", key, topic, "", 0, SealCheck::Malformed},
  };
  for (const Case& c : cases) {
    const OpenedMessage opened = OpenSealed(kHmac, c.key, c.topic, c.payload, c.last);
    EXPECT_EQ(opened.check, c.check) << c.what;
    // The message is handed out only when taken; a refused one leaves it empty, so a caller cannot
    // act on it by mistake.
    EXPECT_EQ(opened.message, c.check == SealCheck::Taken ? "P2" : "") << c.what;
  }
  EXPECT_EQ(OpenSealed(kHmac, key, topic, otherVersion, 0).version, 2);
  EXPECT_EQ(OpenSealed(kHmac, key, topic, sealed, 0).sequence, 41u);
}

TEST(BrokerOpenGame, CarriesTheRulesAndTheCheckButNeverTheCode) {
  OpenGame game;
  game.name = "Ann";
  game.language = 1;
  game.pointsLimit = 150;
  game.bonusPoints = 50;
  game.wordLenLimit = 3;
  game.pureRule = true;
  // The check is made from the key, which needs the code, so someone who has the code can compute
  // it and compare.
  game.check = CodeCheck(kHmac, GameKey(kHmac, "0123456789ABCDEF", kId));
  const std::string payload = EncodeOpenGame(game);
  EXPECT_EQ(payload.find("0123456789ABCDEF"), std::string::npos);
  const auto read = DecodeOpenGame(kId, payload);
  ASSERT_TRUE(read);
  EXPECT_EQ(read->name, "Ann");
  EXPECT_EQ(read->language, 1);
  EXPECT_EQ(read->pointsLimit, 150);
  EXPECT_EQ(read->bonusPoints, 50);
  EXPECT_EQ(read->wordLenLimit, 3);
  EXPECT_TRUE(read->pureRule);
  EXPECT_EQ(read->check, game.check);
  // There is one field per line, in a fixed order with the check last. The samples lack the check,
  // add a line break, or hold a negative limit, a rule flag of 2, a malformed check or an overlong
  // name.
  for (const std::string& bad :
       {std::string(), std::string("Ann\n1\n150\n50\n3\n1"), payload + "\n",
        std::string("Ann\n1\n-5\n50\n3\n1\n") + game.check,
        std::string("Ann\n1\n150\n50\n3\n2\n") + game.check,
        std::string("Ann\n1\n150\n50\n3\n1\nxyz"),
        std::string("A very long name\n1\n150\n50\n3\n1\n") + game.check}) {
    EXPECT_FALSE(DecodeOpenGame(kId, bad)) << bad;
  }
  EXPECT_FALSE(DecodeOpenGame("not an id", payload));
}

// The taken mark is no open game, and an open game is no taken mark.
TEST(BrokerOpenGame, ATakenMarkCarriesOnlyTheCheck) {
  const std::string check = CodeCheck(kHmac, GameKey(kHmac, "0123456789ABCDEF", kId));
  const std::string mark = EncodeTakenGame(check);
  EXPECT_EQ(DecodeTakenGame(mark), check);
  EXPECT_FALSE(DecodeOpenGame(kId, mark));
  OpenGame open;
  open.check = check;
  // The first word must match in case, the check must be well formed, and nothing may follow it.
  for (const std::string& bad : {EncodeOpenGame(open), std::string("taken\n") + "xyz", mark + "\n",
                                 std::string("Taken\n") + check, std::string()}) {
    EXPECT_FALSE(DecodeTakenGame(bad)) << bad;
  }
}

}  // namespace
}  // namespace zarvek::testing
