// The levels a match sets against each other, by name: the five tactics of
// the settings dialog and the strongest level's static evaluation alone,
// each at a strength (the slider's percentage of the dictionary), written
// "points@70".
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zarvek::match {

// The tactics play greedily; the strongest level weighs the leave and
// simulates, and static is the same without the simulation.
enum class Kind { Tactic, Static, Strongest };

struct Level {
  Kind kind = Kind::Tactic;
  int tactic = 1;      // PCTactic of a tactic
  int strength = 100;  // PC_IQ
  std::string Name() const;
};

struct LevelName {
  const char* name;
  Kind kind;
  int tactic;
  const char* means;
};

// Every level by name, in the order --help lists them.
const std::vector<LevelName>& LevelNames();

// "points", "longest@40" ...; nullopt for an unknown name or a strength
// outside the slider's range.
std::optional<Level> ParseLevel(std::string_view text);

}  // namespace zarvek::match
