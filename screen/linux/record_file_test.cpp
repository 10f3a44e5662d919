#include "screen/linux/record_file.hpp"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace zeb {
namespace {

namespace fs = std::filesystem;

ExerciseResult drill_result() {
    return {.program = "NOUN", .exercise = "Page 2 - Exercise #1", .right = 2, .total = 3,
            .grade = "That's not too bad.", .answers = {{"+", true}, {"-", false}, {"+", true}}};
}

// What a student may type, commas, quotes, pipes, backslashes and formula starts included.
ExerciseResult awkward_result() {
    return {.program = "PRONOUN", .exercise = "Page 15 - Review Exercise B", .right = 1, .total = 4,
            .grade = "You got 1 correct.  However, you missed 3. You should go back.",
            .answers = {{"=SUM(A1)", true}, {"a, \"b\"", false}, {" | x\\|", false}, {"", false}}};
}

ExerciseResult rewriting_result() {
    ExerciseResult r{.program = "NOUN", .exercise = "Page 6 - Exercise #4"};
    for (int k = 1; k <= 10; ++k) r.sentences.push_back("Sentence " + std::to_string(k) + ".");
    r.sentences[1] = "@home, \"quoted\" | piped \\ ";
    r.sentences[4] = "";
    return r;
}

std::string read_all(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

class RecordFile : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("zeb-record-" + std::to_string(getpid()));
        fs::create_directories(dir_);
        unsetenv(kRecordHandover);
        unsetenv(kStudentHandover);
    }
    void TearDown() override {
        if (const char* e = std::getenv(kRecordHandover)) ::close(std::atoi(e));
        unsetenv(kRecordHandover);
        unsetenv(kStudentHandover);
        unsetenv(kRecordLostHandover);
        fs::remove_all(dir_);
    }
    fs::path dir_;
};

TEST(StudentName, PrintableAndShort) {
    EXPECT_EQ(student_name_problem("Ann Lee"), "");
    EXPECT_EQ(student_name_problem("Zoë O'Brien"), "");
    EXPECT_NE(student_name_problem(""), "");
    EXPECT_NE(student_name_problem(std::string(65, 'a')), "");
    EXPECT_NE(student_name_problem("Ann\x1b[2J"), "");
    EXPECT_NE(student_name_problem("Ann\nLee"), "");
}

TEST_F(RecordFile, ANewFileGetsItsHeaderAndEachResultOneWholeLine) {
    const fs::path file = dir_ / "class.csv";
    ASSERT_FALSE(start_record(file.string(), "Ann Lee"));
    EXPECT_EQ(read_all(file), std::string(kRecordHeader) + "\r\n");
    EXPECT_STREQ(std::getenv(kStudentHandover), "Ann Lee");
    {
        FileRecord record = take_handed_over_record();
        ASSERT_TRUE(record.keeping());
        record.record(drill_result());
        record.record(rewriting_result());
    }
    std::istringstream lines(read_all(file));
    std::string line;
    std::vector<RecordRow> rows;
    std::getline(lines, line);
    while (std::getline(lines, line)) {
        auto row = parse_record_line(line);
        ASSERT_TRUE(row) << line;
        rows.push_back(*row);
    }
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].student, "Ann Lee");
    EXPECT_EQ(rows[0].exercise, "Page 2 - Exercise #1");
    EXPECT_EQ(rows[1].sentences, rewriting_result().sentences);

    // A second sitting adds to the same file under no header of its own.
    ::close(std::atoi(std::getenv(kRecordHandover)));
    ASSERT_FALSE(start_record(file.string(), ""));
    EXPECT_EQ(std::getenv(kStudentHandover), nullptr);
    take_handed_over_record().record(drill_result());
    const std::string all = read_all(file);
    EXPECT_EQ(all.find(kRecordHeader, 1), std::string::npos);
    EXPECT_NE(all.find("\"YNY\"", all.size() - 60), std::string::npos);
}

TEST_F(RecordFile, ALineCutByHandIsEndedBeforeTheSittingAddsItsOwn) {
    const fs::path file = dir_ / "cut.csv";
    std::ofstream(file) << kRecordHeader << "\r\n\"2026-12-25 10:00:00\",\"Ann\",\"NO";
    ASSERT_FALSE(start_record(file.string(), "Ben"));
    take_handed_over_record().record(drill_result());
    std::ostringstream out, err;
    EXPECT_EQ(print_record_report(file.string(), out, err), 0);
    EXPECT_EQ(err.str(), "zeb: " + file.string() + ": line 2 is damaged and is left out\n");
    EXPECT_NE(out.str().find("Ben"), std::string::npos);
}

TEST_F(RecordFile, WhatCannotBeAppendedToIsRefusedWithItsReason) {
    fs::create_directories(dir_ / "folder");
    struct Case {
        fs::path path;
        const char* reason;
    } cases[] = {
        {dir_ / "missing" / "x.csv", "No such file or directory"},
        {dir_ / "folder", "Is a directory"},
        {"/dev/null", "it is not a plain file"},
    };
    for (const Case& c : cases) {
        auto failure = start_record(c.path.string(), "Ann");
        ASSERT_TRUE(failure) << c.path;
        EXPECT_EQ(*failure, "zeb: cannot keep the record in " + c.path.string() + ": " + c.reason);
        EXPECT_EQ(std::getenv(kRecordHandover), nullptr);
    }
}

TEST_F(RecordFile, AHandoverThatNamesNoRecordKeepsNothingAndGoesNoFurther) {
    const fs::path file = dir_ / "r.csv";
    ASSERT_FALSE(start_record(file.string(), "Ann"));
    const std::string good = std::getenv(kRecordHandover);
    const int fd = std::atoi(good.c_str());
    const int other = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);  // the same file, not for appending
    const std::string rest = good.substr(good.find(' '));
    for (std::string bad : {std::string("garbage"), good + " 1", std::string("1") + rest,
                            std::to_string(other) + rest, std::to_string(fd) + " 1 1", std::string()}) {
        setenv(kRecordHandover, bad.c_str(), 1);
        setenv(kStudentHandover, "Ann", 1);
        EXPECT_FALSE(take_handed_over_record().keeping()) << bad;
        EXPECT_EQ(std::getenv(kRecordHandover), nullptr) << bad;
        EXPECT_EQ(std::getenv(kStudentHandover), nullptr) << bad;
    }
    ::close(other);
    ::close(fd);
    // No entry at all: nothing is kept anywhere.
    EXPECT_FALSE(take_handed_over_record().keeping());
}

TEST_F(RecordFile, AWriteThatComesOutShortLeavesTheFileEndingInAWholeLine) {
    const fs::path file = dir_ / "full.csv";
    ASSERT_FALSE(start_record(file.string(), "Ann"));
    FileRecord record = take_handed_over_record([](const std::string&) {});
    record.record(drill_result());
    const std::string before = read_all(file);
    // A child whose file may grow by only a few bytes more stands for a full disk.
    const pid_t child = fork();
    if (child == 0) {
        auto limit_to = [](std::size_t bytes) {
            const rlimit limit{static_cast<rlim_t>(bytes), RLIM_INFINITY};
            setrlimit(RLIMIT_FSIZE, &limit);
        };
        std::vector<std::string> said;
        FileRecord full = take_handed_over_record([&](const std::string& line) { said.push_back(line); });
        limit_to(before.size() + 10);  // the line gets in only in part
        full.record(drill_result());
        limit_to(before.size());  // not a byte more: the write is refused, the program not ended
        full.record(drill_result());
        // The next program of the sitting still says it when the tutorial ends.
        std::string said_later;
        take_handed_over_record([&](const std::string& line) { said_later = line; });
        const std::string lost = "zeb: the result of NOUN Page 2 - Exercise #1 could not be kept in the record: ";
        const bool right = said.size() == 2 && said[0] == lost + "only part of it could be written" &&
                           said[1] == lost + "File too large" && said_later == said[1];
        _exit(right ? 0 : 3);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    EXPECT_EQ(read_all(file), before);
    record.record(drill_result());  // room again: the next result is kept whole
    std::ostringstream out, err;
    EXPECT_EQ(print_record_report(file.string(), out, err), 0);
    EXPECT_EQ(err.str(), "");
}

TEST_F(RecordFile, TheReportIsATableWithSentencesUnderTheirRowAndDamageNamed) {
    const fs::path file = dir_ / "report.csv";
    std::ofstream(file, std::ios::binary)
        << kRecordHeader << "\r\n"
        << record_line(drill_result(), "Ann Lee", "2026-12-25 10:31:07")
        << "this line was typed by hand\r\n"
        << record_line(rewriting_result(), "", "2026-12-25 10:40:00")
        << kRecordHeader << "\r\n"  // a second sitting that found the file empty at once
        << record_line(awkward_result(), "Ben\x1b[2J", "2026-12-26 09:00:00")
        << "\"2026-12-26 09:05:00\",\"Ben\",\"NOUN\",\"Pa";
    std::ostringstream out, err;
    EXPECT_EQ(print_record_report(file.string(), out, err), 0);
    EXPECT_EQ(err.str(), "zeb: " + file.string() + ": line 3 is damaged and is left out\n" +
                             "zeb: " + file.string() + ": line 7 is damaged and is left out\n");
    const std::string expected =
        "Student  Program  Exercise                     Score  Grade                                                           Date\n"
        "-------  -------  ---------------------------  -----  --------------------------------------------------------------  -------------------\n"
        "Ann Lee  NOUN     Page 2 - Exercise #1         2/3    That's not too bad.                                             2026-12-25 10:31:07\n"
        "-        NOUN     Page 6 - Exercise #4         -                                                                      2026-12-25 10:40:00\n"
        "     1.  Sentence 1.\n"
        "     2.  @home, \"quoted\" | piped \\\n"
        "     3.  Sentence 3.\n"
        "     4.  Sentence 4.\n"
        "     5.\n"
        "     6.  Sentence 6.\n"
        "     7.  Sentence 7.\n"
        "     8.  Sentence 8.\n"
        "     9.  Sentence 9.\n"
        "    10.  Sentence 10.\n"
        "Ben?[2J  PRONOUN  Page 15 - Review Exercise B  1/4    You got 1 correct.  However, you missed 3. You should go back.  2026-12-26 09:00:00\n";
    EXPECT_EQ(out.str(), expected);

    std::ofstream(dir_ / "empty.csv") << kRecordHeader << "\r\n";
    std::ostringstream none, none_err;
    EXPECT_EQ(print_record_report((dir_ / "empty.csv").string(), none, none_err), 0);
    EXPECT_EQ(none.str(), "No results are kept in " + (dir_ / "empty.csv").string() + ".\n");

    std::ostringstream missing, missing_err;
    EXPECT_EQ(print_record_report((dir_ / "nothing.csv").string(), missing, missing_err), 2);
    EXPECT_EQ(missing_err.str(), "zeb: cannot read the record " + (dir_ / "nothing.csv").string() +
                                     ": No such file or directory\n");
}

}  // namespace
}  // namespace zeb
