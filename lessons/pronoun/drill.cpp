// Exercise 5, page 10: is each word a pronoun?
#include "lessons/entries.hpp"
#include "lessons/pronoun/drill.hpp"

namespace zeb::pronoun {

const MarkingDrill kDrill{
    .heading = "     Exercise 5  ",
    .instruction = {"As each word comes up on the screen, type ", "for",
                    "     pronouns or ", "for a word that is not a pronoun."},
    .items = {{
        {"he", "", '+', "Correct!",
         "No, it stands for the name of a man or boy.  ", "He ", "is a pronoun."},
        {"she", "", '+', "Correct!",
         "No, it stands for a woman's or girl's name.  ", "She ", "is a pronoun."},
        {"Jim", "", '-', "Correct!",
         "No, it is the name of a person.  ", "\"Jim\" ", "is a proper noun."},
        {"it", "", '+', "Yes, you are correct!",
         "No, this word takes the place of the name of a thing or an\n"
         "animal.  ", "It ", "is a pronoun."},
        {"run", "", '-', "Correct!",
         "No, it shows an action, something you do.  ", "Run ", "is a verb."},
        {"laugh", "", '-', "Correct again!",
         "No, it shows an action, something you do.  ", "Laugh ", "is a verb."},
        {"they", "", '+', "Right!",
         "No, this word takes the place of the names of two or more\n"
         "people or things.  ", "They ", "is a pronoun."},
        {"I", "", '+', "Right again!",
         "No, you use it in place of your own name.  ", "I ", "is a pronoun."},
        {"food", "", '-', "Yes, you are right!",
         "No, it names a thing that you can eat.  ", "Food ", "is a noun."},
        {"you", "", '+', "Yes!  You are right.",
         "No, this word takes the place of the name of the person you\n"
         "are talking to.  ", "You ", "is a pronoun."},
    }},
    .feedback_column = 17,
    .study_again = "     You need to study again from page 9.",
};

void exercise_5(Console& con) { run_marking_drill(con, kDrill); }

}  // namespace zeb::pronoun
