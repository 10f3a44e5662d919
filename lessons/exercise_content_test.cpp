// Guards on the word-list and review records of every lesson: paragraphs hold their
// answers, each answer stands with its numbered word, rows fit the screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "lessons/chapter2_test_support.hpp"
#include "lessons/content_rules.hpp"
#include "lessons/lessons_test_support.hpp"
#include "tests/support/fake_platform.hpp"
#include "tests/support/sentence_words.hpp"
#include "tests/support/screen_assert.hpp"

namespace zeb {
namespace {

using rules::plain;

bool is_letter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

void expect_fits(int column, std::string_view text) { EXPECT_EQ(rules::fits_problem(column, text), std::nullopt) << text; }

void expect_screen_fits(const std::optional<InstructionScreen>& screen, const ParagraphScreen& page,
                        const Prompt& z, const Summary& summary) {
    std::vector<const Instructions*> texts;
    if (screen) {
        texts.push_back(&screen->text);
        for (const PlacedText& p : screen->prompt.pieces) expect_fits(p.column, p.text);
    }
    if (page.instructions) texts.push_back(&*page.instructions);
    for (const Instructions* t : texts)
        for (std::size_t i = 0; i < t->rows.size(); ++i)
            expect_fits(i == 0 ? t->heading.column + static_cast<int>(t->heading.text.size()) : 1,
                        t->rows[i].text);
    for (std::size_t i = 0; i < page.paragraph.rows.size(); ++i)
        expect_fits(i == 0 ? page.paragraph.column : 1, page.paragraph.rows[i]);
    for (const PlacedText& p : z.pieces) expect_fits(p.column, p.text);
    for (std::string_view row : summary.heading) expect_fits(1, row);
}

// Only the first row of a paragraph stands in from its column; each row lies on
// RED from column 1 to 80 and above the rows of the answer prompts.
void expect_paragraph_placed(const ParagraphScreen& page, const std::vector<NumberedColumn>& prompts) {
    test::FakeSystem sys;
    show_paragraph_screen(sys.con, page);
    const Paragraph& p = page.paragraph;
    int first_prompt_row = kRows;
    for (const NumberedColumn& c : prompts) first_prompt_row = std::min(first_prompt_row, c.row);
    for (std::size_t i = 0; i < p.rows.size(); ++i) {
        const int row = p.row + static_cast<int>(i);
        const int column = i == 0 ? p.column : 1;
        EXPECT_TRUE(test::has_text(sys.screen(), column, row, plain(p.rows[i]))) << test::dump(sys.screen());
        EXPECT_TRUE(test::has_background(sys.screen(), row, RED)) << row;
        EXPECT_LT(row, first_prompt_row);
    }
}

auto word_lists = [](const test::LessonRecords& l) { return l.word_lists; };
auto reviews = [](const test::LessonRecords& l) { return std::vector<const ReviewExercise*>{&l.review}; };

TEST(WordListContent, EachParagraphHoldsItsTwentyWordsInOrderAndNoMore) {
    test::for_each_record(word_lists, [](const WordListExercise& e) {
        ASSERT_EQ(e.listed.size(), 20u);
        EXPECT_TRUE(e.numbered().empty());
        // Every occurrence of a listed word is one of the twenty, in the list's order.
        EXPECT_EQ(rules::paragraph_problem(e.page.paragraph.rows, e.listed), std::nullopt);
    });
}

// The directions of Noun Exercise 2 warn against listing "he, them, him, and who":
// those are the paragraph's pronouns, each of them there, and no other.
TEST(WordListContent, NounExercise2HoldsJustThePronounsItsDirectionsName) {
    const std::vector<std::string> named = {"he", "them", "him", "who"};
    const std::vector<std::string> pronouns = {
        "i",     "me",     "mine",    "my",       "myself", "you",      "your",       "yours",
        "yourself", "yourselves", "he", "him",   "his",      "himself",  "she",        "her",
        "hers",  "herself", "it",     "its",      "itself", "we",       "us",         "our",
        "ours",  "ourselves", "they", "them",     "their",  "theirs",   "themselves", "who",
        "whom",  "whoever", "whomever", "whose",  "everybody", "everyone", "nobody",  "somebody",
        "someone", "none",  "others"};
    std::vector<std::string> found;
    for (const std::string& w : rules::paragraph_words(noun::kExercise2List.page.paragraph.rows)) {
        const std::string word = test::lower(w);
        if (std::find(pronouns.begin(), pronouns.end(), word) != pronouns.end()) found.push_back(word);
    }
    for (const std::string& p : found)
        EXPECT_NE(std::find(named.begin(), named.end(), p), named.end()) << p;
    for (const std::string& p : named)
        EXPECT_NE(std::find(found.begin(), found.end(), p), found.end()) << p;
}

TEST(WordListContent, RowsFitTheirPlaces) {
    test::for_each_record(word_lists, [](const WordListExercise& e) {
        expect_screen_fits(e.instructions, e.page, e.z_prompt, e.summary);
        EXPECT_LE(e.grade.indent + e.grade.go_back.size(), 79u);
        expect_paragraph_placed(e.page, e.prompts);
        // Every "Enter." of the instructions stands out in RED.
        if (e.instructions)
            for (const MarkedRow& row : e.instructions->text.rows) {
                const std::string text(row.text);
                for (auto at = text.find("Enter."); at != std::string::npos; at = text.find("Enter.", at + 1))
                    EXPECT_TRUE(at > 0 && text[at - 1] == '{') << text;
            }
    });
}

// Review Exercise A lists the paragraph's nouns in any order, as a word list does.
TEST(ReviewContent, AListingParagraphHoldsItsWordsInOrderAndNoMore) {
    test::for_each_record(reviews, [](const ReviewExercise& e) {
        if (e.listed.empty()) return;
        EXPECT_TRUE(e.numbered().empty());
        EXPECT_EQ(rules::paragraph_problem(e.page.paragraph.rows, e.listed), std::nullopt);
    });
}

// Each marked run of the paragraph is "k.word" and the punctuation and blanks after
// it, for k = 1 to the number of answers, word k the record's numbered word k; each
// answer is one of the eight parts of speech.
TEST(ReviewContent, EachAnswerStandsWithItsNumberedWord) {
    test::for_each_record(reviews, [](const ReviewExercise& e) {
        if (!e.listed.empty()) return;
        ASSERT_EQ(e.numbered().size(), 20u);
        EXPECT_EQ(rules::numbered_runs_problem(e.page.paragraph.rows, e.numbered().size()), std::nullopt);
        for (std::size_t k = 0; k < e.numbered().size(); ++k) {
            EXPECT_NE(std::find(std::begin(test::kPartsOfSpeech), std::end(test::kPartsOfSpeech),
                                e.numbered()[k].answer),
                      std::end(test::kPartsOfSpeech))
                << e.numbered()[k].answer;
        }
    });
}

TEST(ReviewContent, RowsFitTheirPlaces) {
    test::for_each_record(reviews, [](const ReviewExercise& e) {
        expect_screen_fits(e.instructions, e.page, e.z_prompt, e.summary);
        EXPECT_LE(e.grade.indent + e.grade.go_back.size(), 79u);
        expect_paragraph_placed(e.page, e.prompts);
        // The instructions end with a blank row above the RED band.
        ASSERT_TRUE(e.instructions);
        ASSERT_FALSE(e.instructions->bands.empty());
        EXPECT_EQ(e.instructions->text.heading.row + static_cast<int>(e.instructions->text.rows.size()) + 1,
                  e.instructions->bands.front().rows.first);
    });
}

// The longest answer a student may give, a right one or a part of speech that the
// instructions offer, typed at every prompt, still stands whole on the paragraph
// screen once all are in: no later prompt covers part of it.
TEST(ReviewContent, TheLongestAnswerStaysWholeWhereItIsTyped) {
    test::for_each_record(reviews, [](const ReviewExercise& e) {
        std::string longest;
        for (std::string_view a : e.answers())
            if (a.size() > longest.size()) longest = a;
        for (const MarkedRow& row : e.instructions->text.rows)
            for (std::string_view part : test::kPartsOfSpeech)
                if (plain(row.text).find(part) != std::string::npos && part.size() > longest.size())
                    longest = part;
        test::FakeSystem sys;
        sys.keyboard.type("n");
        for (std::size_t k = 1; k <= e.answer_count(); ++k) sys.keyboard.line(longest);
        EXPECT_THROW(run_review_exercise(sys.con, e), test::ScriptExhausted);
        for (const NumberedColumn& c : e.prompts)
            for (int k = c.first; k <= c.last; ++k)
                EXPECT_TRUE(test::has_text(sys.screen(), c.column + c.number_width + 3, c.row + k - c.first,
                                           longest))
                    << "answer " << k << "\n" << test::dump(sys.screen());
    });
}

}  // namespace
}  // namespace zeb
