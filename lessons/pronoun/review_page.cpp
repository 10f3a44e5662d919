// Page 14: the review of nouns and pronouns, with the pronoun lists behind R.
#include "lessons/entries.hpp"
#include "lessons/noun/review_statements.hpp"
#include "lessons/review_letters.hpp"
#include "screen/helpers.hpp"

namespace zeb::pronoun {

namespace {

using namespace page;

constexpr PageStep kReviewOfPronouns[] = {
    include(kReviewHeading),
    include(noun::kNounReview),
    text("         A "), word(WHITE, "pronoun "), text("is a substitue for a noun.\n\n\n\n"),
    colour(GREEN), at(1, 20),
    text("  To review the lists of pronouns type R for review.  Or type C "),
        text(" to continue.  \n\n"),
};

constexpr PageScreen kReviewPage[] = {{kReviewOfPronouns, "RC"}};

}  // namespace

void pronoun_review_page(Console& con) {
    // R shows the lists and comes back to this page; only C leaves it.
    for (;;) {
        const int key = show_screens(con, kReviewPage);
        if (is_key(key, 'C')) return;
        pronoun_lists(con);
    }
}

}  // namespace zeb::pronoun
