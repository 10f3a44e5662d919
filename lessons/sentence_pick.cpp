/*
 * Runs one exercise from its record: an optional lead-in page, the directions, the sentences with
 * their answer fields, the grade, the Z prompt, the summary, and last an offer of practice on the
 * missed items. run_sentence_pick drives this order, and run_round uses the same asking routines
 * for a subset of the items. The steps share the console, whose colours and cursor stay in force
 * between calls, so the order of writing matters. Items are numbered from 1, and the vectors of
 * answers, keys and names run parallel to the vector of numbers asked.
 */
#include "lessons/sentence_pick.hpp"

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "lessons/exercise_result.hpp"
#include "lessons/numbering.hpp"
#include "lessons/practice.hpp"
#include "screen/helpers.hpp"

namespace zeb {
namespace {

// The box covers columns 15 to 66 (15 + 52 - 1), and the margin of 10 leaves 42 columns for each
// offer line.
constexpr int kOfferColumn = 15;
constexpr std::size_t kOfferWidth = 52;
constexpr std::size_t kOfferMargin = 10;

// Writes on the background already in force and leaves the last piece's colour set, so a caller
// that goes on writing must set its own.
void put_pieces(Console& con, std::span<const TextPiece> pieces) {
    for (const TextPiece& piece : pieces) {
        con.set_text_color(piece.colour);
        con.write_text(piece.text);
    }
}

void show_directions(Console& con, const SentencePick& pick) {
    con.set_text_background(BLUE);
    con.set_text_color(WHITE);
    fill_screen(con);
    con.go_to(1, pick.directions_row);
    con.set_text_color(pick.title_colour);
    // The indent is written in the title's colour too, and the cursor stays after the two blanks,
    // where the first piece of the directions begins.
    con.put_text("%s%s  ", std::string(pick.directions_indent, ' '), pick.title);
    put_pieces(con, pick.directions);
}

// The box that offers the lists again; leaves the cursor just after its bottom row.
void show_offer(Console& con, const SentencePick& pick) {
    con.set_text_background(MAGENTA);
    con.set_text_color(BLACK);
    const std::string blank(kOfferWidth, ' ');
    con.go_to(kOfferColumn, kOfferTop);
    con.write_text(blank);
    for (std::size_t i = 0; i < pick.offer_lines.size(); ++i) {
        std::string line = std::string(kOfferMargin, ' ') + std::string(pick.offer_lines[i]);
        // Pads a short line so that the box's colour reaches column 66, and cuts a long one at the
        // same edge.
        line.resize(kOfferWidth, ' ');
        con.go_to(kOfferColumn, kOfferTop + 1 + static_cast<int>(i));
        con.write_text(line);
    }
    // With four offer lines the bottom row is 10 + 4 + 1 = 15; the cursor ends at column 67 of it.
    con.go_to(kOfferColumn, kOfferTop + static_cast<int>(pick.offer_lines.size()) + 1);
    con.write_text(blank);
}

void leave_directions(Console& con, const SentencePick& pick) {
    // Each pass paints the directions afresh, because the lists paint over them. Without lists the
    // loop ends after one pass.
    for (;;) {
        show_directions(con, pick);
        if (!pick.review_lists) break;
        show_offer(con, pick);
        if (is_key(await_key(con, "RC"), 'C')) break;
        show_page(con, *pick.review_lists);  // paints its own screens; the directions come back
    }
    if (const NextPrompt* stop = pick.next_prompt) {
        con.set_text_background(stop->background);
        // The blanking starts wherever the directions or the offer box left the cursor, so nothing
        // may move it in between.
        for (int i = 0; i < stop->blank_rows; ++i) blank_row(con);
        con.set_text_color(GREEN);
        write_placed(con, stop->text);
        await_key(con, "N");
    }
}

// The sentences numbered `numbers` (from 1), one a row from kFirstItemRow, each with
// its empty answer field.
void show_sentences(Console& con, const SentencePick& pick, std::span<const int> numbers) {
    con.set_text_background(BLUE);
    con.set_text_color(YELLOW);
    fill_screen(con);
    con.go_to(1, kFirstItemRow);
    const int count = static_cast<int>(pick.items.size());
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        const int k = numbers[i];
        // Two columns for the number keep the points in line: item 1 gives \" 1.  \" and the
        // sentence starts in column 6.
        con.put_text("%s.  ", right_aligned(k, 2));
        // k is the item's number, not its place in the list, so the last item keeps its colours in
        // a practice round as well.
        if (k == count && !pick.last_item_pieces.empty()) {
            put_pieces(con, pick.last_item_pieces);
            con.set_text_color(YELLOW);
        } else {
            con.write_text(pick.items[k - 1].sentence);
        }
        if (i + 1 < numbers.size()) con.put_text("\n");
    }

    // The fields are painted after the sentences, so they cover whatever reaches column 60. WHITE
    // on BLACK stays in force for the answers typed next.
    con.set_text_background(BLACK);
    con.set_text_color(WHITE);
    const std::string field(pick.field_width, ' ');
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        con.go_to(kFieldColumn, kFirstItemRow + static_cast<int>(i));
        con.write_text(field);
    }
}

// Reads one non-empty answer for item k on screen row `row`, after its number in the field.
std::string read_item_answer(Console& con, const SentencePick& pick, int k, int row) {
    return read_answer(con, pick.answer_limit, [&] {
        con.go_to(kFieldColumn, row);
        // Two digits, a point and a blank fill the four number columns, so the answer starts in
        // column 64.
        con.put_text("%s. ", right_aligned(k, kFieldNumberWidth - 2));
    });
}

// Asks the items numbered `numbers` on the sentence screen.
std::vector<std::string> ask_items(Console& con, const SentencePick& pick, std::span<const int> numbers) {
    show_sentences(con, pick, numbers);
    std::vector<std::string> answers;
    // The row follows the place in the list, not the item's number: with items 3, 8 and 17 asked,
    // item 17 stands on row 4.
    for (std::size_t i = 0; i < numbers.size(); ++i)
        answers.push_back(read_item_answer(con, pick, numbers[i], kFirstItemRow + static_cast<int>(i)));
    return answers;
}

std::vector<std::string_view> correct_answers(const SentencePick& pick) {
    std::vector<std::string_view> correct;
    for (const SentencePickItem& item : pick.items) correct.push_back(item.answer);
    return correct;
}

Summary summary_of(const SentencePick& pick) {
    const PickSummary& s = pick.summary;
    const int count = static_cast<int>(pick.items.size());
    // Skips three heading rows and the empty one: a heading on row 2 puts the twenty answers on
    // rows 6 to 25.
    const int first_row = s.heading_row + 4;
    return {.bands = {},
            .heading_row = s.heading_row,
            .heading = s.heading,
            .correct = {{.first = 1, .last = count, .column = s.correct_column, .row = first_row,
                         .number_width = 2}},
            .answers = {{.first = 1, .last = count, .column = s.answer_column, .row = first_row,
                         .number_width = 2}}};
}

}  // namespace

GradeLines grade_lines(const SentencePick& pick) {
    // A two-row rung takes rows 22 and 23 when upper, 23 and 24 when lower; the Z prompt row in
    // z_prompt_row must stay below it.
    const int two_row_first = pick.grade_placement == GradePlacement::Upper ? 22 : 23;
    return {.ladder = kTwentyAnswers,
            .go_back = pick.go_back,
            .background = BLUE,
            .indent = pick.grade_indent,
            .row = 23,
            .some_row = two_row_first,
            .lowest_row = two_row_first};
}

int z_prompt_row(const SentencePick& pick) { return pick.grade_placement == GradePlacement::Upper ? 24 : 25; }

std::string z_prompt_text(const SentencePick& pick) {
    return std::string(static_cast<std::size_t>(pick.grade_indent), ' ') +
           "Type Z for a summary of your work on " + std::string(pick.title);
}

namespace {

// The items' names in the record: their numbers.
std::vector<std::string> item_names(std::span<const int> numbers) {
    std::vector<std::string> names;
    for (int k : numbers) names.push_back(std::to_string(k));
    return names;
}

// A round on the items still missed: their sentences alone, then the round's summary.
int run_round(Console& con, const SentencePick& pick, std::vector<int>& missed, int round, bool n_offered) {
    // missed is both input and output: its items are asked here, and it is replaced by those
    // missed again.
    const std::vector<std::string> answers = ask_items(con, pick, missed);
    std::vector<std::string_view> key;
    for (int k : missed) key.push_back(pick.items[k - 1].answer);
    ExerciseResult result = keyed_result(answers, key, item_names(missed), pick.case_rule, std::string());
    std::vector<RoundItem> shown;
    std::vector<int> still;
    for (std::size_t i = 0; i < missed.size(); ++i) {
        shown.push_back({.number = missed[i], .right = std::string(key[i]), .typed = answers[i],
                         .counted = result.answers[i].counted});
        if (!result.answers[i].counted) still.push_back(missed[i]);
    }
    // The grade line needs the counts of right and total, so it is filled in once the answers have
    // been compared.
    result.grade = round_line(result.right, result.total);
    result.round = round;
    // Replaced after the loop, which still reads the old numbers: {3, 8, 17} with 8 now right
    // becomes {3, 17}.
    missed = std::move(still);
    con.record(std::move(result));
    return show_round_summary(con, round, shown, n_offered);
}

}  // namespace

void run_sentence_pick(Console& con, const SentencePick& pick) {
    if (pick.lead_in) show_page(con, *pick.lead_in);
    leave_directions(con, pick);
    std::vector<int> numbers;
    for (std::size_t i = 0; i < pick.items.size(); ++i) numbers.push_back(static_cast<int>(i) + 1);
    const std::vector<std::string> answers = ask_items(con, pick, numbers);
    const std::vector<std::string_view> correct = correct_answers(pick);
    ExerciseResult result = keyed_result(answers, correct, item_names(numbers), pick.case_rule, grade_lines(pick));

    write_grade(con, grade_lines(pick), result.right);
    // Kept in a named string because the placed text is a view into it and must stay valid while
    // the prompt waits.
    const std::string z = z_prompt_text(pick);
    await_key_with_prompt(con,
                          {.colours = {.text = GREEN, .background = BLUE},
                           .pieces = {{.column = 1, .row = z_prompt_row(pick), .text = z}}},
                          "Z");
    show_summary(con, summary_of(pick), correct, answers);
    std::vector<int> missed;
    for (std::size_t i = 0; i < result.answers.size(); ++i)
        if (!result.answers[i].counted) missed.push_back(numbers[i]);
    // Read before the result is moved into the record; the missed numbers are collected above for
    // the same reason.
    const int asked = result.total;
    con.record(std::move(result));
    // The round keeps its own copy of missed and is mutable, so what one round leaves is what the
    // next one asks. pick is held by reference and must outlive the offer.
    con.offer_practice({.missed = static_cast<int>(missed.size()), .asked = asked, .kind = "sentences",
                        .round = [&pick, missed](Console& c, int round, bool n_offered) mutable {
                            return run_round(c, pick, missed, round, n_offered);
                        }});
    con.flush_input();
}

}  // namespace zeb
