/*
 * Writes an exercise result as one line of CSV and reads such a line back. On the way out,
 * record_line packs each list into a single cell with joined and then quotes it with text_cell.
 * Reading undoes this in the opposite order: split_cells takes the line apart, present_columns
 * brings it to one layout, unguarded drops the leading quote mark and split_joined unpacks the
 * lists. Reading is strict, so one broken rule rejects the whole line instead of giving a
 * half-filled row. Nothing is kept between calls.
 */
#include "screen/record_format.hpp"

#include <ctime>

namespace zeb {

namespace {

// present_columns tells the two formats apart by these counts alone, so they must stay different.
constexpr std::size_t kFields = 14;
constexpr std::size_t kFirstFields = 10;
constexpr std::string_view kJoin = " | ";
constexpr std::string_view kRoundWord = "practice ";

// A text cell: guarded against formulas, quoted, its quotes doubled.
std::string text_cell(std::string_view text) {
    std::string cell = "\"";
    // Text that already starts with ' gets a second one, because unguarded takes one off whatever
    // follows it: 'tis is written as ''tis and comes back as 'tis.
    if (!text.empty() && std::string_view("=+-@'").find(text.front()) != std::string_view::npos) cell += '\'';
    for (char c : text) {
        if (c == '"') cell += '"';
        cell += c;
    }
    cell += '"';
    return cell;
}

// With both characters escaped, a bare | can only be a separator: the parts a|b and c become a\|b
// | c. An empty list and a list of one empty part both give an empty cell, so the reader has to
// decide between them by other means.
std::string joined(const std::vector<std::string>& parts) {
    std::string out;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (i > 0) out += kJoin;
        for (char c : parts[i]) {
            if (c == '|' || c == '\\') out += '\\';
            out += c;
        }
    }
    return out;
}

// The parts of a joined cell; nothing when an escape is broken.
std::optional<std::vector<std::string>> split_joined(std::string_view cell) {
    // Starting with one part makes an empty cell one empty part, not an empty list. Callers for
    // whom it means no parts test for that first.
    std::vector<std::string> parts(1);
    for (std::size_t i = 0; i < cell.size(); ++i) {
        const char c = cell[i];
        if (c == '\\') {
            if (i + 1 >= cell.size() || (cell[i + 1] != '|' && cell[i + 1] != '\\')) return std::nullopt;
            parts.back() += cell[++i];
        } else if (c == '|') {
            // The separator is " | ": the blank before it was taken as text.
            if (parts.back().empty() || parts.back().back() != ' ' || i + 1 >= cell.size() || cell[i + 1] != ' ')
                return std::nullopt;
            // Only one blank belongs to the separator, so a part that itself ends in a blank keeps
            // its own.
            parts.back().pop_back();
            parts.emplace_back();
            ++i;
        } else {
            parts.back() += c;
        }
    }
    return parts;
}

// The cells of one line; nothing when its quoting is broken.
std::optional<std::vector<std::string>> split_cells(std::string_view line) {
    std::vector<std::string> cells;
    std::size_t i = 0;
    for (;;) {
        std::string cell;
        if (i < line.size() && line[i] == '"') {
            ++i;
            for (;;) {
                if (i >= line.size()) return std::nullopt;
                if (line[i] == '"') {
                    // Two quotes in a row are one quote of the text; a single one closes the cell.
                    if (i + 1 < line.size() && line[i + 1] == '"') {
                        cell += '"';
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                cell += line[i++];
            }
            // After the closing quote only a comma or the end of the line may follow.
            if (i < line.size() && line[i] != ',') return std::nullopt;
        } else {
            while (i < line.size() && line[i] != ',') {
                if (line[i] == '"') return std::nullopt;
                cell += line[i++];
            }
        }
        cells.push_back(std::move(cell));
        // A comma at the end of the line leads to one more turn, which adds an empty last cell: a,
        // gives two cells.
        if (i >= line.size()) return cells;
        ++i;  // the comma
    }
}

std::string unguarded(std::string cell) {
    if (!cell.empty() && cell.front() == '\'') cell.erase(0, 1);
    return cell;
}

std::optional<int> small_number(std::string_view cell) {
    // At most three digits keeps n within 999, so the sum below cannot overflow.
    if (cell.empty() || cell.size() > 3) return std::nullopt;
    int n = 0;
    for (char c : cell) {
        if (c < '0' || c > '9') return std::nullopt;
        n = n * 10 + (c - '0');
    }
    return n;
}

bool is_date(std::string_view cell) {
    constexpr std::string_view shape = "0000-00-00 00:00:00";
    if (cell.size() != shape.size()) return false;
    for (std::size_t i = 0; i < shape.size(); ++i) {
        const bool digit = cell[i] >= '0' && cell[i] <= '9';
        // A 0 in the shape stands for any digit; every other character must match exactly.
        if (shape[i] == '0' ? !digit : cell[i] != shape[i]) return false;
    }
    return true;
}

std::string round_cell(int round) { return round > 0 ? std::string(kRoundWord) + std::to_string(round) : ""; }

// 0 for an empty cell, k for "practice k"; nothing for anything else.
std::optional<int> round_of(std::string_view cell) {
    if (cell.empty()) return 0;
    if (!cell.starts_with(kRoundWord)) return std::nullopt;
    const std::optional<int> k = small_number(cell.substr(kRoundWord.size()));
    // Round 0 is written as an empty cell, so "practice 0" is refused.
    if (!k || *k == 0) return std::nullopt;
    return k;
}

// The cells of a line of either format, in the columns of the present one.
std::optional<std::vector<std::string>> present_columns(std::string_view line) {
    auto cells = split_cells(line);
    if (!cells) return std::nullopt;
    if (cells->size() == kFields) return cells;
    if (cells->size() != kFirstFields) return std::nullopt;
    std::vector<std::string>& c = *cells;
    // The old columns 4 to 8 move up by one to make room for the round, and the sentences go from
    // 9 to 13, behind the empty items, expected and not_found.
    return std::vector<std::string>{c[0], c[1], c[2], c[3], "", c[4], c[5], c[6], c[7], c[8], "", "", "", c[9]};
}

// A joined cell of `count` parts (an empty cell holds none); nothing when it does not split so.
std::optional<std::vector<std::string>> parts_of(const std::string& cell, std::size_t count) {
    // Splitting an empty cell would give one part, so a count of zero needs its own case.
    if (count == 0) return cell.empty() ? std::optional<std::vector<std::string>>(std::vector<std::string>{})
                                        : std::nullopt;
    auto parts = split_joined(unguarded(cell));
    if (!parts || parts->size() != count) return std::nullopt;
    return parts;
}

}  // namespace

std::string csv_cell(std::string_view text) { return text_cell(text); }

bool is_record_header(std::string_view line) {
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    return line == kRecordHeader || line == kFirstRecordHeader;
}

std::string record_line(const ExerciseResult& result, std::string_view student, std::string_view date) {
    // These lists and the letters in counted grow in step: position i in each belongs to the same
    // answer, and the reader relies on it.
    std::vector<std::string> answers, items, expected;
    std::string counted;
    for (const RecordedAnswer& a : result.answers) {
        answers.push_back(a.text);
        items.push_back(a.item);
        expected.push_back(a.expected);
        counted += a.counted ? 'Y' : 'N';
    }
    const bool scored = result.total > 0;
    std::string line = text_cell(date);
    for (std::string_view cell : {student, std::string_view(result.program), std::string_view(result.exercise)})
        line += "," + text_cell(cell);
    line += "," + text_cell(round_cell(result.round));
    line += "," + (scored ? std::to_string(result.right) : std::string());
    line += "," + (scored ? std::to_string(result.total) : std::string());
    line += "," + text_cell(result.grade);
    line += "," + text_cell(joined(answers));
    line += "," + text_cell(counted);
    line += "," + text_cell(joined(items));
    line += "," + text_cell(joined(expected));
    line += "," + text_cell(joined(result.not_found));
    line += "," + text_cell(joined(result.sentences));
    line += "\r\n";
    return line;
}

std::string record_date() { return record_date_at(static_cast<long long>(std::time(nullptr))); }

std::string record_date_at(long long when) {
    const auto now = static_cast<std::time_t>(when);
    std::tm local{};
    char buf[32] = "";
    // The fallback has the shape that is_date asks for, so the line can still be read back.
    if (localtime_r(&now, &local) == nullptr || std::strftime(buf, sizeof buf, "%Y-%m-%d %H:%M:%S", &local) == 0)
        return "1970-01-01 00:00:00";
    return buf;
}

std::optional<RecordRow> parse_record_line(std::string_view line) {
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    auto cells = present_columns(line);
    if (!cells) return std::nullopt;
    std::vector<std::string>& c = *cells;
    RecordRow row;
    row.date = c[0];
    row.student = unguarded(c[1]);
    row.program = unguarded(c[2]);
    row.exercise = unguarded(c[3]);
    row.grade = unguarded(c[7]);
    const std::optional<int> round = round_of(unguarded(c[4]));
    if (!round || !is_date(row.date) || row.program.empty() || row.exercise.empty()) return std::nullopt;
    row.round = *round;
    const std::string counted = unguarded(c[9]);
    // One filled cell is enough to require both, since small_number refuses an empty one.
    if (!c[5].empty() || !c[6].empty()) {
        row.right = small_number(c[5]);
        row.total = small_number(c[6]);
        if (!row.right || !row.total || *row.right > *row.total || *row.total == 0) return std::nullopt;
        // The letters must agree with the score: 7 right of 10 needs ten letters, and further down
        // exactly seven of them Y.
        if (counted.size() != static_cast<std::size_t>(*row.total)) return std::nullopt;
    }
    int yes = 0;
    for (char m : counted) {
        if (m != 'Y' && m != 'N') return std::nullopt;
        yes += m == 'Y' ? 1 : 0;
    }
    if (row.right && yes != *row.right) return std::nullopt;
    const auto answers = parts_of(c[8], counted.size());
    if (!answers) return std::nullopt;
    // The earlier format names no items: its answers stand alone.
    const bool named = !c[10].empty() || !c[11].empty();
    // Empty strings stand in for missing names, so the loop below can index all three lists alike.
    // If just one of the two cells is filled, both must still split into the right number of
    // parts.
    const auto items = named ? parts_of(c[10], counted.size()) : std::vector<std::string>(counted.size());
    const auto expected = named ? parts_of(c[11], counted.size()) : std::vector<std::string>(counted.size());
    if (!items || !expected) return std::nullopt;
    for (std::size_t i = 0; i < counted.size(); ++i)
        row.answers.push_back({.text = (*answers)[i], .counted = counted[i] == 'Y', .item = (*items)[i],
                               .expected = (*expected)[i]});
    // An empty cell leaves the list empty; splitting it would add one empty word.
    if (!c[12].empty()) {
        auto words = split_joined(unguarded(c[12]));
        if (!words) return std::nullopt;
        row.not_found = std::move(*words);
    }
    if (!c[13].empty()) {
        auto sentences = split_joined(unguarded(c[13]));
        if (!sentences) return std::nullopt;
        row.sentences = std::move(*sentences);
    }
    return row;
}

ReadLine read_record_line(std::string_view line, bool first) {
    // The mark has to go before the header is compared, or the first line would not match it.
    if (first && line.starts_with(kByteOrderMark)) line.remove_prefix(kByteOrderMark.size());
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (line.empty()) return {.kind = LineKind::Blank};
    // This comes before parsing, which would refuse a header because its first cell is no date.
    if (is_record_header(line)) return {.kind = LineKind::Header};
    std::optional<RecordRow> row = parse_record_line(line);
    if (!row) return {.kind = LineKind::Damaged};
    return {.kind = LineKind::Result, .row = std::move(row)};
}

}  // namespace zeb
