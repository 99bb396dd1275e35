// The search over a copy of the position, and PCMove around it: star
// returns, the search, laying and the bonus, in that order. The scan itself
// is the fast search unless the straightforward one is asked for
// (PCLiteralSearch) or the desk is one the fast search does not describe.
#include "core/computer/search.h"

#include <filesystem>

#include "core/computer/pc_grad.h"
#include "core/computer/put_word.h"
#include "core/computer/ret_stars.h"
#include "core/computer/search_fast.h"
#include "core/computer/search_oracle.h"
#include "core/computer/strong_turn.h"
#include "core/computer/strongest.h"
#include "core/model/cp1251.h"
#include "core/model/game_record.h"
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

namespace {

SearchHand HandOfPlayer(const Position& p, int player) {
  SearchHand hand;
  if (player != 1 && player != 2) return hand;
  const Hand& slots = player == 1 ? p.letter1 : p.letter2;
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

// The computer's own search reaches the game: the bar, the yields with a
// kept leave request, and in the painted mode every candidate on the desk.
class GameHooks final : public SearchHooks {
 public:
  explicit GameHooks(Zarvek& z) : z_(z) {
    inGame = &z.FlagGameInAction;
    ticks = &z.GradTicks;
    ticksShown = &z.GradTicksShown;
  }
  void Stopped() override { z_.ui.ShowStatistic(); }
  void Yield() override {
    SearchYield(z_);
    z_.steps.TakeExitRequest(z_);
  }
  void AfterPlacement() override { SearchYield(z_); }
  void AfterPlacements(int count) override { SearchYields(z_, count); }
  void DrawBar(std::int64_t fileSize, std::int64_t position) override {
    ShowGrad(z_, fileSize, position, kGradLen);
  }
  void ShowCell(int index, const Cell& cell) override { z_.Label1[index] = cell; }
  void ShowExtent(const DeskState& desk) override {
    z_.FlagGorizontal = desk.FlagGorizontal;
    z_.FlagVertical = desk.FlagVertical;
    z_.FinBeginWord = desk.FinBeginWord;
    z_.FinEndWord = desk.FinEndWord;
    z_.BeginWordX = desk.BeginWordX;
    z_.BeginWordY = desk.BeginWordY;
  }
  void Repaint() override {
    z_.ui.Refresh(View::Desk);
    DoEvents(z_);
  }

 private:
  Zarvek& z_;
};

// The scan's start, with the window open so that the user can leave the
// game. False when the window closed meanwhile.
bool OpenForScan(Zarvek& z) {
  // The window closed, maybe during the message: as if the game had been left.
  if (z.Unloading) return false;
  z.FlagGameInAction = true;
  z.ui.ShowStatistic();
  EnableForSearch(z, z.ui);
  return true;
}

void LayBestWord(Zarvek& z, int player, const Move& move) {
  RecordedTurn turn = WordTurn(z, player, move.vertical, move.line, move.begin, move.begin - 1, "");
  PCPutWord(z, player, move);
  const int points = PointsOfWord(z, z);
  for (std::size_t k = 0; k < move.word.size(); ++k) {
    const bool star = k < move.captions.size() && move.captions[k] == '*';
    turn.word += star ? ToLower1251(move.word[k]) : move.word[k];
  }
  turn.points = points;
  RecordTurn(z, std::move(turn));
  AddToWordList(z, WordEntry(z.WordNumber, move.word, points));
  Flash(z, true);
  SleepMy(z, 1500);
  ++z.WordNumber;
}

// The hand is empty: BonusPoints more, counted up one by one.
void GiveAllLettersBonus(Zarvek& z, int player) {
  SleepMy(z, 2000);
  const std::string points = std::to_string(z.BonusPoints);
  ShowMessage(z, z.StrPlus + points + z.StrPts, kCyan);
  RecordBonus(z, player, z.BonusPoints);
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

// The strongest level where its moves can be found; on a desk the fast
// search does not describe, the best points word.
std::optional<Move> Search(Zarvek& z, int player, const SearchWords& words, SearchSettings settings,
                           SearchHooks& hooks, bool* stopped) {
  if (settings.PCTactic != kStrongestTactic)
    return SearchMove(z, player, words, settings, hooks, stopped);
  if (!words.pack) {
    settings.PCTactic = 1;
    return SearchMove(z, player, words, settings, hooks, stopped);
  }
  const StrongChoice choice = StrongestMove(z, player, words, StrongSettingsOf(z), hooks);
  *stopped = choice.stopped;
  return choice.move;
}

}  // namespace

std::optional<Move> SearchMove(const Position& position, int player, const SearchWords& words,
                               const SearchSettings& settings, SearchHooks& hooks, bool* stopped) {
  SearchRun run(position, settings, hooks);
  MakeDeskMatrix(run, run.DeskMatrix);
  const SearchHand hand = HandOfPlayer(run, player);
  const bool literal = !words.pack || words.tried == nullptr;
  std::shared_ptr<SearchScratch> ownScratch;
  std::shared_ptr<SearchScratch>& scratch = words.scratch ? *words.scratch : ownScratch;
  const bool completed =
      literal ? ScanLiteral(run, words.words->words, hand, words.fileSize)
              : ScanFast(run, words.pack, *words.tried, scratch, hand, words.fileSize);
  if (stopped != nullptr) *stopped = !completed;
  if (!completed) return std::nullopt;
  return run.best;
}

SearchSettings SearchSettingsOf(const Zarvek& z) {
  SearchSettings s;
  s.PC_IQ = z.PC_IQ;
  s.PCTactic = z.PCTactic;
  s.WordLenLimit = z.WordLenLimit;
  s.FlagPCPureRule = z.FlagPCPureRule;
  s.FlagPCUpdateDesk = z.FlagPCUpdateDesk;
  s.PCLiteralSearch = z.PCLiteralSearch;
  s.PCFirstMoveAnyPlace = z.PCFirstMoveAnyPlace;
  return s;
}

SearchWords SearchWordsOf(Zarvek& z, const SearchSettings& settings, const Position& position) {
  SearchWords words;
  words.fileSize = DictFileSize(z);
  // Held for the whole scan: the yields may let the dictionary be read anew.
  words.words = DictionarySnapshot(z);
  if (!settings.PCLiteralSearch && FastSearchApplies(position)) {
    words.pack = PackedDictionaryFor(z, words.words);
    words.tried = &z.triedIndex;
    words.scratch = &z.searchScratch;
  }
  return words;
}

std::optional<Move> ComputerSearch(Zarvek& z, int player, bool* stopped) {
  *stopped = true;
  CreateArrDesk(z);
  const SearchSettings settings = SearchSettingsOf(z);
  ShowMessage(z, "", kVersionColour);
  const SearchWords words = SearchWordsOf(z, settings, z);
  if (!OpenForScan(z)) return std::nullopt;
  GameHooks hooks(z);
  const std::optional<Move> best = Search(z, player, words, settings, hooks, stopped);
  if (!*stopped) ShowGrad(z, words.fileSize, words.fileSize, kGradLen);
  return best;
}

std::string PCMove(Zarvek& z, int player, std::optional<Move>* laid) {
  EnableMainWindow(z, z.ui, false);
  for (int i = 0; i < 3; ++i) PCRetStars(z, player);
  bool stopped = false;
  const std::optional<Move> best = ComputerSearch(z, player, &stopped);
  if (stopped) return "";

  std::string result;
  if (best) {
    LayBestWord(z, player, *best);
    if (laid != nullptr) *laid = best;
    result = best->word;
    // Leaving, asked for while the word was laid, is asked now that it lies.
    z.steps.TakeExitRequest(z);
  }
  const bool left = !z.FlagGameInAction;
  if (!left && IHaveNLetters(z, player) == 0) {
    GiveAllLettersBonus(z, player);
    result.clear();
  }
  EnableMainWindow(z, z.ui, true);
  CloseComputerMove(z);
  return left ? "" : result;
}

void MakeDeskMatrix(const DeskState& desk, std::array<std::array<int, 17>, 17>& matrix) {
  for (int y = 1; y <= kDeskSize; ++y) {
    int empty = 0;
    for (int x = 1; x <= kDeskSize; ++x) empty += desk.ArrDesk[x][y].empty() ? 1 : 0;
    matrix[16][y] = (empty != kDeskSize && empty != 0) ? 1 : 0;
  }
  for (int x = 1; x <= kDeskSize; ++x) {
    int empty = 0;
    for (int y = 1; y <= kDeskSize; ++y) empty += desk.ArrDesk[x][y].empty() ? 1 : 0;
    matrix[x][16] = (empty != kDeskSize && empty != 0) ? 1 : 0;
  }
}

void btnPCMove_Click(Zarvek& z) {
  PCMove(z, 2);
  SleepMy(z, 0);
}

}  // namespace zarvek
