// Page 39 (prepositions defined) and page 42 (preposition or adverb?).
#include "lessons/page.hpp"
#include "lessons/preposition/entries.hpp"

namespace zeb::preposition {

namespace {

using namespace page;

// The steps run in order, and fill comes first to set the white on blue that the text relies on. A
// word() step colours its own text only, so "2c. " is white again after the red "preposition.";
// colour() and background() hold for what follows, which is why they come last, just before the
// prompt. Rows follow from the line breaks: the text starts on row 3, and the breaks bring "under"
// to row 10, in column 34 after 33 characters. A line added or taken out moves all the text below
// it, and the positions in content_test.cpp with it.
constexpr PageStep kWhatAPrepositionDoes[] = {
    fill({.text = WHITE, .background = BLUE}),
    named(GREEN, "green"),
    at({.column = 1, .row = 3}),
    text("                      Chapter 2  -  The Parts of Speech \n\n"),
    text("                             Part C  -  Preposition \n\n"),
    text("         The sixth of the eight parts of speech is the preposition.\n"),
    text("         Read these three sentences and notice the one word that changes:\n\n"),
    text("                  The lamb slept "), word(GREEN, "under"), text(" the old oak tree.\n"),
    text("                  The lamb slept "), word(GREEN, "beside"), text(" the old oak tree.\n"),
    text("                  The lamb slept "), word(GREEN, "behind"), text(" the old oak tree.\n\n"),
    text("         Each green word shows how the noun \"tree\" is related to the word\n"),
    text("         \"slept\": it tells where the lamb slept in relation to the tree.\n"),
    text("         When the green word changes, the relation changes too.  A word\n"),
    text("         that does this work is called a "), word(RED, "preposition."), text("\n\n"),
    text("              2c. "), word(YELLOW, "A "), word(RED, "preposition "),
        word(YELLOW, "is a word that shows how a noun or pronoun\n"),
    word(YELLOW, "                  relates to another word in the sentence.\n"),
    at({.column = 23, .row = 24}), background(RED), colour(GREEN),
    text("    Type N for NEXT screen.    "),
};

// This screen is full. Its text starts on row 3 and the line of examples stands on row 23, so one
// more line would push the examples onto row 24, where the prompt is written over them. There is a
// named() step for both colours because the text speaks of green and of yellow; the two should be
// kept in step when the wording changes.
constexpr PageStep kTheObjectAndThePhrase[] = {
    fill({.text = WHITE, .background = BLUE}),
    named(GREEN, "green"),
    named(YELLOW, "yellow"),
    at({.column = 1, .row = 3}),
    text("         A preposition has an object.  The "), word(RED, "object of the preposition "),
        text("is the\n"),
    text("         noun or pronoun that the preposition relates to another word.  It\n"),
    text("         usually comes after the preposition.  Here the prepositions are green\n"),
    text("         and their objects are yellow:\n\n"),
    text("              Jesus walked "), word(GREEN, "on"), text(" the "), word(YELLOW, "water"),
        text(".\n"),
    text("              The children ran "), word(GREEN, "toward"), text(" "), word(YELLOW, "him"),
        text(".\n"),
    text("              Ruth gathered grain "), word(GREEN, "in"), text(" the barley "),
        word(YELLOW, "field"), text(".\n\n"),
    text("         The preposition, its object and the words that modify the object\n"),
    text("         together make a "), word(RED, "prepositional phrase."),
        text("  The phrases in the three\n"),
    text("         sentences above are these:\n\n"),
    text("              "), word(GREEN, "on"), text(" the "), word(YELLOW, "water"),
        text("          "), word(GREEN, "toward"), text(" "), word(YELLOW, "him"),
        text("          "), word(GREEN, "in"), text(" the barley "), word(YELLOW, "field"),
        text("\n\n"),
    text("         A sentence can hold more than one prepositional phrase:\n"),
    text("              "), word(GREEN, "After"), text(" "), word(YELLOW, "lunch"),
        text(", we walked "), word(GREEN, "to"), text(" the "), word(YELLOW, "park"), text(".\n\n"),
    word(RED, "         NOTE:"),
        text("  For the object of a preposition, use me, him, her, us or them,\n"),
    text("         not I, he, she, we or they.  The words \"you\" and \"it\" do not change.\n"),
    text("         Examples: "), word(GREEN, "for"), text(" "), word(YELLOW, "her"),
        text(", "), word(GREEN, "with"), text(" "), word(YELLOW, "it"),
        text(", "), word(GREEN, "between"), text(" "), word(YELLOW, "you"), text(" and "),
        word(YELLOW, "me"), text(" (not \"you and I\").\n"),
    at({.column = 1, .row = 24}), colour(GREEN),
    text("          Type N for NEXT screen, or type P for PREVIOUS screen.   "),
};

// The band covers rows 6 to 14 and leaves red as the background, so the list on rows 7 to 12 is
// yellow on red. Background and colour must both be set back before the note on row 16, or it
// would be written in the colours of the list. A word added to the list belongs in kPrepositions
// of content_test.cpp too, so that the exercises are checked for it.
constexpr PageStep kCommonPrepositions[] = {
    fill({.text = WHITE, .background = BLUE}),
    at({.column = 1, .row = 3}),
    text("          Here are some of the words that are used most often as\n"),
    text("          prepositions:\n"),
    band(RED, {.first = 6, .last = 14}),
    at({.column = 1, .row = 7}), colour(YELLOW),
    text("            about, above, across, after, against, along, among, around,\n"),
    text("            at, before, behind, below, beneath, beside, between, beyond,\n"),
    text("            by, down, during, except, for, from, in, inside, into, like,\n"),
    text("            near, of, off, on, onto, out, outside, over, past, since,\n"),
    text("            through, throughout, to, toward, under, underneath, until,\n"),
    text("            up, upon, with, within, without\n"),
    background(BLUE), colour(WHITE),
    at({.column = 1, .row = 16}),
    word(RED, "          NOTE:"),
        text("  Many of these words can be other parts of speech too.  A\n"),
    text("          word from this list is a preposition only when it has an object,\n"),
    text("          as \""), word(GREEN, "before"), text("\" has in \""), word(GREEN, "before"), text(" "),
        word(YELLOW, "breakfast"), text(".\"  Page 42 shows how to\n"),
    text("          tell a preposition from an adverb.\n"),
    at({.column = 1, .row = 24}), colour(GREEN),
    text("     Type N for NEXT page;   P for PREVIOUS screen;   I for INDEX."),
};

constexpr PageScreen kPrepositionsDefined[] = {
    {kWhatAPrepositionDoes, "N"},
    {kTheObjectAndThePhrase, "NP"},
    {kCommonPrepositions, "NPI"},
};

// The blanks after each left-hand sentence are counted so that all four sentences on the right
// start in column 49. "He went inside the house." ends in column 35 and takes 13 blanks; "Grandpa
// walked past the church." ends in column 41 and takes 7. Changing a word on the left means
// changing the blanks after it.
constexpr PageStep kPrepositionOrAdverb[] = {
    fill({.text = WHITE, .background = BLUE}),
    named(GREEN, "green"),
    named(YELLOW, "yellow"),
    at({.column = 1, .row = 3}),
    word(WHITE, "         Preposition or Adverb?"), text("\n\n"),
    text("         Many words on the list of prepositions can also be adverbs.  To\n"),
    text("         tell which one a word is, look for an object.  A preposition has\n"),
    text("         an object; an adverb does not.  Compare these sentences:\n\n"),
    text("          Preposition                           Adverb\n\n"),
    text("          He went "), word(GREEN, "inside"), text(" the "), word(YELLOW, "house"),
        text(".             He went "), word(GREEN, "inside"), text(".\n"),
    text("          The dog ran "), word(GREEN, "around"), text(" the "), word(YELLOW, "barn"),
        text(".          The dog ran "), word(GREEN, "around"), text(".\n"),
    text("          The cat climbed "), word(GREEN, "up"), text(" the "), word(YELLOW, "tree"),
        text(".          The kite went "), word(GREEN, "up"), text(".\n"),
    text("          Grandpa walked "), word(GREEN, "past"), text(" the "), word(YELLOW, "church"),
        text(".       The cars drove "), word(GREEN, "past"), text(".\n\n"),
    text("         In the sentences on the left, each green word has an object, shown\n"),
    text("         in yellow, so each green word is a preposition.  On the right, the\n"),
    text("         green word has no object.  It tells where and modifies the verb, so\n"),
    text("         it is an "), word(RED, "adverb."), text("\n\n"),
    text("         When you look for prepositions, find the object first.  No object,\n"),
    text("         no preposition.\n"),
    at({.column = 23, .row = 24}), background(RED), colour(GREEN),
    text("    Type N for NEXT screen.    "),
};

// In "We went to church to pray" the second "to" is left white on purpose of the lesson's rule: it
// stands before a verb and has no object. The sentences of the exercises keep to the same rule,
// and content_test.cpp checks that they hold no "to" besides the answer. No named() step is
// needed, since the text mentions no colour.
constexpr PageStep kAWordAboutTo[] = {
    fill({.text = WHITE, .background = BLUE}),
    at({.column = 1, .row = 3}),
    text("         A Word About \"To\"\n\n"),
    text("         The word \""), word(GREEN, "to"),
        text("\" is a preposition when a noun or pronoun follows it as\n"),
    text("         its object:\n\n"),
    text("              We walked "), word(GREEN, "to"), text(" "), word(YELLOW, "church"),
        text(".          Give the book "), word(GREEN, "to"), text(" "), word(YELLOW, "her"),
        text(".\n\n"),
    text("         When a verb comes right after \""), word(GREEN, "to"),
        text(",\" as in \"to run\" or \"to pray,\" the\n"),
    text("         word \""), word(GREEN, "to"), text("\" is not a preposition.  Together the two words make\n"),
    text("         an "), word(RED, "infinitive,"), text(" a form of the verb.  Look at this sentence:\n\n"),
    text("              We went "), word(GREEN, "to"), text(" "), word(YELLOW, "church"),
        text(" to pray.\n\n"),
    text("         The first \""), word(GREEN, "to"), text("\" has the object \""), word(YELLOW, "church"),
        text(",\" so it is a preposition.\n"),
    text("         The second \"to\" comes before the verb \"pray,\" so it is not.  In the\n"),
    text("         exercises, do not count a \"to\" that comes before a verb.\n"),
    at({.column = 1, .row = 24}), colour(GREEN),
    text("     Type N for NEXT page;   P for PREVIOUS screen;   I for INDEX."),
};

// One N reaches the second screen, and a second N leaves the page, as its prompt says.
constexpr PageScreen kPrepositionOrAdverbScreens[] = {
    {kPrepositionOrAdverb, "N"},
    {kAWordAboutTo, "NPI"},
};

}  // namespace

// The extern declaration in entries.hpp gives this constexpr object external linkage; without that
// include it would be local to this source, and the table of contents could not link to it.
constexpr TeachingPage kPrepositionsDefinedPage{.screens = kPrepositionsDefined};

// Like page 39, this page ends each screen with its own prompt step, so its row in the table of
// contents uses keyed_page and passes no prompt.
constexpr TeachingPage kPrepositionOrAdverbPage{.screens = kPrepositionOrAdverbScreens};

}  // namespace zeb::preposition
