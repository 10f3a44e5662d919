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
#include <functional>
#include <sstream>

namespace zeb {
namespace {

namespace fs = std::filesystem;

// The score has to agree with the marks: two of the three answers are true, so the line carries 2,
// 3 and YNY. The damage tests edit exactly these cells.
ExerciseResult drill_result() {
    return {.program = "NOUN", .exercise = "Page 2 - Exercise #1", .right = 2, .total = 3,
            .grade = "That's not too bad.", .answers = {{"+", true}, {"-", false}, {"+", true}}};
}

// What a student may type, commas, quotes, pipes, backslashes and formula starts included.
ExerciseResult awkward_result() {
    // Each answer strains a different rule: a formula start at the head of the cell, a comma with
    // quotes, the separator itself with a backslash and a pipe, and an empty answer in last place,
    // which must still count as the fourth.
    return {.program = "PRONOUN", .exercise = "Page 15 - Review Exercise B", .right = 1, .total = 4,
            .grade = "You got 1 correct.  However, you missed 3. You should go back.",
            .answers = {{"=SUM(A1)", true}, {"a, \"b\"", false}, {" | x\\|", false}, {"", false}}};
}

// Right and total are left unset here, and the round trip test takes a total of zero to mean that
// there is no score.
ExerciseResult rewriting_result() {
    ExerciseResult r{.program = "NOUN", .exercise = "Page 6 - Exercise #4"};
    for (int k = 1; k <= 10; ++k) r.sentences.push_back("Sentence " + std::to_string(k) + ".");
    // The blank at the end matters twice: the line must keep it when read back, while the report
    // drops it.
    r.sentences[1] = "@home, \"quoted\" | piped \\ ";
    r.sentences[4] = "";
    return r;
}

// Binary mode and a whole-buffer copy keep each CR LF and any missing last line end, so that files
// can be compared byte for byte.
std::string read_all(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

class RecordFile : public ::testing::Test {
protected:
    void SetUp() override {
        // The process number in the name keeps test programs running at the same time out of each
        // other's folder.
        dir_ = fs::temp_directory_path() / ("zeb-record-" + std::to_string(getpid()));
        fs::create_directories(dir_);
        unsetenv(kRecordHandover);
        unsetenv(kStudentHandover);
    }
    void TearDown() override {
        // The entry begins with the descriptor number and atoi stops at the blank after it. This
        // has to come before the entry is unset, or the number is lost and the descriptor stays
        // open.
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
    // Counted in characters; only UTF-8, and nothing that turns or hides text.
    std::string letters;
    for (int k = 0; k < 64; ++k) letters += "\xc3\xab";
    EXPECT_EQ(student_name_problem(letters), "");
    for (const char* bad : {"Ann\xe2\x80\xaeLee", "Ann\xc2\x9b", "Ann\x9b", "Ann\xe9", "\xe2\x81\xa6" "Ann"})
        EXPECT_NE(student_name_problem(bad), "") << bad;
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
    // A damaged line is reported but does not turn the exit status into a failure.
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
        {dir_ / "folder", "it is a folder, not a file"},
        {"/dev/null", "it is a device, not a file"},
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
    const std::string numbers = good.substr(0, good.find(" " + file.string()));
    for (std::string bad : {std::string("garbage"), numbers, numbers + " ", std::string("1") + rest,
                            std::to_string(other) + rest, std::to_string(fd) + " 1 1 " + file.string(), std::string()}) {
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
        signal(SIGXFSZ, SIG_IGN);  // as every program does at its start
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
        // Each time, every line said so far: the loader keeps the last it hears.
        const bool right = said.size() == 2 && said[0] == lost + "only part of it could be written" &&
                           said[1] == said[0] + "\n" + lost + "File too large" && said_later == said[1];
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
    // Each student's exercises under the name (a record with none names its file),
    // a rewriting exercise's sentences under it.
    const std::string expected =
        "Class report: 3 students, 3 results\n"
        "\n"
        "Each student\n"
        "    Program  Exercise                            First       Best  Tries\n"
        "  Ann Lee\n"
        "    NOUN     Page 2 - Exercise #1             2/3  67%   2/3  67%      1\n"
        "  Ben\\x1b[2J\n"
        "    PRONOUN  Page 15 - Review Exercise B      1/4  25%   1/4  25%      1\n"
        "  report\n"
        "    NOUN     Page 6 - Exercise #4                    -          -      1\n"
        "       1.  Sentence 1.\n"
        "       2.  @home, \"quoted\" | piped \\\n"
        "       3.  Sentence 3.\n"
        "       4.  Sentence 4.\n"
        "       5.\n"
        "       6.  Sentence 6.\n"
        "       7.  Sentence 7.\n"
        "       8.  Sentence 8.\n"
        "       9.  Sentence 9.\n"
        "      10.  Sentence 10.\n"
        "\n"
        "Each exercise\n"
        "    Program  Exercise                        Students  First mean  Best mean\n"
        "    NOUN     Page 2 - Exercise #1                   1         67%        67%\n"
        "    NOUN     Page 6 - Exercise #4                   1           -          -\n"
        "    PRONOUN  Page 15 - Review Exercise B            1         25%        25%\n"
        "\n"
        "Missed most\n"
        "    No item was missed.\n";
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

// The bytes a teacher's terminal gets from a file anyone could have edited: no
// control, no override of the text's direction, no invisible character, no byte
// that is not UTF-8 goes out as it is; each is shown as an escape, and the columns
// stay in line by the width each character takes (a wide character two).
TEST_F(RecordFile, TheReportWritesWhatALineHoldsAsTextInItsColumns) {
    ExerciseResult cut = drill_result();
    cut.grade = "Good\x9b" "2J";
    cut.answers[1].item = "\xe6\x9d\x8e\xe5\xb0\x8f";  // two wide characters
    cut.answers[1].text = "\x9b" "2J";
    ExerciseResult turned = rewriting_result();
    turned.sentences[0] = "Hi\xe2\x81\xa6 there\xe2\x81\xa9";
    const fs::path file = dir_ / "report.csv";
    std::ofstream(file, std::ios::binary)
        << kRecordHeader << "\r\n"
        << record_line(cut, "Ann\xe2\x80\xae" "eeL", "2026-12-25 10:31:07")
        << record_line(drill_result(), "\xe6\x9d\x8e\xe5\xb0\x8f\xe9\xbe\x99", "2026-12-25 10:32:00")
        << record_line(drill_result(), "Zo\xc3\xab\xc2\x9b", "2026-12-25 10:33:00")
        << record_line(drill_result(), "Jose\xcc\x81", "2026-12-25 10:34:00")
        << record_line(turned, "Ann", "2026-12-25 10:35:00");
    std::ostringstream out, err;
    EXPECT_EQ(print_record_report(file.string(), out, err), 0);
    EXPECT_EQ(err.str(), "");
    // Names on rows of their own, escaped; the items missed in columns by the width
    // each character takes.
    const std::string& text = out.str();
    for (const char* shown : {"\n  Ann\\u202eeeL\n", "\n  \xe6\x9d\x8e\xe5\xb0\x8f\xe9\xbe\x99\n",
                              "\n  Zo\xc3\xab\\u009b\n", "\n  Jose\xcc\x81\n", "\n       1.  Hi\\u2066 there\\u2069\n"})
        EXPECT_NE(text.find(shown), std::string::npos) << shown << "\n" << text;
    EXPECT_NE(text.find("    NOUN     Page 2 - Exercise #1         \xe6\x9d\x8e\xe5\xb0\x8f" + std::string(10, ' ') +
                        "        1  \\x9b2J\n"),
              std::string::npos)
        << text;
    for (char c : text) EXPECT_FALSE(c == '\x1b' || c == '\x9b' || c == '\x7f') << text;
    EXPECT_EQ(text.find("\xe2\x80\xae"), std::string::npos);
    EXPECT_EQ(text.find("\xc2\x9b"), std::string::npos);
    const std::string expected = text;
    EXPECT_EQ(out.str().substr(0, expected.size()), expected);
}

// Runs `body` in a child that may use `memory` bytes at most and is ended after
// five seconds; its exit status, or 128 + the signal that ended it.
int in_child(const std::function<int()>& body, rlim_t memory = RLIM_INFINITY) {
#if defined(__SANITIZE_ADDRESS__)
    memory = RLIM_INFINITY;  // the address checks reserve far more memory than the limits here
#endif
    const pid_t child = fork();
    if (child == 0) {
        alarm(5);
        const rlimit limit{memory, memory};
        if (memory != RLIM_INFINITY) setrlimit(RLIMIT_AS, &limit);
        _exit(body());
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

TEST_F(RecordFile, TheReportRefusesAFolderAPipeAndADeviceAtOnce) {
    const fs::path fifo = dir_ / "pipe.csv";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    struct Case {
        std::string path;
        std::string reason;
        std::string named = path;  // the file the reason is about
    } cases[] = {
        // A folder is read as the .csv files it holds: this one holds the pipe.
        {dir_.string(), "it is a named pipe, not a file", fifo.string()},
        {fifo.string(), "it is a named pipe, not a file"},
        {"/dev/zero", "it is a device, not a file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(in_child([&] {
                      std::ostringstream out, err;
                      const int status = print_record_report(c.path, out, err);
                      const bool said = out.str().empty() &&
                                        err.str() == "zeb: cannot read the record " + c.named + ": " + c.reason + "\n";
                      return status == 2 && said ? 0 : 1;
                  }, 256u << 20),
                  0);
    }
}

// A file is read a line at a time: a line longer than any result is named and
// passed over without being kept, a byte-order mark before the header is taken,
// and a header alone (with its line end or not) is a record with no results.
TEST_F(RecordFile, TheReportReadsOneLineAtATime) {
    const fs::path file = dir_ / "long.csv";
    std::ofstream(file, std::ios::binary) << "\xef\xbb\xbf" << kRecordHeader << "\r\n"
                                          << std::string(100 << 20, 'x') << "\r\n"
                                          << record_line(drill_result(), "Ann", "2026-12-25 10:31:07");
    EXPECT_EQ(in_child([&] {
                  std::ostringstream out, err;
                  if (print_record_report(file.string(), out, err) != 0) return 1;
                  if (err.str() != "zeb: " + file.string() + ": line 2 is damaged and is left out\n") return 2;
                  return out.str().find("\n  Ann\n") != std::string::npos ? 0 : 3;
              }, 64u << 20),
              0);

    for (const std::string& header : {std::string("\xef\xbb\xbf") + std::string(kRecordHeader) + "\r\n",
                                      std::string(kRecordHeader), std::string(kRecordHeader) + "\r"}) {
        SCOPED_TRACE(header);
        std::ofstream(file, std::ios::binary | std::ios::trunc) << header;
        std::ostringstream out, err;
        EXPECT_EQ(print_record_report(file.string(), out, err), 0);
        EXPECT_EQ(err.str(), "");
        EXPECT_EQ(out.str(), "No results are kept in " + file.string() + ".\n");
    }
}

TEST_F(RecordFile, ALinkOrAPipeIsRefusedBeforeAByteIsWritten) {
    const fs::path real = dir_ / "real.csv";
    std::ofstream(real) << "";
    fs::create_symlink(real, dir_ / "link.csv");
    fs::create_symlink(dir_ / "nowhere.csv", dir_ / "dangling.csv");
    ASSERT_EQ(mkfifo((dir_ / "pipe.csv").c_str(), 0600), 0);
    const int reader = ::open((dir_ / "pipe.csv").c_str(), O_RDONLY | O_NONBLOCK);  // a reader waits
    for (const char* name : {"link.csv", "dangling.csv", "pipe.csv"}) {
        SCOPED_TRACE(name);
        const std::string path = (dir_ / name).string();
        auto failure = start_record(path, "Ann");
        ASSERT_TRUE(failure);
        EXPECT_EQ(*failure, "zeb: cannot keep the record in " + path + ": " +
                                (name[0] == 'p' ? "it is a named pipe, not a file"
                                                : "it is a symbolic link; name the file itself"));
        EXPECT_EQ(std::getenv(kRecordHandover), nullptr);
    }
    char byte;
    EXPECT_LE(::read(reader, &byte, 1), 0);
    ::close(reader);
    EXPECT_EQ(fs::file_size(real), 0u);
    EXPECT_FALSE(fs::exists(dir_ / "nowhere.csv"));
}

// Under a file size limit of nothing the header cannot be written: the start
// says so, and leaves no empty file behind (but an empty file it found stays).
TEST_F(RecordFile, AStartThatCannotWriteTheHeaderLeavesNoFileItMade) {
    const fs::path made = dir_ / "new.csv", found = dir_ / "found.csv";
    std::ofstream(found) << "";
    EXPECT_EQ(in_child([&] {
                  signal(SIGXFSZ, SIG_IGN);
                  const rlimit none{0, RLIM_INFINITY};
                  setrlimit(RLIMIT_FSIZE, &none);
                  for (const fs::path& p : {made, found}) {
                      auto failure = start_record(p.string(), "Ann");
                      if (!failure || *failure != "zeb: cannot keep the record in " + p.string() + ": File too large")
                          return 1;
                  }
                  return std::getenv(kRecordHandover) == nullptr ? 0 : 2;
              }),
              0);
    EXPECT_FALSE(fs::exists(made));
    EXPECT_TRUE(fs::exists(found));
}

// The file at the record's name is checked before each result: one moved away,
// deleted or replaced is found out, the result goes to the file now at the name
// (made again with its header when there is none), and it is said once, as a
// result that could not be kept is, here and in the next program of the sitting.
TEST_F(RecordFile, AFileMovedDeletedOrReplacedIsFollowedByItsName) {
    const fs::path file = dir_ / "class.csv";
    ASSERT_FALSE(start_record(file.string(), "Ann"));
    std::vector<std::string> said;
    FileRecord record = take_handed_over_record([&](const std::string& line) { said.push_back(line); });
    record.record(drill_result());
    const std::string moved = "zeb: the record file " + file.string() +
                              " was moved, deleted or replaced; the results after that are in the file of that name";

    fs::rename(file, dir_ / "moved.csv");
    record.record(rewriting_result());
    EXPECT_EQ(said, std::vector<std::string>{moved});
    record.record(drill_result());  // the same file again: nothing more to say
    EXPECT_EQ(said.size(), 1u);
    EXPECT_EQ(read_all(dir_ / "moved.csv").find("Page 6"), std::string::npos);
    // Ann's results that a file holds, every line of it whole.
    auto rows_of = [&](const fs::path& p) {
        std::istringstream lines(read_all(p));
        std::size_t n = 0, number = 0;
        for (std::string line; std::getline(lines, line);) {
            const ReadLine read = read_record_line(line, ++number == 1);
            EXPECT_NE(read.kind, LineKind::Damaged) << p << ": " << line;
            n += read.kind == LineKind::Result && read.row->student == "Ann" ? 1 : 0;
        }
        return n;
    };
    EXPECT_TRUE(read_all(file).starts_with(std::string(kRecordHeader) + "\r\n"));
    EXPECT_EQ(rows_of(file), 2u);
    EXPECT_EQ(rows_of(dir_ / "moved.csv"), 1u);

    fs::remove(file);
    record.record(drill_result());
    EXPECT_EQ(rows_of(file), 1u);

    // Another file put in its place (as an editor saves one) takes the results.
    std::ofstream(dir_ / "other.csv", std::ios::binary)
        << kRecordHeader << "\r\n" << record_line(drill_result(), "Ben", "2026-12-25 10:00:00");
    fs::rename(dir_ / "other.csv", file);
    record.record(drill_result());
    EXPECT_EQ(rows_of(file), 1u);
    EXPECT_NE(read_all(file).find("Ben"), std::string::npos);
    EXPECT_EQ(said.size(), 1u);  // said once for the sitting

    // The next program of the sitting keeps to the file now at the name, and says it too.
    std::vector<std::string> said_later;
    take_handed_over_record([&](const std::string& line) { said_later.push_back(line); }).record(drill_result());
    EXPECT_EQ(rows_of(file), 2u);
    EXPECT_EQ(said_later, std::vector<std::string>{moved});

    // A link put in its place is not followed: the result is said to be lost.
    const fs::path elsewhere = dir_ / "elsewhere.csv";
    std::ofstream(elsewhere) << "";
    fs::remove(file);
    fs::create_symlink(elsewhere, file);
    said.clear();
    record.record(drill_result());
    EXPECT_EQ(said, (std::vector<std::string>{moved + "\nzeb: the result of NOUN Page 2 - Exercise #1 could not be kept "
                                                      "in the record: it is a symbolic link; name the file itself"}));
    EXPECT_EQ(fs::file_size(elsewhere), 0u);
}

}  // namespace
}  // namespace zeb
