#pragma once
// The lesson shell: title screen, table of contents and the chain of pages that N
// follows. One routine for every lesson; each lesson is a LessonContents.

#include <array>
#include <span>
#include <string_view>

#include "lessons/entry_content.hpp"
#include "lessons/last_key.hpp"
#include "lessons/screen_parts.hpp"
#include "screen/colour.hpp"
#include "screen/console.hpp"

namespace zeb {

// Written in GREEN over the screen a routine left, then waits for `keys`.
struct ContinuePrompt {
    std::array<PlacedText, 3> pieces;  // a piece without text is not used
    std::string_view keys;             // "NI", or "I" after the last page of a chain
};

// After the marking drills.
inline constexpr ContinuePrompt kDrillPrompt{
    .pieces = {{{.column = 1, .row = 24, .text = "     Type N for NEXT page;  I for Index.  "}}},
    .keys = "NI"};
// Beside the summary of a word-list exercise (and of some extra exercises).
inline constexpr ContinuePrompt kSummaryPrompt{
    .pieces = {{{.column = 59, .row = 17, .text = "When you are ready,"},
                {.column = 59, .row = 19, .text = "type N for NEXT page"},
                {.column = 59, .row = 21, .text = "or I for INDEX."}}},
    .keys = "NI"};
// Beside the summary of a sentence-pick exercise.
inline constexpr ContinuePrompt kSentenceSummaryPrompt{
    .pieces = {{{.column = 59, .row = 17, .text = "When you are ready,"},
                {.column = 59, .row = 19, .text = "type N for NEXT "},
                {.column = 59, .row = 21, .text = "or I for INDEX."}}},
    .keys = "NI"};
// Beside the summary of the last extra exercise: nothing follows but the table.
inline constexpr ContinuePrompt kLastSummaryPrompt{
    .pieces = {{{.column = 59, .row = 17, .text = "When you are ready,"},
                {.column = 59, .row = 19, .text = "type I for INDEX."}}},
    .keys = "I"};

// What a table entry does when chosen.
enum class EntryKind {
    Page,       // its content; then `prompt`, or the table when there is none
    KeyedPage,  // its content ends on its own N/I prompt and leaves the key in last_key
    MainMenu,   // starts the main menu program in place of the lesson
    Exit,       // back to the operating system
};

// What N does after an entry's page: nothing (N is not offered), or the entry
// below it in the table runs.
enum class OnN { NotOffered, NextEntry };

// An entry's letter is its place in the table, from A.
struct ContentsEntry {
    std::string_view text;
    EntryKind kind = EntryKind::Page;
    EntryContent content{};
    EntryContent then{};  // runs straight after `content`, no prompt between
    const ContinuePrompt* prompt = nullptr;
    OnN on_n = OnN::NotOffered;
};

// Entries read like the table they draw: each names the page or the exercise
// record it runs.
constexpr ContentsEntry content_entry(std::string_view text, EntryContent content,
                                      const ContinuePrompt* prompt, OnN on_n, EntryContent then = {}) {
    return {.text = text,
            .kind = ends_on_own_prompt(content) ? EntryKind::KeyedPage : EntryKind::Page,
            .content = content,
            .then = then,
            .prompt = prompt,
            .on_n = on_n};
}
constexpr ContentsEntry page_entry(std::string_view text, const TeachingPage& page, const ContinuePrompt& prompt,
                                   OnN on_n = OnN::NotOffered) {
    return content_entry(text, &page, &prompt, on_n);
}
// A drill, a word list or a sentence pick, then the shell's prompt.
template <class Record>
constexpr ContentsEntry exercise_entry(std::string_view text, const Record& record, const ContinuePrompt& prompt,
                                       OnN on_n = OnN::NotOffered) {
    return content_entry(text, &record, &prompt, on_n);
}
// A rewriting exercise, which ends on its own prompt.
constexpr ContentsEntry exercise_entry(std::string_view text, const RewritingExercise& exercise, OnN on_n) {
    return content_entry(text, &exercise, nullptr, on_n);
}
// A page after which the table comes back; `then`, when given, follows it at once.
constexpr ContentsEntry page_then_table(std::string_view text, PageFunction page) {
    return content_entry(text, page, nullptr, OnN::NotOffered);
}
constexpr ContentsEntry page_then_table(std::string_view text, const TeachingPage& page,
                                        const ParagraphExercise& then) {
    return content_entry(text, &page, nullptr, OnN::NotOffered, &then);
}
// A review exercise, which ends on its own I: the table follows.
constexpr ContentsEntry exercise_then_table(std::string_view text, const ParagraphExercise& review) {
    return content_entry(text, &review, nullptr, OnN::NotOffered);
}
// A page that ends on its own N-or-I prompt.
constexpr ContentsEntry keyed_page(std::string_view text, const TeachingPage& page, OnN on_n) {
    ContentsEntry entry = content_entry(text, &page, nullptr, on_n);
    entry.kind = EntryKind::KeyedPage;
    return entry;
}
constexpr ContentsEntry main_menu_entry(std::string_view text) {
    return {.text = text, .kind = EntryKind::MainMenu};
}
constexpr ContentsEntry exit_entry(std::string_view text) { return {.text = text, .kind = EntryKind::Exit}; }

// The letter of the table's entry at `index` (from 0).
constexpr char entry_letter(std::size_t index) { return static_cast<char>('A' + index); }

struct TableLook {
    Colour background;
    int title_column;
    int title_row;
    std::string_view title;
    int first_row;       // of the entries
    Colour entry_colour;
    // false: each row holds the letter and the text, in the entry colour.
    // true: each row holds the text alone; the letters follow in WHITE to its left.
    bool letters_apart;
    int prompt_column;   // of "Type the letter of your choice.   " on row 22
};

struct LessonContents {
    std::string_view program;                // "NOUN": what the record files results under
    TableLook look;
    std::span<const ContentsEntry> entries;  // in table order
    std::string_view loading_text;           // written while the main menu starts
    std::string_view failure_label;          // names the main menu when its start fails
};

// A prompt written in pieces beside other text (a summary's two lists) would be
// read row by row in pieces among that text: where the screen is read aloud, its
// rows are said without the prompt, and the prompt whole after the screen's last row.
void describe_prompt_beside(Console& con, const ContinuePrompt& prompt);

// Paints the table of contents and returns the letter chosen, as typed.
int show_contents(Console& con, const LessonContents& lesson);

// The whole lesson program: title screen, then the table for ever. Ends through
// the exit entry or by starting the main menu.
[[noreturn]] void run_lesson(Console& con, const LessonContents& lesson);

}  // namespace zeb
