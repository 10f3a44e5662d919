/*
 * Parses a JSON text into a tree of JsonValue by recursive descent, looks up fields with a
 * fallback, and writes text as a JSON string. A Reader holds the text and one position, at_, which
 * its methods move forward; value() chooses by the first character, and array() and object() call
 * it again one level deeper. A failure comes back as nullopt through the callers up to parse_json,
 * and at_ is not set back, so a Reader serves one parse. The values own copies of their text, so
 * the source need only live until the parse ends.
 */
#include "screen/web/json_value.hpp"

#include <cmath>
#include <string>

namespace zeb::web {

namespace {

// The outermost value has depth 0, and one at depth 33 is refused. Each level takes stack for
// value() and array() or object(), so without a limit a long run of '[' could exhaust the stack.
constexpr int kDeepest = 32;

class Reader {
public:
    explicit Reader(std::string_view text) : text_(text) {}

    std::optional<JsonValue> whole() {
        auto v = value(0);
        skip_blanks();
        // Blanks may follow the value but nothing else, so "1 2" is refused.
        if (!v || at_ != text_.size()) return std::nullopt;
        return v;
    }

private:
    void skip_blanks() {
        while (at_ < text_.size() && (text_[at_] == ' ' || text_[at_] == '\t' || text_[at_] == '\n' || text_[at_] == '\r'))
            ++at_;
    }
    // Blanks are skipped even when c is not found, so at_ may move on a false result.
    bool take(char c) {
        skip_blanks();
        if (at_ < text_.size() && text_[at_] == c) {
            ++at_;
            return true;
        }
        return false;
    }
    // Skips no blanks, so the caller must already stand on the word. at_ never passes the end of
    // the text, which substr needs so as not to throw.
    bool word(std::string_view w) {
        if (text_.substr(at_, w.size()) != w) return false;
        at_ += w.size();
        return true;
    }

    std::optional<JsonValue> value(int depth) {
        if (depth > kDeepest) return std::nullopt;
        skip_blanks();
        if (at_ >= text_.size()) return std::nullopt;
        JsonValue v;
        const char c = text_[at_];
        if (c == '{') return object(depth);
        if (c == '[') return array(depth);
        if (c == '"') {
            auto s = string();
            if (!s) return std::nullopt;
            v.kind = JsonValue::Kind::String;
            v.text = std::move(*s);
            return v;
        }
        // c was read before word() moved at_, so it still tells true from false. Letters that run
        // on, as in "truex", are refused by the caller, which finds no comma, bracket or end
        // there.
        if (word("true") || word("false")) {
            v.kind = JsonValue::Kind::Bool;
            v.boolean = c == 't';
            return v;
        }
        // A new JsonValue already has the kind Null.
        if (word("null")) return v;
        return number();
    }

    // Whole numbers are all that the page keeps; a fraction or an exponent is refused.
    std::optional<JsonValue> number() {
        const bool minus = at_ < text_.size() && text_[at_] == '-';
        if (minus) ++at_;
        const std::size_t from = at_;
        double n = 0;
        // Fifteen digits at most stay below 2^53, so the double holds the number exactly. A
        // sixteenth digit stops the loop and is refused by the next test.
        while (at_ < text_.size() && text_[at_] >= '0' && text_[at_] <= '9' && at_ - from < 15)
            n = n * 10 + (text_[at_++] - '0');
        if (at_ == from || (at_ < text_.size() && std::string_view("0123456789.eE").find(text_[at_]) != std::string_view::npos))
            return std::nullopt;
        JsonValue v;
        v.kind = JsonValue::Kind::Number;
        v.number = minus ? -n : n;
        return v;
    }

    // Expects a code point that is no surrogate and not past U+10FFFF, which string() makes sure
    // of. U+00EB gives C0 | 3 and 80 | 2B, the bytes C3 AB.
    static void put_utf8(std::string& out, char32_t c) {
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            out += static_cast<char>(0xE0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (c >> 18));
            out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }

    std::optional<unsigned> hex4() {
        // One test for all four digits, so that the loop can read without testing for the end.
        if (at_ + 4 > text_.size()) return std::nullopt;
        unsigned n = 0;
        for (int i = 0; i < 4; ++i) {
            const char h = text_[at_++];
            n <<= 4;
            if (h >= '0' && h <= '9') n |= static_cast<unsigned>(h - '0');
            else if (h >= 'a' && h <= 'f') n |= static_cast<unsigned>(h - 'a' + 10);
            else if (h >= 'A' && h <= 'F') n |= static_cast<unsigned>(h - 'A' + 10);
            else return std::nullopt;
        }
        return n;
    }

    // Must be called with at_ on the opening quote, and leaves it after the closing one.
    std::optional<std::string> string() {
        ++at_;  // the opening quote
        std::string out;
        while (at_ < text_.size()) {
            const char c = text_[at_++];
            if (c == '"') return out;
            // JSON wants control characters escaped. Without the cast, bytes from 0x80 up would be
            // negative where char is signed, and UTF-8 text would be refused.
            if (static_cast<unsigned char>(c) < 0x20) return std::nullopt;
            if (c != '\\') {
                out += c;
                continue;
            }
            if (at_ >= text_.size()) return std::nullopt;
            const char e = text_[at_++];
            switch (e) {
            case '"': case '\\': case '/': out += e; break;
            case 'b': out += '\b'; break;
            case 'f': out += '\f'; break;
            case 'n': out += '\n'; break;
            case 'r': out += '\r'; break;
            case 't': out += '\t'; break;
            case 'u': {
                auto u = hex4();
                if (!u) return std::nullopt;
                char32_t c32 = *u;
                if (*u >= 0xD800 && *u < 0xDC00) {
                    // A pair of UTF-16 halves makes one character; a lone half is refused.
                    if (!word("\\u")) return std::nullopt;
                    auto low = hex4();
                    if (!low || *low < 0xDC00 || *low > 0xDFFF) return std::nullopt;
                    c32 = 0x10000 + ((*u - 0xD800) << 10) + (*low - 0xDC00);
                } else if (*u >= 0xDC00 && *u <= 0xDFFF) {
                    return std::nullopt;
                }
                put_utf8(out, c32);
                break;
            }
            default: return std::nullopt;
            }
        }
        // The text ended before the closing quote.
        return std::nullopt;
    }

    std::optional<JsonValue> array(int depth) {
        ++at_;
        JsonValue v;
        v.kind = JsonValue::Kind::Array;
        // The empty array is settled here, because the loop wants an item each time: "[1,]" fails
        // when value() meets the bracket.
        if (take(']')) return v;
        do {
            auto item = value(depth + 1);
            if (!item) return std::nullopt;
            v.items.push_back(std::move(*item));
        } while (take(','));
        if (!take(']')) return std::nullopt;
        return v;
    }

    std::optional<JsonValue> object(int depth) {
        ++at_;
        JsonValue v;
        v.kind = JsonValue::Kind::Object;
        if (take('}')) return v;
        do {
            // take(',') skips the blanks before a comma but not those after it, and string() needs
            // the quote right at at_.
            skip_blanks();
            if (at_ >= text_.size() || text_[at_] != '"') return std::nullopt;
            auto name = string();
            if (!name || !take(':')) return std::nullopt;
            auto item = value(depth + 1);
            if (!item) return std::nullopt;
            // Fields keep their order, and a name that occurs twice is kept twice; field() then
            // finds the first.
            v.fields.emplace_back(std::move(*name), std::move(*item));
        } while (take(','));
        if (!take('}')) return std::nullopt;
        return v;
    }

    std::string_view text_;
    std::size_t at_ = 0;
};

}  // namespace

// The pointer leads into this object's own fields, so it holds only while they are neither changed
// nor destroyed. Values other than objects come out of the parser with no fields and give nullptr.
const JsonValue* JsonValue::field(std::string_view name) const {
    for (const auto& [key, value] : fields)
        if (key == name) return &value;
    return nullptr;
}

std::string JsonValue::text_of(std::string_view name, std::string_view otherwise) const {
    const JsonValue* v = field(name);
    return v != nullptr && v->kind == Kind::String ? v->text : std::string(otherwise);
}

int JsonValue::int_of(std::string_view name, int otherwise) const {
    const JsonValue* v = field(name);
    // The limit keeps the cast within int: 1000000 is returned, 1000001 gives `otherwise`.
    // parse_json makes whole numbers only, so the floor test matters for a value filled in some
    // other way.
    if (v == nullptr || v->kind != Kind::Number || v->number != std::floor(v->number) || std::fabs(v->number) > 1e6)
        return otherwise;
    return static_cast<int>(v->number);
}

bool JsonValue::bool_of(std::string_view name, bool otherwise) const {
    const JsonValue* v = field(name);
    return v != nullptr && v->kind == Kind::Bool ? v->boolean : otherwise;
}

std::optional<JsonValue> parse_json(std::string_view text) { return Reader(text).whole(); }

std::string json_string(std::string_view text) {
    std::string out = "\"";
    for (char c : text) {
        // Unsigned, so that bytes from 0x80 up are not taken for controls: they pass unchanged and
        // UTF-8 text stays as it was.
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (byte < 0x20 || byte == 0x7F) {
            static constexpr char kHex[] = "0123456789abcdef";
            out += "\\u00";
            out += kHex[byte >> 4];
            out += kHex[byte & 15];
        } else {
            out += c;
        }
    }
    out += '"';
    return out;
}

}  // namespace zeb::web
