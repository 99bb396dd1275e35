// The item tokenizer on any bytes: every read ends, each item keeps the
// syntax's promises, and a text written as a field reads back as itself.
#include <algorithm>
#include <string>

#include "core/storage/fields.h"
#include "fuzz_support.h"

namespace zarvek::fuzz {
namespace {

bool HasNone(const std::string& text, std::string_view chars) {
  return text.find_first_of(chars) == std::string::npos;
}

void CheckItem(const FieldReader& in, const std::string& item) {
  if (in.LastWasQuoted()) {
    ZARVEK_FUZZ_CHECK(HasNone(item, "\""));
  } else {
    ZARVEK_FUZZ_CHECK(HasNone(item, ",\r\n"));
    ZARVEK_FUZZ_CHECK(TrimBlanks(item) == item);
  }
}

// Every call that returns something consumes at least one byte.
void ReadItems(std::string_view bytes) {
  FieldReader in(bytes);
  std::size_t reads = 0;
  while (const auto item = in.Next()) {
    CheckItem(in, *item);
    ZARVEK_FUZZ_CHECK(++reads <= bytes.size());
  }
  ZARVEK_FUZZ_CHECK(in.AtEnd());
}

// The typed reads and the header-line read mixed, as the file readers use them.
void ReadMixed(std::string_view bytes) {
  FieldReader in(bytes);
  std::size_t reads = 0;
  while (!in.AtEnd()) {
    switch (reads % 4) {
      case 0:
        ZARVEK_FUZZ_CHECK(in.NextLine().has_value());
        break;
      case 1:
        in.NextBool();
        break;
      case 2:
        if (const auto value = in.NextInt()) ZARVEK_FUZZ_CHECK(*value >= -32768 && *value <= 32767);
        break;
      default:
        ZARVEK_FUZZ_CHECK(in.Next().has_value());
        break;
    }
    ZARVEK_FUZZ_CHECK(++reads <= bytes.size());
  }
  ZARVEK_FUZZ_CHECK(!in.Next() && !in.NextLine());
}

// What the writers put on a line reads back as the text without its quotes,
// and nothing more follows.
void CheckTextField(std::string_view bytes) {
  std::string expected(bytes);
  expected.erase(std::remove(expected.begin(), expected.end(), '"'), expected.end());
  const std::string line = TextField(bytes) + "\r\n";
  FieldReader in(line);
  const auto item = in.Next();
  ZARVEK_FUZZ_CHECK(item && *item == expected);
  ZARVEK_FUZZ_CHECK(in.LastQuoteClosed());
  ZARVEK_FUZZ_CHECK(in.AtEnd());
}

void CheckInt(std::string_view bytes) {
  const auto value = ParseIntField(bytes);
  if (value) ZARVEK_FUZZ_CHECK(ParseIntField(std::to_string(*value)) == value);
}

}  // namespace
}  // namespace zarvek::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace zarvek::fuzz;
  const std::string_view bytes = AsBytes(data, size);
  ReadItems(bytes);
  ReadMixed(bytes);
  CheckTextField(bytes);
  CheckInt(bytes);
  zarvek::ParseBoolField(bytes);
  return 0;
}
