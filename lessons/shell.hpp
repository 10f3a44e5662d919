#pragma once
// The lesson shell: title screen, table of contents and the chain of pages that N
// follows. One routine for all three lessons; each lesson is a LessonContents.

#include <array>
#include <span>
#include <string_view>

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
    Page,       // `action`; then `prompt`, or the table when there is none
    KeyedPage,  // `keyed_action` ends on its own N/I prompt and leaves the key in last_key
    MainMenu,   // starts the main menu program in place of the lesson
    Exit,       // back to the operating system
};

struct ContentsEntry {
    char letter = 0;
    std::string_view text;
    EntryKind kind = EntryKind::Page;
    void (*action)(Console&) = nullptr;
    void (*then)(Console&) = nullptr;  // runs straight after `action`, no prompt between
    int (*keyed_action)(Console&, LastKey&) = nullptr;
    const ContinuePrompt* prompt = nullptr;
    char next = 0;  // the entry that N leads to; 0 when N is not offered
};

// Entries read like the table they draw.
constexpr ContentsEntry page_entry(char letter, std::string_view text, void (*action)(Console&),
                             const ContinuePrompt& prompt, char next = 0) {
    return {.letter = letter, .text = text, .action = action, .prompt = &prompt, .next = next};
}
// A page after which the table comes back; `then`, when given, follows it at once.
constexpr ContentsEntry page_then_table(char letter, std::string_view text,
                                        void (*action)(Console&),
                                        void (*then)(Console&) = nullptr) {
    return {.letter = letter, .text = text, .action = action, .then = then};
}
constexpr ContentsEntry keyed_page(char letter, std::string_view text,
                                   int (*action)(Console&, LastKey&), char next) {
    return {.letter = letter, .text = text, .kind = EntryKind::KeyedPage, .keyed_action = action,
            .next = next};
}
constexpr ContentsEntry main_menu_entry(char letter, std::string_view text) {
    return {.letter = letter, .text = text, .kind = EntryKind::MainMenu};
}
constexpr ContentsEntry exit_entry(char letter, std::string_view text) {
    return {.letter = letter, .text = text, .kind = EntryKind::Exit};
}

struct TableLook {
    Colour background;
    int title_column;
    int title_row;
    std::string_view title;
    int first_row;       // of the entries
    Colour entry_colour;
    // false: each row is 23 blanks, the letter, 4 blanks and the text.
    // true: each row is 27 blanks and the text; the letters follow in WHITE at column 22.
    bool letters_apart;
    int prompt_column;   // of "Type the letter of your choice.   " on row 22
};

struct LessonContents {
    std::string_view program;                // "NOUN": what the record files results under
    TableLook look;
    std::span<const ContentsEntry> entries;  // in table order, letters from A
    std::string_view loading_text;           // written while the main menu starts
    std::string_view failure_label;          // names the main menu when its start fails
};

// Paints the table of contents and returns the letter chosen, as typed.
int show_contents(Console& con, const LessonContents& lesson);

// The whole lesson program: title screen, then the table for ever. Ends through
// the exit entry or by starting the main menu.
[[noreturn]] void run_lesson(Console& con, const LessonContents& lesson);

}  // namespace zeb
