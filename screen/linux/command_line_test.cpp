#include "screen/linux/command_line.hpp"

#include <gtest/gtest.h>

#include <sstream>
#include <vector>

namespace zeb {
namespace {

struct Answer {
    std::optional<int> status;
    std::string out, err;
};

Answer answer(std::vector<const char*> argv) {
    std::ostringstream out, err;
    auto status = answer_command_line(static_cast<int>(argv.size()), argv.data(), out, err);
    return {status, out.str(), err.str()};
}

TEST(CommandLine, ABareNameRunsTheProgram) {
    // How one program starts another: its file name and nothing else.
    for (const char* name : {"ZEB.EXE", "NOUN.EXE", "zeb"}) {
        Answer a = answer({name});
        EXPECT_FALSE(a.status.has_value()) << name;
        EXPECT_EQ(a.out + a.err, "") << name;
    }
}

TEST(CommandLine, HelpAndVersionGoToStandardOutput) {
    Answer help = answer({"zeb", "--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_TRUE(help.out.starts_with("Usage: zeb [--help | --version]\n"));
    for (const char* part : {"Ctrl-C", "Ctrl-L", "lp", "installed in"})
        EXPECT_NE(help.out.find(part), std::string::npos) << part;
    EXPECT_EQ(help.err, "");

    Answer version = answer({"zeb", "--version"});
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out, std::string("zeb ") + ZEB_VERSION + "\n");
    EXPECT_EQ(version.err, "");
}

TEST(CommandLine, AnythingElseIsAnErrorWithTheUsageOnStandardError) {
    for (std::vector<const char*> argv : std::vector<std::vector<const char*>>{
             {"zeb", "-x"}, {"zeb", "NOUN"}, {"zeb", "--help", "--version"}, {"zeb", ""},
             {"zeb", "--versions"}}) {
        Answer a = answer(argv);
        EXPECT_EQ(a.status, 2) << argv[1];
        EXPECT_EQ(a.out, "") << argv[1];
        EXPECT_NE(a.err.find("Usage: zeb"), std::string::npos) << argv[1];
    }
}

}  // namespace
}  // namespace zeb
