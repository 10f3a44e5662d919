#pragma once
// The conjunction lesson's exercise records, for the content tests.
#include "lessons/marking_drill.hpp"
#include "lessons/review_exercise.hpp"
#include "lessons/rewriting.hpp"
#include "lessons/sentence_pick.hpp"
#include "lessons/word_list.hpp"

namespace zeb::conjunction {
extern const MarkingDrill kDrill;               // page 48, exercise 25
extern const WordListExercise kExercise26List;  // page 49
extern const SentencePickItems kExercise27Items;
extern const SentencePickItems kExtraExercise13Items;
extern const SentencePick kExercise27;          // page 51
extern const SentencePick kExtraExercise13;     // page A-13
extern const RewritingExercise kRewriting;      // page 52, exercise 28
extern const ReviewExercise kReviewG;           // page 54
}  // namespace zeb::conjunction
