#include "screen/linux/printer.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

namespace zeb {
namespace {

namespace fs = std::filesystem;

// A folder with a stand-in spooler first on PATH.
struct SpoolerFolder {
    explicit SpoolerFolder(const std::string& script) {
        dir = fs::temp_directory_path() / ("zeb-lp-" + std::to_string(getpid()) + "-" + std::to_string(counter++));
        fs::create_directories(dir);
        if (!script.empty()) {
            std::ofstream(dir / "lp") << "#!/bin/sh\n" << script << "\n";
            fs::permissions(dir / "lp", fs::perms::owner_all);
        }
        old_path = std::getenv("PATH") ? std::getenv("PATH") : "";
        setenv("PATH", dir.c_str(), 1);
    }
    ~SpoolerFolder() {
        setenv("PATH", old_path.c_str(), 1);
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
    // What the spooler wrote, once it has written `size` bytes (or after a while).
    std::string output(std::size_t size) const {
        for (int i = 0; i < 200; ++i) {
            std::ifstream in(dir / "out");
            std::stringstream s;
            s << in.rdbuf();
            if (s.str().size() >= size) return s.str();
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return {};
    }
    fs::path dir;
    std::string old_path;
    static inline int counter = 0;
};

TEST(SpoolerPrinter, TheTextReachesLpOnItsStandardInput) {
    SpoolerFolder folder("d=${0%/lp}; /bin/cat > \"$d/out.tmp\" && /bin/mv \"$d/out.tmp\" \"$d/out\"; echo printed; echo oops >&2");
    SpoolerPrinter printer;
    ASSERT_TRUE(printer.open());
    printer.write("  1.  one\r\n");
    printer.write(" 10.  ten\r\n ");
    printer.close();
    EXPECT_EQ(folder.output(22), "  1.  one\r\n 10.  ten\r\n ");
}

TEST(SpoolerPrinter, NoSpoolerMeansThePrinterCannotBeOpened) {
    SpoolerFolder folder("");
    SpoolerPrinter printer;
    EXPECT_FALSE(printer.open());
    printer.write("x");
    printer.close();  // harmless
}

TEST(SpoolerPrinter, ASpoolerThatHangsOrFailsNeverHoldsTheScreen) {
    // The spooler reads nothing and never ends; close() still comes back.
    {
        SpoolerFolder folder("exec /bin/sleep 3");
        SpoolerPrinter printer;
        ASSERT_TRUE(printer.open());
        printer.write(std::string(2000, 'x'));
        printer.close();
    }
    // The spooler fails at once; writing to it must not end this program.
    {
        SpoolerFolder folder("exit 1");
        SpoolerPrinter printer;
        ASSERT_TRUE(printer.open());
        printer.write(std::string(100000, 'y'));
        printer.close();
    }
    SUCCEED();
}

}  // namespace
}  // namespace zeb
