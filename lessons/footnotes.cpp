/*
 * Holds the texts of the five footnotes and runs the screens that show them. show_footnotes paints
 * the menu, waits for a letter, hands the chosen note to show_note and paints the menu again when
 * that returns, until R is typed. Both screens start from the same red fill, so neither depends on
 * what was there before. A note's position in kFootnotes decides its letter, its menu row and the
 * key that opens it, so the order of the array matters.
 */
#include "lessons/footnotes.hpp"

#include <string>

#include "screen/helpers.hpp"

namespace zeb {

// Index 0 is letter B, so the third entry is D, the letter that the last note's text sends the
// student to; moving entries means changing that text too. Each menu_text ends in a line end,
// which takes the menu to its next row. Each `lines` carries its own blanks and must have "NOTE:
// " in its first row for note_indent to work.
const std::array<Footnote, 5> kFootnotes{{
    {.menu_text = "- Terms \"Enter\" or \"Carriage Return\"\n",
     .lines =
         "            NOTE:  Some computers call the big key for\n"
         "                   going to the beginning of the next\n"
         "                   line the \"Carriage Return\" key.  Others\n"
         "                   call it the \"Enter\" key.  Both names\n"
         "                   stand for the same key.  In this tutorial\n"
         "                   it is called the \"Enter\" key."},
    {.menu_text = "- Computer checking of exercises\n",
     .lines =
         "                      NOTE:  When you hit the space bar, the\n"
         "                             computer puts a space on the\n"
         "                             screen.  A space looks like\n"
         "                             nothing at all, but the computer\n"
         "                             counts it just as it counts a\n"
         "                             letter.  If you type two words\n"
         "                             where only one word belongs and\n"
         "                             then erase the second word, be\n"
         "                             sure to erase the space in front\n"
         "                             of it too.  Otherwise the computer\n"
         "                             will mark your answer wrong."},
    {.menu_text = "- Printing what is on the screen\n",
     .lines =
         "            NOTE:  There might be times when you want to\n"
         "                   keep a copy of what is on the screen.\n"
         "                   For example, you may want to show the\n"
         "                   results of an exercise to your teacher\n"
         "                   or to your parents.\n\n"
         "                   To print a copy of the screen, hold\n"
         "                   down the \"Shift\" key and press the\n"
         "                   \"PrtSc\" key.  Everything that is on\n"
         "                   the screen will be printed."},
    {.menu_text = "- Using only one disk drive     \n",
     .lines =
         "           NOTE:  If you only have one disk drive, the Main Menu\n"
         "                  cannot load the lessons on the adverb, the\n"
         "                  preposition, the conjunction, and the interjection.\n\n"
         "                  To use one of these lessons, put Disk #2 in the\n"
         "                  drive, type the name of the part of speech at\n"
         "                  the DOS prompt (for example, ADVERB) and press Enter."},
    {.menu_text = "- Reviewing lists               \n",
     .lines =
         "            NOTE:  Sometimes before an exercise you are\n"
         "                   offered a review of a list.  You must\n"
         "                   go through the whole review before\n"
         "                   you go on to the exercise, so look\n"
         "                   at each list carefully.\n\n"
         "                   If you need a list during an exercise,\n"
         "                   print it from the screen before you\n"
         "                   start.  Footnote D tells you how."},
}};

// The position of "NOTE:  " is the number of blanks before it, since it stands in the first row.
// Adding its 7 characters gives the column count before the text: 12 + 7 = 19 for the first note,
// 22 + 7 = 29 for the second.
std::size_t note_indent(const Footnote& note) {
    constexpr std::string_view kNote = "NOTE:  ";
    return note.lines.find(kNote) + kNote.size();
}

namespace {

// Kept out of kFootnotes because it opens no note and has its own letter, R. It is the last row,
// so it needs no line end.
constexpr std::string_view kReturnLine = "- RETURN to Index";

// Leaves GREEN on RED in force, and both callers write their first text without setting a colour.
void paint_red_screen(Console& con) {
    con.set_text_background(RED);
    con.set_text_color(GREEN);
    fill_screen(con);
}

void show_menu(Console& con) {
    paint_red_screen(con);
    con.go_to(1, 6);
    con.put_text("          The following is a list of footnotes.  Type the letter\n");
    con.put_text("          of the one you want to read:\n\n");
    con.go_to(1, 10);
    // These 29 blanks put the "-" of each entry in column 30.
    const std::string indent(29, ' ');
    for (const Footnote& note : kFootnotes) con.write_text(indent + std::string(note.menu_text));
    con.write_text(indent + std::string(kReturnLine));

    // The letters go in after the entries, because the blanks of the indent would wipe out
    // anything already in column 27.
    con.set_text_color(YELLOW);
    for (std::size_t i = 0; i < kFootnotes.size(); ++i) {
        con.go_to(27, 10 + static_cast<int>(i));
        con.write_text(std::string(1, footnote_letter(i)));
    }
    // R stands one row below the last note's letter: row 15 with five notes.
    con.go_to(27, 10 + static_cast<int>(kFootnotes.size()));
    con.put_text("R");
}

}  // namespace

void show_note(Console& con, const Footnote& note) {
    paint_red_screen(con);
    con.go_to(1, 6);
    con.write_text(note.lines);
    con.set_text_color(LIGHTBLUE);
    // The prompt's row is fixed, so a note may fill rows 6 to 21 at most. The longest, with eleven
    // rows, ends on row 16.
    con.go_to(1, 22);
    con.write_text(std::string(note_indent(note), ' ') + "Type R to RETURN.      ");
    await_key(con, "R");
}

void show_footnotes(Console& con) {
    // Builds "BCDEFR" from the array, so a new note gets its key without a change here. R would
    // clash with a note only at the seventeenth, since 'B' + 16 is 'R'.
    std::string letters;
    for (std::size_t i = 0; i < kFootnotes.size(); ++i) letters += footnote_letter(i);
    letters += 'R';
    for (;;) {
        // Painted on every pass, because a note has covered the whole screen.
        show_menu(con);
        const int key = await_key(con, letters);
        if (is_key(key, 'R')) return;
        // The key is raised to upper case before the comparison, so d and D both open index 2.
        for (std::size_t i = 0; i < kFootnotes.size(); ++i)
            if (footnote_letter(i) == key_upper(key)) show_note(con, kFootnotes[i]);
    }
}

}  // namespace zeb
