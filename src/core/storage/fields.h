// The sequential-file item syntax shared by every reader of the game's text
// files (dictionary, help, saved game, configuration): one item per line or
// per comma, leading blanks skipped, an item in double quotes running to the
// closing quote across line ends, #TRUE#/#FALSE# for booleans.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "core/model/cp1251.h"  // TrimBlanks

namespace zarvek {

class FieldReader {
 public:
  explicit FieldReader(std::string_view bytes) : bytes_(bytes) {}

  bool AtEnd() const { return pos_ >= bytes_.size(); }
  // The next item, or nullopt at the end of the input.
  std::optional<std::string> Next();
  // The same item as a view into the input, for readers that keep few items.
  std::optional<std::string_view> NextView();
  // The next item read as a boolean (#TRUE# / #FALSE#) or a 16-bit integer;
  // nullopt when the item is missing or does not read as one.
  std::optional<bool> NextBool();
  std::optional<int> NextInt();
  // The next item as a 32-bit integer, for values the 16 bits cannot hold
  // (a broker's port).
  std::optional<int> NextWideInt();
  // The rest of the current line as it stands (no blank skipping, no quote
  // handling), for header lines whose text is not checked; nullopt at the end.
  std::optional<std::string> NextLine();
  // Whether the last item read was written in quotes, and whether its closing
  // quote was found (a file cut short inside a quoted item has none).
  bool LastWasQuoted() const { return lastQuoted_; }
  bool LastQuoteClosed() const { return lastClosed_; }

 private:
  void SkipBlanks();
  void SkipDelimiter();
  std::string_view ReadQuoted();
  std::string_view ReadPlain();

  std::string_view bytes_;
  std::size_t pos_ = 0;
  bool lastQuoted_ = false;
  bool lastClosed_ = true;
};

inline const char* BoolField(bool value) {
  return value ? "#TRUE#" : "#FALSE#";
}
// A text written as a plain field; put in quotes only when it would not read
// back as one (a comma, or blanks at its ends). Double quotes cannot be held
// by the syntax and are dropped.
std::string TextField(std::string_view text);
std::optional<bool> ParseBoolField(std::string_view field);
// A decimal integer in the 16-bit range, blanks around it allowed.
std::optional<int> ParseIntField(std::string_view field);
// The same in the 32-bit range.
std::optional<int> ParseWideIntField(std::string_view field);

}  // namespace zarvek
