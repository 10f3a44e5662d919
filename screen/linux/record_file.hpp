#pragma once
// The teacher's record on Linux: `zeb --record FILE` appends one CSV line per
// result to FILE, and `zeb --report FILE` prints it as a table.
//
// The line's format, and its reading, are the record's own: screen/record_format.hpp.
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "screen/platform.hpp"
#include "screen/record_format.hpp"
#include "screen/text_safety.hpp"  // student_name_problem: the rule for a name

namespace zeb {

// The environment entries that hand the record on to every program started: the
// open file (descriptor, device and inode, checked on arrival, then its name as
// given, checked before each result) and the student's name.
inline constexpr const char* kRecordHandover = "ZEB_RECORD";
inline constexpr const char* kStudentHandover = "ZEB_STUDENT";
// And the lines about results that could not be kept, or a file that was moved or
// replaced (one per line), so that they are still said when the tutorial ends in a
// later program of the sitting.
inline constexpr const char* kRecordLostHandover = "ZEB_RECORD_LOST";

// Opens FILE for appending (made when missing, its header written when empty;
// never through a symbolic link, and only a plain file) and hands it on in the
// environment to this program and the ones it starts. Returns
// the line that says why it cannot, or nothing.
std::optional<std::string> start_record(const std::string& path, std::string_view student);

// Appends each result to the file handed on, one write(2) of one whole line each.
// Before each result the file at `path` is checked to be the open one: when it was
// moved, deleted or replaced, the result goes to the file now at `path` (made again
// when missing), and that is said.
class FileRecord : public RecordPort {
public:
    // `fd` < 0 keeps nothing. `on_failure` hears, each time one is added, every line
    // said so far in the sitting (a result that could not be kept, a file that was
    // moved), one per line.
    FileRecord(int fd, std::string path, std::string student,
               std::function<void(const std::string&)> on_failure = {}, std::vector<std::string> said = {});
    void record(const ExerciseResult& result) override;
    bool keeping() const { return fd_ >= 0; }

private:
    std::string follow_path();
    void say(const std::string& line);

    int fd_;
    std::string path_;
    std::string student_;
    std::function<void(const std::string&)> on_failure_;
    std::vector<std::string> said_;
};

// The record handed on by the program before (or by start_record); one that keeps
// nothing when the entry is missing or names no file open for appending.
FileRecord take_handed_over_record(std::function<void(const std::string&)> on_failure = {});

// The class report over the record files that `paths` name (a folder stands for
// its .csv files), as a table within 80 columns or as CSV; each damaged line is
// named on `err` and left out. Returns the exit status: 2 when a file could not be read.
enum class ReportForm { Text, Csv };
int print_record_report(std::span<const std::string> paths, ReportForm form, std::ostream& out, std::ostream& err);
// The same of one file, as a table.
int print_record_report(const std::string& path, std::ostream& out, std::ostream& err);

}  // namespace zeb
