// Page 23 (verbs defined) and page 26 (linking and helping verbs).
#include "lessons/page.hpp"
#include "lessons/verb/entries.hpp"

namespace zeb::verb {

namespace {

using namespace page;

// The steps run in order and share a cursor and a current colour. A text step goes on where the
// last one stopped, and word() colours only its own string, so " warm." is white again after the
// green "is". Newlines are the only spacing between lines: from row 3, "\n\n" leads to row 5. The
// text speaks of "the green word", so GREEN is part of the lesson's meaning and can't be changed
// alone. The prompt is 31 characters long from column 23, so the cursor waits in column 54.
constexpr PageStep kWhatAVerbDoes[] = {
    fill({.text = WHITE, .background = BLUE}),
    named(GREEN, "green"),
    at({.column = 1, .row = 3}),
    text("                      Chapter 2  -  The Parts of Speech \n\n"),
    text("                               Part A  -  Verb \n\n"),
    text("         The fourth of the eight parts of speech is the verb.\n"),
    text("         A noun names a person, a place or a thing, but a name alone does\n"),
    text("         not make a sentence.  A sentence also needs a word that tells\n"),
    text("         what the person or thing does or is.  That word is the verb.\n\n"),
    text("              The lamb "), word(GREEN, "jumps."), text("      Sarah "),
        word(GREEN, "laughs."), text("      The bread "), word(GREEN, "is"), text(" warm.\n\n"),
    text("         In each of these sentences the green word is a verb.  "),
        word(GREEN, "Jumps"), text(" and\n"),
    text("         "), word(GREEN, "laughs"),
        text(" show action: they tell what the lamb and Sarah do.  "), word(GREEN, "Is"),
        text("\n"),
    text("         shows no action.  It shows a state of being: the bread does nothing;\n"),
    text("         it simply is warm.  Every complete sentence has at least one verb.\n\n"),
    text("              2a. "), word(YELLOW, "A "), word(RED, "verb "),
        word(YELLOW, "is a word that shows action or a state of being."),
    at({.column = 23, .row = 24}), background(RED), colour(GREEN),
    text("    Type N for NEXT screen.    "),
};

// Unlike word(), colour() lasts until the next colour step. Each yellow word list therefore needs
// colour(WHITE) after it, or the paragraph below would turn yellow too. The body fills rows 3 to
// 18, and at() then jumps to row 24, so a line added to the body does not move the prompt.
constexpr PageStep kActionVerbs[] = {
    fill({.text = WHITE, .background = BLUE}),
    at({.column = 1, .row = 3}),
    text("          Most verbs are "), word(RED, "action verbs."),
        text("  An action verb tells what someone\n"),
    text("          or something does.  Many actions can be seen or heard:\n\n"),
    colour(YELLOW),
    text("          write       throw       carry       build       sing        eat\n"),
    text("          climb       shout       swim        dig         bake        knock\n"),
    text("          chase       sweep       paint       laugh       clap        drive\n\n"),
    colour(WHITE),
    text("          Other actions happen in the mind or the heart, where no one can\n"),
    text("          see them.  These are action verbs too:\n\n"),
    colour(YELLOW),
    text("          think       believe     know        remember    learn\n"),
    text("          forget      decide      imagine     understand  expect\n\n"),
    colour(WHITE),
    text("          When Jesus "), word(GREEN, "healed"), text(" a blind man, the people "),
        word(GREEN, "saw"), text(" it.  When the man\n"),
    text("          "), word(GREEN, "believed"),
        text(" in Jesus, no one could see that action, but it was real.\n"),
    text("          "), word(GREEN, "Healed,"), text(" "), word(GREEN, "saw"), text(" and "),
        word(GREEN, "believed"), text(" are all action verbs.\n"),
    at({.column = 1, .row = 24}), colour(GREEN),
    text("          Type N for NEXT screen, or type P for PREVIOUS screen.   "),
};

constexpr PageStep kFindingTheVerb[] = {
    fill({.text = WHITE, .background = BLUE}),
    at({.column = 1, .row = 3}),
    text("          How can you find the verb in a sentence?  First find the noun or\n"),
    text("          pronoun that the sentence is about.  Then ask, \"What does it do?\"\n"),
    text("          The word that tells the action is the verb.  If nothing is done,\n"),
    text("          look for a word such as "), word(GREEN, "is"), text(" or "), word(GREEN, "was"),
        text("; page 26 tells more about these.\n\n"),
    text("               The shepherd "), word(GREEN, "counted"), text(" his sheep.\n"),
    text("               [What did the shepherd do?  He "), word(RED, "counted."), text("]\n\n"),
    text("          Here is a second test: most verbs change their form to show time.\n"),
    text("          Put \"today,\" \"yesterday\" or \"tomorrow\" in front of the sentence:\n\n"),
    text("               Today the shepherd "), word(GREEN, "counts"), text(" his sheep.\n"),
    text("               Yesterday the shepherd "), word(GREEN, "counted"), text(" his sheep.\n"),
    text("               Tomorrow the shepherd "), word(GREEN, "will count"), text(" his sheep.\n\n"),
    text("          Only the verb changes.  The other words stay the same.  The verb of\n"),
    text("          the last sentence is two words, "), word(GREEN, "will count."),
        text("  You will learn about\n"),
    text("          verbs of more than one word on page 26.\n"),
    at({.column = 1, .row = 24}), colour(GREEN),
    text("     Type N for NEXT page;   P for PREVIOUS screen;"), text("   I for INDEX."),
};

// Pairs each screen with the keys it accepts. The prompt painted by the steps is separate text, so
// the two must be kept in agreement by hand. Capital letters here also admit small ones. N on the
// last screen, or I, ends the page, and P goes back one screen, which is why the first screen has
// no P. With "NNPNn" the student sees screens 1, 2, 3, 2 and 3, and the final n leaves the page.
constexpr PageScreen kVerbsDefined[] = {
    {kWhatAVerbDoes, "N"},
    {kActionVerbs, "NP"},
    {kFindingTheVerb, "NPI"},
};

// Colour carries meaning on this page: green marks the verb inside an example sentence, while red
// marks a term being taught or a word the bracketed note talks about. The last paragraph limits
// the rule above it: "was" in "Moses was in the desert" links nothing, and the test on the next
// screen depends on that exception.
constexpr PageStep kLinkingVerbs[] = {
    fill({.text = WHITE, .background = BLUE}),
    at({.column = 1, .row = 3}),
    text("          Some verbs show no action.  They show a state of being: with the\n"),
    text("          words after them, they tell what someone or something is, or what\n"),
    text("          it is like.  Most of these verbs are "), word(RED, "linking verbs."),
        text("  A linking verb\n"),
    text("          joins a noun or pronoun to a word that names it or describes it.\n\n"),
    text("               Moses "), word(GREEN, "was"), text(" a shepherd.\n"),
    text("               [The linking verb "), word(RED, "was"), text(" joins "),
        word(RED, "Moses"), text(" to the noun "), word(RED, "shepherd."), text("]\n\n"),
    text("               The bread "), word(GREEN, "is"), text(" fresh.\n"),
    text("               [The linking verb "), word(RED, "is"), text(" joins "),
        word(RED, "bread"), text(" to the adjective "), word(RED, "fresh."), text("]\n\n"),
    text("          The most common linking verbs are the forms of the verb "),
        word(RED, "be:"), text("\n\n"),
    colour(YELLOW),
    text("               am     is     are     was     were     be     being     been\n\n"),
    colour(WHITE),
    text("          A form of \"be\" does not always link.  In \"Moses was in the desert,\"\n"),
    text("          no word after \"was\" names Moses or describes him; \"in the desert\"\n"),
    text("          tells where he was.  \"Was\" is still a verb: it shows a state of being.\n"),
    at({.column = 23, .row = 24}), background(RED), colour(GREEN),
    text("    Type N for NEXT screen.    "),
};

// The body starts on row 2 so that its last line lands on row 22 and row 23 stays blank above the
// prompt. The spaces before each "(" are counted so that all four line up in column 48; a longer
// example needs fewer of them. Both halves of the "be" test are needed: "The children stay in the
// house" still makes sense with "are", yet no word after the verb describes the children, so
// "stay" does not link there.
constexpr PageStep kLinkingOrAction[] = {
    fill({.text = WHITE, .background = BLUE}),
    at({.column = 1, .row = 2}),
    text("          Some other verbs can be linking verbs too:\n\n"),
    colour(YELLOW),
    text("               become     seem     appear     look     feel     taste\n"),
    text("               smell      sound    grow       remain   stay\n\n"),
    colour(WHITE),
    text("               The children "), word(GREEN, "seem"), text(" happy.          The sky "),
        word(GREEN, "became"), text(" dark.\n\n"),
    text("          Several of these verbs can also be action verbs.  To tell which\n"),
    text("          kind a verb is, put a form of \"be\" ("), word(GREEN, "am, is, are, was"),
        text(" or "), word(GREEN, "were"), text(") in its\n"),
    text("          place.  If the sentence makes sense and a word after the verb still\n"),
    text("          names or describes what the sentence is about, the verb links.\n\n"),
    text("               The soup "), word(GREEN, "tastes"), text(" salty.          (The soup "),
        word(GREEN, "is"), text(" salty.)\n"),
    text("               ["), word(RED, "Tastes"), text(" is a linking verb here.]\n\n"),
    text("               Anna "), word(GREEN, "tastes"), text(" the soup.           (Anna "),
        word(GREEN, "is"), text(" the soup?  No!)\n"),
    text("               ["), word(RED, "Tastes"),
        text(" is an action verb here: Anna does something.]\n\n"),
    text("               The farmer "), word(GREEN, "grew"), text(" old.            (The farmer "),
        word(GREEN, "was"), text(" old.)\n"),
    text("               The farmer "), word(GREEN, "grew"), text(" corn.           (The farmer "),
        word(GREEN, "was"), text(" corn?  No!)\n"),
    text("               ["), word(RED, "Grew"),
        text(" links in the first and shows action in the second.]"),
    at({.column = 1, .row = 24}), colour(GREEN),
    text("          Type N for NEXT screen, or type P for PREVIOUS screen.   "),
};

// The red band covers rows 14 to 19 and the list fills only 15 to 18, which leaves a red margin
// row above and below. The list is written on red without a background step of its own, so
// background(BLUE) and colour(WHITE) have to come before row 21, or the closing lines would keep
// the colours of the list. Those closing examples show one, two and three helping verbs, in the
// order the sentence names them.
constexpr PageStep kHelpingVerbs[] = {
    fill({.text = WHITE, .background = BLUE}),
    at({.column = 1, .row = 3}),
    text("          A verb can be more than one word.  Look at this sentence:\n\n"),
    text("               Noah "), word(GREEN, "has built"), text(" a boat.\n\n"),
    text("          The verb is "), word(GREEN, "has built."),
        text("  A verb of two or more words is called a\n"),
    text("          "), word(RED, "verb phrase."), text("  The last word of a verb phrase is the "),
        word(RED, "main verb;"), text("\n"),
    text("          the words in front of it are "), word(RED, "helping verbs."), text("  In "),
        word(GREEN, "has built"), text(" the\n"),
    text("          helping verb is "), word(RED, "has"), text(" and the main verb is "),
        word(RED, "built."), text("\n\n"),
    text("          These are the common helping verbs:\n"),
    band(RED, {.first = 14, .last = 19}),
    at({.column = 1, .row = 15}), colour(YELLOW),
    text("                    am, is, are, was, were, be, being, been,\n"),
    text("                    has, have, had,   do, does, did,\n"),
    text("                    can, could,   may, might, must,\n"),
    text("                    shall, should,   will, would\n"),
    background(BLUE), colour(WHITE), at({.column = 1, .row = 21}),
    text("          A verb phrase may have one, two or even three helping verbs:\n"),
    text("          Eli "), word(GREEN, "will go."), text("   Eli "),
        word(GREEN, "has been working."), text("   Eli "),
        word(GREEN, "might have been sleeping."),
    at({.column = 1, .row = 24}), colour(GREEN),
    text("          Type N for NEXT screen, or type P for PREVIOUS screen.   "),
};

// This screen is full: the body ends on row 23 and the prompt follows directly on row 24, so one
// more line would run into it. In the five Ruth and Peter examples the padding puts each "[" in
// column 49. For "Ruth has a lamb." that is 19 spaces, 16 characters and 13 more spaces, 48 in
// all. The words in "(fed it)" are the ones left out of the answer, which is why "has" still
// counts as a helping verb there.
constexpr PageStep kThreeThingsToWatch[] = {
    fill({.text = WHITE, .background = BLUE}),
    at({.column = 1, .row = 3}),
    text("          Watch for three things when you look for a verb phrase.\n\n"),
    text("          1.  A word such as \"not\" or \"never\" may stand between the helping\n"),
    text("              verb and the main verb.  It is not part of the verb phrase.\n"),
    text("                   The lions "), word(GREEN, "did"), text(" not "), word(GREEN, "hurt"),
        text(" Daniel.     [verb phrase: "), word(RED, "did hurt"), text("]\n\n"),
    text("          2.  In a question the helping verb often comes first, before the\n"),
    text("              noun or pronoun that the sentence is about.\n"),
    text("                   "), word(GREEN, "Did"), text(" the boy "), word(GREEN, "feed"),
        text(" the sheep?        [verb phrase: "), word(RED, "Did feed"), text("]\n\n"),
    text("          3.  Has, have, had, do, does, did and forms of \"be\" can be helping\n"),
    text("              verbs or main verbs.  When one of them is the only verb and no\n"),
    text("              verb is left out after it, it is the main verb.\n"),
    text("                   Ruth "), word(GREEN, "has"), text(" a lamb.             ["),
        word(RED, "Has"), text(" is the main verb.]\n"),
    text("                   Ruth "), word(GREEN, "has fed"), text(" the lamb.       ["),
        word(RED, "Has"), text(" is a helping verb.]\n"),
    text("                   Yes, Ruth "), word(GREEN, "has"), text(" (fed it).      ["),
        word(RED, "Has"), text(" is a helping verb.]\n"),
    text("                   Peter "), word(GREEN, "was"), text(" a fisherman.       ["),
        word(RED, "Was"), text(" is the main verb.]\n"),
    text("                   Peter "), word(GREEN, "was fishing."), text("           ["),
        word(RED, "Was"), text(" is a helping verb.]\n\n"),
    text("          The main verb of a verb phrase may be an action verb or a linking\n"),
    text("          verb:  The lamb "), word(GREEN, "has eaten"), text(" the grass.  The sky "),
        word(GREEN, "has become"), text(" dark.\n"),
    at({.column = 1, .row = 24}), colour(GREEN),
    text("     Type N for NEXT page;   P for PREVIOUS screen;"), text("   I for INDEX."),
};

// Only the last screen takes I, so a student has to go through the whole page before the index is
// offered. P works one screen at a time: after "NNN", three P's lead back from the fourth screen
// to the first.
constexpr PageScreen kLinkingAndHelpingVerbs[] = {
    {kLinkingVerbs, "N"},
    {kLinkingOrAction, "NP"},
    {kHelpingVerbs, "NP"},
    {kThreeThingsToWatch, "NPI"},
};

}  // namespace

// The extern declaration in entries.hpp has to be seen first. A constexpr variable at namespace
// scope is otherwise private to its file, and the contents table could not link to it.
constexpr TeachingPage kVerbsDefinedPage{.screens = kVerbsDefined};

// Adding, removing or reordering screens here also means changing the key strings and row lists in
// pages_test.cpp, which reach each screen by counting N's.
constexpr TeachingPage kLinkingAndHelpingVerbsPage{.screens = kLinkingAndHelpingVerbs};

}  // namespace zeb::verb
