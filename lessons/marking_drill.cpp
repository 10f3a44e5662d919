/*
 * Runs a drill of ten words or phrases, each answered with "+" or "-" and marked before the next
 * appears. For each item, show_item writes the text and pads it to the feedback column, the drill
 * waits for a key, and put_feedback writes the praise or the explanation. The helpers share the
 * console's cursor and colour and write on from where the last one stopped, so their order is part
 * of the layout. At the end the number right selects the grade, which is shown and then recorded
 * together with the answers.
 */
#include "lessons/marking_drill.hpp"

#include <string>
#include <vector>

#include "lessons/exercise_result.hpp"
#include "lessons/numbering.hpp"
#include "screen/helpers.hpp"

namespace zeb {

namespace {

// Text written from the feedback column; a "\n" continues at that column on the
// next row.
void put_feedback(Console& con, std::string_view text, int feedback_column) {
    // The column counts from 1, so column 19 needs 18 blanks. A column below 1 would turn into a
    // huge length in the cast.
    const std::string indent(static_cast<std::size_t>(feedback_column - 1), ' ');
    for (std::size_t start = 0;;) {
        const std::size_t end = text.find('\n', start);
        // On the last piece `end` is npos, and substr cuts the oversized length down to what is
        // left.
        con.write_text(text.substr(start, end - start));
        if (end == std::string_view::npos) return;
        con.put_text("\n");
        // Only rows after a "\n" are indented; the first piece goes where the cursor already
        // stands. That lets the red word and the closing follow a reason that ended on its second
        // row.
        con.write_text(indent);
        start = end + 1;
    }
}

// "     1.  dog": the number right-aligned, a point, two blanks and the word,
// padded with spaces up to the feedback column.
void show_item(Console& con, int number, const DrillItem& item, int feedback_column) {
    // For items 1 to 10 the label is 9 characters wide. "dog" makes 12, so with feedback at column
    // 19 six blanks follow.
    const std::string label = right_aligned(number, 6) + ".  ";
    int width = static_cast<int>(label.size() + item.word.size());
    if (item.rest.empty()) {
        con.set_text_color(YELLOW);
        con.write_text(label);
        con.write_text(item.word);
    } else {
        con.set_text_color(GREEN);
        con.write_text(label);
        con.write_text(item.word);
        con.put_text(" ");
        con.set_text_color(YELLOW);
        con.write_text(item.rest);
        width += 1 + static_cast<int>(item.rest.size());
        // The phrase's colours say which word the student judges: read aloud, the
        // row says it in words.
        const std::string shown = std::to_string(number) + ".  " + std::string(item.word) + " " + std::string(item.rest);
        // A phrase such as "Go quickly." brings its own full stop; "funny picture" has one added.
        const bool ends_sentence = item.rest.ends_with('.') || item.rest.ends_with('!') || item.rest.ends_with('?');
        const std::string words = std::to_string(number) + ". " + std::string(item.word) + " " + std::string(item.rest) +
                                  (ends_sentence ? "" : ".") + " The green word is \"" + std::string(item.word) + "\".";
        // The row is read before any feedback is written, because a two-row explanation would move
        // the cursor off the item's row.
        con.describe_row(con.video().cursor_row(), shown, words);
    }
    // The test keeps the count from going negative when an item reaches the feedback column.
    if (width < feedback_column - 1)
        con.write_text(std::string(static_cast<std::size_t>(feedback_column - 1 - width), ' '));
}

// WHITE text around a key name in RED.
void put_key_name(Console& con, std::string_view before, std::string_view key,
                  std::string_view after) {
    con.set_text_color(WHITE);
    con.write_text(before);
    con.set_text_color(RED);
    con.write_text(key);
    con.set_text_color(WHITE);
    con.write_text(after);
}

std::string_view grade_message(const MarkingDrill& drill, int right_count) {
    // Ten is the fixed size of the items array. Eight or nine right is "Very good", six or seven
    // "not too bad", and five or fewer gets the drill's own advice to study again.
    if (right_count == 10) return "     Excellent!  Excellent!  Excellent!";
    if (right_count > 7) return "     Very good job!";
    if (right_count > 5) return "     That's not too bad.";
    return drill.study_again;
}

}  // namespace

void run_marking_drill(Console& con, const MarkingDrill& drill) {
    fill_screen(con);
    con.go_to(1, 2);
    con.set_text_color(MAGENTA);
    con.write_text(drill.heading);
    const DrillInstruction& in = drill.instruction;
    put_key_name(con, in.before_plus, "+ ", in.after_plus);
    con.put_text("\n");
    put_key_name(con, in.before_minus, "- ", in.after_minus);
    con.put_text("\n\n");

    int right_count = 0;
    int wrong_count = 0;
    int number = 0;
    std::vector<RecordedAnswer> answers;
    for (const DrillItem& item : drill.items) {
        // Counting up before the call numbers the first item 1 and leaves the total in `number`
        // for the record.
        show_item(con, ++number, item, drill.feedback_column);
        const int key = await_key(con, "+-");
        answers.push_back({.text = std::string(1, static_cast<char>(key)), .counted = key == item.expected});
        if (key == item.expected) {
            ++right_count;
            con.set_text_color(WHITE);
            put_feedback(con, item.praise, drill.feedback_column);
        } else {
            ++wrong_count;
            con.set_text_color(BLACK);
            // The three parts run on from one another, changing colour between them; a "\n" in any
            // of them starts the next row.
            put_feedback(con, item.reason, drill.feedback_column);
            con.set_text_color(RED);
            put_feedback(con, item.red_word, drill.feedback_column);
            con.set_text_color(BLACK);
            put_feedback(con, item.closing, drill.feedback_column);
        }
        con.put_text("\n");
    }

    // The last item has already ended its row, so these leave two empty rows above the grade.
    con.put_text("\n\n");
    con.set_text_color(LIGHTBLUE);
    con.write_text(grade_message(drill, right_count));
    con.put_text("\n");
    con.set_text_color(BLACK);
    con.put_text("     Your number correct is %d.  ", right_count);
    con.put_text("Your number wrong is %d.", wrong_count);
    con.put_text("\n\n");
    // The answers are moved out here, so nothing after this may read them.
    con.record({.right = right_count, .total = number,
                .grade = grade_text(grade_message(drill, right_count)), .answers = std::move(answers)});
}

}  // namespace zeb
