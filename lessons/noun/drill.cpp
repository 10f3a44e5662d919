// Exercise 1, page 2: is each word a noun?
#include "lessons/entries.hpp"
#include "lessons/noun/drill.hpp"

namespace zeb::noun {

const MarkingDrill kDrill{
    .heading = "     Exercise 1  ",
    .instruction = {"As each word comes up on the screen, type ", "for",
                    "     nouns or ", "for a word that is not a noun."},
    .items = {{
        {"dog", "", '+', "Correct!",
         "No, a dog is a thing you can see.  ", "Dog ", "is a noun."},
        {"tree", "", '+', "Correct!",
         "No, a tree is a thing you can touch.  ", "Tree ", "is a noun."},
        {"silly", "", '-', "Correct!",
         "No, it tells what someone is like.  ", "Silly ", "is an adjective."},
        {"Jesus", "", '+', "Praise the Lord!  Yes, we can have Jesus, can't we!",
         "No, this word is the name of a person.  Names of people,\n"
         "places and things are nouns, so ", "Jesus ", "is a noun."},
        {"funny", "", '-', "Correct!",
         "No, it tells what a joke is like.  ", "Funny ", "is an adjective."},
        {"invite", "", '-', "Correct again!",
         "No, it is not a person, place or thing.  It shows an action,\n"
         "something you do.  ", "Invite ", "is a verb."},
        {"car", "", '+', "Right!",
         "No, a car is a thing you can ride in.  ", "Car ", "is a noun."},
        {"horse", "", '+', "Right again!",
         "No, a horse is an animal, a living thing.  ", "Horse ", "is a noun."},
        {"quickly", "", '-', "Yes, you are right!",
         "No, it tells how something is done.  ", "Quickly ", "is an adverb."},
        {"gold", "", '+', "Yes!  You are right.",
         "No, gold is a metal, a thing you can touch.  ", "Gold ", "is a noun."},
    }},
    .feedback_column = 19,
    .study_again = "     You need to study again from page 1.",
};

void exercise_1(Console& con) { run_marking_drill(con, kDrill); }

}  // namespace zeb::noun
