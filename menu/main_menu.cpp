/*
 * Shows the title and the menus and starts the lesson programs. One table describes the lessons: a
 * chapter menu takes its accepted keys from it, and a lesson named at the start is looked up in it
 * by label. Both ways lead to start_lesson, which hands over to the lesson's program and treats
 * any return from that call as a failure. The main menu loops without end and is painted again
 * whenever a chapter menu returns, because the chapter menus paint over it.
 */
#include "menu/main_menu.hpp"

#include <array>
#include <optional>
#include <string>

#include "screen/helpers.hpp"
#include "screen/open_target.hpp"

namespace zeb {

namespace {

// A chapter and key together must pick one entry, as '1' is NOUN in chapter 1 and VERB in chapter
// 2. The label is what an opening target is compared with, so it has to match the program name
// exactly, including short forms such as PREPOSIT. An entry on drive B asks for the second disk
// first.
constexpr std::array<LaunchEntry, 8> kLaunchTable{{
    {.chapter = 1, .key = '1', .disk_prompt = false,
     .loading_text = "Loading NOUN...\n", .column = 35, .row = 12,
     .path = "A:\\NOUN.EXE", .name = "NOUN.EXE", .label = "NOUN"},
    {.chapter = 1, .key = '2', .disk_prompt = false,
     .loading_text = "Loading PRONOUN...\n", .column = 35, .row = 12,
     .path = "A:\\PRONOUN.EXE", .name = "PRONOUN.EXE", .label = "PRONOUN"},
    {.chapter = 1, .key = '3', .disk_prompt = false,
     .loading_text = "Loading ADJECTIVE...\n", .column = 35, .row = 12,
     .path = "A:\\ADJECTIVE.EXE", .name = "ADJECTIVE.EXE", .label = "ADJECTIVE"},
    {.chapter = 2, .key = '1', .disk_prompt = false,
     .loading_text = "Loading VERB...\n", .column = 35, .row = 12,
     .path = "A:\\VERB.EXE", .name = "VERB.EXE", .label = "VERB"},
    {.chapter = 2, .key = '2', .disk_prompt = true,
     .loading_text = "Loading ADVERB...\n", .column = 15, .row = 12,
     .path = "B:\\ADVERB.EXE", .name = "ADVERB.EXE", .label = "ADVERB"},
    {.chapter = 2, .key = '3', .disk_prompt = true,
     .loading_text = "Loading PREPOSITION...\n", .column = 15, .row = 12,
     .path = "B:\\PREPOSIT.EXE", .name = "PREPOSIT.EXE", .label = "PREPOSIT"},
    {.chapter = 2, .key = '4', .disk_prompt = true,
     .loading_text = "Loading CONJUNCTION...\n", .column = 15, .row = 12,
     .path = "B:\\CONJUNCT.EXE", .name = "CONJUNCT.EXE", .label = "CONJUNCT"},
    {.chapter = 2, .key = '5', .disk_prompt = true,
     .loading_text = "Loading INTERJECTION...\n", .column = 15, .row = 12,
     .path = "B:\\INTERJEC.EXE", .name = "INTERJEC.EXE", .label = "INTERJEC"},
}};

// Seven rows, each ending in a newline that leads to the next. Painted from row 4 they fill rows 4
// to 10, the range that paint_main_menu passes to caption_rows, so a change in their number must
// be made there too.
constexpr const char* kMenuLetters[] = {
    "              **       **     ********     **     **     **     ** \n",
    "              ***     ***     **           ***    **     **     ** \n",
    "              ** *   * **     **           ** *   **     **     ** \n",
    "              **  * *  **     *****        **  *  **     **     ** \n",
    "              **   *   **     **           **   * **     **     ** \n",
    "              **       **     **           **    ***     **     ** \n",
    "              **       **     ********     **     **     ********* \n",
};

void paint_main_menu(Console& con) {
    con.set_text_background(RED);
    con.set_text_color(YELLOW);
    fill_screen(con);
    con.go_to(1, 4);
    for (const char* row : kMenuLetters) con.write_text(row);
    con.caption_rows(4, 10, "MENU");
    con.set_text_background(CYAN);
    con.set_text_color(BLUE);
    con.go_to(1, 14);
    // Eleven rows from 14 reach row 24. The BLUE band painted later covers rows 22 to 24, which
    // leaves CYAN on rows 14 to 21.
    for (int i = 0; i < 11; ++i) blank_row(con);
    con.go_to(1, 16);
    con.put_text("         B.  Chapter 1  -  Noun, Pronoun, and Adjective\n");
    con.put_text("         C.  Chapter 2  -  Verb , Adverb, Preposition,\n");
    con.put_text("                           Conjunction, and Interjection\n");
    con.put_text("         D.  EXIT       -  Return to DOS");
    con.set_text_background(BLUE);
    con.go_to(1, 22);
    for (int i = 0; i < 3; ++i) blank_row(con);
    con.go_to(1, 23);
    con.set_text_color(GREEN);
    con.put_text("             Type the ");
    con.set_text_color(RED);
    con.put_text("letter ");
    con.set_text_color(GREEN);
    con.put_text("of your choice.  ");
}

// A chapter menu, painted over the main menu; returns to the main menu on 9.
void chapter_menu(Console& con, int chapter, int list_row,
                  std::initializer_list<const char*> lessons) {
    con.set_text_background(MAGENTA);
    con.go_to(1, 12);
    blank_row(con);
    con.set_text_background(BLUE);
    con.set_text_color(WHITE);
    con.go_to(1, 13);
    for (int i = 0; i < 12; ++i) blank_row(con);
    // The list's first row and its number of lessons must add up to 19. Then 9 stands on row 19, 0
    // on row 20, and the three newlines bring the question to row 23 in both chapters.
    con.go_to(1, list_row);
    for (const char* line : lessons) con.write_text(line);
    con.put_text("                 9.  RETURN TO MAIN MENU\n");
    con.put_text("                 0.  Exit  -  Return to DOS\n\n\n");
    con.set_text_color(GREEN);
    con.put_text("                 Type the ");
    con.set_text_color(RED);
    con.put_text("number ");
    con.set_text_color(GREEN);
    con.put_text("of the part of speech that you want to study.  ");

    // The accepted keys follow the table, so chapter 1 gets "12390" and chapter 2 gets "1234590".
    // The lines shown are passed in separately and must be kept in step with the table by hand.
    std::string keys;
    for (const LaunchEntry& e : kLaunchTable)
        if (e.chapter == chapter) keys += e.key;
    keys += "90";
    for (;;) {
        int key = await_key(con, keys);
        if (key == '9') return;
        if (key == '0') exit_to_dos(con);
        for (const LaunchEntry& e : kLaunchTable) {
            if (e.chapter != chapter || e.key != key) continue;
            // Going back from the disk question leaves this menu as well. After a failed start the
            // loop waits for another choice.
            if (start_lesson(con, e) == LaunchOutcome::BackToMainMenu) return;
        }
    }
}

}  // namespace

// The disk question comes before anything is loaded, so M can still turn back. The lesson's
// program takes over in run_program, and the lines after it run only if that call comes back.
LaunchOutcome start_lesson(Console& con, const LaunchEntry& entry) {
    fill_screen(con);
    if (entry.disk_prompt) {
        con.go_to(15, 6);
        con.put_text("Place Disk #2 in Drive 2 and then type R for READY.\n");
        con.go_to(15, 8);
        con.put_text("Or type M to go back to MAIN MENU.");
        int key = await_key(con, "MR");
        if (is_key(key, 'M')) return LaunchOutcome::BackToMainMenu;
    }
    con.go_to(entry.column, entry.row);
    con.write_text(entry.loading_text);
    con.run_program(entry.path, entry.name);
    con.report_failure(entry.label);
    return LaunchOutcome::Failed;
}

void chapter_1_menu(Console& con) {
    chapter_menu(con, 1, 16,
                 {"                 1.  Noun\n", "                 2.  Pronoun\n",
                  "                 3.  Adjective\n"});
}

void chapter_2_menu(Console& con) {
    chapter_menu(con, 2, 14,
                 {"                 1.  Verb\n", "                 2.  Adverb\n",
                  "                 3.  Preposition\n", "                 4.  Conjunction\n",
                  "                 5.  Interjection\n"});
}

// await_key is given just these three letters, so the last branch stands for D.
void main_menu(Console& con) {
    for (;;) {
        paint_main_menu(con);
        int key = await_key(con, "BCD");
        if (is_key(key, 'B')) chapter_1_menu(con);
        else if (is_key(key, 'C')) chapter_2_menu(con);
        else exit_to_dos(con);
    }
}

// A target that cannot be parsed, or that names no lesson in the table, changes nothing, and the
// caller goes on to the title.
void open_lesson(Console& con, std::string_view target) {
    const std::optional<OpenTarget> t = parse_open_target(target);
    if (!t) return;
    for (const LaunchEntry& e : kLaunchTable) {
        if (e.label != t->program) continue;
        // A link names the lesson that is wanted: no disk to ask for first.
        LaunchEntry direct = e;
        // Changes the local copy only; the table keeps its disk question for the menus.
        direct.disk_prompt = false;
        con.set_text_background(BLUE);
        con.set_text_color(WHITE);
        // The target must be set before the lesson starts, since control is not expected back from
        // a successful start. If it does come back, the target is cleared below so that a lesson
        // chosen later from a menu does not receive it.
        con.open_next(target);
        start_lesson(con, direct);
        con.open_next("");
        return;
    }
}

// An empty target means that no lesson was asked for. The title and menu also follow a requested
// lesson that could not be started.
void run_zeb(Console& con) {
    if (const std::string target = con.take_open(); !target.empty()) open_lesson(con, target);
    show_title(con, kMenuTitle);
    main_menu(con);
}

}  // namespace zeb
