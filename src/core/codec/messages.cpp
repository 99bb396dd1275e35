// Byte layouts of the network messages. The desk's flags repeat the previous
// cell's flag for a state the two digits cannot name (a flashing colour), so
// the encoder carries the last flags along the 225 cells.
#include "core/codec/messages.h"

#include <algorithm>

#include "core/codec/state_message.h"
#include "core/model/alphabet.h"
#include "core/storage/settings.h"

namespace zarvek {

// Cuts arriving bytes into messages and translates between each message and the game's own values.
// FrameMessage finds where the first message ends, asking Framed whether the kind is known at this
// stage, FitsLayout whether each byte can stand where it does, and HeaderLength and WholeLength
// how far it reaches. The Decode functions then take the body without its kind letter and check it
// again, often more strictly. No state is kept here: the caller passes the agreed stage as
// NetKinds. A changed layout has to change in its encoder, its decoder, its length constant and
// FitsLayout together.
std::string Padded(std::string_view text, std::size_t width) {
  std::string out(text.substr(0, width));
  out.resize(width, ' ');
  return out;
}

std::string_view TrimSpaces(std::string_view text) {
  const auto first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

namespace {

// The part of `body` at [from, from + width), as much of it as there is.
std::string Field(std::string_view body, std::size_t from, std::size_t width) {
  // A short body is normal here, and substr would throw for a start past the end.
  if (from >= body.size()) return {};
  return std::string(TrimSpaces(body.substr(from, width)));
}

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

bool IsTileChar(char c) {
  return IsNetTileChar(c);
}

bool IsLowerHex(char c) {
  return IsDigit(c) || (c >= 'a' && c <= 'f');
}

// Whether byte `at` (the kind letter being byte 0) of a message of fixed
// layout can hold `c`.
bool FitsLayout(char kind, std::size_t at, char c) {
  // Tests the alphabet of a position, not the value: "P7" fits and is left for DecodeActivePlayer
  // to refuse. "K" needs no case, as it has no body byte to ask about.
  switch (kind) {
    case kMsgActivePlayer:
    case kMsgHeap:
    case kMsgVersion:
    case kMsgEnd:
    case kMsgLeft:
    case kMsgChat:
    case kMsgRules:
      return IsDigit(c);
    case kMsgHands:
      return IsTileChar(c);
    case kMsgDesk:
      // Cells are groups of three from byte 1: bytes 1, 4 and 7 are letters, and the two after
      // each are flags.
      return (at - 1) % 3 == 0 ? IsTileChar(c) : c == '0' || c == '1';
    case kMsgState:
      return StateHeaderFits(at, c);
    case kMsgResume:
      // Bytes 1 to 6 are the count, 7 to 70 the digest.
      return at <= kResumeCountWidth ? IsDigit(c) : IsLowerHex(c);
    case kMsgAnswer:
      // Name and address, bytes 1 to 25, may hold anything; only the port is checked, with blanks
      // allowed.
      return at <= kPeerNameWidth + kPeerAddressWidth || IsDigit(c) || c == ' ';
    default:
      return false;
  }
}

// A client waiting for "V" frames "A" by its fields (a port of up to five
// digits), as "V" follows it at once.
constexpr std::size_t kAnswerLongest = 1 + kPeerNameWidth + kPeerAddressWidth + 5;

// Each stage keeps the kinds of the one before and adds its own. A kind not listed for the stage
// is taken as chat, and "R" is not framed at any.
bool Framed(char kind, NetKinds kinds) {
  switch (kind) {
    case kMsgActivePlayer:
    case kMsgHands:
    case kMsgDesk:
    case kMsgHeap:
      return true;
    case kMsgVersion:
    case kMsgAnswer:
      return kinds != NetKinds::Classic;
    case kMsgState:
    case kMsgEnd:
    case kMsgLeft:
    case kMsgAlive:
    case kMsgChat:
    case kMsgRules:
    case kMsgResume:
      return kinds == NetKinds::TwoWay;
    default:
      return false;
  }
}

// The fixed part of a kind: the whole message, or the header that holds the
// length of the rest.
std::size_t HeaderLength(char kind) {
  // "H" gets the longest length because the sender's language is not known here; a shorter heap
  // ends at the first byte that is no digit. The language passed in the default case does not
  // matter, as only "P", "B" and "D" arrive there from FrameMessage.
  switch (kind) {
    case kMsgHeap:
      return kLongestHeapLength;
    case kMsgVersion:
      return kVersionLength;
    case kMsgEnd:
      return kEndLength;
    case kMsgLeft:
      return kLeftLength;
    case kMsgAlive:
      return 1;
    case kMsgRules:
      return kRulesLength;
    case kMsgChat:
      return kChatHeader;
    case kMsgState:
      return kStateHeader;
    case kMsgResume:
      return kResumeLength;
    case kMsgAnswer:
      return kAnswerLongest;
    default:
      return FixedMessageLength(kind, 0);
  }
}

// Digits [from, from + width) as a number; nullopt unless all are digits.
std::optional<int> Number(std::string_view text, std::size_t from, std::size_t width) {
  // Callers ask for at most six digits, so the value cannot overflow an int.
  if (from + width > text.size()) return std::nullopt;
  int value = 0;
  for (std::size_t i = from; i < from + width; ++i) {
    if (!IsDigit(text[i])) return std::nullopt;
    value = value * 10 + (text[i] - '0');
  }
  return value;
}

// The length of a whole message of a kind with a length field, from its
// header; the header alone for the others.
std::size_t WholeLength(std::string_view header) {
  // The lengths are read without a check, so the header must be complete and already passed byte
  // by byte, as FrameMessage does. "C005hello" gives 4 + 5 = 9.
  if (header[0] == kMsgChat) return kChatHeader + *Number(header, 1, 3);
  if (header[0] == kMsgState) {
    // A word list longer than any game's is refused at its header.
    const int words = *Number(header, kStateHeader - 5, 5);
    // The frame then ends with the header, so the receiver does not wait for the words it claims.
    return words > static_cast<int>(kStateWordsLimit) ? kStateHeader : kStateHeader + words;
  }
  return header.size();
}

// A number wider than `width` is not cut and would shift the fields after it, so callers must pass
// values that fit.
std::string ZeroPadded(int value, std::size_t width) {
  std::string digits = std::to_string(value);
  if (digits.size() < width) digits.insert(0, width - digits.size(), '0');
  return digits;
}

char FirstOr(const std::string& text, char empty) {
  return text.empty() ? empty : text[0];
}

}  // namespace

// Without the cast, the Cyrillic capitals at 192 to 223 would be negative where char is signed. Ё
// lies outside that run in cp1251 and is refused.
bool IsNetTileChar(char c) {
  const auto u = static_cast<unsigned char>(c);
  return c == ' ' || c == '*' || (c >= 'A' && c <= 'Z') || (u >= 192 && u <= 223);
}

// Two digits for each count: the star and 32 letters make 33 counts, so 67 bytes. A language
// without a built-in alphabet leaves the kind letter alone.
std::size_t HeapMessageLength(int language) {
  const Alphabet* alphabet = BuiltInAlphabet(language);
  return 1 + 2 * (alphabet != nullptr ? alphabet->heapCounts.size() : 0);
}

std::size_t FixedMessageLength(char kind, int language) {
  switch (kind) {
    case kMsgActivePlayer:
      return kActivePlayerLength;
    case kMsgHands:
      return kHandsLength;
    case kMsgDesk:
      return kDeskLength;
    case kMsgHeap:
      return HeapMessageLength(language);
    default:
      return 0;
  }
}

// `limit` cuts chat only; the other kinds are bounded by their layout. An incomplete result covers
// all the bytes given, and the caller should ask again once more have arrived.
MessageFrame FrameMessage(std::string_view bytes, std::size_t limit, NetKinds kinds) {
  if (bytes.empty()) return {0, false, false};
  const char kind = bytes[0];
  const MessageFrame chat{std::min(bytes.size(), limit), true, true};
  if (!Framed(kind, kinds)) return chat;
  const std::size_t header = HeaderLength(kind);
  const std::size_t end = std::min(bytes.size(), header);
  for (std::size_t at = 1; at < end; ++at) {
    if (FitsLayout(kind, at, bytes[at])) continue;
    // In "Hello" the "e" cannot follow an "H" heap, so all of it is chat. In "H12x" the misfit
    // comes later: the heap ends after 3 bytes and "x" starts the next message.
    return at == 1 ? chat : MessageFrame{at, true, false};
  }
  // Every byte so far fits but the layout is not full. A 55-byte heap that arrives alone stops
  // here, while one followed by "P1" ends above at the "P".
  if (end < header) return {end, false, false};
  const std::size_t whole = WholeLength(bytes.substr(0, header));
  if (bytes.size() < whole) return {bytes.size(), false, false};
  return {whole, true, false};
}

// Uses the same first-byte test as FrameMessage, and the two must agree on what is chat.
bool IsClassicChat(std::string_view message) {
  if (message.empty()) return false;
  const char kind = message[0];
  if (!Framed(kind, NetKinds::Classic)) return true;
  return message.size() > 1 && !FitsLayout(kind, 1, message[1]);
}

// The padding puts the address at byte 10 of the body and the port at byte 25, where DecodePeer
// looks. The port comes last and is written as it is.
std::string EncodePeer(char kind, const PeerFields& peer) {
  return std::string(1, kind) + Padded(peer.name, kPeerNameWidth) +
         Padded(peer.address, kPeerAddressWidth) + peer.port;
}

PeerFields DecodePeer(std::string_view body) {
  return {Field(body, 0, kPeerNameWidth), Field(body, kPeerNameWidth, kPeerAddressWidth),
          Field(body, kPeerNameWidth + kPeerAddressWidth, kPeerPortWidth)};
}

std::string EncodeActivePlayer(int activePlayer) {
  return std::string(1, kMsgActivePlayer) + std::to_string(activePlayer);
}

// Only the first byte is read; anything after it is ignored.
std::optional<int> DecodeActivePlayer(std::string_view body) {
  if (body.empty() || body[0] < '0' || body[0] > '2') return std::nullopt;
  return body[0] - '0';
}

std::string EncodeHands(const Hand& hand1, const Hand& hand2) {
  std::string out(1, kMsgHands);
  for (const Hand* hand : {&hand1, &hand2}) {
    // Slots count from 1. An empty letter is sent as a blank, so the message keeps its 15 bytes.
    for (int i = 1; i <= kHandSlots; ++i) out += FirstOr((*hand)[i].letter, ' ');
  }
  return out;
}

std::optional<std::array<char, 2 * kHandSlots>> DecodeHands(std::string_view body) {
  std::array<char, 2 * kHandSlots> slots{};
  for (std::size_t i = 0; i < slots.size() && i < body.size(); ++i) {
    if (!IsTileChar(body[i])) return std::nullopt;
    slots[i] = body[i];
  }
  return slots;
}

std::string EncodeDesk(const std::array<Cell, kCells>& cells) {
  std::string out(1, kMsgDesk);
  out.reserve(kDeskLength);
  char colour = '0';
  char selection = '0';
  for (const Cell& cell : cells) {
    // Any other colour leaves the flag as it was: a flashing cell after a white one is sent as
    // white, and one before any white or cyan cell as cyan. The selection is set anew for each
    // cell.
    if (cell.foreColor == kWhite) colour = '1';
    if (cell.foreColor == kCyan) colour = '0';
    selection = cell.selected ? '1' : '0';
    out += FirstOr(cell.caption, ' ');
    out += colour;
    out += selection;
  }
  return out;
}

std::optional<std::array<DeskGroup, kCells>> DecodeDesk(std::string_view body) {
  std::array<DeskGroup, kCells> groups{};
  // Keeps the slices below inside the body; bytes past the 225 groups are ignored.
  if (body.size() < 3 * groups.size()) return std::nullopt;
  for (std::size_t k = 0; k < groups.size(); ++k) {
    const std::string_view g = body.substr(3 * k, 3);
    const bool flagsRead = (g[1] == '0' || g[1] == '1') && (g[2] == '0' || g[2] == '1');
    // One bad cell refuses the whole desk, so the caller never gets a part of one.
    if (!IsTileChar(g[0]) || !flagsRead) return std::nullopt;
    groups[k] = {g[0], g[1] == '1', g[2] == '1'};
  }
  return groups;
}

// Each count should be 0 to 99. A longer one writes nothing, which leaves the body too short for
// DecodeHeap to accept.
std::string EncodeHeap(std::span<const int> heap) {
  std::string out(1, kMsgHeap);
  for (const int count : heap) {
    const std::string digits = std::to_string(count);
    if (digits.size() == 1) out += '0';
    if (digits.size() <= 2) out += digits;
  }
  return out;
}

std::string EncodeRegistrationWithVersion(const PeerFields& peer, int version) {
  // Padded would also cut, so a port longer than four characters bypasses it and keeps all its
  // digits.
  const std::string port =
      peer.port.size() < kPeerPortWidth ? Padded(peer.port, kPeerPortWidth) : peer.port;
  return EncodePeer(kMsgRegister, {peer.name, peer.address, port}) + "~V" + ZeroPadded(version, 2);
}

namespace {

constexpr std::string_view kResumeMark = "~Q";
constexpr std::size_t kVersionMarkLength = 4;

}  // namespace

std::string EncodeResumingRegistration(const PeerFields& peer, int version) {
  std::string r = EncodeRegistrationWithVersion(peer, version);
  // The version mark is the last four characters, so "~V01" becomes "~Q~V01" and DecodeVersionMark
  // still finds it at the end.
  r.insert(r.size() - kVersionMarkLength, kResumeMark);
  return r;
}

bool IsResumingRegistration(std::string_view body) {
  if (!DecodeVersionMark(body) || body.size() < kVersionMarkLength + kResumeMark.size()) {
    return false;
  }
  return body.substr(body.size() - kVersionMarkLength - kResumeMark.size(), kResumeMark.size()) ==
         kResumeMark;
}

// Fits the 71 bytes of the frame only with a count up to 999999 and a digest of 64 digits.
std::string EncodeResume(const ResumePoint& point) {
  return kMsgResume + ZeroPadded(point.count, kResumeCountWidth) + point.digest;
}

std::optional<ResumePoint> DecodeResume(std::string_view body) {
  // The exact size is what guarantees a 64-digit digest; the check below looks only at its
  // characters.
  if (body.size() != kResumeLength - 1) return std::nullopt;
  const auto count = Number(body, 0, kResumeCountWidth);
  const std::string_view digest = body.substr(kResumeCountWidth);
  if (!count || !std::all_of(digest.begin(), digest.end(), IsLowerHex)) return std::nullopt;
  return ResumePoint{*count, std::string(digest)};
}

std::optional<int> DecodeVersionMark(std::string_view body) {
  // Requires the full fixed fields before the mark, so a "~V" inside a short name or address is
  // not taken for one.
  if (body.size() < kPeerNameWidth + kPeerAddressWidth + kPeerPortWidth + 4) return std::nullopt;
  const std::string_view mark = body.substr(body.size() - 4);
  if (mark[0] != '~' || mark[1] != 'V') return std::nullopt;
  return Number(mark, 2, 2);
}

std::string EncodeVersion(int version) {
  return kMsgVersion + ZeroPadded(version, 2);
}

std::optional<int> DecodeVersion(std::string_view body) {
  if (body.size() != kVersionLength - 1) return std::nullopt;
  return Number(body, 0, 2);
}

// Scores of 120 and 87 give "E0012000087"; each must lie between 0 and 99999.
std::string EncodeEnd(int score1, int score2) {
  return kMsgEnd + ZeroPadded(score1, 5) + ZeroPadded(score2, 5);
}

std::optional<std::array<int, 2>> DecodeEnd(std::string_view body) {
  if (body.size() != kEndLength - 1) return std::nullopt;
  const auto a = Number(body, 0, 5);
  const auto b = Number(body, 5, 5);
  if (!a || !b) return std::nullopt;
  return std::array<int, 2>{*a, *b};
}

std::string EncodeLeft(int player) {
  return kMsgLeft + std::to_string(player);
}

std::optional<int> DecodeLeft(std::string_view body) {
  if (body.size() != 1 || (body[0] != '1' && body[0] != '2')) return std::nullopt;
  return body[0] - '0';
}

std::string EncodeChat(std::string_view text) {
  // Cut before the length is written, so the length matches the text sent and fits its three
  // digits.
  text = text.substr(0, kChatLimit);
  return kMsgChat + ZeroPadded(static_cast<int>(text.size()), 3) + std::string(text);
}

std::optional<std::string> DecodeChat(std::string_view body) {
  const auto length = Number(body, 0, 3);
  // The stated length must match exactly; neither a cut text nor extra bytes are accepted.
  if (!length || body.size() != 3 + static_cast<std::size_t>(*length)) return std::nullopt;
  return std::string(body.substr(3));
}

// A limit of 300, a bonus of 50 and the rule set give "G300501".
std::string EncodeRules(const NetRules& rules) {
  return kMsgRules + ZeroPadded(rules.PointsLimit, 3) + ZeroPadded(rules.BonusPoints, 2) +
         (rules.FlagPlayerPureRule ? "1" : "0");
}

std::optional<NetRules> DecodeRules(std::string_view body) {
  if (body.size() != kRulesLength - 1) return std::nullopt;
  const auto limit = Number(body, 0, 3);
  const auto bonus = Number(body, 3, 2);
  const auto rule = Number(body, 5, 1);
  if (!limit || !bonus || !rule || *rule > 1) return std::nullopt;
  const NetRules rules{*limit, *bonus, *rule == 1};
  const auto holds = [](const IntSettingRow& row, int v) { return v >= row.low && v <= row.high; };
  // The digits alone would allow up to 999 and 99; the settings' own rows narrow that, so changing
  // a row also changes what is accepted from a peer.
  if (!holds(kPointsLimitRow, rules.PointsLimit) || !holds(kBonusPointsRow, rules.BonusPoints)) {
    return std::nullopt;
  }
  return rules;
}

std::optional<std::vector<int>> DecodeHeap(std::string_view body, std::size_t count) {
  // `count` belongs to the receiver's language, so a heap of 33 counts is refused where 27 are
  // expected. With a count of 0, an empty body gives an empty list, not nullopt.
  if (body.size() != 2 * count) return std::nullopt;
  std::vector<int> counts(count);
  for (std::size_t k = 0; k < count; ++k) {
    const char tens = body[2 * k];
    const char ones = body[2 * k + 1];
    if (!IsDigit(tens) || !IsDigit(ones)) return std::nullopt;
    counts[k] = (tens - '0') * 10 + (ones - '0');
  }
  return counts;
}

}  // namespace zarvek
