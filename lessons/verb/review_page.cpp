// Page 29: the review of verbs, after the parts of speech that came before.
#include "lessons/verb/entries.hpp"
#include "lessons/review_letters.hpp"
#include "lessons/review_statements.hpp"

namespace zeb::verb {

namespace {

using namespace page;

// The row of the lesson's continue prompt stays empty.
constexpr PageStep kReviewOfVerbs[] = {
    include(kReviewHeading),
    include(kNounIsAName),
    text("         A "), word(WHITE, "pronoun "), text("is a substitute for a noun.\n\n"),
    text("         An "), word(WHITE, "adjective "), text("modifies a noun or a pronoun.\n\n"),
    text("         A "), word(WHITE, "verb "), text("shows action or a state of being.\n\n"),
    text("         An "), word(WHITE, "action verb "),
        text("tells what someone or something does.\n\n"),
    text("         A "), word(WHITE, "linking verb "),
        text("joins a noun or pronoun to a word that names it or\n"),
    text("         describes it.\n\n"),
    text("         A "), word(WHITE, "helping verb "),
        text("comes before the main verb, and together they make\n"),
    text("         a "), word(WHITE, "verb phrase."), text("\n"),
};

constexpr PageScreen kReviewPage[] = {{kReviewOfVerbs, ""}};

}  // namespace

constexpr TeachingPage kVerbReviewPage{.screens = kReviewPage};

}  // namespace zeb::verb
