// Page 47 (conjunctions defined: the coordinating and correlative kinds) and
// page 50 (subordinating conjunctions, and words that are not always conjunctions).
#include "lessons/conjunction/entries.hpp"
#include "lessons/page.hpp"

namespace zeb::conjunction {

namespace {

using namespace page;

// First screen of page 47. The steps are drawn in order: at() sets the place, and the pieces after
// it run on along the row, so the blanks inside the strings do the lining up. On row 12, 19 + 3 +
// 34 characters put "two nouns" in column 57, and rows 13 to 15 are padded to the same column; a
// longer sentence needs that many fewer blanks. Row 10 sends the student to the green words, so
// the joining words below it must stay GREEN.
constexpr PageStep kJoiningWords[] = {
    fill({.text = WHITE, .background = BLUE}),
    named(GREEN, "green"),
    at({.column = 1, .row = 3}), text("                      Chapter 2  -  The Parts of Speech"),
    at({.column = 1, .row = 5}), text("                            Part D  -  Conjunction"),
    at({.column = 1, .row = 7}), text("         The seventh of the eight parts of speech is the conjunction."),
    at({.column = 1, .row = 8}), text("         Its name comes from a Latin word that means \"to join together,\""),
    at({.column = 1, .row = 9}), text("         and joining is what a conjunction does.  It joins words or groups"),
    at({.column = 1, .row = 10}), text("         of words.  Look at the green words in these sentences:"),
    at({.column = 1, .row = 12}), text("              Ruth "), word(GREEN, "and"), text(" Naomi walked to Bethlehem.       "), word(YELLOW, "two nouns"),
    at({.column = 1, .row = 13}), text("              Would you like milk "), word(GREEN, "or"), text(" juice?             "), word(YELLOW, "two nouns"),
    at({.column = 1, .row = 14}), text("              The lamb was small "), word(GREEN, "but"), text(" strong.            "), word(YELLOW, "two adjectives"),
    at({.column = 1, .row = 15}), text("              Jesus spoke, "), word(GREEN, "and"), text(" the storm became calm.   "), word(YELLOW, "two sentences"),
    at({.column = 1, .row = 17}), text("              2d. "), word(YELLOW, "A "), word(RED, "conjunction "), word(YELLOW, "is a word that joins words or groups of words."),
    at({.column = 1, .row = 19}), text("         There are three kinds of conjunctions: coordinating, correlative"),
    at({.column = 1, .row = 20}), text("         and subordinating.  The next two screens show the first two kinds,"),
    at({.column = 1, .row = 21}), text("         and page 50 shows the third."),
    at({.column = 23, .row = 24}), background(RED), colour(GREEN),
    text("    Type N for NEXT screen.    "),
};

// Second screen of page 47. Row 6 promises seven conjunctions, row 9 lists them, and rows 15 to 21
// give one example of each in the same order, so a change to one place touches the others. Each
// example joins two sentences and has a comma before its green word, as rows 12 and 13 teach. The
// red band covers rows 8 to 10 with the words on the middle row; background(BLUE) follows it so
// that the text from row 12 on is written on blue again.
constexpr PageStep kCoordinating[] = {
    fill({.text = WHITE, .background = BLUE}),
    at({.column = 1, .row = 3}), text("         Some conjunctions join words or groups of words that do the same"),
    at({.column = 1, .row = 4}), text("         job in a sentence: two nouns, two verbs, two adjectives, or two"),
    at({.column = 1, .row = 5}), text("         sentences.  These are called "), word(RED, "coordinating conjunctions."), text("  There"),
    at({.column = 1, .row = 6}), text("         are only seven of them:"),
    band(RED, {.first = 8, .last = 10}),
    at({.column = 1, .row = 9}), text("                    "), word(YELLOW, "and     but     or     nor     for     so     yet"),
    background(BLUE),
    at({.column = 1, .row = 12}), text("         When a coordinating conjunction joins two sentences, a comma"),
    at({.column = 1, .row = 13}), text("         usually comes before it:"),
    at({.column = 1, .row = 15}), text("              Noah built the ark, "), word(GREEN, "and"), text(" the animals came in pairs."),
    at({.column = 1, .row = 16}), text("              The disciples fished all night, "), word(GREEN, "but"), text(" they caught nothing."),
    at({.column = 1, .row = 17}), text("              You may stay here, "), word(GREEN, "or"), text(" you may go home with Dad."),
    at({.column = 1, .row = 18}), text("              Sam did not eat, "), word(GREEN, "nor"), text(" did he drink."),
    at({.column = 1, .row = 19}), text("              Be quiet, "), word(GREEN, "for"), text(" the baby is asleep."),
    at({.column = 1, .row = 20}), text("              The road was icy, "), word(GREEN, "so"), text(" we drove slowly."),
    at({.column = 1, .row = 21}), text("              The race was long, "), word(GREEN, "yet"), text(" every runner finished."),
    at({.column = 1, .row = 24}), colour(GREEN),
    text("          Type N for NEXT screen, or type P for PREVIOUS screen.   "),
};

// Last screen of page 47. The pairs on rows 7 to 9, read across, come back on rows 15 to 19 in the
// same order: either, neither, both, not only, whether. The left-hand pairs are padded to 27
// characters to line up the right-hand ones: "either ... or" has 13 and takes 14 blanks, "both ...
// and" has 12 and takes 15. Exercise 25 comes next, asks about three of these pairs and sends a
// student who did badly back to page 47, so those three have to be taught here.
constexpr PageStep kCorrelative[] = {
    fill({.text = WHITE, .background = BLUE}),
    at({.column = 1, .row = 3}), text("         Some conjunctions come in pairs.  These pairs are called"),
    at({.column = 1, .row = 4}), text("         "), word(RED, "correlative conjunctions."), text("  Here are the pairs used most often:"),
    band(RED, {.first = 6, .last = 10}),
    at({.column = 1, .row = 7}), text("                    "), word(YELLOW, "either ... or              neither ... nor"),
    at({.column = 1, .row = 8}), text("                    "), word(YELLOW, "both ... and               not only ... but also"),
    at({.column = 1, .row = 9}), text("                    "), word(YELLOW, "whether ... or"),
    background(BLUE),
    at({.column = 1, .row = 12}), text("         The two parts of a pair are used together.  Each part comes just"),
    at({.column = 1, .row = 13}), text("         before one of the words or word groups that the pair joins:"),
    at({.column = 1, .row = 15}), text("              "), word(GREEN, "Either"), text(" Peter "), word(GREEN, "or"), text(" John will read the lesson."),
    at({.column = 1, .row = 16}), text("              "), word(GREEN, "Neither"), text(" the wind "), word(GREEN, "nor"), text(" the waves could sink the boat."),
    at({.column = 1, .row = 17}), text("              "), word(GREEN, "Both"), text(" the shepherds "), word(GREEN, "and"), text(" the wise men came to Jesus."),
    at({.column = 1, .row = 18}), text("              The boy was "), word(GREEN, "not only"), text(" tired "), word(GREEN, "but also"), text(" hungry."),
    at({.column = 1, .row = 19}), text("              We did not know "), word(GREEN, "whether"), text(" to laugh "), word(GREEN, "or"), text(" to cry."),
    at({.column = 1, .row = 24}), colour(GREEN),
    text("     Type N for NEXT page;   P for PREVIOUS screen;   I for INDEX."),
};

// First screen of page 50. One example is built up in steps: rows 8 and 9 show the two clauses
// apart, and row 14 joins them, so the three rows must keep the same wording. The list on rows 20
// to 22 is alphabetical down its columns, not across: after, although, as, then because, before,
// if. Each entry but the last in a row is padded to 12 characters, so a new word has to fit that
// width and may shift the others. The band leaves a red row above and below the list and ends just
// above the prompt.
constexpr PageStep kSubordinating[] = {
    fill({.text = WHITE, .background = BLUE}),
    at({.column = 1, .row = 3}), text("                        "), word(WHITE, "Subordinating Conjunctions"),
    at({.column = 1, .row = 5}), text("         A "), word(RED, "clause "), text("is a group of words with a subject (the noun or pronoun"),
    at({.column = 1, .row = 6}), text("         it is about) and a verb.  Some clauses can stand alone; some cannot:"),
    at({.column = 1, .row = 8}), text("              "), word(YELLOW, "The game ended."), text("                    can stand alone"),
    at({.column = 1, .row = 9}), text("              "), word(YELLOW, "when the bell rang"), text("                 cannot stand alone"),
    at({.column = 1, .row = 11}), text("         With the word "), word(GREEN, "when"), text(" in front of it, the second clause cannot stand"),
    at({.column = 1, .row = 12}), text("         alone.  It must be joined to a clause that can:"),
    at({.column = 1, .row = 14}), text("              The game ended "), word(GREEN, "when"), text(" the bell rang."),
    at({.column = 1, .row = 16}), text("         A conjunction that begins a clause like this and joins it to the"),
    at({.column = 1, .row = 17}), text("         rest of the sentence is called a "), word(RED, "subordinating conjunction."),
    at({.column = 1, .row = 18}), text("         Here are some common ones:"),
    band(RED, {.first = 19, .last = 23}),
    at({.column = 1, .row = 20}), text("             "), word(YELLOW, "after       because     since       though      when"),
    at({.column = 1, .row = 21}), text("             "), word(YELLOW, "although    before      so that     unless      whenever"),
    at({.column = 1, .row = 22}), text("             "), word(YELLOW, "as          if          than        until       while"),
    background(BLUE),
    at({.column = 23, .row = 24}), background(RED), colour(GREEN),
    text("    Type N for NEXT screen.    "),
};

// Second screen of page 50. Rows 7 and 8 turn one sentence round to show that the comma appears
// only when the clause comes first; rows 12 and 15 follow the same rule with a comma, and rows 13,
// 14, 16 and 17 without one. "so that" is a single green piece because row 19 calls it one
// conjunction. The previous screen says that a clause has a subject, yet the commands on rows 15
// and 17 show none before "ask" and "wait"; row 22 repeats both with "(You)", so it must change
// whenever they do.
constexpr PageStep kWhereTheClauseStands[] = {
    fill({.text = WHITE, .background = BLUE}),
    at({.column = 1, .row = 3}), text("         The clause that a subordinating conjunction begins can come after"),
    at({.column = 1, .row = 4}), text("         the rest of the sentence or before it.  When it comes first, a"),
    at({.column = 1, .row = 5}), text("         comma usually follows it:"),
    at({.column = 1, .row = 7}), text("              We stayed inside "), word(GREEN, "because"), text(" a storm was coming."),
    at({.column = 1, .row = 8}), text("              "), word(GREEN, "Because"), text(" a storm was coming, we stayed inside."),
    at({.column = 1, .row = 10}), text("         More examples:"),
    at({.column = 1, .row = 12}), text("              "), word(GREEN, "Although"), text(" the man was rich, he was not happy."),
    at({.column = 1, .row = 13}), text("              Peter began to sink "), word(GREEN, "when"), text(" he grew afraid of the wind."),
    at({.column = 1, .row = 14}), text("              Zacchaeus climbed a tree "), word(GREEN, "so that"), text(" he could see Jesus."),
    at({.column = 1, .row = 15}), text("              "), word(GREEN, "If"), text(" you need help, ask your teacher."),
    at({.column = 1, .row = 16}), text("              The bread will rise "), word(GREEN, "while"), text(" we wait."),
    at({.column = 1, .row = 17}), text("              Wait here "), word(GREEN, "until"), text(" I come back."),
    at({.column = 1, .row = 19}), text("         Notice that "), word(GREEN, "so that"), text(" is one conjunction made of two words."),
    at({.column = 1, .row = 21}), text("         In a command the subject "), word(GREEN, "you"), text(" is understood, though it is not written:"),
    at({.column = 1, .row = 22}), text("              "), word(GREEN, "(You)"), text(" ask your teacher.        "),
        word(GREEN, "(You)"), text(" wait here until I come back."),
    at({.column = 1, .row = 24}), colour(GREEN),
    text("          Type N for NEXT screen, or type P for PREVIOUS screen.   "),
};

// Last screen of page 50. Rows 12 to 14 show the test given above them: "lunch" is an object, "we
// ate lunch" is a clause with its own subject and verb, and "before" in row 14 has neither after
// it. Row 10 leaves out "until", which rows 7 and 8 name only as preposition and conjunction. The
// words on row 16 come from the seven on page 47, and rows 18 to 20 take them in the same order.
// The blanks in all six examples bring the yellow labels to column 54.
constexpr PageStep kSameWordAnotherJob[] = {
    fill({.text = WHITE, .background = BLUE}),
    at({.column = 1, .row = 3}), text("                        "), word(WHITE, "The Same Word, Another Job"),
    at({.column = 1, .row = 5}), text("         Some words are conjunctions in one sentence and not in another."),
    at({.column = 1, .row = 7}), text("         "), word(GREEN, "After, before, since"), text(" and "), word(GREEN, "until"), text(" are "), word(RED, "prepositions"), text(" when they have a"),
    at({.column = 1, .row = 8}), text("         noun or pronoun as their object, and "), word(RED, "conjunctions"), text(" when a clause,"),
    at({.column = 1, .row = 9}), text("         with its own subject and verb, follows them.  With no object"),
    at({.column = 1, .row = 10}), text("         and no clause, "), word(GREEN, "after"), text(", "), word(GREEN, "before"), text(" and "), word(GREEN, "since"), text(" can be "), word(RED, "adverbs"), text(":"),
    at({.column = 1, .row = 12}), text("              We played "), word(GREEN, "after"), text(" lunch.                 "), word(YELLOW, "preposition"),
    at({.column = 1, .row = 13}), text("              We played "), word(GREEN, "after"), text(" we ate lunch.          "), word(YELLOW, "conjunction"),
    at({.column = 1, .row = 14}), text("              We had played there "), word(GREEN, "before"), text(".            "), word(YELLOW, "adverb"),
    at({.column = 1, .row = 16}), text("         The words "), word(GREEN, "for"), text(", "), word(GREEN, "so"), text(" and "), word(GREEN, "yet"), text(" are not always conjunctions either:"),
    at({.column = 1, .row = 18}), text("              This gift is "), word(GREEN, "for"), text(" you.                  "), word(YELLOW, "preposition"),
    at({.column = 1, .row = 19}), text("              I was "), word(GREEN, "so"), text(" happy.                        "), word(YELLOW, "adverb"),
    at({.column = 1, .row = 20}), text("              The bus has not come "), word(GREEN, "yet"), text(".              "), word(YELLOW, "adverb"),
    at({.column = 1, .row = 22}), text("         "), word(RED, "NOTE:"), text("  In \""), word(GREEN, "When"), text(" will you come?\" the word "), word(GREEN, "when"), text(" is an adverb."),
    at({.column = 1, .row = 24}), colour(GREEN),
    text("     Type N for NEXT page;   P for PREVIOUS screen;   I for INDEX."),
};

constexpr PageScreen kConjunctionsDefined[] = {
    {kJoiningWords, "N"},
    {kCoordinating, "NP"},
    {kCorrelative, "NPI"},
};

// The keys follow the same pattern as on page 47. The first screen must stay first because it
// explains what a clause is, and the other two build on that word: one on where the clause stands,
// the other on telling a conjunction from a preposition.
constexpr PageScreen kSubordinatingConjunctions[] = {
    {kSubordinating, "N"},
    {kWhereTheClauseStands, "NP"},
    {kSameWordAnotherJob, "NPI"},
};

}  // namespace

// A constexpr object at namespace scope is local to its source unless it was declared extern
// before. The declaration in entries.hpp does that, so the include at the top is needed for the
// table of contents to link to this page.
constexpr TeachingPage kConjunctionsDefinedPage{.screens = kConjunctionsDefined};

// A page of its own rather than more screens of page 47, since Exercises 25 and 26 stand between
// the two in the table of contents. The first screen of page 47 names page 50 in its text, so a
// new page number has to be changed there as well as in the table.
constexpr TeachingPage kSubordinatingConjunctionsPage{.screens = kSubordinatingConjunctions};

}  // namespace zeb::conjunction
