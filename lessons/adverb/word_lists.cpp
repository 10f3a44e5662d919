// Exercise 18, page 33: twenty adverbs to find in a paragraph, and no other adverb
// in it (no "not", "so", "there" or "then" but where one is a target).
#include "lessons/adverb/word_lists.hpp"

#include "lessons/adverb/entries.hpp"
#include "lessons/exercise_forms.hpp"

namespace zeb::adverb {

const WordListExercise kExercise18List{
    .instructions = forms::word_list_instructions(
        "Exercise 18",
        {{"         adverbs.  List the adverbs after the numbers below the paragraph,"},
         {"         in any order.  Type one adverb beside each number and press {Enter.}"},
         {"         You will not be able to change an answer after you press {Enter.}"},
         {"         Spell each adverb correctly before you press {Enter.}"}}),
    .page = forms::word_list_page({"       King Darius highly respected Daniel.  Jealous officials secretly",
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
                                   "     Daniel's God.  We should trust God completely."}),
    .prompts = forms::word_list_prompts(),
    .listed = {"highly", "secretly", "together", "cleverly", "faithfully", "daily", "always",
               "Soon", "quickly", "very", "reluctantly", "hardly", "Early", "anxiously",
               "loudly", "calmly", "not", "immediately", "gladly", "completely"},
    // The rows below the BLUE band are still RED from the paragraph screen.
    .grade = forms::word_list_grade("You should go back to page thirty-one and study adverbs again."),
    .z_prompt = forms::word_list_z_prompt("Exercise 18"),
    .summary = forms::word_list_summary(forms::kSummaryHeading)};

void exercise_18(Console& con) { run_word_list_exercise(con, kExercise18List); }

}  // namespace zeb::adverb
