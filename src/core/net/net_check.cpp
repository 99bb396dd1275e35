// The checks count tiles by their byte ("*" for a star): a state must hold
// exactly the tiles of the one before it (the first one of a game, the
// alphabet's), and a mirror may show only tiles the mover can hold. The
// desk's letters stay where they were laid; a star may show its letter
// once it has been taken back.
#include "core/net/net_check.h"

#include <array>
#include <cstdlib>
#include <vector>

#include "core/codec/messages.h"
#include "core/model/alphabet.h"

namespace zarvek {

namespace {

using Counts = std::array<int, 256>;

int& At(Counts& counts, char c) {
  return counts[static_cast<unsigned char>(c)];
}

void CountLetters(Counts& counts, std::string_view letters) {
  for (const char c : letters) {
    if (c != ' ' && c != '\0') ++At(counts, c);
  }
}

// Whether every tile of `part` is also in `whole`.
bool Within(const Counts& part, const Counts& whole) {
  for (std::size_t c = 0; c < part.size(); ++c) {
    if (part[c] > whole[c]) return false;
  }
  return true;
}

char HeapLetter(const Alphabet& alphabet, std::size_t k) {
  return k == 0 ? '*' : static_cast<char>(alphabet.first + k - 1);
}

int StarCell(const SavedGame& g, int slot) {
  if (g.ArrOfStarValues[slot].empty()) return -1;
  return std::atoi(g.ArrOfStarCoordinates[slot].c_str());
}

bool IsStarCell(const SavedGame& g, int cell) {
  for (int s = 0; s < kStars; ++s) {
    if (StarCell(g, s) == cell) return true;
  }
  return false;
}

const std::string& DeskAt(const SavedGame& g, int cell) {
  return g.ArrDesk[CellX(cell)][CellY(cell)];
}

// The tiles on the desk: a star counts as a star, not as its letter.
Counts DeskTiles(const SavedGame& g) {
  Counts counts{};
  for (int cell = 0; cell < kCells; ++cell) {
    const std::string& letter = DeskAt(g, cell);
    if (!letter.empty()) ++At(counts, IsStarCell(g, cell) ? '*' : letter[0]);
  }
  return counts;
}

Counts HeapTiles(const SavedGame& g) {
  Counts counts{};
  const Alphabet* alphabet = BuiltInAlphabet(g.FlagSelLanguage);
  if (alphabet == nullptr) return counts;
  for (std::size_t k = 0; k < g.heap.size(); ++k) At(counts, HeapLetter(*alphabet, k)) += g.heap[k];
  return counts;
}

Counts AllTiles(const SavedGame& g) {
  Counts counts = DeskTiles(g);
  CountLetters(counts, g.hand1);
  CountLetters(counts, g.hand2);
  const Counts heap = HeapTiles(g);
  for (std::size_t c = 0; c < counts.size(); ++c) counts[c] += heap[c];
  return counts;
}

Counts AlphabetTiles(const Alphabet& alphabet) {
  Counts counts{};
  for (std::size_t k = 0; k < alphabet.heapCounts.size(); ++k) {
    At(counts, HeapLetter(alphabet, k)) = alphabet.heapCounts[k];
  }
  return counts;
}

// The desk's letters form one group through the centre, as every move
// since the first, which covers the centre, joins the ones before.
bool DeskJoinsUp(const SavedGame& g) {
  std::vector<int> todo;
  std::array<bool, kCells> seen{};
  int letters = 0;
  for (int cell = 0; cell < kCells; ++cell) letters += DeskAt(g, cell).empty() ? 0 : 1;
  if (letters == 0) return true;
  const int centre = CellIndex(8, 8);
  if (DeskAt(g, centre).empty()) return false;
  todo.push_back(centre);
  seen[centre] = true;
  int reached = 0;
  while (!todo.empty()) {
    const int cell = todo.back();
    todo.pop_back();
    ++reached;
    const int x = CellX(cell);
    const int y = CellY(cell);
    for (const auto& [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
      const int nx = x + dx;
      const int ny = y + dy;
      if (nx < 1 || nx > kDeskSize || ny < 1 || ny > kDeskSize) continue;
      const int next = CellIndex(nx, ny);
      if (seen[next] || DeskAt(g, next).empty()) continue;
      seen[next] = true;
      todo.push_back(next);
    }
  }
  return reached == letters;
}

const std::string& HandOf(const SavedGame& g, int player) {
  return player == 1 ? g.hand1 : g.hand2;
}

int ScoreOf(const SavedGame& g, int player) {
  return player == 1 ? g.ScorePlayer1 : g.ScorePlayer2;
}

std::optional<std::string> FollowRefusal(const SavedGame& next, const SavedGame& previous, int me) {
  if (next.FlagSelLanguage != previous.FlagSelLanguage) return "another language than the game's";
  Counts ownBefore{};
  Counts ownNow{};
  CountLetters(ownBefore, HandOf(previous, me));
  CountLetters(ownNow, HandOf(next, me));
  if (!Within(ownBefore, ownNow)) return "it takes letters from this machine's player";
  if (ScoreOf(next, me) != ScoreOf(previous, me)) return "it changes this machine's player's score";
  if (ScoreOf(next, 3 - me) < ScoreOf(previous, 3 - me)) return "a score that went down";
  for (int cell = 0; cell < kCells; ++cell) {
    const std::string& before = DeskAt(previous, cell);
    if (!before.empty() && DeskAt(next, cell) != before) return "it changes a laid letter";
  }
  if (next.txtWords.compare(0, previous.txtWords.size(), previous.txtWords) != 0) {
    return "it rewrites the word list";
  }
  return std::nullopt;
}

std::optional<NetGameState> ReadState(std::string_view message, std::string* why) {
  return DecodeState(message.substr(1), SavedGame{}, why);
}

NetCheck Refuse(std::string why) {
  return {NetVerdict::Refuse, std::move(why)};
}

// The mirror of the mover's hands: this machine's player's letters as they
// were, the mover's from its hand and the heap.
NetCheck CheckHands(const NetMoment& m, const SavedGame& shared, std::string_view body) {
  const auto slots = DecodeHands(body);
  if (!slots || body.size() < 2 * kHandSlots) return Refuse("not a whole pair of hands");
  const std::string_view all(slots->data(), slots->size());
  const std::string_view mine = all.substr(m.me == 1 ? 0 : kHandSlots, kHandSlots);
  const std::string_view mover = all.substr(m.me == 1 ? kHandSlots : 0, kHandSlots);
  Counts ownShown{};
  Counts ownHeld{};
  CountLetters(ownShown, mine);
  CountLetters(ownHeld, HandOf(shared, m.me));
  if (ownShown != ownHeld) return Refuse("it changes this machine's player's letters");
  Counts shown{};
  CountLetters(shown, mover);
  Counts held = HeapTiles(shared);
  CountLetters(held, HandOf(shared, 3 - m.me));
  Counts desk = DeskTiles(shared);
  At(held, '*') += At(desk, '*');
  if (!Within(shown, held)) return Refuse("letters the mover cannot hold");
  return {};
}

// The mirror of the desk during a move: the laid letters stay, and the new
// ones come from the mover's hand (a star taken back may be laid again).
NetCheck CheckDesk(const NetMoment& m, const SavedGame& shared, std::string_view body) {
  const auto groups = DecodeDesk(body);
  if (!groups) return Refuse("not a desk");
  Counts used{};
  int starsBack = 0;
  for (int cell = 0; cell < kCells; ++cell) {
    const char shown = (*groups)[cell].letter;
    const std::string& laid = DeskAt(shared, cell);
    if (laid.empty()) {
      if (shown != ' ') ++At(used, shown);
    } else if (IsStarCell(shared, cell) && shown == laid[0]) {
      ++At(used, shown);
      ++starsBack;
    } else if (shown != (IsStarCell(shared, cell) ? '*' : laid[0])) {
      return Refuse("it changes a laid letter");
    }
  }
  Counts hand{};
  CountLetters(hand, HandOf(shared, 3 - m.me));
  At(hand, '*') += starsBack;
  if (!Within(used, hand)) return Refuse("letters the mover does not hold");
  return {};
}

// The whole state: at the start of a game, or following the last shared one.
NetCheck CheckState(const NetMoment& m, std::string_view message) {
  if (m.phase == NetPhase::Moving) return Refuse("not expected now: this machine holds the move");
  if (m.server && m.phase != NetPhase::Waiting)
    return Refuse("not expected now: no move of the client runs");
  std::string why;
  const auto next = ReadState(message, &why);
  if (!next) return Refuse(why);
  std::optional<NetGameState> previous;
  if (m.phase != NetPhase::Ended && !m.sharedState.empty())
    previous = ReadState(m.sharedState, nullptr);
  const auto refusal = StateRefusal(*next, previous ? &*previous : nullptr, m.me);
  if (refusal) return Refuse(*refusal);
  return {};
}

// The mirrors need the last shared state to be judged; before it they wait
// for the state that follows.
NetCheck CheckMirror(const NetMoment& m, std::string_view message) {
  if (m.phase == NetPhase::Moving) return Refuse("not expected now: this machine holds the move");
  if (m.phase != NetPhase::Waiting || m.sharedState.empty()) return {NetVerdict::Hold, ""};
  const auto shared = ReadState(m.sharedState, nullptr);
  if (!shared) return {NetVerdict::Hold, ""};
  const std::string_view body = message.substr(1);
  return message[0] == kMsgHands ? CheckHands(m, shared->game, body)
                                 : CheckDesk(m, shared->game, body);
}

// The classic mirror: a classic server leads the whole game and its client
// takes its kinds as they come; a classic client sends only its
// registration and chat.
NetCheck CheckClassic(const NetMoment& m, std::string_view message) {
  const std::string_view body = message.substr(1);
  switch (message[0]) {
    case kMsgRegister:
      if (!m.server) return Refuse("a registration goes to the server");
      // A two-way peer may come back on a link that stayed up (a broker's).
      if (m.peerKnown && !(m.twoWay && IsResumingRegistration(body))) {
        return Refuse("this connection has registered already");
      }
      return {};
    case kMsgAnswer:
      if (m.server) return {};  // chat that starts with the letter
      if (m.peerKnown) return Refuse("this connection has been answered already");
      return {};
    case kMsgDesk:
      if (m.server) return {NetVerdict::Hold, ""};  // a classic server mirrors to no one
      return {};
    case kMsgActivePlayer:
    case kMsgHands:
    case kMsgHeap:
      // Once the server's game runs, it alone says what the game is.
      if (m.server && m.phase != NetPhase::Setup) {
        return Refuse("not expected now: the server leads the game");
      }
      return {};
    default:
      return {};
  }
}

NetCheck CheckTwoWay(const NetMoment& m, std::string_view message) {
  const bool running = m.phase == NetPhase::Waiting || m.phase == NetPhase::Moving;
  switch (message[0]) {
    case kMsgState:
      return CheckState(m, message);
    case kMsgHands:
    case kMsgDesk:
      return CheckMirror(m, message);
    case kMsgActivePlayer:
      if (m.phase == NetPhase::Waiting) return {};
      if (m.phase == NetPhase::Moving)
        return Refuse("not expected now: this machine holds the move");
      return {NetVerdict::Hold, ""};  // the state it follows names the player
    case kMsgEnd:
      if (m.phase != NetPhase::Waiting)
        return Refuse("not expected now: no move of the other side runs");
      return {};
    case kMsgLeft:
      if (running || m.phase == NetPhase::Ended) return {};
      return {NetVerdict::Hold, ""};
    case kMsgHeap:
      return Refuse("the heap travels with the whole state");
    case kMsgRules:
      if (m.server) return Refuse("the rules come from the server");
      if (running && !m.sharedState.empty()) return Refuse("not expected now: a game runs");
      return {};
    case kMsgVersion:
      if (m.server || !m.awaitVersion) return Refuse("not right after the answer");
      return {};
    default:
      return CheckClassic(m, message);
  }
}

}  // namespace

bool IsNewGameState(const NetGameState& state) {
  const SavedGame& g = state.game;
  for (int cell = 0; cell < kCells; ++cell) {
    if (!DeskAt(g, cell).empty()) return false;
  }
  for (int s = 0; s < kStars; ++s) {
    if (!g.ArrOfStarValues[s].empty()) return false;
  }
  return g.ScorePlayer1 == 0 && g.ScorePlayer2 == 0 && g.txtWords.empty() && state.FlagEndGame == 0;
}

std::optional<std::string> StateRefusal(const NetGameState& next, const NetGameState* previous,
                                        int me) {
  const SavedGame& g = next.game;
  if (const Alphabet* alphabet = BuiltInAlphabet(g.FlagSelLanguage)) {
    const Counts expected = previous ? AllTiles(previous->game) : AlphabetTiles(*alphabet);
    if (AllTiles(g) != expected)
      return "its heap, hands and desk do not add up to the dealt letters";
  }
  if (!DeskJoinsUp(g)) return "its desk's letters do not join up through the centre";
  if (previous == nullptr) {
    if (!IsNewGameState(next)) return "not the start of a game";
    return std::nullopt;
  }
  return FollowRefusal(g, previous->game, me);
}

NetCheck CheckPeerMessage(const NetMoment& moment, std::string_view message) {
  if (message.empty()) return {NetVerdict::Hold, ""};
  if (!moment.twoWay) return CheckClassic(moment, message);
  return CheckTwoWay(moment, message);
}

}  // namespace zarvek
