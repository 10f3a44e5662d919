/*
 * Turns the layout records of four kinds of exercise into lines of key and value text, and applies
 * such lines back to a record one at a time. Each record type names its fields once, in a fields
 * template that takes a visitor. Describer is the visitor that writes lines, with dotted keys for
 * nested parts. Applier is the visitor that follows one dotted key down to a single part and reads
 * the value into it through a Scanner. The format and read overloads are two halves of one
 * notation, so a change to one needs the same change in the other.
 */
#include "lessons/lesson_layout.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <concepts>
#include <map>
#include <span>
#include <type_traits>

namespace zeb::layout {

namespace {

// The position of a name is the number of its Colour: colour_name indexes this table, and
// Scanner::colour and colour_named cast the index back. Reordering it would change what existing
// values mean.
constexpr std::array<std::string_view, 16> kColourNames = {
    "black",    "blue",      "green",      "cyan",      "red",      "magenta",      "brown",  "lightgray",
    "darkgray", "lightblue", "lightgreen", "lightcyan", "lightred", "lightmagenta", "yellow", "white"};

// A list holds at most this many parts: enough for twenty-five answers.
constexpr std::size_t kLongestList = 40;

// Const is stripped so that one fields template serves both visitors: describing passes a const
// record and applying passes one it can change.
template <class T, class U>
concept Is = std::same_as<std::remove_const_t<T>, U>;

// ---- The fields of each record and of the parts it holds, named as a file writes
// them. Content the plain keys give (items, sentences, paragraph rows, answers, the
// go-back row) is not among them, so that the content rules always see it.

template <class V, class T>
    requires Is<T, Instructions>
void fields(V& v, T& r) {
    // The order of these calls is the order in which the lines are described. The names are the
    // keys themselves, so renaming one makes values written under the old name unknown.
    v.leaf("heading", r.heading);
    v.leaf("heading colour", r.heading_colour);
    v.list("rows", r.rows);
}

template <class V, class T>
    requires Is<T, Prompt>
void fields(V& v, T& r) {
    v.leaf("colours", r.colours);
    v.list("text", r.pieces);
}

template <class V, class T>
    requires Is<T, InstructionScreen>
void fields(V& v, T& r) {
    v.element("text", r.text);
    v.list("bands", r.bands);
    v.element("prompt", r.prompt);
}

template <class V, class T>
    requires Is<T, ParagraphScreen>
void fields(V& v, T& r) {
    v.leaf("fill", r.fill);
    v.maybe("instructions", r.instructions);
    v.list("bands", r.bands);
    // The paragraph's two numbers are leaves of the screen itself, with a space in the name and
    // not a dot, so there is no 'paragraph' part to go down into. The endings 'column' and 'row'
    // also matter, because number_range picks the limits by them.
    v.leaf("paragraph column", r.paragraph.column);
    v.leaf("paragraph row", r.paragraph.row);
}

template <class V, class T>
    requires Is<T, GradeLines>
void fields(V& v, T& r) {
    v.leaf("ladder", r.ladder);
    v.leaf("background", r.background);
    v.leaf("indent", r.indent);
    v.maybe("excellent indent", r.excellent_indent);
    v.leaf("row", r.row);
    v.leaf("some row", r.some_row);
    v.leaf("lowest row", r.lowest_row);
    v.maybe("band", r.band);
}

template <class V, class T>
    requires Is<T, Summary>
void fields(V& v, T& r) {
    v.list("bands", r.bands);
    v.leaf("heading row", r.heading_row);
    v.array("heading", r.heading);
    v.list("correct", r.correct);
    v.list("answers", r.answers);
}

template <class V, class T>
    requires Is<T, ParagraphExercise>
void fields(V& v, T& r) {
    v.maybe("instructions", r.instructions);
    v.element("page", r.page);
    v.list("prompts", r.prompts);
    v.element("grade", r.grade);
    v.element("z prompt", r.z_prompt);
    v.element("summary", r.summary);
    v.maybe("i prompt", r.i_prompt);
}

template <class V, class T>
    requires Is<T, NextPrompt>
void fields(V& v, T& r) {
    v.leaf("background", r.background);
    v.leaf("blank rows", r.blank_rows);
    v.leaf("text", r.text);
}

template <class V, class T>
    requires Is<T, PickSummary>
void fields(V& v, T& r) {
    v.leaf("heading row", r.heading_row);
    v.array("heading", r.heading);
    v.leaf("correct column", r.correct_column);
    v.leaf("answer column", r.answer_column);
}

template <class V, class T>
    requires Is<T, SentencePick>
void fields(V& v, T& r) {
    v.leaf("title", r.title);
    v.leaf("title colour", r.title_colour);
    v.leaf("directions row", r.directions_row);
    v.leaf("directions indent", r.directions_indent);
    v.list("directions", r.directions);
    v.page("lead in", r.lead_in);
    v.page("review lists", r.review_lists);
    v.array("offer", r.offer_lines);
    v.pointer("next prompt", r.next_prompt);
    v.list("last item", r.last_item_pieces);
    v.leaf("answer limit", r.answer_limit);
    v.leaf("field width", r.field_width);
    v.leaf("grade indent", r.grade_indent);
    v.leaf("grade placement", r.grade_placement);
    v.element("summary", r.summary);
}

template <class V, class T>
    requires Is<T, RewritingExercise>
void fields(V& v, T& r) {
    v.leaf("heading", r.heading);
    v.array("directions", r.instructions);
    v.leaf("direction column", r.instruction_column);
    v.leaf("next prompt", r.next_prompt);
    v.leaf("answer place", r.answer_place);
    v.leaf("z prompt", r.list_prompt);
    v.element("printer rows", r.printer_rows);
    v.element("continue row", r.continue_row);
    v.element("index row", r.index_row);
}

template <class V, class T>
    requires Is<T, MarkingDrill>
void fields(V& v, T& r) {
    v.leaf("heading", r.heading);
}

// The parts written as one value.
template <class T>
constexpr bool kLeaf = std::is_same_v<T, int> || std::is_same_v<T, std::size_t> || std::is_same_v<T, Colour> ||
                       std::is_same_v<T, std::string_view> || std::is_same_v<T, Colours> ||
                       std::is_same_v<T, PlacedText> || std::is_same_v<T, Band> ||
                       std::is_same_v<T, NumberedColumn> || std::is_same_v<T, GradeLadder> ||
                       std::is_same_v<T, MarkedRow> || std::is_same_v<T, TextPiece> ||
                       std::is_same_v<T, GradePlacement> || std::is_same_v<T, AnswerPlace>;

// ---- Values as the file writes them.

std::string escaped(std::string_view text) {
    std::string out;
    for (char c : text) out += c == '\n' ? std::string("\\n") : std::string(1, c);
    return out;
}

std::string format(int v) { return std::to_string(v); }
std::string format(std::size_t v) { return std::to_string(v); }
std::string format(Colour c) { return colour_name(c); }
std::string format(std::string_view t) { return escaped(t); }
std::string format(const Colours& c) { return colour_name(c.text) + " on " + colour_name(c.background); }
std::string format(const PlacedText& p) {
    return "column " + std::to_string(p.column) + ", row " + std::to_string(p.row) + ": " + escaped(p.text);
}
// Rows 3 to 5 in yellow on blue come out as 'rows 3 to 5, yellow on blue'. The words and commas
// must match the literals that the read overload for Band asks for, and the same holds for the
// other compound values.
std::string format(const Band& b) {
    return "rows " + std::to_string(b.rows.first) + " to " + std::to_string(b.rows.last) + ", " + format(b.colours);
}
std::string format(const NumberedColumn& c) {
    return std::to_string(c.first) + " to " + std::to_string(c.last) + ", column " + std::to_string(c.column) +
           ", row " + std::to_string(c.row) + ", width " + std::to_string(c.number_width);
}
// The numbers carry no labels, so their order alone tells them apart: the total first, then the
// rungs downwards, as the reader expects them.
std::string format(const GradeLadder& l) {
    return std::to_string(l.total) + ", " + std::to_string(l.very_good) + ", " + std::to_string(l.good) + ", " +
           std::to_string(l.well) + ", " + std::to_string(l.some);
}
std::string format(const MarkedRow& r) { return colour_name(r.mark) + ": " + escaped(r.text); }
std::string format(const TextPiece& p) { return colour_name(p.colour) + ": " + escaped(p.text); }
std::string format(GradePlacement p) { return p == GradePlacement::Upper ? "upper" : "lower"; }
std::string format(AnswerPlace p) { return p == AnswerPlace::after_sentence ? "after sentence" : "fixed rows"; }

// Visitor that collects one line for each value it meets. The prefix_ holds the keys of the
// records it is inside, each ended by a dot, and is empty at the top.
class Describer {
public:
    explicit Describer(const PageName& name) : name_(name) {}
    Lines lines;

    template <class T>
    void leaf(std::string_view name, const T& value) {
        lines.push_back({path(name), format(value)});
    }
    // For a nested record the prefix grows while its fields are visited and is put back
    // afterwards, so that the next field is not filed under it. A NextPrompt named 'next prompt'
    // gives 'next prompt.background', 'next prompt.blank rows' and 'next prompt.text'.
    template <class T>
    void element(std::string_view name, const T& value) {
        if constexpr (kLeaf<T>) {
            leaf(name, value);
        } else {
            const std::string before = prefix_;
            prefix_ = path(name) + ".";
            fields(*this, value);
            prefix_ = before;
        }
    }
    // The count comes before the items, so that applying the lines in order sets the length first.
    // It is written for an empty list too, which is how a list that became shorter or empty shows
    // up in differences.
    template <class C>
    void list(std::string_view name, const C& items) {
        lines.push_back({path(name) + ".count", std::to_string(items.size())});
        array(name, items);
    }
    // Parts are numbered from 1, with no count line, as this is for runs whose length the record
    // fixes. The number joins the name before element sees it, so 'heading' gives 'heading.1',
    // 'heading.2' and so on.
    template <class C>
    void array(std::string_view name, const C& items) {
        std::size_t k = 0;
        for (const auto& item : items) element(std::string(name) + "." + std::to_string(++k), item);
    }
    // An absent part still gets a line. Without 'none' its name would be missing from the
    // description, and first_names relies on finding the same names whichever record it is given.
    template <class T>
    void maybe(std::string_view name, const std::optional<T>& value) {
        if (value) element(name, *value);
        else lines.push_back({path(name), "none"});
    }
    void pointer(std::string_view name, const NextPrompt* value) {
        if (value) element(name, *value);
        else lines.push_back({path(name), "none"});
    }
    // A page is written by the name that the caller's function gives it; its contents are not
    // described here.
    void page(std::string_view name, const TeachingPage* value) {
        lines.push_back({path(name), value ? name_(value) : "none"});
    }

private:
    std::string path(std::string_view name) const { return prefix_ + std::string(name); }
    const PageName& name_;
    std::string prefix_;
};

// ---- Values read back, each mistake with the place in the value where it stands.

class Scanner {
public:
    explicit Scanner(std::string_view text) : text_(text) {}
    std::optional<Problem> problem;

    void literal(std::string_view word) {
        if (problem) return;
        if (text_.substr(at_).starts_with(word)) at_ += word.size();
        else fail("'" + std::string(word) + "' is wanted here");
    }
    // Reads a whole number within the limits, both included. A missing number, one too large for
    // an int and one out of range all give the same message, placed where the number starts
    // because at_ has not moved yet. The lowest value is returned then, so callers can go on
    // computing with it.
    int number(int lowest, int highest) {
        if (problem) return lowest;
        int n = 0;
        const char* begin = text_.data() + at_;
        const auto [end, ec] = std::from_chars(begin, text_.data() + text_.size(), n);
        if (ec != std::errc() || n < lowest || n > highest) {
            fail("a number from " + std::to_string(lowest) + " to " + std::to_string(highest) + " is wanted here");
            return lowest;
        }
        at_ += static_cast<std::size_t>(end - begin);
        return n;
    }
    Colour colour() {
        if (problem) return BLACK;
        // The longest name that starts here: "lightred" before "red".
        std::size_t best = 0;
        // With no match best stays 0, so the place does not move and black is returned along with
        // the problem.
        Colour found = BLACK;
        for (std::size_t c = 0; c < kColourNames.size(); ++c)
            if (text_.substr(at_).starts_with(kColourNames[c]) && kColourNames[c].size() > best) {
                best = kColourNames[c].size();
                found = static_cast<Colour>(c);
            }
        if (best == 0) fail("a colour is wanted here: black, blue, green, cyan, red, magenta, brown, lightgray, "
                            "darkgray, lightblue, lightgreen, lightcyan, lightred, lightmagenta, yellow or white");
        at_ += best;
        return found;
    }
    // The rest of the value, "\n" written as two characters a line end.
    std::string rest() {
        std::string out;
        for (std::size_t i = at_; i < text_.size(); ++i) {
            if (text_[i] == '\\' && i + 1 < text_.size() && text_[i + 1] == 'n') {
                out += '\n';
                ++i;
            } else {
                out += text_[i];
            }
        }
        at_ = text_.size();
        return out;
    }
    // Refuses leftovers such as the 'x' in '12x', which number alone would leave unread.
    void end() {
        if (!problem && at_ != text_.size()) fail("nothing more is wanted here");
    }
    std::size_t at() const { return at_; }
    void fail(std::string message) {
        if (!problem) problem = Problem{at_, std::move(message)};
    }

private:
    std::string_view text_;
    std::size_t at_ = 0;
};

// Each row of a text, the first from `column`, ends by column 80.
void check_fits(Scanner& s, int column, std::string_view text) {
    std::size_t start = 0;
    for (std::size_t row = 0;; ++row) {
        const std::size_t nl = text.find('\n', start);
        const std::size_t length = (nl == std::string_view::npos ? text.size() : nl) - start;
        // Only the first row starts at the given column; the rows after a line end start at column
        // 1. Column 80 is itself usable, hence 81: from column 70 there is room for 81 - 70 = 11
        // characters, and from column 1 for 80.
        const int from = row == 0 ? column : 1;
        if (static_cast<int>(length) > 81 - from)
            s.fail("the text is " + std::to_string(length) + " characters; at most " + std::to_string(81 - from) +
                   " fit from column " + std::to_string(from));
        if (nl == std::string_view::npos) return;
        start = nl + 1;
    }
}

// The limits of a plain number follow from its field's name. 'lowest row' ends in 'row' and gets 1
// to 25, while 'blank rows' does not and falls through to 0 to 80. A number inside a list goes by
// its position, such as '2', and so gets 0 to 80 as well.
std::pair<int, int> number_range(std::string_view name) {
    if (name.ends_with("column")) return {1, 80};
    if (name.ends_with("row")) return {1, 25};
    if (name == "answer limit" || name == "field width") return {1, 20};
    return {0, 80};
}

Colours read_colours(Scanner& s) {
    // The text colour is read into a variable first because the word ' on ' has to be taken
    // between the two colours.
    const Colour text = s.colour();
    s.literal(" on ");
    return {.text = text, .background = s.colour()};
}

PlacedText read_placed(Scanner& s, const Keeper& keep) {
    s.literal("column ");
    const int column = s.number(1, 80);
    s.literal(", row ");
    const int row = s.number(1, 25);
    s.literal(": ");
    const std::string text = s.rest();
    check_fits(s, column, text);
    // The string read here ends with this function, so the result takes what the keeper returns
    // for it and not a view of the local copy.
    return {.column = column, .row = row, .text = keep.text(text)};
}

// Visitor that looks for the one part a key names. It is offered the fields in turn, passes over
// those whose name does not match path_[depth_], and goes one level deeper inside the one that
// does. Values are written into the record as they are read, so when a problem comes back the
// record may already have changed.
class Applier {
public:
    Applier(std::string_view key, std::string_view value, const Keeper& keep) : value_(value), keep_(keep) {
        // Splits the key at its dots: 'summary.heading.2' becomes 'summary', 'heading' and '2'.
        // Even an empty key gives one part, so path_ is never empty. The parts are views, so the
        // key's characters must outlive this object.
        for (std::size_t at; (at = key.find('.')) != std::string_view::npos; key.remove_prefix(at + 1))
            path_.push_back(key.substr(0, at));
        path_.push_back(key);
    }
    bool found = false;
    std::optional<Problem> problem;

    // The key must end at this name, as a leaf has nothing below it. If it goes on, found stays
    // false and apply_record explains what was wrong.
    template <class T>
    void leaf(std::string_view name, T& value) {
        if (!here(name) || !last()) return;
        found = true;
        Scanner s(value_);
        read(s, name, value);
        s.end();
        problem = s.problem;
    }
    template <class T>
    void element(std::string_view name, T& value) {
        if constexpr (kLeaf<T>) {
            // A record cannot be set as a whole, so a key that stops at its name is left unfound.
            // The depth is raised only while its own fields are visited, since here() compares
            // names at the current depth.
            leaf(name, value);
        } else if (here(name) && !last()) {
            ++depth_;
            fields(*this, value);
            --depth_;
        }
    }
    template <class T>
    void list(std::string_view name, std::vector<T>& items) {
        // A bare list name is not enough; a 'count' or a number must follow. This check also makes
        // path_[depth_] valid after the step down.
        if (!here(name) || last()) return;
        ++depth_;
        if (path_[depth_] == "count" && last()) {
            found = true;
            Scanner s(value_);
            // A smaller count drops parts from the end, and a larger one adds parts with their
            // default values for later lines to fill.
            items.resize(static_cast<std::size_t>(s.number(0, static_cast<int>(kLongestList))));
            s.end();
            problem = s.problem;
        } else if (const std::size_t k = index(kLongestList); k > 0) {
            // Naming a part beyond the end makes the list long enough: part 3 of a list of one
            // adds two parts. The index is at most kLongestList, which bounds the growth.
            if (items.size() < k) items.resize(k);
            // The part's own number is passed as its name, so the here() test inside element
            // matches and the search goes on from this depth.
            element(path_[depth_], items[k - 1]);
        }
        --depth_;
    }
    // A run of coloured text that the record views: changed in a copy of its own.
    void list(std::string_view name, std::span<const TextPiece>& items) {
        if (!here(name) || last()) return;
        std::vector<TextPiece>& copy = keep_.pieces();
        copy.assign(items.begin(), items.end());
        list(name, copy);
        // The view is set only after the change, because resizing the vector can move its contents
        // and leave an earlier view pointing at the old place.
        items = copy;
    }
    template <class C>
    void array(std::string_view name, C& items) {
        if (!here(name) || last()) return;
        ++depth_;
        // The record fixes the length, so the number may not pass items.size(), and nothing is
        // resized as it is for a list.
        if (const std::size_t k = index(items.size()); k > 0) element(path_[depth_], items[k - 1]);
        --depth_;
    }
    template <class T>
    void maybe(std::string_view name, std::optional<T>& value) {
        // The name is tested before anything is created, so a key meant for another field does not
        // bring an absent part into being.
        if (!here(name)) return;
        if (last() && value_ == "none") {
            found = true;
            value.reset();
            return;
        }
        // An absent part starts from its default values. One that is there keeps its other fields,
        // so several lines can each set one of them.
        if (!value) value.emplace();
        element(name, *value);
    }
    void pointer(std::string_view name, const NextPrompt*& value) {
        if (!here(name)) return;
        if (last() && value_ == "none") {
            found = true;
            value = nullptr;
            return;
        }
        // The record only points to a const prompt, so the change goes into a copy from the
        // keeper. The old values are copied first; otherwise setting the background alone would
        // lose the text and the blank rows.
        NextPrompt& copy = keep_.next_prompt();
        if (value) copy = *value;
        value = &copy;
        element(name, copy);
    }
    void page(std::string_view name, const TeachingPage*& value) {
        if (!here(name) || !last()) return;
        found = true;
        if (value_ == "none") value = nullptr;
        else keep_.page(value, value_);
    }

private:
    // Once found is set no further field matches, so the rest of the visit does nothing. The depth
    // test comes before the lookup to keep the index inside path_.
    bool here(std::string_view name) const { return !found && depth_ < path_.size() && path_[depth_] == name; }
    bool last() const { return depth_ + 1 == path_.size(); }
    // The part numbered at this depth, from 1; 0 (and the mistake) for none.
    std::size_t index(std::size_t most) {
        int k = 0;
        const std::string_view part = path_[depth_];
        const auto [end, ec] = std::from_chars(part.data(), part.data() + part.size(), k);
        if (ec != std::errc() || end != part.data() + part.size() || k < 1 || static_cast<std::size_t>(k) > most) {
            found = true;
            problem = Problem{0, "'" + std::string(part) + "' is not a part of '" + std::string(path_[depth_ - 1]) +
                                     "': number its parts from 1 to " + std::to_string(most)};
            return 0;
        }
        return static_cast<std::size_t>(k);
    }

    void read(Scanner& s, std::string_view name, int& v) {
        const auto [lowest, highest] = number_range(name);
        v = s.number(lowest, highest);
    }
    void read(Scanner& s, std::string_view name, std::size_t& v) {
        const auto [lowest, highest] = number_range(name);
        // The cast is sound because the lowest limit number_range gives is 0.
        v = static_cast<std::size_t>(s.number(lowest, highest));
    }
    void read(Scanner& s, std::string_view, Colour& v) { v = s.colour(); }
    void read(Scanner& s, std::string_view, std::string_view& v) {
        const std::string text = s.rest();
        check_fits(s, 1, text);
        // The field is only a view, and the string it was read into ends with this function, so it
        // is given what the keeper returns.
        v = keep_.text(text);
    }
    void read(Scanner& s, std::string_view, Colours& v) { v = read_colours(s); }
    void read(Scanner& s, std::string_view, PlacedText& v) { v = read_placed(s, keep_); }
    void read(Scanner& s, std::string_view, Band& v) {
        s.literal("rows ");
        v.rows.first = s.number(1, 25);
        s.literal(" to ");
        // The first row is the lower limit for the last, so 'rows 5 to 3' fails at the 3 with a
        // number from 5 to 25 wanted.
        v.rows.last = s.number(v.rows.first, 25);
        s.literal(", ");
        v.colours = read_colours(s);
    }
    void read(Scanner& s, std::string_view, NumberedColumn& v) {
        v.first = s.number(1, static_cast<int>(kLongestList));
        s.literal(" to ");
        v.last = s.number(v.first, static_cast<int>(kLongestList));
        s.literal(", column ");
        v.column = s.number(1, 80);
        s.literal(", row ");
        v.row = s.number(1, 25);
        s.literal(", width ");
        v.number_width = s.number(1, 20);
        // Each number takes a row of its own. Numbers 1 to 10 from row 16 end on 16 + 9 = 25 and
        // fit; from row 17 they would end on 26.
        if (v.row + (v.last - v.first) > 25) s.fail("the column runs past row 25");
    }
    void read(Scanner& s, std::string_view, GradeLadder& v) {
        // From every answer right down: each rung lower than the one above.
        v.total = s.number(1, static_cast<int>(kLongestList));
        s.literal(", ");
        // Each number is the upper limit of the next, so equal rungs pass but a rising one does
        // not: '20, 18, 19' fails at the 19, where a number from 0 to 18 is wanted.
        v.very_good = s.number(0, v.total);
        s.literal(", ");
        v.good = s.number(0, v.very_good);
        s.literal(", ");
        v.well = s.number(0, v.good);
        s.literal(", ");
        v.some = s.number(0, v.well);
    }
    void read(Scanner& s, std::string_view, MarkedRow& v) {
        v.mark = s.colour();
        s.literal(": ");
        const std::string text = s.rest();
        check_fits(s, 1, text);
        v.text = keep_.text(text);
    }
    void read(Scanner& s, std::string_view, TextPiece& v) {
        v.colour = s.colour();
        s.literal(": ");
        const std::string text = s.rest();
        check_fits(s, 1, text);
        v.text = keep_.text(text);
    }
    void read(Scanner& s, std::string_view, GradePlacement& v) {
        // The whole rest must be the word, so trailing characters are refused here. An unknown
        // word leaves the field as it was.
        const std::string word = s.rest();
        if (word == "upper") v = GradePlacement::Upper;
        else if (word == "lower") v = GradePlacement::Lower;
        else s.fail("'upper' or 'lower' is wanted here");
    }
    void read(Scanner& s, std::string_view, AnswerPlace& v) {
        const std::string word = s.rest();
        if (word == "after sentence") v = AnswerPlace::after_sentence;
        else if (word == "fixed rows") v = AnswerPlace::fixed_rows;
        else s.fail("'after sentence' or 'fixed rows' is wanted here");
    }

    std::vector<std::string_view> path_;
    std::size_t depth_ = 0;
    std::string_view value_;
    const Keeper& keep_;
};

template <class R>
Lines describe_record(const R& record, const PageName& name) {
    Describer d(name);
    fields(d, record);
    // A member of a local object is not moved on return by itself; without std::move the lines
    // would be copied.
    return std::move(d.lines);
}

// The first names of the record's fields, in their order. Every record of a kind
// describes the same first names, so they are found once.
template <class R>
const std::vector<std::string>& first_names(const R& record) {
    // Built on the first call for each record type and kept for the rest of the run, so the record
    // passed in later calls is not looked at. This holds only while the description names every
    // field, empty or absent ones included.
    static const std::vector<std::string> names = [&record] {
        Describer d([](const TeachingPage*) { return std::string(); });
        fields(d, record);
        std::vector<std::string> firsts;
        for (const Line& line : d.lines) {
            std::string first = line.first.substr(0, line.first.find('.'));
            if (std::find(firsts.begin(), firsts.end(), first) == firsts.end()) firsts.push_back(std::move(first));
        }
        return firsts;
    }();
    return names;
}

// Whether `key` starts with the first name of one of the record's fields.
template <class R>
bool first_name(std::string_view key, const R& record) {
    const std::vector<std::string>& names = first_names(record);
    // Only the part before the first dot counts, so a key with a wrong part further down is still
    // taken as a layout key. It then gets its exact message from apply_record.
    const std::string_view first = key.substr(0, key.find('.'));
    return std::find(names.begin(), names.end(), first) != names.end();
}

// "a, b and c".
std::string listed(const std::vector<std::string>& names) {
    std::string out;
    // The test for the first name comes before the one for the last, so a single name gets no
    // 'and'. An empty list gives an empty string.
    for (std::size_t k = 0; k < names.size(); ++k)
        out += (k == 0 ? "" : k + 1 == names.size() ? " and " : ", ") + names[k];
    return out;
}

// What a key that names no part may be instead: the parts below the longest start
// of `key` that the record has ("'summary' holds heading row, ..."), numbered parts
// as their range.
template <class R>
std::string parts_below(const R& record, std::string_view key) {
    Describer d([](const TeachingPage*) { return std::string(); });
    fields(d, record);
    // Tries the whole key, then drops its last part each time round until something fits. For
    // 'title.1' nothing matches at first; 'title' then matches a line exactly and the answer is
    // that it holds no parts. The loop ends because a prefix without a dot returns.
    for (std::string prefix(key);;) {
        std::vector<std::string> parts;
        bool exact = false;
        int highest = 0;
        for (const Line& line : d.lines) {
            if (line.first == prefix) exact = true;
            // The dot is part of the comparison, so that 'heading' does not take in 'heading row'.
            if (!line.first.starts_with(prefix + ".")) continue;
            std::string part = line.first.substr(prefix.size() + 1);
            part = part.substr(0, part.find('.'));
            if (!part.empty() && std::all_of(part.begin(), part.end(), [](char c) { return c >= '0' && c <= '9'; }))
                highest = std::max(highest, std::stoi(part));
            else if (std::find(parts.begin(), parts.end(), part) == parts.end())
                parts.push_back(part);
        }
        // Numbered parts are gathered into one range put in front, so a list of three reads '1 to
        // 3 and count'.
        if (highest > 0) parts.insert(parts.begin(), "1 to " + std::to_string(highest));
        if (!parts.empty()) return "'" + prefix + "' holds " + listed(parts);
        if (exact) return "'" + prefix + "' holds no parts: write '" + prefix + ": ...'";
        const auto dot = prefix.rfind('.');
        if (dot == std::string::npos) return "its parts are " + listed(first_names(record));
        prefix.resize(dot);
    }
}

template <class R>
std::optional<Problem> apply_record(R& record, std::string_view key, std::string_view value, const Keeper& keep) {
    // A problem is looked at before found, since a part can be found and its value still be wrong.
    // The hint is worked out after the visit, so an optional part that the key has just brought
    // into being is described with its fields and not as 'none'.
    Applier a(key, value, keep);
    fields(a, record);
    if (a.problem) return a.problem;
    if (!a.found)
        return Problem{0, "'" + std::string(key) + "' names no part of the exercise's layout: " + parts_below(record, key)};
    return std::nullopt;
}

}  // namespace

// The mask keeps the index inside the sixteen names for any number: 20 gives 20 & 15 = 4, which is
// red.
std::string colour_name(Colour c) { return std::string(kColourNames[static_cast<std::size_t>(c) & 15]); }

// The whole name must match, in lower case as in the table; anything else gives no colour.
std::optional<Colour> colour_named(std::string_view name) {
    for (std::size_t c = 0; c < kColourNames.size(); ++c)
        if (kColourNames[c] == name) return static_cast<Colour>(c);
    return std::nullopt;
}

// The templates are private to this source, so each kind of exercise has its own overload here and
// in the groups below. A new kind needs a fields template and one overload in each group.
Lines describe(const MarkingDrill& r, const PageName& n) { return describe_record(r, n); }
Lines describe(const ParagraphExercise& r, const PageName& n) { return describe_record(r, n); }
Lines describe(const SentencePick& r, const PageName& n) { return describe_record(r, n); }
Lines describe(const RewritingExercise& r, const PageName& n) { return describe_record(r, n); }

// Keeps the lines of the record that the base lacks or gives another value, in the record's order,
// so that a count still comes before its items. Lines found only in the base are not reported; a
// shorter list shows through its count and a removed part through 'none'.
Lines differences(const Lines& record, const Lines& base) {
    const std::map<std::string, std::string> had(base.begin(), base.end());
    Lines out;
    for (const Line& line : record) {
        const auto it = had.find(line.first);
        if (it == had.end() || it->second != line.second) out.push_back(line);
    }
    return out;
}

bool is_layout_key(const MarkingDrill& r, std::string_view key) { return first_name(key, r); }
bool is_layout_key(const ParagraphExercise& r, std::string_view key) { return first_name(key, r); }
bool is_layout_key(const SentencePick& r, std::string_view key) { return first_name(key, r); }
bool is_layout_key(const RewritingExercise& r, std::string_view key) { return first_name(key, r); }

std::string layout_parts(const MarkingDrill& r) { return listed(first_names(r)); }
std::string layout_parts(const ParagraphExercise& r) { return listed(first_names(r)); }
std::string layout_parts(const SentencePick& r) { return listed(first_names(r)); }
std::string layout_parts(const RewritingExercise& r) { return listed(first_names(r)); }

// On a mistake the result holds the place in the value and a message; an empty result means that
// the key was found and no problem was noted.
std::optional<Problem> apply(MarkingDrill& r, std::string_view key, std::string_view value, const Keeper& keep) {
    return apply_record(r, key, value, keep);
}
std::optional<Problem> apply(ParagraphExercise& r, std::string_view key, std::string_view value, const Keeper& keep) {
    return apply_record(r, key, value, keep);
}
std::optional<Problem> apply(SentencePick& r, std::string_view key, std::string_view value, const Keeper& keep) {
    return apply_record(r, key, value, keep);
}
std::optional<Problem> apply(RewritingExercise& r, std::string_view key, std::string_view value, const Keeper& keep) {
    return apply_record(r, key, value, keep);
}

}  // namespace zeb::layout
