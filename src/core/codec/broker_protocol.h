// The game over a message broker, as pure functions: the topics, the
// invitation code, the per-game key and the sealed payloads.
//
// Topics carry the protocol version and a random 128-bit game id (32 hex
// digits):
//   zarvek/1/open/<id>         retained: the host's open game (open_game below),
//                              then its taken mark
//   zarvek/1/game/<id>/host    the host's messages
//   zarvek/1/game/<id>/guest   the guest's messages
// The invitation code is 80 random bits written as 16 letters and digits
// of a 32-sign alphabet without I, L, O and U, in four groups of four
// ("K7M2-9QXA-D4TB-WE6H"); a typed code may use any case, blanks or dashes,
// and O, I, L for 0, 1, 1. The code never travels: the key of a game is
// HMAC-SHA256(code, "zarvek/1 game key " + id), and the open game carries
// only a check, the first 8 bytes of HMAC-SHA256(key, "zarvek/1 code
// check"), so that a guest finds the game its code belongs to.
// A sealed payload is "Z01", a 16-digit sequence number, the 64 hex
// digits of HMAC-SHA256(key, "Z01" + topic + "\n" + sequence + message) and
// the message. Each side numbers its messages upwards from its wall clock in
// milliseconds (so a program started again goes on above its old numbers);
// a receiver takes only numbers above the last it took, so a message forged, replayed or put out
// of order by a third party on the broker is dropped. The HMAC itself is
// the platform's (never written here).
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "core/model/alphabet.h"

namespace zarvek {

inline constexpr int kBrokerProtocol = 1;
inline constexpr const char* kBrokerRoot = "zarvek/1";
// Every open game of every version, so that a program of another version
// can be told apart from none.
inline constexpr const char* kBrokerOpenFilter = "zarvek/+/open/+";
inline constexpr std::size_t kGameIdBytes = 16;
inline constexpr std::size_t kCodeBytes = 10;
inline constexpr std::size_t kCodeSigns = 16;
inline constexpr int kDefaultBrokerPort = 1883;
inline constexpr int kDefaultBrokerTlsPort = 8883;

// HMAC-SHA256 of `data` under `key`: 32 raw bytes.
using HmacSha256 = std::function<std::string(std::string_view key, std::string_view data)>;

std::string HexOf(std::string_view bytes);
// A game id from 16 random bytes.
std::string GameIdOf(std::string_view randomBytes);
bool IsGameId(std::string_view text);

// The code of 10 random bytes, grouped for reading out.
std::string InvitationCode(std::string_view randomBytes);
// The 16 signs of a typed code, or nullopt when it cannot be one.
std::optional<std::string> NormalizeCode(std::string_view typed);

std::string OpenGameTopic(std::string_view gameId);
std::string GameTopic(std::string_view gameId, bool host);
// The version and game id of an open-game topic of any version.
struct OpenTopic {
  int version = 0;
  std::string gameId;
};
std::optional<OpenTopic> ReadOpenTopic(std::string_view topic);

// The key from the 16 signs of a code.
std::string GameKey(const HmacSha256& hmac, std::string_view code, std::string_view gameId);
std::string CodeCheck(const HmacSha256& hmac, std::string_view key);

std::string SealMessage(const HmacSha256& hmac, std::string_view key, std::string_view topic,
                        std::uint64_t sequence, std::string_view message);
enum class SealCheck { Taken, OtherVersion, NotAuthentic, OutOfOrder, Malformed };
struct OpenedMessage {
  SealCheck check = SealCheck::Malformed;
  int version = 0;  // for OtherVersion
  std::uint64_t sequence = 0;
  std::string message;
};
// A payload heard on `topic`; only a Taken one has its message, and then
// `lastSequence` should become its sequence.
OpenedMessage OpenSealed(const HmacSha256& hmac, std::string_view key, std::string_view topic,
                         std::string_view payload, std::uint64_t lastSequence);
// What the console says of a dropped payload.
const char* SealCheckText(SealCheck check);

// The retained open game: one field a line, cp1251,
//   host name, language, points limit, bonus points, shortest word,
//   crossword rule (0/1), the code check.
struct OpenGame {
  std::string gameId;
  int version = kBrokerProtocol;
  std::string name;
  int language = LanguageNumber(Language::English);
  int pointsLimit = 0;
  int bonusPoints = 0;
  int wordLenLimit = 0;
  bool pureRule = false;
  std::string check;
};
std::string EncodeOpenGame(const OpenGame& game);
// nullopt for anything that is not an open game of this version.
std::optional<OpenGame> DecodeOpenGame(std::string_view gameId, std::string_view payload);

// The retained mark of a taken game, in place of its open game until the
// host leaves (or its last will clears it): "taken" and the code check on
// two lines, so that a guest with the code hears it has come too late and
// everyone else just sees the game go from the list.
std::string EncodeTakenGame(std::string_view check);
// The code check of a taken mark; nullopt for anything else.
std::optional<std::string> DecodeTakenGame(std::string_view payload);

}  // namespace zarvek
