// The preposition lesson's numbered sentences. Each sentence holds exactly one
// preposition, its answer: no "to" before a verb, no word of the list of
// prepositions used as an adverb, and no verb with a particle ("lined up").
#include "lessons/preposition/sentence_pick_items.hpp"

namespace zeb::preposition {

// The directions promise twenty sentences, so keep this count and that text together. The twenty
// answers are all different, and each is spelled as it stands in its sentence: the fifteenth is
// "Before" with a capital, which works with a lower-case reply because the exercise sets
// CaseRule::Ignored. Words such as "after" and "before" can also join clauses, so here they stand
// before a plain noun ("after school", "Before the game"). Keep that when you replace a sentence,
// or the answer may no longer be a preposition.
const SentencePickItems kExercise23Items = {{
    {.sentence = "The shepherd found the lost sheep among the rocks.", .answer = "among"},
    {.sentence = "Noah built a huge ark of gopher wood.", .answer = "of"},
    {.sentence = "Our class walked to the museum.", .answer = "to"},
    {.sentence = "The puppy hid under the porch.", .answer = "under"},
    {.sentence = "David played his harp for King Saul.", .answer = "for"},
    {.sentence = "A robin built a nest near our window.", .answer = "near"},
    {.sentence = "Moses led the people through the Red Sea.", .answer = "through"},
    {.sentence = "Maria sat between her two best friends.", .answer = "between"},
    {.sentence = "The boys played soccer after school.", .answer = "after"},
    {.sentence = "Jesus fed a crowd with five loaves and two fish.", .answer = "with"},
    {.sentence = "We sang hymns around the campfire.", .answer = "around"},
    {.sentence = "The teacher wrote the date on the board.", .answer = "on"},
    {.sentence = "The kitten jumped onto the table.", .answer = "onto"},
    {.sentence = "Daniel knelt beside the open window.", .answer = "beside"},
    {.sentence = "Before the game, our team prayed.", .answer = "Before"},
    {.sentence = "Zack left his lunch at home.", .answer = "at"},
    {.sentence = "The wise men came from the East.", .answer = "from"},
    {.sentence = "A squirrel ran across the road.", .answer = "across"},
    {.sentence = "The students were quiet during the test.", .answer = "during"},
    {.sentence = "Peter walked toward Jesus.", .answer = "toward"},
}};

// Again twenty sentences with twenty different answers. Five of them, "of", "for", "to", "from"
// and "on", are answers in Exercise 23 as well, but in new sentences. "Since" and "until" have a
// noun after them ("since June", "until noon"), and "down" has its object, "the hill"; without
// those objects the words would be conjunctions or adverbs. The longest answers, such as "without"
// and "beneath", have seven letters, well within the answer limit of 19 that the exercise sets.
const SentencePickItems kExtraExercise12Items = {{
    {.sentence = "The Israelites wandered in the wilderness.", .answer = "in"},
    {.sentence = "Grandpa keeps his tools inside the shed.", .answer = "inside"},
    {.sentence = "The choir sang without a piano.", .answer = "without"},
    {.sentence = "A frog sat upon a lily pad.", .answer = "upon"},
    {.sentence = "Joseph's brothers were jealous of him.", .answer = "of"},
    {.sentence = "The hungry children waited for lunch.", .answer = "for"},
    {.sentence = "Lena read a book about whales.", .answer = "about"},
    {.sentence = "The ball rolled down the hill.", .answer = "down"},
    {.sentence = "The waves beat against the boat.", .answer = "against"},
    {.sentence = "We have lived here since June.", .answer = "since"},
    {.sentence = "The cows stood beneath a shady tree.", .answer = "beneath"},
    {.sentence = "Everyone except Tom finished the quiz.", .answer = "except"},
    {.sentence = "The horse jumped over the fence.", .answer = "over"},
    {.sentence = "Mom hung a picture above the fireplace.", .answer = "above"},
    {.sentence = "The choir will sing until noon.", .answer = "until"},
    {.sentence = "Paul wrote letters to the churches.", .answer = "to"},
    {.sentence = "Water flowed from the rock.", .answer = "from"},
    {.sentence = "The dog slept behind the couch.", .answer = "behind"},
    {.sentence = "The ark rested on a mountain.", .answer = "on"},
    {.sentence = "A path runs along the river.", .answer = "along"},
}};

}  // namespace zeb::preposition
