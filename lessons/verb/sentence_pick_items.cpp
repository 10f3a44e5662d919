// The verb lesson's numbered sentences. In Exercise 15 each sentence has one verb,
// a single word, and nothing else that a student could take for a verb: no helping
// verb, no infinitive, no -ing word. In Extra Exercise 10 some verbs are verb
// phrases, and the answer is always the phrase's last word, the main verb.
#include "lessons/verb/records.hpp"

namespace zeb::verb {

const SentencePickItems kExercise15Items = {{
    {"The shepherd counted his sheep.", "counted"},
    {"Noah built a huge boat.", "built"},
    {"The little girl giggled at the puppy.", "giggled"},
    {"Daniel prayed three times a day.", "prayed"},
    {"The bread smells delicious.", "smells"},
    {"Our teacher seems happy today.", "seems"},
    {"Grandma knits warm socks for us.", "knits"},
    {"The wise men followed a bright star.", "followed"},
    {"Peter was a fisherman.", "was"},
    {"The choir sings on Sunday morning.", "sings"},
    {"Elijah trusted the Lord.", "trusted"},
    {"The soup tastes salty.", "tastes"},
    {"Jonah ran from God.", "ran"},
    {"The baby became sleepy after supper.", "became"},
    {"Zacchaeus climbed a sycamore tree.", "climbed"},
    {"The children are hungry.", "are"},
    {"The students understand the lesson.", "understand"},
    {"A strong wind shook the old barn.", "shook"},
    {"The sky looks gray this morning.", "looks"},
    {"Jesus loves the little children.", "loves"},
}};

const SentencePickItems kExtraExercise10Items = {{
    {"The farmer has planted his corn.", "planted"},
    {"Moses led the people out of Egypt.", "led"},
    {"The children were singing a hymn.", "singing"},
    {"Abraham will travel to a new land.", "travel"},
    {"The puppy is chewing my shoe.", "chewing"},
    {"Samuel heard a voice in the night.", "heard"},
    {"Dad can fix the old chair.", "fix"},
    {"The church bells rang at noon.", "rang"},
    {"Esther had prayed for her people.", "prayed"},
    {"The lions did not hurt Daniel.", "hurt"},
    {"Grandpa grows tomatoes in his garden.", "grows"},
    {"The disciples could see the shore.", "see"},
    {"The crowd shouted for joy.", "shouted"},
    {"My sister should practice the piano.", "practice"},
    {"A robin built a nest in the tree.", "built"},
    {"The lamb must have wandered away.", "wandered"},
    {"Ruth gathered grain in the field.", "gathered"},
    {"We may visit the zoo tomorrow.", "visit"},
    {"The sun melted the snow.", "melted"},
    {"God has blessed our family.", "blessed"},
}};

}  // namespace zeb::verb
