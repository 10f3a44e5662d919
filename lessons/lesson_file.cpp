/*
 * Turns the text of a lesson file into a LoadedLesson, or into a list of errors that name the line
 * and column at fault. LessonFileParser first cuts the bytes into checked lines and groups them
 * under their '[kind]' headings, then builds one section after another into the lesson and leaves
 * references by name until the end, since a name may stand before the thing it names. An error
 * seldom stops the work: it is noted and parsing goes on, so that one run reports as much as it
 * can. Texts are handed to the lesson through keep(), so its records do not lean on the file's
 * bytes. The functions at the end wrap the parser for a draft kept with its errors, for a strict
 * load, for a printed check and for a program ready to run.
 */
#include "lessons/lesson_file.hpp"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdlib>
#include <functional>
#include <optional>
#include <ostream>

#include "lessons/content_rules.hpp"
#include "lessons/exercise_forms.hpp"
#include "lessons/footnotes.hpp"
#include "lessons/lesson_layout.hpp"
#include "screen/text_safety.hpp"

namespace zeb {

std::string describe(const LessonFileError& error) {
    if (error.line == 0) return error.message;
    return "line " + std::to_string(error.line) + ", column " + std::to_string(error.column) + ": " +
           error.message;
}

namespace {

// One line of the file, numbered from 1. The text is a view into the bytes handed to the parser,
// so a Line is good for no longer than they are.
struct Line {
    int number;
    std::string_view text;
    bool refused = false;  // already reported: stands only so that a refused title is not also missing
};

// A setting or an item of a section: "key: value", the one blank after the
// colon left out so that the value keeps the blanks that indent it.
struct Setting {
    // The line and value_column travel with the value so that a check made much later can still
    // point at the right place in the file.
    int line;
    std::string_view key;
    std::string_view value;
    // Counted from 1 on the file's line. Code that looks at a part of the value adds the part's
    // offset to this to place its error.
    int value_column;
};

// The title and the body are views into the file's bytes; what the lesson needs of them goes
// through keep() when the section is built.
struct Section {
    int line;
    std::string kind;
    std::string_view title;
    std::vector<Line> body;
};

// The keys every entry of the table takes, whatever it runs: its prompt, where N
// leads after it, and an exercise that follows it at once.
struct EntryKeys {
    // One setting for each 'prompt:' line, in file order. The other three hold one setting each,
    // so a repeated line replaces the one before it.
    std::vector<Setting> prompt;
    std::optional<Setting> keys, after, then;
};

// A reference to an entry or a page by its text, resolved once the whole file is read.
struct Pending {
    // The place is that of the name as the file writes it, so an unknown name found at the end is
    // still reported where it was written.
    int line;
    int column;
    std::string name;
};

// The go-back row of paragraph exercises and picks that give no 'go back:' line.
constexpr std::string_view kGoBack = "You should go back and study this lesson again.";
// The text a drill starts with until a 'study again:' line replaces it.
constexpr std::string_view kStudyAgain = "     You need to study again from page 1.";
// Bounds the error list, so that a file of the wrong sort altogether does not give one message for
// each of its lines.
constexpr std::size_t kMostErrors = 100;
// Where a rewriting's heading and directions start.
constexpr int kRewritingColumn = 5;

// Gives at least one part, even for empty text, and keeps empty parts: "a,b," cut by "," gives
// "a", "b" and "". The parts are views into `text`, which has to stay alive while their characters
// are read.
std::vector<std::string_view> split(std::string_view text, std::string_view by) {
    std::vector<std::string_view> parts;
    // The step of the loop runs after the part is taken, so the text loses that part and its
    // separator together.
    for (std::size_t at; (at = text.find(by)) != std::string_view::npos; text.remove_prefix(at + by.size()))
        parts.push_back(text.substr(0, at));
    parts.push_back(text);
    return parts;
}

// Takes blanks alone; a tab never gets this far, because lines() refuses the line that holds one.
std::string_view strip(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    return text;
}

// "\n" written in a field starts a new row.
std::string with_line_ends(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A backslash before any other character, or at the very end of the text, stays as it is
        // written.
        if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
            out += '\n';
            ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

// "{red:noun }" as "{noun }": the colour's name takes no room on the screen.
std::string without_colour_names(std::string_view text) {
    // Used to measure a row, not to draw it: add_marked() gets the text with the names still in
    // it, since it needs them for the colours.
    std::string out;
    for (std::size_t at = 0; at < text.size(); ++at) {
        out += text[at];
        if (text[at] != '{') continue;
        const auto colon = text.find(':', at);
        const auto close = text.find('}', at);
        // Moving to the colon lets the loop's own step pass over it. A prefix that names no colour
        // is left in place and counts towards the width, just as it is shown.
        if (colon != std::string_view::npos && colon < close && layout::colour_named(text.substr(at + 1, colon - at - 1)))
            at = colon;
    }
    return out;
}

}  // namespace


// Builds one lesson from one file. It fills the lesson it was given in place, so after errors that
// lesson is partly built, and the caller decides whether to use it.
class LessonFileParser {
public:
    explicit LessonFileParser(LoadedLesson& lesson) : lesson_(lesson) {}

    // In the order they were found, which is not the order of the file: checks made at the end
    // speak of lines far above. parse_lesson_draft() sorts them.
    std::vector<LessonFileError> errors;

    // Once the list is full, further errors are dropped without a word. The list cannot become
    // empty again, so a file with errors is still seen as faulty.
    void error(int line, int column, std::string message) {
        if (errors.size() < kMostErrors) errors.push_back({line, column, std::move(message)});
    }

    // Cuts the file into numbered lines and marks those that cannot be used. A refused line stays
    // in the result, because parse() wants to know whether it held the title.
    std::vector<Line> lines(std::string_view bytes) {
        std::vector<Line> out;
        int number = 0;
        for (std::string_view text : split(bytes, "\n")) {
            ++number;
            // Files saved with CR LF line ends are read like those with LF alone; the CR would
            // otherwise be refused below as a character the screen cannot show.
            if (!text.empty() && text.back() == '\r') text.remove_suffix(1);
            // Looked at before any decoding, so an overlong line costs one comparison and gets one
            // error.
            if (text.size() > kLongestLessonLine) {
                // The column is the first one past the limit.
                error(number, static_cast<int>(kLongestLessonLine) + 1,
                      "the line is " + std::to_string(text.size()) + " bytes; a line holds at most " +
                          std::to_string(kLongestLessonLine));
                out.push_back({number, text, true});
                continue;
            }
            // A line that stays sound holds nothing but the characters 0x20 to 0x7e, one byte
            // each. The rest of the parser rests on this when it uses byte offsets as screen
            // columns and string sizes as widths.
            bool sound = true;
            // Ends at the first fault, so a line gives one error here however many bad characters
            // it has. The step forward is made by next_code_point(), which moves `i`.
            for (std::size_t i = 0; i < text.size() && sound;) {
                const std::size_t at = i;
                const std::optional<char32_t> c = next_code_point(text, i);
                // Measured over the text before the fault in columns and not in bytes, so the
                // place matches what an editor shows.
                const int column = static_cast<int>(columns_of(text.substr(0, at))) + 1;
                if (!c) {
                    error(number, column, "the bytes here are not UTF-8 text: save the file as UTF-8");
                    sound = false;
                } else if (*c == '\t') {
                    error(number, column, "a tab: write blanks instead, as the screen shows them");
                    sound = false;
                } else if (*c < 0x20 || *c > 0x7e) {
                    // The offending character goes through shown_on_terminal(), since it may be a
                    // control character that the terminal would obey.
                    error(number, column,
                          "the character " + shown_on_terminal(text.substr(at, i - at)) +
                              " cannot be shown on the lesson screen: use the letters, digits and "
                              "punctuation of plain English text");
                    sound = false;
                }
            }
            out.push_back({number, text, !sound});
        }
        return out;
    }

    // Works in three passes: lines are sorted into header and sections, each section is built in
    // file order, and finish() ties up the references. The table's settings are read before any
    // section is built.
    void parse(std::string_view bytes) {
        if (bytes.size() > kLongestLessonFile) {
            error(0, 0, "the file is " + std::to_string(bytes.size()) + " bytes; a lesson file holds at most " +
                            std::to_string(kLongestLessonFile));
            return;
        }
        std::vector<Section> sections;
        std::vector<Setting> header;
        // Zero until a title line is met; this also tells the header loop below whether settings
        // may follow yet.
        int title_line = 0;
        bool title_refused = false;
        for (const Line& line : lines(bytes)) {
            const std::string_view t = line.text;
            if (line.refused) {
                // Its own error is given; the title it holds is there all the same.
                if (sections.empty() && t.starts_with("title:")) {
                    // The title's own checks are skipped for such a line, otherwise a title with
                    // one bad character would also be called empty.
                    title_line = line.number;
                    title_refused = true;
                }
                // A refused line goes no further, neither to the header nor to the body of a
                // section.
                continue;
            }
            // A '[' in the first column opens a section wherever it stands, even among the rows of
            // a page. A row that is to show a bracket there needs a blank before it.
            if (t.starts_with('[')) {
                const auto close = t.find(']');
                if (close == std::string_view::npos) {
                    error(line.number, 1, "a section starts '[kind] title': close the kind with ']'");
                    continue;
                }
                // For "[page] Page 1" the bracket closes at offset 5, so the kind is the four
                // characters from offset 1, "page", and the title is "Page 1" once its blanks are
                // gone.
                sections.push_back({line.number, std::string(t.substr(1, close - 1)), strip(t.substr(close + 1)), {}});
                continue;
            }
            if (sections.empty()) {
                // Blank lines and comments are dropped here for the header alone; each kind of
                // section decides for itself what they mean.
                if (strip(t).empty() || t.starts_with('#')) continue;
                if (t.starts_with("title:")) {
                    // A second title line replaces the first, and clears the mark that a refused
                    // one left.
                    lesson_.title_ = std::string(strip(t.substr(6)));
                    title_line = line.number;
                    title_refused = false;
                } else if (const auto colon = t.find(':'); colon != std::string_view::npos && title_line != 0) {
                    // A setting counts as one only after the title line; the same line above the
                    // title gets the error below.
                    header.push_back(setting_of(line, colon));
                } else {
                    error(line.number, 1, "before the first section only 'title: ...', the table's settings and "
                                          "comments may stand");
                }
                continue;
            }
            // Nothing is filtered here. settings() leaves out blank lines and those with '#',
            // while a page shows both as rows of its text.
            sections.back().body.push_back(line);
        }
        if (title_line == 0) error(1, 1, "the file has no 'title: ...' line: name the lesson on its first line");
        else if (!title_refused && (lesson_.title_.empty() || lesson_.title_.size() > 40))
            error(title_line, 8, "the title must hold 1 to 40 characters");
        // Comes after the title is known, because the table's default heading is made from it and
        // centred by its length.
        table_settings(header);
        // Counts whatever is not one of the four kinds named below, so a misspelt kind counts too
        // and does not bring on a second error about an empty lesson.
        std::size_t in_table = 0;
        for (const Section& s : sections)
            if (s.kind != "screens" && s.kind != "footnotes" && s.kind != "menu" && s.kind != "exit") ++in_table;
        if (in_table == 0) error(title_line, 1, "the lesson has no page or exercise: add a section such as '[page] Page 1'");
        std::size_t counted = 0;
        for (const Section& s : sections) {
            const bool own = s.kind == "footnotes" || s.kind == "menu" || s.kind == "exit" || s.kind == "screens";
            // The equality makes this fire once, at the first section over the limit, rather than
            // again for each one after it. Sections with `own` set are not counted, as && stops
            // before the increment.
            if (!own && ++counted == kMostLessonEntries + 1)
                error(s.line, 1, "the table holds at most " + std::to_string(kMostLessonEntries) + " pages and exercises");
            if (s.title.empty()) {
                // Points just behind the closing bracket: "[page]" takes columns 1 to 6, and 4 + 3
                // gives column 7.
                error(s.line, static_cast<int>(s.kind.size()) + 3,
                      "the [" + s.kind + "] section needs a title after [" + s.kind + "]");
                continue;
            }
            // Exercises put their title into a heading, hence the limit here. A page's title is
            // measured in finish(), against the room in the table.
            const bool exercise = s.kind == "drill" || s.kind == "list" || s.kind == "review" || s.kind == "pick" ||
                                  s.kind == "rewrite";
            if (exercise && s.title.size() > 40) {
                error(s.line, 1, "an exercise's title, as its heading shows it, holds 1 to 40 characters");
                continue;
            }
            // The order of the calls is the order of the table, since each builder adds its entry
            // at the end of the list.
            if (s.kind == "page") page(s, true);
            else if (s.kind == "screens") page(s, false);
            else if (s.kind == "drill") drill(s);
            else if (s.kind == "list") paragraph(s, false);
            else if (s.kind == "review") paragraph(s, true);
            else if (s.kind == "pick") pick(s);
            else if (s.kind == "rewrite") rewrite(s);
            else if (s.kind == "footnotes" || s.kind == "menu" || s.kind == "exit") fixed_entry(s);
            else error(s.line, 2, "unknown section '" + s.kind + "': use page, drill, list, review, pick, rewrite, "
                                  "screens, footnotes, menu or exit");
        }
        // Has to be last: until now, references to pages and to following exercises are names and
        // places only.
        finish();
    }

private:
    // Owned by the caller, and has to outlive the parser.
    LoadedLesson& lesson_;
    // Runs parallel to the lesson's entries: entry k came from the section at line k of this list.
    // Entries that finish() adds by default have no line here.
    std::vector<int> entry_lines_;  // of each entry's section
    // Holds the entry's index and not its address, because the list of entries goes on growing
    // while sections are read.
    std::vector<std::pair<std::size_t, Pending>> thens_;  // entry, and the entry whose exercise follows it
    // Each slot is the address of a pointer inside a record of the lesson, which finish() fills. A
    // record may therefore not move once a slot in it has been noted.
    std::vector<std::pair<const TeachingPage**, Pending>> page_refs_;
    // In file order, with the title of each section that built a page, whether or not the page
    // stands in the table.
    std::vector<std::pair<std::string_view, const TeachingPage*>> named_pages_;
    // Kept beside page_refs_ because the rule about how lists end can be tested only after the
    // slots are filled.
    std::vector<std::pair<const TeachingPage*, Pending>> lists_offers_;  // pages with '@lists:'
    // Tell finish() which of the three closing entries the file gave itself, and fixed_entry()
    // that one comes twice.
    bool has_footnotes_ = false, has_menu_ = false, has_exit_ = false;

    // Hands a text to the lesson and gives back the view that records hold. A text built here, or
    // cut from the file, would otherwise be gone before the lesson runs.
    std::string_view keep(std::string text) { return lesson_.keep(std::move(text)); }

    // Cuts a line at its colon. In "item: + dog" the colon has offset 4, so the value would start
    // at column 6; the blank is left out and the column becomes 7, where the '+' stands.
    static Setting setting_of(const Line& line, std::size_t colon) {
        std::string_view value = line.text.substr(colon + 1);
        int column = static_cast<int>(colon) + 2;
        if (value.starts_with(' ')) {
            value.remove_prefix(1);
            ++column;
        }
        return {line.number, strip(line.text.substr(0, colon)), value, column};
    }

    // The table's row for an exercise: its 'entry:' setting, else its title.
    std::string_view entry_text(const Section& s, const std::vector<Setting>& all) {
        // Looks through the unsorted settings, as entry_key() accepts 'entry:' without storing it.
        // The first such line wins.
        for (const Setting& st : all)
            if (st.key == "entry") return keep(std::string(st.value));
        return keep(std::string(s.title));
    }

    // The settings of an exercise section; blank lines and comments left out.
    std::vector<Setting> settings(const Section& s) {
        // Keeps file order and repeated keys, which rows, directions and items depend on.
        std::vector<Setting> out;
        for (const Line& line : s.body) {
            if (strip(line.text).empty() || line.text.starts_with('#')) continue;
            const auto colon = line.text.find(':');
            if (colon == std::string_view::npos) {
                error(line.number, 1, "write 'key: value' here (see the lesson file's page for the keys of [" +
                                          s.kind + "])");
                continue;
            }
            out.push_back(setting_of(line, colon));
        }
        return out;
    }

    // Notes the problem and returns nothing, so callers go on and keep the text all the same; the
    // error is what stops a strict load.
    void check_fits(const Setting& s, int column, std::string_view text) {
        if (auto problem = rules::fits_problem(column, text)) error(s.line, s.value_column, *problem);
    }

    // `own` lists the kind's own keys, `parts` its layout's first names.
    void unknown(const Setting& s, std::string_view kind, std::string_view own, std::string_view parts) {
        error(s.line, 1, "'" + std::string(s.key) + "' is not a key of [" + std::string(kind) + "]: use " +
                             std::string(own) + ", entry, prompt, prompt keys, after or then, or a layout line of " +
                             std::string(parts));
    }

    // ---- Small values: "column 6, row 24", "red on lightgray", "5 to 13".

    std::optional<Colour> colour_of(const Setting& st, std::string_view word, int column) {
        // The word has to match as it is, blanks included. `column` is handed in because the word
        // may start in the middle of the value, as the second one of "red on lightgray" does.
        if (auto c = layout::colour_named(word)) return c;
        error(st.line, column, "'" + std::string(word) + "' is not a colour: use black, blue, green, cyan, red, "
                               "magenta, brown, lightgray, darkgray, lightblue, lightgreen, lightcyan, lightred, "
                               "lightmagenta, yellow or white");
        return std::nullopt;
    }

    // Gives the number if the whole text is one within the limits, both included; otherwise it
    // notes the error and gives nothing.
    std::optional<int> number_of(const Setting& st, std::string_view text, int column, int lowest, int highest) {
        int n = 0;
        const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
        // The test of `end` refuses "12a", which from_chars would read as 12. An empty text, a
        // leading blank or a number too large for an int fails through `ec`.
        if (ec == std::errc() && end == text.data() + text.size() && n >= lowest && n <= highest) return n;
        error(st.line, column, "a number from " + std::to_string(lowest) + " to " + std::to_string(highest) +
                                   " is wanted here");
        return std::nullopt;
    }

    // "column C, row R" at the start of `text`, then ": " and the rest.
    std::optional<PlacedText> placed(const Setting& st, std::string_view text, int column) {
        // The first ": " ends the place, so the text after it may hold colons of its own.
        const auto colon = text.find(": ");
        if (!text.starts_with("column ") || text.find(", row ") == std::string_view::npos ||
            colon == std::string_view::npos) {
            error(st.line, column, "write the place and the text: 'column 6, row 24: Type N ...'");
            return std::nullopt;
        }
        const auto comma = text.find(", row ");
        // "column " is seven characters and ", row " six, hence the offsets. In "column 6, row 24:
        // Type N" the comma is at offset 8, so the row is read from offset 14 up to the colon at
        // 16.
        const auto c = number_of(st, text.substr(7, comma - 7), column + 7, 1, kColumns);
        const auto r = number_of(st, text.substr(comma + 6, colon - comma - 6), column + static_cast<int>(comma) + 6,
                                 1, kRows);
        // Both numbers are read before this test, so a line with two wrong ones gets both errors
        // at once.
        if (!c || !r) return std::nullopt;
        const std::string_view shown = text.substr(colon + 2);
        // Measured from the column the text will be shown at, not from where it stands in the
        // file.
        if (auto problem = rules::fits_problem(*c, shown)) {
            error(st.line, column + static_cast<int>(colon) + 2, *problem);
            return std::nullopt;
        }
        return PlacedText{.column = *c, .row = *r, .text = keep(std::string(shown))};
    }

    // "5 to 13"
    std::optional<Rows> rows_of(const Setting& st, std::string_view text, int column) {
        // Reads "5 to 13" as first row 5 and last row 13, both included.
        const auto to = text.find(" to ");
        if (to == std::string_view::npos) {
            error(st.line, column, "write the rows as 'rows 5 to 13'");
            return std::nullopt;
        }
        const auto first = number_of(st, text.substr(0, to), column, 1, kRows);
        // The first row is the lowest value allowed for the last, so "13 to 5" is refused and "5
        // to 5" is a band of one row. If the first is wrong, the last is still checked, from 1.
        const auto last = number_of(st, text.substr(to + 4), column + static_cast<int>(to) + 4, first.value_or(1), kRows);
        if (!first || !last) return std::nullopt;
        return Rows{.first = *first, .last = *last};
    }

    // ---- The table of contents: its colours, heading and places.
    void table_settings(const std::vector<Setting>& header) {
        // Sets the look of a lesson without settings first and then lets the header lines change
        // it one by one, so a line with an error leaves the default in place.
        TableLook& look = lesson_.contents_.look;
        const std::string& title = lesson_.title_;
        // The title is centred on 80 columns: one of 20 characters starts at 41 - 10 = 31 and ends
        // at 50. std::max keeps the column on the screen for a title that is far too long, which
        // has been reported but is still used here.
        look = {.background = LIGHTGRAY,
                .title_column = std::max(1, 41 - static_cast<int>(title.size()) / 2),
                .title_row = 3,
                .title = keep(title + "\n\n\n"),
                .first_row = 6,
                .entry_colour = RED,
                .letters_apart = false,
                .prompt_column = 24};
        lesson_.contents_.loading_text = "Loading Main Menu...\n\n";
        lesson_.contents_.failure_label = "ZEB";
        for (const Setting& st : header) {
            const std::string_view v = st.value;
            if (st.key == "table") {
                // In "red on lightgray" the word is found at offset 3, and the four characters of
                // " on " put the background at offset 7.
                const auto on = v.find(" on ");
                if (on == std::string_view::npos) {
                    error(st.line, st.value_column, "write the table's colours as 'red on lightgray'");
                    continue;
                }
                // The two colours are judged apart, so a good one is taken even when the other is
                // wrong.
                if (auto c = colour_of(st, v.substr(0, on), st.value_column)) look.entry_colour = *c;
                if (auto c = colour_of(st, v.substr(on + 4), st.value_column + static_cast<int>(on) + 4)) {
                    // The comparison rests on the order of the colours, in which black to
                    // lightgray come first.
                    if (*c > LIGHTGRAY) error(st.line, st.value_column + static_cast<int>(on) + 4,
                                              "a background is one of the first eight colours, black to lightgray");
                    else look.background = *c;
                }
            } else if (st.key == "table heading") {
                // The place and the text come as one value, so a fault in any part of it leaves
                // the whole default heading standing.
                if (auto p = placed(st, v, st.value_column)) {
                    look.title_column = p->column;
                    look.title_row = p->row;
                    look.title = keep(with_line_ends(p->text));
                }
            } else if (st.key == "table first row") {
                if (auto n = number_of(st, v, st.value_column, 1, 19)) look.first_row = *n;
            } else if (st.key == "table letters") {
                // Nothing is stored for 'beside', as that is the default set above.
                if (v == "apart") look.letters_apart = true;
                else if (v != "beside") error(st.line, st.value_column, "'table letters:' is 'beside' or 'apart'");
            } else if (st.key == "table prompt column") {
                if (auto n = number_of(st, v, st.value_column, 1, 47)) look.prompt_column = *n;
            } else if (st.key == "loading") {
                check_fits(st, 1, v);
                // Kept with its written "\n" turned into line ends; the menu label below is kept
                // as it is written.
                lesson_.contents_.loading_text = keep(with_line_ends(v));
            } else if (st.key == "menu label") {
                check_fits(st, 1, v);
                lesson_.contents_.failure_label = keep(std::string(v));
            } else {
                error(st.line, 1, "'" + std::string(st.key) + "' is not a setting of the lesson: use table, table "
                                  "heading, table first row, table letters, table prompt column, loading or menu label");
            }
        }
    }

    // ---- The keys of an entry.
    bool entry_key(const Setting& st, EntryKeys& keys) {
        // Sorts out the keys that all entries share and says whether the setting was one of them.
        // Builders call this first and treat as their own whatever it turns down. 'entry' is
        // accepted but not stored, since entry_text() reads it from the full list.
        if (st.key == "prompt") keys.prompt.push_back(st);
        else if (st.key == "prompt keys") keys.keys = st;
        else if (st.key == "after") keys.after = st;
        else if (st.key == "then") keys.then = st;
        else return st.key == "entry";
        return true;
    }

    // Takes the entry as its kind makes it, lets the shared keys change it and puts it at the end
    // of the table. The prompt comes before its keys, because the keys are written into the prompt
    // chosen first.
    void add_entry(const Section& s, ContentsEntry entry, const EntryKeys& keys) {
        // While this is null, entry.prompt is the one its kind shares with other entries and must
        // not be written to.
        ContinuePrompt* own = nullptr;  // the entry's own prompt, when the file gives one
        if (!keys.prompt.empty()) {
            // A single 'prompt: none' takes the prompt away. Beside other pieces, "none" is read
            // as a piece and fails for want of a place.
            if (keys.prompt.size() == 1 && keys.prompt[0].value == "none") {
                entry.prompt = nullptr;
            } else if (keys.prompt.size() > 3) {
                error(keys.prompt[3].line, 1, "a prompt has at most three 'prompt:' pieces");
            } else {
                // A prompt of the file's own starts with the keys "NI", which 'prompt keys:' may
                // replace below.
                ContinuePrompt& prompt = lesson_.prompts_.emplace_back(ContinuePrompt{.pieces = {}, .keys = "NI"});
                // There are at most three pieces here, which the branch above has made sure of. A
                // piece that cannot be read leaves its slot empty.
                for (std::size_t k = 0; k < keys.prompt.size(); ++k)
                    if (auto p = placed(keys.prompt[k], keys.prompt[k].value, keys.prompt[k].value_column))
                        prompt.pieces[k] = *p;
                entry.prompt = own = &prompt;
            }
        }
        if (keys.keys) {
            const Setting& st = *keys.keys;
            // Empty text is refused by name, because std::all_of is true for it.
            const bool letters = !st.value.empty() && st.value.size() <= 4 &&
                                 std::all_of(st.value.begin(), st.value.end(), [](char c) { return c >= 'A' && c <= 'Z'; });
            if (!letters) error(st.line, st.value_column, "the prompt's keys are one to four capital letters, such as NI");
            else if (entry.prompt == nullptr) error(st.line, 1, "'prompt keys:' goes with the 'prompt:' pieces they belong to");
            else {
                // Other keys for the kind's own prompt: a copy of it takes them.
                if (own == nullptr) entry.prompt = own = &lesson_.prompts_.emplace_back(*entry.prompt);
                // By now `own` is set, either to the prompt built above or to the fresh copy, so
                // the change reaches this entry alone.
                own->keys = keep(std::string(st.value));
            }
        }
        // Without 'after:' the entry keeps what its kind chose for N.
        if (keys.after) {
            if (keys.after->value == "next") entry.on_n = OnN::NextEntry;
            else if (keys.after->value == "table") entry.on_n = OnN::NotOffered;
            else error(keys.after->line, keys.after->value_column, "'after:' is 'next' (N runs the entry below) or 'table'");
        }
        if (keys.then) {
            // A page that ends on its own keys was made a KeyedPage by page(), so it is refused
            // here.
            if (entry.kind != EntryKind::Page)
                error(keys.then->line, 1, "'then:' follows a page or an exercise that ends on the lesson's prompt");
            else
                thens_.push_back({lesson_.entries_.size(), {keys.then->line, keys.then->value_column,
                                                             std::string(keys.then->value)}});
        }
        // The two lists grow together, here and nowhere else during the parse. The index noted for
        // 'then:' above is the one this entry takes now, which is why that had to come before.
        entry_lines_.push_back(s.line);
        lesson_.entries_.push_back(entry);
    }

    // For the three kinds that hold no content of their own: the title is the row of the table,
    // and the kind decides what the row does.
    void fixed_entry(const Section& s) {
        for (const Line& line : s.body)
            if (!strip(line.text).empty() && !line.text.starts_with('#'))
                error(line.number, 1, "the [" + s.kind + "] section holds its title alone");
        // A reference, so that setting it marks the right kind and finish() does not add its
        // default as well.
        bool& had = s.kind == "footnotes" ? has_footnotes_ : s.kind == "menu" ? has_menu_ : has_exit_;
        if (had) error(s.line, 1, "the table holds one [" + s.kind + "] entry");
        had = true;
        const std::string_view text = keep(std::string(s.title));
        // The empty keys leave the entry as its kind makes it, because these sections take no
        // settings.
        add_entry(s,
                  s.kind == "footnotes" ? page_then_table(text, show_footnotes)
                  : s.kind == "menu"    ? main_menu_entry(text)
                                        : exit_entry(text),
                  {});
    }

    // The layout lines of an exercise, each set on its record once it is built.
    template <class Record>
    void apply_layout(Record& record, const std::vector<Setting>& rest, std::string_view kind, std::string_view own) {
        // Settings are applied in file order to the finished record. The record has to stand at
        // its final place in the lesson already, since the address of a page pointer inside it may
        // be noted for finish().
        for (const Setting& st : rest) {
            if (!layout::is_layout_key(record, st.key)) {
                unknown(st, kind, own, layout::layout_parts(record));
                continue;
            }
            // Gives the layout code its storage in the lesson: texts, lists of pieces and prompts
            // made for a layout line live as long as the records that use them.
            const layout::Keeper keeper{
                .text = [this](std::string text) { return keep(std::move(text)); },
                .pieces = [this]() -> std::vector<TextPiece>& { return lesson_.pieces_.emplace_back(); },
                .next_prompt = [this]() -> NextPrompt& { return lesson_.next_prompts_.emplace_back(); },
                // The page is found once every section is read; a name that is none, here.
                .page = [this, &st](const TeachingPage*& slot, std::string_view name) {
                    page_refs_.push_back({&slot, {st.line, st.value_column, std::string(name)}});
                }};
            // The problem's offset counts from the start of the value and is turned into a column
            // of the file here.
            if (auto problem = layout::apply(record, st.key, st.value, keeper))
                error(st.line, st.value_column + static_cast<int>(problem->offset), problem->message);
        }
    }

    // ---- Teaching pages: rows as written, {key words} in GREEN, "---" between
    // screens; lines that start with '@' place the text and set its colours.
    void page(const Section& s, bool in_table) {
        // Builds the screens, then the page that shows them. With `in_table` false, as for
        // [screens], the page can be named by others but gets no entry.
        std::vector<PageScreen>& page_screens = lesson_.screens_.emplace_back();
        // Starts with one screen, so back() below is valid from the first row on and a section
        // without any row still gives a page of one screen.
        std::vector<std::vector<Line>> screens(1);
        EntryKeys keys;
        std::optional<Setting> lists;
        for (const Line& line : s.body) {
            // The line has to be exactly three dashes; with a blank before or after them it is a
            // row of text.
            if (line.text == "---") {
                screens.emplace_back();
                continue;
            }
            if (line.text.starts_with('@')) {
                const auto colon = line.text.find(':');
                if (colon != std::string_view::npos) {
                    Setting st = setting_of(line, colon);
                    st.key.remove_prefix(1);
                    // Keys that concern the whole page are taken out wherever they stand, on any
                    // of its screens. What is left goes to the screen and is read by placement().
                    if (st.key == "lists") {
                        lists = st;
                        continue;
                    }
                    // '@entry' is held back because a page's row in the table is its title. It
                    // passes on to placement(), which reports it as unknown.
                    if (st.key != "entry" && entry_key(st, keys)) {
                        if (!in_table) error(st.line, 1, "a [screens] section is not in the table: it has no '@" +
                                                             std::string(st.key) + ":'");
                        continue;
                    }
                }
            }
            screens.back().push_back(line);
        }
        if (screens.size() > kMostPageScreens)
            error(s.line, 1, "a page holds at most " + std::to_string(kMostPageScreens) + " screens");
        for (std::size_t k = 0; k < screens.size(); ++k) {
            // The last screen gets no "Type N" line of its own, as the entry's prompt follows it.
            const bool last = k + 1 == screens.size();
            page_screens.push_back(screen_of(screens[k], last));
        }
        TeachingPage& page = lesson_.pages_.emplace_back(TeachingPage{.screens = page_screens});
        if (lists) {
            // The page and its lists take turns until C: the page's last screen waits for
            // a key, and C is among them, or the student could never leave.
            const std::string_view last_keys = page_screens.back().keys;
            // Empty keys mean that the screen asks for none and leaves the prompt to the entry;
            // the lists would then have no key to hang on.
            if (last_keys.empty())
                error(lists->line, 1, "a page with '@lists:' ends on its own prompt: end its last screen with "
                                      "'@keys: RC' (C goes on, any other key shows the lists)");
            else if (last_keys.find('C') == std::string_view::npos)
                error(lists->line, 1, "the last screen's '@keys: " + std::string(last_keys) +
                                          "' has no C, the key that leaves the page and its lists: add C to them");
            // Noted now and filled in finish(), so the section with the lists may stand below this
            // page.
            page_refs_.push_back({&page.lists, {lists->line, lists->value_column, std::string(lists->value)}});
            lists_offers_.push_back({&page, {lists->line, lists->value_column, std::string(lists->value)}});
        }
        // Done before the return below, otherwise a [screens] section could not be found by its
        // name.
        named_pages_.push_back({s.title, &page});
        if (!in_table) return;
        // A page with lists keeps the lesson's prompt although its last screen has keys, since the
        // student comes out of the exchange with C and still has to be asked how to go on.
        const bool own_prompt = ends_on_own_prompt(page) && !lists;
        ContentsEntry entry = content_entry(keep(std::string(s.title)), &page, own_prompt ? nullptr : &kDrillPrompt,
                                            OnN::NextEntry);
        if (own_prompt) entry.kind = EntryKind::KeyedPage;
        add_entry(s, entry, keys);
    }

    // One screen of a page: its rows and placement lines in order.
    PageScreen screen_of(std::vector<Line>& rows, bool last) {
        // Tested on the very first line: a screen that starts with '@fill:' places everything
        // itself, while any other gets the standard ground and start below.
        const bool placed_screen = !rows.empty() && rows.front().text.starts_with("@fill:");
        while (!rows.empty() && strip(rows.back().text).empty()) rows.pop_back();
        std::vector<PageStep>& steps = lesson_.steps_.emplace_back();
        // Follow the cursor as the steps will move it, so that a row that does not fit is found
        // while the file is read and not when the page is shown.
        int row = 1, column = 1;
        if (!placed_screen) {
            // Text starts on row 2, so 21 rows end on row 22 and stay clear of the prompt on row
            // 24. Placement lines count among them too.
            if (rows.size() > 21) error(rows[21].number, 1, "a screen holds at most 21 rows: start a new screen with '---'");
            steps.push_back(page::fill({.text = WHITE, .background = BLUE}));
            steps.push_back(page::at({.column = 1, .row = 2}));
            row = 2;
        }
        // Stays empty unless a '@keys:' line sets it; that decides below who writes the prompt.
        std::optional<std::string_view> keys;
        for (const Line& line : rows) {
            if (line.text.starts_with('@')) {
                placement(line, steps, row, column, keys);
                continue;
            }
            // A row that ends in '\' keeps the cursor after its text, for a placement
            // line or a row that goes on from there.
            std::string_view text = line.text;
            const bool line_end = !text.ends_with('\\');
            if (!line_end) text.remove_suffix(1);
            // A row on the last line is allowed if it ends in '\', as it has no line end that
            // would move the cursor off the screen. A row beyond the last line is refused either
            // way.
            if (row > kRows || (line_end && row == kRows)) {
                error(line.number, 1, "the page runs past the screen's last row: start a new screen with '---'");
                continue;
            }
            // Measured from the cursor's column and not from 1, because an '@at' or an earlier row
            // ending in '\' may have moved it.
            if (auto problem = rules::fits_problem(column, without_colour_names(text))) {
                error(line.number, 1, *problem);
                continue;
            }
            add_marked(steps, text, line.number);
            if (line_end) {
                steps.push_back(page::text("\n"));
                ++row;
                column = 1;
            } else {
                // Text that reaches column 80 goes on at the start of the next row.
                column += static_cast<int>(rules::plain(without_colour_names(text)).size());
                // With 80 columns, ten characters from column 71 lead to 81: the row goes up by 80
                // / 80 = 1 and the column becomes 80 % 80 + 1 = 1. The row has to be worked out
                // first, while the column is still uncut.
                row += (column - 1) / kColumns;
                column = (column - 1) % kColumns + 1;
            }
        }
        // A screen with its own keys gets no prompt text added; its rows have to tell the student
        // what to type.
        if (keys) return {steps, *keys};
        // A screen in the middle without '@keys:' gets the standard line and the key N that goes
        // with it.
        if (!last) {
            steps.push_back(page::at({.column = 23, .row = 24}));
            steps.push_back(page::colour(GREEN));
            steps.push_back(page::text("    Type N for NEXT screen.    "));
        }
        return {steps, last ? "" : "N"};
    }

    // Reads one '@' line and adds the step it stands for. It also sets `row` and `column` to where
    // that step leaves the cursor; a new kind of line that moves the cursor must do the same, or
    // the checks in screen_of() go wrong.
    void placement(const Line& line, std::vector<PageStep>& steps, int& row, int& column,
                   std::optional<std::string_view>& keys) {
        const auto colon = line.text.find(':');
        if (colon == std::string_view::npos) {
            error(line.number, 1, "a placement line is '@key: value', such as '@at: column 1, row 6'");
            return;
        }
        Setting st = setting_of(line, colon);
        st.key.remove_prefix(1);
        const std::string_view v = st.value;
        const int at = st.value_column;
        if (st.key == "fill") {
            const auto on = v.find(" on ");
            // Both colours are read before either is used, so two wrong names give two errors.
            const auto text = on == std::string_view::npos ? std::nullopt : colour_of(st, v.substr(0, on), at);
            const auto back = on == std::string_view::npos ? std::nullopt
                                                           : colour_of(st, v.substr(on + 4), at + static_cast<int>(on) + 4);
            if (text && back) steps.push_back(page::fill({.text = *text, .background = *back}));
            else if (on == std::string_view::npos) error(st.line, at, "write the colours as 'white on blue'");
            // Filling the screen puts the cursor back to its top left corner.
            row = column = 1;
        } else if (st.key == "at") {
            const auto comma = v.find(", row ");
            if (!v.starts_with("column ") || comma == std::string_view::npos) {
                error(st.line, at, "write the place as 'column 1, row 6'");
                return;
            }
            const auto c = number_of(st, v.substr(7, comma - 7), at + 7, 1, kColumns);
            const auto r = number_of(st, v.substr(comma + 6), at + static_cast<int>(comma) + 6, 1, kRows);
            if (!c || !r) return;
            steps.push_back(page::at({.column = *c, .row = *r}));
            // Taken over only when both numbers are good; after an error the cursor stays where it
            // was.
            column = *c;
            row = *r;
        } else if (st.key == "colour" || st.key == "background") {
            const auto c = colour_of(st, v, at);
            if (!c) return;
            steps.push_back(st.key == "colour" ? page::colour(*c) : page::background(*c));
        } else if (st.key == "band") {
            const auto comma = v.find(", rows ");
            const auto c = comma == std::string_view::npos ? std::nullopt : colour_of(st, v.substr(0, comma), at);
            if (comma == std::string_view::npos) error(st.line, at, "write the band as 'red, rows 5 to 13'");
            const auto r = comma == std::string_view::npos ? std::nullopt
                                                           : rows_of(st, v.substr(comma + 7), at + static_cast<int>(comma) + 7);
            if (!c || !r) return;
            steps.push_back(page::band(*c, *r));
            // The cursor goes to the row below the band: after rows 5 to 13 it stands on 14. After
            // a band that reaches the last row, an '@at' has to come before any more text.
            row = r->last + 1;
            column = 1;
        } else if (st.key == "caption") {
            // In "rows 2 to 6: REVIEW" the rows start after the five characters of "rows "; the
            // first ": " ends them, so the words may hold colons.
            const auto colon2 = v.find(": ");
            if (!v.starts_with("rows ") || colon2 == std::string_view::npos) {
                error(st.line, at, "write the rows and the words they read as: 'rows 2 to 6: REVIEW'");
                return;
            }
            if (auto r = rows_of(st, v.substr(5, colon2 - 5), at + 5))
                steps.push_back(page::caption(*r, keep(std::string(v.substr(colon2 + 2)))));
        } else if (st.key == "named") {
            // Without ", rows " the position is npos, and substr(0, npos) takes the whole value as
            // the colour.
            const auto comma = v.find(", rows ");
            const auto c = colour_of(st, v.substr(0, comma), at);
            // The whole screen, unless the line names its rows.
            std::optional<Rows> r = Rows{.first = 1, .last = kRows};
            if (comma != std::string_view::npos) r = rows_of(st, v.substr(comma + 7), at + static_cast<int>(comma) + 7);
            if (c && r) steps.push_back(page::named(*c, keep(layout::colour_name(*c)), *r));
        } else if (st.key == "keys") {
            // One to six capitals. Of several '@keys:' lines on one screen the last good one
            // counts.
            const bool letters = !v.empty() && v.size() <= 6 &&
                                 std::all_of(v.begin(), v.end(), [](char c) { return c >= 'A' && c <= 'Z'; });
            if (!letters) error(st.line, at, "the screen's keys are one to six capital letters, such as NPI");
            else keys = keep(std::string(v));
        } else {
            error(st.line, 1, "'@" + std::string(st.key) + "' is not a placement line: use @fill, @at, @colour, "
                              "@background, @band, @caption, @named or @keys (and @prompt, @prompt keys, @after, "
                              "@then, @lists for the page)");
        }
    }

    // Key words between braces: {word} in GREEN, {red:word} in the colour named.
    void add_marked(std::vector<PageStep>& steps, std::string_view text, int line) {
        // Turns a row into steps, plain text and key words in turn: "The {dog} ran" gives the text
        // "The ", the word "dog" in GREEN and the text " ran".
        for (std::size_t at = 0; at < text.size();) {
            const auto open = text.find('{', at);
            if (open == std::string_view::npos) {
                steps.push_back(page::text(keep(std::string(text.substr(at)))));
                break;
            }
            if (open > at) steps.push_back(page::text(keep(std::string(text.substr(at, open - at)))));
            const auto close = text.find('}', open);
            std::string_view word = text.substr(open + 1, close - open - 1);
            Colour colour = GREEN;
            // What stands before the colon is taken off only if it names a colour. Otherwise the
            // colon belongs to the word, which is shown whole in GREEN.
            if (const auto colon = word.find(':'); colon != std::string_view::npos)
                if (auto named = layout::colour_named(word.substr(0, colon))) {
                    colour = *named;
                    word.remove_prefix(colon + 1);
                }
            if (word.empty()) error(line, static_cast<int>(open) + 1, "a key word between braces is empty");
            steps.push_back(page::word(colour, keep(std::string(word))));
            at = close + 1;
        }
    }

    // ---- Marking drills: ten words judged + or -.
    void drill(const Section& s) {
        MarkingDrill& d = lesson_.drills_.emplace_back();
        // The blanks are part of the heading, and its full length decides where the first row of
        // directions begins.
        d.heading = keep("     " + std::string(s.title) + "  ");
        d.feedback_column = 19;
        d.study_again = kStudyAgain;
        std::vector<Setting> rows;
        std::vector<int> item_lines;
        // Counts every 'item:' line, also those past the tenth, so that the errors can tell too
        // many from too few.
        std::size_t items = 0;
        const std::vector<Setting> all = settings(s);
        EntryKeys keys;
        std::vector<Setting> rest;
        for (const Setting& st : all) {
            if (entry_key(st, keys)) continue;
            if (st.key == "row") {
                rows.push_back(st);
            } else if (st.key == "item") {
                // The array has ten places; an item beyond them is counted but not read.
                // item_lines grows here as well, so its index matches that of the item.
                if (items < d.items.size()) {
                    d.items[items] = drill_item(st);
                    item_lines.push_back(st.line);
                }
                ++items;
                if (items == d.items.size() + 1) error(st.line, 1, "a drill holds ten items: this is the eleventh");
            } else if (st.key == "feedback column") {
                // Exactly two digits are asked for before std::stoi, which would throw on text
                // without a number. Anything else becomes 0 and fails the range test below.
                const int column = st.value.size() == 2 && std::isdigit(static_cast<unsigned char>(st.value[0])) &&
                                           std::isdigit(static_cast<unsigned char>(st.value[1]))
                                       ? std::stoi(std::string(st.value))
                                       : 0;
                if (column < 10 || column > 40) error(st.line, st.value_column, "the feedback column is a number from 10 to 40");
                else d.feedback_column = column;
            } else if (st.key == "study again") {
                d.study_again = keep(std::string(st.value));
                check_fits(st, 1, st.value);
            } else {
                // Not a key of the drill itself; apply_layout() takes it as a layout line or
                // reports it.
                rest.push_back(st);
            }
        }
        if (rows.size() != 2) {
            error(s.line, 1, "a drill has two 'row:' lines of directions, the first naming '+ ', the second '- '");
        } else {
            // The first "+ " and the first "- " count, each in its own row: the file's order fixes
            // which row is which.
            const auto plus = rows[0].value.find("+ "), minus = rows[1].value.find("- ");
            if (plus == std::string_view::npos) error(rows[0].line, rows[0].value_column, "the first row must name the key '+ '");
            if (minus == std::string_view::npos) error(rows[1].line, rows[1].value_column, "the second row must name the key '- '");
            if (plus != std::string_view::npos && minus != std::string_view::npos) {
                // The rows are stored in two halves around the key. From "Type + if it fits" come
                // "Type " and "if it fits"; the sign and its blank are in neither half.
                d.instruction = {.before_plus = keep(std::string(rows[0].value.substr(0, plus))),
                                 .after_plus = keep(std::string(rows[0].value.substr(plus + 2))),
                                 .before_minus = keep(std::string(rows[1].value.substr(0, minus))),
                                 .after_minus = keep(std::string(rows[1].value.substr(minus + 2)))};
                // The first row shares its line with the heading: for a title of 7 characters the
                // heading takes 5 + 7 + 2 = 14 columns and the row starts at 15. The second starts
                // at column 1.
                check_fits(rows[0], static_cast<int>(d.heading.size()) + 1, rows[0].value);
                check_fits(rows[1], 1, rows[1].value);
            }
        }
        // Waits until all settings are read, as 'feedback column:' may stand below the items. At
        // column 19 a row of the explanation may have 81 - 19 = 62 characters, since 18 + 62
        // reaches column 80.
        for (std::size_t k = 0; k < items && k < d.items.size(); ++k)
            for (std::string_view row : split(std::string(d.items[k].reason) + " " + red_word(d.items[k]) +
                                                  std::string(d.items[k].closing), "\n"))
                if (d.feedback_column - 1 + static_cast<int>(row.size()) > 80)
                    error(item_lines[k], 1,
                          "the explanation's row is " + std::to_string(row.size()) + " characters; at most " +
                              std::to_string(81 - d.feedback_column) + " fit beside the word: break it with \\n");
        // Too many items were reported at the eleventh already, so only too few are left to report
        // here.
        if (items < d.items.size())
            error(s.line, 1, "the drill holds " + std::to_string(items) + " items; it needs ten 'item:' lines");
        apply_layout(d, rest, "drill", "row, item, feedback column, study again");
        add_entry(s, exercise_entry(entry_text(s, all), d, kDrillPrompt, OnN::NextEntry), keys);
    }

    // Reads one item. After an error it returns what it has so far; the caller still counts the
    // line, so a faulty item does not also bring on an error about their number.
    DrillItem drill_item(const Setting& st) {
        DrillItem item{.word = {}, .expected = '+', .praise = {}, .reason = {}, .closing = {}};
        const std::vector<std::string_view> fields = split(st.value, " | ");
        if (fields.size() != 4) {
            error(st.line, st.value_column,
                  "an item is '+ word | praise | reason | what it is', four parts between ' | '; this has " +
                      std::to_string(fields.size()));
            return item;
        }
        std::string_view word = fields[0];
        // Three characters are the least that can hold a sign, a blank and one letter, and the
        // test comes first so that word[0] and word[1] exist.
        if (word.size() < 3 || (word[0] != '+' && word[0] != '-') || word[1] != ' ') {
            error(st.line, st.value_column, "an item starts with '+ ' or '- ' and then its word");
            return item;
        }
        item.expected = word[0];
        word.remove_prefix(2);
        // The quotes come off before the braces are looked for. From '"{ran} home"' that leaves
        // '{ran} home', which becomes the word "ran" and the rest " home".
        if (word.size() >= 2 && word.front() == '"' && word.back() == '"') {
            item.red = RedWord::Quoted;
            word = word.substr(1, word.size() - 2);
        }
        if (word.starts_with('{')) {
            const auto close = word.find('}');
            if (close == std::string_view::npos) {
                error(st.line, st.value_column, "the phrase's judged word opens '{' and is never closed");
                return item;
            }
            // Taken before `word` is cut down to the judged part. The blank after the brace stays
            // with the rest, so the phrase can be put together again.
            item.rest = keep(std::string(word.substr(close + 1)));
            word = word.substr(1, close - 1);
        }
        if (strip(word).empty()) error(st.line, st.value_column + 2, "the item has no word");
        item.word = keep(std::string(word));
        item.praise = keep(std::string(fields[1]));
        // Of the four parts the reason alone may hold a written "\n" for a new row.
        item.reason = keep(with_line_ends(fields[2]));
        item.closing = keep(std::string(fields[3]));
        return item;
    }

    // ---- Word lists and review exercises: a paragraph and its twenty answers.
    void paragraph(const Section& s, bool review) {
        // Serves two kinds of section. `review` chooses the key for the answers, the number of
        // rows, the check of the paragraph and what follows the exercise.
        std::vector<MarkedRow> directions;
        std::vector<std::string_view> rows, answers;
        // Fall back on the section's own line, so that an exercise with no such rows at all still
        // has a place to report.
        int rows_line = s.line, answers_line = s.line;
        std::string_view go_back = kGoBack;
        const std::vector<Setting> all = settings(s);
        EntryKeys keys;
        std::vector<Setting> rest;
        // Twenty answers, or as many as the grade's ladder counts.
        std::size_t count = 20;
        // A pass of its own, because the answers may stand above the ladder and their number is
        // checked against it. atoi reads the number at the start of the value, and std::max stops
        // a negative one from turning into a huge count in the cast.
        for (const Setting& st : all)
            if (st.key == "grade.ladder") count = static_cast<std::size_t>(std::max(0, std::atoi(std::string(st.value).c_str())));
        for (const Setting& st : all) {
            if (entry_key(st, keys)) continue;
            if (st.key == "direction") {
                directions.push_back({keep(std::string(st.value))});
                check_fits(st, 1, st.value);
            } else if (st.key == "paragraph") {
                if (rows.empty()) rows_line = st.line;
                rows.push_back(keep(std::string(st.value)));
                check_fits(st, 1, st.value);
            } else if (st.key == (review ? "answers" : "words")) {
                // Each kind knows only its own word for the key; the other's falls through to the
                // layout lines.
                if (answers.empty()) answers_line = st.line;
                // The list may run over several lines. Empty parts are passed over, so a comma at
                // the end of a line does no harm.
                for (std::string_view a : split(st.value, ","))
                    if (!strip(a).empty()) answers.push_back(keep(std::string(strip(a))));
            } else if (st.key == "go back") {
                go_back = keep(std::string(st.value));
                if (st.value.size() > 72) error(st.line, st.value_column, "the go-back row holds at most 72 characters");
            } else {
                rest.push_back(st);
            }
        }
        // The paragraph's rows are kept even when there are too many or none, as the error is
        // enough to refuse the lesson.
        if (rows.empty() || rows.size() > (review ? 13u : 12u))
            error(rows_line, 1, std::string("the paragraph holds 1 to ") + (review ? "13" : "12") +
                                    " 'paragraph:' rows; this has " + std::to_string(rows.size()));
        // The number of answers comes first. If it is wrong, the paragraph is not compared with
        // them, since nearly every mismatch would be a result of the same mistake.
        if (answers.size() != count)
            error(answers_line, 1, "the exercise takes " + (count == 20 ? std::string("twenty") : std::to_string(count)) +
                                       " " + std::string(review ? "answers" : "words") + "; this lists " +
                                       std::to_string(answers.size()));
        else if (review) {
            if (auto problem = rules::numbered_runs_problem(rows, answers.size())) error(rows_line, 1, *problem);
        } else if (auto problem = rules::paragraph_problem(rows, answers)) {
            error(rows_line, 1, *problem);
        }
        // Each answer is measured apart from the count above, so both kinds of mistake can show in
        // one run.
        for (std::string_view a : answers)
            if (a.size() > kSlotLength)
                error(answers_line, 1, "'" + std::string(a) + "' is longer than the " + std::to_string(kSlotLength) +
                                           " characters an answer slot keeps");
        const auto keeper = [this](std::string text) { return keep(std::move(text)); };
        // Only the chosen form is built, so the lists are moved from once. They are spent after
        // this, and every check that reads them has to stay above.
        ParagraphExercise& e = lesson_.paragraphs_.emplace_back(
            review ? forms::review({.heading = keep(" " + std::string(s.title) + ".  "),
                                    .instruction_rows = std::move(directions),
                                    .paragraph = std::move(rows),
                                    .numbered_answers = std::move(answers),
                                    .go_back = go_back},
                                   keeper)
                   : forms::word_list({.title = keep(std::string(s.title)),
                                       .instruction_rows = std::move(directions),
                                       .paragraph = std::move(rows),
                                       .listed = std::move(answers),
                                       .go_back = go_back},
                                      keeper));
        apply_layout(e, rest, review ? "review" : "list",
                     review ? "direction, paragraph, answers, go back" : "direction, paragraph, words, go back");
        // After the layout lines, because these may move the heading or the bands that the
        // directions have to fit between.
        check_directions(s, e);
        const std::string_view title = entry_text(s, all);
        // A review leads back to the table. A word list runs on to the next entry on N, unless
        // 'after:' says otherwise.
        add_entry(s, review ? exercise_then_table(title, e) : exercise_entry(title, e, kSummaryPrompt, OnN::NextEntry),
                  keys);
    }

    // ---- Sentence picks: twenty sentences, the word of a kind typed for each.
    void pick(const Section& s) {
        // The items and the direction pieces are put into the lesson first and filled there.
        SentencePickItems& items = lesson_.pick_items_.emplace_back();
        std::vector<TextPiece>& directions = lesson_.pieces_.emplace_back();
        const std::string_view title = keep(std::string(s.title) + ".");
        CaseRule rule = CaseRule::Ignored;
        std::string_view go_back = kGoBack;
        std::vector<Setting> item_lines;
        int direction_rows = 0;
        const std::vector<Setting> all = settings(s);
        EntryKeys keys;
        std::vector<Setting> rest;
        for (const Setting& st : all) {
            if (entry_key(st, keys)) continue;
            if (st.key == "direction") {
                // The first row follows the title: with an indent of 3 the title starts at column
                // 4, and one of 5 characters with its full stop puts the directions at 4 + 5 + 2 =
                // 11. Later rows are measured from column 1.
                const int column = direction_rows == 0 ? 4 + static_cast<int>(title.size()) + 2 : 1;
                check_fits(st, column, st.value);
                ++direction_rows;
                // Cutting at '{' leaves plain text in the first part and makes every later part
                // start with a key word: "Find the {noun} here" gives "Find the " in WHITE, "noun"
                // in RED and " here" in WHITE.
                const std::vector<std::string_view> parts = split(st.value, "{");
                for (std::size_t k = 0; k < parts.size(); ++k) {
                    std::string_view part = parts[k];
                    if (k > 0) {  // up to its '}' a key word, in RED
                        // Without a '}' find() gives npos, and std::min makes the key word run to
                        // the end of the part instead.
                        const auto close = std::min(part.find('}'), part.size());
                        directions.push_back({RED, keep(std::string(part.substr(0, close)))});
                        part.remove_prefix(std::min(close + 1, part.size()));
                    }
                    if (!part.empty()) directions.push_back({WHITE, keep(std::string(part))});
                }
                directions.push_back({WHITE, "\n"});
            } else if (st.key == "capitals") {
                if (st.value == "count") rule = CaseRule::Matters;
                else if (st.value != "ignore") error(st.line, st.value_column, "'capitals:' is 'count' or 'ignore'");
            } else if (st.key == "item") {
                // Only gathered here, because 'capitals:' may stand below the items and decides
                // how their answers are checked.
                item_lines.push_back(st);
            } else if (st.key == "go back") {
                go_back = keep(std::string(st.value));
                if (st.value.size() > 73) error(st.line, st.value_column, "the go-back row holds at most 73 characters");
            } else {
                rest.push_back(st);
            }
        }
        if (direction_rows == 0 || direction_rows > 20)
            error(s.line, 1, "a pick has 1 to 20 'direction:' rows above its N prompt");
        // Goes no further than the array, however many lines there are; the number itself is
        // judged after the loop.
        for (std::size_t k = 0; k < item_lines.size() && k < items.size(); ++k) {
            const Setting& st = item_lines[k];
            const std::vector<std::string_view> fields = split(st.value, " | ");
            if (fields.size() != 2) {
                error(st.line, st.value_column, "an item is 'sentence | answer'");
                continue;
            }
            // The answer loses the blanks around it, while the sentence is kept just as written.
            items[k] = {keep(std::string(fields[0])), keep(std::string(strip(fields[1])))};
            if (auto problem = rules::sentence_problem(items[k].sentence, items[k].answer, rule))
                error(st.line, st.value_column, *problem);
            else if (items[k].answer.size() > 14)
                error(st.line, st.value_column, "the answer is longer than the 14 characters the answer field shows");
        }
        // With too many items the error points at the first one over, with too few at the
        // section's heading.
        if (item_lines.size() != items.size())
            error(item_lines.size() > items.size() ? item_lines[items.size()].line : s.line, 1,
                  "a pick holds twenty items; this has " + std::to_string(item_lines.size()));
        SentencePick& p = lesson_.picks_.emplace_back(SentencePick{
            .title = title,
            .title_colour = MAGENTA,
            .directions_row = 2,
            .directions_indent = 3,
            .directions = directions,
            .next_prompt = &forms::kDirectionsNextPrompt,
            .items = items,
            .case_rule = rule,
            .answer_limit = 19,
            .field_width = 18,
            .go_back = go_back,
            .grade_indent = 7,
            .grade_placement = GradePlacement::Upper,
            .summary = forms::pick_summary(2),
        });
        apply_layout(p, rest, "pick", "direction, item, capitals, go back");
        add_entry(s, exercise_entry(entry_text(s, all), p, kSentenceSummaryPrompt, OnN::NextEntry), keys);
    }

    // ---- Rewriting: ten sentences typed again, listed and printed.
    void rewrite(const Section& s) {
        // The first row of directions stands behind this heading, so its length is part of the
        // check on that row below.
        const std::string heading = " " + std::string(s.title) + ".  ";
        std::vector<std::string_view> directions, sentences;
        std::string example, rewritten;
        std::string_view example_label = "     Example sentence,";
        std::string_view list_prompt = "Type Z for a list of your sentences. ";
        Colour example_colour = YELLOW;
        const std::vector<Setting> all = settings(s);
        EntryKeys keys;
        std::vector<Setting> rest;
        for (const Setting& st : all) {
            if (entry_key(st, keys)) continue;
            // Kept for every setting before its key is looked at, so the lists below can hold
            // plain views.
            const std::string_view value = keep(std::string(st.value));
            if (st.key == "direction") {
                // For a title of 6 characters the heading has 10, and the first row of directions
                // starts at 5 + 10 = 15. The others go back to column 5.
                check_fits(st, directions.empty() ? kRewritingColumn + static_cast<int>(heading.size()) : kRewritingColumn,
                           st.value);
                directions.push_back(value);
            } else if (st.key == "sentence") {
                sentences.push_back(value);
                if (st.value.size() > 74)
                    error(st.line, st.value_column, "a sentence holds at most 74 characters, so that its number fits");
                else if (auto problem = rules::fits_problem(1, st.value))
                    error(st.line, st.value_column, *problem);
            } else if (st.key == "example" || st.key == "rewritten") {
                // Both may run over several lines, each closed with a line end. An empty string at
                // the end therefore means that the key never came.
                check_fits(st, 1, st.value);
                (st.key == "example" ? example : rewritten) += std::string(st.value) + "\n";
            } else if (st.key == "example label") {
                check_fits(st, 1, st.value);
                example_label = value;
            } else if (st.key == "example colour") {
                if (st.value == "white") example_colour = WHITE;
                else if (st.value != "yellow") error(st.line, st.value_column, "'example colour:' is 'yellow' or 'white'");
            } else if (st.key == "list prompt") {
                // Checked from column 6, where the record below places this prompt.
                check_fits(st, 6, st.value);
                list_prompt = value;
            } else {
                rest.push_back(st);
            }
        }
        if (directions.empty() || directions.size() > 6) error(s.line, 1, "a rewrite has 1 to 6 'direction:' rows");
        if (sentences.size() != 10)
            error(s.line, 1, "a rewrite holds ten 'sentence:' lines; this has " + std::to_string(sentences.size()));
        if (example.empty() || rewritten.empty()) error(s.line, 1, "a rewrite needs an 'example:' and its 'rewritten:' form");
        // Comes after the counts are judged. The record below names six directions and ten
        // sentences by index, so the lists need exactly that size even in a file with errors;
        // missing ones become empty.
        directions.resize(6);
        sentences.resize(10);
        // The limits and places that are not keys of the section are fixed here; apply_layout()
        // may then change those that a layout line can reach.
        RewritingExercise& r = lesson_.rewritings_.emplace_back(RewritingExercise{
            .heading = {.column = kRewritingColumn, .row = 5, .text = keep(heading)},
            .instructions = {directions[0], directions[1], directions[2], directions[3], directions[4], directions[5]},
            .instruction_column = kRewritingColumn,
            .example_label = keep(std::string(example_label) + "\n"),
            .example = keep(example),
            .example_colour = example_colour,
            .rewritten = keep(rewritten),
            .next_prompt = forms::kRewritingNextPrompt,
            .sentences = {sentences[0], sentences[1], sentences[2], sentences[3], sentences[4], sentences[5],
                          sentences[6], sentences[7], sentences[8], sentences[9]},
            .answer_place = AnswerPlace::fixed_rows,
            .list_prompt = {.column = 6, .row = 24, .text = list_prompt},
            .printer_rows = forms::rewriting_printer_rows(),
            .continue_row = forms::rewriting_continue_row(),
            .index_row = forms::rewriting_index_row(),
        });
        apply_layout(r, rest, "rewrite",
                     "direction, example, rewritten, sentence, example label, example colour, list prompt");
        add_entry(s, exercise_entry(entry_text(s, all), r, OnN::NextEntry), keys);
    }

    // The directions stand between their heading and the first band below it.
    void check_directions(const Section& s, const ParagraphExercise& e) {
        // An exercise without an instruction screen has nothing to measure.
        if (!e.instructions) return;
        const InstructionScreen& screen = *e.instructions;
        // With no band below the heading, the directions may run to the last row of the screen.
        int bottom = kRows;
        for (const Band& band : screen.bands)
            if (band.rows.first > screen.text.heading.row) bottom = std::min(bottom, band.rows.first - 1);
        // The first row stands on the heading's own row, hence the minus one: a heading on row 3
        // with five rows ends on row 7.
        const int last = screen.text.heading.row + static_cast<int>(screen.text.rows.size()) - 1;
        if (last > bottom)
            error(s.line, 1, "the directions run to row " + std::to_string(last) + ": at most " +
                                 std::to_string(bottom - screen.text.heading.row) +
                                 " 'direction:' rows fit above the band at row " + std::to_string(bottom + 1));
    }

    // Gives the first page of that name, or null after noting the error. Null then goes into the
    // slot, which finish() has to allow for.
    const TeachingPage* page_named(const Pending& p) {
        for (const auto& [name, page] : named_pages_)
            if (name == p.name) return page;
        error(p.line, p.column, "no [screens] or [page] section is called '" + p.name + "'");
        return nullptr;
    }

    // Resolves the names and adds what the file left out. The order matters: page slots before the
    // check of the lists that reads them, 'then:' before the default entries, and the table's
    // contents last.
    void finish() {
        for (auto& [slot, pending] : page_refs_) *slot = page_named(pending);
        // Lists that end without a prompt would go back to the page before the student saw them.
        for (const auto& [page, pending] : lists_offers_)
            if (page->lists != nullptr && page->lists->screens.back().keys.empty())
                error(pending.line, pending.column, "the lists come back to the page on their own prompt: end the "
                                                    "last screen of [screens] " + pending.name + " with '@keys: R'");
        auto& entries = lesson_.entries_;
        // The name is compared with the text of the table's row, so an exercise with an 'entry:'
        // line has to be called by that and not by its title. Only paragraph exercises, drills and
        // picks can follow an entry; the first match wins, above or below it.
        for (const auto& then : thens_) {
            const Pending& pending = then.second;
            const auto it = std::find_if(entries.begin(), entries.end(), [&pending](const ContentsEntry& e) {
                return e.text == pending.name && (std::holds_alternative<const ParagraphExercise*>(e.content) ||
                                                  std::holds_alternative<const MarkingDrill*>(e.content) ||
                                                  std::holds_alternative<const SentencePick*>(e.content));
            });
            if (it == entries.end()) error(pending.line, pending.column, "no exercise of the table is '" + pending.name + "'");
            else entries[then.first].then = it->content;
        }
        // The closing entries go behind those of the file, in the order footnotes, menu, exit,
        // each only if the file has none.
        if (!has_footnotes_) entries.push_back(page_then_table("FOOTNOTES", show_footnotes));
        if (!has_menu_) entries.push_back(main_menu_entry("MENU     -  Return to MAIN MENU"));
        if (!has_exit_) entries.push_back(exit_entry("EXIT     -  Return to DOS"));
        // Each row of the table fits beside its letter.
        const TableLook& look = lesson_.contents_.look;
        const std::size_t room = look.letters_apart ? 53 : 52;
        // The bound of entry_lines_ leaves out the default entries just added, which come from no
        // line of the file.
        for (std::size_t k = 0; k < entries.size() && k < entry_lines_.size(); ++k)
            if (entries[k].text.empty() || entries[k].text.size() > room)
                error(entry_lines_[k], 1, "the entry, as the table shows it, holds 1 to " + std::to_string(room) +
                                              " characters; this has " + std::to_string(entries[k].text.size()));
        lesson_.contents_.program = lesson_.title_;
        // Handed over at the very end, when no entry is added or changed any more.
        lesson_.contents_.entries = entries;
    }
};

// Gives the lesson together with its errors, so a caller can still use what could be built of an
// unfinished file. That caller has to look at the errors itself.
LessonFileResult parse_lesson_draft(std::string_view bytes) {
    auto lesson = std::make_unique<LoadedLesson>();
    LessonFileParser parser(*lesson);
    parser.parse(bytes);
    std::stable_sort(parser.errors.begin(), parser.errors.end(),
                     [](const LessonFileError& a, const LessonFileError& b) { return a.line < b.line; });
    // The lesson stands on the heap, so moving its pointer leaves the lesson in place and the
    // addresses noted inside it stay good.
    return {std::move(lesson), std::move(parser.errors)};
}

// The strict form: a single error is enough to give no lesson, so a non-null pointer means the
// file passed every check.
LessonFileResult parse_lesson_file(std::string_view bytes) {
    LessonFileResult result = parse_lesson_draft(bytes);
    if (!result.errors.empty()) result.lesson.reset();
    return result;
}

// Prints one row for each error, or one row of approval, and returns 1 or 0 to suit a program's
// exit status. The name is made fit for the terminal first, as it comes from outside.
int check_lesson_file(std::string_view bytes, std::string_view name, std::ostream& out) {
    const LessonFileResult result = parse_lesson_file(bytes);
    const std::string shown = shown_on_terminal(name);
    for (const LessonFileError& e : result.errors) out << shown << ": " << describe(e) << "\n";
    if (!result.errors.empty()) return 1;
    out << shown << ": the lesson file is sound.\n";
    return 0;
}

LessonProgram load_lesson_program(std::string_view bytes, std::string_view name, std::ostream& err) {
    // Keeps the lesson alive after the return. There is one for the whole program: a later load
    // that succeeds frees the lesson before it, and a program returned earlier then runs the new
    // one.
    static std::unique_ptr<LoadedLesson> loaded;
    LessonFileResult result = parse_lesson_file(bytes);
    if (!result.lesson) {
        // Reads the file a second time just to print its errors. The lesson loaded before, if
        // there is one, stays as it was.
        check_lesson_file(bytes, name, err);
        return nullptr;
    }
    loaded = std::move(result.lesson);
    // Captures nothing and reaches the lesson through the static pointer, which is why that has to
    // be set first.
    return [](Console& con) { run_lesson(con, loaded->contents()); };
}

}  // namespace zeb
