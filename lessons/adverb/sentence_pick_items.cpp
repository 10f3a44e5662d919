// The adverb lesson's numbered sentences. Each holds exactly one adverb, its
// answer: no "not", "very", "so", "too", "there" or "then" besides it, no
// particle after a verb and no question word. The -ly words that are not adverbs
// (friendly, lonely, ugly, lovely, holy, family) stand there on purpose.
#include "lessons/adverb/sentence_pick_items.hpp"

namespace zeb::adverb {

// Answers are given in the order of the sentences, so an item's position is also its number on the
// screen. Each answer is one word copied from its sentence without the punctuation: "cheerfully"
// for a sentence that ends in "cheerfully." The adjectives meant to mislead stand in items 3, 7,
// 13 and 19. The lesson test gives wrong answers for those four and for items 2, 10 and 16, and
// expects 13 correct, so reordering the items or changing an answer means updating its list too.
const SentencePickItems kExercise19Items = {{
    {.sentence = "The shepherd gently carried the lost lamb.", .answer = "gently"},
    {.sentence = "The disciples rowed hard against the wind.", .answer = "hard"},
    {.sentence = "The friendly mail carrier waved cheerfully.", .answer = "cheerfully"},
    {.sentence = "The choir sang the hymn beautifully.", .answer = "beautifully"},
    {.sentence = "This coat is too small for my brother.", .answer = "too"},
    {.sentence = "Daniel prayed faithfully to God.", .answer = "faithfully"},
    {.sentence = "The lonely puppy whimpered softly.", .answer = "softly"},
    {.sentence = "The disciples did not understand the parable.", .answer = "not"},
    {.sentence = "We ate our picnic lunch outside.", .answer = "outside"},
    {.sentence = "A cheetah can run fast.", .answer = "fast"},
    {.sentence = "The temple in Jerusalem was very beautiful.", .answer = "very"},
    {.sentence = "Our God never sleeps.", .answer = "never"},
    {.sentence = "The ugly duckling swam away.", .answer = "away"},
    {.sentence = "Tim plays the piano well.", .answer = "well"},
    {.sentence = "The storm will end soon.", .answer = "soon"},
    {.sentence = "The bucket was almost full.", .answer = "almost"},
    {.sentence = "Grandma often bakes bread for the neighbors.", .answer = "often"},
    {.sentence = "The school bus stops here.", .answer = "here"},
    {.sentence = "A lovely rainbow appeared suddenly in the sky.", .answer = "suddenly"},
    {.sentence = "The mail has already come.", .answer = "already"},
}};

// The misleading -ly words are in items 5, 10, 11 and 17, and two of them, "holy" and "family", do
// not occur in Exercise 19. Words such as "far", "high", "early" and "daily" can be adjectives
// elsewhere, so a new sentence must use them to modify a verb. The longest answer, "immediately",
// has 11 letters, well within the exercise's answer limit of 19. The lesson test types all twenty
// answers in this order and expects a perfect score, so its list must change along with this one.
const SentencePickItems kExtraExercise11Items = {{
    {.sentence = "The baby slept peacefully in the manger.", .answer = "peacefully"},
    {.sentence = "Zacchaeus quickly climbed the sycamore tree.", .answer = "quickly"},
    {.sentence = "The wise men traveled far to see Jesus.", .answer = "far"},
    {.sentence = "Lisa always brushes her teeth after breakfast.", .answer = "always"},
    {.sentence = "The holy angels praised God joyfully.", .answer = "joyfully"},
    {.sentence = "The puzzle was extremely difficult.", .answer = "extremely"},
    {.sentence = "Our dog sleeps upstairs on my bed.", .answer = "upstairs"},
    {.sentence = "The prodigal son finally returned to his father.", .answer = "finally"},
    {.sentence = "The sheep would not follow the stranger.", .answer = "not"},
    {.sentence = "Our family reads the Bible daily.", .answer = "daily"},
    {.sentence = "The friendly clerk answered politely.", .answer = "politely"},
    {.sentence = "The kite flew high above the trees.", .answer = "high"},
    {.sentence = "Peter answered Jesus boldly.", .answer = "boldly"},
    {.sentence = "The children searched everywhere for the kitten.", .answer = "everywhere"},
    {.sentence = "The hikers were rather tired.", .answer = "rather"},
    {.sentence = "Jesus healed the sick man immediately.", .answer = "immediately"},
    {.sentence = "The ugly weeds grew rapidly in the garden.", .answer = "rapidly"},
    {.sentence = "The birds sing early in the morning.", .answer = "early"},
    {.sentence = "The band played the march loudly.", .answer = "loudly"},
    {.sentence = "Jesus will come again.", .answer = "again"},
}};

}  // namespace zeb::adverb
