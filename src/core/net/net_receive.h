// Receiving on the server's accepted socket and on the client socket. The
// stream carries no boundaries, so each socket keeps the start of a message
// of fixed length (P, B, D, H) until the rest arrives; R, A and chat are
// taken as what has arrived. A message that does not read (a letter or digit
// out of place) changes nothing.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "core/net/net_port.h"

namespace zarvek {

struct Zarvek;

// Longest message taken as it arrives; the rest of a longer arrival is cut.
inline constexpr std::size_t kNetMessageLimit = 1024;

// Bytes the platform read from a socket, in arrival order.
void NetOnDataArrival(Zarvek& z, NetSocket socket, std::string_view bytes);
// One whole message, handled as the side it arrived on handles it; the data
// box of the network log then shows it.
void NetHandleMessage(Zarvek& z, NetSocket socket, const std::string& message);

}  // namespace zarvek
