// Guards on the word-list and review records of every lesson: paragraphs hold their
// answers, each answer stands with its numbered word, rows fit the screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "lessons/chapter2_test_support.hpp"
#include "lessons/lessons_test_support.hpp"
#include "tests/support/fake_platform.hpp"
#include "tests/support/sentence_words.hpp"
#include "tests/support/screen_assert.hpp"

namespace zeb {
namespace {

std::string plain(std::string_view marked) {
    std::string out;
    for (char c : marked)
        if (c != '{' && c != '}') out += c;
    return out;
}

bool is_letter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// The paragraph's words, letters only, in order.
std::vector<std::string> words_of(const Paragraph& p) {
    std::vector<std::string> words;
    std::string word;
    for (std::string_view row : p.rows) {
        for (char c : plain(row) + " ") {
            if (is_letter(c)) {
                word += c;
            } else if (!word.empty()) {
                words.push_back(word);
                word.clear();
            }
        }
    }
    return words;
}

// The words of the paragraph that the matching list knows, as they stand.
std::vector<std::string> listed_words(const Paragraph& p, const std::vector<std::string_view>& listed) {
    const std::vector<MatchEntry> matching = matching_list(listed);
    std::vector<std::string> found;
    for (const std::string& w : words_of(p))
        for (const MatchEntry& m : matching)
            if (equal_ignoring_case(w, m.word)) {
                found.push_back(w);
                break;
            }
    return found;
}

std::vector<std::string> strings(const std::vector<std::string_view>& v) { return {v.begin(), v.end()}; }

void expect_marks_balanced(std::string_view text) {
    bool open = false;
    for (char c : text) {
        if (c == '{') {
            EXPECT_FALSE(open) << text;
            open = true;
        } else if (c == '}') {
            EXPECT_TRUE(open) << text;
            open = false;
        }
    }
    EXPECT_FALSE(open) << text;
}

void expect_fits(int column, std::string_view text) {
    expect_marks_balanced(text);
    EXPECT_LE(column - 1 + static_cast<int>(plain(text).size()), 80) << text;
}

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
        EXPECT_EQ(listed_words(e.page.paragraph, e.listed), strings(e.listed));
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
    for (const std::string& w : words_of(noun::kExercise2List.page.paragraph)) {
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
        EXPECT_EQ(listed_words(e.page.paragraph, e.listed), strings(e.listed));
    });
}

// Each marked run of the paragraph is "k.word" and the punctuation and blanks after
// it, for k = 1 to the number of answers, word k the record's numbered word k; each
// answer is one of the eight parts of speech.
TEST(ReviewContent, EachAnswerStandsWithItsNumberedWord) {
    test::for_each_record(reviews, [](const ReviewExercise& e) {
        if (!e.listed.empty()) return;
        ASSERT_EQ(e.numbered().size(), 20u);
        std::vector<std::string> runs;
        for (std::string_view row : e.page.paragraph.rows)
            for (auto open = row.find('{'); open != std::string_view::npos; open = row.find('{', open + 1))
                runs.emplace_back(row.substr(open + 1, row.find('}', open) - open - 1));
        ASSERT_EQ(runs.size(), e.numbered().size());
        for (std::size_t k = 0; k < runs.size(); ++k) {
            const std::string head = std::to_string(k + 1) + "." + std::string(e.numbered()[k].word);
            EXPECT_EQ(runs[k].substr(0, head.size()), head);
            for (char tail : runs[k].substr(std::min(head.size(), runs[k].size())))
                EXPECT_TRUE(!is_letter(tail) && !(tail >= '0' && tail <= '9')) << runs[k];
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
