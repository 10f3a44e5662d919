/*
 * Carries exercise results between JSON and the record's text lines. In one direction,
 * page_record_file parses a JSON array, checks each element through result_from_json and
 * kept_record_date, and hands those that pass both to record_line. In the other, ClassFiles::add
 * splits a record file into lines and gathers the rows and the damage messages, and
 * class_report_json counts the gathered rows and writes the outcome as one JSON object. ClassFiles
 * holds the only state, so its add calls come before the report.
 */
#include "screen/web/record_bridge.hpp"

#include "screen/record_format.hpp"

namespace zeb::web {

namespace {

// A missing or non-array field reads as an empty list, and an item that is not a string is
// skipped: ["a",1,"b"] gives a and b.
std::vector<std::string> texts_of(const JsonValue* list) {
    std::vector<std::string> out;
    if (list == nullptr || list->kind != JsonValue::Kind::Array) return out;
    for (const JsonValue& item : list->items)
        if (item.kind == JsonValue::Kind::String) out.push_back(item.text);
    return out;
}

// Digits `from` to `from + count` of `text` as a number; -1 when they are not all digits.
int digits(std::string_view text, std::size_t from, std::size_t count) {
    if (from + count > text.size()) return -1;
    int n = 0;
    for (std::size_t i = from; i < from + count; ++i) {
        // Signs and spaces are refused too, so a negative return can only mean failure.
        if (text[i] < '0' || text[i] > '9') return -1;
        n = n * 10 + (text[i] - '0');
    }
    return n;
}

// `write` must return one complete JSON value, already quoted where it is text.
template <typename Items, typename Write>
std::string json_list(const Items& items, Write write) {
    std::string out = "[";
    for (const auto& item : items) {
        // Once an item is written, `out` is longer than its opening bracket, which is what puts a
        // comma before each later item; an empty return from `write` would break this.
        if (out.size() > 1) out += ',';
        out += write(item);
    }
    return out + "]";
}

// An absent score becomes null, which keeps it distinct from a score of 0.
std::string score_json(const std::optional<Score>& s) {
    if (!s) return "null";
    return "{\"right\":" + std::to_string(s->right) + ",\"total\":" + std::to_string(s->total) +
           ",\"percent\":" + std::to_string(s->percent()) + "}";
}

}  // namespace

std::optional<ExerciseResult> result_from_json(const JsonValue& v) {
    if (v.kind != JsonValue::Kind::Object) return std::nullopt;
    ExerciseResult r;
    r.program = v.text_of("program");
    r.exercise = v.text_of("exercise");
    r.right = v.int_of("right");
    r.total = v.int_of("total");
    r.round = v.int_of("round");
    r.grade = v.text_of("grade");
    // A result of 0 out of 0 passes, as an exercise that has only sentences carries no score.
    if (r.program.empty() || r.exercise.empty() || r.right < 0 || r.total < 0 || r.right > r.total || r.round < 0)
        return std::nullopt;
    // Answers that are missing or not an array leave the list empty without refusing the result.
    if (const JsonValue* answers = v.field("answers"); answers != nullptr && answers->kind == JsonValue::Kind::Array)
        for (const JsonValue& a : answers->items)
            r.answers.push_back({.text = a.text_of("text"), .counted = a.bool_of("counted"),
                                 .item = a.text_of("item"), .expected = a.text_of("expected")});
    r.not_found = texts_of(v.field("not_found"));
    r.sentences = texts_of(v.field("sentences"));
    return r;
}

std::string kept_record_date(std::string_view date) {
    // 2027-01-04 15:50:23
    if (date.size() != 19 || date[4] != '-' || date[7] != '-' || date[10] != ' ' || date[13] != ':' || date[16] != ':')
        return {};
    const int month = digits(date, 5, 2), day = digits(date, 8, 2);
    // A field with a non-digit comes back as -1 and fails its lower bound. Second 60 is let
    // through for a leap second.
    if (digits(date, 0, 4) < 0 || month < 1 || month > 12 || day < 1 || day > 31 || digits(date, 11, 2) < 0 ||
        digits(date, 11, 2) > 23 || digits(date, 14, 2) < 0 || digits(date, 14, 2) > 59 || digits(date, 17, 2) < 0 ||
        digits(date, 17, 2) > 60)
        return {};
    return std::string(date);
}

std::string page_record_file(std::string_view results_json, std::string_view student) {
    std::string file = std::string(kByteOrderMark) + std::string(kRecordHeader) + "\r\n";
    const std::optional<JsonValue> all = parse_json(results_json);
    // Unreadable input still gives a file with its header, only without results.
    if (!all || all->kind != JsonValue::Kind::Array) return file;
    for (const JsonValue& kept : all->items) {
        const std::optional<ExerciseResult> result = result_from_json(kept);
        const std::string date = kept_record_date(kept.text_of("date"));
        // Nothing is added after record_line, so each line must bring its own line end.
        if (result && !date.empty()) file += record_line(*result, student, date);
    }
    return file;
}

void ClassFiles::add(std::string_view name, std::string_view text) {
    std::size_t number = 0;
    for (std::size_t start = 0; start < text.size();) {
        // Blank lines count as well, so the number in a damage message matches the line in the
        // file.
        ++number;
        const std::size_t end = text.find('\n', start);
        const std::string_view line = text.substr(start, (end == std::string_view::npos ? text.size() : end) - start);
        // Text that ends in a line feed yields no extra empty line: for "a\n", start becomes 2,
        // the size, and the loop stops.
        start = end == std::string_view::npos ? text.size() : end + 1;
        ReadLine read = read_record_line(line, number == 1);
        // A last line without its line end was cut off as it was written.
        if (read.kind == LineKind::Result && end == std::string_view::npos) read.kind = LineKind::Damaged;
        // The row is read only for kind Result. A cut-off line has already been changed to Damaged
        // above, so it adds a message and no row.
        if (read.kind == LineKind::Result) rows_.push_back({std::string(name), std::move(*read.row)});
        if (read.kind == LineKind::Damaged)
            damaged_.push_back(std::string(name) + ": line " + std::to_string(number) + " is damaged and is left out");
    }
}

std::string class_report_json(const ClassFiles& files) {
    // The rows are counted once, and the text, the CSV and the lists all come from this one
    // report, so they agree.
    const ClassReport r = files.report();
    std::string out = "{\"text\":" + json_string(class_report_text(r)) + ",\"csv\":" + json_string(class_report_csv(r));
    out += ",\"damaged\":" + json_list(files.damaged(), [](const std::string& d) { return json_string(d); });
    out += ",\"results\":" + std::to_string(r.results);
    out += ",\"students\":" + json_list(r.done, [](const StudentExercise& d) {
        return "{\"student\":" + json_string(d.student) + ",\"program\":" + json_string(d.program) +
               ",\"exercise\":" + json_string(d.exercise) + ",\"first\":" + score_json(d.first) +
               ",\"best\":" + score_json(d.best) + ",\"tries\":" + std::to_string(d.tries) +
               ",\"rounds\":" + std::to_string(d.rounds) + "}";
    });
    out += ",\"exercises\":" + json_list(r.exercises, [](const ExerciseTotals& e) {
        // Both means are written even when `scored` is false, so a reader must look at `scored`
        // first.
        return "{\"program\":" + json_string(e.program) + ",\"exercise\":" + json_string(e.exercise) +
               ",\"students\":" + std::to_string(e.students) + ",\"scored\":" + (e.scored ? "true" : "false") +
               ",\"first_mean\":" + std::to_string(e.first_mean) + ",\"best_mean\":" + std::to_string(e.best_mean) + "}";
    });
    out += ",\"missed\":" + json_list(r.missed, [](const MissedItem& m) {
        return "{\"program\":" + json_string(m.program) + ",\"exercise\":" + json_string(m.exercise) +
               ",\"item\":" + json_string(m.item) + ",\"students\":" + std::to_string(m.students) +
               ",\"wrong\":" + json_string(m.common_wrong) + "}";
    });
    return out + "}";
}

}  // namespace zeb::web
