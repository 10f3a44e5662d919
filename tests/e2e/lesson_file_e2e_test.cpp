// A teacher's lesson file in a real terminal: checked by zeb --check, then run by
// zeb --lesson through its table to the summary of an exercise, kept in the record
// under the file's title; and a built-in lesson written by zeb --export, run from
// the file beside the built-in program, showing the same screens.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "screen/linux/record_file.hpp"
#include "tests/e2e/student.hpp"
#include "tests/e2e/tmux_terminal.hpp"
#include "tests/support/screen_assert.hpp"

namespace zeb::test {
namespace {

namespace fs = std::filesystem;

std::string quoted(const std::string& s) { return "'" + s + "'"; }

std::string text_of(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream all;
    all << in.rdbuf();
    return all.str();
}

const fs::path kExample = fs::path(ZEB_SOURCE_DIR) / "tests/fixtures/lessons/harbour.lesson";

TEST(LessonFileTerminal, CheckSaysSoundOrNamesTheLineAndExits1) {
    DriveTree drives;
    const std::string zeb = quoted(drives.program('A', "ZEB.EXE").string());
    const fs::path out = drives.root() / "out.txt";
    const fs::path broken = drives.root() / "broken.lesson";
    std::string bytes = text_of(kExample);
    bytes.replace(bytes.find("item: We saw a gull."), 20, "item: We saw a seagull.");
    std::ofstream(broken, std::ios::binary) << bytes;

    int status = std::system((zeb + " --check " + quoted(kExample.string()) + " >" + quoted(out.string())).c_str());
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(text_of(out), kExample.string() + ": the lesson file is sound.\n");

    status = std::system((zeb + " --check " + quoted(broken.string()) + " >" + quoted(out.string())).c_str());
    EXPECT_EQ(WEXITSTATUS(status), 1);
    EXPECT_EQ(text_of(out), broken.string() +
                                ": line 49, column 7: the answer 'gull' is not in the sentence as a whole word\n");
    // --lesson refuses it the same way, before the screen is touched.
    status = std::system((zeb + " --lesson " + quoted(broken.string()) + " 2>" + quoted(out.string())).c_str());
    EXPECT_EQ(WEXITSTATUS(status), 1);
    EXPECT_NE(text_of(out).find("line 49, column 7"), std::string::npos);
}

TEST(LessonFileTerminal, RunsTheLessonToAnExerciseSummaryWithPracticeAndKeepsItUnderTheTitle) {
    DriveTree drives;
    const fs::path file = drives.root() / "record.csv";
    TmuxTerminal term(quoted(drives.program('A', "ZEB.EXE").string()) + " --practice --lesson " + quoted(kExample.string()) +
                      " --record " + quoted(file.string()));
    Student s(term);
    VideoMemory table = s.see("Type the letter of your choice.");
    EXPECT_TRUE(has_text(table, 31, 3, "Nouns at the harbour"));
    EXPECT_TRUE(has_text(table, 24, 7, "B    Page 2   -  Exercise 1", RED, LIGHTGRAY));
    // All 25 rows, as a built-in lesson's table.
    EXPECT_TRUE(is_blank(table, 25, LIGHTGRAY)) << dump(table);
    // Items 3 and 5 wrong.
    VideoMemory end = s.drill("b", "++++++-+++", "Your number wrong is 2.");
    EXPECT_TRUE(has_text(end, 1, 24, "     Type N for NEXT page;  I for Index.", GREEN, BLUE));
    // --practice goes with it, as with a built-in lesson.
    s.press("n", "You missed 2 of the 10 words.");
    s.press("i", "Type the letter of your choice.");
    term.type("i");  // EXIT
    ASSERT_EQ(term.wait_for_exit(), 0);
    EXPECT_EQ(term.stty_after(), term.stty_before());

    std::ifstream in(file, std::ios::binary);
    std::string line;
    std::getline(in, line);  // the header
    std::getline(in, line);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const auto row = parse_record_line(line);
    ASSERT_TRUE(row) << line;
    EXPECT_EQ(row->program, "Nouns at the harbour");
    EXPECT_EQ(row->right, 8);
    EXPECT_EQ(row->total, 10);
}

// The same keys to the built-in lesson and to its exported file, each terminal's
// screen compared once it has settled: pages back and forth, a page's lists, a
// drill, the start of exercises, the footnotes, and EXIT.
// "exit" stands for the letter of the lesson's EXIT, which ends the run.
void same_screens_from_the_export(const std::string& lesson, const std::string& exit_letter,
                                  const std::vector<std::string>& steps) {
    DriveTree drives;
    const std::string zeb = quoted(drives.program('A', "ZEB.EXE").string());
    const fs::path file = drives.root() / "exported.lesson";
    int status = std::system((zeb + " --export " + lesson + " >" + quoted(file.string())).c_str());
    ASSERT_EQ(WEXITSTATUS(status), 0);
    status = std::system((zeb + " --check " + quoted(file.string()) + " >/dev/null").c_str());
    ASSERT_EQ(WEXITSTATUS(status), 0);

    TmuxTerminal built_in(zeb + " --open " + lesson);
    TmuxTerminal loaded(zeb + " --lesson " + quoted(file.string()));
    for (TmuxTerminal* term : {&built_in, &loaded})
        ASSERT_TRUE(term->wait_for_text("Type the letter of your choice.")) << term->pane_text();
    for (const std::string& keys : steps) {
        SCOPED_TRACE("after " + keys);
        const std::string typed = keys == "exit" ? exit_letter : keys;
        built_in.type(typed);
        loaded.type(typed);
        const VideoMemory ours = built_in.settled();
        const VideoMemory theirs = loaded.settled();
        ASSERT_EQ(dump(theirs), dump(ours));
    }
    if (steps.back() != "exit") return;
    for (TmuxTerminal* term : {&built_in, &loaded}) {
        EXPECT_EQ(term->wait_for_exit(), 0);
        EXPECT_EQ(term->stty_after(), term->stty_before());
    }
}

TEST(LessonFileTerminal, Chapter1ExportedRunsWithTheBuiltInScreens) {
    // PRONOUN: page 9's three screens, the drill to its prompt, a footnote, then
    // page 14 and its lists, and Review Exercise B straight after it.
    same_screens_from_the_export("PRONOUN", "j",
                                 {"a", "n", "p", "n", "n", "i", "b", "++-+-++-+-", "i", "h", "a", "r", "r", "f", "r",
                                  "n", "r", "c", "n"});
}

TEST(LessonFileTerminal, Chapter2ExportedRunsWithTheBuiltInScreens) {
    // PREPOSIT: its table of long rows, page 42 back and forth, the review page and
    // its prompt, a footnote, and EXIT.
    same_screens_from_the_export("PREPOSIT", "k", {"d", "n", "p", "n", "i", "g", "i", "i", "b", "r", "r", "exit"});
}

}  // namespace
}  // namespace zeb::test
