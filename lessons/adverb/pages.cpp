// Page 31 (adverbs defined) and page 34 (finding adverbs: the -ly hint, adverbs
// without -ly, the same word as adjective or adverb).
#include "lessons/adverb/entries.hpp"
#include "lessons/page.hpp"

namespace zeb::adverb {

namespace {

using namespace page;

// Holds the five screens of two teaching pages, page 31 in three screens and page 34 in two, as
// lists of drawing steps run from top to bottom. Each list starts with a fill that sets white on
// blue, so the prompt colours left by the screen before do not carry over. Text then runs down
// from row 3 by its own line breaks, and a prompt is placed on row 24. The screen tables pair each
// list with the keys its prompt offers, and the two page objects at the end make the tables
// available to the contents.
constexpr PageStep kWhatAnAdverbDoes[] = {
    fill({.text = WHITE, .background = BLUE}),
    at({.column = 1, .row = 3}),
    text("                      Chapter 2  -  The Parts of Speech\n\n"),
    text("                              Part B  -  Adverb\n\n"),
    text("              The fifth of the eight parts of speech is the adverb.\n\n"),
    text("          An adjective modifies a noun or a pronoun.  An adverb modifies\n"),
    text("          other words, and most often it modifies a verb.  Here the verb\n"),
    text("          "), word(GREEN, "sang"), text(" has a different adverb added to it each time:\n\n"),
    text("                  "), word(GREEN, "sang "), text("+ "), word(GREEN, "softly"), text("                    "), word(GREEN, "sang "), text("+ "), word(GREEN, "loudly"), text("\n\n"),
    text("                  "), word(GREEN, "sang "), text("+ "), word(GREEN, "later"), text("                     "), word(GREEN, "sang "), text("+ "), word(GREEN, "outside"), text("\n\n"),
    text("          The verb "), word(GREEN, "sang"), text(" means the same thing each time, but each adverb\n"),
    text("          tells us more about the singing: how, when or where it was done.\n\n"),
    text("              2b. "), word(YELLOW, "An "), word(RED, "adverb "), word(YELLOW, "is a word used to modify a verb, an adjective,"), text("\n"),
    text("                  "), word(YELLOW, "or another adverb."),
    at({.column = 23, .row = 24}), background(RED), colour(GREEN),
    text("    Type N for NEXT screen.    "),
};

// The text promises that the adverbs are in green, so each example adverb is green, the word it
// modifies yellow and the question red. The blanks before a question and the question's own length
// add up to the indent of the rows without one: "How? " takes five characters, "To what extent? "
// sixteen. A changed question needs its blanks changed by the same amount. From row 3 the body
// reaches row 22, which leaves one empty row above the prompt.
constexpr PageStep kQuestionsAdverbsAnswer[] = {
    fill({.text = WHITE, .background = BLUE}),
    named(GREEN, "green"),
    at({.column = 1, .row = 3}),
    text("         Adverbs answer the questions "), word(RED, "How? When? Where? "), text("and "), word(RED, "To what"), text("\n"),
    text("         "), word(RED, "extent?"), text("  The adverbs in the following examples are in green.\n\n"),
    text("                                  "), word(RED, "How? "), word(YELLOW, "walked "), word(GREEN, "slowly"), text("\n"),
    text("                                       "), word(YELLOW, "worked "), word(GREEN, "hard"), text("\n"),
    text("                                       "), word(YELLOW, "sang "), word(GREEN, "well"), text("\n\n"),
    text("                                 "), word(RED, "When? "), word(YELLOW, "arrived "), word(GREEN, "late"), text("\n"),
    text("                                       "), word(YELLOW, "will leave "), word(GREEN, "soon"), text("\n"),
    text("                                       "), word(GREEN, "always "), word(YELLOW, "prays"), text("\n\n"),
    text("                                "), word(RED, "Where? "), word(YELLOW, "played "), word(GREEN, "outside"), text("\n"),
    text("                                       "), word(YELLOW, "stay "), word(GREEN, "here"), text("\n"),
    text("                                       "), word(YELLOW, "looked "), word(GREEN, "everywhere"), text("\n\n"),
    text("                       "), word(RED, "To what extent? "), word(GREEN, "very "), word(YELLOW, "tall"), text("\n"),
    text("                                       "), word(GREEN, "too "), word(YELLOW, "hot"), text("\n"),
    text("                                       "), word(GREEN, "almost "), word(YELLOW, "empty"), text("\n\n"),
    text("         The adverbs of the last group modify adjectives, not verbs."),
    at({.column = 11, .row = 24}), colour(GREEN),
    text("Type N for NEXT screen, or type P for PREVIOUS screen.   "),
};

// The adverb is green in the example sentence and red in the bracketed explanation below it. In
// "didn't" the colour changes in the middle of a word, so neither piece may have a blank at the
// join. The body ends on row 20.
constexpr PageStep kAdverbsModifyModifiers[] = {
    fill({.text = WHITE, .background = BLUE}),
    at({.column = 1, .row = 3}),
    text("         An adverb does not always modify a verb.  It can modify an\n"),
    text("         "), word(RED, "adjective:"), text("\n\n"),
    text("               The lamb was "), word(GREEN, "very"), text(" small.\n"),
    text("               [The adverb "), word(RED, "very"), text(" modifies the adjective "), word(RED, "small."), text("]\n\n"),
    text("         It can even modify "), word(RED, "another adverb:"), text("\n\n"),
    text("               The turtle crawled "), word(GREEN, "quite"), text(" slowly.\n"),
    text("               [The adverb "), word(RED, "quite"), text(" modifies the adverb "), word(RED, "slowly"), text(", and "), word(RED, "slowly"), text("\n"),
    text("               modifies the verb "), word(RED, "crawled."), text("]\n\n"),
    text("         Adverbs such as "), word(GREEN, "very, too, so, quite, rather"), text(" and "), word(GREEN, "almost"), text(" tell to\n"),
    text("         what extent.  They often modify adjectives and other adverbs.\n\n"),
    text("         "), word(RED, "NOTE:"), text("  The word "), word(GREEN, "not"), text(" is an adverb too.  In \"The lamb did "), word(GREEN, "not"), text("\n"),
    text("         run,\" the word "), word(GREEN, "not"), text(" modifies the verb phrase \"did run.\"  It is also an\n"),
    text("         adverb in its short form "), word(GREEN, "n't"), text(", as in \"did"), word(GREEN, "n't"), text("\" (did not)."),
    at({.column = 6, .row = 24}), colour(GREEN),
    text("Type N for NEXT page;   P for PREVIOUS screen;   I for INDEX."),
};

// Screens appear in this order. The first leaves out P because no screen stands before it, and
// only the last takes I. On the last screen N leaves the page, and the contents entry sends it on
// to Exercise 17. The key strings and the prompt texts must be changed together.
constexpr PageScreen kAdverbsDefined[] = {
    {kWhatAnAdverbDoes, "N"},
    {kQuestionsAdverbsAnswer, "NP"},
    {kAdverbsModifyModifiers, "NPI"},
};

// Green marks the example words here whether or not they are adverbs: "friendly" is an adjective
// and "lily" a noun. The second column of sums lines up because blanks make up for shorter words.
// "soft" and "softly" are each one letter shorter than "quiet" and "quietly", so their row has two
// more blanks in the gap.
constexpr PageStep kTheLyEnding[] = {
    fill({.text = WHITE, .background = BLUE}),
    at({.column = 1, .row = 3}),
    text("         "), word(WHITE, "The -ly Ending"), text("\n\n"),
    text("         Many adverbs are made by adding "), word(RED, "-ly"), text(" to an adjective:\n\n"),
    text("              quiet + ly = "), word(GREEN, "quietly"), text("            glad + ly = "), word(GREEN, "gladly"), text("\n"),
    text("              soft + ly = "), word(GREEN, "softly"), text("              careful + ly = "), word(GREEN, "carefully"), text("\n\n"),
    text("         So an "), word(RED, "-ly"), text(" ending is a good hint that a word may be an adverb.\n"),
    text("         But it is only a hint, not a rule.  Some words that end in "), word(RED, "-ly"), text("\n"),
    text("         are adjectives, because they modify nouns:\n\n"),
    text("              a "), word(GREEN, "friendly"), text(" dog          a "), word(GREEN, "lovely"), text(" song          a "), word(GREEN, "holy"), text(" place\n\n"),
    text("         And some words that end in "), word(RED, "-ly"), text(" are nouns:  "), word(GREEN, "lily, family, jelly."), text("\n\n"),
    text("         So do not decide by the ending.  Look at what the word does.  If\n"),
    text("         it modifies a verb, an adjective, or an adverb, it is an adverb.  If\n"),
    text("         it modifies a noun or a pronoun, it is an adjective."),
    at({.column = 23, .row = 24}), background(RED), colour(GREEN),
    text("    Type N for NEXT screen.    "),
};

// The band covers rows 8 to 12 and the words fill rows 9 to 11, which leaves one red row above and
// one below. The band is drawn before the words so that it does not paint over them. The
// background must go back to blue before the text at row 14, or the rest of the screen would be
// written on red. A fourth row of words would use up the lower margin.
constexpr PageStep kAdverbsWithoutLy[] = {
    fill({.text = WHITE, .background = BLUE}),
    at({.column = 1, .row = 3}),
    text("         "), word(WHITE, "Adverbs Without -ly"), text("\n\n"),
    text("         Many adverbs do not end in "), word(RED, "-ly"), text(" at all.  Here are some that you\n"),
    text("         will see often:"),
    band(RED, {.first = 8, .last = 12}),
    at({.column = 1, .row = 9}),
    text("                "), word(YELLOW, "not, very, too, so, quite, almost, rather, now, then,"), text("\n"),
    text("                "), word(YELLOW, "soon, often, always, never, again, here, there, away,"), text("\n"),
    text("                "), word(YELLOW, "everywhere, well, fast, hard"),
    background(BLUE),
    at({.column = 1, .row = 14}),
    text("         Some words are adjectives in one sentence and adverbs in another:\n\n"),
    text("               The "), word(GREEN, "fast"), text(" runner won the race.\n"),
    text("               ["), word(RED, "Fast"), text(" modifies the noun "), word(RED, "runner,"), text(" so it is an adjective.]\n"),
    text("               The runner ran "), word(GREEN, "fast"), text(".\n"),
    text("               ["), word(RED, "Fast"), text(" modifies the verb "), word(RED, "ran,"), text(" so it is an adverb.]\n\n"),
    text("         The words "), word(GREEN, "hard, early, late"), text(" and "), word(GREEN, "daily"), text(" work the same way.  Some words\n"),
    text("         in the list can have other jobs too: the word "), word(GREEN, "so"), text(" can join sentences."),
    at({.column = 6, .row = 24}), colour(GREEN),
    text("Type N for NEXT page;   P for PREVIOUS screen;   I for INDEX."),
};

// P on the second screen returns to the -ly ending, and N there goes on to Exercise 19 through the
// contents.
constexpr PageScreen kFindingAdverbs[] = {
    {kTheLyEnding, "N"},
    {kAdverbsWithoutLy, "NPI"},
};

}  // namespace

// A constexpr object at namespace scope is normally visible only in its own source file. The
// extern declaration in entries.hpp, included above, is what lets the contents refer to this one,
// so that include must stay.
constexpr TeachingPage kAdverbsDefinedPage{.screens = kAdverbsDefined};

// This page depends on the same extern declaration for its linkage.
constexpr TeachingPage kFindingAdverbsPage{.screens = kFindingAdverbs};

}  // namespace zeb::adverb
