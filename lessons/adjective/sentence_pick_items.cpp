// The adjective lesson's numbered sentences. Each sentence holds exactly one
// adjective besides the articles, its answer, so a student who finds it has
// one right answer: no numbers, possessives or nouns used as modifiers creep in.
#include "lessons/adjective/sentence_pick_items.hpp"

namespace zeb::adjective {

// Exercise 11 comes after the lesson's screen on proper adjectives, so two of its answers are
// proper, "Christian" and "Easter," keyed with the capital that they have in the sentence. Four
// answers follow a verb, "painful," "thankful," "blessed" and "genuine"; the other sixteen stand
// before their noun. "Easter" and "resurrection" are nouns at work as adjectives, which is allowed
// because each is the answer itself. An answer may serve twice, as "good" does for the shepherd
// and for Nadia, since each sentence has its own key. The directions promise twenty sentences, so
// the count must stay at twenty.
const SentencePickItems kExercise11Items = {{
    {.sentence = "Marta listens to Christian music on the radio.", .answer = "Christian"},
    {.sentence = "The shepherd took good care of the sheep.", .answer = "good"},
    {.sentence = "The pilgrims walked slowly into the holy city.", .answer = "holy"},
    {.sentence = "The villagers promised to turn from evil ways.", .answer = "evil"},
    {.sentence = "The fishermen rowed across the lake on a dark night.", .answer = "dark"},
    {.sentence = "The farmer threw away the bad apples.", .answer = "bad"},
    {.sentence = "Nadia was a good neighbor to everyone.", .answer = "good"},
    {.sentence = "The choir sang a wonderful hymn at church.", .answer = "wonderful"},
    {.sentence = "The village gave thanks for the abundant harvest.", .answer = "abundant"},
    {.sentence = "Sunburn can be very painful.", .answer = "painful"},
    {.sentence = "The sailors were thankful when they reached land.", .answer = "thankful"},
    {.sentence = "The family felt blessed when the baby came home.", .answer = "blessed"},
    {.sentence = "The children made tracks in the virgin snow.", .answer = "virgin"},
    {.sentence = "The witness gave a false report to the judge.", .answer = "false"},
    {.sentence = "The clerk would not accept the counterfeit bill.", .answer = "counterfeit"},
    {.sentence = "The jeweler said the pearl was genuine.", .answer = "genuine"},
    {.sentence = "The hikers watched a glorious sunset from the hill.", .answer = "glorious"},
    {.sentence = "The congregation raised money for a new organ.", .answer = "new"},
    {.sentence = "The cousins hunted for eggs on Easter morning.", .answer = "Easter"},
    {.sentence = "The pastor read the resurrection story aloud.", .answer = "resurrection"},
}};

// The answers reach past plain describing words: "this" and "That" point out, "first" and "seven"
// number, and "library" and "math" are nouns that modify another noun. Four of these are on the
// modifier test's list of forbidden words and pass only because the test skips the sentence's own
// answer. "The cat gave birth to seven kittens" passes with "seven" as its key, but would fail if
// it said "her seven kittens," since "her" would be a second modifier. "That" is keyed with a
// capital because it opens its sentence.
const SentencePickItems kExtraExercise7Items = {{
    {.sentence = "The goat jumped over the high fence.", .answer = "high"},
    {.sentence = "The garden looks beautiful in the spring.", .answer = "beautiful"},
    {.sentence = "From the top of the tower, the view was awesome.", .answer = "awesome"},
    {.sentence = "Could you carry this box to the kitchen?", .answer = "this"},
    {.sentence = "Kira wore the prettiest dress at the party.", .answer = "prettiest"},
    {.sentence = "A red fox ran across the road.", .answer = "red"},
    {.sentence = "The supplies were adequate for the trip.", .answer = "adequate"},
    {.sentence = "Dana packed a light lunch for the hike.", .answer = "light"},
    {.sentence = "Omar was the first runner to finish.", .answer = "first"},
    {.sentence = "The cat gave birth to seven kittens.", .answer = "seven"},
    {.sentence = "Please return the library book by Friday.", .answer = "library"},
    {.sentence = "That dog barks at everyone.", .answer = "That"},
    {.sentence = "The visit to the zoo was enjoyable.", .answer = "enjoyable"},
    {.sentence = "Grandpa planted a new tree in the yard.", .answer = "new"},
    {.sentence = "A hugh wave crashed onto the beach.", .answer = "hugh"},
    {.sentence = "The bride wore a white gown.", .answer = "white"},
    {.sentence = "Grandma baked a delicious pie for dessert.", .answer = "delicious"},
    {.sentence = "The divers explored a deep cave.", .answer = "deep"},
    {.sentence = "Pablo studied for the math test.", .answer = "math"},
    {.sentence = "The bird flew in through the open window.", .answer = "open"},
}};

// Five answers are words better known as nouns or verb forms: "state," "push," "riding," "cedar"
// and "baseball." The modifier test compares words with a fixed list, so it cannot tell that such
// a word modifies a noun. A new or changed sentence therefore has to be read for a second one:
// "the school race" in place of "the race" would give Leo's sentence two adjectives, "school" and
// "second." The answers "second," "That" and "Every" are on the test's list and are let through as
// keys.
const SentencePickItems kExtraExercise8Items = {{
    {.sentence = "Mia won a prize at the state fair.", .answer = "state"},
    {.sentence = "Soccer is the favorite sport at school.", .answer = "favorite"},
    {.sentence = "Scientists tracked the spread of avian flu.", .answer = "avian"},
    {.sentence = "Leo finished the race in second place.", .answer = "second"},
    {.sentence = "Ellen earned an average grade on the quiz.", .answer = "average"},
    {.sentence = "That song makes me laugh.", .answer = "That"},
    {.sentence = "Every child received a pencil.", .answer = "Every"},
    {.sentence = "The puzzle was easy for Grandpa.", .answer = "easy"},
    {.sentence = "A tall giraffe ate leaves from the tree.", .answer = "tall"},
    {.sentence = "Dad cut the grass with a push mower.", .answer = "push"},
    {.sentence = "Tessa has a riding lesson on Saturday.", .answer = "riding"},
    {.sentence = "We had a pleasant time at the lake.", .answer = "pleasant"},
    {.sentence = "The circus was wonderful from start to finish.", .answer = "wonderful"},
    {.sentence = "Grandma keeps blankets in a cedar chest.", .answer = "cedar"},
    {.sentence = "The waiter was nice to us.", .answer = "nice"},
    {.sentence = "A gigantic tree fell during the storm.", .answer = "gigantic"},
    {.sentence = "Nora is an exceptional pianist.", .answer = "exceptional"},
    {.sentence = "The town built a new school.", .answer = "new"},
    {.sentence = "Eli wore a baseball cap to the game.", .answer = "baseball"},
    {.sentence = "The eagle nested on the highest cliff.", .answer = "highest"},
}};

// "Borrowed" and "battered" are verb forms used as adjectives, and "lovely" is an adjective in
// spite of its -ly. Short answers depend on whole words: "Nobody knew what time the bus would
// come" has the key "what," and "Nobody" does not count as the listed word "no," which is the
// answer of the milk sentence. Answers may come back from another exercise, as "abundant" does
// from Exercise 11 and "That" from both other extra exercises, because each exercise has a table
// of its own. Here too the directions fix the count at twenty.
const SentencePickItems kExtraExercise9Items = {{
    {.sentence = "A picket fence surrounds the cottage.", .answer = "picket"},
    {.sentence = "The farmer fed alfalfa hay to the cows.", .answer = "alfalfa"},
    {.sentence = "The clown wore a ridiculous hat.", .answer = "ridiculous"},
    {.sentence = "Fish are abundant in the lake.", .answer = "abundant"},
    {.sentence = "Dad tightened the bolt with an adjustable wrench.", .answer = "adjustable"},
    {.sentence = "Write the answer on a blank page.", .answer = "blank"},
    {.sentence = "Ana sang a lovely tune at the wedding.", .answer = "lovely"},
    {.sentence = "Those apples came from the orchard.", .answer = "Those"},
    {.sentence = "There is no milk in the refrigerator.", .answer = "no"},
    {.sentence = "Jake made a paper airplane in class.", .answer = "paper"},
    {.sentence = "The belligerent man shouted at the referee.", .answer = "belligerent"},
    {.sentence = "Kim rode a borrowed bicycle to school.", .answer = "borrowed"},
    {.sentence = "That bridge sways in the wind.", .answer = "That"},
    {.sentence = "A telephone call woke the family at midnight.", .answer = "telephone"},
    {.sentence = "The class threw a surprise party for the coach.", .answer = "surprise"},
    {.sentence = "Ray fixed the flat tire on the wagon.", .answer = "flat"},
    {.sentence = "Nobody knew what time the bus would come.", .answer = "what"},
    {.sentence = "It was windy at the beach today.", .answer = "windy"},
    {.sentence = "Zara loves to sing gospel music.", .answer = "gospel"},
    {.sentence = "The sailors repaired the battered boat.", .answer = "battered"},
}};

}  // namespace zeb::adjective
