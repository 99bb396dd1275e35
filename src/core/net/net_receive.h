// Receiving on the server's accepted socket and on the client socket. The
// stream carries no boundaries, so each socket keeps the start of a message
// of fixed length (P, B, D, H) until the rest arrives, or until a byte comes
// that its layout cannot hold; R, A and chat are taken as what has arrived.
// A start that gets no more bytes for kNetStallMs is handled as it stands,
// so a short message never holds back the ones after it. A message that
// does not read (a letter or digit out of place) changes nothing and leaves
// a console line.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "core/net/net_port.h"

namespace zarvek {

struct Zarvek;

// Longest message taken as it arrives; the rest of a longer arrival is cut.
inline constexpr std::size_t kNetMessageLimit = 1024;

// How long the start of a message may wait for its rest.
inline constexpr int kNetStallMs = 400;

// Bytes the platform read from a socket, in arrival order.
void NetOnDataArrival(Zarvek& z, NetSocket socket, std::string_view bytes);
// One whole message from a link that keeps messages apart (a broker's):
// handled as the role's socket would handle it, if it is exactly one
// message of a kind framed now.
void NetOnLinkMessage(Zarvek& z, std::string_view message);
// No more bytes came for kNetStallMs while the start of a message waited:
// it is handled as it stands. The platform calls this.
void NetOnReceiveStall(Zarvek& z, NetSocket socket);
// One whole message, handled as the side it arrived on handles it; the data
// box of the network log then shows it.
void NetHandleMessage(Zarvek& z, NetSocket socket, const std::string& message);

}  // namespace zarvek
