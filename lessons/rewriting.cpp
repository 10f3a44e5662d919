#include "lessons/rewriting.hpp"

#include "lessons/exercise_result.hpp"
#include "lessons/numbering.hpp"
#include "screen/helpers.hpp"

namespace zeb {

namespace {

void show_instructions(Console& con, const RewritingExercise& ex) {
    con.set_text_background(BLUE);
    con.set_text_color(MAGENTA);
    fill_screen(con);
    write_placed(con, ex.heading);
    for (std::size_t i = 0; i < ex.instructions.size(); ++i) {
        if (i > 0) con.go_to(ex.instruction_column, ex.heading.row + static_cast<int>(i));
        write_marked(con, ex.instructions[i], WHITE, RED);
    }
    // The sixth instruction stands five rows below the heading, and three line ends lead on to the
    // example: a heading on row 5 gives row 10, then row 13. If that instruction wrapped, the
    // example would come lower.
    con.put_text("\n\n\n");
    con.set_text_color(MAGENTA);
    con.write_text(ex.example_label);
    con.set_text_color(ex.example_colour);
    con.write_text(ex.example);
    con.set_text_color(MAGENTA);
    con.put_text("     Example rewritten,\n");
    write_marked(con, ex.rewritten, WHITE, RED);

    con.set_text_color(GREEN);
    write_placed(con, ex.next_prompt);
    await_key(con, "N");
}

// " 1." to "10.": the number with its point in three columns.
std::string number_label(std::size_t k) {
    return right_aligned(static_cast<int>(k), 2) + ".";
}

RewrittenSentences type_sentences(Console& con, const RewritingExercise& ex) {
    RewrittenSentences answers;
    con.set_text_background(BLUE);
    fill_screen(con);
    if (ex.answer_place == AnswerPlace::fixed_rows) blank_row(con);
    for (std::size_t k = 1; k <= answers.size(); ++k) {
        const std::string label = number_label(k);
        con.set_text_color(YELLOW);
        con.put_text("%s  %s\n", label, ex.sentences[k - 1]);
        con.set_text_color(WHITE);
        if (ex.answer_place == AnswerPlace::after_sentence) {
            con.put_text("%s  ", label);
        } else {
            con.write_text(label + std::string(kPaddedLabelWidth - label.size(), ' '));
            con.go_to(kFixedAnswerColumn, fixed_answer_row(static_cast<int>(k)));
        }
        // The tests expect 79 characters back from this field of 80 when more are typed.
        answers[k - 1] = con.input_line(kAnswerCapacity);
    }
    con.set_text_color(GREEN);
    write_placed(con, ex.list_prompt);
    await_key(con, "Z");
    return answers;
}

// A band and the text over it; the band's blanks keep the text colour in force.
void paint_band_under(Console& con, Rows rows, Colour background, const Prompt& text) {
    paint_band(con, {.rows = rows,
                     .colours = {.text = static_cast<Colour>(foreground_of(con.attribute())),
                                 .background = background}});
    write_prompt(con, text);
}

void show_listing(Console& con, const RewritingExercise& ex, const RewrittenSentences& a) {
    con.set_text_background(BLUE);
    con.set_text_color(WHITE);
    fill_screen(con);
    // Starting at column 4 lines the first number up with the others, which bring their own
    // blanks. Ten answers of one row each fill rows 5 to 14, above the bands.
    con.go_to(4, 5);
    con.put_text("1.  %s\n   2.  %s\n   3.  %s\n   4.  %s\n   5.  %s\n", a[0], a[1], a[2], a[3], a[4]);
    con.put_text("   6.  %s\n   7.  %s\n   8.  %s\n   9.  %s\n  10.  %s\n", a[5], a[6], a[7], a[8], a[9]);
    // The bands come after the listing, so they cover any long answers that reach them.
    paint_band_under(con, {.first = 16, .last = 19}, RED, ex.printer_rows);
    paint_band_under(con, {.first = 20, .last = 22}, MAGENTA, ex.continue_row);
    paint_band_under(con, {.first = 23, .last = 24}, LIGHTGRAY, ex.index_row);
}

}  // namespace

void print_sentences(Console& con, const RewrittenSentences& answers) {
    std::string listing = "  1.  " + answers[0];
    for (std::size_t k = 2; k <= answers.size(); ++k)
        listing += "\n " + number_label(k) + "  " + answers[k - 1];
    listing += "\n \n ";
    con.print(listing);  // a printer that cannot be opened prints nothing, silently
}

int rewriting_exercise(Console& con, const RewritingExercise& exercise, LastKey& last_key) {
    show_instructions(con, exercise);
    const RewrittenSentences answers = type_sentences(con, exercise);
    show_listing(con, exercise, answers);
    // Recorded once, before the key loop, so that printing does not add further results.
    con.record(rewritten_result(answers));
    for (;;) {
        const int key = await_key(con, "NIP");
        if (is_key(key, 'P')) {
            // One printout for each press: a held or pasted P is one.
            do print_sentences(con, answers);
            while (con.pressed_again(key));
            continue;
        }
        con.flush_input();
        last_key = static_cast<LastKey>(key);
        return key;
    }
}

}  // namespace zeb
