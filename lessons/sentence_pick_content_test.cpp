// Checks over the content of every sentence-pick exercise: what the student reads
// must hold the answer that the exercise expects, and fit the screen.

#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "lessons/adjective/sentence_picks.hpp"
#include "lessons/adverb/sentence_picks.hpp"
#include "lessons/noun/sentence_picks.hpp"
#include "lessons/pronoun/sentence_picks.hpp"
#include "lessons/verb/sentence_picks.hpp"
#include "tests/support/sentence_words.hpp"

namespace zeb {
namespace {

struct Record {
    const char* name;
    const SentencePick* pick;
    int directions_rows;
};

const std::vector<Record> kRecords = {
    {"noun Exercise 3", &noun::kExercise3, 6},
    {"noun Extra Exercise 3", &noun::kExtraExercise3, 5},
    {"pronoun Exercise 7", &pronoun::kExercise7, 6},
    {"pronoun Extra Exercise 4", &pronoun::kExtraExercise4, 5},
    {"pronoun Extra Exercise 5", &pronoun::kExtraExercise5, 5},
    {"pronoun Extra Exercise 6", &pronoun::kExtraExercise6, 5},
    {"adjective Exercise 11", &adjective::kExercise11, 7},
    {"adjective Extra Exercise 7", &adjective::kExtraExercise7, 4},
    {"adjective Extra Exercise 8", &adjective::kExtraExercise8, 4},
    {"adjective Extra Exercise 9", &adjective::kExtraExercise9, 4},
    {"verb Exercise 15", &verb::kExercise15, 5},
    {"verb Extra Exercise 10", &verb::kExtraExercise10, 6},
    {"adverb Exercise 19", &adverb::kExercise19, 7},
    {"adverb Extra Exercise 11", &adverb::kExtraExercise11, 5},
};

using test::lower;

bool is_word_char(char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; }

// `word` stands in `text` with no letter or digit touching it on either side.
bool has_whole_word(std::string_view text, std::string_view word) {
    for (std::size_t at = text.find(word); at != std::string_view::npos; at = text.find(word, at + 1)) {
        const bool starts = at == 0 || !is_word_char(text[at - 1]);
        const std::size_t end = at + word.size();
        const bool ends = end == text.size() || !is_word_char(text[end]);
        if (starts && ends) return true;
    }
    return false;
}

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

bool is_noun_lesson(const SentencePick* pick) {
    return pick == &noun::kExercise3 || pick == &noun::kExtraExercise3;
}

TEST(SentencePickContent, EverySentenceFitsAndHoldsItsAnswer) {
    for (const Record& r : kRecords) {
        for (std::size_t i = 0; i < r.pick->items.size(); ++i) {
            const SentencePickItem& item = r.pick->items[i];
            SCOPED_TRACE(std::string(r.name) + " item " + std::to_string(i + 1) + ": \"" +
                         std::string(item.sentence) + "\"");
            EXPECT_FALSE(item.answer.empty());
            EXPECT_LE(item.sentence.size(), 53u);
            EXPECT_EQ(item.sentence.find('\n'), std::string_view::npos);
            if (is_noun_lesson(r.pick)) {
                EXPECT_TRUE(has_whole_word(item.sentence, lower(item.answer)));
                EXPECT_FALSE(has_stray_capital(item.sentence));
            } else {
                EXPECT_TRUE(has_whole_word(lower(item.sentence), lower(item.answer)));
            }
        }
    }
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
    std::string shown;
    for (const TextPiece& piece : noun::kExercise3.last_item_pieces) shown += piece.text;
    EXPECT_EQ(shown, noun::kExercise3.items[19].sentence);
    for (const Record& r : kRecords) {
        if (r.pick != &noun::kExercise3) {
            EXPECT_TRUE(r.pick->last_item_pieces.empty()) << r.name;
        }
    }
}

TEST(SentencePickContent, DirectionsFillTheirRowsWithinTheScreen) {
    for (const Record& r : kRecords) {
        SCOPED_TRACE(r.name);
        const SentencePick& p = *r.pick;
        const std::string indent(p.directions_indent, ' ');
        std::string text = indent + std::string(p.title) + "  ";
        for (const TextPiece& piece : p.directions) text += piece.text;
        std::vector<std::string> rows;
        std::size_t start = 0;
        for (std::size_t nl; (nl = text.find('\n', start)) != std::string::npos; start = nl + 1)
            rows.push_back(text.substr(start, nl - start));
        if (start < text.size()) rows.push_back(text.substr(start));
        EXPECT_EQ(static_cast<int>(rows.size()), r.directions_rows);
        for (const std::string& row : rows) {
            EXPECT_LE(row.size(), 80u) << row;
            if (!row.empty()) {
                EXPECT_EQ(row.rfind(indent, 0), 0u) << row;
            }
        }

        if (p.review_lists) {
            for (std::string_view line : p.offer_lines) EXPECT_LE(line.size(), 42u) << line;
        }
        // The Z prompt names this exercise and stands in the grade's indent.
        const PlacedText& z = p.z_prompt;
        EXPECT_EQ(z.text, std::string(static_cast<std::size_t>(p.grade.indent), ' ') +
                              "Type Z for a summary of your work on " + std::string(p.title));
        EXPECT_LE(z.column - 1 + z.text.size(), 80u);
        EXPECT_LE(p.grade.indent + p.grade.go_back.size(), 80u);
    }
}

}  // namespace
}  // namespace zeb
