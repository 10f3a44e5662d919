/*
 * Runs whole exercises against a scripted machine with practice turned on, misses chosen items,
 * and checks what the rounds ask, show and record. The round tests run the exercise and then call
 * practise_missed on the same system, because the exercise leaves its offer on the console and the
 * unused keys in the script. A script that ends early raises ScriptExhausted and leaves the screen
 * of that moment to be checked. A script that leads out of practice is checked for keys left over
 * and for the recorded results, the exercise's first and then one for each round.
 */
#include "lessons/practice.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lessons/exercise_test_support.hpp"
#include "lessons/lessons_test_support.hpp"
#include "lessons/noun/drill.hpp"
#include "lessons/noun/entries.hpp"
#include "lessons/numbering.hpp"
#include "lessons/shell.hpp"
#include "screen/helpers.hpp"
#include "tests/support/screen_assert.hpp"

namespace zeb {
namespace {

using test::FakeSystem;
using test::find_text;
using test::has_text;
using test::ScriptExhausted;

// A machine with practice on, ready for an exercise on BLUE.
struct Practising : FakeSystem {
    // Practice has to be on before the exercise runs, since it is the exercise that leaves the
    // offer.
    Practising() {
        platform.practice = true;
        con.set_text_background(BLUE);
    }
};

// k counts from 1, as the drill numbers its items. The answers are "+" and "-", so the wrong key
// is the other one: for an expected '+' it is '-'.
char drill_key(const MarkingDrill& drill, int k, bool right) {
    const char e = drill.items[static_cast<std::size_t>(k - 1)].expected;
    return right ? e : (e == '+' ? '-' : '+');
}

// The label as the drill's screen writes it, with the number right-aligned in six columns: item 2
// gives five spaces, "2", ".  " and the word.
std::string drill_label(const MarkingDrill& drill, int k) {
    return right_aligned(k, 6) + ".  " + std::string(drill.items[static_cast<std::size_t>(k - 1)].word);
}

std::vector<std::string> items_of(const ExerciseResult& r) {
    std::vector<std::string> items;
    for (const RecordedAnswer& a : r.answers) items.push_back(a.item);
    return items;
}

// Each lesson's drill is run twice. The first run stops at the prompt after round 1, so that its
// screen can be read; the second goes on through round 2 and checks the records.
TEST(Practice, DrillRoundsAskTheMissedItemsInOrderUntilNoneIsLeft) {
    for (const test::LessonRecords& lesson : test::kLessons) {
        SCOPED_TRACE(lesson.name);
        const MarkingDrill& drill = lesson.drill;
        Practising sys;
        for (int k = 1; k <= 10; ++k) sys.keyboard.key(drill_key(drill, k, k != 2 && k != 5 && k != 9));
        // Round 1: 2 and 9 right, 5 wrong again; round 2: 5 right. R is refused once none is left.
        sys.keyboard.type("R").key(drill_key(drill, 2, true)).key(drill_key(drill, 5, false)).key(drill_key(drill, 9, true));
        run_marking_drill(sys.con, drill);
        // The four keys after the drill's ten serve the offer (R) and the three items of round 1.
        // practise_missed then waits at the round's prompt with the script empty, and throws.
        EXPECT_THROW(practise_missed(sys.con, 'N', true), ScriptExhausted);
        // The round's screen holds the missed items alone, in order, as the drill numbers them.
        EXPECT_FALSE(find_text(sys.screen(), drill_label(drill, 1)));
        const auto second = find_text(sys.screen(), drill_label(drill, 2));
        const auto fifth = find_text(sys.screen(), drill_label(drill, 5));
        const auto ninth = find_text(sys.screen(), drill_label(drill, 9));
        // All three labels must have been found before their places are compared; the comparisons
        // then require each item to stand below the one before it.
        ASSERT_TRUE(second && fifth && ninth);
        EXPECT_LT(second->second, fifth->second);
        EXPECT_LT(fifth->second, ninth->second);
        EXPECT_TRUE(find_text(sys.screen(), "     2 of the 3 you missed are right now."));
        EXPECT_TRUE(has_text(sys.screen(), 1, 24, "     Type R to RETRY the ones you missed;  N for NEXT page;  I for Index.  ",
                             GREEN, BLUE));

        Practising again;
        for (int k = 1; k <= 10; ++k) again.keyboard.key(drill_key(drill, k, k != 2 && k != 5 && k != 9));
        again.keyboard.type("r").key(drill_key(drill, 2, true)).key(drill_key(drill, 5, false)).key(drill_key(drill, 9, true));
        // Only item 5 is still missed, so round 2 takes one answer. Of "RN", the R is refused
        // because nothing is missed any more, and N leaves.
        again.keyboard.type("R").key(drill_key(drill, 5, true)).type("RN");
        run_marking_drill(again.con, drill);
        EXPECT_EQ(practise_missed(again.con, 'N', true), 'N');
        // Nothing left over means that the refused R was read and dropped, and did not start a
        // third round.
        EXPECT_EQ(again.keyboard.remaining(), 0u);
        EXPECT_TRUE(find_text(again.screen(), "     The one you missed is right now."));
        EXPECT_TRUE(has_text(again.screen(), 1, 24, "     Type N for NEXT page;  I for Index.  ", GREEN, BLUE));
        const auto& results = again.record.results;
        // One record for the drill and one for each round. The drill has 10 - 3 = 7 right;
        // items[1], items[4] and items[8] are the items numbered 2, 5 and 9.
        ASSERT_EQ(results.size(), 3u);
        EXPECT_EQ(results[0].right, 7);
        EXPECT_EQ(results[1].round, 1);
        EXPECT_EQ(items_of(results[1]), (std::vector<std::string>{std::string(drill.items[1].word),
                                                                  std::string(drill.items[4].word),
                                                                  std::string(drill.items[8].word)}));
        EXPECT_EQ(results[1].right, 2);
        EXPECT_EQ(results[1].total, 3);
        EXPECT_EQ(results[1].grade, "2 of the 3 you missed are right now.");
        EXPECT_EQ(results[2].round, 2);
        EXPECT_EQ(items_of(results[2]), std::vector<std::string>{std::string(drill.items[4].word)});
        EXPECT_EQ(results[2].right, 1);
    }
}

// The keys that lead through a sentence pick's directions to its first answer.
void pass_directions(test::ScriptedKeyboard& kb, const SentencePick& pick) {
    // The keys go in the order in which the pick waits for them. A pick that lacks one of these
    // parts does not wait there, and a key too many would be read by whatever comes next.
    if (pick.lead_in) kb.type("N");
    if (pick.review_lists) kb.type("C");
    if (pick.next_prompt) kb.type("N");
}

TEST(Practice, SentencePickRoundsAskTheMissedSentencesAlone) {
    test::for_each_record([](const test::LessonRecords& l) { return l.sentence_picks; },
                          [](const SentencePick& pick) {
        auto answer = [&](int k) { return std::string(pick.items[static_cast<std::size_t>(k - 1)].answer); };
        Practising sys;
        pass_directions(sys.keyboard, pick);
        for (int k = 1; k <= 20; ++k) sys.keyboard.line(k == 1 || k == 7 || k == 20 ? "x" : answer(k));
        // Z is the last key that run_sentence_pick uses; R stays in the script for the offer that
        // practise_missed shows.
        sys.keyboard.type("Z").type("R");
        run_sentence_pick(sys.con, pick);
        EXPECT_THROW(practise_missed(sys.con, 'N', true), ScriptExhausted);
        // Sentences 1, 7 and 20 alone, one a row from the top, each with its field.
        EXPECT_TRUE(has_text(sys.screen(), 1, 2, " 1.  " + std::string(pick.items[0].sentence)));
        EXPECT_TRUE(has_text(sys.screen(), 1, 3, " 7.  " + std::string(pick.items[6].sentence)));
        EXPECT_TRUE(has_text(sys.screen(), 1, 4, "20.  "));
        // The three missed sentences take rows 2 to 4, so a blank row 5 shows that no fourth one
        // is asked.
        EXPECT_TRUE(test::is_blank(sys.screen(), 5, BLUE));
        EXPECT_TRUE(has_text(sys.screen(), kFieldColumn, 2, " 1. "));

        Practising again;
        pass_directions(again.keyboard, pick);
        for (int k = 1; k <= 20; ++k) again.keyboard.line(k == 1 || k == 7 || k == 20 ? "x" : answer(k));
        again.keyboard.type("Z").type("R").line(answer(1)).line("x").line(answer(20));
        run_sentence_pick(again.con, pick);
        // Sentence 7 is missed again, and the script ends at the summary of round 1. Its lists
        // start at row 5, which puts sentence 1 there and sentence 7 on row 6.
        EXPECT_THROW(practise_missed(again.con, 'N', true), ScriptExhausted);
        EXPECT_TRUE(has_text(again.screen(), 1, 2, "     Practice 1:  2 of the 3 you missed are right now."));
        EXPECT_TRUE(has_text(again.screen(), 2, 6, " 7.  " + answer(7), WHITE, BLUE));
        EXPECT_TRUE(has_text(again.screen(), 28, 6, "x", BLACK, BLUE));
        EXPECT_TRUE(has_text(again.screen(), 49, 6, "missed"));
        EXPECT_TRUE(has_text(again.screen(), 49, 5, "right"));
        EXPECT_TRUE(has_text(again.screen(), 59, 17, "type R to RETRY the", GREEN, BLUE));
        const auto& results = again.record.results;
        ASSERT_EQ(results.size(), 2u);
        EXPECT_EQ(items_of(results[1]), (std::vector<std::string>{"1", "7", "20"}));
        // The index is the place in the round, not the sentence's number: answers[1] is the second
        // one asked, sentence 7.
        EXPECT_EQ(results[1].answers[1].expected, answer(7));
    });
}

TEST(Practice, SentencePickRoundsRepeatUntilNoneIsLeftAndIOrNLeaves) {
    const SentencePick& pick = noun::kExercise3;
    auto answer = [&](int k) { return std::string(pick.items[static_cast<std::size_t>(k - 1)].answer); };
    Practising sys;
    pass_directions(sys.keyboard, pick);
    for (int k = 1; k <= 20; ++k) sys.keyboard.line(k == 1 || k == 7 || k == 20 ? "x" : answer(k));
    sys.keyboard.type("Z").type("R").line(answer(1)).line("x").line(answer(20));
    sys.keyboard.type("R").line(answer(7)).type("RxI");
    run_sentence_pick(sys.con, pick);
    EXPECT_EQ(practise_missed(sys.con, 'N', true), 'I');
    EXPECT_EQ(sys.keyboard.remaining(), 0u);
    EXPECT_TRUE(has_text(sys.screen(), 1, 2, "     Practice 2:  The one you missed is right now."));
    EXPECT_TRUE(has_text(sys.screen(), 59, 17, "type N for NEXT page", GREEN, BLUE));
    ASSERT_EQ(sys.record.results.size(), 3u);
    EXPECT_EQ(items_of(sys.record.results[2]), std::vector<std::string>{"7"});
}

// Twenty answers for a paragraph exercise, wrong at 1, 7 and 20 (counted from 1).
std::vector<std::string> paragraph_answers(const ParagraphExercise& exercise) {
    std::vector<std::string> typed;
    const std::vector<std::string_view> right = exercise.answers();
    // k counts from 0 here, so k == 6 is the seventh answer and k + 1 == right.size() the last.
    for (std::size_t k = 0; k < right.size(); ++k)
        typed.push_back(k == 0 || k == 6 || k + 1 == right.size() ? "x" : std::string(right[k]));
    return typed;
}

// The paragraph's row as the screen shows it, without the marks of its key words.
std::string shown(std::string_view marked) {
    std::string text;
    // Only the braces go; a number inside them stays, so "{4.him }" becomes "4.him ".
    for (char c : marked)
        if (c != '{' && c != '}') text += c;
    return text;
}

// Where slot `slot` of the exercise's prompts stands.
std::pair<int, int> slot_place(const ParagraphExercise& exercise, int slot) {
    // A column holds the slots from first to last, one a row: if it began with slot 11 on row 5,
    // slot 12 would stand on row 6.
    for (const NumberedColumn& c : exercise.prompts)
        if (slot >= c.first && slot <= c.last) return {c.column, c.row + slot - c.first};
    return {0, 0};
}

void check_paragraph_rounds(const ParagraphExercise& exercise) {
    const bool listed = !exercise.listed.empty();
    const int key = exercise.i_prompt ? 'I' : 'N';
    auto run_to_offer = [&](Practising& sys) {
        test::type_answers(sys.keyboard, exercise.instructions.has_value(), paragraph_answers(exercise));
        sys.keyboard.type("Z");
        if (exercise.i_prompt) sys.keyboard.type("I");
        run_paragraph_exercise(sys.con, exercise);
    };
    // What round 1 asks: the words not found of a list, the numbered words missed of a review.
    Practising probe;
    run_to_offer(probe);
    ASSERT_EQ(probe.record.results.size(), 1u);
    std::vector<std::string> right;
    // A list is answered in any order, so the slots that got an "x" do not tell which words are
    // missed; the record names those that no answer found. In a review the missed words are the
    // ones at the wrong slots: the first, the seventh and the last.
    if (listed) right = probe.record.results[0].not_found;
    else
        for (std::size_t k : {std::size_t{0}, std::size_t{6}, exercise.numbered().size() - 1})
            right.emplace_back(exercise.numbered()[k].answer);
    ASSERT_EQ(right.size(), 3u);

    // The paragraph again, with a slot for each of the three, numbered as the exercise numbers them.
    probe.keyboard.type("R").line(right[0]);
    EXPECT_THROW(practise_missed(probe.con, key, !exercise.i_prompt), ScriptExhausted);
    const Paragraph& p = exercise.page.paragraph;
    EXPECT_TRUE(has_text(probe.screen(), p.column, p.row, shown(p.rows[0])));
    const auto [column, row] = slot_place(exercise, 2);
    const NumberedColumn& c = exercise.prompts.front();
    // The round's second item stands at the exercise's slot 2 in both kinds, but its number
    // differs: a list shows 2, a review keeps the word's own 7.
    EXPECT_TRUE(has_text(probe.screen(), column, row, numbered(listed ? 2 : 7, c.number_width, "")));

    Practising sys;
    run_to_offer(sys);
    sys.keyboard.type("R").line(right[0]).line("x").line(right[2]);
    // Round 1 missed only its second item, so round 2 asks for right[1] alone. After that R is
    // refused and N leaves.
    sys.keyboard.type("R").line(right[1]).type("RN");
    // N is offered here to a review as well, so that one script and one expected key serve both
    // kinds.
    EXPECT_EQ(practise_missed(sys.con, key, true), 'N');
    EXPECT_EQ(sys.keyboard.remaining(), 0u);
    const auto& results = sys.record.results;
    ASSERT_EQ(results.size(), 3u);
    EXPECT_EQ(results[1].total, 3);
    EXPECT_EQ(results[1].right, 2);
    EXPECT_EQ(results[2].total, 1);
    EXPECT_EQ(results[2].right, 1);
    // The last round's summary: a list's answer beside the word it found, a review's
    // beside its right answer.
    EXPECT_TRUE(has_text(sys.screen(), 7, 4, listed ? "The words found" : "The right answers"));
    EXPECT_TRUE(has_text(sys.screen(), 28, 5, right[1], BLACK, BLUE));
    EXPECT_TRUE(has_text(sys.screen(), 49, 5, "right", WHITE, BLUE));
    // A review's record names the item by its own number and word. A list has no fixed word for a
    // slot, so its record holds the word that the answer found, compared here without regard to
    // case.
    if (!listed) {
        EXPECT_EQ(results[1].answers[1].item, "7. " + std::string(exercise.numbered()[6].word));
        EXPECT_EQ(results[2].answers[0].expected, right[1]);
    } else {
        EXPECT_TRUE(equal_ignoring_case(results[2].answers[0].item, right[1]));
        EXPECT_TRUE(results[2].not_found.empty());
    }
}

TEST(Practice, WordListAndReviewRoundsAskWhatIsStillMissed) {
    test::for_each_record([](const test::LessonRecords& l) { return l.word_lists; }, check_paragraph_rounds);
    // A lesson has a single review, so it is wrapped in a vector of pointers to go through
    // for_each_record as the word lists do.
    test::for_each_record([](const test::LessonRecords& l) { return std::vector<const ReviewExercise*>{&l.review}; },
                          check_paragraph_rounds);
}

TEST(Practice, ARoundsLineSaysHowManyOfThoseMissedAreRightNow) {
    struct Case {
        int right, asked;
        const char* line;
    };
    // The cases cover one, two and more asked. Case{1, 2} falls between the special wordings,
    // being neither both nor neither, and so takes the general one with "is".
    for (const Case& c : {Case{1, 1, "The one you missed is right now."}, Case{0, 1, "The one you missed is still wrong."},
                          Case{2, 2, "The two you missed are both right now."},
                          Case{0, 2, "Neither of the two you missed is right yet."},
                          Case{1, 2, "1 of the 2 you missed is right now."}, Case{3, 3, "All 3 you missed are right now."},
                          Case{0, 4, "None of the 4 you missed is right yet."},
                          Case{2, 3, "2 of the 3 you missed are right now."}})
        EXPECT_EQ(round_line(c.right, c.asked), c.line);
}

TEST(Practice, NothingIsOfferedWithPracticeOffOrNothingMissed) {
    {
        FakeSystem off;
        off.con.set_text_background(BLUE);
        off.keyboard.type("-+-+--++-+");  // two wrong
        run_marking_drill(off.con, noun::kDrill);
        // No key is left in the script, so a wait would throw; the unchanged screen shows that
        // nothing was drawn either.
        const VideoMemory before = off.screen();
        EXPECT_EQ(practise_missed(off.con, 'N', true), 'N');
        EXPECT_EQ(off.screen(), before);
    }
    Practising all_right;
    all_right.keyboard.type("++-+--++-+");
    run_marking_drill(all_right.con, noun::kDrill);
    EXPECT_EQ(practise_missed(all_right.con, 'I', true), 'I');
}

TEST(Practice, TheShellOffersPracticeAfterTheSummaryPromptAndNGoesOn) {
    // Drill items 2, 5 and 9 wrong; N at the drill's prompt; the offer.
    Practising sys;
    // B picks the drill from the table of contents. Its ten keys and the N at its prompt follow,
    // and the script runs out on the offer screen.
    sys.keyboard.type("B");
    for (int k = 1; k <= 10; ++k) sys.keyboard.key(drill_key(noun::kDrill, k, k != 2 && k != 5 && k != 9));
    sys.keyboard.type("N");
    EXPECT_THROW(run_lesson(sys.con, kNounContents), ScriptExhausted);
    EXPECT_TRUE(has_text(sys.screen(), 1, 4, "     Practice", MAGENTA, BLUE));
    EXPECT_TRUE(has_text(sys.screen(), 1, 7, "     You missed 3 of the 10 words.", WHITE, BLUE));
    EXPECT_TRUE(has_text(sys.screen(), 1, 14, "     Type R to RETRY the ones you missed.", GREEN, BLUE));
    EXPECT_TRUE(has_text(sys.screen(), 1, 16, "     Type N for NEXT page;  I for Index.", GREEN, BLUE));

    // N there runs the next page, as at the drill's own prompt; I the table.
    for (const char* key : {"N", "I"}) {
        Practising on;
        on.keyboard.type("B");
        for (int k = 1; k <= 10; ++k) on.keyboard.key(drill_key(noun::kDrill, k, k != 2));
        on.keyboard.type("N").type(key);
        EXPECT_THROW(run_lesson(on.con, kNounContents), ScriptExhausted);
        EXPECT_EQ(find_text(on.screen(), "Table of Contents").has_value(), std::string(key) == "I") << key;
        // The drill's own result is the only one: leaving at the offer runs no round and records
        // nothing.
        EXPECT_EQ(on.record.results.size(), 1u);
    }
}

}  // namespace
}  // namespace zeb
