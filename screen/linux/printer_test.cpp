#include "screen/linux/printer.hpp"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <sstream>
#include <thread>
#include <vector>

namespace zeb {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

std::string read_file(const fs::path& path) {
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// A folder with a stand-in spooler first (and alone) on PATH.
struct SpoolerFolder {
    // `script` is the body of a shell script named lp; $d is this folder.
    explicit SpoolerFolder(const std::string& script) : SpoolerFolder() {
        if (script.empty()) return;
        std::ofstream(dir / "lp") << "#!/bin/sh\nd=${0%/lp}\n" << script << "\n";
        fs::permissions(dir / "lp", fs::perms::owner_all);
    }
    SpoolerFolder() {
        dir = fs::temp_directory_path() / ("zeb-lp-" + std::to_string(getpid()) + "-" + std::to_string(counter++));
        fs::create_directories(dir);
        old_path = std::getenv("PATH") ? std::getenv("PATH") : "";
        setenv("PATH", dir.c_str(), 1);
    }
    ~SpoolerFolder() {
        // A spooler that is still running (one made to hang) ends with the test.
        if (int pid = std::atoi(read_file(dir / "pid").c_str()); pid > 0) kill(pid, SIGKILL);
        setenv("PATH", old_path.c_str(), 1);
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
    // The contents of `name` once it is there (the spooler writes it whole), or
    // empty after a while.
    std::string wait_for(const std::string& name) const {
        for (int i = 0; i < 250; ++i) {
            if (fs::exists(dir / name)) return read_file(dir / name);
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return {};
    }
    fs::path dir;
    std::string old_path;
    static inline int counter = 0;
};

// Writes what comes after it to $d/NAME as one file, once it is complete.
std::string save_as(const std::string& name) {
    return " > \"$d/" + name + ".tmp\" && /bin/mv \"$d/" + name + ".tmp\" \"$d/" + name + "\"";
}

// A signal set of a process, as /proc shows it ("SigIgn", "SigBlk").
unsigned long long signal_set(const fs::path& proc, const std::string& name) {
    const std::string status = read_file(proc / "status");
    const std::size_t at = status.find(name + ":\t");
    if (at == std::string::npos) return ~0ull;
    return std::stoull(status.substr(at + name.size() + 2, 16), nullptr, 16);
}

TEST(SpoolerPrinter, TheTextReachesLpOnItsStandardInput) {
    SpoolerFolder folder("/bin/cat" + save_as("out") + "; echo printed; echo oops >&2");
    SpoolerPrinter printer;
    ASSERT_TRUE(printer.open());
    printer.write("  1.  one\r\n");
    printer.write(" 10.  ten\r\n ");
    printer.close();
    EXPECT_EQ(folder.wait_for("out"), "  1.  one\r\n 10.  ten\r\n ");
}

TEST(SpoolerPrinter, ASpoolerThatCannotBeStartedMeansThePrinterCannotBeOpened) {
    struct Case {
        const char* what;
        void (*make)(const fs::path& lp);
    };
    for (const Case& c : {
             Case{"no lp on PATH", [](const fs::path&) {}},
             Case{"an lp that may not be run",
                  [](const fs::path& lp) {
                      std::ofstream(lp) << "#!/bin/sh\nexit 0\n";
                      fs::permissions(lp, fs::perms::owner_read | fs::perms::owner_write);
                  }},
             Case{"an lp that is no program",
                  [](const fs::path& lp) {
                      std::ofstream(lp) << std::string("\x7f" "ELF\x01\x02garbage", 13);
                      fs::permissions(lp, fs::perms::owner_all);
                  }},
             Case{"an lp whose interpreter is missing",
                  [](const fs::path& lp) {
                      std::ofstream(lp) << "#!/no/such/shell\n";
                      fs::permissions(lp, fs::perms::owner_all);
                  }},
             Case{"a folder named lp", [](const fs::path& lp) { fs::create_directory(lp); }},
         }) {
        SpoolerFolder folder;
        c.make(folder.dir / "lp");
        SpoolerPrinter printer;
        EXPECT_FALSE(printer.open()) << c.what;
        printer.write("x");  // harmless
        printer.close();
    }
}

// The session a process belongs to: the sixth field of /proc/PID/stat, after the
// command's name in parentheses (which may itself hold blanks and parentheses).
long session_of(const fs::path& proc) {
    const std::string stat = read_file(proc / "stat");
    std::istringstream rest(stat.substr(stat.rfind(')') + 1));
    std::string state;
    long parent = 0, group = 0, session = 0;
    rest >> state >> parent >> group >> session;
    return rest ? session : -1;
}

// The spooler runs with nothing of this program's: only its input and /dev/null
// as descriptors, every signal at its default and none blocked, and a session of
// its own (a hang-up of the terminal or a signal to its group never reaches it).
TEST(SpoolerPrinter, TheSpoolerGetsNoDescriptorOrSignalStateOfOurs) {
    SpoolerFolder folder("echo $$" + save_as("pid") + "; exec /bin/sleep 5");
    const int stray = ::open("/dev/null", O_RDONLY);  // without close-on-exec
    ASSERT_GE(stray, 0);
    struct sigaction ignore {}, old_int {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    sigaction(SIGINT, &ignore, &old_int);
    sigset_t usr1, old_mask;
    sigemptyset(&usr1);
    sigaddset(&usr1, SIGUSR1);
    sigprocmask(SIG_BLOCK, &usr1, &old_mask);

    SpoolerPrinter printer;
    const bool opened = printer.open();
    sigprocmask(SIG_SETMASK, &old_mask, nullptr);
    sigaction(SIGINT, &old_int, nullptr);
    ::close(stray);
    ASSERT_TRUE(opened);

    const int pid = std::atoi(folder.wait_for("pid").c_str());
    ASSERT_GT(pid, 0);
    const fs::path proc = "/proc/" + std::to_string(pid);
    for (int i = 0; i < 250 && read_file(proc / "comm") != "sleep\n"; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    ASSERT_EQ(read_file(proc / "comm"), "sleep\n");

    // Just after the exec the loader of /bin/sleep holds its libraries open for a
    // moment; a descriptor inherited from us would stay for good.
    const std::set<std::string> standard{"0", "1", "2"};
    std::set<std::string> fds;
    for (int i = 0; i < 100; ++i) {
        fds.clear();
        for (const auto& entry : fs::directory_iterator(proc / "fd")) fds.insert(entry.path().filename());
        if (fds == standard) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    EXPECT_EQ(fds, standard);
    EXPECT_EQ(fs::read_symlink(proc / "fd" / "0").string().rfind("pipe:", 0), 0u);
    EXPECT_EQ(fs::read_symlink(proc / "fd" / "1"), "/dev/null");
    EXPECT_EQ(fs::read_symlink(proc / "fd" / "2"), "/dev/null");
    // Of the standard signals 1-31 (the C library keeps two above them for itself).
    EXPECT_EQ(signal_set(proc, "SigIgn") & 0x7fffffff, 0u);
    EXPECT_EQ(signal_set(proc, "SigBlk") & 0x7fffffff, 0u);
    EXPECT_NE(session_of(proc), session_of("/proc/self"));
    EXPECT_EQ(session_of(proc), pid);
    printer.close();
}

TEST(SpoolerPrinter, ASpoolerThatHangsOrFailsNeverHoldsTheScreen) {
    const std::string hangs = "echo $$" + save_as("pid") + "; exec /bin/sleep 30";
    struct Case {
        const char* what;
        std::string script;
        std::size_t size;
    };
    for (const Case& c : {
             Case{"reads nothing and never ends", hangs, 2000},
             Case{"reads nothing, given more than a pipe holds", hangs, 1 << 20},
             // Writing to a spooler that has gone must not end this program.
             Case{"has ended already", "exit 1", 100000},
         }) {
        SpoolerFolder folder(c.script);
        SpoolerPrinter printer;
        const auto start = Clock::now();
        ASSERT_TRUE(printer.open()) << c.what;
        const auto opened = Clock::now();
        if (c.script != hangs) std::this_thread::sleep_for(std::chrono::milliseconds(100));
        const auto writing = Clock::now();
        printer.write(std::string(c.size, 'y'));
        printer.close();
        const auto closed = Clock::now();
        EXPECT_LT(opened - start, std::chrono::milliseconds(500)) << c.what;
        EXPECT_LT(closed - writing, std::chrono::milliseconds(500)) << c.what;
        if (c.script == hangs) {
            EXPECT_FALSE(folder.wait_for("pid").empty());  // so that it is ended with the test
        }
    }
}

// A write to a spooler that has gone is kept from ending the program only while
// it lasts: afterwards SIGPIPE is handled as before (a handler of ours resets at
// a program start; an ignored signal would stay ignored in the next program).
extern "C" void on_test_sigpipe(int) {}

TEST(SpoolerPrinter, SigpipeIsAsBeforeAfterAWrite) {
    SpoolerFolder folder("exit 0");
    struct sigaction ours {}, old {};
    ours.sa_handler = on_test_sigpipe;
    sigemptyset(&ours.sa_mask);
    sigaction(SIGPIPE, &ours, &old);
    SpoolerPrinter printer;
    ASSERT_TRUE(printer.open());
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    printer.write(std::string(100000, 'y'));
    printer.close();
    struct sigaction now {};
    sigaction(SIGPIPE, nullptr, &now);
    sigaction(SIGPIPE, &old, nullptr);
    EXPECT_EQ(now.sa_handler, &on_test_sigpipe);
}

// A relative or empty entry of PATH (a trailing ':' is one) would mean the
// current folder, which could hold anyone's lp: only folders from the root count.
TEST(SpoolerPrinter, OnlyFoldersFromTheRootAreSearched) {
    SpoolerFolder here("echo ran" + save_as("ran"));  // stands in for the current folder
    SpoolerFolder real("/bin/cat >/dev/null; echo ran" + save_as("ran"));
    fs::create_directories(here.dir / "bin");
    fs::copy_file(here.dir / "lp", here.dir / "bin" / "lp");
    fs::create_directories(real.dir / "no-lp");
    const std::string none = (real.dir / "no-lp").string();
    const fs::path old_cwd = fs::current_path();
    fs::current_path(here.dir);

    const std::string real_lp = (real.dir / "lp").string();
    struct Case {
        std::string path;
        std::optional<std::string> found;
    };
    for (const Case& c : std::vector<Case>{
             {"", std::nullopt},
             {":", std::nullopt},
             {none + ":", std::nullopt},
             {":" + none, std::nullopt},
             {none + "::" + none, std::nullopt},
             {".", std::nullopt},
             {"bin", std::nullopt},
             {"./bin:" + none, std::nullopt},
             {"bin:" + real.dir.string(), real_lp},
             {none + ":" + real.dir.string() + "/", real_lp},
         }) {
        EXPECT_EQ(find_spooler(c.path.c_str()), c.found) << c.path;
        setenv("PATH", c.path.c_str(), 1);
        SpoolerPrinter printer;
        EXPECT_EQ(printer.open(), c.found.has_value()) << c.path;
        printer.close();
    }
    EXPECT_EQ(real.wait_for("ran"), "ran\n");
    fs::current_path(old_cwd);
    EXPECT_FALSE(fs::exists(here.dir / "ran"));
    EXPECT_FALSE(fs::exists(here.dir / "bin" / "ran"));
}

// A P pressed again while the spooler still takes the last listing starts no
// second one; once it has ended the next printout goes.
TEST(SpoolerPrinter, OnePrintoutAtATime) {
    SpoolerFolder folder("read line; echo $$" + save_as("pid") + "; /bin/sleep 30");
    SpoolerPrinter printer;
    ASSERT_TRUE(printer.open());
    printer.write("one\n");
    printer.close();
    const int pid = std::atoi(folder.wait_for("pid").c_str());
    ASSERT_GT(pid, 0);
    fs::remove(folder.dir / "pid");
    for (int i = 0; i < 100; ++i) EXPECT_FALSE(printer.open());
    printer.write("dropped\n");  // harmless
    printer.close();

    kill(pid, SIGKILL);
    bool reopened = false;
    for (int i = 0; i < 250 && !reopened; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        reopened = printer.open();
    }
    EXPECT_TRUE(reopened);
    printer.write("two\n");
    printer.close();
    EXPECT_GT(std::atoi(folder.wait_for("pid").c_str()), 0);
}

}  // namespace
}  // namespace zeb
