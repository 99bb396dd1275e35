// A new release's word list merged with the player's copy of the old one.
#include "core/rules/word_list_upgrade.h"

#include <gtest/gtest.h>

#include <initializer_list>

namespace zarvek::testing {
namespace {

struct MergeCase {
  const char* name;
  std::string oldShipped, newShipped, player, merged;
};

class MergeWordListsTest : public ::testing::TestWithParam<MergeCase> {};

TEST_P(MergeWordListsTest, KeepsTheNewListAndThePlayersWords) {
  const MergeCase& c = GetParam();
  EXPECT_EQ(MergeWordLists(c.oldShipped, c.newShipped, c.player, "").copy, c.merged);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MergeWordListsTest,
    ::testing::Values(
        MergeCase{"added_words_follow_the_new_list", "\"cat\"\r\n\"dog\"\r\n",
                  "\"cat\"\r\n\"cow\"\r\n\"dog\"\r\n",
                  "\"cat\"\r\n\"dog\"\r\n\"zebu\"\r\n\"yak\"\r\n",
                  "\"cat\"\r\n\"cow\"\r\n\"dog\"\r\n\"zebu\"\r\n\"yak\"\r\n"},
        // The release dropped "dog": it is not the player's word, so it goes.
        MergeCase{"a_dropped_word_goes", "\"cat\"\r\n\"dog\"\r\n", "\"cat\"\r\n",
                  "\"cat\"\r\n\"dog\"\r\n\"emu\"\r\n", "\"cat\"\r\n\"emu\"\r\n"},
        // A word the player added that the release now ships is not doubled.
        MergeCase{"an_added_word_now_shipped_is_kept_once", "\"cat\"\r\n", "\"cat\"\r\n\"emu\"\r\n",
                  "\"cat\"\r\n\"emu\"\r\n\"emu\"\r\n", "\"cat\"\r\n\"emu\"\r\n"},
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
        // A copy a text editor saved as UTF-8: its shipped words are known
        // by their letters ("кот"), the player's words keep their bytes
        // ("ЁЖ", "café").
        MergeCase{"utf8_copy_keeps_its_lines_byte_for_byte", "\"\xEA\xEE\xF2\"\r\n",
                  "\"\xEA\xEE\xF2\"\r\n\"\xEC\xFB\xF8\xFC\"\r\n",
                  "\xD0\xBA\xD0\xBE\xD1\x82\r\n\xD0\x81\xD0\x96\r\ncaf\xC3\xA9\r\n",
                  "\"\xEA\xEE\xF2\"\r\n\"\xEC\xFB\xF8\xFC\"\r\n\"\xD0\x81\xD0\x96\"\r\n"
                  "\"caf\xC3\xA9\"\r\n"},
        MergeCase{"missing_copy_gives_the_new_list", "\"cat\"\r\n", "\"cow\"\r\n", "",
                  "\"cow\"\r\n"}),
    [](const auto& info) { return std::string(info.param.name); });

std::string Words(std::initializer_list<const char*> words) {
  std::string bytes;
  for (const char* w : words) bytes += std::string("\"") + w + "\"\r\n";
  return bytes;
}

// Merging twice gives the same copy and record: a start that stops between
// writing the copy and recording its origin loses nothing and doubles
// nothing, nor does it take the release's new words for the player's.
TEST(MergeWordLists, IsSettledAfterOneMerge) {
  const std::string oldList = Words({"cat", "dog"});
  const std::string newList = Words({"cat", "cow"});
  const UpgradedWordList once = MergeWordLists(oldList, newList, oldList + Words({"yak"}), "");
  EXPECT_TRUE(once.added.starts_with("#shipped ")) << once.added;
  EXPECT_TRUE(once.added.ends_with("\r\n" + Words({"yak"}))) << once.added;
  const UpgradedWordList twice = MergeWordLists(oldList, newList, once.copy, once.added);
  EXPECT_EQ(twice.copy, once.copy);
  EXPECT_EQ(twice.added, once.added);
  EXPECT_EQ(MergeWordLists(newList, newList, once.copy, once.added).copy, once.copy);
  // The stopped start still let the game run (its origin could not be
  // written): a word added since is the player's too.
  const UpgradedWordList later =
      MergeWordLists(oldList, newList, once.copy + Words({"owl"}), once.added);
  EXPECT_EQ(later.copy, once.copy + Words({"owl"}));
  EXPECT_TRUE(later.added.ends_with(Words({"yak", "owl"})));
}

// Three releases: the second ships the word the player added, the third drops
// it again (and a shipped word with it); the player's word stays.
TEST(MergeWordLists, AddedWordOutlivesAReleaseThatShippedIt) {
  const std::string r1 = Words({"cat", "dog"});
  const std::string r2 = Words({"cat", "dog", "yak"});
  const std::string r3 = Words({"cat"});
  const UpgradedWordList second = MergeWordLists(r1, r2, r1 + Words({"yak", "emu"}), "");
  EXPECT_EQ(second.copy, Words({"cat", "dog", "yak", "emu"}));
  EXPECT_TRUE(second.added.ends_with("\r\n" + Words({"yak", "emu"}))) << second.added;
  // In between, the player takes "emu" out by hand: no longer the player's.
  const UpgradedWordList third = MergeWordLists(r2, r3, r2, second.added);
  EXPECT_EQ(third.copy, Words({"cat", "yak"}));
  EXPECT_TRUE(third.added.ends_with("\r\n" + Words({"yak"}))) << third.added;
}

}  // namespace
}  // namespace zarvek::testing
