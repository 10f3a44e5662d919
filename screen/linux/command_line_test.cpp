/*
 * Runs answer_command_line inside the test process with string streams for its two outputs, and
 * compares the status, both texts and the options it fills. answer makes one such call and
 * expect_usage_error states what a refusal looks like; the cases feed them lists of arguments. No
 * lesson-file hooks are set here, and no case gets as far as starting a record.
 */
#include "screen/linux/command_line.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <vector>

namespace zeb {
namespace {

struct Answer {
    std::optional<int> status;
    std::string out, err;
    RunOptions options;
};

// argv.data() has no null pointer after its last entry, unlike the argv of main, so the parser may
// go by argc alone. Each call starts from fresh options, so no flag carries over from one case to
// the next.
Answer answer(std::vector<const char*> argv) {
    std::ostringstream out, err;
    RunOptions options;
    auto status = answer_command_line(static_cast<int>(argv.size()), argv.data(), out, err, options);
    return {status, out.str(), err.str(), options};
}

// A usage error: status 2, nothing on standard output, and on standard error one
// line that says what is wrong and one that points to --help.
void expect_usage_error(const Answer& a, const std::string& what) {
    EXPECT_EQ(a.status, 2) << what;
    EXPECT_EQ(a.out, "") << what;
    const std::size_t first_end = a.err.find('\n');
    // The assertion leaves this helper at once when there is no line end; npos + 1 would wrap to 0
    // and the last check would compare the whole text.
    ASSERT_NE(first_end, std::string::npos) << what;
    EXPECT_TRUE(a.err.starts_with("zeb: ")) << what << ": " << a.err;
    EXPECT_EQ(a.err.substr(first_end + 1), "Try 'zeb --help'.\n") << what;
}

TEST(CommandLine, ABareNameRunsTheProgram) {
    // How one program starts another: its file name and nothing else.
    for (const char* name : {"ZEB.EXE", "NOUN.EXE", "zeb"}) {
        Answer a = answer({name});
        EXPECT_FALSE(a.status.has_value()) << name;
        EXPECT_EQ(a.out + a.err, "") << name;
        EXPECT_FALSE(a.options.clear_colours) << name;
    }
}

TEST(CommandLine, ClearColoursRunsTheProgramInThemAndGoesWithTheOthers) {
    // As the person asks for them, and as every program started is given them.
    for (const char* name : {"zeb", "NOUN.EXE"}) {
        Answer a = answer({name, "--clear-colours"});
        EXPECT_FALSE(a.status.has_value()) << name;
        EXPECT_TRUE(a.options.clear_colours) << name;
        EXPECT_EQ(a.out + a.err, "") << name;
    }
    Answer help = answer({"zeb", "--clear-colours", "--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_TRUE(help.out.starts_with("Usage: zeb"));
    // Once, and first: anything else is refused as before.
    for (std::vector<const char*> argv : std::vector<std::vector<const char*>>{
             {"zeb", "--clear-colours", "--clear-colours"}, {"zeb", "--help", "--clear-colours"},
             {"zeb", "--clear-colour"}, {"zeb", "--clear-colours", "NOUN"}}) {
        expect_usage_error(answer(argv), argv.back());
    }
}

TEST(CommandLine, PracticeGoesWithTheClearColoursInEitherOrder) {
    struct Case {
        std::vector<const char*> argv;
        bool clear_colours;
        bool practice;
    };
    for (const Case& c : {Case{{"NOUN.EXE", "--practice"}, false, true},
                          Case{{"zeb", "--practice", "--clear-colours"}, true, true},
                          Case{{"zeb", "--clear-colours", "--practice"}, true, true}}) {
        Answer a = answer(c.argv);
        EXPECT_FALSE(a.status.has_value()) << c.argv.back();
        EXPECT_EQ(a.options.clear_colours, c.clear_colours) << c.argv.back();
        EXPECT_EQ(a.options.practice, c.practice) << c.argv.back();
    }
    EXPECT_FALSE(answer({"zeb"}).options.practice);
    EXPECT_EQ(answer({"zeb", "--practice", "--practice"}).status, 2);
    // Two arguments follow the name, so --help is not answered but ends as an unknown argument,
    // and --practice is never looked at.
    EXPECT_EQ(answer({"zeb", "--help", "--practice"}).status, 2);
}

TEST(CommandLine, OpenTakesALessonAndAnEntryOnce) {
    struct Case {
        std::vector<const char*> argv;
        std::string open;
    };
    for (const Case& c : {Case{{"zeb", "--open", "NOUN/E"}, "NOUN/E"}, Case{{"zeb", "--open", "pronoun"}, "pronoun"},
                          Case{{"NOUN.EXE", "--clear-colours", "--open", "NOUN/e", "--practice"}, "NOUN/e"},
                          Case{{"zeb", "--open", "FOO/Z"}, "FOO/Z"}}) {
        Answer a = answer(c.argv);
        EXPECT_FALSE(a.status.has_value()) << c.open;
        // The text is kept as typed: NOUN/e is not raised to NOUN/E, and FOO/Z passes because only
        // the form is judged here, not whether such a lesson exists.
        EXPECT_EQ(a.options.open, c.open);
    }
    // The last list is refused for the repeat, not for its target: the second --open is left over
    // as an unknown argument once the first has been taken.
    for (std::vector<const char*> argv : std::vector<std::vector<const char*>>{
             {"zeb", "--open"}, {"zeb", "--open", "NOUN/EF"}, {"zeb", "--open", "NOUN/1"}, {"zeb", "--open", "../x"},
             {"zeb", "--open", "NOUN/E", "--open", "NOUN/F"}})
        expect_usage_error(answer(argv), argv.back());
}

TEST(CommandLine, HelpAndVersionGoToStandardOutput) {
    Answer help = answer({"zeb", "--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_TRUE(help.out.starts_with("Usage: zeb [--clear-colours] [--practice] [--open LESSON[/ENTRY]]\n"));
    std::istringstream lines(help.out);
    for (std::string line; std::getline(lines, line);) EXPECT_LE(line.size(), 80u) << line;
    // The last phrase spans a line break, so rewrapping that paragraph of the usage means changing
    // it here too.
    for (const char* part : {"--clear-colours", "4.5:1", "256 colours", "Ctrl-C", "Ctrl-L", "lp", "installed in",
                             "--record FILE [--student NAME]", "--report FILE",
                             "Without --record\nnothing is written anywhere."})
        EXPECT_NE(help.out.find(part), std::string::npos) << part;
    EXPECT_EQ(help.err, "");

    Answer version = answer({"zeb", "--version"});
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out, std::string("zeb ") + ZEB_VERSION + "\n");
    EXPECT_EQ(version.err, "");
}

TEST(CommandLine, AnythingElseIsAUsageErrorOfTwoLines) {
    for (std::vector<const char*> argv : std::vector<std::vector<const char*>>{
             {"zeb", "-x"}, {"zeb", "NOUN"}, {"zeb", "--help", "--version"}, {"zeb", ""},
             {"zeb", "--versions"}, {"zeb", "--student", "Ann"}, {"zeb", "--record"},
             {"zeb", "--record", "a.csv", "--record", "b.csv"}, {"zeb", "--record", "a.csv", "--student"},
             {"zeb", "--record", "a.csv", "-x"}, {"zeb", "--report"}, {"zeb", "--report", "--csv"}}) {
        // The lists with --record a.csv are refused while the arguments are still being read,
        // before start_record, so no a.csv appears in the working folder.
        expect_usage_error(answer(argv), argv[1]);
    }
}

TEST(CommandLine, ANameThatCannotBeKeptIsRefusedBeforeAnyFileIsOpened) {
    const std::string file = testing::TempDir() + "zeb-never-made.csv";
    // An empty name, an escape sequence and a line break: each is reported on one line without the
    // pointer to --help, so expect_usage_error does not fit.
    for (const char* name : {"", "Ann\x1b[2J", "Ann\nLee"}) {
        Answer a = answer({"zeb", "--record", file.c_str(), "--student", name});
        EXPECT_EQ(a.status, 2);
        EXPECT_TRUE(a.err.starts_with("zeb: the student's name ")) << a.err;
        EXPECT_EQ(a.err.find('\n'), a.err.size() - 1);  // one line
    }
    EXPECT_FALSE(std::filesystem::exists(file));
}

}  // namespace
}  // namespace zeb
