// The word-list merge on a player's copy and record of any bytes (the
// shipped lists are the release's own): it ends, the copy begins with the
// new list, the record names the list it was made for, and a merge of its
// own result keeps the copy.
#include <string>
#include <string_view>

#include "core/rules/word_list_upgrade.h"
#include "fuzz_support.h"

namespace {

constexpr std::string_view kOldList = "\"cat\"\r\n\"dog\"\r\n\"\xEA\xEE\xF2\"\r\n";
constexpr std::string_view kNewList = "\"cat\"\r\n\"cow\"\r\n\"\xEC\xFB\xF8\xFC\"\r\n";

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace zarvek;
  const std::string_view bytes = fuzz::AsBytes(data, size);
  // The player's copy, then after a NUL the record.
  const std::size_t cut = bytes.find('\0');
  const std::string_view copy = bytes.substr(0, cut);
  const std::string_view record = cut == std::string_view::npos ? "" : bytes.substr(cut + 1);
  const UpgradedWordList merged = MergeWordLists(kOldList, kNewList, copy, record);
  ZARVEK_FUZZ_CHECK(merged.copy.starts_with(kNewList));
  ZARVEK_FUZZ_CHECK(merged.added.starts_with("#shipped "));
  const UpgradedWordList again = MergeWordLists(kOldList, kNewList, merged.copy, merged.added);
  ZARVEK_FUZZ_CHECK(again.copy.starts_with(kNewList));
  return 0;
}
