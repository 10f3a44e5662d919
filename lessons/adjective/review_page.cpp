// Page 21: the review of the parts of speech taught so far.
#include "lessons/adjective/entries.hpp"
#include "lessons/review_statements.hpp"
#include "lessons/review_letters.hpp"

namespace zeb::adjective {

namespace {

using namespace page;

// The row of the lesson's continue prompt stays empty.
constexpr PageStep kReviewOfSpeech[] = {
    include(kReviewHeading),
    include(kNounReview),
    text("         A "), word(WHITE, "pronoun "), text("is a substitute for a noun.\n\n"),
    text("         An "), word(WHITE, "adjective "), text("modifies a noun or "),
        text("a pronoun.  \n\n"),
};

constexpr PageScreen kReviewPage[] = {{kReviewOfSpeech, ""}};

}  // namespace

constexpr TeachingPage kSpeechReviewPage{.screens = kReviewPage};

}  // namespace zeb::adjective
