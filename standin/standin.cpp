/*
 * Draws a blue screen that names the lesson and says it is not included, then waits for M or D and
 * leaves the program either way.
 */
#include "standin/standin.hpp"

#include <string>

#include "screen/helpers.hpp"

namespace zeb {

void run_standin(Console& con, const MissingLesson& lesson) {
    con.set_text_background(BLUE);
    con.set_text_color(WHITE);
    fill_screen(con);
    const std::string heading = "Chapter 2  -  " + std::string(lesson.part);
    con.set_text_color(YELLOW);
    // Centres the heading on 80 columns: with "Verb" it has 18 characters, so it starts at 41 - 9
    // = 32 and ends at 49.
    con.go_to(static_cast<int>(41 - heading.size() / 2), 6);
    con.write_text(heading);
    con.set_text_color(WHITE);
    con.go_to(11, 10);
    con.put_text("The lesson on the %s is not included in this tutorial.", std::string(lesson.lower));
    con.go_to(11, 12);
    con.put_text("This tutorial holds the lessons of Chapter 1: the noun,");
    con.go_to(11, 13);
    con.put_text("the pronoun and the adjective.  You can study them from");
    con.go_to(11, 14);
    con.put_text("the main menu.");
    con.set_text_color(GREEN);
    con.go_to(11, 20);
    con.put_text("Type M for the MAIN MENU, or type D to return to DOS.  ");
    int key = await_key(con, "MD");
    // Leaving here ends the program, so only M reaches the menu start below.
    if (is_key(key, 'D')) exit_to_dos(con);
    start_main_menu(con, "Loading Main Menu...\n\n", "ZEB");
}

}  // namespace zeb
