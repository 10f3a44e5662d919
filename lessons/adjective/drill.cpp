// Exercise 9, page 17: is the green word of each phrase an adjective?
#include "lessons/entries.hpp"
#include "lessons/adjective/drill.hpp"

namespace zeb::adjective {

const MarkingDrill kDrill{
    .heading = "     Exercise 9  ",
    .instruction = {"As each phrase comes up on the screen, type ", "if the",
                    "     green word is an adjective or ",
                    "if the green word is not an adjective."},
    .items = {{
        {"funny", "picture", '+', "Correct!",
         "No, it modifies the noun \"picture\" by telling what\n"
         "kind of picture it is.  ", "Funny ", "is an adjective."},
        {"windy", "day", '+', "Correct!",
         "No, it modifies the noun \"day\" by telling what kind\n"
         "of day it is.  ", "Windy ", "is an adjective."},
        {"easily", "done", '-', "Correct!",
         "No, ", "\"easily\" ", "does not modify a noun or pronoun."},
        {"ten", "men", '+', "Yes, you are correct!",
         "No, it modifies the noun \"men\" by telling how many\n"
         "men there are.  ", "Ten ", "is an adjective."},
        {"Go", "quickly.", '-', "Correct!",
         "No, it tells someone what to do.  ", "Go ", "is a verb."},
        {"Jump", "up.", '-', "Correct again!",
         "No, it names an action.  ", "Jump ", "is a verb."},
        {"great", "game", '+', "Right!",
         "No, it modifies the noun \"game\" by telling what kind\n"
         "of game it was.  ", "Great ", "is an adjective."},
        {"biggest", "house", '+', "Right again!",
         "No, it modifies the noun \"house\" by comparing it\n"
         "with other houses.  ", "Biggest ", "is an adjective."},
        {"desk", "in the room", '-', "Yes, you are right!",
         "No, it names a thing in the room.  ", "Desk ", "is a noun."},
        {"green", "trees", '+', "Yes!  You are right.",
         "No, it modifies the noun \"trees\" by telling what\n"
         "the trees look like.  ", "Green ", "is an adjective."},
    }},
    .feedback_column = 28,
    .study_again = "     You need to study again from page 16.",
};

void exercise_9(Console& con) { run_marking_drill(con, kDrill); }

}  // namespace zeb::adjective
