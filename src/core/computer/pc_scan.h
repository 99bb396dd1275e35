// The dictionary scan of PCMove (its step 6), shared by both searches so that
// they read, sample, yield and draw the progress bar alike; they differ only
// in how one word is tried on the desk.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

namespace zarvek {

struct Zarvek;

// The moving player's hand as the search sees it: the slot captions joined
// (StrYouHave) and the number of stars among them.
struct SearchHand {
  std::string StrYouHave;
  int HaveStars = 0;
};

// The bookkeeping of one scan: words tried, bytes read, the bar.
class ScanRound {
 public:
  ScanRound(Zarvek& z, std::int64_t fileSize);

  // False (after refreshing the debug view) once the user has left the game.
  bool StillInGame();
  bool Acceptable(std::size_t length) const {
    return static_cast<int>(length) >= minLength_ && length <= 15;
  }
  // After a word was tried: a yield every 100 words, the bar about once a second.
  void AfterWord(std::size_t length);
  // Items passed over after each tried word: (100 \ PC_IQ) - 1.
  std::size_t Skip() const { return skip_; }

 private:
  Zarvek& z_;
  std::int64_t fileSize_;
  std::int64_t curPos_ = 0;
  int wordsTried_ = 0;
  int minLength_;
  int step_;
  std::size_t skip_;
};

// Offers every sampled word of acceptable length to tryWord(index), in file
// order. False when the scan was stopped because the user left the game.
template <class ItemLength, class TryWord>
bool ScanDictionary(Zarvek& z, std::size_t itemCount, std::int64_t fileSize,
                    ItemLength&& itemLength, TryWord&& tryWord) {
  ScanRound round(z, fileSize);
  std::size_t pos = 0;
  while (pos < itemCount) {
    if (!round.StillInGame()) return false;
    while (pos < itemCount && !round.Acceptable(itemLength(pos))) ++pos;
    if (pos == itemCount) break;
    const std::size_t word = pos++;
    tryWord(word);
    round.AfterWord(itemLength(word));
    pos = std::min(itemCount, pos + round.Skip());
  }
  return true;
}

}  // namespace zarvek
