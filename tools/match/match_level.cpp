/*
 * Converts a level to text and back through one shared table, so the names ParseLevel accepts are
 * those Level::Name prints. For example, "longest@40" becomes tactic 3 at strength 40, and Name
 * writes the same text again.
 */
#include "match_level.h"

#include <charconv>

#include "core/storage/settings.h"

namespace zarvek::match {

const std::vector<LevelName>& LevelNames() {
  static const std::vector<LevelName> names = {
      {"ratio", Kind::Tactic, 0, "tactic 0: the most points per letter spent"},
      {"points", Kind::Tactic, 1, "tactic 1: the most points, ties to fewer letters"},
      {"spend", Kind::Tactic, 2, "tactic 2: the most points, ties to more letters"},
      {"longest", Kind::Tactic, 3, "tactic 3: the most letters spent, ties to more points"},
      {"static", Kind::Static, 4, "the strongest level without simulation: points and leave"},
      {"strongest", Kind::Strongest, 4, "tactic 4: leave values, simulation, endgame search"},
  };
  return names;
}

std::string Level::Name() const {
  std::string name = "?";
  for (const LevelName& n : LevelNames()) {
    // Several rows share Kind::Tactic, so there the number decides; for the other kinds it is
    // ignored. A tactic number with no row leaves "?".
    if (n.kind == kind && (kind != Kind::Tactic || n.tactic == tactic)) name = n.name;
  }
  name += '@';
  name += std::to_string(strength);
  return name;
}

std::optional<Level> ParseLevel(std::string_view text) {
  const std::size_t at = text.find('@');
  const std::string_view name = text.substr(0, at);
  Level level;
  bool known = false;
  for (const LevelName& n : LevelNames()) {
    if (name == n.name) {
      level.kind = n.kind;
      level.tactic = n.tactic;
      known = true;
    }
  }
  if (!known) return std::nullopt;
  // Without '@' the strength stays at Level's default of 100.
  if (at == std::string_view::npos) return level;
  const std::string_view digits = text.substr(at + 1);
  const auto [end, error] =
      std::from_chars(digits.data(), digits.data() + digits.size(), level.strength);
  // from_chars stops at the first character that is no digit, so the end check rejects "70x";
  // "points@" fails with an error instead.
  if (error != std::errc{} || end != digits.data() + digits.size()) return std::nullopt;
  if (level.strength < kPCIQRow.low || level.strength > kPCIQRow.high) return std::nullopt;
  return level;
}

}  // namespace zarvek::match
