/*
 * Writes one exercise result as a JSON object by appending its fields in a fixed order, with all
 * text passing through json_string for quoting and escaping. Empty lists are written as [], so no
 * field is ever left out. No date is included, and page_record_file skips a result until it
 * carries one.
 */
#include "screen/web/result_json.hpp"

#include "screen/web/json_value.hpp"

#include <string_view>
#include <vector>

namespace zeb::web {

namespace {

void add_string(std::string& out, std::string_view text) { out += json_string(text); }

void add_strings(std::string& out, const std::vector<std::string>& texts) {
    out += '[';
    for (std::size_t i = 0; i < texts.size(); ++i) {
        // The comma goes before each item but the first, since JSON allows none after the last.
        if (i > 0) out += ',';
        add_string(out, texts[i]);
    }
    out += ']';
}

}  // namespace

std::string result_json(const ExerciseResult& result) {
    std::string out = "{\"program\":";
    add_string(out, result.program);
    out += ",\"exercise\":";
    add_string(out, result.exercise);
    out += ",\"right\":" + std::to_string(result.right);
    out += ",\"total\":" + std::to_string(result.total);
    out += ",\"grade\":";
    add_string(out, result.grade);
    out += ",\"answers\":[";
    // Answers keep their order, and each carries all four of its fields even when the item and
    // expected text are empty.
    for (std::size_t i = 0; i < result.answers.size(); ++i) {
        if (i > 0) out += ',';
        const RecordedAnswer& answer = result.answers[i];
        out += "{\"text\":";
        add_string(out, answer.text);
        out += answer.counted ? ",\"counted\":true" : ",\"counted\":false";
        out += ",\"item\":";
        add_string(out, answer.item);
        out += ",\"expected\":";
        add_string(out, answer.expected);
        out += '}';
    }
    out += "],\"sentences\":";
    add_strings(out, result.sentences);
    out += ",\"not_found\":";
    add_strings(out, result.not_found);
    out += ",\"round\":" + std::to_string(result.round);
    out += '}';
    return out;
}

}  // namespace zeb::web
