// The network receivers on any arrivals. The first byte sets up the side:
// language, server or client, whether this machine leads the game or waits
// for a dropped peer; then
// each arrival is a header byte (socket, length) and its bytes, so a stream
// is cut at every place a real one can be; a header of the smallest span is a
// wait long enough for the start of a message to be handled as it
// stands. What arrives may change the game but never leaves more than the
// start of one message waiting.
#include <algorithm>
#include <string_view>

#include "core/codec/messages.h"
#include "core/codec/state_message.h"
#include "core/net/fake_net_port.h"
#include "core/net/net_receive.h"
#include "fuzz_support.h"

namespace zarvek::fuzz {
namespace {

constexpr NetSocket kSockets[] = {NetSocket::Listen, NetSocket::Accepted, NetSocket::Main};

void SetUpSide(Zarvek& z, testing::FakeNetPort& net, unsigned char setup) {
  z.FlagSelLanguage = (setup & 3) % 3;
  const bool server = (setup & 4) != 0;
  z.NetFlagImServer = server;
  z.NetFlagServerStarted = server;
  z.NetFlagClientConnected = !server;
  z.NetFlagActivePlayer = (setup & 8) != 0;
  z.NetFlagGameStarted = (setup & 16) != 0;
  // The two-way game agreed, or the client still waiting for "V".
  z.netVersion = (setup & 32) != 0 ? 1 : 0;
  z.netAwaitVersion = !server && (setup & 64) != 0;
  if (z.NetFlagGameStarted) z.FlagGameMode = GameMode::Network;
  // A dropped game waiting for its peer's return.
  z.netWaiting = z.NetFlagGameStarted && z.netVersion == 1 && (setup & 128) != 0;
  net.Set(NetSocket::Listen, server ? NetSocketState::Listening : NetSocketState::Closed);
  net.Set(NetSocket::Accepted, server ? NetSocketState::Connected : NetSocketState::Closed);
  net.Set(NetSocket::Main, server ? NetSocketState::Closed : NetSocketState::Connected);
  z.net = &net;
}

bool IsTile(const std::string& text) {
  return text.empty() || (text.size() == 1 && text != " ");
}

void CheckState(const Zarvek& z) {
  ZARVEK_FUZZ_CHECK(z.netReceived[static_cast<int>(NetSocket::Listen)].empty());
  for (const NetSocket s : {NetSocket::Accepted, NetSocket::Main}) {
    ZARVEK_FUZZ_CHECK(z.netReceived[static_cast<int>(s)].size() < kStateHeader + kStateWordsLimit);
  }
  ZARVEK_FUZZ_CHECK(z.ActivePlayer >= 0 && z.ActivePlayer <= 2);
  for (int i = 1; i <= kHandSlots; ++i) {
    ZARVEK_FUZZ_CHECK(IsTile(z.letter1[i].letter) && IsTile(z.letter2[i].letter));
  }
  for (const Cell& cell : z.Label1) ZARVEK_FUZZ_CHECK(IsTile(cell.caption));
}

}  // namespace
}  // namespace zarvek::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace zarvek;
  using namespace zarvek::fuzz;
  if (size == 0) return 0;
  FuzzGame game;
  testing::FakeNetPort net;
  SetUpSide(game.z, net, data[0]);
  std::string_view rest = AsBytes(data + 1, size - 1);
  while (!rest.empty()) {
    const auto header = static_cast<unsigned char>(rest[0]);
    rest.remove_prefix(1);
    // Short pieces byte by byte, and a few long enough to pass the longest
    // message and the cut of chat.
    const std::size_t span = header / 3;
    const std::size_t wanted = span < 80 ? span + 1 : 250 * (span - 79);
    const std::size_t length = std::min(rest.size(), wanted);
    if (span == 0) {
      NetOnReceiveStall(game.z, kSockets[header % 3]);
      CheckState(game.z);
      continue;
    }
    NetOnDataArrival(game.z, kSockets[header % 3], rest.substr(0, length));
    rest.remove_prefix(length);
    CheckState(game.z);
  }
  return 0;
}
