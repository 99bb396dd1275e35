// The game over a broker as the core keeps it: which side this machine
// plays, the broker it went through, the game's id and key, the sequence
// numbers of both directions and the open games heard; what a kept game
// needs to rejoin it; and the settings dialog's broker boxes.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/codec/broker_protocol.h"
#include "core/net/broker_port.h"

namespace zarvek {

enum class BrokerSide { None, Host, Guest };

struct BrokerGameState {
  BrokerSide side = BrokerSide::None;
  bool connecting = false;  // waiting for the broker's answer
  std::int64_t connectStart = 0;
  BrokerAddress address;  // the broker last connected to, for the way back
  bool joining = false;   // a guest looks for the game of its code
  std::string code;       // the 16 signs
  std::string gameId;
  std::string key;
  std::uint64_t sent = 0;     // the last sequence number sent
  std::uint64_t heard = 0;    // the last one taken from the other side
  std::int64_t answerBy = 0;  // a guest's registration waits until then
  bool toldOtherVersion = false;
  std::vector<OpenGame> openGames;
  std::vector<OpenGame> takenGames;  // their id and code check only
};

// A broker game kept across runs: the broker (with its password), the game
// and its code, and both sequence numbers, so that replays stay refused.
struct KeptBrokerGame {
  BrokerAddress address;
  std::string gameId;
  std::string code;
  std::uint64_t sent = 0;
  std::uint64_t heard = 0;

  bool operator==(const KeptBrokerGame&) const = default;
};

// The page's boxes; the address, port, TLS and user are kept in the
// configuration file with the password, which is never logged.
struct BrokerBoxes {
  std::string txtBrokerAdress;
  std::string txtBrokerPort;
  bool chkBrokerTls = false;
  std::string txtBrokerUser;
  std::string txtBrokerPassword;
  std::string txtInviteCode;
  int lstOpenGames = -1;  // the open game picked, -1 none
};

}  // namespace zarvek
