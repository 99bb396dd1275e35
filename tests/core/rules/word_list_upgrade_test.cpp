// A new release's word list merged with the player's copy of the old one.
#include "core/rules/word_list_upgrade.h"

#include <gtest/gtest.h>

namespace zarvek::testing {
namespace {

struct MergeCase {
  const char* name;
  std::string oldShipped, newShipped, player, merged;
};

class MergeWordListsTest : public ::testing::TestWithParam<MergeCase> {};

TEST_P(MergeWordListsTest, KeepsTheNewListAndThePlayersWords) {
  const MergeCase& c = GetParam();
  EXPECT_EQ(MergeWordLists(c.oldShipped, c.newShipped, c.player), c.merged);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MergeWordListsTest,
    ::testing::Values(MergeCase{"added_words_follow_the_new_list", "\"cat\"\r\n\"dog\"\r\n",
                                "\"cat\"\r\n\"cow\"\r\n\"dog\"\r\n",
                                "\"cat\"\r\n\"dog\"\r\n\"zebu\"\r\n\"yak\"\r\n",
                                "\"cat\"\r\n\"cow\"\r\n\"dog\"\r\n\"zebu\"\r\n\"yak\"\r\n"},
                      // The release dropped "dog": it is not the player's word, so it goes.
                      MergeCase{"a_dropped_word_goes", "\"cat\"\r\n\"dog\"\r\n", "\"cat\"\r\n",
                                "\"cat\"\r\n\"dog\"\r\n\"emu\"\r\n", "\"cat\"\r\n\"emu\"\r\n"},
                      // A word the player added that the release now ships is not doubled.
                      MergeCase{"an_added_word_now_shipped_is_kept_once", "\"cat\"\r\n",
                                "\"cat\"\r\n\"emu\"\r\n", "\"cat\"\r\n\"emu\"\r\n\"emu\"\r\n",
                                "\"cat\"\r\n\"emu\"\r\n"},
                      // Unknown origin (a copy from before the player's lists were tracked):
                      // nothing outside the new list is lost.
                      MergeCase{"unknown_origin_keeps_every_other_word", "", "\"cat\"\r\n",
                                "\"cat\"\r\n\"dog\"\r\n", "\"cat\"\r\n\"dog\"\r\n"},
                      // Hand-edited copies: unquoted items, other case, blanks, no last line
                      // end; words are compared as the dictionary compares them.
                      MergeCase{"hand_edited_items_compare_as_words", "\"cat\"\r\n", "\"cat\"",
                                "  CAT\r\nGnu \r\n\r\n\"owl", "\"cat\"\r\n\"gnu\"\r\n\"owl\"\r\n"},
                      MergeCase{"russian_words_fold_case_in_cp1251", "\"\xEA\xEE\xF2\"\r\n",
                                "\"\xEA\xEE\xF2\"\r\n", "\"\xEA\xEE\xF2\"\r\n\"\xC5\xC6\"\r\n",
                                "\"\xEA\xEE\xF2\"\r\n\"\xE5\xE6\"\r\n"},
                      MergeCase{"missing_copy_gives_the_new_list", "\"cat\"\r\n", "\"cow\"\r\n", "",
                                "\"cow\"\r\n"}),
    [](const auto& info) { return std::string(info.param.name); });

// Merging twice gives the same copy: a start that stops between writing the
// copy and recording its origin loses nothing and doubles nothing.
TEST(MergeWordLists, IsSettledAfterOneMerge) {
  const std::string oldList = "\"cat\"\r\n\"dog\"\r\n";
  const std::string newList = "\"cat\"\r\n\"cow\"\r\n";
  const std::string once = MergeWordLists(oldList, newList, oldList + "\"yak\"\r\n");
  EXPECT_EQ(MergeWordLists(oldList, newList, once), once);
  EXPECT_EQ(MergeWordLists(newList, newList, once), once);
}

}  // namespace
}  // namespace zarvek::testing
