/*
 * Splits text held in memory into items and turns single items into booleans and integers.
 * FieldReader moves one position forward through the bytes: NextView skips blanks, reads a quoted
 * or plain item and steps over its delimiter, and Next and the typed reads build on it. An item
 * that does not parse is consumed all the same, so it cannot be read again as another type.
 * TextField is the writing side of the same syntax.
 */
#include "core/storage/fields.h"

#include <charconv>
#include <limits>

namespace zarvek {

namespace {
bool IsBlank(char c) {
  return c == ' ' || c == '\t';
}
bool IsLineEnd(char c) {
  return c == '\r' || c == '\n';
}
}  // namespace

std::string TextField(std::string_view text) {
  std::string plain;
  for (const char c : text) {
    if (c != '"') plain += c;
  }
  // ReadPlain would trim blanks at the ends and stop at a comma or line end, so such texts go in
  // quotes: a,b is written as "a,b".
  const bool needsQuotes =
      plain.find_first_of(",\r\n") != std::string::npos || TrimBlanks(plain) != plain;
  return needsQuotes ? '"' + plain + '"' : plain;
}

void FieldReader::SkipBlanks() {
  while (pos_ < bytes_.size() && IsBlank(bytes_[pos_])) ++pos_;
}

// After an item: blanks, then one comma or one line end (CR LF, CR or LF).
void FieldReader::SkipDelimiter() {
  SkipBlanks();
  if (pos_ >= bytes_.size()) return;
  if (bytes_[pos_] == ',') {
    ++pos_;
  } else if (bytes_[pos_] == '\r') {
    ++pos_;
    // CR LF counts as one line end; taking only the CR would make the LF read as an extra empty
    // item.
    if (pos_ < bytes_.size() && bytes_[pos_] == '\n') ++pos_;
  } else if (bytes_[pos_] == '\n') {
    ++pos_;
  }
}

std::string_view FieldReader::ReadQuoted() {
  ++pos_;  // opening quote
  const std::size_t close = bytes_.find('"', pos_);
  const std::size_t end = close == std::string_view::npos ? bytes_.size() : close;
  const std::string_view item = bytes_.substr(pos_, end - pos_);
  lastClosed_ = close != std::string_view::npos;
  pos_ = close == std::string_view::npos ? bytes_.size() : close + 1;
  // Anything between the closing quote and the delimiter is dropped.
  while (pos_ < bytes_.size() && bytes_[pos_] != ',' && !IsLineEnd(bytes_[pos_])) ++pos_;
  return item;
}

std::string_view FieldReader::ReadPlain() {
  const std::size_t start = pos_;
  while (pos_ < bytes_.size() && bytes_[pos_] != ',' && !IsLineEnd(bytes_[pos_])) ++pos_;
  return TrimBlanks(bytes_.substr(start, pos_ - start));
}

std::optional<std::string_view> FieldReader::NextView() {
  // Tested before blanks are skipped, so blanks alone at the end of the input still give one empty
  // item.
  if (AtEnd()) return std::nullopt;
  SkipBlanks();
  lastQuoted_ = pos_ < bytes_.size() && bytes_[pos_] == '"';
  lastClosed_ = true;
  const std::string_view item = lastQuoted_ ? ReadQuoted() : ReadPlain();
  SkipDelimiter();
  return item;
}

std::optional<std::string> FieldReader::Next() {
  const std::optional<std::string_view> item = NextView();
  if (!item) return std::nullopt;
  return std::string(*item);
}

std::optional<std::string> FieldReader::NextLine() {
  if (AtEnd()) return std::nullopt;
  const std::size_t start = pos_;
  while (pos_ < bytes_.size() && !IsLineEnd(bytes_[pos_])) ++pos_;
  std::string line(bytes_.substr(start, pos_ - start));
  if (pos_ < bytes_.size() && bytes_[pos_] == '\r') ++pos_;
  if (pos_ < bytes_.size() && bytes_[pos_] == '\n') ++pos_;
  lastQuoted_ = false;
  lastClosed_ = true;
  return line;
}

std::optional<bool> FieldReader::NextBool() {
  const auto item = Next();
  return item ? ParseBoolField(*item) : std::nullopt;
}

std::optional<int> FieldReader::NextInt() {
  const auto item = Next();
  return item ? ParseIntField(*item) : std::nullopt;
}

std::optional<int> FieldReader::NextWideInt() {
  const auto item = Next();
  return item ? ParseWideIntField(*item) : std::nullopt;
}

std::optional<bool> ParseBoolField(std::string_view field) {
  field = TrimBlanks(field);
  if (field == "#TRUE#") return true;
  if (field == "#FALSE#") return false;
  return std::nullopt;
}

std::optional<int> ParseWideIntField(std::string_view field) {
  field = TrimBlanks(field);
  // from_chars takes a minus sign but no plus, so a leading plus is removed first: +12 reads as
  // 12.
  if (!field.empty() && field.front() == '+') field.remove_prefix(1);
  int value = 0;
  const auto [end, ec] = std::from_chars(field.data(), field.data() + field.size(), value);
  // The end check refuses trailing text: 12x stops at the x and gives nullopt, as does a number
  // too big for int.
  if (ec != std::errc{} || end != field.data() + field.size() || field.empty()) return std::nullopt;
  return value;
}

// Parses wide first and checks the range afterwards, so 40000 is refused here but accepted by
// ParseWideIntField.
std::optional<int> ParseIntField(std::string_view field) {
  const auto value = ParseWideIntField(field);
  if (!value || *value < std::numeric_limits<short>::min() ||
      *value > std::numeric_limits<short>::max()) {
    return std::nullopt;
  }
  return value;
}

}  // namespace zarvek
