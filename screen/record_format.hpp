#pragma once
// The teacher's record as a file: one CSV line per result, the same bytes whether
// `zeb --record` wrote it in a terminal or the page saved it, and read back by the
// same code.
//
// The file, as a spreadsheet opens it (RFC 4180: every text cell in double quotes,
// a quote inside doubled, lines ended by CR LF), begins with this header:
//
//   date,student,program,exercise,round,right,total,grade,answers,counted,items,expected,not_found,sentences
//
//   date       local time the result was kept, "2026-12-25 10:31:07"
//   student    the student's name, or empty
//   program    "NOUN", "PRONOUN" ...
//   exercise   as the lesson's table names it, "Page 2 - Exercise #1"
//   round      empty for the exercise itself; "practice 1", "practice 2" ... for
//              the rounds of practice on the items it missed
//   right      answers that counted; empty for a rewriting exercise
//   total      answers asked for; empty for a rewriting exercise
//   grade      the grade message shown, its rows joined by one blank
//   answers    each answer as typed (a drill's + or -), in order, joined by " | "
//   counted    one letter per answer, Y when it counted and N when not
//   items      what each answer answered, joined as the answers: a drill's word, a
//              sentence's number, a review's numbered word ("4. him"), the word of a
//              list that it found (empty when it found none)
//   expected   what was right there, joined as the answers: "+", the sentence's
//              answer, "pronoun"; a list's word again
//   not_found  the words of a list that no answer found, joined by " | "
//   sentences  a rewriting exercise's ten sentences, joined by " | "
//
// Inside the joined cells a "|" typed by the student is written "\|" and a "\" is
// written "\\". A text cell that would begin with = + - @ or ' gets a ' in front,
// so that no spreadsheet takes it for a formula; reading takes it off.
//
// Files of the format before rounds and items (ten columns, without round, items,
// expected and not_found) are read as well.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "screen/platform.hpp"

namespace zeb {

inline constexpr std::string_view kRecordHeader =
    "date,student,program,exercise,round,right,total,grade,answers,counted,items,expected,not_found,sentences";
// The header of the earlier format, which files made before still begin with.
inline constexpr std::string_view kFirstRecordHeader =
    "date,student,program,exercise,right,total,grade,answers,counted,sentences";

// The byte-order mark that a file saved from the page starts with.
inline constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// Whether `line` (without its line end) is the header of either format.
bool is_record_header(std::string_view line);

// The line (with its CR LF) that keeps `result`.
std::string record_line(const ExerciseResult& result, std::string_view student, std::string_view date);

// A text cell as the record writes it: quoted, its quotes doubled, led by a ' when
// a spreadsheet would take it for a formula.
std::string csv_cell(std::string_view text);

// The local time now as the record writes it: "2026-12-25 10:31:07".
std::string record_date();
// The local time of `when` (seconds since 1970, UTC) as the record writes it.
std::string record_date_at(long long when);

// One line of the file read back.
struct RecordRow {
    std::string date;
    std::string student;
    std::string program;
    std::string exercise;
    int round = 0;             // 0 for the exercise itself, k for its k-th practice round
    std::optional<int> right;  // with total: none for a rewriting exercise
    std::optional<int> total;
    std::string grade;
    std::vector<RecordedAnswer> answers;  // items and what was expected: empty in the earlier format
    std::vector<std::string> not_found;
    std::vector<std::string> sentences;
};

// Nothing when the line (without its line end) is not one that record_line, or the
// earlier format, writes.
std::optional<RecordRow> parse_record_line(std::string_view line);

// What one line of a record file holds, read as a report reads it: the header of
// either format, a blank line, a result, or a line that is damaged.
enum class LineKind { Header, Blank, Result, Damaged };
struct ReadLine {
    LineKind kind;
    std::optional<RecordRow> row{};
};
// `line` without its LF; `first` says it is the file's first, which may begin with
// the byte-order mark that a file saved from the page starts with.
ReadLine read_record_line(std::string_view line, bool first);

}  // namespace zeb
