// A game state over a recording port, seeded, with the English language's
// texts installed and the desk cleared, as after start-up.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "core/zarvek.h"
#include "support/recording_port.h"

namespace zarvek::testing {

class GameTest : public ::testing::Test {
 protected:
  GameTest();

  // Lays `rows` (15 strings of 15 characters, '.' empty) on the desk as Old
  // letters; lower-case letters are laid as New.
  void SetDesk(std::initializer_list<const char*> rows);
  // Puts `letters` into player `player`'s slots 1..n (' ' leaves a slot empty).
  void SetHand(int player, const std::string& letters);

  RecordingPort port;
  Zarvek z{port, 12345};
};

}  // namespace zarvek::testing
