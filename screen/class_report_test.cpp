/*
 * Checks the class report against a folder of record files whose results were counted by hand, and
 * against small rows built in place. The fixture reads the files through read_record_line, as
 * sourced rows and a list of damaged lines, and the tests pass the rows through class_report to
 * the text and CSV writers. Expected lines are compared with their exact spacing and quoting, so a
 * change of column width or cell format shows up here as well as a wrong count.
 */
#include "screen/class_report.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace zeb {
namespace {

namespace fs = std::filesystem;

// Ten students' records, from the terminal and saved from the page, one of them in
// the earlier format, one with a damaged line.
struct Fixture {
    std::vector<SourcedRow> rows;
    // Each as file name and line number, such as "grammar-record-Fay.csv:3".
    std::vector<std::string> damaged;
};

Fixture class_fixture() {
    Fixture f;
    std::vector<fs::path> files;
    for (const auto& e : fs::directory_iterator(fs::path(ZEB_SOURCE_DIR) / "tests/fixtures/class"))
        files.push_back(e.path());
    // A directory is listed in no set order, while first scores and the order of ties depend on
    // which row is added first.
    std::sort(files.begin(), files.end());
    for (const fs::path& p : files) {
        std::ifstream in(p, std::ios::binary);
        std::string line;
        for (int number = 1; std::getline(in, line); ++number) {
            // The reader is told which line is the file's first. Numbering restarts with every
            // file.
            ReadLine read = read_record_line(line, number == 1);
            // The file name without its extension becomes the source, which stands in for a
            // missing student name. Lines that are neither results nor damaged are passed over.
            if (read.kind == LineKind::Result) f.rows.push_back({p.stem().string(), std::move(*read.row)});
            if (read.kind == LineKind::Damaged) f.damaged.push_back(p.filename().string() + ":" + std::to_string(number));
        }
    }
    return f;
}

// The pointer leads into `r`, so the report must outlive it. Null means that the student has no
// entry for the exercise.
const StudentExercise* done(const ClassReport& r, std::string_view student, std::string_view exercise) {
    for (const StudentExercise& d : r.done)
        if (d.student == student && d.exercise == exercise) return &d;
    return nullptr;
}

TEST(ClassReport, TheFixtureClassCountsAsByHand) {
    const Fixture f = class_fixture();
    EXPECT_EQ(f.damaged, std::vector<std::string>{"grammar-record-Fay.csv:3"});
    const ClassReport r = class_report(f.rows);
    EXPECT_EQ(r.results, 15);
    EXPECT_EQ(r.students.size(), 10u);

    const char* drill = "Page 2 - Exercise #1";
    struct Expect {
        const char* student;
        int first, best, tries, rounds;
    };
    // Nine of the ten students did the drill. Ben and Ivy tried twice and improved, so their first
    // and best scores differ; Ann and Dee did practice rounds, which must leave tries and scores
    // alone.
    for (const Expect& e : {Expect{"Ann", 80, 80, 1, 1}, Expect{"Ben", 90, 100, 2, 0}, Expect{"Cam", 70, 70, 1, 0},
                            Expect{"Dee", 80, 80, 1, 2}, Expect{"Eve", 100, 100, 1, 0}, Expect{"Fay", 90, 90, 1, 0},
                            Expect{"Gus", 60, 60, 1, 0}, Expect{"Ivy", 70, 90, 2, 0}, Expect{"Jon", 90, 90, 1, 0}}) {
        SCOPED_TRACE(e.student);
        const StudentExercise* d = done(r, e.student, drill);
        // Ends the test at a null pointer, which the lines below would follow.
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->first->percent(), e.first);
        EXPECT_EQ(d->best->percent(), e.best);
        EXPECT_EQ(d->tries, e.tries);
        EXPECT_EQ(d->rounds, e.rounds);
    }
    const StudentExercise* hal = done(r, "Hal", "Page 6 - Exercise #4");
    ASSERT_NE(hal, nullptr);
    // An exercise without a score still gives an entry, with no first score in it.
    EXPECT_FALSE(hal->first.has_value());
    EXPECT_EQ(done(r, "Hal", drill), nullptr);

    ASSERT_EQ(r.exercises.size(), 2u);
    EXPECT_EQ(r.exercises[0].exercise, drill);
    EXPECT_EQ(r.exercises[0].students, 9);
    // 81.1 and 84.4 both round down: (730 + 4) / 9 and (760 + 4) / 9 in whole numbers.
    EXPECT_EQ(r.exercises[0].first_mean, 81);  // 730 / 9
    EXPECT_EQ(r.exercises[0].best_mean, 84);   // 760 / 9
    EXPECT_FALSE(r.exercises[1].scored);

    // The earlier format names no items, so Gus's misses are not among them.
    std::vector<std::pair<std::string, int>> missed;
    for (const MissedItem& m : r.missed) missed.emplace_back(m.item, m.students);
    // "invite" and "gold" were missed by one student each, and keep the order in which they were
    // first missed.
    EXPECT_EQ(missed, (std::vector<std::pair<std::string, int>>{
                          {"tree", 5}, {"funny", 4}, {"quickly", 2}, {"invite", 1}, {"gold", 1}}));
    EXPECT_EQ(r.missed[0].common_wrong, "-");
    EXPECT_EQ(r.missed[1].common_wrong, "+");
}

TEST(ClassReport, TheTextFitsEightyColumnsAndNamesWhatItCounts) {
    const ClassReport r = class_report(class_fixture().rows);
    const std::string text = class_report_text(r);
    std::istringstream lines(text);
    // size() counts bytes, which equal columns for ASCII text; for accented letters this limit is
    // stricter than 80 columns.
    for (std::string line; std::getline(lines, line);) EXPECT_LE(line.size(), 80u) << line;
    EXPECT_NE(text.find("Class report: 10 students, 15 results\n"), std::string::npos) << text;
    // Ben's two tries give 9/10 and then 10/10. The shorter percentage is padded, hence the two
    // blanks before 90%.
    EXPECT_NE(text.find("  Ben\n    NOUN     Page 2 - Exercise #1            9/10  90% 10/10 100%      2\n"), std::string::npos)
        << text;
    EXPECT_NE(text.find("  Dee\n    NOUN     Page 2 - Exercise #1            8/10  80%  8/10  80%   1 +2\n"), std::string::npos)
        << text;
    EXPECT_NE(text.find("    NOUN     Page 2 - Exercise #1                   9         81%        84%\n"),
              std::string::npos) << text;
    EXPECT_NE(text.find("    NOUN     Page 2 - Exercise #1         tree                  5  -\n"), std::string::npos) << text;
    EXPECT_EQ(class_report_text(class_report({})), "No results are kept in these records.\n");
}

TEST(ClassReport, ANameThatWouldWriteToTheTerminalIsShownAsText) {
    // The name carries an escape sequence that clears a terminal's screen and the UTF-8 bytes of
    // U+202E, which reverses the direction of text.
    RecordRow row{.date = "2027-01-04 09:00:00", .student = "Ann\x1b[2J\xe2\x80\xae", .program = "NOUN",
                  .exercise = "Page 2 - Exercise #1", .right = 1, .total = 1,
                  .answers = {{.text = "+", .counted = true, .item = "dog", .expected = "+"}}};
    const std::string text = class_report_text(class_report(std::vector<SourcedRow>{{"a", row}}));
    EXPECT_EQ(text.find('\x1b'), std::string::npos);
    EXPECT_EQ(text.find("\xe2\x80\xae"), std::string::npos);
    // Both must appear spelled out, so that the name can still be read and nothing of it is lost.
    EXPECT_NE(text.find("Ann\\x1b[2J\\u202e"), std::string::npos) << text;
}

TEST(ClassReport, TheCsvHoldsTheSameTables) {
    const std::string csv = class_report_csv(class_report(class_fixture().rows));
    EXPECT_TRUE(csv.starts_with(std::string(kByteOrderMark) + "\"Each student\"\r\n"));
    EXPECT_NE(csv.find("\r\n\"Ben\",\"NOUN\",\"Page 2 - Exercise #1\",9,10,90,10,10,100,2,0\r\n"), std::string::npos);
    EXPECT_NE(csv.find("\r\n\"NOUN\",\"Page 2 - Exercise #1\",9,81,84\r\n"), std::string::npos);
    // The apostrophe before the minus keeps a spreadsheet from taking the answer for a formula.
    EXPECT_NE(csv.find("\r\n\"NOUN\",\"Page 2 - Exercise #1\",\"tree\",5,\"'-\"\r\n"), std::string::npos);
    // Six empty cells stand for the first and best scores that Hal's exercise lacks, so tries and
    // rounds stay in their own columns.
    EXPECT_NE(csv.find("\r\n\"Hal\",\"NOUN\",\"Page 6 - Exercise #4\",,,,,,,1,0\r\n"), std::string::npos);
}

}  // namespace
}  // namespace zeb
