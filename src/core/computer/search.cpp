// PCMove: star returns, the search, laying and the bonus, in that order. The scan itself is the
// fast search unless the straightforward one is asked for (PCLiteralSearch) or the desk is one the
// fast search does not describe.
#include "core/computer/search.h"

#include <filesystem>

#include "core/computer/pc_grad.h"
#include "core/computer/put_word.h"
#include "core/computer/ret_stars.h"
#include "core/computer/search_fast.h"
#include "core/computer/search_oracle.h"
#include "core/model/heap.h"
#include "core/model/players.h"
#include "core/model/word_list.h"
#include "core/move/flash.h"
#include "core/move/laying.h"
#include "core/move/main_window.h"
#include "core/rules/dictionary.h"
#include "core/rules/scoring.h"
#include "core/storage/files.h"
#include "core/zarvek.h"

namespace zarvek {

void ClearBestRecord(Zarvek& z) {
  z.BestKey1 = 0;
  z.BestKey2 = 0;
  z.BestBegin = 0;
  z.BestEnd = 0;
  z.BestLine = 0;
  z.BestWord.clear();
  z.BestCaptions.clear();
  z.BestHorizontal = false;
  z.BestVertical = false;
}

namespace {

SearchHand HandOfPlayer(Zarvek& z, int player) {
  SearchHand hand;
  if (player != 1 && player != 2) return hand;
  const Hand& slots = HandOf(z, player);
  for (int j = 1; j <= kHandSlots; ++j) {
    hand.StrYouHave += slots[j].letter;
    if (slots[j].letter == "*") ++hand.HaveStars;
  }
  return hand;
}

std::int64_t DictFileSize(const Zarvek& z) {
  std::error_code ec;
  const auto size = std::filesystem::file_size(NativePath(z.DictPath), ec);
  return ec ? 0 : static_cast<std::int64_t>(size);
}

// The scan, with the window open so that the user can leave the game.
// False when the user left during the scan.
bool SearchDictionary(Zarvek& z, const SearchHand& hand) {
  const std::int64_t fileSize = DictFileSize(z);
  ShowMessage(z, "", kVersionColour);
  // Held for the whole scan: the yields may let the dictionary be read anew.
  const std::shared_ptr<const DictionaryContents> words = DictionarySnapshot(z);
  // The window closed, maybe during the message: as if the game had been left.
  if (z.Unloading) return false;
  z.FlagGameInAction = true;
  z.ui.ShowStatistic();
  EnableMainWindow(z, true);
  EnableAddPanel(z, true);
  const bool literal = z.PCLiteralSearch || !FastSearchApplies(z);
  const bool completed = literal ? ScanLiteral(z, words->words, hand, fileSize)
                                 : ScanFast(z, PackedDictionaryFor(z, words), hand, fileSize);
  if (completed) ShowGrad(z, fileSize, fileSize, kGradLen);
  return completed;
}

void LayBestWord(Zarvek& z, int player) {
  PCPutWord(z, player);
  AddToWordList(z, WordEntry(z.WordNumber, z.BestWord, PointsOfWord(z, z)));
  Flash(z, true);
  SleepMy(z, 1500);
  ++z.WordNumber;
}

// The hand is empty: BonusPoints more, counted up one by one.
void GiveAllLettersBonus(Zarvek& z, int player) {
  SleepMy(z, 2000);
  const std::string points = std::to_string(z.BonusPoints);
  ShowMessage(z, z.StrPlus + points + z.StrPts, kCyan);
  AddToWordList(z, BonusEntry(z.BonusPoints, z.StrPts, PlayerName(z, player)));
  SleepMy(z, 1000);
  int* score = PlayerScore(z, player);
  for (int i = 0; i < z.BonusPoints; ++i) {
    if (score != nullptr) ++*score;
    z.ui.Refresh(View::Players);
    MysndPlaySound(z, Sound::sound2_3, 0, z.FlagPlaySound);
  }
}

void CloseComputerMove(Zarvek& z) {
  ResetMoveExtent(z);
  z.FlagBeginChange = false;
  z.FlagMostFirstMove = z.WordNumber <= 1;
  z.xLetter = z.yLetter = 0;
}

}  // namespace

bool SearchBestWord(Zarvek& z, int player) {
  const SearchHand hand = HandOfPlayer(z, player);
  CreateArrDesk(z);
  MakeDeskMatrix(z);
  return SearchDictionary(z, hand);
}

std::string PCMove(Zarvek& z, int player) {
  ClearBestRecord(z);
  EnableMainWindow(z, false);
  for (int i = 0; i < 3; ++i) PCRetStars(z, player);
  if (!SearchBestWord(z, player)) return "";

  std::string result;
  if (!z.BestWord.empty()) {
    LayBestWord(z, player);
    result = z.BestWord;
    // Leaving, asked for while the word was laid, is asked now that it lies.
    z.steps.TakeExitRequest(z);
  }
  const bool left = !z.FlagGameInAction;
  if (!left && IHaveNLetters(z, player) == 0) {
    GiveAllLettersBonus(z, player);
    result.clear();
  }
  EnableMainWindow(z, true);
  CloseComputerMove(z);
  return left ? "" : result;
}

void MakeDeskMatrix(Zarvek& z) {
  for (int y = 1; y <= kDeskSize; ++y) {
    int empty = 0;
    for (int x = 1; x <= kDeskSize; ++x) empty += z.ArrDesk[x][y].empty() ? 1 : 0;
    z.DeskMatrix[16][y] = (empty != kDeskSize && empty != 0) ? 1 : 0;
  }
  for (int x = 1; x <= kDeskSize; ++x) {
    int empty = 0;
    for (int y = 1; y <= kDeskSize; ++y) empty += z.ArrDesk[x][y].empty() ? 1 : 0;
    z.DeskMatrix[x][16] = (empty != kDeskSize && empty != 0) ? 1 : 0;
  }
}

void btnPCMove_Click(Zarvek& z) {
  PCMove(z, 2);
  SleepMy(z, 0);
}

}  // namespace zarvek
