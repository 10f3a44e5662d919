// The interjection lesson's numbered sentences. Each holds exactly one interjection,
// its answer, followed by its exclamation point or comma; "my" stands only as the
// possessive, and no "yes", "no", "please" or "well" besides an answer.
#include "lessons/interjection/records.hpp"

namespace zeb::interjection {

const SentencePickItems kExercise30Items = {{
    {"Wow! That is the tallest tree I have ever seen.", "Wow"},
    {"Ouch! The stove is hot.", "Ouch"},
    {"Hooray! School is out for the summer.", "Hooray"},
    {"Oh, I left my Bible at church.", "Oh"},
    {"Oops! I spilled the milk.", "Oops"},
    {"Alas, the walls of Jerusalem lay in ruins.", "Alas"},
    {"Whew! We made it to the bus on time.", "Whew"},
    {"Hey! Come back with my hat.", "Hey"},
    {"Yikes! A snake is under the porch.", "Yikes"},
    {"Aha! I found the missing puzzle piece.", "Aha"},
    {"Well, I think the answer is seven.", "Well"},
    {"Bravo! The choir sang beautifully.", "Bravo"},
    {"Hallelujah! Christ is risen.", "Hallelujah"},
    {"Ugh! This medicine tastes awful.", "Ugh"},
    {"Ah, the fresh air feels good.", "Ah"},
    {"Phew! That test was hard.", "Phew"},
    {"Goodness! Look at all these presents.", "Goodness"},
    {"Hosanna! We praise you, King Jesus.", "Hosanna"},
    {"Hurray! Grandpa is coming to visit.", "Hurray"},
    {"Yippee! We are going to the beach.", "Yippee"},
}};

const SentencePickItems kExtraExercise14Items = {{
    {"Oh, what a lovely garden!", "Oh"},
    {"Wow! The fireworks were bright.", "Wow"},
    {"Ouch! A wasp stung my arm.", "Ouch"},
    {"Hooray! The rain has stopped.", "Hooray"},
    {"Oops, I dropped my pencil.", "Oops"},
    {"Alas! The ship sank in the storm.", "Alas"},
    {"Hey, wait for me!", "Hey"},
    {"Whew, the hard part is over.", "Whew"},
    {"Yikes! That dog is huge.", "Yikes"},
    {"Aha! Now I understand the problem.", "Aha"},
    {"Well, we should start walking home.", "Well"},
    {"Bravo! What a fine performance.", "Bravo"},
    {"Hallelujah! The lost sheep is found.", "Hallelujah"},
    {"Ugh, the trash smells terrible.", "Ugh"},
    {"Ah, a cup of cocoa is just right.", "Ah"},
    {"Phew! I thought I had lost my keys.", "Phew"},
    {"Goodness, the kitchen is a mess!", "Goodness"},
    {"Eek! A mouse ran across the floor.", "Eek"},
    {"Aw, the kitten is so tiny.", "Aw"},
    {"Hosanna! The King has come to Jerusalem.", "Hosanna"},
}};

}  // namespace zeb::interjection
