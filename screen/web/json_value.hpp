#pragma once
// A small reader of the JSON that the page hands back to the module: a result as
// result_json wrote it and the page kept it. Text from the browser's storage may
// have been changed by hand, so anything else is refused, never a crash.
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zeb::web {

struct JsonValue {
    enum class Kind { Null, Bool, Number, String, Array, Object };
    Kind kind = Kind::Null;
    bool boolean = false;
    double number = 0;
    std::string text;
    std::vector<JsonValue> items;
    std::vector<std::pair<std::string, JsonValue>> fields;

    // The field `name` of an object; nullptr when there is none.
    const JsonValue* field(std::string_view name) const;
    // The field as text or a whole number, or `otherwise` when it is missing or of another kind.
    std::string text_of(std::string_view name, std::string_view otherwise = "") const;
    int int_of(std::string_view name, int otherwise = 0) const;
    bool bool_of(std::string_view name, bool otherwise = false) const;
};

// `text` as a JSON string, quotes and all: a quote and a backslash escaped, the
// controls as \u00XX.
std::string json_string(std::string_view text);

// Nothing when `text` is not one JSON value (nested at most 32 deep).
std::optional<JsonValue> parse_json(std::string_view text);

}  // namespace zeb::web
