// The preposition lesson's content as the student meets it: the teaching and review
// screens fit and colour their key words, each exercise holds only the prepositions
// that it asks for, and every answer fits the place where it is typed.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "lessons/page_test_support.hpp"
#include "lessons/preposition/drill.hpp"
#include "lessons/preposition/entries.hpp"
#include "lessons/preposition/review_exercise.hpp"
#include "lessons/preposition/sentence_pick_items.hpp"
#include "lessons/preposition/word_lists.hpp"
#include "tests/support/sentence_words.hpp"

namespace zeb::preposition {
namespace {

using test::keys_of;
using test::lower;
using test::screen_after;

// Words that are prepositions in some sentence: the page-39 list and a few more. A
// word of the exercises that stands on it, and is not an answer, is one a careful
// student could list, so none may appear.
constexpr std::string_view kPrepositions[] = {
    "aboard", "about", "above", "across", "after", "against", "along", "amid", "among",
    "around", "as", "at", "before", "behind", "below", "beneath", "beside", "besides",
    "between", "beyond", "but", "by", "despite", "down", "during", "except", "for", "from",
    "in", "inside", "into", "like", "near", "of", "off", "on", "onto", "opposite", "out",
    "outside", "over", "past", "per", "round", "since", "than", "through", "throughout",
    "till", "to", "toward", "towards", "under", "underneath", "unlike", "until", "unto", "up",
    "upon", "via", "with", "within", "without",
};

bool is_preposition(std::string_view word) {
    const std::string w = lower(word);
    return std::find(std::begin(kPrepositions), std::end(kPrepositions), w) !=
           std::end(kPrepositions);
}

// A review paragraph's rows without the braces that mark its numbered words.
std::string plain(std::string_view marked) {
    std::string out;
    for (char c : marked)
        if (c != '{' && c != '}') out += c;
    return out;
}

std::vector<std::string> paragraph_words(const Paragraph& p) {
    std::vector<std::string> words;
    for (std::string_view row : p.rows)
        for (std::string& w : test::words_of(plain(row))) words.push_back(std::move(w));
    return words;
}

const test::NamedItems kPicks[] = {
    {"Exercise 23", kExercise23Items},
    {"Extra Exercise 12", kExtraExercise12Items},
};

TEST(PrepositionSentences, HoldNoSecondPrepositionAndNoToBeforeAVerb) {
    test::for_each_item(kPicks, [](const SentencePickItem& item) {
        EXPECT_TRUE(is_preposition(item.answer)) << item.answer;
        for (const std::string& word : test::words_of(item.sentence))
            if (word != item.answer) {
                EXPECT_FALSE(is_preposition(word)) << "second preposition: " << word;
            }
    });
}

TEST(PrepositionWordList, ParagraphHoldsItsTwentyPrepositionsInOrderAndNoOther) {
    const WordListExercise& e = kExercise22List;
    // "But" opens a sentence here and joins it to the one before: a conjunction.
    std::vector<std::string> found;
    for (const std::string& w : paragraph_words(e.page.paragraph))
        if (is_preposition(w) && w != "But") found.push_back(w);
    EXPECT_EQ(found, std::vector<std::string>(e.listed.begin(), e.listed.end()));
}

// The numbered words stand with their answers as the shared review test checks;
// here, the prepositions among them are the ones keyed so.
TEST(PrepositionReview, EachNumberedPrepositionIsKeyedSoAndEachAnswerFitsBesideItsNumber) {
    const ReviewExercise& r = kReviewF;
    // The numbered prepositions are the paragraph's only ones but "At" and "about".
    std::vector<std::string> prepositions;
    for (const std::string& w : paragraph_words(r.page.paragraph))
        if (is_preposition(w)) prepositions.push_back(w);
    EXPECT_EQ(prepositions, (std::vector<std::string>{"in", "At", "from", "with", "about"}));
    for (const NumberedAnswer& n : r.numbered())
        EXPECT_EQ(n.answer == "preposition", is_preposition(n.word)) << n.word;
    // The longest name of a part of speech, typed after any prompt, stays clear of the
    // prompts of the next column, which are written later.
    constexpr int kLongest = static_cast<int>(std::string_view("interjection").size());
    for (std::size_t c = 0; c + 1 < r.prompts.size(); ++c) {
        const NumberedColumn& col = r.prompts[c];
        EXPECT_LT(col.column + col.number_width + 3 + kLongest - 1, r.prompts[c + 1].column) << c;
    }
    const NumberedColumn& last = r.prompts.back();
    EXPECT_LE(last.column + last.number_width + 3 + kLongest - 1, 80);
}

// Only the "+" words are prepositions.
TEST(PrepositionDrill, ThePlusWordsAreThePrepositions) {
    for (const DrillItem& item : kDrill.items)
        EXPECT_EQ(is_preposition(item.word), item.expected == '+') << item.word;
}

// ---- The teaching and review screens

const test::PageRoutine kPage39 = test::with_last_key(test::shown_keyed<kPrepositionsDefinedPage>);
const test::PageRoutine kPage42 = test::with_last_key(test::shown_keyed<kPrepositionOrAdverbPage>);

struct Shown {
    int column, row;
    const char* text;
    int fg, bg;
};

struct PageScreenCase {
    const char* what;
    test::PageRoutine page;
    const char* reach;
    std::vector<Shown> shown;  // key words and the prompt, in their colours
};

TEST(PrepositionPages, EveryScreenFitsAndShowsItsKeyWordsInTheirColours) {
    const PageScreenCase cases[] = {
        {"page 39 screen 1", kPage39, "",
         {{34, 10, "under", GREEN, BLUE},
          {34, 11, "beside", GREEN, BLUE},
          {42, 17, "preposition.", RED, BLUE},
          {15, 19, "2c. ", WHITE, BLUE},
          {19, 19, "A ", YELLOW, BLUE},
          {21, 19, "preposition ", RED, BLUE},
          {33, 19, "is a word that shows how a noun or pronoun", YELLOW, BLUE},
          {19, 20, "relates to another word in the sentence.", YELLOW, BLUE},
          {23, 24, "    Type N for NEXT screen.    ", GREEN, RED}}},
        {"page 39 screen 2", kPage39, "N",
         {{44, 3, "object of the preposition", RED, BLUE},
          {28, 8, "on", GREEN, BLUE},
          {35, 8, "water", YELLOW, BLUE},
          {26, 13, "prepositional phrase.", RED, BLUE},
          {10, 21, "NOTE:", RED, BLUE},
          {1, 24, "          Type N for NEXT screen, or type P for PREVIOUS screen.   ", GREEN, BLUE}}},
        {"page 39 screen 3", kPage39, "NN",
         {{13, 7, "about, above, across,", YELLOW, RED},
          {13, 12, "up, upon, with, within, without", YELLOW, RED},
          {11, 16, "NOTE:", RED, BLUE},
          {1, 24, "     Type N for NEXT page;   P for PREVIOUS screen;   I for INDEX.", GREEN, BLUE}}},
        {"page 42 screen 1", kPage42, "",
         {{19, 11, "inside", GREEN, BLUE},
          {30, 11, "house", YELLOW, BLUE},
          {57, 11, "inside", GREEN, BLUE},
          {19, 19, "adverb.", RED, BLUE},
          {23, 24, "    Type N for NEXT screen.    ", GREEN, RED}}},
        {"page 42 screen 2", kPage42, "N",
         {{20, 5, "to", GREEN, BLUE},
          {13, 12, "infinitive,", RED, BLUE},
          {26, 14, "church", YELLOW, BLUE},
          {1, 24, "     Type N for NEXT page;   P for PREVIOUS screen;   I for INDEX.", GREEN, BLUE}}},
        {"page 45", test::shown<kPrepositionReviewPage>, "",
         {{12, 8, "preposition ", WHITE, MAGENTA},
          {12, 12, "prepositional phrase ", WHITE, MAGENTA},
          {10, 16, "inside,\" the word \"inside\" has no object, so it is an adverb.", YELLOW, MAGENTA},
          {46, 18, "\"to\" ", WHITE, MAGENTA}}},
    };
    for (const PageScreenCase& c : cases) {
        SCOPED_TRACE(c.what);
        const VideoMemory screen = screen_after(c.page, keys_of(c.reach));
        EXPECT_TRUE(test::nothing_wrapped(screen));
        for (const Shown& s : c.shown)
            EXPECT_TRUE(test::has_text(screen, s.column, s.row, s.text, s.fg, s.bg)) << test::dump(screen);
    }
}

TEST(PrepositionPages, ReviewPageLeavesRow24ForTheLessonsPrompt) {
    const VideoMemory screen = screen_after(test::shown<kPrepositionReviewPage>, {});
    EXPECT_TRUE(test::is_blank(screen, 24, MAGENTA));
    EXPECT_TRUE(test::is_blank(screen, 21, MAGENTA));
}

}  // namespace
}  // namespace zeb::preposition
