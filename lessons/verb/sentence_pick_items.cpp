// The verb lesson's numbered sentences. In Exercise 15 each sentence has one verb,
// a single word, and nothing else that a student could take for a verb: no helping
// verb, no infinitive, no -ing word. In Extra Exercise 10 some verbs are verb
// phrases, and the answer is always the phrase's last word, the main verb.
#include "lessons/verb/sentence_pick_items.hpp"

namespace zeb::verb {

// Twenty items, the number that the directions in sentence_picks.cpp announce. The answer is
// spelled as it stands in its sentence, in lower case; the case rule set there is Ignored, so a
// capital typed by the student does no harm. The longest answer, understand, has ten letters, well
// inside the answer_limit of 19. Action verbs such as built are mixed with linking verbs such as
// seems, are and became.
const SentencePickItems kExercise15Items = {{
    {.sentence = "The shepherd guarded his sheep.", .answer = "guarded"},
    {.sentence = "Noah built a huge boat.", .answer = "built"},
    {.sentence = "The little girl giggled at the puppy.", .answer = "giggled"},
    {.sentence = "Daniel prayed three times a day.", .answer = "prayed"},
    {.sentence = "The bread smells delicious.", .answer = "smells"},
    {.sentence = "Our teacher seems happy today.", .answer = "seems"},
    {.sentence = "Grandma knits warm socks for us.", .answer = "knits"},
    {.sentence = "The wise men followed a bright star.", .answer = "followed"},
    {.sentence = "Mary was the mother of Jesus.", .answer = "was"},
    {.sentence = "The choir sings on Sunday morning.", .answer = "sings"},
    {.sentence = "Elijah trusted the Lord.", .answer = "trusted"},
    {.sentence = "The lemonade tastes sour.", .answer = "tastes"},
    {.sentence = "Jonah ran from God.", .answer = "ran"},
    {.sentence = "The baby became sleepy after supper.", .answer = "became"},
    {.sentence = "Zacchaeus climbed a sycamore tree.", .answer = "climbed"},
    {.sentence = "The children are hungry.", .answer = "are"},
    {.sentence = "The students understand the lesson.", .answer = "understand"},
    {.sentence = "A strong wind shook the old barn.", .answer = "shook"},
    {.sentence = "The sky looks gray this morning.", .answer = "looks"},
    {.sentence = "Jesus welcomed the little children.", .answer = "welcomed"},
}};

// Also twenty items. Twelve sentences hold a verb phrase and eight a single verb, so the student
// has to look for helping verbs each time. In "The lamb must have wandered away." two helping
// verbs come first and the answer is wandered; in "The fire did not burn the three men." the word
// not stands inside the phrase, and the answer is still burn. The main verb may end in -ing here,
// as singing and chewing do. Where there is no helping verb, as with led, the single verb is the
// answer.
const SentencePickItems kExtraExercise10Items = {{
    {.sentence = "The farmer has planted his corn.", .answer = "planted"},
    {.sentence = "Moses led the people out of Egypt.", .answer = "led"},
    {.sentence = "The children were singing a hymn.", .answer = "singing"},
    {.sentence = "Abraham will travel to a new land.", .answer = "travel"},
    {.sentence = "The puppy is chewing my shoe.", .answer = "chewing"},
    {.sentence = "Samuel heard a voice in the night.", .answer = "heard"},
    {.sentence = "Dad can fix the old chair.", .answer = "fix"},
    {.sentence = "The church bells rang at noon.", .answer = "rang"},
    {.sentence = "Esther had fasted for three days.", .answer = "fasted"},
    {.sentence = "The fire did not burn the three men.", .answer = "burn"},
    {.sentence = "Grandpa grows tomatoes in his garden.", .answer = "grows"},
    {.sentence = "The disciples could see the shore.", .answer = "see"},
    {.sentence = "The crowd shouted for joy.", .answer = "shouted"},
    {.sentence = "My sister should practice the piano.", .answer = "practice"},
    {.sentence = "A robin built a nest in the tree.", .answer = "built"},
    {.sentence = "The lamb must have wandered away.", .answer = "wandered"},
    {.sentence = "Ruth gathered grain in the field.", .answer = "gathered"},
    {.sentence = "We may visit the zoo tomorrow.", .answer = "visit"},
    {.sentence = "The sun melted the snow.", .answer = "melted"},
    {.sentence = "God has blessed our family.", .answer = "blessed"},
}};

}  // namespace zeb::verb
