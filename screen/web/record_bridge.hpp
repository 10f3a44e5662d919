#pragma once
// What the page asks of the record's own code, so that a file saved from the page
// and a file that `zeb --record` wrote are the same bytes, and the Class view
// counts as `zeb --report` does. Plain C++: the page reaches it through
// record_exports.cpp.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "screen/class_report.hpp"
#include "screen/platform.hpp"
#include "screen/web/json_value.hpp"

namespace zeb::web {

// A result as the page keeps it (result_json's object) read back; nothing when it
// is not one.
std::optional<ExerciseResult> result_from_json(const JsonValue& v);

// The local date a result carries for the record ("2027-01-04 15:50:23", as the
// page writes it from the result's time in the browser's own time zone); empty
// when it is not one.
std::string kept_record_date(std::string_view date);

// The record file of the results that the page keeps (a JSON array of result
// objects, each with its local "date"): the byte-order mark, the header, a line each.
// A result that does not read is left out.
std::string page_record_file(std::string_view results_json, std::string_view student);

// Record files read together, for the Class view.
class ClassFiles {
public:
    // One file's text, named by `name` (the student when a line names none).
    void add(std::string_view name, std::string_view text);
    ClassReport report() const { return class_report(rows_); }
    // "name: line 5 is damaged and is left out", one for each.
    const std::vector<std::string>& damaged() const { return damaged_; }

private:
    std::vector<SourcedRow> rows_;
    std::vector<std::string> damaged_;
};

// The report as the page draws it: {"text": ..., "csv": ..., "damaged": [...],
// "students": [...], "exercises": [...], "missed": [...]}.
std::string class_report_json(const ClassFiles& files);

}  // namespace zeb::web
