#pragma once
// The teacher's record on Linux: `zeb --record FILE` appends one CSV line per
// result to FILE, and `zeb --report FILE` prints it as a table.
//
// The file, as a spreadsheet opens it (RFC 4180: every text cell in double quotes,
// a quote inside doubled, lines ended by CR LF), begins with this header:
//
//   date,student,program,exercise,right,total,grade,answers,counted,sentences
//
//   date       local time the result was kept, "2026-12-25 10:31:07"
//   student    the name given with --student, or empty
//   program    "NOUN", "PRONOUN" ...
//   exercise   as the lesson's table names it, "Page 2 - Exercise #1"
//   right      answers that counted; empty for a rewriting exercise
//   total      answers asked for; empty for a rewriting exercise
//   grade      the grade message shown, its rows joined by one blank
//   answers    each answer as typed (a drill's + or -), in order, joined by " | "
//   counted    one letter per answer, Y when it counted and N when not
//   sentences  a rewriting exercise's ten sentences, joined by " | "
//
// Inside answers and sentences a "|" typed by the student is written "\|" and a
// "\" is written "\\". A text cell that would begin with = + - @ or ' gets a ' in
// front, so that no spreadsheet takes it for a formula; the report takes it off.
#include <cstdint>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "screen/platform.hpp"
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

inline constexpr std::string_view kRecordHeader =
    "date,student,program,exercise,right,total,grade,answers,counted,sentences";

// The line (with its CR LF) that keeps `result`.
std::string record_line(const ExerciseResult& result, std::string_view student, std::string_view date);

// One line of the file read back.
struct RecordRow {
    std::string date;
    std::string student;
    std::string program;
    std::string exercise;
    std::optional<int> right;  // with total: none for a rewriting exercise
    std::optional<int> total;
    std::string grade;
    std::vector<RecordedAnswer> answers;
    std::vector<std::string> sentences;
};

// Nothing when the line (without its line end) is not one that record_line writes.
std::optional<RecordRow> parse_record_line(std::string_view line);

// Opens FILE for appending (made when missing, its header written when empty;
// never through a symbolic link, and only a plain file) and hands it on in the environment to this program and the ones it starts. Returns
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

// Prints the record in FILE as a table on `out`; each damaged line is named on
// `err` and left out. Returns the exit status.
int print_record_report(const std::string& path, std::ostream& out, std::ostream& err);

}  // namespace zeb
