/*
 * Checks exercise text and its answers, with each check stopping at the first broken rule and
 * wording the message for it. Brace marks are stripped before widths are measured or paragraph
 * words are split, so the marks never count as text. For a word list, the rows pass through
 * paragraph_words and listed_words before paragraph_problem compares them with the list. This code
 * keeps no state between calls, so the checks can run in any order.
 */
#include "lessons/content_rules.hpp"

#include <algorithm>
#include <cctype>

namespace zeb::rules {

namespace {

bool is_letter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
// Digits count here but not in is_letter. The cast is needed because isalnum is undefined for
// negative char values.
bool is_word_char(char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; }

std::string lower(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

std::string quoted(std::string_view word) { return "'" + std::string(word) + "'"; }

std::string times(std::size_t n) {
    return n == 1 ? "once" : n == 2 ? "twice" : std::to_string(n) + " times";
}

}  // namespace

// Drops every brace, paired or not, so a caller that cares about pairing must run marks_problem
// first.
std::string plain(std::string_view marked) {
    std::string out;
    for (char c : marked)
        if (c != '{' && c != '}') out += c;
    return out;
}

std::optional<std::string> marks_problem(std::string_view text) {
    // One flag is enough because marks may not nest: in "{a {b}}" the second '{' is already
    // refused.
    bool open = false;
    for (char c : text) {
        if (c == '{') {
            if (open) return "a '{' opens inside another: close the first with '}'";
            open = true;
        } else if (c == '}') {
            if (!open) return "a '}' closes no '{': mark a key word as {word}";
            open = false;
        }
    }
    if (open) return "a '{' is never closed: end the key word with '}'";
    return std::nullopt;
}

std::optional<std::string> fits_problem(int column, std::string_view marked) {
    // Comes before the measuring, since plain would hide a stray brace.
    if (auto marks = marks_problem(marked)) return marks;
    const std::size_t length = plain(marked).size();
    // The starting column itself can hold a character, hence the minus one: from column 5 there is
    // room for 76.
    const int room = 80 - (column - 1);
    if (static_cast<int>(length) > room)
        return "the row is " + std::to_string(length) + " characters; at most " + std::to_string(room) +
               " fit from column " + std::to_string(column);
    return std::nullopt;
}

bool has_whole_word(std::string_view text, std::string_view word) {
    // find reports an empty word at position 0, which could pass as a match.
    if (word.empty()) return false;
    // Goes on after a rejected hit: in "before for" the "for" at index 2 touches letters, and the
    // one at 7 is accepted.
    for (std::size_t at = text.find(word); at != std::string_view::npos; at = text.find(word, at + 1)) {
        const bool starts = at == 0 || !is_word_char(text[at - 1]);
        const std::size_t end = at + word.size();
        const bool ends = end == text.size() || !is_word_char(text[end]);
        if (starts && ends) return true;
    }
    return false;
}

std::optional<std::string> sentence_problem(std::string_view sentence, std::string_view answer, CaseRule rule) {
    if (sentence.size() > kLongestSentence)
        return "the sentence is " + std::to_string(sentence.size()) + " characters; at most " +
               std::to_string(kLongestSentence) + " fit beside the answer field";
    if (answer.empty()) return std::string("the sentence has no answer: write it after ' | '");
    if (rule == CaseRule::Matters) {
        // Only the answer is lowered. For the answer "May" the sentence must hold "may"; a
        // sentence with "May" alone is refused.
        if (!has_whole_word(sentence, lower(answer)))
            return "the answer " + quoted(answer) + " is not in the sentence in small letters as a whole word " +
                   "(where capitals count, the student supplies them)";
    } else if (!has_whole_word(lower(sentence), lower(answer))) {
        return "the answer " + quoted(answer) + " is not in the sentence as a whole word";
    }
    return std::nullopt;
}

std::vector<std::string> paragraph_words(std::span<const std::string_view> rows) {
    std::vector<std::string> words;
    std::string word;
    for (std::string_view row : rows) {
        // The added blank ends a word that stands last in its row; without it the word would run
        // into the first word of the next row. Anything but a letter splits, so "Naomi's" gives
        // "Naomi" and "s".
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

std::vector<std::string> listed_words(std::span<const std::string_view> rows,
                                      std::span<const std::string_view> listed) {
    const std::vector<MatchEntry> matching = matching_list(listed);
    std::vector<std::string> found;
    for (const std::string& w : paragraph_words(rows))
        for (const MatchEntry& m : matching)
            if (equal_ignoring_case(w, m.word)) {
                found.push_back(w);
                // Takes a paragraph word once, even if several entries match it.
                break;
            }
    return found;
}

std::optional<std::string> paragraph_problem(std::span<const std::string_view> rows,
                                             std::span<const std::string_view> listed) {
    const std::vector<std::string> found = listed_words(rows, listed);
    // This comparison alone decides a pass, and it respects case and order. The code after it only
    // picks the most useful message.
    if (std::equal(found.begin(), found.end(), listed.begin(), listed.end())) return std::nullopt;
    // Counts without regard to case, so a difference in capitals alone is left for the position
    // check below.
    const auto count_in = [](const auto& words, std::string_view w) {
        return static_cast<std::size_t>(
            std::count_if(words.begin(), words.end(), [&](const auto& x) { return lower(x) == lower(w); }));
    };
    for (std::string_view w : listed) {
        const std::size_t in_list = count_in(listed, w), in_paragraph = count_in(found, w);
        if (in_paragraph == 0)
            return "the paragraph holds " + std::to_string(found.size()) + " of the " +
                   std::to_string(listed.size()) + " words: " + quoted(w) + " is missing";
        if (in_paragraph > in_list)
            return quoted(w) + " stands " + times(in_paragraph) + " in the paragraph but " + times(in_list) +
                   " in the list: list it each time it stands";
        if (in_paragraph < in_list)
            return quoted(w) + " stands " + times(in_list) + " in the list but " + times(in_paragraph) +
                   " in the paragraph";
    }
    // Reached when the counts agree, so order or capitals differ: "and, but" against a list of
    // "but, and" is reported at word 1.
    for (std::size_t k = 0; k < found.size() && k < listed.size(); ++k)
        if (found[k] != listed[k])
            return "word " + std::to_string(k + 1) + " of the list is " + quoted(listed[k]) +
                   " but the paragraph has " + quoted(found[k]) +
                   " there: list the words in the paragraph's order, as written";
    return "the list does not match the paragraph's words";
}

std::optional<std::string> numbered_runs_problem(std::span<const std::string_view> rows, std::size_t count) {
    std::vector<std::string> runs;
    for (std::string_view row : rows)
        for (auto open = row.find('{'); open != std::string_view::npos; open = row.find('{', open + 1)) {
            // Looks within one row only, so a mark cannot run over a row's end.
            const auto close = row.find('}', open);
            if (close == std::string_view::npos) return std::string("a '{' is never closed: end the numbered word with '}'");
            runs.emplace_back(row.substr(open + 1, close - open - 1));
        }
    if (runs.size() != count)
        return "the paragraph marks " + std::to_string(runs.size()) + " numbered words; it needs " +
               std::to_string(count) + ", each as {1.word}";
    for (std::size_t k = 0; k < runs.size(); ++k) {
        // The period is part of the prefix, so "10.for" cannot pass as number 1.
        const std::string number = std::to_string(k + 1) + ".";
        const std::string& run = runs[k];
        // Searching back from position 0 tests the start of the run only.
        if (run.rfind(number, 0) != 0)
            return "marked word " + std::to_string(k + 1) + " is {" + run + "}: it must start with " + quoted(number);
        std::size_t end = number.size();
        while (end < run.size() && is_letter(run[end])) ++end;
        if (end == number.size()) return "marked word {" + run + "} has no word after its number";
        // For {3.hungry, } the tail is a comma and a blank, which pass. "{4.but so}" fails on the
        // "s", and so does a word with an inner apostrophe, such as "don't", on its "t".
        for (char tail : run.substr(end))
            if (is_letter(tail) || (tail >= '0' && tail <= '9'))
                return "marked word {" + run + "} holds more than one word: only blanks and punctuation may follow it";
    }
    return std::nullopt;
}

}  // namespace zeb::rules
