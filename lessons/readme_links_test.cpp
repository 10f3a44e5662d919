// The README's list of the links to each lesson's entries, made from the lessons'
// tables: it is never typed by hand, and this test fails when the two differ.
// ZEB_WRITE_README=1 makes the test write the list into README.md instead.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "lessons/adjective/entries.hpp"
#include "lessons/adverb/entries.hpp"
#include "lessons/conjunction/entries.hpp"
#include "lessons/exercise_result.hpp"
#include "lessons/interjection/entries.hpp"
#include "lessons/noun/entries.hpp"
#include "lessons/preposition/entries.hpp"
#include "lessons/pronoun/entries.hpp"
#include "lessons/shell.hpp"
#include "lessons/verb/entries.hpp"

namespace zeb {
namespace {

// The newline belongs to the marker, so the list starts on the line after it. As the README is
// read in binary, the marker matches only a line that ends in a bare newline.
constexpr std::string_view kBegin = "<!-- links: begin -->\n";
constexpr std::string_view kEnd = "<!-- links: end -->\n";

// Builds a Markdown table with one row per lesson entry, lessons in the order of the array below
// and entries in the order of their contents.
std::string links_list() {
    std::string out = "| Lesson | Entry | Terminal | Page |\n|---|---|---|---|\n";
    for (const LessonContents* lesson : {&kNounContents, &kPronounContents, &kAdjectiveContents, &kVerbContents,
                                         &kAdverbContents, &kPrepositionContents, &kConjunctionContents,
                                         &kInterjectionContents}) {
        // The index also counts the entries skipped below, so each remaining entry keeps the
        // letter of its own position in the contents.
        for (std::size_t i = 0; i < lesson->entries.size(); ++i) {
            const ContentsEntry& e = lesson->entries[i];
            if (e.kind == EntryKind::MainMenu || e.kind == EntryKind::Exit) continue;
            // One place, program name, slash and letter, serves both the terminal command and the
            // page's fragment, so the two links cannot drift apart.
            const std::string place = std::string(lesson->program) + "/" + entry_letter(i);
            out += "| " + std::string(lesson->program) + " | " + std::string(1, entry_letter(i)) + "  " +
                   exercise_name(e.text) + " | `zeb --open " + place + "` | `#" + place + "` |\n";
        }
    }
    return out;
}

// An unreadable README gives an empty string, so the marker assertions stop the test before
// anything is compared or written.
TEST(Readme, ListsTheLinkOfEveryLessonsEntries) {
    const std::string path = std::string(ZEB_SOURCE_DIR) + "/README.md";
    std::ifstream in(path, std::ios::binary);
    std::stringstream all;
    all << in.rdbuf();
    std::string readme = all.str();
    const std::size_t begin = readme.find(kBegin);
    const std::size_t end = readme.find(kEnd);
    ASSERT_NE(begin, std::string::npos);
    ASSERT_NE(end, std::string::npos);
    const std::size_t from = begin + kBegin.size();
    // In writing mode the test returns without comparing.
    if (std::getenv("ZEB_WRITE_README") != nullptr) {
        // Only the text between the markers is exchanged; both markers stay, so the next run finds
        // them again.
        readme.replace(from, end - from, links_list());
        std::ofstream(path, std::ios::binary) << readme;
        return;
    }
    EXPECT_EQ(readme.substr(from, end - from), links_list())
        << "the README's list of links is made by: ZEB_WRITE_README=1 build/unit_tests --gtest_filter=Readme.*";
}

}  // namespace
}  // namespace zeb
