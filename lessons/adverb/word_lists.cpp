// Exercise 18, page 33: twenty adverbs to find in a paragraph, and no other adverb
// in it (no "not", "so", "there" or "then" but where one is a target).
#include "lessons/adverb/word_lists.hpp"

#include "lessons/exercise_forms.hpp"

namespace zeb::adverb {

// The listed words stand in the order in which the paragraph uses them and are spelled as they are
// there, so "Soon" and "Early" keep the capitals that open their sentences. The paragraph and the
// list must change together: a new adverb in the story needs a place in the list, and a word
// dropped from the story must leave it. That is why "not" is listed, from "did not hurt me". The
// rows of the paragraph carry their own indent, seven blanks on the first and five on the others,
// so a reworded row has to keep its blanks.
const WordListExercise kExercise18List = forms::word_list({
    .title = "Exercise 18",
    .instruction_rows = {{"         adverbs.  List the adverbs after the numbers below the paragraph,"},
                         {"         in any order.  Type one adverb beside each number and press {Enter.}"},
                         {"         You will not be able to change an answer after you press {Enter.}"},
                         {"         Spell each adverb correctly before you press {Enter.}"}},
    .paragraph = {"       King Darius highly respected Daniel.  Jealous officials secretly",
                  "     met together and planned a trap.  They cleverly got the king to",
                  "     forbid prayer to anyone but himself.  Daniel knew about the law, but",
                  "     he faithfully prayed to God daily.  He always knelt by his open",
                  "     window.  Soon the officials caught him and quickly reported him to",
                  "     the king.  The king was very sad, because he loved Daniel.  He",
                  "     reluctantly let the guards throw Daniel to the hungry lions.  Through",
                  "     the night the king could hardly sleep.  Early in the morning he ran",
                  "     anxiously to the den.  He called loudly, \"Daniel, has your God saved",
                  "     you?\"  Daniel answered calmly, \"My God sent an angel.  The lions did",
                  "     not hurt me.\"  The king immediately freed Daniel and gladly praised",
                  "     Daniel's God.  We should trust God completely."},
    .listed = {"highly", "secretly", "together", "cleverly", "faithfully", "daily", "always",
               "Soon", "quickly", "very", "reluctantly", "hardly", "Early", "anxiously",
               "loudly", "calmly", "not", "immediately", "gladly", "completely"},
    .go_back = "You should go back to page thirty-one and study adverbs again.",
    .summary_heading = forms::kSummaryHeading});

}  // namespace zeb::adverb
