#pragma once
// The verb lesson's exercise records, for its content tests.
#include "lessons/marking_drill.hpp"
#include "lessons/review_exercise.hpp"
#include "lessons/rewriting.hpp"
#include "lessons/sentence_pick.hpp"
#include "lessons/word_list.hpp"

namespace zeb::verb {
extern const MarkingDrill kDrill;                // page 24
extern const WordListExercise kExercise14List;   // page 25
extern const SentencePickItems kExercise15Items;
extern const SentencePickItems kExtraExercise10Items;
extern const SentencePick kExercise15;           // page 27
extern const SentencePick kExtraExercise10;
extern const RewritingExercise kRewriting;       // page 28
extern const ReviewExercise kReviewD;            // page 30
}  // namespace zeb::verb
