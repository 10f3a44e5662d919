#pragma once
// The interjection lesson's exercise records, for the content tests.
#include "lessons/marking_drill.hpp"
#include "lessons/review_exercise.hpp"
#include "lessons/rewriting.hpp"
#include "lessons/sentence_pick.hpp"

namespace zeb::interjection {
extern const MarkingDrill kDrill;               // page 56, exercise 29
extern const SentencePickItems kExercise30Items;
extern const SentencePickItems kExtraExercise14Items;
extern const SentencePick kExercise30;          // page 58
extern const SentencePick kExtraExercise14;     // page A-14
extern const RewritingExercise kRewriting;      // page 59, exercise 31
extern const ReviewExercise kReviewH;           // page 61
}  // namespace zeb::interjection
