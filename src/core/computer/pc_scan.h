// The dictionary scan of PCMove (its step 6), shared by both searches so that
// they read, sample, yield and draw the progress bar alike; they differ only
// in how one word is tried on the desk.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace zarvek {

struct Zarvek;

// The moving player's hand as the search sees it: the slot captions joined
// (StrYouHave) and the number of stars among them.
struct SearchHand {
  std::string StrYouHave;
  int HaveStars = 0;
};

// The bookkeeping of one scan: words tried, bytes read, the bar. The checks
// made for every word are inline; what they rarely lead to is not.
class ScanRound {
 public:
  ScanRound(Zarvek& z, std::int64_t fileSize);

  // False (after refreshing the debug view) once the user has left the game.
  bool StillInGame() { return inAction_ || Stopped(); }
  // After a word was tried: a yield every 100 words, the bar about once a second.
  void AfterWord(std::size_t length) {
    if (++sinceYield_ == 100) Yield();
    curPos_ += static_cast<std::int64_t>(length) + 2;
    if (ticks_ != ticksShown_ && inAction_) DrawBar();
  }

 private:
  bool Stopped();
  void Yield();
  void DrawBar();

  Zarvek& z_;
  const bool& inAction_;       // FlagGameInAction
  const std::int32_t& ticks_;  // GradTicks
  std::int32_t& ticksShown_;   // GradTicksShown
  std::int64_t fileSize_;
  std::int64_t curPos_ = 0;
  int sinceYield_ = 0;
  int step_;  // 100 \ PC_IQ: the bar counts the items passed over
};

// The items the scan tries, in file order: steps 6.2 and 6.6 of PCMove
// (words of WordLenLimit..15 letters, (100 \ PC_IQ) - 1 items passed over
// after each). itemsAfterLast: the file goes on after the last one, so the
// scan looks at FlagGameInAction once more before it finds its end.
struct TriedItems {
  int minLength = 0;
  int pcIq = 0;
  std::vector<std::uint32_t> index;
  bool itemsAfterLast = false;
};

TriedItems SampleItems(const Zarvek& z, std::size_t itemCount,
                       const std::function<std::size_t(std::size_t)>& itemLength);

// Offers every tried item to tryWord(index), in file order, with the
// bookkeeping of each round. False when the scan was stopped because the
// user left the game.
template <class ItemLength, class TryWord>
bool ScanDictionary(Zarvek& z, const TriedItems& tried, std::int64_t fileSize,
                    ItemLength&& itemLength, TryWord&& tryWord) {
  ScanRound round(z, fileSize);
  for (const std::uint32_t word : tried.index) {
    if (!round.StillInGame()) return false;
    tryWord(word);
    round.AfterWord(itemLength(word));
  }
  return !tried.itemsAfterLast || round.StillInGame();
}

}  // namespace zarvek
