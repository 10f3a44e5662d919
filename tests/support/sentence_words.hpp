#pragma once
// Reading the numbered sentences of the sentence-pick exercises word by word,
// for the content tests of each lesson.
#include <gtest/gtest.h>

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "lessons/sentence_pick_item.hpp"

namespace zeb::test {

// The sentence's words as typed; an apostrophe splits a word, so "it's" gives "it", "s".
std::vector<std::string> words_of(std::string_view sentence);

// The text with the letters A to Z made small.
std::string lower(std::string_view text);

// One sentence as the exercise shows it after its number: at most 53
// characters, a capital first, end punctuation last, two blanks only after an
// end mark inside it, as on the teaching pages.
void expect_sentence_form(const SentencePickItem& item);

// The answer stands once as a whole word with the key's capitals, and no
// other word is the answer in another case.
void expect_answer_once_as_keyed(const SentencePickItem& item);

struct NamedItems {
    const char* name;  // "Exercise 11", as failures name it
    const SentencePickItems& items;
};

// Runs the check on every item, each failure naming its exercise, number and sentence.
template <typename Check>
void for_each_item(std::span<const NamedItems> exercises, Check check) {
    for (const NamedItems& exercise : exercises) {
        for (std::size_t i = 0; i < exercise.items.size(); ++i) {
            SCOPED_TRACE(std::string(exercise.name) + " item " + std::to_string(i + 1) + ": " +
                         std::string(exercise.items[i].sentence));
            check(exercise.items[i]);
        }
    }
}

}  // namespace zeb::test
