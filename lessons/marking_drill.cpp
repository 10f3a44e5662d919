/*
 * Runs a drill in which each word or phrase is judged with + or - and marked at once, and then
 * offers practice on the missed ones. The main run and the practice rounds share one path:
 * heading, questions, count, closing line, record. Items travel as numbers from 1, and answers
 * come back in the same order, so that a missed answer leads back to its item. The cursor carries
 * the layout from step to step: each step writes where the last one stopped, so the order of the
 * calls fixes the rows.
 */
#include "lessons/marking_drill.hpp"

#include <span>
#include <string>
#include <vector>

#include "lessons/exercise_result.hpp"
#include "lessons/numbering.hpp"
#include "lessons/practice.hpp"
#include "screen/ascii.hpp"
#include "screen/helpers.hpp"

namespace zeb {

// Both forms end in the blank that parts the word from the closing. Only the first letter is
// raised: "dog" gives "Dog ", while a quoted "easily" keeps its small letter. An empty word skips
// the raising, as it has no first letter.
std::string red_word(const DrillItem& item) {
    std::string word(item.word);
    if (item.red == RedWord::Quoted) return "\"" + word + "\" ";
    if (!word.empty()) word[0] = static_cast<char>(ascii_upper(word[0]));
    return word + " ";
}

namespace {

// Text written from the feedback column; a "\n" continues at that column on the
// next row.
void put_feedback(Console& con, std::string_view text, int feedback_column) {
    // The indent is one short of the column because columns count from 1: for column 19, 18 blanks
    // leave the cursor at 19.
    const std::string indent(static_cast<std::size_t>(feedback_column - 1), ' ');
    for (std::size_t start = 0;;) {
        const std::size_t end = text.find('\n', start);
        // On the last piece `end` is npos, so the length is huge and substr cuts it to what is
        // left.
        con.write_text(text.substr(start, end - start));
        if (end == std::string_view::npos) return;
        con.put_text("\n");
        con.write_text(indent);
        start = end + 1;
    }
}

// "     1.  dog": the number right-aligned, a point, two blanks and the word,
// padded with spaces up to the feedback column.
void show_item(Console& con, int number, const DrillItem& item, int feedback_column) {
    const std::string label = right_aligned(number, 6) + ".  ";
    // Counts the characters written so far, for the padding below. With "dog" the label's 9 and
    // the word's 3 make 12, so feedback column 19 needs 6 blanks.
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
        // A phrase with its own end mark gets no second one: "Go quickly." stays as it is, while
        // "funny picture" gains a full stop.
        const bool ends_sentence = item.rest.ends_with('.') || item.rest.ends_with('!') || item.rest.ends_with('?');
        const std::string words = std::to_string(number) + ". " + std::string(item.word) + " " + std::string(item.rest) +
                                  (ends_sentence ? "" : ".") + " The green word is \"" + std::string(item.word) + "\".";
        // Must come before any line end, while the cursor is still on the item's row.
        con.describe_row(con.video().cursor_row(), shown, words);
    }
    // Without this test a phrase that reaches past the column would give a negative count, which
    // turns into a huge size. Such a phrase gets no padding, and its feedback follows it directly.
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

// The limits are plain counts meant for ten items: 8 or 9 is very good, 6 or 7 not too bad, 5 or
// fewer brings the drill's own text. A practice round may ask fewer, so it uses its own line
// instead.
std::string_view grade_message(const MarkingDrill& drill, int right_count) {
    if (right_count == 10) return "     Excellent!  Excellent!  Excellent!";
    if (right_count > 7) return "     Very good job!";
    if (right_count > 5) return "     That's not too bad.";
    return drill.study_again;
}

// The heading and the two instruction rows, on a screen painted anew.
void show_heading(Console& con, const MarkingDrill& drill) {
    con.set_text_background(BLUE);
    fill_screen(con);
    con.go_to(1, 2);
    con.set_text_color(MAGENTA);
    con.write_text(drill.heading);
    const DrillInstruction& in = drill.instruction;
    put_key_name(con, in.before_plus, "+ ", in.after_plus);
    con.put_text("\n");
    put_key_name(con, in.before_minus, "- ", in.after_minus);
    con.put_text("\n\n");
}

// Asks the items numbered `numbers` (from 1), each marked as soon as it is judged.
std::vector<RecordedAnswer> ask_items(Console& con, const MarkingDrill& drill, std::span<const int> numbers) {
    std::vector<RecordedAnswer> answers;
    for (int number : numbers) {
        // The number shown is also the item's place in the drill, so a practice round keeps the
        // original numbers. It must lie between 1 and the number of items.
        const DrillItem& item = drill.items[static_cast<std::size_t>(number - 1)];
        show_item(con, number, item, drill.feedback_column);
        const int key = await_key(con, "+-");
        answers.push_back({.text = std::string(1, static_cast<char>(key)),
                           .counted = key == item.expected,
                           .item = std::string(item.word),
                           .expected = std::string(1, item.expected)});
        if (key == item.expected) {
            con.set_text_color(WHITE);
            put_feedback(con, item.praise, drill.feedback_column);
        } else {
            con.set_text_color(BLACK);
            // The three pieces run on from one another, and a line end inside any of them brings
            // the text back to the feedback column.
            put_feedback(con, item.reason, drill.feedback_column);
            con.set_text_color(RED);
            put_feedback(con, red_word(item), drill.feedback_column);
            con.set_text_color(BLACK);
            put_feedback(con, item.closing, drill.feedback_column);
        }
        con.put_text("\n");
    }
    return answers;
}

// The numbers of the items that `answers` (to `numbers`) missed.
std::vector<int> missed_of(std::span<const int> numbers, std::span<const RecordedAnswer> answers) {
    std::vector<int> missed;
    // Pairs by position: with numbers 2, 5, 9 and only the second answer right, 2 and 9 remain.
    for (std::size_t i = 0; i < answers.size(); ++i)
        if (!answers[i].counted) missed.push_back(numbers[i]);
    return missed;
}

int count_right(std::span<const RecordedAnswer> answers) {
    int right = 0;
    for (const RecordedAnswer& a : answers) right += a.counted ? 1 : 0;
    return right;
}

// A round on the items still missed: the drill's screen with those items alone,
// marked as in the drill, and the round's line where the grade stood.
int run_round(Console& con, const MarkingDrill& drill, std::vector<int>& missed, int round, bool n_offered) {
    show_heading(con, drill);
    std::vector<RecordedAnswer> answers = ask_items(con, drill, missed);
    const int right = count_right(answers);
    const std::string line = round_line(right, static_cast<int>(answers.size()));
    con.put_text("\n\n");
    con.set_text_color(LIGHTBLUE);
    con.write_text("     " + line);
    con.put_text("\n\n");
    // `missed` is both the round's questions and its result, so it is replaced only after the
    // asking is over. This also has to precede the record, which moves the answers away.
    missed = missed_of(missed, answers);
    // The total is read before the answers are moved, since the fields of a braced list are
    // evaluated in order.
    con.record({.right = right, .total = static_cast<int>(answers.size()), .grade = line,
                .answers = std::move(answers), .round = round});
    return await_round_prompt_below(con, !missed.empty(), n_offered);
}

}  // namespace

void run_marking_drill(Console& con, const MarkingDrill& drill) {
    show_heading(con, drill);
    std::vector<int> numbers;
    for (std::size_t i = 0; i < drill.items.size(); ++i) numbers.push_back(static_cast<int>(i) + 1);
    std::vector<RecordedAnswer> answers = ask_items(con, drill, numbers);
    const int right_count = count_right(answers);
    const int wrong_count = static_cast<int>(answers.size()) - right_count;

    con.put_text("\n\n");
    con.set_text_color(LIGHTBLUE);
    con.write_text(grade_message(drill, right_count));
    con.put_text("\n");
    con.set_text_color(BLACK);
    con.put_text("     Your number correct is %d.  ", right_count);
    con.put_text("Your number wrong is %d.", wrong_count);
    con.put_text("\n\n");
    std::vector<int> missed = missed_of(numbers, answers);
    con.record({.right = right_count, .total = static_cast<int>(answers.size()),
                .grade = grade_text(grade_message(drill, right_count)), .answers = std::move(answers)});
    // The closure owns its copy of the missed numbers and is mutable, so each round leaves a
    // shorter or equal list for the next. The drill is held by reference and must outlive the
    // practice.
    con.offer_practice({.missed = wrong_count, .asked = static_cast<int>(numbers.size()), .kind = "words",
                        .round = [&drill, missed](Console& c, int round, bool n_offered) mutable {
                            return run_round(c, drill, missed, round, n_offered);
                        }});
}

}  // namespace zeb
