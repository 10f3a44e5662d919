/*
 * Checks how a DOS path becomes a host file, how an errno becomes a reason, and how the screen
 * passes through the environment. The first two are plain calls compared with fixed results. The
 * handover test plays both programs in one process, setting the entry and then taking it, so its
 * steps depend on their order.
 */
#include "screen/linux/loader.hpp"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>

namespace zeb {
namespace {

TEST(HostPath, DosPathsMapIntoTheDriveFolders) {
    EXPECT_EQ(host_path("/opt/zeb/drives", "A:\\NOUN.EXE"), "/opt/zeb/drives/A/NOUN.EXE");
    // A slash already ending the drives folder is not doubled.
    EXPECT_EQ(host_path("/opt/zeb/drives/", "B:\\ADVERB.EXE"), "/opt/zeb/drives/B/ADVERB.EXE");
    // The drive letter is raised to upper case, as Linux folder names are case-sensitive.
    EXPECT_EQ(host_path("/d", "b:\\X"), "/d/B/X");
    for (const char* bad : {"", "A:", "A:\\", "NOUN.EXE", "A:NOUN.EXE", "1:\\X", "A:\\..", "A:\\sub\\X",
                            "A:\\../../bin/sh", "A:\\x/y"})
        EXPECT_FALSE(host_path("/d", bad).has_value()) << bad;
    // Drives that could not be found are not the current folder, nor the root.
    EXPECT_FALSE(host_path("", "A:\\NOUN.EXE").has_value());
}

TEST(HostPath, ReasonsForFailedStarts) {
    EXPECT_EQ(reason_for_errno(ENOENT), "No such file or directory");
    EXPECT_EQ(reason_for_errno(ENOTDIR), "No such file or directory");
    EXPECT_EQ(reason_for_errno(ENOMEM), "Not enough core");
    EXPECT_EQ(reason_for_errno(E2BIG), "Not enough core");
    EXPECT_EQ(reason_for_errno(ENOEXEC), "Exec format error");
    EXPECT_EQ(reason_for_errno(EMFILE), "Too many open files");
    EXPECT_EQ(reason_for_errno(ENFILE), "Too many open files");
    EXPECT_EQ(reason_for_errno(EACCES), "Permission denied");
    EXPECT_EQ(reason_for_errno(EPERM), "Permission denied");
    EXPECT_EQ(reason_for_errno(EIO), "Unknown error");
}

TEST(Handover, TheScreenArrivesOnceAndDamageGivesAFreshScreen) {
    VideoMemory v;
    // Column comes first: this is column 1 of row 25, the bottom row.
    v.at(1, 25) = Cell{'x', 0x1F};
    v.set_cursor(1, 25);
    setenv(kScreenHandover, v.serialize().c_str(), 1);
    EXPECT_EQ(take_handed_over_screen(), v);
    EXPECT_EQ(std::getenv(kScreenHandover), nullptr);
    EXPECT_EQ(take_handed_over_screen(), VideoMemory{});  // missing

    std::string data = v.serialize();
    // Cut short, doubled, long but meaningless, and tiny: a valid beginning alone must not be
    // accepted.
    for (std::string bad : {data.substr(0, 100), data + data, std::string(30000, 'a'), std::string("\x01\x02")}) {
        setenv(kScreenHandover, bad.c_str(), 1);
        EXPECT_EQ(take_handed_over_screen(), VideoMemory{});
    }
}

}  // namespace
}  // namespace zeb
