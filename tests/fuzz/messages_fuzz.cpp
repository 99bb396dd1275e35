// The message readers on any body: whatever a reader accepts, the matching
// writer turns back into the same bytes, so nothing is read that the other
// side could not have meant.
#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "core/codec/messages.h"
#include "core/codec/state_message.h"
#include "fuzz_support.h"

namespace zarvek::fuzz {
namespace {

void CheckPeer(std::string_view body) {
  const PeerFields peer = DecodePeer(body);
  ZARVEK_FUZZ_CHECK(peer.name.size() <= kPeerNameWidth);
  ZARVEK_FUZZ_CHECK(peer.address.size() <= kPeerAddressWidth);
  ZARVEK_FUZZ_CHECK(peer.port.size() <= kPeerPortWidth);
  const std::string again = EncodePeer(kMsgRegister, peer);
  const PeerFields reread = DecodePeer(std::string_view(again).substr(1));
  ZARVEK_FUZZ_CHECK(reread.name == peer.name && reread.address == peer.address &&
                    reread.port == peer.port);
}

void CheckActivePlayer(std::string_view body) {
  if (const auto player = DecodeActivePlayer(body)) {
    ZARVEK_FUZZ_CHECK(EncodeActivePlayer(*player) == std::string(1, kMsgActivePlayer) + body[0]);
  }
}

HandSlot SlotOf(char c) {
  HandSlot slot;
  if (c != ' ' && c != '\0') slot.letter = std::string(1, c);
  return slot;
}

void CheckHands(std::string_view body) {
  const auto slots = DecodeHands(body);
  if (!slots) return;
  Hand hand1{};
  Hand hand2{};
  for (int i = 1; i <= kHandSlots; ++i) {
    hand1[i] = SlotOf((*slots)[i - 1]);
    hand2[i] = SlotOf((*slots)[kHandSlots + i - 1]);
  }
  // Slots a short body does not reach come back empty.
  std::string expected = kMsgHands + std::string(body.substr(0, kHandsLength - 1));
  expected.resize(kHandsLength, ' ');
  ZARVEK_FUZZ_CHECK(EncodeHands(hand1, hand2) == expected);
}

void CheckDesk(std::string_view body) {
  const auto groups = DecodeDesk(body);
  if (!groups) return;
  std::array<Cell, kCells> cells{};
  for (int k = 0; k < kCells; ++k) {
    const DeskGroup& g = (*groups)[k];
    if (g.letter != ' ') cells[k].caption = std::string(1, g.letter);
    cells[k].foreColor = g.white ? kWhite : kCyan;
    cells[k].selected = g.selected;
  }
  const std::string expected = kMsgDesk + std::string(body.substr(0, kDeskLength - 1));
  ZARVEK_FUZZ_CHECK(EncodeDesk(cells) == expected);
}

void CheckHeap(std::string_view body, int language) {
  const std::size_t count = (HeapMessageLength(language) - 1) / 2;
  const auto counts = DecodeHeap(body, count);
  if (!counts) return;
  ZARVEK_FUZZ_CHECK(counts->size() == count);
  const std::string expected = kMsgHeap + std::string(body.substr(0, 2 * count));
  ZARVEK_FUZZ_CHECK(EncodeHeap(*counts) == expected);
}

// A frame never runs past what has arrived, and a message that may still
// grow is one of fixed length whose every byte fits.
void CheckFrame(std::string_view bytes) {
  constexpr std::size_t kLimit = 100;
  const MessageFrame frame = FrameMessage(bytes, kLimit);
  ZARVEK_FUZZ_CHECK(frame.length <= bytes.size());
  if (bytes.empty()) return;
  ZARVEK_FUZZ_CHECK(frame.length > 0);
  if (frame.restOfArrival) ZARVEK_FUZZ_CHECK(frame.length == std::min(bytes.size(), kLimit));
  if (!frame.complete) {
    ZARVEK_FUZZ_CHECK(frame.length == bytes.size() && FixedMessageLength(bytes[0], 0) > 0);
  }
}

// A state the reader takes is one the writer makes byte for byte.
void CheckState(std::string_view body) {
  SavedGame names;
  names.Player1Name = "Host";
  names.Player2Name = "Guest";
  const auto state = DecodeState(body, names, nullptr);
  if (!state) return;
  ZARVEK_FUZZ_CHECK(EncodeState(*state) == kMsgState + std::string(body));
}

void CheckResume(std::string_view body) {
  if (const auto point = DecodeResume(body)) {
    ZARVEK_FUZZ_CHECK(EncodeResume(*point) == kMsgResume + std::string(body));
  }
}

}  // namespace
}  // namespace zarvek::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace zarvek::fuzz;
  const std::string_view body = AsBytes(data, size);
  CheckPeer(body);
  CheckActivePlayer(body);
  CheckFrame(body);
  CheckState(body);
  CheckResume(body);
  CheckHands(body);
  CheckDesk(body);
  for (int language = 0; language <= 2; ++language) CheckHeap(body, language);
  return 0;
}
