/*
 * Declares the conjunction sentences apart from the exercises that ask them.
 */
#pragma once
#include "lessons/sentence_pick_item.hpp"

namespace zeb::conjunction {
extern const SentencePickItems kExercise27Items;
extern const SentencePickItems kExtraExercise13Items;
}  // namespace zeb::conjunction
