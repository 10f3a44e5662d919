/*
 * Draws a lesson's table of contents, turns the typed letter into an entry, and follows the chain
 * of entries that N leads through until it comes back to the table. run_lesson holds the loop:
 * show_contents yields a letter, find_entry maps it to an entry, and run_entry returns the next
 * entry or nullptr for the table. One last_key passes through the whole run, so a page that ends
 * on its own prompt can tell run_entry which key ended it. A link may put an entry ahead of the
 * first table.
 */
#include "lessons/shell.hpp"

#include <algorithm>
#include <map>
#include <string>

#include "lessons/exercise_result.hpp"
#include "lessons/exercise_screens.hpp"
#include "lessons/practice.hpp"
#include "lessons/text.hpp"
#include "screen/open_target.hpp"
#include "screen/helpers.hpp"

namespace zeb {

namespace {

constexpr Format<0> kTablePrompt = "Type the letter of your choice.   ";

// Matches without regard to case, since the key comes back as typed. Gives nullptr when no entry
// has that letter.
const ContentsEntry* find_entry(const LessonContents& lesson, int letter) {
    for (std::size_t i = 0; i < lesson.entries.size(); ++i)
        if (entry_letter(i) == key_upper(letter)) return &lesson.entries[i];
    return nullptr;
}

// The text starts at column 28 when the letters are drawn apart, and at column 29 otherwise (23
// spaces, the letter, 4 spaces).
std::string entry_row(const TableLook& look, const ContentsEntry& e, char letter) {
    if (look.letters_apart) return std::string(27, ' ') + std::string(e.text);
    return std::string(23, ' ') + letter + std::string(4, ' ') + std::string(e.text);
}

}  // namespace

// Reads the prompt's rows back from video memory, so the pieces must already be on the screen.
void describe_prompt_beside(Console& con, const ContinuePrompt& prompt) {
    const VideoMemory& video = con.video();
    std::map<int, std::string> words;  // each row of a piece, without it
    std::string whole;
    bool beside = false;
    for (const PlacedText& piece : prompt.pieces) {
        if (piece.text.empty()) continue;
        whole += (whole.empty() ? "" : " ") + spoken(piece.text);
        const std::string row = video.row_text(piece.row);
        const std::size_t from = static_cast<std::size_t>(piece.column - 1);
        // Columns count from 1 and string positions from 0: a piece at column 59 starts at 58. The
        // min keeps substr(to) within a short row, where it would otherwise throw.
        const std::size_t to = std::min(row.size(), from + piece.text.size());
        words[piece.row] = spoken(row.substr(0, from) + " " + row.substr(to));
        beside = beside || !words[piece.row].empty();
    }
    // A prompt with its rows to itself reads well as it stands, so no row is described.
    if (!beside) return;
    int last = kRows;
    while (last > 1 && spoken(video.row_text(last)).empty()) --last;
    // The last row may lie below the prompt and so not be in the map yet. If it is a prompt row,
    // its words without the piece are kept; reading it again would say the prompt twice.
    if (!words.contains(last)) words[last] = spoken(video.row_text(last));
    words[last] += (words[last].empty() ? "" : " ") + whole;
    for (const auto& [row, said] : words) con.describe_row(row, trimmed(video.row_text(row)), said);
}

namespace {

int show_prompt(Console& con, const ContinuePrompt& prompt) {
    con.set_text_color(GREEN);
    for (const PlacedText& piece : prompt.pieces)
        if (!piece.text.empty()) write_placed(con, piece);
    describe_prompt_beside(con, prompt);
    return await_key(con, prompt.keys);
}

// What the record files the results of `content` under: the entry that runs it
// alone, if there is one (Review Exercise B, also run straight after page 14).
std::string_view entry_text_of(const LessonContents& lesson, const EntryContent& content,
                               std::string_view otherwise) {
    for (const ContentsEntry& e : lesson.entries)
        if (e.kind == EntryKind::Page && e.content == content) return e.text;
    return otherwise;
}

void name_exercise(Console& con, const LessonContents& lesson, std::string_view text) {
    con.set_exercise_name(lesson.program, exercise_name(text));
}

// Runs one entry; returns the entry that N leads to, or nullptr for the table.
const ContentsEntry* run_entry(Console& con, const LessonContents& lesson,
                               const ContentsEntry& entry, LastKey& last_key) {
    // The letter comes from the entry's position in the span, so `entry` must refer to an element
    // of lesson.entries, not to a copy.
    if (entry.kind == EntryKind::Page || entry.kind == EntryKind::KeyedPage)
        con.note_place(lesson.program, entry_letter(static_cast<std::size_t>(&entry - lesson.entries.data())));
    switch (entry.kind) {
    // There is no break here or after the exit: control is not expected back from either call.
    case EntryKind::MainMenu:
        start_main_menu(con, lesson.loading_text, lesson.failure_label);
    case EntryKind::Exit:
        exit_to_dos(con);
    case EntryKind::KeyedPage:
        name_exercise(con, lesson, entry.text);
        run_content(con, entry.content, last_key);
        if (is_key(last_key, 'I')) return nullptr;
        break;
    case EntryKind::Page: {
        name_exercise(con, lesson, entry.text);
        run_content(con, entry.content, last_key);
        if (!std::holds_alternative<std::monostate>(entry.then)) {
            // The second part is filed under its own table entry where it has one, so the name
            // must change before it runs.
            name_exercise(con, lesson, entry_text_of(lesson, entry.then, entry.text));
            run_content(con, entry.then, last_key);
        }
        // The exercise's own summary and prompt first, as always; practice of what
        // it missed comes after them, when the student has it on.
        const bool n_offered = entry.prompt != nullptr && entry.prompt->keys.find('N') != std::string_view::npos;
        const int key = entry.prompt == nullptr ? 'I' : show_prompt(con, *entry.prompt);
        if (entry.prompt == nullptr) {
            practise_missed(con, key, false);
            return nullptr;
        }
        // The key that practise_missed returns decides, not the one typed at the prompt.
        if (is_key(practise_missed(con, key, n_offered), 'I')) return nullptr;
        break;
    }
    }
    // Reached when the key was not I. N from the table's last entry finds nothing below it and
    // gives nullptr too.
    if (entry.on_n == OnN::NotOffered) return nullptr;
    const auto next = static_cast<std::size_t>(&entry - lesson.entries.data()) + 1;
    return next < lesson.entries.size() ? &lesson.entries[next] : nullptr;
}

}  // namespace

int show_contents(Console& con, const LessonContents& lesson) {
    const TableLook& look = lesson.look;
    con.note_place(lesson.program, 0);
    con.set_text_background(look.background);
    con.set_text_color(BLACK);
    fill_screen(con);
    con.go_to(look.title_column, look.title_row);
    con.write_text(look.title);

    con.set_text_color(look.entry_colour);
    con.go_to(1, look.first_row);
    // Collects the keys to wait for: three entries give "ABC".
    std::string letters;
    for (std::size_t i = 0; i < lesson.entries.size(); ++i) {
        const ContentsEntry& e = lesson.entries[i];
        con.write_text(entry_row(look, e, entry_letter(i)));
        if (i + 1 < lesson.entries.size()) con.put_text("\n");
        letters += entry_letter(i);
    }
    if (look.letters_apart) {
        con.set_text_color(WHITE);
        for (std::size_t i = 0; i < lesson.entries.size(); ++i) {
            // Entry i stands on first_row + i, which holds because the first pass wrote one row
            // per entry.
            con.go_to(22, look.first_row + static_cast<int>(i));
            con.write_text(std::string(1, entry_letter(i)));
        }
    }

    // The blue band starts at row 20, so the entries have to end above it: with first_row 8, there
    // is room for twelve.
    con.go_to(1, 20);
    con.set_text_background(BLUE);
    for (int i = 0; i < 4; ++i) blank_row(con);
    con.set_text_color(GREEN);
    con.go_to(look.prompt_column, 22);
    con.put_text(kTablePrompt);
    return await_key(con, letters);
}

namespace {

// The entry that a link names, when it names one of this lesson's pages or
// exercises; nothing otherwise (the table comes instead).
const ContentsEntry* linked_entry(Console& con, const LessonContents& lesson) {
    const std::optional<OpenTarget> target = parse_open_target(con.take_open());
    // Entry 0 means the table itself, the same value show_contents passes to note_place.
    if (!target || target->program != lesson.program || target->entry == 0) return nullptr;
    const ContentsEntry* entry = find_entry(lesson, target->entry);
    // A link can't start the main menu or leave the lesson; such a target brings up the table.
    if (entry == nullptr || entry->kind == EntryKind::MainMenu || entry->kind == EntryKind::Exit) return nullptr;
    return entry;
}

}  // namespace

void run_lesson(Console& con, const LessonContents& lesson) {
    show_title(con, kLessonTitle);
    LastKey last_key = 0;
    // A link's entry starts as if chosen from the table: in the colours and at the
    // place the table leaves (GREEN on BLUE, after its prompt).
    const ContentsEntry* linked = linked_entry(con, lesson);
    if (linked != nullptr) {
        con.set_text_background(BLUE);
        con.set_text_color(GREEN);
        // The prompt is 34 characters long, so with prompt_column 20 the cursor goes to column 54.
        con.go_to(lesson.look.prompt_column + static_cast<int>(std::string_view(kTablePrompt.text()).size()), 22);
    }
    // The linked entry's chain runs to its end before the table is first drawn.
    for (const ContentsEntry* entry = linked; entry != nullptr;) entry = run_entry(con, lesson, *entry, last_key);
    for (;;) {
        // A null entry skips the inner loop, and the table is painted again.
        const ContentsEntry* entry = find_entry(lesson, show_contents(con, lesson));
        while (entry != nullptr) entry = run_entry(con, lesson, *entry, last_key);
    }
}

}  // namespace zeb
