#pragma once
// A class's records read together: each student's first and best score of each
// exercise and how often it was tried, each exercise's means over the class, and
// the items that the class missed most. Both editions show it: `zeb --report` in a
// terminal, the Record dialog's Class view on the page.
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "screen/record_format.hpp"

namespace zeb {

// A result as read from one file: `source` names the file, and stands for the
// student when the record has no name.
struct SourcedRow {
    std::string source;
    RecordRow row;
};

struct Score {
    int right = 0;
    int total = 0;
    int percent() const { return total > 0 ? (right * 100 + total / 2) / total : 0; }
};

struct StudentExercise {
    std::string student;
    std::string program;
    std::string exercise;
    std::optional<Score> first;  // none for an exercise that is not scored
    std::optional<Score> best;   // by percentage; the earlier of two alike
    int tries = 0;               // times the exercise itself was done
    int rounds = 0;              // rounds of practice on what it missed
    std::vector<std::string> sentences;  // a rewriting exercise's, as last written
};

struct ExerciseTotals {
    std::string program;
    std::string exercise;
    int students = 0;           // who did it
    int first_mean = 0;         // percent, of each student's first score
    int best_mean = 0;          // percent, of each student's best score
    bool scored = false;
};

struct MissedItem {
    std::string program;
    std::string exercise;
    std::string item;
    int students = 0;           // who missed it on a try of the exercise itself
    std::string common_wrong;   // the wrong answer typed most often; empty when none was typed
};

struct ClassReport {
    int results = 0;
    std::vector<std::string> students;        // by name
    std::vector<StudentExercise> done;        // by student, then as first done
    std::vector<ExerciseTotals> exercises;    // as first done
    std::vector<MissedItem> missed;           // most missed first
};

// Results taken one at a time, in the order they were kept (file by file, line by
// line): what it holds grows with the students, exercises and items, not the lines.
class ClassTally {
public:
    ClassTally();
    ~ClassTally();
    void add(const SourcedRow& row);
    ClassReport report() const;

private:
    struct Items;
    ClassReport report_;
    std::unique_ptr<Items> items_;
};

ClassReport class_report(std::span<const SourcedRow> rows);

// The report as a terminal shows it, within 80 columns; damaged lines are said
// by whoever read the files.
std::string class_report_text(const ClassReport& report);

// The same tables as CSV for a spreadsheet, one after another, each under a line
// that names it.
std::string class_report_csv(const ClassReport& report);

// How many of the items missed most the report lists.
inline constexpr std::size_t kMissedShown = 10;

}  // namespace zeb
