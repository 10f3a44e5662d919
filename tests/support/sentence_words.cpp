/*
 * Splits exercise sentences into words and uses them to check that a sentence is well formed and
 * holds its answer exactly once. The expect_ functions record gtest failures themselves and return
 * nothing, so a caller's loop goes on to the next item.
 */
#include "tests/support/sentence_words.hpp"

#include "screen/ascii.hpp"

#include <algorithm>
#include <cctype>

namespace zeb::test {

std::vector<std::string> words_of(std::string_view sentence) {
    std::vector<std::string> words;
    std::string word;
    for (char c : sentence) {
        // The cast matters because isalpha is undefined for negative char values. Digits and
        // hyphens end a word just as blanks do.
        if (std::isalpha(static_cast<unsigned char>(c))) {
            word += c;
        } else if (!word.empty()) {
            words.push_back(word);
            word.clear();
        }
    }
    // A sentence that ends in a letter has no mark to close its last word.
    if (!word.empty()) words.push_back(word);
    return words;
}

std::string lower(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = static_cast<char>(ascii_lower(c));
    return out;
}

void expect_sentence_form(const SentencePickItem& item) {
    const std::string_view s = item.sentence;
    EXPECT_LE(s.size(), 53u);
    // Leaves this function on an empty sentence, since front() and back() below need at least one
    // character.
    ASSERT_FALSE(s.empty());
    EXPECT_TRUE(std::isupper(static_cast<unsigned char>(s.front())));
    EXPECT_NE(std::string_view(".?!").find(s.back()), std::string_view::npos);
    // Two blanks only after a mark that ends a sentence inside it ("Wow!  Look.").
    for (auto at = s.find("  "); at != std::string_view::npos; at = s.find("  ", at + 1))
        EXPECT_TRUE(at > 0 && std::string_view(".?!").find(s[at - 1]) != std::string_view::npos &&
                    (at + 2 >= s.size() || s[at + 2] != ' '))
            << s;
}

void expect_answer_once_as_keyed(const SentencePickItem& item) {
    const std::vector<std::string> words = words_of(item.sentence);
    const auto as_keyed = std::count(words.begin(), words.end(), std::string(item.answer));
    const auto any_case = std::count_if(words.begin(), words.end(), [&](const std::string& w) {
        // Both sides are lowered, so this count includes the exact matches. For the answer "the",
        // "The dog saw the cat." gives 1 as keyed but 2 in any case, and fails.
        return lower(w) == lower(item.answer);
    });
    EXPECT_EQ(as_keyed, 1);
    EXPECT_EQ(any_case, 1);
}

}  // namespace zeb::test
