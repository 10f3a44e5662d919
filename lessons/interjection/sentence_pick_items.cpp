// The interjection lesson's numbered sentences. Each holds exactly one interjection,
// its answer, followed by its exclamation point or comma; a few put it at the start of
// quoted speech, so the answer is not always the first word. "my" stands only as the
// possessive, and no "yes", "no", "please" or "well" besides an answer.
#include "lessons/interjection/sentence_pick_items.hpp"

namespace zeb::interjection {

// The directions promise twenty sentences, so a change in the number here needs a change in that
// text too. The twenty answers are all different, and the longest, "Hallelujah", has ten letters,
// which fits the exercise's field width of 18. Four answers take a comma (Oh, Alas, Well, Ah) and
// the other sixteen an exclamation point. Sentences 7 and 13 are the ones with quoted speech,
// where the answer follows the opening quotation mark.
const SentencePickItems kExercise30Items = {{
    {.sentence = "Wow!  That is the tallest tree I have ever seen.", .answer = "Wow"},
    {.sentence = "Ouch!  The stove is hot.", .answer = "Ouch"},
    {.sentence = "Hooray!  School is out for the summer.", .answer = "Hooray"},
    {.sentence = "Oh, I left my Bible at church.", .answer = "Oh"},
    {.sentence = "Oops!  I spilled the milk.", .answer = "Oops"},
    {.sentence = "Alas, the walls of Jerusalem lay in ruins.", .answer = "Alas"},
    {.sentence = "Dad said, \"Whew!  We made it to the bus on time.\"", .answer = "Whew"},
    {.sentence = "Hey!  Come back with my hat.", .answer = "Hey"},
    {.sentence = "Yikes!  A snake is under the porch.", .answer = "Yikes"},
    {.sentence = "Aha!  I found the missing puzzle piece.", .answer = "Aha"},
    {.sentence = "Well, I think the answer is seven.", .answer = "Well"},
    {.sentence = "Bravo!  The choir sang beautifully.", .answer = "Bravo"},
    {.sentence = "On Easter we sing, \"Hallelujah!  Christ is risen!\"", .answer = "Hallelujah"},
    {.sentence = "Ugh!  This medicine tastes awful.", .answer = "Ugh"},
    {.sentence = "Ah, the fresh air feels good.", .answer = "Ah"},
    {.sentence = "Phew!  That test was hard.", .answer = "Phew"},
    {.sentence = "Goodness!  Look at all these presents.", .answer = "Goodness"},
    {.sentence = "Hosanna!  We praise you, King Jesus.", .answer = "Hosanna"},
    {.sentence = "Yay!  Grandpa is coming to visit.", .answer = "Yay"},
    {.sentence = "Yippee!  We are going to the beach.", .answer = "Yippee"},
}};

// Eighteen of these answers also appear in Exercise 30; "Eek" and "Aw" are new, in place of "Yay"
// and "Yippee". Some change their mark between the two sets: "Ugh" has an exclamation point there
// and a comma here, and "Alas" the other way round. Nine answers here take a comma. In "Hey, wait
// for me!" the exclamation point closes the whole sentence, so a student cannot find the answer
// just by looking for that mark. Sentences 10 and 17 hold the quoted speech.
const SentencePickItems kExtraExercise14Items = {{
    {.sentence = "Eek!  A mouse ran across the floor.", .answer = "Eek"},
    {.sentence = "Hallelujah!  The lost sheep is found.", .answer = "Hallelujah"},
    {.sentence = "Yikes!  That dog is huge.", .answer = "Yikes"},
    {.sentence = "Ugh, the trash smells terrible.", .answer = "Ugh"},
    {.sentence = "Oh, what a lovely garden!", .answer = "Oh"},
    {.sentence = "Hey, wait for me!", .answer = "Hey"},
    {.sentence = "Bravo!  What a fine performance!", .answer = "Bravo"},
    {.sentence = "Aw, the kitten is so tiny.", .answer = "Aw"},
    {.sentence = "Oops, I dropped my pencil.", .answer = "Oops"},
    {.sentence = "Mom said, \"Phew!  I thought I had lost my keys.\"", .answer = "Phew"},
    {.sentence = "Goodness, the kitchen is a mess!", .answer = "Goodness"},
    {.sentence = "Wow!  The fireworks were bright.", .answer = "Wow"},
    {.sentence = "Well, we should start walking home.", .answer = "Well"},
    {.sentence = "Ah, a cup of cocoa is just right.", .answer = "Ah"},
    {.sentence = "Alas!  The ship sank in the storm.", .answer = "Alas"},
    {.sentence = "Hosanna!  The King has come to Jerusalem.", .answer = "Hosanna"},
    {.sentence = "Ben said, \"Aha!  Now I understand the problem.\"", .answer = "Aha"},
    {.sentence = "Ouch!  A wasp stung my arm.", .answer = "Ouch"},
    {.sentence = "Whew, the hard part is over.", .answer = "Whew"},
    {.sentence = "Hooray!  The rain has stopped.", .answer = "Hooray"},
}};

}  // namespace zeb::interjection
