// What a peer may send at each moment of a network game: one table of
// messages, each arriving at a machine set up at that moment, taken or
// refused; a refused one leaves a console line and the game as it was.
#include "core/net/net_check.h"

#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <string>

#include "core/codec/state_message.h"
#include "core/flow/turns.h"
#include "core/model/alphabet.h"
#include "core/net/connections.h"
#include "core/net/net_game.h"
#include "core/net/net_receive.h"
#include "core/storage/save_game.h"
#include "net_fixture.h"

namespace zarvek::testing {
namespace {

// Gives a tile's place in the heap array: '*' is 0, A is 1, C is 3, Z is 26. Other characters,
// lower case included, have no place here and must not be passed.
int TileIndex(char c) {
  return c == '*' ? 0 : c - 'A' + 1;
}

// A new game's deal: the hands, and the heap holding every other tile.
NetGameState Deal(int active) {
  NetGameState s;
  SavedGame& g = s.game;
  g.FlagGameMode = GameMode::Network;
  // Decides whose move the deal opens with: 1 leaves the server moving and the client waiting, 2
  // the reverse.
  g.ActivePlayer = active;
  g.hand1 = "CATSEEN";
  g.hand2 = "DOGRILL";
  g.heap.assign(kHeapEng.begin(), kHeapEng.end());
  // Repeated letters count each time: the two Es of CATSEEN lower entry 5 by two. Hands and heap
  // together then make the full set, the sum that a valid state has to keep.
  for (const char c : g.hand1 + g.hand2) --g.heap[TileIndex(c)];
  return s;
}

// The server's first word: CAT through the centre, five points.
NetGameState AfterCat() {
  NetGameState s = Deal(2);
  SavedGame& g = s.game;
  g.ArrDesk[7][8] = "C";
  g.ArrDesk[8][8] = "A";
  g.ArrDesk[9][8] = "T";
  // C, A and T went from this hand to the desk, so CATSEEN leaves SEEN and the heap stays as
  // dealt. The hand is not refilled, and the tiles still add up.
  g.hand1 = "SEEN";
  g.ScorePlayer1 = 5;
  // This is the number the next word will get, so one laid word makes it 2.
  g.WordNumber = 2;
  g.FlagMostFirstMove = false;
  g.txtWords = "\r\n1) cat 5";
  return s;
}

std::string Encoded(const NetGameState& s) {
  return EncodeState(s);
}

// A letter of `hand` swapped for one of the heap: the tiles still add up.
void SwapWithHeap(SavedGame& g, std::string& hand) {
  // Looks for the first letter that the heap still has and the hand lacks; a letter already held
  // could leave the hand's contents unchanged. With an A left in the heap, DOGRILL becomes
  // AOGRILL, D going up by one and A down by one. The hand must not be empty and has to be one of
  // g's own, or the sum breaks. A message built this way can only be refused for whose letters
  // changed, not for the count.
  for (char c = 'A'; c <= 'Z'; ++c) {
    if (g.heap[TileIndex(c)] == 0 || hand.find(c) != std::string::npos) continue;
    ++g.heap[TileIndex(hand[0])];
    --g.heap[TileIndex(c)];
    hand[0] = c;
    return;
  }
}

// The moments at which a message may arrive. The first six belong to the two-way game; the two
// classic ones run with netVersion 0 and stand right after the start of a game.
enum class At {
  ClientSetup,
  ClientWaiting,
  ClientMoving,
  ClientEnded,
  ServerMoving,
  ServerWaiting,
  ClassicServer,
  ClassicClient,
};

// One machine under test, with the test playing its peer by handing over bytes. Arrive, Shared and
// Game are public because the table's lambdas, which stand outside the class, build their messages
// from the running game.
class NetCheckTest : public NetTest {
 public:
  // The socket follows the role: a server hears its peer over the accepted connection, a client
  // over its main socket.
  void Arrive(const std::string& bytes) {
    NetOnDataArrival(z, z.NetFlagImServer ? NetSocket::Accepted : NetSocket::Main, bytes);
  }
  // The last state both machines agree on, to build messages from.
  NetGameState Shared() const {
    // Needs a state already exchanged: the leading character of netLastState is skipped and the
    // rest decoded over a blank game. In the table only the server moments use it.
    return *DecodeState(std::string_view(z.netLastState).substr(1), SavedGame{}, nullptr);
  }
  const Zarvek& Game() const { return z; }

 protected:
  void SetUpAt(At at) {
    z.Player1Name = "Host";
    z.Player2Name = "Guest";
    z.FlagGameMode = GameMode::Network;
    z.netPeerKnown = true;
    const bool server =
        at == At::ServerMoving || at == At::ServerWaiting || at == At::ClassicServer;
    if (server) {
      BeServer();
    } else {
      BeClient();
    }
    // Set before NetStartGame, so that the game already begins under the right protocol: 0 for a
    // classic peer, 1 for the two-way game.
    z.netVersion = at == At::ClassicServer || at == At::ClassicClient ? 0 : 1;
    // Stops before the start, because the host's rules and first deal may arrive while the client
    // has not begun its game.
    if (at == At::ClientSetup) return;
    NetStartGame(z);
    switch (at) {
      case At::ClientWaiting:
        Arrive(Encoded(Deal(1)));
        break;
      case At::ClientMoving:
        // Two messages in one arrival, which the receiver has to take apart: a deal with player 2
        // to move, then the hand-over to the client.
        Arrive(Encoded(Deal(2)) + "P2");
        break;
      case At::ClientEnded:
        Arrive(Encoded(Deal(1)) + "E0000000000");
        break;
      case At::ServerWaiting:
        PassTurnToOtherPlayer(z);
        break;
      // The remaining moments need no further step, as a server that has just started is already
      // the one moving.
      default:
        break;
    }
  }
  // Joins what a refused message might disturb into one string, so that a single comparison covers
  // it: the saved game, desk and hands as shown, the last agreed state, a caption, whose move it
  // is, whether the game ended, and the points limit.
  std::string Snapshot() {
    CreateArrDesk(z);
    return WriteSavedGame(CaptureSavedGame(z, z)) + EncodeDesk(z.Label1) +
           EncodeHands(z.letter1, z.letter2) + z.netLastState + z.captions[Caption::player1] +
           (z.NetFlagActivePlayer ? "moving" : "waiting") + (z.netGameEnded ? "ended" : "") +
           std::to_string(z.PointsLimit);
  }
  // Counts the refusal lines on the console since the beginning of the test. Setting up may add
  // its own, so callers compare a count from before with one from after.
  int Refusals() const {
    int n = 0;
    const std::string text = ConsoleText();
    for (auto at = text.find("Net: ignored"); at != std::string::npos;
         at = text.find("Net: ignored", at + 1)) {
      ++n;
    }
    return n;
  }
};

// An "H" or an "A" may go on; the byte after it ends it (a sign of life, or
// chat for a classic peer).
constexpr const char* kNext = "K";

// The message is a function and not a text because it runs after the machine has been set up: it
// can read the running game or deliver earlier messages first. The letters and digits of what also
// form the test's name.
struct Case {
  const char* what;
  At at;
  std::function<std::string(NetCheckTest&)> message;
  bool taken;
};

// GoogleTest finds this by the argument's namespace and prints the title for a failing case;
// without it the struct would appear as raw bytes.
void PrintTo(const Case& c, std::ostream* os) {
  *os << c.what;
}

// Works on its own copy, so that a case differs from a valid state by just the one edit it is
// about.
NetGameState Changed(NetGameState s, const std::function<void(SavedGame&)>& change) {
  change(s.game);
  return s;
}

// A desk mirror of the first move: `letter` at the centre.
std::string DeskWith(NetCheckTest&, char letter) {
  std::array<Cell, kCells> cells{};
  cells[CellIndex(8, 8)] = {std::string(1, letter), kCyan};
  return EncodeDesk(cells);
}

// Cases are grouped by side and moment. Many recur with the opposite outcome elsewhere, since it
// is the moment, and not the form of the message, that decides.
const Case kCases[] = {
    // The client while the server moves.
    {"the server's word", At::ClientWaiting, [](auto&) { return Encoded(AfterCat()); }, true},
    {"the server's pass", At::ClientWaiting,
     [](auto&) { return Encoded(Changed(Deal(2), [](SavedGame&) {})); }, true},
    {"a heap that does not add up", At::ClientWaiting,
     [](auto&) { return Encoded(Changed(AfterCat(), [](SavedGame& g) { ++g.heap[5]; })); }, false},
    {"a desk that does not join the centre", At::ClientWaiting,
     [](auto&) {
       // The S moves from the hand to a far corner, SEEN becoming EEN. The tiles still add up, so
       // only its place on the desk can be the ground for refusal.
       return Encoded(Changed(AfterCat(), [](SavedGame& g) {
         g.ArrDesk[1][1] = "S";
         g.hand1 = "EEN";
       }));
     },
     false},
    {"the client's letters rewritten", At::ClientWaiting,
     [](auto&) {
       return Encoded(Changed(AfterCat(), [](SavedGame& g) { SwapWithHeap(g, g.hand2); }));
     },
     false},
    {"the client's score rewritten", At::ClientWaiting,
     [](auto&) { return Encoded(Changed(AfterCat(), [](SavedGame& g) { g.ScorePlayer2 = 40; })); },
     false},
    {"the word list rewritten", At::ClientWaiting,
     [](auto& t) {
       // Delivered while the message is being built, before refusals are counted, so that only the
       // altered list returned next is judged.
       t.Arrive(Encoded(AfterCat()));
       return Encoded(Changed(AfterCat(), [](SavedGame& g) { g.txtWords = "\r\n1) act 5"; }));
     },
     false},
    {"a laid word taken off", At::ClientWaiting,
     [](auto& t) {
       t.Arrive(Encoded(AfterCat()));
       return Encoded(Changed(AfterCat(), [](SavedGame& g) {
         // The C goes back to the server's hand, which keeps the sum right; what remains wrong is
         // that an accepted word lost a letter.
         g.ArrDesk[7][8].clear();
         g.hand1 += "C";
       }));
     },
     false},
    {"a new deal in the middle of the game", At::ClientWaiting,
     [](auto& t) {
       // The very same deal is taken before a game and after one has ended; here a word already
       // lies on the desk.
       t.Arrive(Encoded(AfterCat()));
       return Encoded(Deal(1));
     },
     false},
    {"the mover's letter on the desk", At::ClientWaiting, [](auto& t) { return DeskWith(t, 'C'); },
     true},
    {"a letter the mover does not hold", At::ClientWaiting,
     [](auto& t) { return DeskWith(t, 'Q'); }, false},
    {"the hands as they are", At::ClientWaiting,
     [](auto&) { return std::string("BCATSEENDOGRILL"); }, true},
    {"the client's hand rewritten", At::ClientWaiting,
     [](auto&) { return std::string("BCATSEENQOGRILL"); }, false},
    {"the mover's hand beyond the tiles", At::ClientWaiting,
     [](auto&) { return std::string("BQQQSEENDOGRILL"); }, false},
    {"the hand-over", At::ClientWaiting, [](auto&) { return std::string("P2"); }, true},
    {"the end", At::ClientWaiting, [](auto&) { return std::string("E0000000000"); }, true},
    {"a heap of the two-way game", At::ClientWaiting,
     [](auto& t) { return EncodeHeap(t.Game().HeapEng) + kNext; }, false},
    {"the rules during a game", At::ClientWaiting,
     [](auto&) {
       return EncodeRules({100, 20, true});
     },
     false},
    {"a second answer", At::ClientWaiting,
     [](auto&) { return std::string("AIntruder  10.0.0.9       2600") + kNext; }, false},
    // The client while it moves itself.
    {"a desk during the client's move", At::ClientMoving, [](auto& t) { return DeskWith(t, 'C'); },
     false},
    {"hands during the client's move", At::ClientMoving,
     [](auto&) { return std::string("BCATSEENDOGRILL"); }, false},
    {"a state during the client's move", At::ClientMoving,
     [](auto&) { return Encoded(AfterCat()); }, false},
    {"a player during the client's move", At::ClientMoving, [](auto&) { return std::string("P1"); },
     false},
    {"an end during the client's move", At::ClientMoving,
     [](auto&) { return std::string("E0000000000"); }, false},
    {"the other player leaving", At::ClientMoving, [](auto&) { return std::string("X1"); }, true},
    {"chat", At::ClientMoving, [](auto&) { return EncodeChat("well played"); }, true},
    // Before and after a game.
    {"the rules before the game", At::ClientSetup,
     [](auto&) {
       return EncodeRules({100, 20, true});
     },
     true},
    {"the deal before the game", At::ClientSetup, [](auto&) { return Encoded(Deal(1)); }, true},
    {"a game under way before the game", At::ClientSetup, [](auto&) { return Encoded(AfterCat()); },
     false},
    {"the next game's deal", At::ClientEnded, [](auto&) { return Encoded(Deal(1)); }, true},
    {"the old game going on", At::ClientEnded, [](auto&) { return Encoded(AfterCat()); }, false},
    // The server while it moves, and while the client moves.
    {"a registration in the middle of the game", At::ServerMoving,
     [](auto&) { return std::string("RIntruder  10.0.0.9       2600~V01"); }, false},
    {"a state during the server's move", At::ServerMoving,
     [](auto& t) { return Encoded(t.Shared()); }, false},
    {"hands during the server's move", At::ServerMoving,
     [](auto& t) { return EncodeHands(t.Game().letter1, t.Game().letter2); }, false},
    {"rules from the client", At::ServerMoving,
     [](auto&) {
       // Rules go from host to client only, so the server refuses what a client may take before
       // the game.
       return EncodeRules({100, 20, true});
     },
     false},
    {"the client's pass", At::ServerWaiting,
     [](auto& t) {
       NetGameState s = t.Shared();
       // A pass is the agreed state with the turn given back to player 1 and FlagEndGame changed;
       // desk, hands and heap stay as they were.
       s.game.ActivePlayer = 1;
       s.FlagEndGame = 2;
       return Encoded(s);
     },
     true},
    {"the server's letters rewritten", At::ServerWaiting,
     [](auto& t) {
       NetGameState s = t.Shared();
       // The counterpart of the client's case above: the side that moves may not touch the letters
       // of the side that waits.
       SwapWithHeap(s.game, s.game.hand1);
       return Encoded(s);
     },
     false},
    {"the client's hands as they are", At::ServerWaiting,
     [](auto& t) { return EncodeHands(t.Game().letter1, t.Game().letter2); }, true},
    {"the waiting peer's heap", At::ServerWaiting,
     [](auto& t) { return EncodeHeap(t.Game().HeapEng) + kNext; }, false},
    // Classic peers.
    {"a classic client's player in mid-game", At::ClassicServer,
     [](auto&) { return std::string("P2"); }, false},
    {"a classic client's chat", At::ClassicServer, [](auto&) { return std::string("hello"); },
     true},
    {"a classic server's desk", At::ClassicClient, [](auto& t) { return DeskWith(t, 'Q'); }, true},
    {"a classic server's heap", At::ClassicClient,
     [](auto& t) { return EncodeHeap(t.Game().HeapEng) + kNext; }, true},
    {"the classic answer in mid-game", At::ClassicClient,
     [](auto&) { return std::string("AIntruder  10.0.0.9       2600"); }, false},
};

class NetCheckTable : public NetCheckTest, public ::testing::WithParamInterface<Case> {};

TEST_P(NetCheckTable, IsTakenOrRefusedByTheMomentOfTheGame) {
  const Case& c = GetParam();
  SetUpAt(c.at);
  const std::string message = c.message(*this);
  // Count and snapshot are taken after the message is built, because building it can deliver other
  // messages, and before it arrives.
  const int refusals = Refusals();
  const std::string before = Snapshot();
  Arrive(message);
  EXPECT_EQ(Refusals() == refusals, c.taken) << ConsoleText();
  // Compared only for refusals, as a message that is taken may well change the game.
  if (!c.taken) EXPECT_EQ(Snapshot(), before);
}

INSTANTIATE_TEST_SUITE_P(EachMoment, NetCheckTable, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& info) {
                           // GoogleTest wants unique names without spaces or punctuation, so "the
                           // server's word" becomes theserversword. Two titles that differ only in
                           // such characters would clash.
                           std::string name;
                           for (const char c : std::string(info.param.what)) {
                             // The cast matters because isalnum is undefined for negative values,
                             // which a plain char can hold.
                             if (std::isalnum(static_cast<unsigned char>(c))) name += c;
                           }
                           return name;
                         });

TEST_F(NetCheckTest, TheJoiningSidePlaysByTheHostsRules) {
  SetUpAt(At::ClientSetup);
  // The player's own 0 and 15 differ from the host's 150 and 25, so both the adoption and the
  // later return are visible.
  z.PointsLimit = 0;
  z.BonusPoints = 15;
  // The rules come ahead of the deal in the same arrival; once a game is under way they would be
  // refused, as the table shows.
  Arrive(EncodeRules({150, 25, true}) + Encoded(Deal(1)));
  NetStartGame(z);
  EXPECT_EQ(z.PointsLimit, 150);
  EXPECT_EQ(z.BonusPoints, 25);
  EXPECT_TRUE(z.FlagPlayerPureRule);
  EXPECT_NE(ConsoleText().find("Host's rules: points limit 150, bonus 25, crossword rule"),
            std::string::npos);
  // The player's own come back when the game is over.
  Arrive("E0000000000");
  EXPECT_EQ(z.PointsLimit, 0);
  EXPECT_EQ(z.BonusPoints, 15);
  EXPECT_FALSE(z.FlagPlayerPureRule);
}

}  // namespace
}  // namespace zarvek::testing
