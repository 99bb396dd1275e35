// Hosting and joining a game through a broker. The host connects with a
// last will that clears its open game, publishes the open game (retained)
// and shows the invitation code; a guest hears the open games of every
// version, finds the one its typed code belongs to by the code check, and
// registers over the game's link as a TCP client would ("R", then "A" and
// "V" from the host). From there the two-way game runs as over TCP. A
// taken game's open message gives way at once to a taken mark, so that a
// later guest with the code is told so.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/net/broker_port.h"
#include "core/net/broker_state.h"

namespace zarvek {

struct Zarvek;

// A guest waits this long for the game of its code, then for the host's
// answer.
inline constexpr std::int64_t kBrokerAnswerMs = 10000;

// The broker of the dialog's boxes; false (and a message) when the address
// is empty or the port does not read.
bool BrokerAddressOf(Zarvek& z, BrokerAddress& address);
// The host's button: a new game id and code, then the connection.
void BrokerHostGame(Zarvek& z, const std::string& hostName);
// The guest's page opens: the open games are heard and listed.
void BrokerListen(Zarvek& z);
// The guest's button: the game of the typed code is looked for and joined;
// with no code typed, the open games are listed.
void BrokerJoinGame(Zarvek& z, const std::string& guestName);
// The broker game ends here: the open game is cleared, the connection
// closed and the side forgotten.
void BrokerLeave(Zarvek& z);
// Every second: a guest's waits end with a message.
void BrokerTick(Zarvek& z);
// A payload or an open game of another protocol version: said once.
void BrokerTellOtherVersion(Zarvek& z, int version);
// The list's lines: the open games heard, "name, English, 150 points" (no
// points for a game without a limit) or "(... another version ...: 2)";
// once this machine hosts or has joined a game, the games and players
// lines of that game instead.
std::vector<std::string> BrokerOpenGameLines(const Zarvek& z);

// A kept game's broker part: nullopt unless this machine plays a game
// through a broker.
std::optional<KeptBrokerGame> BrokerKeptGame(const Zarvek& z);
// A program started again takes its side of the kept game back: the
// broker, the topics, the key from the code, and both sequence numbers, so
// that what was heard before is still refused as a replay.
void BrokerContinueKept(Zarvek& z, const KeptBrokerGame& kept, bool host);

// Events of the platform.
void NetOnBrokerConnected(Zarvek& z);
void NetOnBrokerFailure(Zarvek& z, BrokerFailure failure);
void NetOnBrokerMessage(Zarvek& z, std::string_view topic, std::string_view payload);

}  // namespace zarvek
