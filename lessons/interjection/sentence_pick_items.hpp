/*
 * Declares the two sentence sets apart from the exercises that use them.
 */
#pragma once
#include "lessons/sentence_pick_item.hpp"

namespace zeb::interjection {
extern const SentencePickItems kExercise30Items;
extern const SentencePickItems kExtraExercise14Items;
}  // namespace zeb::interjection
