// Page 37: the review of the parts of speech taught so far, and of adverbs.
#include "lessons/adverb/entries.hpp"
#include "lessons/page.hpp"
#include "lessons/review_letters.hpp"

namespace zeb::adverb {

namespace {

using namespace page;

// The row of the lesson's continue prompt stays empty.
constexpr PageStep kReviewOfAdverbs[] = {
    include(kReviewHeading),
    text("         A "), word(WHITE, "noun "), text("is a name for something.\n\n"),
    text("         A "), word(WHITE, "pronoun "), text("is a substitute for a noun.\n\n"),
    text("         An "), word(WHITE, "adjective "), text("modifies a noun or a pronoun.\n\n"),
    text("         A "), word(WHITE, "verb "), text("shows action or a state of being.\n\n"),
    text("         An "), word(WHITE, "adverb "),
        text("modifies a verb, an adjective, or another adverb.\n\n"),
    text("         Adverbs tell "), word(WHITE, "how, when, where "), text("and "),
        word(WHITE, "to what extent."), text("\n\n"),
    text("         An "), word(WHITE, "-ly "),
        text("ending is only a hint: some adverbs do not end in -ly,\n"),
    text("         and some words that end in -ly are not adverbs."),
};

constexpr PageScreen kReviewPage[] = {{kReviewOfAdverbs, ""}};

}  // namespace

constexpr TeachingPage kAdverbReviewPage{.screens = kReviewPage};

}  // namespace zeb::adverb
