// Guards on the content records: paragraphs hold their answers, rows fit the screen.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lessons/adjective/review_exercise.hpp"
#include "lessons/adjective/word_lists.hpp"
#include "lessons/adverb/review_exercise.hpp"
#include "lessons/adverb/word_lists.hpp"
#include "lessons/noun/review_exercise.hpp"
#include "lessons/noun/word_lists.hpp"
#include "lessons/pronoun/review_exercise.hpp"
#include "lessons/pronoun/word_lists.hpp"
#include "lessons/verb/review_exercise.hpp"
#include "lessons/verb/word_lists.hpp"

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
std::vector<std::string> listed_words(const Paragraph& p, const std::vector<MatchEntry>& matching) {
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

struct WordListCase {
    const char* what;
    const WordListExercise& exercise;
    int first_row, last_row;
};

const WordListCase kWordLists[] = {
    {"noun exercise 2", noun::kExercise2List, 9, 13},
    {"noun extra 1", noun::kExtraExercise1List, 5, 11},
    {"noun extra 2", noun::kExtraExercise2List, 5, 11},
    {"pronoun exercise 6", pronoun::kExercise6List, 1, 12},
    {"adjective exercise 10", adjective::kExercise10List, 1, 12},
    {"verb exercise 14", verb::kExercise14List, 1, 12},
    {"adverb exercise 18", adverb::kExercise18List, 1, 12},
};

TEST(WordListContent, EachParagraphHoldsItsTwentyWordsInOrderAndNoMore) {
    for (const WordListCase& c : kWordLists) {
        SCOPED_TRACE(c.what);
        const WordListExercise& e = c.exercise;
        ASSERT_EQ(e.display.size(), 20u);
        int allowed = 0;
        for (const MatchEntry& m : e.matching) allowed += m.allowed;
        EXPECT_EQ(allowed, 20);
        // Every occurrence of a listed word is one of the twenty, in display order.
        EXPECT_EQ(listed_words(e.page.paragraph, e.matching), strings(e.display));
    }
}

TEST(WordListContent, RowsFitTheirPlaces) {
    for (const WordListCase& c : kWordLists) {
        SCOPED_TRACE(c.what);
        const WordListExercise& e = c.exercise;
        EXPECT_EQ(e.page.paragraph.row, c.first_row);
        EXPECT_EQ(e.page.paragraph.row + static_cast<int>(e.page.paragraph.rows.size()) - 1, c.last_row);
        expect_screen_fits(e.instructions, e.page, e.z_prompt, e.summary);
        // Every "Enter." of the instructions stands out in RED.
        if (e.instructions)
            for (const MarkedRow& row : e.instructions->text.rows) {
                const std::string text(row.text);
                for (auto at = text.find("Enter."); at != std::string::npos; at = text.find("Enter.", at + 1))
                    EXPECT_TRUE(at > 0 && text[at - 1] == '{') << text;
            }
    }
}

struct ReviewCase {
    const char* what;
    const ReviewExercise& exercise;
    int first_row, last_row;
    std::vector<std::string> targets;  // B and C: the numbered words in order
    std::vector<std::string> keys;     // B and C: what each of them is
};

std::vector<ReviewCase> reviews() {
    return {
    {"A", noun::kReviewA, 2, 8, {}, {}},
    {"B", pronoun::kReviewB, 2, 12,
     {"beginning", "Word", "God", "He", "him", "things", "him", "life", "light", "men", "darkness",
      "it", "man", "who", "his", "name", "John", "witness", "himself", "world"},
     {"noun", "noun", "noun", "pronoun", "pronoun", "noun", "pronoun", "noun", "noun", "noun",
      "noun", "pronoun", "noun", "pronoun", "pronoun", "noun", "noun", "noun", "pronoun", "noun"}},
    {"C", adjective::kReviewC, 2, 8,
     {"strong", "Lord", "his", "mighty", "power", "full", "armor", "God", "you", "stand", "schemes",
      "our", "struggle", "flesh", "blood", "rulers", "dark", "spiritual", "evil", "heavenly"},
     {"adjective", "noun", "pronoun", "adjective", "noun", "adjective", "noun", "noun", "pronoun",
      "noun", "noun", "pronoun", "noun", "noun", "noun", "noun", "adjective", "adjective", "noun",
      "adjective"}},
    {"D", verb::kReviewD, 2, 7,
     {"walked", "lonely", "attacked", "him", "priest", "he", "Samaritan", "saw", "poor", "He",
      "felt", "sorry", "bandaged", "wounds", "him", "inn", "paid", "was", "kind", "neighbor"},
     {"verb", "adjective", "verb", "pronoun", "noun", "pronoun", "noun", "verb", "adjective",
      "pronoun", "verb", "adjective", "verb", "noun", "pronoun", "noun", "verb", "verb",
      "adjective", "noun"}},
    {"E", adverb::kReviewE, 2, 10,
     {"disciples", "sailed", "weary", "peacefully", "Suddenly", "fierce", "storm", "wildly",
      "crashed", "us", "We", "firmly", "completely", "calm", "them", "afraid", "whispered",
      "waves", "always", "life"},
     {"noun", "verb", "adjective", "adverb", "adverb", "adjective", "noun", "adverb", "verb",
      "pronoun", "pronoun", "adverb", "adverb", "adjective", "pronoun", "adjective", "verb",
      "noun", "adverb", "noun"}},
    };
}

TEST(ReviewContent, ParagraphsHoldTheirAnswers) {
    for (const ReviewCase& c : reviews()) {
        SCOPED_TRACE(c.what);
        const ReviewExercise& e = c.exercise;
        if (c.targets.empty()) {
            ASSERT_EQ(e.key.size(), 25u);
            int allowed = 0;
            for (const MatchEntry& m : e.matching) allowed += m.allowed;
            EXPECT_EQ(allowed, 25);
            EXPECT_EQ(listed_words(e.page.paragraph, e.matching), strings(e.key));
            continue;
        }
        ASSERT_EQ(e.key.size(), 20u);
        // Each marked run is "k.word" and the punctuation and blanks after it.
        std::vector<std::string> runs;
        for (std::string_view row : e.page.paragraph.rows)
            for (auto open = row.find('{'); open != std::string_view::npos; open = row.find('{', open + 1))
                runs.emplace_back(row.substr(open + 1, row.find('}', open) - open - 1));
        ASSERT_EQ(runs.size(), 20u);
        for (std::size_t k = 0; k < runs.size(); ++k) {
            const std::string head = std::to_string(k + 1) + "." + c.targets[k];
            EXPECT_EQ(runs[k].substr(0, head.size()), head);
            for (char tail : runs[k].substr(std::min(head.size(), runs[k].size())))
                EXPECT_TRUE(!is_letter(tail) && !(tail >= '0' && tail <= '9')) << runs[k];
        }
        // Each numbered word is what its key says it is.
        EXPECT_EQ(strings(e.key), c.keys);
    }
}

TEST(ReviewContent, RowsFitTheirPlaces) {
    for (const ReviewCase& c : reviews()) {
        SCOPED_TRACE(c.what);
        const ReviewExercise& e = c.exercise;
        EXPECT_EQ(e.page.paragraph.row, c.first_row);
        EXPECT_EQ(e.page.paragraph.row + static_cast<int>(e.page.paragraph.rows.size()) - 1, c.last_row);
        expect_screen_fits(e.instructions, e.page, e.z_prompt, e.summary);
        // The instructions end with a blank row above the RED band.
        ASSERT_FALSE(e.instructions.bands.empty());
        EXPECT_EQ(e.instructions.text.heading.row + static_cast<int>(e.instructions.text.rows.size()) + 1,
                  e.instructions.bands.front().rows.first);
    }
}

}  // namespace
}  // namespace zeb
