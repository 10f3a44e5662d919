// Checks over the content of every sentence-pick exercise: what the student reads
// must hold the answer that the exercise expects, and fit the screen.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <string>
#include <vector>

#include "lessons/content_rules.hpp"
#include "lessons/lessons_test_support.hpp"
#include "tests/support/sentence_words.hpp"

namespace zeb {
namespace {

auto picks = [](const test::LessonRecords& l) { return l.sentence_picks; };

using test::lower;

bool is_word_char(char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; }
using rules::has_whole_word;

// In the noun lesson proper nouns are written in lower case, so a capital may stand
// only at the start of the sentence and in the word "I".
bool has_stray_capital(std::string_view sentence) {
    for (std::size_t i = 1; i < sentence.size(); ++i) {
        if (!std::isupper(static_cast<unsigned char>(sentence[i]))) continue;
        const bool word_i = sentence[i] == 'I' && !is_word_char(sentence[i - 1]) &&
                            (i + 1 == sentence.size() || !is_word_char(sentence[i + 1]));
        if (!word_i) return true;
    }
    return false;
}

// In the noun lesson, where capitals count, the answer stands in the sentence in
// lower case; elsewhere it stands once as keyed.
TEST(SentencePickContent, EverySentenceFitsAndHoldsItsAnswer) {
    test::for_each_record(picks, [](const SentencePick& pick) {
        for (std::size_t i = 0; i < pick.items.size(); ++i) {
            const SentencePickItem& item = pick.items[i];
            SCOPED_TRACE(std::string(pick.title) + " item " + std::to_string(i + 1) + ": \"" +
                         std::string(item.sentence) + "\"");
            EXPECT_FALSE(item.answer.empty());
            // It fits beside the answer field and holds its answer as a whole word.
            EXPECT_EQ(rules::sentence_problem(item.sentence, item.answer, pick.case_rule), std::nullopt);
            EXPECT_EQ(item.sentence.find('\n'), std::string_view::npos);
            // The right answer can be typed whole: it fits the limit and the row after
            // the item's number in the field.
            EXPECT_LE(item.answer.size(),
                      std::min<std::size_t>(pick.answer_limit, kColumns - (kFieldColumn + kFieldNumberWidth) + 1));
            // ... and inside the black field, not beside it.
            EXPECT_LE(item.answer.size(), static_cast<std::size_t>(pick.field_width - kFieldNumberWidth));
            if (pick.case_rule == CaseRule::Matters) {
                EXPECT_FALSE(has_stray_capital(item.sentence));
            } else {
                test::expect_answer_once_as_keyed(item);
                // A sentence that ends in quoted speech ("Dad said, \"Whew!\"") ends with its
                // mark and then the closing quote, which opened after "said, ".
                std::string_view s = item.sentence;
                if (s.ends_with('"')) {
                    EXPECT_EQ(std::count(s.begin(), s.end(), '"'), 2);
                    EXPECT_NE(s.find(", \""), std::string_view::npos);
                    s.remove_suffix(1);
                }
                test::expect_sentence_form({.sentence = s, .answer = item.answer});
            }
        }
    });
}

TEST(SentencePickContent, NounCheckCatchesCapitalsAndPartWords) {
    EXPECT_TRUE(has_whole_word("He was born to mary.", "mary"));
    EXPECT_FALSE(has_whole_word("He was born to Mary.", "mary"));
    EXPECT_FALSE(has_whole_word("They sang a hymn of rosemary.", "mary"));
    EXPECT_TRUE(has_whole_word("mr. dravik is strict.", "mr. dravik"));
    EXPECT_FALSE(has_stray_capital("arnold is taller than I am."));
    EXPECT_FALSE(has_stray_capital("I saw it."));
    EXPECT_TRUE(has_stray_capital("We saw Mary."));
    EXPECT_TRUE(has_stray_capital("It is IT."));
}

TEST(SentencePickContent, ColouredLastItemReadsAsItsSentence) {
    test::for_each_record(picks, [](const SentencePick& pick) {
        if (pick.last_item_pieces.empty()) return;
        std::string shown;
        for (const TextPiece& piece : pick.last_item_pieces) shown += piece.text;
        EXPECT_EQ(shown, pick.items.back().sentence);
    });
    EXPECT_FALSE(noun::kExercise3.last_item_pieces.empty());
}

// How many rows the directions take where that is set down.
const std::map<std::string, int> kDirectionsRows = {
    {"noun Exercise 3.", 6},          {"noun Extra Exercise 3.", 9},  // 5, a blank, 3 on names
    {"pronoun Exercise 7.", 6},       {"pronoun Extra Exercise 4.", 5},
    {"pronoun Extra Exercise 5.", 5}, {"pronoun Extra Exercise 6.", 5},
    {"adjective Exercise 11.", 7},    {"adjective Extra Exercise 7.", 4},
    {"adjective Extra Exercise 8.", 4}, {"adjective Extra Exercise 9.", 4},
    {"verb Exercise 15.", 5},         {"verb Extra Exercise 10.", 6},
    {"adverb Exercise 19.", 7},       {"adverb Extra Exercise 11.", 5},
};

// The directions stand on their rows in the indent, above what follows them on
// the screen: the offer of the lists, or the N prompt.
TEST(SentencePickContent, DirectionsFillTheirRowsWithinTheScreen) {
    for (const test::LessonRecords& lesson : test::kLessons)
        for (const SentencePick* pick : lesson.sentence_picks) {
        const SentencePick& p = *pick;
        SCOPED_TRACE(std::string(lesson.name) + " " + std::string(p.title));
        const std::string indent(p.directions_indent, ' ');
        std::string text = indent + std::string(p.title) + "  ";
        for (const TextPiece& piece : p.directions) text += piece.text;
        std::vector<std::string> rows;
        std::size_t start = 0;
        for (std::size_t nl; (nl = text.find('\n', start)) != std::string::npos; start = nl + 1)
            rows.push_back(text.substr(start, nl - start));
        if (start < text.size()) rows.push_back(text.substr(start));
        if (const auto planned = kDirectionsRows.find(std::string(lesson.name) + " " + std::string(p.title));
            planned != kDirectionsRows.end()) {
            EXPECT_EQ(static_cast<int>(rows.size()), planned->second);
        }
        const int last_row = p.directions_row + static_cast<int>(rows.size()) - 1;
        if (p.review_lists) {
            EXPECT_LT(last_row, kOfferTop);
        } else {
            ASSERT_NE(p.next_prompt, nullptr);
            EXPECT_LT(last_row, p.next_prompt->text.row);
        }
        for (const std::string& row : rows) {
            EXPECT_LE(row.size(), 80u) << row;
            if (!row.empty()) {
                EXPECT_EQ(row.rfind(indent, 0), 0u) << row;
            }
        }

        if (p.review_lists) {
            for (std::string_view line : p.offer_lines) EXPECT_LE(line.size(), 42u) << line;
        }
        // The Z prompt, which names the exercise, and the go-back row fit their rows.
        EXPECT_LE(z_prompt_text(p).size(), 80u);
        EXPECT_LE(p.grade_indent + p.go_back.size(), 80u);
    }
}

}  // namespace
}  // namespace zeb
