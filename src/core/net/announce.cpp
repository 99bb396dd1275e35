// The announcement's layout and the list of heard games. A datagram can come
// from anyone on the network, so every field is checked and the list is
// bounded.
#include "core/net/announce.h"

#include <algorithm>

#include "core/codec/messages.h"
#include "core/net/connections.h"
#include "core/zarvek.h"

namespace zarvek {

namespace {

// Packs a waiting server into a fixed-width datagram and keeps the list of servers heard.
// NetAnnouncement builds the text on the server; on the client NetOnAnnouncement drops stale
// entries, decodes the datagram and updates netHeardGames, from which NetChooseHeardGame fills the
// connection boxes.
constexpr std::string_view kMagic = "ZARVEK1";

std::string Trimmed(std::string_view text) {
  return std::string(TrimSpaces(text));
}

// Printable bytes only: a name or address that is shown in the dialog.
bool Printable(std::string_view text) {
  // The cast matters where char is signed: cp1251 letters from 128 up would be negative and fail
  // the test against 32.
  return std::all_of(text.begin(), text.end(),
                     [](char c) { return static_cast<unsigned char>(c) >= 32 && c != 127; });
}

bool IsAddress(const std::string& text) {
  return !text.empty() && std::all_of(text.begin(), text.end(),
                                      [](char c) { return (c >= '0' && c <= '9') || c == '.'; });
}

}  // namespace

std::string EncodeAnnouncement(const HeardGame& game) {
  return std::string(kMagic) + Padded(game.name, 10) + Padded(game.address, 15) +
         Padded(game.port, 5);
}

std::optional<HeardGame> DecodeAnnouncement(std::string_view datagram) {
  // The exact length is checked first, so the fixed offsets below stay in range: after the 7 magic
  // bytes the fields start at 0, 10 and 25.
  if (datagram.size() != kAnnouncementLength || datagram.substr(0, kMagic.size()) != kMagic ||
      !Printable(datagram)) {
    return std::nullopt;
  }
  const std::string_view body = datagram.substr(kMagic.size());
  HeardGame game{Trimmed(body.substr(0, 10)), Trimmed(body.substr(10, 15)),
                 Trimmed(body.substr(25, 5))};
  if (!IsAddress(game.address) || !NetPortNumber(game.port)) return std::nullopt;
  return game;
}

std::string HeardGameLine(const HeardGame& game) {
  return game.name + " [" + game.address + ":" + game.port + "]";
}

bool NetAnnounces(const Zarvek& z) {
  // The null test on `net` has to come before its socket state is asked for.
  return NetRoleOf(z) == NetRole::Server && z.FlagGameMode != GameMode::Network && z.net &&
         z.net->State(NetSocket::Listen) == NetSocketState::Listening;
}

bool NetListensForGames(const Zarvek& z) {
  return !z.NetFlagClientConnected && z.NetControlEnabled(NetControl::btnConnectToServer);
}

std::string NetAnnouncement(const Zarvek& z) {
  return EncodeAnnouncement({z.NetServerName, z.NetServerAdress, z.NetServerPort});
}

void NetOnAnnouncement(Zarvek& z, std::string_view datagram, std::int64_t now) {
  auto& games = z.netHeardGames;
  // Runs before decoding, so even an odd datagram clears out old games. An age of exactly 5000 ms
  // is still kept.
  games.erase(std::remove_if(games.begin(), games.end(),
                             [now](const HeardGame& g) { return now - g.heardAt > kHeardGameMs; }),
              games.end());
  auto game = DecodeAnnouncement(datagram);
  if (!game) return;
  game->heardAt = now;
  // Address and port identify a server, not its name, so a renamed one replaces its entry.
  // Replacing works with a full list too; a new game is dropped then.
  const auto same = std::find_if(games.begin(), games.end(), [&](const HeardGame& g) {
    return g.address == game->address && g.port == game->port;
  });
  if (same != games.end()) {
    *same = *game;
  } else if (games.size() < kHeardGamesLimit) {
    games.push_back(*game);
  }
}

void NetChooseHeardGame(Zarvek& z, std::size_t index) {
  // The list may have shrunk since the player saw it, so an index past its end is ignored.
  if (index >= z.netHeardGames.size()) return;
  z.txtConnectToAdress = z.netHeardGames[index].address;
  z.txtConnectToPort = z.netHeardGames[index].port.substr(0, 4);
}

}  // namespace zarvek
