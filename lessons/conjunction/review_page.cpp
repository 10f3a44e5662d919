// Page 53: the review of conjunctions.
#include "lessons/conjunction/entries.hpp"
#include "lessons/review_letters.hpp"

namespace zeb::conjunction {

namespace {

using namespace page;

// The row of the lesson's continue prompt stays empty.
constexpr PageStep kReviewOfConjunctions[] = {
    include(kReviewHeading),
    at({.column = 1, .row = 8}),
    text("         A "), word(WHITE, "conjunction "),
        text("is a word that joins words or groups of words.\n\n"),
    text("         "), word(WHITE, "Coordinating conjunctions "),
        text("(and, but, or, nor, for, so, yet) join\n"),
    text("         words or word groups that do the same job in the sentence.\n\n"),
    text("         "), word(WHITE, "Correlative conjunctions "),
        text("come in pairs: either ... or,\n"),
    text("         neither ... nor, both ... and, not only ... but also, whether ... or.\n\n"),
    text("         A "), word(WHITE, "clause "),
        text("is a group of words with a subject (the noun or pronoun it\n"),
    text("         is about) and a verb.  In a command the subject \"you\" is understood.\n"),
    text("         A "), word(WHITE, "subordinating conjunction, "),
        text("such as because, when or if, begins a\n"),
    text("         clause that cannot stand alone and joins it to the rest of a sentence.\n\n"),
    text("         "), word(WHITE, "After, before, since "), text("and "), word(WHITE, "until "),
        text("are prepositions when they have an\n"),
    text("         object, and conjunctions when a clause follows them.  With no object\n"),
    text("         and no clause, after, before and since can be adverbs."),
};

// One element makes one screen; a further screen would be another element. The steps start at row
// 8 and their newlines carry the text down to row 23, where the last piece has no newline, so
// added lines soon reach the rows below. Each new row brings its own nine blanks, because the
// starting position places only the first one.
constexpr PageScreen kReviewPage[] = {{kReviewOfConjunctions, ""}};

}  // namespace

// The page refers to an array at namespace scope, which lasts for the whole run. A constexpr
// object has internal linkage unless an earlier declaration makes it extern.
constexpr TeachingPage kConjunctionReviewPage{.screens = kReviewPage};

}  // namespace zeb::conjunction
