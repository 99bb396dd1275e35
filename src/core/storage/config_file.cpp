// The settings file: a header line and fourteen values, one per line, in a
// fixed order that differs from the dialog's. Reader and writer walk the same
// table so they cannot drift apart. A file that cannot be read whole gives the
// "Default Settings" values and English rather than a half-read mix; values
// out of the dialog's ranges are clamped, since the dialog could not show them.
// Newer settings follow as further lines: a program that knows only the
// fourteen stops reading before them, and a file without them (written by such
// a program) gives those settings their defaults.
#include "core/storage/config_file.h"

#include <algorithm>
#include <array>
#include <limits>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "core/console/console.h"
#include "core/storage/fields.h"
#include "core/storage/files.h"
#include "core/zarvek.h"

namespace zarvek {

namespace {

constexpr const char* kHeader = "Don't modify this file !";
constexpr const char* kCrLf = "\r\n";
constexpr std::size_t kNameLength = 10;
constexpr std::size_t kBrokerTextLength = 255;
// Sixteen short lines; a file of this size is something else.
constexpr std::size_t kMaxFileBytes = 64 * 1024;

struct IntSetting {
  int Settings::*field;
  IntSettingRow row;
};
struct NameSetting {
  std::string Settings::*field;
  NameSettingRow row;
  std::size_t limit = kNameLength;
};
using ConfigLine = std::variant<bool Settings::*, IntSetting, NameSetting>;

// Lines 2 to 15 of the file.
const std::array<ConfigLine, 14> kLines = {
    IntSetting{&Settings::FlagSelLanguage, kSelLanguageRow},
    &Settings::FlagPlaySound,
    &Settings::FlagHideToTray,
    &Settings::FlagPCUpdateDesk,
    &Settings::FlagPCPureRule,
    &Settings::FlagPCRetStars,
    &Settings::FlagPlayerPureRule,
    IntSetting{&Settings::PCTactic, kPCTacticRow},
    IntSetting{&Settings::PC_IQ, kPCIQRow},
    IntSetting{&Settings::PointsLimit, kPointsLimitRow},
    IntSetting{&Settings::WordLenLimit, kWordLenLimitRow},
    IntSetting{&Settings::BonusPoints, kBonusPointsRow},
    NameSetting{&Settings::Player1Name, kPlayer1NameRow},
    NameSetting{&Settings::Player2Name, kPlayer2NameRow},
};

// Lines 16 on: each may be missing; a damaged one is noted and takes its default.
const std::array<ConfigLine, 6> kLaterLines = {
    &Settings::FlagBonusMarks,
    NameSetting{&Settings::BrokerAdress, kBrokerAdressRow, kBrokerTextLength},
    IntSetting{&Settings::BrokerPort, kBrokerPortRow},
    &Settings::BrokerTls,
    NameSetting{&Settings::BrokerUser, kBrokerUserRow, kBrokerTextLength},
    NameSetting{&Settings::BrokerPassword, kBrokerPasswordRow, kBrokerTextLength},
};

struct LineWriter {
  const Settings& s;
  std::string operator()(bool Settings::*field) const { return BoolField(s.*field); }
  std::string operator()(const IntSetting& line) const { return std::to_string(s.*line.field); }
  std::string operator()(const NameSetting& line) const { return TextField(s.*line.field); }
};

// Reads one line's value into `s`; false when the field is missing or does
// not read as its type. Range problems are fixed and reported in `notes`.
struct LineReader {
  FieldReader& in;
  Settings& s;
  std::vector<std::string>& notes;

  bool operator()(bool Settings::*field) const {
    const auto value = in.NextBool();
    if (value) s.*field = *value;
    return value.has_value();
  }
  bool operator()(const IntSetting& line) const {
    // A row whose range is wider than the classic 16 bits (a broker's port
    // above 32767) reads as wide.
    const bool wide = line.row.high > std::numeric_limits<short>::max();
    const auto value = wide ? in.NextWideInt() : in.NextInt();
    if (!value) return false;
    s.*line.field = std::clamp(*value, line.row.low, line.row.high);
    if (s.*line.field != *value) {
      notes.push_back(std::string(line.row.name) + " " + std::to_string(*value) +
                      " is out of range, " + std::to_string(s.*line.field) + " used.");
    }
    return true;
  }
  bool operator()(const NameSetting& line) const {
    auto value = in.Next();
    if (!value || !in.LastQuoteClosed()) return false;
    if (value->size() > line.limit) {
      value->resize(line.limit);
      notes.push_back(std::string(line.row.name) + " cut to " + std::to_string(line.limit) +
                      " characters.");
    }
    s.*line.field = *value;
    return true;
  }
};

std::vector<std::string> UseDefaults(Zarvek& z, const std::string& why) {
  ApplyDefaultSettings(z);
  z.FlagSelLanguage = kSelLanguageRow.byDefault;
  return {"Settings file " + z.ConfigPath + " " + why + "; default settings used."};
}

// Gives one line's setting the value it has in `from`.
struct LineCopier {
  const Settings& from;
  Settings& to;
  void operator()(bool Settings::*field) const { to.*field = from.*field; }
  void operator()(const IntSetting& line) const { to.*line.field = from.*line.field; }
  void operator()(const NameSetting& line) const { to.*line.field = from.*line.field; }
};

// The later lines present and readable, up to the first damaged one; the
// others take their defaults.
void ReadLaterLines(FieldReader& in, Settings& read, std::vector<std::string>& notes) {
  const Settings defaults;
  bool readable = true;
  for (std::size_t i = 0; i < kLaterLines.size(); ++i) {
    const ConfigLine& line = kLaterLines[i];
    const bool present = readable && !in.AtEnd();
    if (present && std::visit(LineReader{in, read, notes}, line)) continue;
    if (present) {
      notes.push_back("line " + std::to_string(kLines.size() + 2 + i) +
                      " is damaged; the default used from there on.");
      readable = false;
    }
    std::visit(LineCopier{defaults, read}, line);
  }
}

}  // namespace

std::vector<std::string> AutoReadConfigFile(Zarvek& z) {
  bool tooLarge = false;
  const auto bytes = ReadFileStart(z.ConfigPath, kMaxFileBytes, &tooLarge);
  if (!bytes) return UseDefaults(z, "is missing or cannot be read");
  if (tooLarge) return UseDefaults(z, "is too large");
  FieldReader in(*bytes);
  if (!in.NextLine()) return UseDefaults(z, "is empty");
  Settings read = z;
  std::vector<std::string> notes;
  for (std::size_t i = 0; i < kLines.size(); ++i) {
    const bool atEnd = in.AtEnd();
    if (!std::visit(LineReader{in, read, notes}, kLines[i])) {
      const std::string line = std::to_string(i + 2);
      return UseDefaults(z, atEnd ? "ends before line " + line : "is damaged at line " + line);
    }
  }
  ReadLaterLines(in, read, notes);
  // `read` started as a copy of every setting, so this changes only the file's values.
  static_cast<Settings&>(z) = read;
  for (std::string& note : notes) note = "Settings file: " + note;
  return notes;
}

bool AutoWriteConfigFile(Zarvek& z) {
  std::string bytes = std::string(kHeader) + kCrLf;
  for (const ConfigLine& line : kLines) bytes += std::visit(LineWriter{z}, line) + kCrLf;
  for (const ConfigLine& line : kLaterLines) bytes += std::visit(LineWriter{z}, line) + kCrLf;
  // Owner-only: the file keeps the broker's password.
  return ReplaceFileAtomically(z.ConfigPath, bytes, nullptr, true);
}

}  // namespace zarvek
