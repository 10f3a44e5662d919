// Page 7: the review of nouns.
#include "lessons/noun/entries.hpp"
#include "lessons/review_statements.hpp"
#include "lessons/review_letters.hpp"

namespace zeb::noun {

namespace {

using namespace page;

// The row of the lesson's continue prompt, inside the bottom band, stays empty.
constexpr PageStep kReviewOfNouns[] = {
    include(kReviewHeading),
    text("\n"),
    include(kNounIsAName),
    include(kPhysicalOrNonphysical),
    text("         A "), word(WHITE, "desk "), text("is a physical thing."), word(WHITE, "  Love "),
        text("is a nonphysical thing.\n\n"),
    include(kSomethingWeCanHave),
    include(kProperNounIsSpecific),
    band(RED, {.first = 19, .last = 19}),
    band(RED, {.first = 22, .last = 24}),
};

constexpr PageScreen kReviewPage[] = {{kReviewOfNouns, ""}};

}  // namespace

constexpr TeachingPage kNounReviewPage{.screens = kReviewPage};

}  // namespace zeb::noun
