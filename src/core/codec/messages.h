// The bytes of the network messages, as pure functions: building each kind
// from the game state and reading it back. A message is its kind letter and
// a body with no terminator; letters are cp1251 bytes. The readers of the
// fixed-length kinds return nullopt for a message they cannot trust, so that
// stray bytes never reach the game state.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/model/desk.h"
#include "core/model/hands.h"

namespace zarvek {

inline constexpr char kMsgRegister = 'R';
inline constexpr char kMsgAnswer = 'A';
inline constexpr char kMsgActivePlayer = 'P';
inline constexpr char kMsgHands = 'B';
inline constexpr char kMsgDesk = 'D';
inline constexpr char kMsgHeap = 'H';

inline constexpr std::size_t kActivePlayerLength = 2;
inline constexpr std::size_t kHandsLength = 15;
inline constexpr std::size_t kDeskLength = 676;
inline constexpr std::size_t kPeerNameWidth = 10;
inline constexpr std::size_t kPeerAddressWidth = 15;
inline constexpr std::size_t kPeerPortWidth = 4;

// Left-aligned in `width` characters: blank-padded, or cut when longer. The
// fixed-width fields of the messages and the announcements are written so.
std::string Padded(std::string_view text, std::size_t width);
// `text` without its leading and trailing blanks.
std::string_view TrimSpaces(std::string_view text);

// A blank, a star or a capital of either alphabet: what a slot or a cell
// can show.
bool IsNetTileChar(char c);

// Length of an "H" for the language FlagSelLanguage: 67 Russian, 55
// English, 1 Custom (the kind letter alone).
std::size_t HeapMessageLength(int language);
// The length of a message of fixed length starting with `kind` in that
// language, or 0 for the kinds taken as they arrive (R, A, chat).
std::size_t FixedMessageLength(char kind, int language);
// The longest "H" of any language: an "H" of the other language is framed
// whole and refused by its count, never split into a heap and chat.
inline constexpr std::size_t kLongestHeapLength = 67;

// Where the first message of `bytes` (what has arrived, kind letter first)
// ends. A fixed-length kind ends at its length, or early at the first byte
// its layout cannot hold there; while every byte fits it may still grow.
// A kind letter whose very first body byte does not fit is chat that starts
// with that letter, and chat, "R" and "A" take the rest of the arrival
// (its first `limit` bytes; the rest is cut).
struct MessageFrame {
  std::size_t length;
  bool complete;       // false: the message may go on in bytes still to come
  bool restOfArrival;  // the message took what had arrived
};
// Which kinds are framed: the classic ones only, also "V" while the
// version is awaited, or every kind of the two-way game once agreed.
enum class NetKinds { Classic, Version, TwoWay };
MessageFrame FrameMessage(std::string_view bytes, std::size_t limit,
                          NetKinds kinds = NetKinds::Classic);

// Whether a message from a classic peer is its chat, which is plain text:
// anything but the mirror's kinds "P", "B", "D" and "H" with a first body
// byte that fits the kind (a kind letter alone is the kind). The
// registration and its answer are chat too once both sides have met.
bool IsClassicChat(std::string_view message);

// "R" and "A": name, address and port of one side.
struct PeerFields {
  std::string name;
  std::string address;
  std::string port;
};
std::string EncodePeer(char kind, const PeerFields& peer);
// Fields of an "R" or "A" body; missing fields read as "".
PeerFields DecodePeer(std::string_view body);

std::string EncodeActivePlayer(int activePlayer);
// The player 0..2 of a "P" body.
std::optional<int> DecodeActivePlayer(std::string_view body);

std::string EncodeHands(const Hand& hand1, const Hand& hand2);
// The 14 slot characters of a "B" body (player 1's seven, then player 2's),
// each a blank, "*" or a letter; a short body gives '\0' for each slot it
// does not reach.
std::optional<std::array<char, 2 * kHandSlots>> DecodeHands(std::string_view body);

std::string EncodeDesk(const std::array<Cell, kCells>& cells);
struct DeskGroup {
  char letter;  // ' ' for an empty cell
  bool white;   // else cyan
  bool selected;
};
std::optional<std::array<DeskGroup, kCells>> DecodeDesk(std::string_view body);

// `heap` holds the counts of the current language, star first; the Custom
// language passes an empty span.
std::string EncodeHeap(std::span<const int> heap);
// Exactly `count` counts of two digits each.
std::optional<std::vector<int>> DecodeHeap(std::string_view body, std::size_t count);

// The two-way game. A client that speaks it ends its "R" with the mark
// "~V" and two digits of its version (the port padded to four characters
// first, so a classic server reads the port as before); only then does
// the server answer "A" followed by "V" with its version, and only after
// both does either side send the kinds below. A classic peer never sees
// one.
inline constexpr int kNetVersion = 1;
inline constexpr char kMsgVersion = 'V';  // "V" + 2 digits
inline constexpr char kMsgState = 'S';    // the whole game, see state_message.h
inline constexpr char kMsgEnd = 'E';      // "E" + both scores, 5 digits each
inline constexpr char kMsgLeft = 'X';     // "X" + the player who left the game
inline constexpr char kMsgAlive = 'K';    // "K" alone, every second
inline constexpr char kMsgChat = 'C';     // "C" + 3-digit length + the text
// "G": the server's rules for the game that its next "S" starts: the points
// limit (3 digits), the bonus for a whole hand (2 digits) and the
// crossword rule (0 or 1).
inline constexpr char kMsgRules = 'G';
inline constexpr std::size_t kVersionLength = 3;
inline constexpr std::size_t kEndLength = 11;
inline constexpr std::size_t kLeftLength = 2;
inline constexpr std::size_t kRulesLength = 7;
inline constexpr char kMsgResume = 'Q';  // "Q" + 6-digit count + 64 hex digits, below
inline constexpr std::size_t kChatHeader = 4;
inline constexpr std::size_t kChatLimit = 999;

// "R" of a client that speaks the two-way game.
std::string EncodeRegistrationWithVersion(const PeerFields& peer, int version);
// The version an "R" body announces, or nullopt for a classic client.
std::optional<int> DecodeVersionMark(std::string_view body);
std::string EncodeVersion(int version);
std::optional<int> DecodeVersion(std::string_view body);
std::string EncodeEnd(int score1, int score2);
std::optional<std::array<int, 2>> DecodeEnd(std::string_view body);
std::string EncodeLeft(int player);
std::optional<int> DecodeLeft(std::string_view body);
// A dropped game resumes: a client that comes back says so in its "R",
// with the mark "~Q" before the version mark. Then each side sends "Q" with
// how many whole states ("S") it has shared in this game and the SHA-256
// of the last one in lower-case hex, and the one behind catches up.
inline constexpr std::size_t kResumeCountWidth = 6;
inline constexpr std::size_t kDigestLength = 64;
inline constexpr std::size_t kResumeLength = 1 + kResumeCountWidth + kDigestLength;
struct ResumePoint {
  int count = 0;
  std::string digest;

  bool operator==(const ResumePoint&) const = default;
};
std::string EncodeResume(const ResumePoint& point);
std::optional<ResumePoint> DecodeResume(std::string_view body);
std::string EncodeResumingRegistration(const PeerFields& peer, int version);
// Whether an "R" body is a returning client's.
bool IsResumingRegistration(std::string_view body);

// The text is cut to kChatLimit bytes.
std::string EncodeChat(std::string_view text);
std::optional<std::string> DecodeChat(std::string_view body);

struct NetRules {
  int PointsLimit = 0;
  int BonusPoints = 0;
  bool FlagPlayerPureRule = false;
  bool operator==(const NetRules&) const = default;
};
std::string EncodeRules(const NetRules& rules);
// nullopt for a body that does not read or a value out of the settings' range.
std::optional<NetRules> DecodeRules(std::string_view body);

}  // namespace zarvek
