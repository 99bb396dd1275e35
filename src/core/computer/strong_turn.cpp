/*
 * Gathers the game's settings into the plain StrongSettings that the search reads, with the leave
 * table of the selected language loaded on first use and kept in the game until another language
 * is asked for.
 */
#include "core/computer/strong_turn.h"

#include "core/computer/leave.h"
#include "core/computer/strongest.h"
#include "core/console/console.h"
#include "core/model/alphabet.h"
#include "core/storage/shipped_files.h"
#include "core/zarvek.h"

namespace zarvek {

namespace {

std::shared_ptr<const LeaveTable> LeaveTableOf(Zarvek& z) {
  const Alphabet* alphabet = BuiltInAlphabet(z.FlagSelLanguage);
  if (alphabet == nullptr) return nullptr;
  // Both tests are needed: a table read for another language must not be reused. Replacing it
  // below leaves settings already handed out intact, since they share ownership of the old one.
  if (z.leaveTable && z.leaveLanguage == z.FlagSelLanguage) return z.leaveTable;
  std::string note;
  const std::string path = ShippedOrOwnPath(z.ShippedFolder, LeavePath(*alphabet));
  z.leaveTable = std::make_shared<const LeaveTable>(LoadLeaveTable(path, *alphabet, &note));
  z.leaveLanguage = z.FlagSelLanguage;
  if (!note.empty()) AddCommentToConsole(z, note);
  return z.leaveTable;
}

}  // namespace

StrongSettings StrongSettingsOf(Zarvek& z) {
  StrongSettings s;
  s.language = z.FlagSelLanguage;
  s.bonusPoints = z.BonusPoints;
  s.wordLenLimit = z.WordLenLimit;
  s.pureRule = z.FlagPCPureRule;
  s.anyPlace = z.PCFirstMoveAnyPlace;
  s.strength = z.PC_IQ;
  s.budgetMs = z.StrongBudgetMs;
  s.threads = z.StrongThreads;
  s.simulate = z.StrongSimulate;
  s.timeCap = z.StrongTimeCap;
  // Null for a language without a built-in alphabet; StrongestMove then uses its own fallback.
  s.leave = LeaveTableOf(z);
  return s;
}

}  // namespace zarvek
