/*
 * Turns a built-in lesson back into the text of a lesson file, using the file parser to find out
 * what needs saying. export_lesson writes a bare section for each table entry, parses that draft,
 * and adds prompt, chain and layout lines where an entry departs from the defaults. PageWriter
 * rewrites a page's painting steps as rows and placement lines while following the cursor.
 * ReferredPages gathers the pages that records point to, so it must be filled before its sections
 * are appended. The finished text is parsed again, and sections with errors are replaced by
 * comments.
 */
#include "lessons/lesson_export.hpp"

#include <algorithm>
#include <set>
#include <span>
#include <type_traits>
#include <variant>
#include <vector>

#include "lessons/adjective/entries.hpp"
#include "lessons/adverb/entries.hpp"
#include "lessons/conjunction/entries.hpp"
#include "lessons/interjection/entries.hpp"
#include "lessons/lesson_file.hpp"
#include "lessons/lesson_layout.hpp"
#include "lessons/noun/entries.hpp"
#include "lessons/preposition/entries.hpp"
#include "lessons/pronoun/entries.hpp"
#include "lessons/verb/entries.hpp"

namespace zeb {

namespace {

// A name given to --export is looked up here, by the lesson's program field. A lesson added here
// also needs its name in the message of export_lesson_command, which is typed out by hand.
const LessonContents* const kBuiltIn[] = {&kNounContents,  &kPronounContents,     &kAdjectiveContents,
                                          &kVerbContents,  &kAdverbContents,      &kPrepositionContents,
                                          &kConjunctionContents, &kInterjectionContents};

// Cuts spaces in front, and spaces, dots and hyphens in any mix at the end, so " Exercise 30. -"
// becomes "Exercise 30". Dots and hyphens inside the title stay.
std::string trimmed_title(std::string_view text) {
    while (!text.empty() && (text.front() == ' ')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '.' || text.back() == '-')) text.remove_suffix(1);
    return std::string(text);
}

// A line end becomes a backslash and an n, because a value in the lesson file has to fit on one
// line.
std::string escaped_line_ends(std::string_view text) {
    std::string out;
    for (char c : text) out += c == '\n' ? std::string("\\n") : std::string(1, c);
    return out;
}

std::string drill_section(std::string_view entry, const MarkingDrill& d) {
    std::string s = "[drill] " + trimmed_title(d.heading) + "\nentry: " + std::string(entry) + "\n";
    s += "row: " + std::string(d.instruction.before_plus) + "+ " + std::string(d.instruction.after_plus) + "\n";
    s += "row: " + std::string(d.instruction.before_minus) + "- " + std::string(d.instruction.after_minus) + "\n";
    for (const DrillItem& item : d.items) {
        std::string word(item.word);
        // Braces set off the word from the rest that is joined to it: "run" with the rest "ning"
        // is written {run}ning. The quotation marks of a Quoted item go round the whole, outside
        // the braces.
        if (!item.rest.empty()) word = "{" + word + "}" + std::string(item.rest);
        if (item.red == RedWord::Quoted) word = "\"" + word + "\"";
        s += "item: " + std::string(1, item.expected) + " " + word + " | " + std::string(item.praise) + " | " +
             escaped_line_ends(item.reason) + " | " + std::string(item.closing) + "\n";
    }
    s += "feedback column: " + std::to_string(d.feedback_column) + "\n";
    s += "study again: " + std::string(d.study_again) + "\n";
    return s;
}

// Ten words to a line, with the key repeated on each: 23 words make lines of ten, ten and three.
// An empty list writes no line at all.
std::string words_lines(std::string_view key, const std::vector<std::string_view>& words) {
    std::string s;
    for (std::size_t k = 0; k < words.size(); k += 10) {
        s += std::string(key) + ": ";
        for (std::size_t j = k; j < words.size() && j < k + 10; ++j) s += (j > k ? ", " : "") + std::string(words[j]);
        s += "\n";
    }
    return s;
}

// An exercise with no listed words is taken as a review, and this one test picks the tag, the key
// and the list: numbered_answers under "answers" for a review, otherwise listed under "words". The
// title comes from the exercise's own instructions, else from those on its page, else from the
// entry's name.
std::string paragraph_section(std::string_view entry, const ParagraphExercise& e) {
    const bool review = e.listed.empty();
    std::string title = e.instructions ? trimmed_title(e.instructions->text.heading.text)
                        : e.page.instructions ? trimmed_title(e.page.instructions->heading.text)
                                              : std::string(entry);
    std::string s = std::string(review ? "[review] " : "[list] ") + title + "\nentry: " + std::string(entry) + "\n";
    // Directions on the paragraph's own screen are its layout's, written with it.
    const Instructions* text = e.instructions ? &e.instructions->text : nullptr;
    if (text)
        for (std::size_t k = 1; k < text->rows.size(); ++k) s += "direction: " + std::string(text->rows[k].text) + "\n";
    for (std::string_view row : e.page.paragraph.rows) s += "paragraph: " + std::string(row) + "\n";
    s += words_lines(review ? "answers" : "words", review ? e.numbered_answers : e.listed);
    s += "go back: " + std::string(e.grade.go_back) + "\n";
    return s;
}

std::string pick_section(std::string_view entry, const SentencePick& p) {
    std::string s = "[pick] " + trimmed_title(p.title) + "\nentry: " + std::string(entry) + "\n";
    // The pieces are joined before they are cut into rows, because a row can change colour
    // partway. In Exercise 30 the white "You", the red " will" and the white " have to list" come
    // out in one direction line as You{ will} have to list.
    std::string directions;
    for (const TextPiece& piece : p.directions)
        directions += piece.colour == RED ? "{" + std::string(piece.text) + "}" : std::string(piece.text);
    std::size_t start = 0;
    for (std::size_t nl; (nl = directions.find('\n', start)) != std::string::npos; start = nl + 1)
        s += "direction: " + directions.substr(start, nl - start) + "\n";
    // Text after the last line end still gets its line. When the directions finish with a line
    // end, start equals the size here and no empty direction is added.
    if (start < directions.size()) s += "direction: " + directions.substr(start) + "\n";
    if (p.case_rule == CaseRule::Matters) s += "capitals: count\n";
    for (const SentencePickItem& item : p.items)
        s += "item: " + std::string(item.sentence) + " | " + std::string(item.answer) + "\n";
    s += "go back: " + std::string(p.go_back) + "\n";
    return s;
}

// Each row of a text with its own line ends, the last one's end left out.
std::string rows_of(std::string_view key, std::string_view text) {
    // Only one line end is dropped: "a\nb\n" gives the rows a and b, while "a\n\n" gives a and an
    // empty row. Empty text still yields one line, the key with nothing after it.
    if (text.ends_with('\n')) text.remove_suffix(1);
    std::string s;
    std::size_t start = 0;
    for (std::size_t nl; (nl = text.find('\n', start)) != std::string_view::npos; start = nl + 1)
        s += std::string(key) + ": " + std::string(text.substr(start, nl - start)) + "\n";
    return s + std::string(key) + ": " + std::string(text.substr(start)) + "\n";
}

std::string rewrite_section(std::string_view entry, const RewritingExercise& r) {
    std::string s = "[rewrite] " + trimmed_title(r.heading.text) + "\nentry: " + std::string(entry) + "\n";
    // Blank instruction rows are dropped, unlike those of the example texts, which rows_of keeps.
    for (std::string_view row : r.instructions)
        if (!row.empty()) s += "direction: " + std::string(row) + "\n";
    s += rows_of("example label", r.example_label);
    if (r.example_colour == WHITE) s += "example colour: white\n";
    s += rows_of("example", r.example);
    s += rows_of("rewritten", r.rewritten);
    for (std::string_view sentence : r.sentences) s += "sentence: " + std::string(sentence) + "\n";
    s += "list prompt: " + std::string(r.list_prompt.text) + "\n";
    return s;
}

// The leading # has two uses: it makes the line a comment, and export_lesson looks for it to see
// that a section has already been replaced.
std::string comment(std::string_view entry, std::string_view why) {
    return "# " + std::string(entry) + ": " + std::string(why) + "\n";
}

int lines_in(const std::string& text) { return static_cast<int>(std::count(text.begin(), text.end(), '\n')); }

std::string colour(Colour c) { return layout::colour_name(c); }

std::string place(const PlacedText& p) {
    return "column " + std::to_string(p.column) + ", row " + std::to_string(p.row) + ": " + std::string(p.text);
}

std::string rows_text(const Rows& r) { return std::to_string(r.first) + " to " + std::to_string(r.last); }

// A screen's painting steps as the rows and placement lines of a page: text runs
// up to a line end make a row; a row cut off by a placement line ends in '\'.
class PageWriter {
public:
    std::string out;

    void screen(const PageScreen& screen) {
        steps(screen.steps);
        end_row();
        // A file leaves out the blank rows that end a screen: where they leave the
        // cursor is said by a place instead.
        if (blank_rows_ > 0) {
            // Each blank row is a single line end in out, so cutting blank_rows_ characters
            // removes just those rows. Text "Done.\n\n\n" begun at column 1, row 3 leaves two
            // blank rows and the cursor on row 6: both rows are cut and "@at: column 1, row 6"
            // stands in for them.
            out.resize(out.size() - static_cast<std::size_t>(blank_rows_));
            line("@at: column " + std::to_string(column_) + ", row " + std::to_string(row_number_));
        }
        if (!screen.keys.empty()) line("@keys: " + std::string(screen.keys));
    }

private:
    // Text of the row still open, not yet in out; a line end or end_row moves it there.
    std::string row_;
    int column_ = 1, row_number_ = 1;  // where the cursor stands
    int blank_rows_ = 0;               // the empty rows last written

    void line(const std::string& text) {
        out += text + "\n";
        // A line with text in it, placement lines included, sets the count back to 0, so it covers
        // only the blank rows at the very end of out.
        blank_rows_ = text.empty() ? blank_rows_ + 1 : 0;
    }
    // Follows the cursor as the screen would: a character in the last column takes it to column 1
    // of the next row, as a line end does, and the row number stops at kRows. The @at line that
    // replaces trailing blank rows depends on this count.
    void move(std::string_view written) {
        for (char c : written) {
            if (c == '\n' || column_ == kColumns) {
                column_ = 1;
                row_number_ = std::min(row_number_ + 1, kRows);
            } else {
                ++column_;
            }
        }
    }
    // With row_ empty nothing is written, so a placement straight after a line end adds no stray
    // blank row.
    void end_row() {
        if (!row_.empty()) line(row_ + "\\");
        row_.clear();
    }
    void placement(const std::string& text) {
        end_row();
        line(text);
    }
    void text(std::string_view t) {
        move(t);
        for (char c : t) {
            if (c == '\n') {
                line(row_);
                row_.clear();
            } else {
                row_ += c;
            }
        }
    }
    void steps(std::span<const PageStep> all) {
        for (const PageStep& s : all) {
            switch (s.kind) {
            case PageStep::Kind::Fill:
                column_ = row_number_ = 1;
                placement("@fill: " + colour(s.colours.text) + " on " + colour(s.colours.background));
                break;
            case PageStep::Kind::At:
                column_ = s.at.column;
                row_number_ = s.at.row;
                placement("@at: column " + std::to_string(s.at.column) + ", row " + std::to_string(s.at.row));
                break;
            case PageStep::Kind::Colour:
                placement("@colour: " + colour(s.colours.text));
                break;
            case PageStep::Kind::Background:
                placement("@background: " + colour(s.colours.background));
                break;
            case PageStep::Kind::Band:
                // A band leaves the cursor at column 1 of the row under it: rows 4 to 6 give row
                // 7, held at kRows when the band reaches the bottom.
                column_ = 1;
                row_number_ = std::min(s.rows.last + 1, kRows);
                placement("@band: " + colour(s.colours.background) + ", rows " + rows_text(s.rows));
                break;
            case PageStep::Kind::Caption:
                placement("@caption: rows " + rows_text(s.rows) + ": " + std::string(s.text));
                break;
            case PageStep::Kind::Named:
                // The rows are named only when they are not the whole screen, 1 to kRows.
                placement("@named: " + colour(s.colours.text) +
                          (s.rows.first == 1 && s.rows.last == kRows ? "" : ", rows " + rows_text(s.rows)));
                break;
            case PageStep::Kind::Text:
                text(s.text);
                break;
            case PageStep::Kind::Word:
                // A line end inside a key word paints nothing: the word goes on on the next row.
                for (std::size_t at = 0; at <= s.text.size();) {
                    // "inter\njection" becomes {inter} on one row and {jection} on the next. The
                    // cursor moves over the painted letters only, not over the braces or the
                    // colour name, which is written for colours other than green. An empty
                    // stretch, as after a final line end, writes no braces.
                    const std::size_t nl = std::min(s.text.find('\n', at), s.text.size());
                    move(s.text.substr(at, nl - at));
                    if (nl > at)
                        row_ += "{" + (s.colours.text == GREEN ? "" : colour(s.colours.text) + ":") +
                                std::string(s.text.substr(at, nl - at)) + "}";
                    if (nl < s.text.size()) text("\n");
                    at = nl + 1;
                }
                break;
            case PageStep::Kind::Include:
                // Included steps share the open row and the cursor, so they carry on where the
                // including screen stood and come out as ordinary lines with no mark of the
                // include.
                steps(s.steps);
                break;
            }
        }
    }
};

std::string page_body(const TeachingPage& page) {
    PageWriter w;
    for (std::size_t k = 0; k < page.screens.size(); ++k) {
        // The separator can go straight into out because screen() closes its open row before it
        // returns, so the text ends on a line end here.
        if (k > 0) w.out += "---\n";
        w.screen(page.screens[k]);
    }
    return w.out;
}

// Two null prompts are the same, and a null one differs from a real one. Where both pieces are
// empty their column and row are ignored, so prompts that differ only in the place of an empty
// piece count as equal.
bool same_prompt(const ContinuePrompt* a, const ContinuePrompt* b) {
    if (a == nullptr || b == nullptr) return a == b;
    if (a->keys != b->keys) return false;
    for (std::size_t k = 0; k < a->pieces.size(); ++k)
        if (a->pieces[k].text != b->pieces[k].text ||
            (!a->pieces[k].text.empty() &&
             (a->pieces[k].column != b->pieces[k].column || a->pieces[k].row != b->pieces[k].row)))
            return false;
    return true;
}

// The entry's prompt and where N leads, where they are not those its kind has in a
// file; `mark` leads each line ("@" on a page).
std::string entry_keys(const ContentsEntry& entry, const ContinuePrompt* prompt, OnN on_n, std::string_view mark,
                       const LessonContents& lesson) {
    std::string s;
    const std::string m(mark);
    if (!same_prompt(entry.prompt, prompt)) {
        if (entry.prompt == nullptr) {
            s += m + "prompt: none\n";
        } else {
            // Empty pieces are left out, and the keys are named only when they are not "NI".
            for (const PlacedText& piece : entry.prompt->pieces)
                if (!piece.text.empty()) s += m + "prompt: " + place(piece) + "\n";
            if (entry.prompt->keys != "NI") s += m + "prompt keys: " + std::string(entry.prompt->keys) + "\n";
        }
    }
    if (entry.on_n != on_n) s += m + "after: " + (entry.on_n == OnN::NextEntry ? "next" : "table") + "\n";
    // The chain is written by name: the first other entry whose content equals `then` gives its
    // text. If none matches, no line is written.
    if (!std::holds_alternative<std::monostate>(entry.then))
        for (const ContentsEntry& other : lesson.entries)
            if (&other != &entry && other.content == entry.then) {
                s += m + "then: " + std::string(other.text) + "\n";
                break;
            }
    return s;
}

// The pages that records refer to (a pick's lead-in, the lists a page offers), each
// written once as a [screens] section after the table's entries.
class ReferredPages {
public:
    // Pages are told apart by address. The first entry to ask fixes the name, so a page first
    // reached from entry X stays "screens of X" when a later entry refers to it.
    std::string name(const TeachingPage* page, std::string_view by) {
        for (const auto& [p, n] : pages_)
            if (p == page) return n;
        pages_.push_back({page, "screens of " + std::string(by)});
        return pages_.back().second;
    }
    // Writes the pages in the order they were first named. Call it after the last name(), or a
    // reference would have no section to lead to.
    std::string sections() const {
        std::string s;
        for (const auto& [page, n] : pages_) s += "\n[screens] " + n + "\n" + page_body(*page);
        return s;
    }

private:
    std::vector<std::pair<const TeachingPage*, std::string>> pages_;
};

// The text grows in stages and may end as a comment; the entry pointer stays, so that a replaced
// section can still be named.
struct Section {
    std::string text;
    const ContentsEntry* entry;  // the built-in entry it writes
};

// The settings of the lesson as a whole, where they are not a file's defaults.
std::string table_settings(const LessonContents& lesson) {
    // A minimal file with the same title is parsed to learn the defaults, so they follow the
    // parser and are not repeated here. This small text has to stay valid, since the lesson it
    // yields is used directly, and `plain` has to outlive d and b, which refer into it.
    const LessonFileResult plain =
        parse_lesson_file("title: " + std::string(lesson.program) + "\n[page] P\nx\n");
    const LessonContents& d = plain.lesson->contents();
    const TableLook& a = lesson.look;
    const TableLook& b = d.look;
    std::string s;
    if (a.entry_colour != b.entry_colour || a.background != b.background)
        s += "table: " + colour(a.entry_colour) + " on " + colour(a.background) + "\n";
    if (a.title != b.title || a.title_column != b.title_column || a.title_row != b.title_row)
        s += "table heading: " + place({a.title_column, a.title_row, escaped_line_ends(a.title)}) + "\n";
    if (a.first_row != b.first_row) s += "table first row: " + std::to_string(a.first_row) + "\n";
    if (a.letters_apart != b.letters_apart) s += std::string("table letters: ") + (a.letters_apart ? "apart" : "beside") + "\n";
    if (a.prompt_column != b.prompt_column) s += "table prompt column: " + std::to_string(a.prompt_column) + "\n";
    if (lesson.loading_text != d.loading_text) s += "loading: " + escaped_line_ends(lesson.loading_text) + "\n";
    if (lesson.failure_label != d.failure_label) s += "menu label: " + std::string(lesson.failure_label) + "\n";
    return s;
}

template <class Record>
std::string layout_lines(const Record& ours, const EntryContent& theirs, ReferredPages& pages, std::string_view by) {
    // The entry read back must hold the same type of record; otherwise there is nothing to compare
    // with and no lines come out.
    const auto* parsed = std::get_if<const Record*>(&theirs);
    if (parsed == nullptr) return {};
    // Describing our record has a side effect: a page it asks the name of is registered in `pages`
    // and so gets a [screens] section. The parsed side answers "?" and registers nothing, because
    // its pages belong to the draft, which is gone by the time the sections are written.
    const layout::PageName name = [&](const TeachingPage* page) { return pages.name(page, by); };
    const layout::PageName none = [](const TeachingPage*) { return std::string("?"); };
    std::string s;
    for (const auto& [key, value] : layout::differences(layout::describe(ours, name), layout::describe(**parsed, none)))
        s += key + ": " + value + "\n";
    return s;
}

}  // namespace

std::string export_lesson(const LessonContents& lesson) {
    const std::string head = "# The built-in lesson " + std::string(lesson.program) +
                             " as a lesson file: copy it, edit it, check it with zeb --check.\n"
                             "title: " + std::string(lesson.program) + "\n" + table_settings(lesson);
    std::vector<Section> sections;
    // Sections are kept in table order, one for each entry, so that sections[k] and entry k belong
    // together; the draft comparison below relies on it. A page gets only its heading here,
    // because its @ lines have to go in ahead of its rows.
    for (const ContentsEntry& entry : lesson.entries) {
        const EntryContent& c = entry.content;
        std::string s;
        if (entry.kind == EntryKind::MainMenu) s = "[menu] " + std::string(entry.text) + "\n";
        else if (entry.kind == EntryKind::Exit) s = "[exit] " + std::string(entry.text) + "\n";
        else if (std::holds_alternative<PageFunction>(c)) s = "[footnotes] " + std::string(entry.text) + "\n";
        else if (std::holds_alternative<const TeachingPage*>(c)) s = "[page] " + std::string(entry.text) + "\n";
        else if (const auto* d = std::get_if<const MarkingDrill*>(&c)) s = drill_section(entry.text, **d);
        else if (const auto* e = std::get_if<const ParagraphExercise*>(&c)) s = paragraph_section(entry.text, **e);
        else if (const auto* p = std::get_if<const SentencePick*>(&c)) s = pick_section(entry.text, **p);
        else if (const auto* r = std::get_if<const RewritingExercise*>(&c)) s = rewrite_section(entry.text, **r);
        sections.push_back({s, &entry});
    }
    // Each entry's prompt and chain, as a file with no such lines would give them.
    ReferredPages pages;
    {
        std::string file = head;
        for (const Section& s : sections) file += "\n" + s.text;
        // Pages are still bare headings at this point. The draft serves the exercises: it shows
        // which prompt, chain and layout each would have if the file said nothing about them.
        const LessonFileResult plain = parse_lesson_draft(file);
        for (std::size_t k = 0; k < sections.size(); ++k) {
            const ContentsEntry& ours = *sections[k].entry;
            const ContentsEntry* theirs =
                plain.lesson && k < plain.lesson->contents().entries.size() ? &plain.lesson->contents().entries[k] : nullptr;
            std::string& s = sections[k].text;
            if (const auto* page = std::get_if<const TeachingPage*>(&ours.content)) {
                // A page that ends on a prompt of its own is expected to have none in its entry,
                // other pages to have kDrillPrompt; entry_keys writes only what departs from that.
                const bool own = ends_on_own_prompt(**page);
                s += entry_keys(ours, own ? nullptr : &kDrillPrompt, OnN::NextEntry, "@", lesson);
                if ((*page)->lists) s += "@lists: " + pages.name((*page)->lists, ours.text) + "\n";
                s += page_body(**page);
                continue;
            }
            if (theirs == nullptr || ours.kind == EntryKind::MainMenu || ours.kind == EntryKind::Exit ||
                std::holds_alternative<PageFunction>(ours.content))
                continue;
            s += entry_keys(ours, theirs->prompt, theirs->on_n, "", lesson);
            std::visit(
                [&](const auto& record) {
                    using R = std::remove_cvref_t<decltype(record)>;
                    // The choice is made at compile time: with a plain if, layout_lines would have
                    // to compile for the variant's other alternatives too.
                    if constexpr (std::is_same_v<R, const MarkingDrill*> || std::is_same_v<R, const ParagraphExercise*> ||
                                  std::is_same_v<R, const SentencePick*> || std::is_same_v<R, const RewritingExercise*>)
                        s += layout_lines(*record, theirs->content, pages, ours.text);
                },
                ours.content);
        }
    }
    // A section the format cannot hold as it stands becomes a comment that says why,
    // so that the file written always passes the check.
    for (int round = 0; round < 20; ++round) {
        std::string file = head;
        std::vector<int> first_lines;
        for (const Section& s : sections) {
            file += "\n";
            first_lines.push_back(lines_in(file) + 1);
            file += s.text;
        }
        file += pages.sections();
        const LessonFileResult result = parse_lesson_file(file);
        if (result.errors.empty()) return file;
        std::set<std::size_t> dropped;
        for (const LessonFileError& error : result.errors) {
            std::size_t k = 0;
            while (k + 1 < first_lines.size() && first_lines[k + 1] <= error.line) ++k;
            // A section is replaced once at most, so its first error in the round supplies the
            // reason.
            if (!dropped.insert(k).second || sections[k].text.starts_with('#')) continue;
            sections[k].text = comment(sections[k].entry->text, "not exported, its form is its own: " + error.message);
        }
    }
    // Reached when errors remain after twenty rounds: the title and table settings are returned
    // without sections.
    return head;
}

// The match is exact, capitals included: "noun" finds nothing where "NOUN" does.
const LessonContents* built_in_lesson(std::string_view program) {
    for (const LessonContents* lesson : kBuiltIn)
        if (lesson->program == program) return lesson;
    return nullptr;
}

int export_lesson_command(std::string_view program, std::ostream& out, std::ostream& err) {
    const LessonContents* lesson = built_in_lesson(program);
    // An unknown name returns before anything goes to `out`, so a redirected file stays empty.
    if (lesson == nullptr) {
        err << "zeb: --export takes a lesson: NOUN, PRONOUN, ADJECTIVE, VERB, ADVERB, PREPOSIT, CONJUNCT, INTERJEC\n";
        return 2;
    }
    out << export_lesson(*lesson);
    return 0;
}

}  // namespace zeb
