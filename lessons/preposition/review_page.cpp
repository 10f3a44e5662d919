// Page 45: the review of prepositions.
#include "lessons/preposition/entries.hpp"
#include "lessons/review_letters.hpp"

namespace zeb::preposition {

namespace {

using namespace page;

// The row of the lesson's continue prompt stays empty.
constexpr PageStep kReviewOfPrepositions[] = {
    include(kReviewHeading),
    text("         A "), word(WHITE, "preposition "),
        text("shows how a noun or pronoun relates to another word.\n\n"),
    text("         That noun or pronoun is the "), word(WHITE, "object"), text(" of the preposition.\n\n"),
    text("         A "), word(WHITE, "prepositional phrase "),
        text("is made of a preposition, its object and the\n"),
    text("         words that modify the object.\n\n"),
    text("         A preposition has an object; an "), word(WHITE, "adverb "),
        text("does not.  In \"He went\n"),
    text("         inside,\" the word \"inside\" has no object, so it is an adverb.\n\n"),
    text("         In \"to run\" and \"to pray,\" the word "), word(WHITE, "\"to\" "),
        text("is not a preposition,\n"),
    text("         because a verb follows it.\n"),
};

// The steps end at the last sentence and draw no prompt, where the pronoun lesson's review page
// closes with an R or C row of its own. A sentence added to the steps pushes the text further
// down, so check that it still stops above the row kept for the lesson's continue prompt.
constexpr PageScreen kReviewPage[] = {{kReviewOfPrepositions, ""}};

}  // namespace

// The lists member is left at its default, because this review has no further screens behind a
// letter. Compare kPronounReviewPage, which points that member at kPronounLists and offers R to
// open them.
constexpr TeachingPage kPrepositionReviewPage{.screens = kReviewPage};

}  // namespace zeb::preposition
