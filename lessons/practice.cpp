/*
 * Offers the student the items an exercise missed and draws the screens that the practice rounds
 * share. practise_missed takes the offer from the console, shows it, and calls the offer's own
 * round function for as long as the key that comes back is R. The prompt and the summary here
 * return a key of that kind for a round to hand on. The keys accepted and the keys named on the
 * screen depend on the same two facts, whether an item is still missed and whether N is offered,
 * so they must change together.
 */
#include "lessons/practice.hpp"

#include <array>
#include <vector>

#include "lessons/exercise_screens.hpp"
#include "lessons/numbering.hpp"
#include "screen/helpers.hpp"

namespace zeb {

namespace {

// Where a round's summary stands: its line on row 2, the lists from row 5 (twenty
// items reach row 24), the prompt beside them at the column of the lessons' own.
constexpr int kLineRow = 2;
constexpr int kHeadingRow = 4;
constexpr int kFirstRow = 5;
constexpr int kRightColumn = 2;
constexpr int kTypedColumn = 28;
constexpr int kMarkColumn = 49;
constexpr int kPromptColumn = 59;

// R is accepted only while something is missed, which is what brings the rounds to an end: with
// everything right, only I, or N where it is offered, can come back.
std::string_view keys_for(bool missed_left, bool n_offered) {
    if (missed_left) return n_offered ? "RNI" : "RI";
    return n_offered ? "NI" : "I";
}

}  // namespace

// The order of the tests matters: one and two asked have wordings of their own, which must be
// tried before the "All" and "None" forms. One right of two has none and falls through to the last
// line, "1 of the 2 you missed is right now."
std::string round_line(int right, int asked) {
    if (asked == 1) return right == 1 ? "The one you missed is right now." : "The one you missed is still wrong.";
    if (asked == 2 && right != 1)
        return right == 2 ? "The two you missed are both right now." : "Neither of the two you missed is right yet.";
    if (right == asked) return "All " + std::to_string(asked) + " you missed are right now.";
    if (right == 0) return "None of the " + std::to_string(asked) + " you missed is right yet.";
    return std::to_string(right) + " of the " + std::to_string(asked) + " you missed " +
           (right == 1 ? "is" : "are") + " right now.";
}

int await_round_prompt_below(Console& con, bool missed_left, bool n_offered) {
    std::string text = "     Type ";
    if (missed_left) text += "R to RETRY the ones you missed;  ";
    if (n_offered) text += "N for NEXT page;  ";
    text += "I for Index.  ";
    con.set_text_color(GREEN);
    con.go_to(1, 24);
    con.write_text(text);
    return await_key(con, keys_for(missed_left, n_offered));
}

int show_round_summary(Console& con, int round, std::span<const RoundItem> items, bool n_offered,
                       RoundColumn left) {
    int right = 0;
    for (const RoundItem& item : items) right += item.counted ? 1 : 0;
    con.set_text_background(BLUE);
    con.set_text_color(WHITE);
    fill_screen(con);
    con.go_to(1, kLineRow);
    con.set_text_color(MAGENTA);
    con.put_text("     Practice %d:  ", round);
    con.set_text_color(WHITE);
    con.write_text(round_line(right, static_cast<int>(items.size())));
    // The number takes two columns and ".  " three more, so the heading starts at column 7, above
    // the words and not above their numbers.
    con.go_to(kRightColumn + 5, kHeadingRow);
    con.write_text(left == RoundColumn::WordsFound ? "The words found" : "The right answers");
    con.go_to(kTypedColumn, kHeadingRow);
    con.write_text("Your answers");
    int row = kFirstRow;
    for (const RoundItem& item : items) {
        con.set_text_color(WHITE);
        con.go_to(kRightColumn, row);
        con.write_text(right_aligned(item.number, 2) + ".  " + std::string(item.right));
        con.set_text_color(BLACK);
        con.go_to(kTypedColumn, row);
        con.write_text(item.typed);
        con.set_text_color(item.counted ? WHITE : YELLOW);
        con.go_to(kMarkColumn, row);
        con.write_text(item.counted ? "right" : "missed");
        ++row;
    }

    const bool missed_left = right < static_cast<int>(items.size());
    std::vector<PlacedText> prompt{{.column = kPromptColumn, .row = 15, .text = "When you are ready,"}};
    if (missed_left) {
        prompt.push_back({.column = kPromptColumn, .row = 17, .text = "type R to RETRY the"});
        prompt.push_back({.column = kPromptColumn, .row = 18, .text = "ones you missed,"});
        if (n_offered) prompt.push_back({.column = kPromptColumn, .row = 20, .text = "N for NEXT page,"});
        prompt.push_back({.column = kPromptColumn, .row = 22, .text = "or I for INDEX."});
    } else if (n_offered) {
        prompt.push_back({.column = kPromptColumn, .row = 17, .text = "type N for NEXT page"});
        prompt.push_back({.column = kPromptColumn, .row = 19, .text = "or I for INDEX."});
    } else {
        prompt.push_back({.column = kPromptColumn, .row = 17, .text = "type I for INDEX."});
    }
    con.set_text_color(GREEN);
    for (const PlacedText& piece : prompt) write_placed(con, piece);
    return await_key(con, keys_for(missed_left, n_offered));
}

namespace {

void show_offer(Console& con, const PracticeOffer& offer, bool n_offered) {
    con.set_text_background(BLUE);
    con.set_text_color(WHITE);
    fill_screen(con);
    con.go_to(1, 4);
    con.set_text_color(MAGENTA);
    con.write_text("     Practice");
    con.set_text_color(WHITE);
    con.go_to(1, 7);
    con.put_text("     You missed %d of the %d %s.", offer.missed, offer.asked, offer.kind);
    con.go_to(1, 9);
    con.write_text("     You can try the ones you missed again, and only those,");
    con.go_to(1, 10);
    con.write_text("     as many times as you like.");
    con.set_text_color(GREEN);
    con.go_to(1, 14);
    con.write_text("     Type R to RETRY the ones you missed.");
    con.go_to(1, 16);
    con.write_text(n_offered ? "     Type N for NEXT page;  I for Index." : "     Type I for Index.");
}

}  // namespace

int practise_missed(Console& con, int key, bool n_offered) {
    std::optional<PracticeOffer> offer = con.take_practice_offer();
    if (!offer) return key;
    show_offer(con, *offer, n_offered);
    key = await_key(con, keys_for(true, n_offered));
    for (int round = 1; is_key(key, 'R'); ++round) key = offer->round(con, round, n_offered);
    // Reached only after an offer was shown; without one the function has already returned and
    // left the input alone.
    con.flush_input();
    return key;
}

}  // namespace zeb
