#include "lessons/lesson_file.hpp"

#include <algorithm>
#include <cctype>
#include <functional>
#include <optional>
#include <ostream>

#include "lessons/content_rules.hpp"
#include "lessons/exercise_forms.hpp"
#include "lessons/footnotes.hpp"
#include "screen/text_safety.hpp"

namespace zeb {

std::string describe(const LessonFileError& error) {
    if (error.line == 0) return error.message;
    return "line " + std::to_string(error.line) + ", column " + std::to_string(error.column) + ": " +
           error.message;
}

namespace {

struct Line {
    int number;
    std::string_view text;
};

// A setting or an item of a section: "key: value", the one blank after the
// colon left out so that the value keeps the blanks that indent it.
struct Setting {
    int line;
    std::string_view key;
    std::string_view value;
    int value_column;
};

struct Section {
    int line;
    std::string kind;
    std::string_view title;
    std::vector<Line> body;
};

constexpr std::string_view kGoBack = "You should go back and study this lesson again.";
constexpr std::string_view kStudyAgain = "     You need to study again from page 1.";
constexpr std::size_t kMostErrors = 100;
// Where a rewriting's heading and directions start.
constexpr int kRewritingColumn = 5;

std::vector<std::string_view> split(std::string_view text, std::string_view by) {
    std::vector<std::string_view> parts;
    for (std::size_t at; (at = text.find(by)) != std::string_view::npos; text.remove_prefix(at + by.size()))
        parts.push_back(text.substr(0, at));
    parts.push_back(text);
    return parts;
}

std::string_view strip(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    return text;
}

// "\n" written in a field starts a new row.
std::string with_line_ends(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
            out += '\n';
            ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

}  // namespace

class LessonFileParser {
public:
    explicit LessonFileParser(LoadedLesson& lesson) : lesson_(lesson) {}

    std::vector<LessonFileError> errors;

    void error(int line, int column, std::string message) {
        if (errors.size() < kMostErrors) errors.push_back({line, column, std::move(message)});
    }

    std::vector<Line> lines(std::string_view bytes) {
        std::vector<Line> out;
        int number = 0;
        for (std::string_view text : split(bytes, "\n")) {
            ++number;
            if (!text.empty() && text.back() == '\r') text.remove_suffix(1);
            if (text.size() > kLongestLessonLine) {
                error(number, static_cast<int>(kLongestLessonLine) + 1,
                      "the line is " + std::to_string(text.size()) + " bytes; a line holds at most " +
                          std::to_string(kLongestLessonLine));
                continue;
            }
            bool sound = true;
            for (std::size_t i = 0; i < text.size() && sound;) {
                const std::size_t at = i;
                const std::optional<char32_t> c = next_code_point(text, i);
                const int column = static_cast<int>(columns_of(text.substr(0, at))) + 1;
                if (!c) {
                    error(number, column, "the bytes here are not UTF-8 text: save the file as UTF-8");
                    sound = false;
                } else if (*c == '\t') {
                    error(number, column, "a tab: write blanks instead, as the screen shows them");
                    sound = false;
                } else if (*c < 0x20 || *c > 0x7e) {
                    error(number, column,
                          "the character " + shown_on_terminal(text.substr(at, i - at)) +
                              " cannot be shown on the lesson screen: use the letters, digits and "
                              "punctuation of plain English text");
                    sound = false;
                }
            }
            if (sound) out.push_back({number, text});
        }
        return out;
    }

    void parse(std::string_view bytes) {
        if (bytes.size() > kLongestLessonFile) {
            error(0, 0, "the file is " + std::to_string(bytes.size()) + " bytes; a lesson file holds at most " +
                            std::to_string(kLongestLessonFile));
            return;
        }
        std::vector<Section> sections;
        int title_line = 0;
        for (const Line& line : lines(bytes)) {
            const std::string_view t = line.text;
            if (t.starts_with('[')) {
                const auto close = t.find(']');
                if (close == std::string_view::npos) {
                    error(line.number, 1, "a section starts '[kind] title': close the kind with ']'");
                    continue;
                }
                sections.push_back({line.number, std::string(t.substr(1, close - 1)), strip(t.substr(close + 1)), {}});
                continue;
            }
            if (sections.empty()) {
                if (strip(t).empty() || t.starts_with('#')) continue;
                if (t.starts_with("title:")) {
                    lesson_.title_ = std::string(strip(t.substr(6)));
                    title_line = line.number;
                } else {
                    error(line.number, 1, "before the first section only 'title: ...' and comments may stand");
                }
                continue;
            }
            sections.back().body.push_back(line);
        }
        if (title_line == 0) error(1, 1, "the file has no 'title: ...' line: name the lesson on its first line");
        else if (lesson_.title_.empty() || lesson_.title_.size() > 40)
            error(title_line, 8, "the title must hold 1 to 40 characters");
        if (sections.empty()) error(title_line, 1, "the lesson has no page or exercise: add a section such as '[page] Page 1'");
        if (sections.size() > kMostLessonEntries)
            error(sections[kMostLessonEntries].line, 1,
                  "the table holds at most " + std::to_string(kMostLessonEntries) + " pages and exercises");
        for (const Section& s : sections) {
            if (s.title.empty() || s.title.size() > 40) {
                error(s.line, 1, "a section's title, as the table shows it, holds 1 to 40 characters");
                continue;
            }
            if (s.kind == "page") page(s);
            else if (s.kind == "drill") drill(s);
            else if (s.kind == "list") paragraph(s, false);
            else if (s.kind == "review") paragraph(s, true);
            else if (s.kind == "pick") pick(s);
            else if (s.kind == "rewrite") rewrite(s);
            else error(s.line, 2, "unknown section '" + s.kind + "': use page, drill, list, review, pick or rewrite");
        }
        finish();
    }

private:
    LoadedLesson& lesson_;

    std::string_view keep(std::string text) { return lesson_.keep(std::move(text)); }

    // The table's row for an exercise: its 'entry:' setting, else its title.
    std::string_view entry_text(const Section& s, const std::vector<Setting>& all) {
        for (const Setting& st : all)
            if (st.key == "entry") {
                if (st.value.empty() || st.value.size() > 40)
                    error(st.line, st.value_column, "the entry, as the table shows it, holds 1 to 40 characters");
                return keep(std::string(st.value));
            }
        return keep(std::string(s.title));
    }

    // The settings of an exercise section; blank lines and comments left out.
    std::vector<Setting> settings(const Section& s) {
        std::vector<Setting> out;
        for (const Line& line : s.body) {
            if (strip(line.text).empty() || line.text.starts_with('#')) continue;
            const auto colon = line.text.find(':');
            if (colon == std::string_view::npos) {
                error(line.number, 1, "write 'key: value' here (see the lesson file's page for the keys of [" +
                                          s.kind + "])");
                continue;
            }
            std::string_view value = line.text.substr(colon + 1);
            int column = static_cast<int>(colon) + 2;
            if (value.starts_with(' ')) {
                value.remove_prefix(1);
                ++column;
            }
            out.push_back({line.number, strip(line.text.substr(0, colon)), value, column});
        }
        return out;
    }

    void check_fits(const Setting& s, int column, std::string_view text) {
        if (auto problem = rules::fits_problem(column, text)) error(s.line, s.value_column, *problem);
    }

    void unknown(const Setting& s, std::string_view kind) {
        error(s.line, 1, "'" + std::string(s.key) + "' is not a key of [" + std::string(kind) + "]");
    }

    // ---- Teaching pages: rows as written, {key words} in GREEN, "---" between screens.
    void page(const Section& s) {
        std::vector<PageScreen>& page_screens = lesson_.screens_.emplace_back();
        std::vector<std::vector<Line>> screens(1);
        for (const Line& line : s.body) {
            if (line.text == "---") screens.emplace_back();
            else screens.back().push_back(line);
        }
        for (std::size_t k = 0; k < screens.size(); ++k) {
            std::vector<Line>& rows = screens[k];
            while (!rows.empty() && strip(rows.back().text).empty()) rows.pop_back();
            if (rows.size() > 21) error(rows[21].number, 1, "a screen holds at most 21 rows: start a new screen with '---'");
            std::vector<PageStep>& steps = lesson_.steps_.emplace_back();
            steps.push_back(page::fill({.text = WHITE, .background = BLUE}));
            steps.push_back(page::at({.column = 1, .row = 2}));
            for (const Line& row : rows) {
                if (auto problem = rules::fits_problem(1, row.text)) error(row.number, 1, *problem);
                else add_marked(steps, row.text, GREEN);
                steps.push_back(page::text("\n"));
            }
            const bool last = k + 1 == screens.size();
            if (!last) {
                steps.push_back(page::at({.column = 23, .row = 24}));
                steps.push_back(page::colour(GREEN));
                steps.push_back(page::text("    Type N for NEXT screen.    "));
            }
            page_screens.push_back({steps, last ? "" : "N"});
        }
        const TeachingPage& page = lesson_.pages_.emplace_back(TeachingPage{.screens = page_screens});
        add_entry(s, content_entry(keep(std::string(s.title)), &page, &kDrillPrompt, OnN::NextEntry));
    }

    void add_marked(std::vector<PageStep>& steps, std::string_view text, Colour mark) {
        for (std::size_t at = 0; at < text.size();) {
            const auto open = text.find('{', at);
            if (open == std::string_view::npos) {
                steps.push_back(page::text(keep(std::string(text.substr(at)))));
                break;
            }
            if (open > at) steps.push_back(page::text(keep(std::string(text.substr(at, open - at)))));
            const auto close = text.find('}', open);
            steps.push_back(page::word(mark, keep(std::string(text.substr(open + 1, close - open - 1)))));
            at = close + 1;
        }
    }

    // ---- Marking drills: ten words judged + or -.
    void drill(const Section& s) {
        MarkingDrill& d = lesson_.drills_.emplace_back();
        d.heading = keep("     " + std::string(s.title) + "  ");
        d.feedback_column = 19;
        d.study_again = kStudyAgain;
        std::vector<Setting> rows;
        std::vector<int> item_lines;
        std::size_t items = 0;
        const std::vector<Setting> all = settings(s);
        for (const Setting& st : all) {
            if (st.key == "entry") continue;
            if (st.key == "row") {
                rows.push_back(st);
            } else if (st.key == "item") {
                if (items < d.items.size()) {
                    d.items[items] = drill_item(st);
                    item_lines.push_back(st.line);
                }
                ++items;
                if (items == d.items.size() + 1) error(st.line, 1, "a drill holds ten items: this is the eleventh");
            } else if (st.key == "feedback column") {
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
                unknown(st, "drill");
            }
        }
        if (rows.size() != 2) {
            error(s.line, 1, "a drill has two 'row:' lines of directions, the first naming '+ ', the second '- '");
        } else {
            const auto plus = rows[0].value.find("+ "), minus = rows[1].value.find("- ");
            if (plus == std::string_view::npos) error(rows[0].line, rows[0].value_column, "the first row must name the key '+ '");
            if (minus == std::string_view::npos) error(rows[1].line, rows[1].value_column, "the second row must name the key '- '");
            if (plus != std::string_view::npos && minus != std::string_view::npos) {
                d.instruction = {.before_plus = keep(std::string(rows[0].value.substr(0, plus))),
                                 .after_plus = keep(std::string(rows[0].value.substr(plus + 2))),
                                 .before_minus = keep(std::string(rows[1].value.substr(0, minus))),
                                 .after_minus = keep(std::string(rows[1].value.substr(minus + 2)))};
                check_fits(rows[0], static_cast<int>(d.heading.size()) + 1, rows[0].value);
                check_fits(rows[1], 1, rows[1].value);
            }
        }
        for (std::size_t k = 0; k < items && k < d.items.size(); ++k)
            for (std::string_view row : split(std::string(d.items[k].reason) + " " + red_word(d.items[k]) +
                                                  std::string(d.items[k].closing), "\n"))
                if (d.feedback_column - 1 + static_cast<int>(row.size()) > 80)
                    error(item_lines[k], 1,
                          "the explanation's row is " + std::to_string(row.size()) + " characters; at most " +
                              std::to_string(81 - d.feedback_column) + " fit beside the word: break it with \\n");
        if (items < d.items.size())
            error(s.line, 1, "the drill holds " + std::to_string(items) + " items; it needs ten 'item:' lines");
        add_entry(s, exercise_entry(entry_text(s, all), d, kDrillPrompt, OnN::NextEntry));
    }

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
        if (word.size() < 3 || (word[0] != '+' && word[0] != '-') || word[1] != ' ') {
            error(st.line, st.value_column, "an item starts with '+ ' or '- ' and then its word");
            return item;
        }
        item.expected = word[0];
        word.remove_prefix(2);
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
            item.rest = keep(std::string(word.substr(close + 1)));
            word = word.substr(1, close - 1);
        }
        if (strip(word).empty()) error(st.line, st.value_column + 2, "the item has no word");
        item.word = keep(std::string(word));
        item.praise = keep(std::string(fields[1]));
        item.reason = keep(with_line_ends(fields[2]));
        item.closing = keep(std::string(fields[3]));
        return item;
    }

    // ---- Word lists and review exercises: a paragraph and its twenty answers.
    void paragraph(const Section& s, bool review) {
        std::vector<MarkedRow> directions;
        std::vector<std::string_view> rows, answers;
        int rows_line = s.line, answers_line = s.line;
        std::string_view go_back = kGoBack;
        const std::vector<Setting> all = settings(s);
        for (const Setting& st : all) {
            if (st.key == "entry") continue;
            if (st.key == "direction") {
                directions.push_back({keep(std::string(st.value))});
                check_fits(st, 1, st.value);
            } else if (st.key == "paragraph") {
                if (rows.empty()) rows_line = st.line;
                rows.push_back(keep(std::string(st.value)));
                check_fits(st, 1, st.value);
            } else if (st.key == (review ? "answers" : "words")) {
                if (answers.empty()) answers_line = st.line;
                for (std::string_view a : split(st.value, ","))
                    if (!strip(a).empty()) answers.push_back(keep(std::string(strip(a))));
            } else if (st.key == "go back") {
                go_back = keep(std::string(st.value));
                if (st.value.size() > 72) error(st.line, st.value_column, "the go-back row holds at most 72 characters");
            } else {
                unknown(st, review ? "review" : "list");
            }
        }
        if (directions.size() > 6) error(s.line, 1, "at most six 'direction:' rows fit above the band");
        if (rows.empty() || rows.size() > (review ? 13u : 12u))
            error(rows_line, 1, std::string("the paragraph holds 1 to ") + (review ? "13" : "12") +
                                    " 'paragraph:' rows; this has " + std::to_string(rows.size()));
        if (answers.size() != 20)
            error(answers_line, 1, "the exercise takes twenty " + std::string(review ? "answers" : "words") +
                                       "; this lists " + std::to_string(answers.size()));
        else if (review) {
            if (auto problem = rules::numbered_runs_problem(rows, answers.size())) error(rows_line, 1, *problem);
        } else if (auto problem = rules::paragraph_problem(rows, answers)) {
            error(rows_line, 1, *problem);
        }
        for (std::string_view a : answers)
            if (a.size() > kSlotLength)
                error(answers_line, 1, "'" + std::string(a) + "' is longer than the " + std::to_string(kSlotLength) +
                                           " characters an answer slot keeps");
        const auto keeper = [this](std::string text) { return keep(std::move(text)); };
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
        const std::string_view title = entry_text(s, all);
        add_entry(s, review ? exercise_then_table(title, e) : exercise_entry(title, e, kSummaryPrompt, OnN::NextEntry));
    }

    // ---- Sentence picks: twenty sentences, the word of a kind typed for each.
    void pick(const Section& s) {
        SentencePickItems& items = lesson_.pick_items_.emplace_back();
        std::vector<TextPiece>& directions = lesson_.pieces_.emplace_back();
        const std::string_view title = keep(std::string(s.title) + ".");
        CaseRule rule = CaseRule::Ignored;
        std::string_view go_back = kGoBack;
        std::vector<Setting> item_lines;
        int direction_rows = 0;
        const std::vector<Setting> all = settings(s);
        for (const Setting& st : all) {
            if (st.key == "entry") continue;
            if (st.key == "direction") {
                const int column = direction_rows == 0 ? 4 + static_cast<int>(title.size()) + 2 : 1;
                check_fits(st, column, st.value);
                ++direction_rows;
                const std::vector<std::string_view> parts = split(st.value, "{");
                for (std::size_t k = 0; k < parts.size(); ++k) {
                    std::string_view part = parts[k];
                    if (k > 0) {  // up to its '}' a key word, in RED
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
                item_lines.push_back(st);
            } else if (st.key == "go back") {
                go_back = keep(std::string(st.value));
                if (st.value.size() > 73) error(st.line, st.value_column, "the go-back row holds at most 73 characters");
            } else {
                unknown(st, "pick");
            }
        }
        if (direction_rows == 0 || direction_rows > 20)
            error(s.line, 1, "a pick has 1 to 20 'direction:' rows above its N prompt");
        for (std::size_t k = 0; k < item_lines.size() && k < items.size(); ++k) {
            const Setting& st = item_lines[k];
            const std::vector<std::string_view> fields = split(st.value, " | ");
            if (fields.size() != 2) {
                error(st.line, st.value_column, "an item is 'sentence | answer'");
                continue;
            }
            items[k] = {keep(std::string(fields[0])), keep(std::string(strip(fields[1])))};
            if (auto problem = rules::sentence_problem(items[k].sentence, items[k].answer, rule))
                error(st.line, st.value_column, *problem);
            else if (items[k].answer.size() > 14)
                error(st.line, st.value_column, "the answer is longer than the 14 characters the answer field shows");
        }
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
        add_entry(s, exercise_entry(entry_text(s, all), p, kSentenceSummaryPrompt, OnN::NextEntry));
    }

    // ---- Rewriting: ten sentences typed again, listed and printed.
    void rewrite(const Section& s) {
        const std::string heading = " " + std::string(s.title) + ".  ";
        std::vector<std::string_view> directions, sentences;
        std::string example, rewritten;
        std::string_view example_label = "     Example sentence,";
        std::string_view list_prompt = "Type Z for a list of your sentences. ";
        Colour example_colour = YELLOW;
        const std::vector<Setting> all = settings(s);
        for (const Setting& st : all) {
            if (st.key == "entry") continue;
            const std::string_view value = keep(std::string(st.value));
            if (st.key == "direction") {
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
                check_fits(st, 1, st.value);
                (st.key == "example" ? example : rewritten) += std::string(st.value) + "\n";
            } else if (st.key == "example label") {
                check_fits(st, 1, st.value);
                example_label = value;
            } else if (st.key == "example colour") {
                if (st.value == "white") example_colour = WHITE;
                else if (st.value != "yellow") error(st.line, st.value_column, "'example colour:' is 'yellow' or 'white'");
            } else if (st.key == "list prompt") {
                check_fits(st, 6, st.value);
                list_prompt = value;
            } else {
                unknown(st, "rewrite");
            }
        }
        if (directions.empty() || directions.size() > 6) error(s.line, 1, "a rewrite has 1 to 6 'direction:' rows");
        if (sentences.size() != 10)
            error(s.line, 1, "a rewrite holds ten 'sentence:' lines; this has " + std::to_string(sentences.size()));
        if (example.empty() || rewritten.empty()) error(s.line, 1, "a rewrite needs an 'example:' and its 'rewritten:' form");
        directions.resize(6);
        sentences.resize(10);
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
        add_entry(s, exercise_entry(entry_text(s, all), r, OnN::NextEntry));
    }

    void add_entry(const Section&, ContentsEntry entry) { lesson_.entries_.push_back(entry); }

    void finish() {
        auto& entries = lesson_.entries_;
        if (entries.size() > kMostLessonEntries) entries.resize(kMostLessonEntries);
        entries.push_back(page_then_table("FOOTNOTES", show_footnotes));
        entries.push_back(main_menu_entry("MENU     -  Return to MAIN MENU"));
        entries.push_back(exit_entry("EXIT     -  Return to DOS"));
        const std::string& title = lesson_.title_;
        const int column = std::max(1, 41 - static_cast<int>(title.size()) / 2);
        lesson_.contents_ = LessonContents{
            .program = title,
            .look = {.background = LIGHTGRAY,
                     .title_column = column,
                     .title_row = 3,
                     .title = keep(title + "\n\n\n"),
                     .first_row = 6,
                     .entry_colour = RED,
                     .letters_apart = false,
                     .prompt_column = 24},
            .entries = entries,
            .loading_text = "Loading Main Menu...\n\n",
            .failure_label = "ZEB",
        };
    }
};

LessonFileResult parse_lesson_file(std::string_view bytes) {
    auto lesson = std::make_unique<LoadedLesson>();
    LessonFileParser parser(*lesson);
    parser.parse(bytes);
    std::stable_sort(parser.errors.begin(), parser.errors.end(),
                     [](const LessonFileError& a, const LessonFileError& b) { return a.line < b.line; });
    if (!parser.errors.empty()) return {nullptr, std::move(parser.errors)};
    return {std::move(lesson), {}};
}

int check_lesson_file(std::string_view bytes, std::string_view name, std::ostream& out) {
    const LessonFileResult result = parse_lesson_file(bytes);
    const std::string shown = shown_on_terminal(name);
    for (const LessonFileError& e : result.errors) out << shown << ": " << describe(e) << "\n";
    if (!result.errors.empty()) return 1;
    out << shown << ": the lesson file is sound.\n";
    return 0;
}

LessonProgram load_lesson_program(std::string_view bytes, std::string_view name, std::ostream& err) {
    static std::unique_ptr<LoadedLesson> loaded;
    LessonFileResult result = parse_lesson_file(bytes);
    if (!result.lesson) {
        check_lesson_file(bytes, name, err);
        return nullptr;
    }
    loaded = std::move(result.lesson);
    return [](Console& con) { run_lesson(con, loaded->contents()); };
}

}  // namespace zeb
