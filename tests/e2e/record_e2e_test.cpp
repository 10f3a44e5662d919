// The teacher's record in a real terminal: a sitting kept line by line, the report,
// a kill at a summary, and files that cannot be kept.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <tuple>
#include <vector>

#include "screen/linux/record_file.hpp"
#include "tests/e2e/student.hpp"
#include "tests/e2e/tmux_terminal.hpp"
#include "tests/support/screen_assert.hpp"

namespace zeb::test {
namespace {

namespace fs = std::filesystem;

// These screen texts are what the tests wait for after each key, so the next key goes out only
// once the screen it belongs to is showing. They must match the painted text exactly, blanks
// included.
const std::string kChapter1 = "B.  Chapter 1  -  Noun, Pronoun, and Adjective";
const std::string kTablePrompt = "Type the letter of your choice.";
const std::string kDrillPrompt = "     Type N for NEXT page;  I for Index.  ";

// Wraps a string so that the shell takes it as one word, which file names such as "class 4B.csv"
// need. Inside single quotes only a single quote is special, so each one closes the quoting, adds
// an escaped quote and opens it again: Ann's becomes 'Ann'\''s'.
std::string quoted(const std::string& s) {
    std::string out = "'";
    for (char c : s) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}

// Binary mode keeps the CR LF line ends that the tests compare. A file that cannot be opened reads
// as an empty string, which then fails the header check rather than stopping here.
std::string read_all(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// The file's lines after its header, each read back; a line that does not read
// back fails the test.
std::vector<RecordRow> kept_rows(const fs::path& file) {
    const std::string all = read_all(file);
    EXPECT_TRUE(all.starts_with(std::string(kRecordHeader) + "\r\n")) << all;
    EXPECT_TRUE(all.ends_with("\r\n")) << all;
    std::vector<RecordRow> rows;
    std::istringstream lines(all);
    std::string line;
    // The header was checked above and is dropped here. getline cuts at LF only, so every line
    // handed to parse_record_line still ends in its CR.
    std::getline(lines, line);
    while (std::getline(lines, line)) {
        auto row = parse_record_line(line);
        EXPECT_TRUE(row.has_value()) << line;
        if (row) rows.push_back(*row);
    }
    return rows;
}

// A status of -1 means that popen failed or that the shell did not exit normally.
struct Printed {
    int status;
    std::string out, err;
};

// Runs ZEB.EXE without a terminal, for output that is plain text. The pipe carries standard output
// alone, so standard error goes to a file under the drive tree, overwritten on each run. args
// reaches the shell as it stands, so the caller must quote file names in it.
Printed run_zeb(const DriveTree& drives, const std::string& args) {
    const fs::path err = drives.root() / "stderr.txt";
    const std::string command = quoted(drives.program('A', "ZEB.EXE").string()) + " " + args + " 2>" + quoted(err.string());
    Printed p{};
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) return {-1, "", ""};
    char buf[4096];
    for (std::size_t n; (n = fread(buf, 1, sizeof buf, pipe)) > 0;) p.out.append(buf, n);
    // pclose waits for the command to end, so it has to come before the error file is read;
    // otherwise that text could still be incomplete.
    const int status = pclose(pipe);
    p.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    p.err = read_all(err);
    return p;
}

TEST(RecordTerminal, ASittingThroughZebNounAndVerbKeepsOneLinePerExerciseAndReportsThem) {
    DriveTree drives;
    const fs::path file = drives.root() / "class 4B.csv";
    TmuxTerminal term(quoted(drives.program('A', "ZEB.EXE").string()) + " --record " + quoted(file.string()) +
                      " --student 'Ann Lee'");
    Student s(term);
    s.see(kChapter1);
    EXPECT_EQ(read_all(file), std::string(kRecordHeader) + "\r\n");  // nothing before an exercise ends

    s.press("b", "RETURN TO MAIN MENU");
    s.press("1", "Page 1   -  Nouns defined");
    s.drill("b", "++-+--++-+", kDrillPrompt);
    s.press("i", kTablePrompt);
    Answers sentences;
    for (int k = 1; k <= 10; ++k) sentences.push_back("Sentence " + std::to_string(k) + ", by Ann.");
    s.rewriting("f", sentences);
    s.press("i", kTablePrompt);
    s.press("j", kChapter1);

    s.press("c", "5.  Interjection");
    s.press("1", "Page 23  -  Verbs defined");
    s.drill("b", "-+----++++", kDrillPrompt);
    s.press("i", kTablePrompt);
    term.type("k");
    ASSERT_EQ(term.wait_for_exit(), 0);
    EXPECT_EQ(term.stty_after(), term.stty_before());

    const std::vector<RecordRow> rows = kept_rows(file);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].program, "NOUN");
    EXPECT_EQ(rows[0].exercise, "Page 2 - Exercise #1");
    EXPECT_EQ(rows[0].right, 10);
    EXPECT_EQ(rows[0].total, 10);
    EXPECT_EQ(rows[0].grade, "Excellent!  Excellent!  Excellent!");
    EXPECT_EQ(rows[1].exercise, "Page 6 - Exercise #4");
    EXPECT_EQ(rows[1].sentences, sentences);
    EXPECT_EQ(rows[2].program, "VERB");
    EXPECT_EQ(rows[2].exercise, "Page 24 - Exercise #13");
    EXPECT_EQ(rows[2].right, 7);
    EXPECT_EQ(rows[2].grade, "That's not too bad.");
    for (const RecordRow& r : rows) EXPECT_EQ(r.student, "Ann Lee");

    // A line of garbage and a cut last line, as a hand might leave them.
    std::ofstream(file, std::ios::app | std::ios::binary) << "not a result at all\r\n\"2026-12-25 10:00:00\",\"Ann";
    const Printed report = run_zeb(drives, "--report " + quoted(file.string()));
    EXPECT_EQ(report.status, 0);
    EXPECT_EQ(report.err, "zeb: " + file.string() + ": line 5 is damaged and is left out\n" +
                              "zeb: " + file.string() + ": line 6 is damaged and is left out\n");
    // The class report of one student: each exercise under the name, the sentences under theirs.
    const std::string expected =
        "Class report: 1 student, 3 results\n"
        "\n"
        "Each student\n"
        "    Program  Exercise                            First       Best  Tries\n"
        "  Ann Lee\n"
        "    NOUN     Page 2 - Exercise #1           10/10 100% 10/10 100%      1\n"
        "    NOUN     Page 6 - Exercise #4                    -          -      1\n"
        "       1.  Sentence 1, by Ann.\n";
    EXPECT_TRUE(report.out.starts_with(expected)) << report.out;
    EXPECT_NE(report.out.find("      10.  Sentence 10, by Ann.\n"
                              "    VERB     Page 24 - Exercise #13          7/10  70%  7/10  70%      1\n"),
              std::string::npos)
        << report.out;
    EXPECT_NE(report.out.find("\nMissed most\n"), std::string::npos);
}

TEST(RecordTerminal, AKillDuringASummaryLeavesEveryEarlierLineWhole) {
    DriveTree drives;
    const fs::path file = drives.root() / "record.csv";
    TmuxTerminal term(quoted(drives.program('A', "NOUN.EXE").string()) + " --record " + quoted(file.string()));
    Student s(term);
    s.see(kTablePrompt);
    s.drill("b", "++-+--++-+", kDrillPrompt);
    const Answers nouns{"Jesus", "earth", "sea", "Galilee", "men", "women", "roads", "fields", "Israel", "Jesus",
                        "people", "diseases", "Pharisees", "Jesus", "Peter", "James", "John", "disciples",
                        "Jesus", "land"};
    s.open("n");
    s.answers_then_z(nouns, "When you are ready,");
    // Read while the program is still running at the summary: both results must already be in the
    // file by then, not written at exit.
    const std::vector<RecordRow> before = kept_rows(file);
    ASSERT_EQ(before.size(), 2u);
    // SIGKILL cannot be caught, so the program gets no chance to finish or tidy the file.
    ASSERT_EQ(kill(term.program_pid(), SIGKILL), 0);
    // The shell reports death by a signal as 128 plus its number, here 137.
    ASSERT_EQ(term.wait_for_exit(), 128 + SIGKILL);
    const std::vector<RecordRow> after = kept_rows(file);
    ASSERT_EQ(after.size(), 2u);
    EXPECT_EQ(after[0].exercise, "Page 2 - Exercise #1");
    EXPECT_EQ(after[1].exercise, "Page 3 - Exercise #2");
    EXPECT_EQ(after[1].right, 20);
    // No --student was given, so the name is kept as an empty field.
    EXPECT_EQ(after[1].student, "");
}

TEST(RecordTerminal, AResultTheFileHasNoRoomForIsLostWholeAndSaidWhenTheTutorialEnds) {
    if (!fs::exists("/usr/bin/prlimit")) GTEST_SKIP() << "no prlimit to stand for a full disk";
    DriveTree drives;
    const fs::path file = drives.root() / "record.csv";
    // Room for the header and one result, and part of a second.
    TmuxTerminal term("/usr/bin/prlimit --fsize=500 " + quoted(drives.program('A', "NOUN.EXE").string()) +
                      " --record " + quoted(file.string()));
    Student s(term);
    s.see(kTablePrompt);
    s.drill("b", "++-+--++-+", kDrillPrompt);
    s.press("i", kTablePrompt);
    s.drill("b", "-+-+--++-+", kDrillPrompt);  // the summary shows; the tutorial goes on
    s.press("i", kTablePrompt);
    term.type("k");
    ASSERT_EQ(term.wait_for_exit(), 0);
    EXPECT_EQ(term.stty_after(), term.stty_before());
    // The line is longer than the terminal: its start is on one row.
    EXPECT_TRUE(term.wait_for_text("zeb: the result of NOUN Page 2 - Exercise #1 could not be kept"));
    const std::vector<RecordRow> rows = kept_rows(file);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].right, 10);
}

TEST(RecordTerminal, AFileThatCannotBeAppendedToIsSaidInOneLineBeforeTheScreenIsTouched) {
    // As root every file can be written: the program then runs as nobody.
    std::string as_user;
    if (geteuid() == 0) {
        if (!fs::exists("/usr/bin/setpriv")) GTEST_SKIP() << "running as root without setpriv";
        // The trailing blank lets this stand directly before the program's path; for an ordinary
        // user the prefix stays empty.
        as_user = "/usr/bin/setpriv --reuid=65534 --regid=65534 --clear-groups ";
    }
    DriveTree drives;
    const fs::path locked = drives.root() / "locked.csv";
    // The header is written before write permission is taken away, so permission is the only thing
    // wrong with this file.
    std::ofstream(locked) << kRecordHeader << "\r\n";
    fs::permissions(locked, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    const fs::path folder = drives.root() / "read-only";
    fs::create_directories(folder);
    // Without write permission no file can be created in the folder, while execute permission
    // still lets names inside it be looked up.
    fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
    TmuxTerminal::Options in_drives;
    // Relative names keep the message short enough for one 80-column row, where it can be found
    // whole.
    in_drives.cwd = drives.root().string();
    // The first name is an existing file that refuses appending, the second a new file that cannot
    // be created.
    for (const char* file : {"locked.csv", "read-only/new.csv"}) {
        SCOPED_TRACE(file);
        TmuxTerminal term(as_user + quoted(drives.program('A', "ZEB.EXE").string()) + " --record " + file +
                              " --student Ann", in_drives);
        ASSERT_EQ(term.wait_for_exit(), 2);
        EXPECT_TRUE(term.wait_for_text("zeb: cannot keep the record in " + std::string(file) + ": Permission denied"));
        // The shell's own screen, never the tutorial's.
        EXPECT_TRUE(term.wait_for_text("user shell screen"));
        EXPECT_FALSE(find_text(term.screen(), "***").has_value());
        EXPECT_EQ(term.stty_after(), term.stty_before());
    }
    // The refusal must leave no trace: the locked file is unchanged and no new one appears.
    EXPECT_EQ(read_all(locked), std::string(kRecordHeader) + "\r\n");
    EXPECT_FALSE(fs::exists(folder / "new.csv"));
}

// The file at the record's name is changed under a sitting: deleted, replaced by
// another file, replaced by a link. Every result goes to the file at the name (a
// new one gets its header), and the student is told when the tutorial ends.
TEST(RecordTerminal, AFileDeletedOrReplacedDuringASittingIsFollowedAndSaid) {
    DriveTree drives;
    const fs::path file = drives.root() / "record.csv";
    const fs::path elsewhere = drives.root() / "elsewhere.csv";
    TmuxTerminal term(quoted(drives.program('A', "NOUN.EXE").string()) + " --record " + quoted(file.string()) +
                      " --student Ann");
    Student s(term);
    s.see(kTablePrompt);
    s.drill("b", "++-+--++-+", kDrillPrompt);
    s.press("i", kTablePrompt);
    ASSERT_EQ(kept_rows(file).size(), 1u);

    fs::remove(file);
    s.drill("b", "-+-+--++-+", kDrillPrompt);
    s.press("i", kTablePrompt);
    std::vector<RecordRow> rows = kept_rows(file);  // a new file, with its header
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].right, 9);

    // Saved over by another program: a new file under the same name.
    const fs::path other = drives.root() / "other.csv";
    std::ofstream(other, std::ios::binary) << kRecordHeader << "\r\n";
    fs::rename(other, file);
    s.drill("b", "++-+--++-+", kDrillPrompt);
    s.press("i", kTablePrompt);
    rows = kept_rows(file);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].right, 10);

    // A link in its place is not followed.
    std::ofstream(elsewhere) << "";
    fs::remove(file);
    fs::create_symlink(elsewhere, file);
    s.drill("b", "++-+--++-+", kDrillPrompt);
    s.press("i", kTablePrompt);
    term.type("k");
    ASSERT_EQ(term.wait_for_exit(), 0);
    EXPECT_EQ(term.stty_after(), term.stty_before());
    // Each line is longer than the terminal: its start is on one row.
    EXPECT_TRUE(term.wait_for_text("zeb: the record file " + file.string() + " was moved"));
    EXPECT_TRUE(term.wait_for_text("zeb: the result of NOUN Page 2 - Exercise #1 could not be kept"));
    EXPECT_EQ(fs::file_size(elsewhere), 0u);
}

TEST(RecordTerminal, NoFileSizeAllowedIsSaidAtTheStartAndLeavesNoFile) {
    DriveTree drives;
    const fs::path file = drives.root() / "new.csv";
    // What it says comes through a pipe, which has no file size to limit.
    const std::string command = "ulimit -f 0; " + quoted(drives.program('A', "ZEB.EXE").string()) + " --record " +
                                quoted(file.string()) + " --student Ann 2>&1 </dev/null; echo \"status $?\"";
    FILE* pipe = popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string said;
    char buf[4096];
    for (std::size_t n; (n = fread(buf, 1, sizeof buf, pipe)) > 0;) said.append(buf, n);
    pclose(pipe);
    EXPECT_EQ(said, "zeb: cannot keep the record in " + file.string() + ": File too large\nstatus 2\n");
    EXPECT_FALSE(fs::exists(file));
}

// What `--report` cannot read is said at once, a pipe with no writer included; a
// name that would turn the terminal's text around reaches it as an escape.
TEST(RecordTerminal, TheReportSaysWhatItCannotReadAndSendsNoControlOnward) {
    DriveTree drives;
    const fs::path fifo = drives.root() / "pipe.csv";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    // A folder stands for the .csv files in it: here, the pipe.
    for (const auto& [path, named, reason] :
         {std::tuple<std::string, std::string, std::string>{drives.root().string(), fifo.string(), "it is a named pipe, not a file"},
          {fifo.string(), fifo.string(), "it is a named pipe, not a file"},
          {"/dev/zero", "/dev/zero", "it is a device, not a file"}}) {
        SCOPED_TRACE(path);
        const Printed p = run_zeb(drives, "--report " + quoted(path));
        EXPECT_EQ(p.status, 2);
        EXPECT_EQ(p.out, "");
        EXPECT_EQ(p.err, "zeb: cannot read the record " + named + ": " + reason + "\n");
    }

    const fs::path file = drives.root() / "class.csv";
    ExerciseResult result{.program = "NOUN", .exercise = "Page 2 - Exercise #1", .right = 1, .total = 1,
                          .grade = "Fine\x9b" "31m", .answers = {{"+", true}}};
    std::ofstream(file, std::ios::binary) << kRecordHeader << "\r\n"
                                          << record_line(result, "Ann\xe2\x80\xae" "eeL\xc2\x9b", "2026-12-25 10:31:07");
    const Printed p = run_zeb(drives, "--report " + quoted(file.string()));
    EXPECT_EQ(p.status, 0);
    EXPECT_EQ(p.err, "");
    EXPECT_NE(p.out.find("\n  Ann\\u202eeeL\\u009b\n    NOUN     Page 2 - Exercise #1"), std::string::npos) << p.out;
    for (unsigned char c : p.out) EXPECT_TRUE(c == '\n' || (c >= 0x20 && c < 0x7f)) << int(c);
}

// A record of 100 MB is reported within a memory far smaller than the file.
TEST(RecordTerminal, AHundredMegabyteRecordIsReportedInLittleMemory) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the address checks reserve more memory than the limit allows";
#endif
    DriveTree drives;
    const fs::path file = drives.root() / "big.csv";
    ExerciseResult result{.program = "NOUN", .exercise = "Page 6 - Exercise #4"};
    for (int k = 1; k <= 10; ++k) result.sentences.push_back("The quick brown fox jumps over the lazy dog, " + std::to_string(k) + ".");
    const std::string line = record_line(result, "Ann Lee", "2026-12-25 10:31:07");
    std::size_t lines = 0;
    {
        std::ofstream out(file, std::ios::binary);
        out << kRecordHeader << "\r\n";
        for (std::size_t size = 0; size < (100u << 20); size += line.size(), ++lines) out << line;
    }
    const fs::path err = drives.root() / "stderr.txt";
    const std::string command = "ulimit -v 49152; { " + quoted(drives.program('A', "ZEB.EXE").string()) +
                                " --report " + quoted(file.string()) + "; echo \"status $?\"; } 2>" +
                                quoted(err.string()) +
                                " | grep -e 'Page 6' -e '10\\.' -e status";
    FILE* pipe = popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string out;
    char buf[4096];
    for (std::size_t n; (n = fread(buf, 1, sizeof buf, pipe)) > 0;) out.append(buf, n);
    pclose(pipe);
    EXPECT_EQ(read_all(err), "");
    // Every result counted as a try of one exercise, the sentences of the last under it.
    const std::string tries = std::to_string(lines);
    EXPECT_EQ(out, "    NOUN     Page 6 - Exercise #4                    -          -" + std::string(7 - tries.size(), ' ') +
                       tries + "\n      10.  The quick brown fox jumps over the lazy dog, 10.\n"
                       "    NOUN     Page 6 - Exercise #4                   1           -          -\nstatus 0\n");
}

// The cells of one CSV line (RFC 4180: quoted cells, quotes doubled).
std::vector<std::string> csv_cells(const std::string& line) {
    std::vector<std::string> cells(1);
    bool quoted = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (quoted && c == '"' && i + 1 < line.size() && line[i + 1] == '"') cells.back() += '"', ++i;
        else if (c == '"') quoted = !quoted;
        else if (c == ',' && !quoted) cells.emplace_back();
        else cells.back() += c;
    }
    return cells;
}

// Ten students' records from the terminal and the page, one in the earlier format,
// one with a damaged line: the class report reads the folder whole.
TEST(RecordTerminal, TheClassReportReadsAFolderOfBothEditionsRecords) {
    DriveTree drives;
    const std::string folder = std::string(ZEB_SOURCE_DIR) + "/tests/fixtures/class";
    const Printed text = run_zeb(drives, "--report " + quoted(folder));
    EXPECT_EQ(text.status, 0);
    EXPECT_EQ(text.err, "zeb: " + folder + "/grammar-record-Fay.csv: line 3 is damaged and is left out\n");
    std::istringstream lines(text.out);
    for (std::string line; std::getline(lines, line);) EXPECT_LE(line.size(), 80u) << line;
    EXPECT_TRUE(text.out.starts_with("Class report: 10 students, 15 results\n")) << text.out;
    EXPECT_NE(text.out.find("    NOUN     Page 2 - Exercise #1                   9         81%        84%\n"),
              std::string::npos) << text.out;

    const Printed csv = run_zeb(drives, "--report --csv " + quoted(folder + "/ann.csv") + " " + quoted(folder));
    EXPECT_EQ(csv.status, 0);
    ASSERT_TRUE(csv.out.starts_with("\xef\xbb\xbf"));
    std::istringstream rows(csv.out.substr(3));
    std::vector<std::vector<std::string>> table;
    for (std::string line; std::getline(rows, line);) {
        ASSERT_TRUE(line.ends_with("\r")) << line;
        line.pop_back();
        table.push_back(csv_cells(line));
    }
    auto row_of = [&](const std::vector<std::string>& start) -> std::vector<std::string> {
        for (const auto& r : table)
            if (r.size() >= start.size() && std::equal(start.begin(), start.end(), r.begin())) return r;
        return {};
    };
    // Ann's file, named and in the folder, is read once: her try and her round.
    EXPECT_EQ(row_of({"Ann", "NOUN"}), (std::vector<std::string>{"Ann", "NOUN", "Page 2 - Exercise #1", "8", "10", "80",
                                                                  "8", "10", "80", "1", "1"}));
    EXPECT_EQ(row_of({"Ivy"}), (std::vector<std::string>{"Ivy", "NOUN", "Page 2 - Exercise #1", "7", "10", "70", "9",
                                                         "10", "90", "2", "0"}));
    EXPECT_EQ(row_of({"NOUN", "Page 2 - Exercise #1", "tree"}),
              (std::vector<std::string>{"NOUN", "Page 2 - Exercise #1", "tree", "5", "'-"}));
}

}  // namespace
}  // namespace zeb::test
