// The verb lesson's exercise content: each item must have one defensible answer.
// A sentence or paragraph that held a second verb (a helping verb, a linking verb
// or any verb the lesson uses elsewhere) would give the careful student a second
// answer, and a word-list paragraph must hold its twenty verbs and no others.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <iterator>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "lessons/verb/drill.hpp"
#include "lessons/verb/sentence_pick_items.hpp"
#include "lessons/verb/sentence_picks.hpp"
#include "lessons/verb/word_lists.hpp"
#include "tests/support/fake_platform.hpp"
#include "tests/support/screen_assert.hpp"
#include "tests/support/sentence_words.hpp"

namespace zeb::verb {
namespace {

using test::lower;
using test::words_of;

constexpr std::string_view kHelpingVerbs[] = {
    "am",  "is",   "are",  "was",   "were",  "be",     "being", "been",
    "has", "have", "had",  "do",    "does",  "did",    "can",   "could",
    "may", "might", "must", "shall", "should", "will", "would",
};

// The verbs taught as linking verbs, in the forms a sentence may use.
constexpr std::string_view kLinkingVerbs[] = {
    "become", "becomes", "became", "seem",   "seems",   "seemed",  "appear",  "appears",
    "appeared", "look",  "looks",  "looked", "feel",    "feels",   "felt",    "taste",
    "tastes", "tasted",  "smell",  "smells", "smelled", "sound",   "sounds",  "sounded",
    "grow",   "grows",   "grew",   "remain", "remains", "remained", "stay",   "stays",
    "stayed",
};

bool is_helping(std::string_view word) {
    return std::find(std::begin(kHelpingVerbs), std::end(kHelpingVerbs), lower(word)) !=
           std::end(kHelpingVerbs);
}

// Every word that stands as a verb somewhere in the lesson's exercises.
std::set<std::string> lesson_verbs() {
    std::set<std::string> verbs;
    for (std::string_view v : kHelpingVerbs) verbs.insert(std::string(v));
    for (std::string_view v : kLinkingVerbs) verbs.insert(std::string(v));
    for (const auto* items : {&kExercise15Items, &kExtraExercise10Items})
        for (const SentencePickItem& item : *items) verbs.insert(lower(item.answer));
    for (std::string_view v : kExercise14List.listed) verbs.insert(lower(v));
    // The dull verbs of the rewriting exercise.
    for (std::string_view v : {"went", "said", "moved", "got", "looked", "put", "ate", "hit",
                               "made"})
        verbs.insert(std::string(v));
    return verbs;
}

// Nouns that only look like -ing forms of a verb.
const std::set<std::string> kIngNouns = {"morning", "evening", "ceiling", "sling"};

const std::set<std::string> kAfterTo = {"the", "a", "an", "his", "her", "their", "our",
                                        "my", "its", "him", "them", "us", "me"};

// The words of `text` that could be taken for a verb, besides those at `allowed`.
std::vector<std::string> other_verbs(const std::vector<std::string>& words,
                                     const std::set<std::size_t>& allowed) {
    static const std::set<std::string> verbs = lesson_verbs();
    std::vector<std::string> found;
    for (std::size_t i = 0; i < words.size(); ++i) {
        if (allowed.count(i) != 0) continue;
        const std::string w = lower(words[i]);
        const bool ing = w.size() > 4 && w.ends_with("ing") && kIngNouns.count(w) == 0;
        // After "to" only a word that starts a noun's phrase may stand; anything
        // else could be an infinitive.
        const bool infinitive = i > 0 && lower(words[i - 1]) == "to" &&
                                kAfterTo.count(words[i]) == 0 &&
                                !std::isupper(static_cast<unsigned char>(words[i][0]));
        if (verbs.count(w) != 0 || ing || infinitive) found.push_back(words[i]);
    }
    return found;
}

struct Exercise {
    const char* name;
    const SentencePick& pick;
    bool verb_phrases;  // some answers are the last word of a verb phrase
};

const Exercise kExercises[] = {
    {"Exercise 15", kExercise15, false},
    {"Extra Exercise 10", kExtraExercise10, true},
};

template <typename Check>
void for_each_item(Check check) {
    for (const Exercise& e : kExercises)
        for (std::size_t i = 0; i < e.pick.items.size(); ++i) {
            const SentencePickItem& item = e.pick.items[i];
            SCOPED_TRACE(std::string(e.name) + " item " + std::to_string(i + 1) + ": " +
                         std::string(item.sentence));
            check(e, item);
        }
}

// The sentence form and the answer once as keyed are checked for every lesson; a
// verb, a phrase's main verb, also fits inside the answer field.
TEST(VerbSentences, TheAnswerFitsInsideTheAnswerField) {
    for_each_item([](const Exercise& e, const SentencePickItem& item) {
        EXPECT_LE(item.answer.size(), static_cast<std::size_t>(e.pick.field_width - kFieldNumberWidth));
    });
}

// The answer is the only verb; in a verb phrase only its helping verbs may stand
// before it, with "not" or "never" between them.
TEST(VerbSentences, HoldNoOtherVerbThanTheAnswerAndItsHelpingVerbs) {
    int phrases = 0;
    for_each_item([&phrases](const Exercise& e, const SentencePickItem& item) {
        const std::vector<std::string> words = words_of(item.sentence);
        const auto at = static_cast<std::size_t>(
            std::find(words.begin(), words.end(), std::string(item.answer)) - words.begin());
        ASSERT_LT(at, words.size());
        std::set<std::size_t> allowed{at};
        bool helped = false;
        for (std::size_t i = at; i-- > 0;) {
            const std::string w = lower(words[i]);
            if (is_helping(w)) {
                allowed.insert(i);
                helped = true;
            } else if (w != "not" && w != "never") {
                break;
            }
        }
        if (helped) {
            ++phrases;
            EXPECT_TRUE(e.verb_phrases) << "a helping verb in an exercise of one-word verbs";
        }
        if (!e.verb_phrases) {
            EXPECT_FALSE(item.answer.ends_with("ing"));
        }
        EXPECT_EQ(other_verbs(words, allowed), std::vector<std::string>{});
    });
    // Extra Exercise 10 practises verb phrases, but not in every sentence.
    EXPECT_EQ(phrases, 12);
}

// ---- The word list

std::vector<std::string> paragraph_words(const Paragraph& p) {
    std::vector<std::string> words;
    for (std::string_view row : p.rows) {
        const std::vector<std::string> w = words_of(row);
        words.insert(words.end(), w.begin(), w.end());
    }
    return words;
}

// The twenty stand in order as the shared content test checks; besides them the
// paragraph holds no verb at all: linking and helping verbs are not yet taught.
TEST(VerbWordList, ParagraphHoldsNoVerbBesidesItsTwentyActionVerbs) {
    const WordListExercise& e = kExercise14List;
    const std::vector<std::string> words = paragraph_words(e.page.paragraph);
    std::set<std::size_t> at;
    for (std::size_t i = 0; i < words.size(); ++i)
        for (std::string_view w : e.listed)
            if (equal_ignoring_case(words[i], w)) at.insert(i);
    EXPECT_EQ(at.size(), 20u);
    EXPECT_EQ(other_verbs(words, at), std::vector<std::string>{});
}

// ---- The drill, as the student sees it with every answer wrong

TEST(VerbDrill, EveryExplanationFitsItsRowsAndNothingScrolls) {
    const MarkingDrill& d = kDrill;
    std::string pattern;
    std::string wrong;
    for (const DrillItem& item : d.items) {
        pattern += item.expected;
        wrong += item.expected == '+' ? '-' : '+';
        // The closing names what the word is; only the "+" words are verbs.
        EXPECT_EQ(item.closing == "is a verb.", item.expected == '+') << item.word;
        std::string red(item.word);
        red[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(red[0])));
        EXPECT_EQ(red_word(item), red + " ");
    }
    EXPECT_EQ(pattern, "++-+--++-+");

    test::FakeSystem sys;
    sys.con.set_text_background(BLUE);
    sys.keyboard.type(wrong);
    run_marking_drill(sys.con, d);
    const VideoMemory& s = sys.screen();
    // Three explanations take two rows: items on rows 5-17, the counts on row 21.
    EXPECT_TRUE(test::has_text(s, 1, 2, "     Exercise 13  ", MAGENTA, BLUE));
    EXPECT_TRUE(test::has_text(s, 1, 20, "     You need to study again from page 23.", LIGHTBLUE,
                               BLUE));
    EXPECT_TRUE(test::has_text(s, 1, 21, "     Your number correct is 0.  Your number wrong is 10.",
                               BLACK, BLUE));
    // A row that ran past column 80 would go on in column 1 of the row below.
    for (int row = 1; row <= 25; ++row)
        EXPECT_EQ(s.at(1, row).ch, ' ') << "row " << row << "\n" << test::dump(s);
}

}  // namespace
}  // namespace zeb::verb
