// Page 14: the review of nouns and pronouns, with the pronoun lists behind R.
#include "lessons/pronoun/entries.hpp"
#include "lessons/review_statements.hpp"
#include "lessons/review_letters.hpp"

namespace zeb::pronoun {

namespace {

using namespace page;

constexpr PageStep kReviewOfPronouns[] = {
    include(kReviewHeading),
    include(kNounReview),
    text("         A "), word(WHITE, "pronoun "), text("is a substitue for a noun.\n\n\n\n"),
    colour(GREEN), at({.column = 1, .row = 20}),
    text("  To review the lists of pronouns type R for review.  Or type C "),
        text(" to continue.  \n\n"),
};

constexpr PageScreen kReviewPage[] = {{kReviewOfPronouns, "RC"}};

}  // namespace

constexpr TeachingPage kPronounReviewPage{.screens = kReviewPage, .lists = &kPronounLists};

}  // namespace zeb::pronoun
