// Guards on the adverb lesson's content: each exercise asks for adverbs where
// only its answers are adverbs, and every row fits its place.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "lessons/adverb/drill.hpp"
#include "lessons/adverb/rewriting.hpp"
#include "lessons/adverb/sentence_pick_items.hpp"
#include "lessons/adverb/word_lists.hpp"
#include "tests/support/sentence_words.hpp"

namespace zeb::adverb {
namespace {

using test::lower;
using test::words_of;

// Words that are adverbs, or often are: a sentence or paragraph that holds one
// besides its answers gives the student a second adverb to find. Prepositions
// that are adverbs without an object are checked apart (kWithoutObject).
constexpr std::string_view kAdverbWords[] = {
    "not", "very", "so", "too", "there", "here", "then", "now", "also", "just", "only",
    "even", "away", "back", "home", "again", "always", "never", "often", "soon", "still",
    "yet", "already", "almost", "quite", "rather", "ever", "once", "twice", "together",
    "today", "tonight", "tomorrow", "yesterday", "later", "early", "late", "fast", "hard",
    "well", "much", "more", "most", "less", "least", "how", "when", "where", "why", "as",
    "please", "everywhere", "anywhere", "somewhere", "nowhere", "upstairs", "downstairs",
    "ahead", "forward", "instead", "perhaps", "maybe", "sometimes", "seldom", "first",
    "last", "next", "long", "far", "nearby", "enough", "indeed", "else", "ago", "alone",
    "right", "straight", "high", "low", "likewise", "aloud", "outside", "inside",
};

// Words that end in -ly and are not adverbs, where they stand in this lesson.
constexpr std::string_view kLyButNotAdverb[] = {
    "friendly", "lonely", "lovely", "ugly", "holy", "family", "lily", "jelly",
};

// Words that are adverbs when no object follows them ("swam away", "woke up").
constexpr std::string_view kWithoutObject[] = {
    "up", "down", "out", "off", "in", "on", "by", "over", "around", "along", "about",
    "through", "across", "past", "behind", "before", "after", "near",
};

template <std::size_t N>
bool listed(const std::string_view (&list)[N], const std::string& word) {
    return std::find(std::begin(list), std::end(list), word) != std::end(list);
}

// Each word of `text` that is or may be an adverb, in order, as it stands.
std::vector<std::string> adverbs_in(std::string_view text) {
    std::vector<std::string> found;
    const std::vector<std::string> words = words_of(text);
    for (std::size_t i = 0; i < words.size(); ++i) {
        const std::string w = lower(words[i]);
        const bool ly = w.size() > 2 && w.ends_with("ly") && !listed(kLyButNotAdverb, w);
        if (listed(kAdverbWords, w) || ly) found.push_back(words[i]);
    }
    // "n't" is a "not" too.
    for (auto at = text.find("n't"); at != std::string_view::npos; at = text.find("n't", at + 1))
        found.push_back("n't");
    return found;
}

// Words that could be adverbs for want of an object: followed by a stop or a comma.
std::vector<std::string> objectless_particles(std::string_view text) {
    std::vector<std::string> found;
    std::string word;
    for (std::size_t i = 0; i <= text.size(); ++i) {
        const char c = i < text.size() ? text[i] : '.';
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) {
            word += c;
            continue;
        }
        if (!word.empty() && listed(kWithoutObject, lower(word)) &&
            std::string_view(".,!?;:\"").find(c) != std::string_view::npos)
            found.push_back(word);
        word.clear();
    }
    return found;
}

std::string plain(std::string_view marked) {
    std::string out;
    for (char c : marked)
        if (c != '{' && c != '}') out += c;
    return out;
}

std::string joined(const std::vector<std::string_view>& rows) {
    std::string out;
    for (std::string_view row : rows) out += plain(row) + " ";
    return out;
}

std::vector<std::string> strings(const std::vector<std::string_view>& v) { return {v.begin(), v.end()}; }

const test::NamedItems kPicks[] = {
    {"Exercise 19", kExercise19Items},
    {"Extra Exercise 11", kExtraExercise11Items},
};

TEST(AdverbSentences, HoldNoAdverbButTheAnswer) {
    test::for_each_item(kPicks, [](const SentencePickItem& item) {
        std::vector<std::string> others = adverbs_in(item.sentence);
        std::erase(others, std::string(item.answer));
        EXPECT_TRUE(others.empty()) << "second adverb: " << others.front();
        std::vector<std::string> particles = objectless_particles(item.sentence);
        std::erase(particles, std::string(item.answer));
        EXPECT_TRUE(particles.empty()) << "adverb without an object: " << particles.front();
    });
}

TEST(AdverbWordList, ParagraphHoldsItsTwentyAdverbsInOrderAndNoOther) {
    const WordListExercise& e = kExercise18List;
    const std::string paragraph = joined(e.page.paragraph.rows);
    // Every word that is or may be an adverb is one of the twenty, in the list's order.
    EXPECT_EQ(adverbs_in(paragraph), strings(e.listed));
    EXPECT_TRUE(objectless_particles(paragraph).empty());
}

TEST(AdverbRewriting, EachSentenceHasOneBlankAndNoAdverbOfItsOwn) {
    for (std::string_view s : kRewriting.sentences) {
        const auto first = s.find('_');
        ASSERT_NE(first, std::string_view::npos) << s;
        const auto end = s.find_first_not_of('_', first);
        EXPECT_TRUE(end - first == 10 || end - first == 11) << s;
        EXPECT_EQ(s.find('_', end), std::string_view::npos) << s;
        EXPECT_TRUE(adverbs_in(s).empty()) << s;
        EXPECT_LE(5 + s.size(), 79u) << s;
    }
}

}  // namespace
}  // namespace zeb::adverb
