/*
 * Builds the JSON text of one exercise result by appending the fields in a fixed order, with
 * add_string() quoting and escaping each text value.
 */
#include "screen/web/result_json.hpp"

#include <cstdio>
#include <string_view>

namespace zeb::web {

namespace {

void add_string(std::string& out, std::string_view text) {
    out += '"';
    for (char c : text) {
        // Where char is signed, a UTF-8 byte such as 0xC3 is negative and would pass for a control
        // character below 0x20.
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (byte < 0x20 || byte == 0x7F) {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\u%04x", byte);
            out += escape;
        } else {
            // Bytes from 0x80 pass unchanged, so the output is UTF-8 only if the input is.
            out += c;
        }
    }
    out += '"';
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
    for (std::size_t i = 0; i < result.answers.size(); ++i) {
        // A comma goes before each entry but the first, so an empty list gives [].
        if (i > 0) out += ',';
        out += "{\"text\":";
        add_string(out, result.answers[i].text);
        out += result.answers[i].counted ? ",\"counted\":true}" : ",\"counted\":false}";
    }
    out += "],\"sentences\":[";
    for (std::size_t i = 0; i < result.sentences.size(); ++i) {
        if (i > 0) out += ',';
        add_string(out, result.sentences[i]);
    }
    out += "]}";
    return out;
}

}  // namespace zeb::web
