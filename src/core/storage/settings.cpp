/*
 * Resets the playing options but not the file paths; the values repeat the member initialisers in
 * Settings, so change both together.
 */
#include "core/storage/settings.h"

namespace zarvek {

void ApplyDefaultSettings(Settings& s) {
  s.FlagPlaySound = true;
  s.FlagHideToTray = false;
  s.FlagPCUpdateDesk = false;
  s.FlagPCPureRule = false;
  s.FlagPCRetStars = true;
  s.FlagPlayerPureRule = false;
  s.PC_IQ = 100;
  s.PointsLimit = 0;
  s.WordLenLimit = 2;
  s.BonusPoints = 15;
  s.PCTactic = 3;
  s.Player1Name = "Player-1";
  s.Player2Name = "Player-2";
}

}  // namespace zarvek
