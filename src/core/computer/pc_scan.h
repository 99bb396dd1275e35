// The dictionary scan of PCMove, shared by both searches so that
// they read, sample, yield and draw the progress bar alike; they differ only
// in how one word is tried on the desk.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace zarvek {

struct SearchRun;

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
  ScanRound(SearchRun& run, std::int64_t fileSize);

  // False (after refreshing the debug view) once the user has left the game.
  bool StillInGame() { return inAction_ || Stopped(); }
  // After a word was tried: a yield every 100 words, the bar about once a second.
  void AfterWord(std::size_t length) {
    if (++sinceYield_ == 100) Yield();
    curPos_ += static_cast<std::int64_t>(length) + 2;
    if (ticks_ != ticksShown_ && inAction_) DrawBar();
  }
  // Words that may pass now without a yield falling due.
  int WordsBeforeYield() const { return 99 - sinceYield_; }
  // `words` tried words (at most WordsBeforeYield) that changed nothing:
  // right after a word's bookkeeping, the state they would look at is the
  // one just looked at.
  void AfterQuietWords(int words, std::int64_t bytes) {
    sinceYield_ += words;
    curPos_ += bytes;
  }

 private:
  bool Stopped();
  void Yield();
  void DrawBar();

  SearchRun& run_;
  const bool& inAction_;       // FlagGameInAction
  const std::int32_t& ticks_;  // GradTicks
  std::int32_t& ticksShown_;   // GradTicksShown
  std::int64_t fileSize_;
  std::int64_t curPos_ = 0;
  int sinceYield_ = 0;
  int step_;  // 100 \ PC_IQ: the bar counts the items passed over
};

// The items the scan tries, in file order: words of WordLenLimit..15
// letters, with (100 \ PC_IQ) - 1 items passed over after each. itemsAfterLast: the file goes on
// after the last one, so the scan looks at FlagGameInAction once more before it finds its end.
struct TriedItems {
  int minLength = 0;
  int pcIq = 0;
  std::vector<std::uint32_t> index;
  bool itemsAfterLast = false;
};

// PC_IQ outside 1..100 (a damaged configuration) must not divide by zero.
inline int SampleStep(int pcIq) {
  return 100 / std::max(1, pcIq);
}

// A template, so that the length of every item of the file is read inline:
// the sampling passes over all of them.
template <class ItemLength>
TriedItems SampleItems(int wordLenLimit, int pcIq, std::size_t itemCount, ItemLength&& itemLength) {
  TriedItems tried;
  tried.minLength = wordLenLimit;
  tried.pcIq = pcIq;
  const auto skip = static_cast<std::size_t>(std::max(0, SampleStep(pcIq) - 1));
  auto acceptable = [&](std::size_t i) {
    const std::size_t length = itemLength(i);
    return static_cast<int>(length) >= wordLenLimit && length <= 15;
  };
  std::size_t pos = 0;
  // The check at the top of the round after the last word, if the file went on.
  tried.itemsAfterLast = itemCount > 0;
  while (pos < itemCount) {
    while (pos < itemCount && !acceptable(pos)) ++pos;
    if (pos == itemCount) break;
    tried.index.push_back(static_cast<std::uint32_t>(pos++));
    pos = std::min(itemCount, pos + skip);
    tried.itemsAfterLast = pos < itemCount;
  }
  return tried;
}

// A run of tried items that would do nothing in tryWord: how many, and the
// bytes they take in the file.
struct QuietRun {
  int words = 0;
  std::int64_t bytes = 0;
};

// Offers every tried item to tryWord(index), in file order, with the
// bookkeeping of each round. Items for which quiet(index) holds would do
// nothing in tryWord; quietRun(k, room) gives the run of such items from
// position k of the tried ones on (at most room), which is only counted.
// False when the scan was stopped because the user left the game.
template <class ItemLength, class Quiet, class TryWord, class QuietRunFrom>
bool ScanDictionary(SearchRun& run, const TriedItems& tried, std::int64_t fileSize,
                    ItemLength&& itemLength, Quiet&& quiet, TryWord&& tryWord,
                    QuietRunFrom&& quietRun) {
  ScanRound round(run, fileSize);
  const std::size_t count = tried.index.size();
  std::size_t k = 0;
  while (k < count) {
    if (!round.StillInGame()) return false;
    const std::uint32_t word = tried.index[k++];
    if (!quiet(word)) tryWord(word);
    round.AfterWord(itemLength(word));
    const auto room =
        std::min<std::size_t>(static_cast<std::size_t>(round.WordsBeforeYield()), count - k);
    const QuietRun run = quietRun(k, static_cast<int>(room));
    if (run.words == 0) continue;
    if (!round.StillInGame()) return false;
    round.AfterQuietWords(run.words, run.bytes);
    k += static_cast<std::size_t>(run.words);
  }
  return !tried.itemsAfterLast || round.StillInGame();
}

}  // namespace zarvek
