// Sealing compares the whole tag and checks the version before anything
// else, so that a payload of another program is named as such rather than
// counted as forged.
#include "core/codec/broker_protocol.h"

#include <charconv>
#include <vector>

namespace zarvek {

namespace {

// Derives a game's id, code and key, seals and opens its messages, and writes and reads what a
// host posts about an open game. A typed code goes through NormalizeCode and then GameKey; the key
// feeds both CodeCheck and the sealing, and each HMAC comes from the function the caller passes
// in. Nothing is kept between calls, so the caller of OpenSealed has to remember the last sequence
// taken. The readers that return an optional refuse the whole input at the first field that does
// not fit, and never hand out a half-filled result.
constexpr std::string_view kCodeAlphabet = "0123456789ABCDEFGHJKMNPQRSTVWXYZ";
constexpr std::string_view kHexDigits = "0123456789abcdef";
constexpr std::size_t kSequenceDigits = 16;
constexpr std::size_t kTagDigits = 64;
constexpr std::size_t kVersionMark = 3;  // "Z01"
// 3 + 16 + 64 = 83 bytes stand before the message.
constexpr std::size_t kSealHeader = kVersionMark + kSequenceDigits + kTagDigits;
constexpr std::size_t kCheckDigits = 16;
constexpr std::string_view kTakenMark = "taken";
constexpr std::size_t kOpenNameLimit = 10;

std::string VersionMark(int version) {
  std::string mark = "Z";
  mark += static_cast<char>('0' + version / 10 % 10);
  mark += static_cast<char>('0' + version % 10);
  return mark;
}

// The sequence has to stay below 10^16: a longer number is not cut and would push the tag out of
// the place where OpenSealed looks for it.
std::string SequenceText(std::uint64_t sequence) {
  std::string text = std::to_string(sequence);
  return std::string(kSequenceDigits - std::min(kSequenceDigits, text.size()), '0') + text;
}

// The whole text must be one number in the range of T, so "12a", " 1" and an overflow all give
// nullopt. A signed T still accepts a minus sign, which is why the callers check the lower bound
// themselves.
template <typename T>
std::optional<T> Number(std::string_view text) {
  T value{};
  if (text.empty()) return std::nullopt;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// An empty text passes, so callers check the length as well. Capitals are refused.
bool AllHex(std::string_view text) {
  return text.find_first_not_of(kHexDigits) == std::string_view::npos;
}

// The topic is part of the hashed data, so a message sealed for the host's topic does not open on
// the guest's. `sequence` is the zero-padded text as it travels; its fixed width marks where the
// message begins without a separator.
std::string Tag(const HmacSha256& hmac, std::string_view key, std::string_view topic,
                std::string_view sequence, std::string_view message) {
  std::string data = VersionMark(kBrokerProtocol);
  data.append(topic).append("\n").append(sequence).append(message);
  return HexOf(hmac(key, data));
}

// Every byte compared, whatever the first difference.
bool SameTag(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  unsigned char differ = 0;
  for (std::size_t i = 0; i < a.size(); ++i) {
    differ |= static_cast<unsigned char>(a[i] ^ b[i]);
  }
  return differ == 0;
}

// Gives one piece more than there are line breaks: an empty text is one empty line, and a trailing
// break adds an empty last one, which the readers' line counts then refuse. The pieces are views
// into `text` and must not outlive it.
std::vector<std::string_view> Lines(std::string_view text) {
  std::vector<std::string_view> lines;
  while (true) {
    const auto end = text.find('\n');
    lines.push_back(text.substr(0, end));
    if (end == std::string_view::npos) return lines;
    text.remove_prefix(end + 1);
  }
}

}  // namespace

std::string HexOf(std::string_view bytes) {
  std::string hex;
  hex.reserve(bytes.size() * 2);
  for (const char c : bytes) {
    // A plain char may be negative, and the shift would then give an index outside the digits.
    const auto b = static_cast<unsigned char>(c);
    hex += kHexDigits[b >> 4];
    hex += kHexDigits[b & 15];
  }
  return hex;
}

std::string GameIdOf(std::string_view randomBytes) {
  return HexOf(randomBytes.substr(0, kGameIdBytes));
}

bool IsGameId(std::string_view text) {
  return text.size() == 2 * kGameIdBytes && AllHex(text);
}

// Takes five bits at a time from the top of a small bit buffer. Bytes FF 00 give 31, 28 and 0, so
// "ZW0", with one bit left waiting. Ten bytes come out as exactly 16 signs; fewer give a shorter
// code, which NormalizeCode refuses.
std::string InvitationCode(std::string_view randomBytes) {
  std::string code;
  std::uint32_t bits = 0;
  int held = 0;
  for (std::size_t i = 0; i < kCodeBytes && i < randomBytes.size(); ++i) {
    // At most 4 unread bits are waiting here, so 12 are in use at once; bits already written may
    // fall off the top.
    bits = (bits << 8) | static_cast<unsigned char>(randomBytes[i]);
    held += 8;
    while (held >= 5) {
      held -= 5;
      // The dashes count in the size, so they go in at lengths 4, 9 and 14.
      if (!code.empty() && code.size() % 5 == 4) code += '-';
      code += kCodeAlphabet[(bits >> held) & 31];
    }
  }
  return code;
}

std::optional<std::string> NormalizeCode(std::string_view typed) {
  std::string signs;
  for (const char raw : typed) {
    if (raw == ' ' || raw == '-' || raw == '\t') continue;
    char c = raw >= 'a' && raw <= 'z' ? static_cast<char>(raw - 'a' + 'A') : raw;
    if (c == 'O') c = '0';
    if (c == 'I' || c == 'L') c = '1';
    // Runs after the look-alikes are replaced, so of the letters only U is refused here.
    if (kCodeAlphabet.find(c) == std::string_view::npos) return std::nullopt;
    signs += c;
  }
  if (signs.size() != kCodeSigns) return std::nullopt;
  return signs;
}

std::string OpenGameTopic(std::string_view gameId) {
  return std::string(kBrokerRoot) + "/open/" + std::string(gameId);
}

std::string GameTopic(std::string_view gameId, bool host) {
  return std::string(kBrokerRoot) + "/game/" + std::string(gameId) + (host ? "/host" : "/guest");
}

// For "zarvek/1/open/<id>" the text before "/open/" is "1" and all that follows must be a game id,
// so a deeper topic is refused. Other versions from 1 to 99 are returned too, for the caller to
// judge.
std::optional<OpenTopic> ReadOpenTopic(std::string_view topic) {
  constexpr std::string_view kStart = "zarvek/";
  constexpr std::string_view kOpen = "/open/";
  if (topic.substr(0, kStart.size()) != kStart) return std::nullopt;
  topic.remove_prefix(kStart.size());
  const auto open = topic.find(kOpen);
  if (open == std::string_view::npos) return std::nullopt;
  const auto version = Number<int>(topic.substr(0, open));
  const std::string_view id = topic.substr(open + kOpen.size());
  if (!version || *version < 1 || *version > 99 || !IsGameId(id)) return std::nullopt;
  return OpenTopic{*version, std::string(id)};
}

// `code` must be the output of NormalizeCode: the dashes of InvitationCode would give a different
// key.
std::string GameKey(const HmacSha256& hmac, std::string_view code, std::string_view gameId) {
  return hmac(code, std::string(kBrokerRoot) + " game key " + std::string(gameId));
}

// The hashed text starts with a small z and the data of a tag with "Z", so a check is never the
// start of some message's tag input.
std::string CodeCheck(const HmacSha256& hmac, std::string_view key) {
  return HexOf(hmac(key, std::string(kBrokerRoot) + " code check")).substr(0, kCheckDigits);
}

std::string SealMessage(const HmacSha256& hmac, std::string_view key, std::string_view topic,
                        std::uint64_t sequence, std::string_view message) {
  const std::string number = SequenceText(sequence);
  std::string payload = VersionMark(kBrokerProtocol);
  payload.append(number).append(Tag(hmac, key, topic, number, message)).append(message);
  return payload;
}

OpenedMessage OpenSealed(const HmacSha256& hmac, std::string_view key, std::string_view topic,
                         std::string_view payload, std::uint64_t lastSequence) {
  OpenedMessage opened;
  if (payload.size() < kVersionMark || payload[0] != 'Z') return opened;
  const auto version = Number<int>(payload.substr(1, 2));
  if (!version) return opened;
  // Decided before the length and the tag, since another version may lay out the rest differently.
  if (*version != kBrokerProtocol) {
    opened.check = SealCheck::OtherVersion;
    opened.version = *version;
    return opened;
  }
  // A header with nothing after it is Malformed as well, so a sealed message needs at least one
  // byte.
  if (payload.size() <= kSealHeader) return opened;
  const std::string_view number = payload.substr(kVersionMark, kSequenceDigits);
  const auto sequence = Number<std::uint64_t>(number);
  const std::string_view tag = payload.substr(kVersionMark + kSequenceDigits, kTagDigits);
  if (!sequence || !AllHex(tag)) return opened;
  const std::string_view message = payload.substr(kSealHeader);
  // The tag is computed over the digits as received, not over the number read from them.
  if (!SameTag(tag, Tag(hmac, key, topic, number, message))) {
    opened.check = SealCheck::NotAuthentic;
    return opened;
  }
  opened.sequence = *sequence;
  // Only an authentic number gets this far. Equal counts as replayed, and with `lastSequence` 0
  // the first number taken is 1.
  if (*sequence <= lastSequence) {
    opened.check = SealCheck::OutOfOrder;
    return opened;
  }
  opened.check = SealCheck::Taken;
  opened.message = std::string(message);
  return opened;
}

const char* SealCheckText(SealCheck check) {
  switch (check) {
    case SealCheck::Taken:
      return "taken";
    case SealCheck::OtherVersion:
      return "of another protocol version";
    case SealCheck::NotAuthentic:
      return "not sealed with this game's key";
    case SealCheck::OutOfOrder:
      return "replayed or out of order";
    case SealCheck::Malformed:
      break;
  }
  return "not a sealed message";
}

// The order of the lines is what DecodeOpenGame reads by position. A name must hold no line break,
// as this would add an eighth line and the reader would refuse the game.
std::string EncodeOpenGame(const OpenGame& game) {
  std::string text = game.name.substr(0, kOpenNameLimit);
  for (const int value : {game.language, game.pointsLimit, game.bonusPoints, game.wordLenLimit,
                          game.pureRule ? 1 : 0}) {
    text.append("\n").append(std::to_string(value));
  }
  return text.append("\n").append(game.check);
}

std::string EncodeTakenGame(std::string_view check) {
  return std::string(kTakenMark) + "\n" + std::string(check);
}

// Two lines against the seven of an open game, so neither reader accepts the other's payload.
std::optional<std::string> DecodeTakenGame(std::string_view payload) {
  const std::vector<std::string_view> lines = Lines(payload);
  if (lines.size() != 2 || lines[0] != kTakenMark || lines[1].size() != kCheckDigits ||
      !AllHex(lines[1])) {
    return std::nullopt;
  }
  return std::string(lines[1]);
}

std::optional<OpenGame> DecodeOpenGame(std::string_view gameId, std::string_view payload) {
  const std::vector<std::string_view> lines = Lines(payload);
  if (!IsGameId(gameId) || lines.size() != 7 || lines[0].size() > kOpenNameLimit) {
    return std::nullopt;
  }
  OpenGame game;
  game.gameId = std::string(gameId);
  game.name = std::string(lines[0]);
  int* numbers[] = {&game.language, &game.pointsLimit, &game.bonusPoints, &game.wordLenLimit};
  for (std::size_t i = 0; i < 4; ++i) {
    const auto value = Number<int>(lines[i + 1]);
    // Number lets a minus sign through, so both ends of the range are checked.
    if (!value || *value < 0 || *value > 9999) return std::nullopt;
    *numbers[i] = *value;
  }
  if (lines[5] != "0" && lines[5] != "1") return std::nullopt;
  game.pureRule = lines[5] == "1";
  if (lines[6].size() != kCheckDigits || !AllHex(lines[6])) return std::nullopt;
  game.check = std::string(lines[6]);
  return game;
}

}  // namespace zarvek
