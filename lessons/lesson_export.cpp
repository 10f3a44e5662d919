#include "lessons/lesson_export.hpp"

#include <algorithm>
#include <set>
#include <variant>
#include <vector>

#include "lessons/adjective/entries.hpp"
#include "lessons/adverb/entries.hpp"
#include "lessons/conjunction/entries.hpp"
#include "lessons/interjection/entries.hpp"
#include "lessons/lesson_file.hpp"
#include "lessons/noun/entries.hpp"
#include "lessons/preposition/entries.hpp"
#include "lessons/pronoun/entries.hpp"
#include "lessons/verb/entries.hpp"

namespace zeb {

namespace {

const LessonContents* const kBuiltIn[] = {&kNounContents,  &kPronounContents,     &kAdjectiveContents,
                                          &kVerbContents,  &kAdverbContents,      &kPrepositionContents,
                                          &kConjunctionContents, &kInterjectionContents};

std::string trimmed_title(std::string_view text) {
    while (!text.empty() && (text.front() == ' ')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '.' || text.back() == '-')) text.remove_suffix(1);
    return std::string(text);
}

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
        if (!item.rest.empty()) word = "{" + word + "}" + std::string(item.rest);
        if (item.red == RedWord::Quoted) word = "\"" + word + "\"";
        s += "item: " + std::string(1, item.expected) + " " + word + " | " + std::string(item.praise) + " | " +
             escaped_line_ends(item.reason) + " | " + std::string(item.closing) + "\n";
    }
    s += "feedback column: " + std::to_string(d.feedback_column) + "\n";
    s += "study again: " + std::string(d.study_again) + "\n";
    return s;
}

std::string words_lines(std::string_view key, const std::vector<std::string_view>& words) {
    std::string s;
    for (std::size_t k = 0; k < words.size(); k += 10) {
        s += std::string(key) + ": ";
        for (std::size_t j = k; j < words.size() && j < k + 10; ++j) s += (j > k ? ", " : "") + std::string(words[j]);
        s += "\n";
    }
    return s;
}

std::string paragraph_section(std::string_view entry, const ParagraphExercise& e) {
    const bool review = e.listed.empty();
    std::string title = e.instructions ? trimmed_title(e.instructions->text.heading.text)
                        : e.page.instructions ? trimmed_title(e.page.instructions->heading.text)
                                              : std::string(entry);
    std::string s = std::string(review ? "[review] " : "[list] ") + title + "\nentry: " + std::string(entry) + "\n";
    const Instructions* text = e.instructions ? &e.instructions->text : e.page.instructions ? &*e.page.instructions : nullptr;
    if (text)
        for (std::size_t k = 1; k < text->rows.size(); ++k) s += "direction: " + std::string(text->rows[k].text) + "\n";
    for (std::string_view row : e.page.paragraph.rows) s += "paragraph: " + std::string(row) + "\n";
    s += words_lines(review ? "answers" : "words", review ? e.numbered_answers : e.listed);
    if (!e.grade.go_back.empty()) s += "go back: " + std::string(e.grade.go_back) + "\n";
    return s;
}

std::string pick_section(std::string_view entry, const SentencePick& p) {
    std::string s = "[pick] " + trimmed_title(p.title) + "\nentry: " + std::string(entry) + "\n";
    std::string directions;
    for (const TextPiece& piece : p.directions)
        directions += piece.colour == RED ? "{" + std::string(piece.text) + "}" : std::string(piece.text);
    std::size_t start = 0;
    for (std::size_t nl; (nl = directions.find('\n', start)) != std::string::npos; start = nl + 1)
        s += "direction: " + directions.substr(start, nl - start) + "\n";
    if (start < directions.size()) s += "direction: " + directions.substr(start) + "\n";
    if (p.case_rule == CaseRule::Matters) s += "capitals: count\n";
    for (const SentencePickItem& item : p.items)
        s += "item: " + std::string(item.sentence) + " | " + std::string(item.answer) + "\n";
    s += "go back: " + std::string(p.go_back) + "\n";
    return s;
}

// Each row of a text with its own line ends, the last one's end left out.
std::string rows_of(std::string_view key, std::string_view text) {
    if (text.ends_with('\n')) text.remove_suffix(1);
    std::string s;
    std::size_t start = 0;
    for (std::size_t nl; (nl = text.find('\n', start)) != std::string_view::npos; start = nl + 1)
        s += std::string(key) + ": " + std::string(text.substr(start, nl - start)) + "\n";
    return s + std::string(key) + ": " + std::string(text.substr(start)) + "\n";
}

std::string rewrite_section(std::string_view entry, const RewritingExercise& r) {
    std::string s = "[rewrite] " + trimmed_title(r.heading.text) + "\nentry: " + std::string(entry) + "\n";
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

std::string comment(std::string_view entry, std::string_view why) {
    return "# " + std::string(entry) + ": " + std::string(why) + "\n";
}

int lines_in(const std::string& text) { return static_cast<int>(std::count(text.begin(), text.end(), '\n')); }

}  // namespace

std::string export_lesson(const LessonContents& lesson) {
    const std::string head = "# The built-in lesson " + std::string(lesson.program) +
                             " as a lesson file: copy it, edit it, check it with zeb --check.\n"
                             "title: " + std::string(lesson.program) + "\n";
    std::vector<std::string> sections;
    for (const ContentsEntry& entry : lesson.entries) {
        const EntryContent& c = entry.content;
        if (entry.kind == EntryKind::MainMenu || entry.kind == EntryKind::Exit) continue;
        if (const auto* d = std::get_if<const MarkingDrill*>(&c)) sections.push_back(drill_section(entry.text, **d));
        else if (const auto* e = std::get_if<const ParagraphExercise*>(&c)) sections.push_back(paragraph_section(entry.text, **e));
        else if (const auto* p = std::get_if<const SentencePick*>(&c)) sections.push_back(pick_section(entry.text, **p));
        else if (const auto* r = std::get_if<const RewritingExercise*>(&c)) sections.push_back(rewrite_section(entry.text, **r));
        else if (entry.text != "FOOTNOTES")
            sections.push_back(comment(entry.text, "a teaching page drawn in a layout of its own; not exported"));
    }
    // A section the format cannot hold as it stands becomes a comment that says why,
    // so that the file written always passes the check.
    for (int round = 0; round < 20; ++round) {
        std::string file = head;
        std::vector<int> first_lines;
        for (const std::string& s : sections) {
            file += "\n";
            first_lines.push_back(lines_in(file) + 1);
            file += s;
        }
        const LessonFileResult result = parse_lesson_file(file);
        if (result.errors.empty()) return file;
        std::set<std::size_t> dropped;
        for (const LessonFileError& error : result.errors) {
            std::size_t k = 0;
            while (k + 1 < first_lines.size() && first_lines[k + 1] <= error.line) ++k;
            if (!dropped.insert(k).second || sections[k].starts_with('#')) continue;
            const std::string entry_row = sections[k].substr(sections[k].find("entry: ") + 7);
            sections[k] = comment(entry_row.substr(0, entry_row.find('\n')),
                                  "not exported, its form is its own: " + error.message);
        }
    }
    return head;
}

const LessonContents* built_in_lesson(std::string_view program) {
    for (const LessonContents* lesson : kBuiltIn)
        if (lesson->program == program) return lesson;
    return nullptr;
}

int export_lesson_command(std::string_view program, std::ostream& out, std::ostream& err) {
    const LessonContents* lesson = built_in_lesson(program);
    if (lesson == nullptr) {
        err << "zeb: --export takes a lesson: NOUN, PRONOUN, ADJECTIVE, VERB, ADVERB, PREPOSIT, CONJUNCT, INTERJEC\n";
        return 2;
    }
    out << export_lesson(*lesson);
    return 0;
}

}  // namespace zeb
