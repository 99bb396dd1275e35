// Finding a game without typing its address: a server waiting for its
// client announces its name, address and port on the local network once a
// second, on the port next to the game's default one, and a client about
// to join offers the games it has heard in its address box. The datagram
// is a fixed layout like the game's messages:
//   "ZARVEK1" then the name (10), the address (15) and the port (5),
//   blank-padded, cp1251.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zarvek {

struct Zarvek;

inline constexpr int kNetAnnouncePort = 2601;
inline constexpr std::size_t kAnnouncementLength = 7 + 10 + 15 + 5;
// A game not heard for this long is no longer offered.
inline constexpr std::int64_t kHeardGameMs = 5000;
inline constexpr std::size_t kHeardGamesLimit = 8;

struct HeardGame {
  std::string name;
  std::string address;
  std::string port;
  std::int64_t heardAt = 0;
};

std::string EncodeAnnouncement(const HeardGame& game);
// nullopt for anything but an announcement with a usable port.
std::optional<HeardGame> DecodeAnnouncement(std::string_view datagram);
// "name [address:port]", as the games list writes a server.
std::string HeardGameLine(const HeardGame& game);

// Whether this machine announces now: a started server with no client yet.
bool NetAnnounces(const Zarvek& z);
// Whether it listens: a client choosing where to connect.
bool NetListensForGames(const Zarvek& z);
// The server's announcement.
std::string NetAnnouncement(const Zarvek& z);
// A datagram heard at `now`: the game is offered (once, newest data), and
// games not heard for a while are dropped. Odd datagrams are ignored.
void NetOnAnnouncement(Zarvek& z, std::string_view datagram, std::int64_t now);
// The player picked heard game `index`: its address and port fill the
// client's boxes.
void NetChooseHeardGame(Zarvek& z, std::size_t index);

}  // namespace zarvek
