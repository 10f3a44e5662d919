// Exercise 13, page 24: is each word a verb?
#include "lessons/verb/records.hpp"
#include "lessons/verb/verb.hpp"

namespace zeb::verb {

// Every word can be only one part of speech, whatever sentence it stands in.
const MarkingDrill kDrill{
    .heading = "     Exercise 13  ",
    .instruction = {"As each word comes up on the screen, type ", "for",
                    "     verbs or ", "for a word that is not a verb."},
    .items = {{
        {"pray", "", '+', "Correct!",
         "No, we pray when we talk to God.  ", "Pray ", "is a verb."},
        {"write", "", '+', "Correct!",
         "No, it shows an action you do with a pen.  ", "Write ", "is a verb."},
        {"happy", "", '-', "Correct!",
         "No, it tells what someone is like.  ", "Happy ", "is an adjective."},
        {"forgive", "", '+', "Yes!  Jesus taught us to forgive one another.",
         "No, it tells what you do for someone who has\n"
         "wronged you.  ", "Forgive ", "is a verb."},
        {"teacher", "", '-', "Correct!",
         "No, a teacher is a person.  ", "Teacher ", "is a noun."},
        {"they", "", '-', "Correct again!",
         "No, it takes the place of a noun.  ", "They ", "is a pronoun."},
        {"believe", "", '+', "Right!",
         "No, it shows an action that takes place in the mind\n"
         "and heart.  ", "Believe ", "is a verb."},
        {"arrive", "", '+', "Right again!",
         "No, it shows an action: coming to a place.  ", "Arrive ", "is a verb."},
        {"gently", "", '-', "Yes, you are right!",
         "No, it tells how something is done.  ", "Gently ", "is an adverb."},
        {"obey", "", '+', "Yes!  You are right.",
         "No, it tells what you do when you follow a rule\n"
         "or a command.  ", "Obey ", "is a verb."},
    }},
    .feedback_column = 19,
    .study_again = "     You need to study again from page 23.",
};

void exercise_13(Console& con) { run_marking_drill(con, kDrill); }

}  // namespace zeb::verb
