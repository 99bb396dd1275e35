// The broker's readers on any bytes, which any client on the broker can
// publish: an open-game topic, an open game, a taken mark and a sealed
// payload. Whatever a reader accepts, its writer gives back what reads the
// same (the seal and the mark byte for byte).
#include <string>
#include <string_view>

#include "core/codec/broker_protocol.h"
#include "fuzz_support.h"

namespace zarvek::fuzz {
namespace {

constexpr std::string_view kId = "00112233445566778899aabbccddeeff";
constexpr std::string_view kKey = "a game key of thirty-two bytes..";

// Any 32 bytes that depend on every byte of key and data; the real HMAC is
// the platform's.
std::string MixedBytes(std::string_view key, std::string_view data) {
  std::string out(32, '\0');
  std::uint32_t h = 2166136261u;
  for (const std::string_view part : {key, data}) {
    for (const char c : part) h = (h ^ static_cast<unsigned char>(c)) * 16777619u;
  }
  for (char& byte : out) {
    h = (h ^ 0x9e) * 16777619u;
    byte = static_cast<char>(h >> 24);
  }
  return out;
}

void CheckTopic(std::string_view topic) {
  const auto open = ReadOpenTopic(topic);
  if (!open) return;
  ZARVEK_FUZZ_CHECK(IsGameId(open->gameId) && open->version >= 1 && open->version <= 99);
  const auto again = ReadOpenTopic(OpenGameTopic(open->gameId));
  ZARVEK_FUZZ_CHECK(again && again->gameId == open->gameId);
}

void CheckOpenGame(std::string_view payload) {
  const auto game = DecodeOpenGame(kId, payload);
  if (!game) return;
  const auto again = DecodeOpenGame(kId, EncodeOpenGame(*game));
  ZARVEK_FUZZ_CHECK(again && again->name == game->name && again->language == game->language &&
                    again->pointsLimit == game->pointsLimit &&
                    again->bonusPoints == game->bonusPoints &&
                    again->wordLenLimit == game->wordLenLimit &&
                    again->pureRule == game->pureRule && again->check == game->check);
  ZARVEK_FUZZ_CHECK(!DecodeTakenGame(payload));
}

void CheckTakenGame(std::string_view payload) {
  if (const auto check = DecodeTakenGame(payload)) {
    ZARVEK_FUZZ_CHECK(EncodeTakenGame(*check) == payload);
  }
}

void CheckSealed(std::string_view payload) {
  const std::string topic = GameTopic(kId, true);
  const OpenedMessage opened = OpenSealed(MixedBytes, kKey, topic, payload, 0);
  if (opened.check != SealCheck::Taken) return;
  ZARVEK_FUZZ_CHECK(opened.sequence > 0);
  ZARVEK_FUZZ_CHECK(SealMessage(MixedBytes, kKey, topic, opened.sequence, opened.message) ==
                    payload);
  // The same payload once more is a replay.
  ZARVEK_FUZZ_CHECK(OpenSealed(MixedBytes, kKey, topic, payload, opened.sequence).check ==
                    SealCheck::OutOfOrder);
}

}  // namespace
}  // namespace zarvek::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace zarvek::fuzz;
  const std::string_view bytes = AsBytes(data, size);
  CheckTopic(bytes);
  CheckOpenGame(bytes);
  CheckTakenGame(bytes);
  CheckSealed(bytes);
  return 0;
}
