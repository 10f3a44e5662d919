/*
 * Gathers the exercise records of the eight lessons into one table, so that a content test can
 * apply the same check to each lesson. A test either loops over kLessons itself, which suits the
 * kinds with one record to a lesson, or calls for_each_record for the kinds kept as lists. The
 * table owns no records; it refers to the constants that the lessons define. SCOPED_TRACE is a
 * GoogleTest macro, so the gtest header has to come before this one in a test file.
 */
#pragma once
// Every lesson's exercise records, for the content tests that check each kind of
// record the same way in every lesson. A new lesson is one more entry in kLessons.
#include <string>
#include <vector>

#include "lessons/adjective/drill.hpp"
#include "lessons/adjective/review_exercise.hpp"
#include "lessons/adjective/rewriting.hpp"
#include "lessons/adjective/sentence_picks.hpp"
#include "lessons/adjective/word_lists.hpp"
#include "lessons/adverb/drill.hpp"
#include "lessons/adverb/review_exercise.hpp"
#include "lessons/adverb/rewriting.hpp"
#include "lessons/adverb/sentence_picks.hpp"
#include "lessons/adverb/word_lists.hpp"
#include "lessons/conjunction/drill.hpp"
#include "lessons/conjunction/review_exercise.hpp"
#include "lessons/conjunction/rewriting.hpp"
#include "lessons/conjunction/sentence_picks.hpp"
#include "lessons/conjunction/word_lists.hpp"
#include "lessons/interjection/drill.hpp"
#include "lessons/interjection/review_exercise.hpp"
#include "lessons/interjection/rewriting.hpp"
#include "lessons/interjection/sentence_picks.hpp"
#include "lessons/marking_drill.hpp"
#include "lessons/noun/drill.hpp"
#include "lessons/noun/review_exercise.hpp"
#include "lessons/noun/rewriting.hpp"
#include "lessons/noun/sentence_picks.hpp"
#include "lessons/noun/word_lists.hpp"
#include "lessons/preposition/drill.hpp"
#include "lessons/preposition/review_exercise.hpp"
#include "lessons/preposition/rewriting.hpp"
#include "lessons/preposition/sentence_picks.hpp"
#include "lessons/preposition/word_lists.hpp"
#include "lessons/pronoun/drill.hpp"
#include "lessons/pronoun/review_exercise.hpp"
#include "lessons/pronoun/rewriting.hpp"
#include "lessons/pronoun/sentence_picks.hpp"
#include "lessons/pronoun/word_lists.hpp"
#include "lessons/review_exercise.hpp"
#include "lessons/rewriting.hpp"
#include "lessons/sentence_pick.hpp"
#include "lessons/verb/drill.hpp"
#include "lessons/verb/review_exercise.hpp"
#include "lessons/verb/rewriting.hpp"
#include "lessons/verb/sentence_picks.hpp"
#include "lessons/verb/word_lists.hpp"
#include "lessons/word_list.hpp"

namespace zeb::test {

// Drill, review and rewriting are references because a lesson has exactly one of each. The other
// two kinds vary in number and are lists of pointers, since a vector cannot hold references.
struct LessonRecords {
    const char* name;
    const MarkingDrill& drill;
    // May be empty, as it is for the interjection lesson; for_each_record then runs no check for
    // that lesson.
    std::vector<const WordListExercise*> word_lists;
    const ReviewExercise& review;
    std::vector<const SentencePick*> sentence_picks;
    const RewritingExercise& rewriting;
};

// Entries are filled by position, so the empty braces in the interjection entry must stay to keep
// its review in the right place. Building the table only binds references and takes addresses. It
// reads nothing from the records, so it does not matter whether those in other source files have
// been initialised yet.
inline const std::vector<LessonRecords> kLessons = {
    {"noun", noun::kDrill, {&noun::kExercise2List, &noun::kExtraExercise1List, &noun::kExtraExercise2List},
     noun::kReviewA, {&noun::kExercise3, &noun::kExtraExercise3}, noun::kRewriting},
    {"pronoun", pronoun::kDrill, {&pronoun::kExercise6List}, pronoun::kReviewB,
     {&pronoun::kExercise7, &pronoun::kExtraExercise4, &pronoun::kExtraExercise5, &pronoun::kExtraExercise6},
     pronoun::kRewriting},
    {"adjective", adjective::kDrill, {&adjective::kExercise10List}, adjective::kReviewC,
     {&adjective::kExercise11, &adjective::kExtraExercise7, &adjective::kExtraExercise8,
      &adjective::kExtraExercise9},
     adjective::kRewriting},
    {"verb", verb::kDrill, {&verb::kExercise14List}, verb::kReviewD,
     {&verb::kExercise15, &verb::kExtraExercise10}, verb::kRewriting},
    {"adverb", adverb::kDrill, {&adverb::kExercise18List}, adverb::kReviewE,
     {&adverb::kExercise19, &adverb::kExtraExercise11}, adverb::kRewriting},
    {"preposition", preposition::kDrill, {&preposition::kExercise22List}, preposition::kReviewF,
     {&preposition::kExercise23, &preposition::kExtraExercise12}, preposition::kRewriting},
    {"conjunction", conjunction::kDrill, {&conjunction::kExercise26List}, conjunction::kReviewG,
     {&conjunction::kExercise27, &conjunction::kExtraExercise13}, conjunction::kRewriting},
    {"interjection", interjection::kDrill, {}, interjection::kReviewH,
     {&interjection::kExercise30, &interjection::kExtraExercise14}, interjection::kRewriting},
};

// Runs `check` on each record of one kind in every lesson, failures naming the
// lesson and the record's place among its kind.
template <typename Records, typename Check>
void for_each_record(Records records, Check check) {
    for (const LessonRecords& lesson : kLessons) {
        // `records` picks one list out of a lesson, for example its sentence_picks. The copy made
        // here is of the pointers, not of the records.
        const auto list = records(lesson);
        for (std::size_t i = 0; i < list.size(); ++i) {
            // The trace lasts until the end of this pass, so it labels one record's failures only.
            // Counting starts at 1: kExtraExercise1List, second among the noun word lists, is
            // "noun #2".
            SCOPED_TRACE(std::string(lesson.name) + " #" + std::to_string(i + 1));
            // The pointer is followed without a test, so a null must never be put in a list.
            check(*list[i]);
        }
    }
}

}  // namespace zeb::test
