/*
 * Copies the same byDefault constants that initialise a new Settings, one assignment per setting,
 * so a setting added to the rows is reset only once it has a line here; broker fields and paths
 * keep their values.
 */
#include "core/storage/settings.h"

namespace zarvek {

void ApplyDefaultSettings(Settings& s) {
  s.FlagPlaySound = kPlaySoundRow.byDefault;
  s.FlagHideToTray = kHideToTrayRow.byDefault;
  s.FlagPCUpdateDesk = kPCUpdateDeskRow.byDefault;
  s.FlagPCPureRule = kPCPureRuleRow.byDefault;
  s.FlagPCRetStars = kPCRetStarsRow.byDefault;
  s.FlagPlayerPureRule = kPlayerPureRuleRow.byDefault;
  s.PC_IQ = kPCIQRow.byDefault;
  s.PointsLimit = kPointsLimitRow.byDefault;
  s.WordLenLimit = kWordLenLimitRow.byDefault;
  s.BonusPoints = kBonusPointsRow.byDefault;
  s.PCTactic = kPCTacticRow.byDefault;
  s.Player1Name = kPlayer1NameRow.byDefault;
  s.Player2Name = kPlayer2NameRow.byDefault;
  s.FlagBonusMarks = kBonusMarksRow.byDefault;
}

}  // namespace zarvek
