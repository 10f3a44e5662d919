// The pronoun lesson's numbered sentences. Each sentence holds exactly one
// pronoun, its answer, so a student who finds it has one right answer.
#include "lessons/pronoun/sentence_pick_items.hpp"

namespace zeb::pronoun {

// The directions promise twenty sentences, so keep twenty entries when one is exchanged. Spell the
// answer just as it stands in the sentence, capital included: "His dog can catch" has the key
// "His", but "Marco left his lunch" has "his". The exercise ignores case when it is run, yet the
// tests hold the key to the sentence's spelling. An answer may come back in other sentences, as
// "He" does five times here; the rule of one pronoun applies within a sentence, not across the
// list. Possessives such as "his" count as pronouns even before a noun.
const SentencePickItems kExercise7Items = {{
    {.sentence = "Grandma Rosa always thinks of others first.", .answer = "others"},
    {.sentence = "After the long hike, he slept until noon.", .answer = "he"},
    {.sentence = "His dog can catch a flying disc in midair.", .answer = "His"},
    {.sentence = "He painted the old picket fence bright red.", .answer = "He"},
    {.sentence = "His grandfather built the log cabin by the lake.", .answer = "His"},
    {.sentence = "Marco left his lunch on the school bus.", .answer = "his"},
    {.sentence = "He scored the winning goal in the last minute.", .answer = "He"},
    {.sentence = "The stray puppy followed him home from the park.", .answer = "him"},
    {.sentence = "Coach Ellis asked him to carry the water jug.", .answer = "him"},
    {.sentence = "He reads a chapter of a mystery novel every night.", .answer = "He"},
    {.sentence = "He planted tomatoes and beans in the backyard.", .answer = "He"},
    {.sentence = "Has anyone seen the key to the garden shed?", .answer = "anyone"},
    {.sentence = "Tomas practiced his trumpet solo before supper.", .answer = "his"},
    {.sentence = "The teacher gave him a gold star for neatness.", .answer = "him"},
    {.sentence = "When the bell rang, he ran out to the playground.", .answer = "he"},
    {.sentence = "A good leader listens to the ideas of others.", .answer = "others"},
    {.sentence = "He caught a large trout at the mill pond.", .answer = "He"},
    {.sentence = "Aunt Clara sent him a postcard from Alaska.", .answer = "him"},
    {.sentence = "Felix smiled when he saw the birthday cake.", .answer = "he"},
    {.sentence = "Owen taught himself to juggle three oranges.", .answer = "himself"},
}};

// Before adding a sentence, look for words that are pronouns just some of the time. The tests
// compare bare words with two lists and do not look at grammar, so "that", "one", "each" or "all"
// counts as a second pronoun even where it describes a noun. "All of the cookies were gone by
// noon" passes because "All" is itself the key and no other word is listed. "Nothing" is found
// through the tests' second list, which holds pronouns that the lesson's own screens leave out but
// a student could fairly choose.
const SentencePickItems kExtraExercise4Items = {{
    {.sentence = "The coach shook hands with everyone on the team.", .answer = "everyone"},
    {.sentence = "The storm knocked down the oak tree in our yard.", .answer = "our"},
    {.sentence = "After supper, we played checkers on the porch.", .answer = "we"},
    {.sentence = "We hiked to the top of Eagle Ridge on Saturday.", .answer = "We"},
    {.sentence = "Grandpa fixed the leaky roof of our barn.", .answer = "our"},
    {.sentence = "The museum guide showed us a dinosaur skeleton.", .answer = "us"},
    {.sentence = "All of the cookies were gone by noon.", .answer = "All"},
    {.sentence = "On rainy days, we build forts out of blankets.", .answer = "we"},
    {.sentence = "The ducks looked hungry, so Kara fed them corn.", .answer = "them"},
    {.sentence = "Mrs. Lopez invited us to the picnic at the park.", .answer = "us"},
    {.sentence = "The bus driver waited for us at the corner.", .answer = "us"},
    {.sentence = "We sang carols at the nursing home in December.", .answer = "We"},
    {.sentence = "A friendly farmer gave us a ride on the hay wagon.", .answer = "us"},
    {.sentence = "Heavy snow closed our school for two days.", .answer = "our"},
    {.sentence = "The movie ended before we finished the popcorn.", .answer = "we"},
    {.sentence = "Uncle Ray taught us how to bait a fishing hook.", .answer = "us"},
    {.sentence = "The sweetest peaches are those from Georgia.", .answer = "those"},
    {.sentence = "The Carters painted their house bright yellow.", .answer = "their"},
    {.sentence = "Nothing could stop the river from flooding.", .answer = "Nothing"},
    {.sentence = "They rode the ferry across the bay at sunset.", .answer = "They"},
}};

const SentencePickItems kExtraExercise5Items = {{
    {.sentence = "The kittens washed themselves in the warm sun.", .answer = "themselves"},
    {.sentence = "Some of the apples had fallen from the tree.", .answer = "Some"},
    {.sentence = "Others stayed behind to sweep the gym floor.", .answer = "Others"},
    {.sentence = "The players cheered loudly for their goalie.", .answer = "their"},
    {.sentence = "Robins build their nests in early spring.", .answer = "their"},
    {.sentence = "Many of the students rode bikes to school.", .answer = "Many"},
    {.sentence = "The children laughed as they rode the carousel.", .answer = "they"},
    {.sentence = "Ella picked wild berries and put them in a pail.", .answer = "them"},
    {.sentence = "The twins made themselves sandwiches for lunch.", .answer = "themselves"},
    {.sentence = "Mom baked muffins, and Leo ate some for breakfast.", .answer = "some"},
    {.sentence = "Others waited in line for the roller coaster.", .answer = "Others"},
    {.sentence = "Jess collects seashells and has found many.", .answer = "many"},
    {.sentence = "What is the tallest mountain in Africa?", .answer = "What"},
    {.sentence = "Did you remember to water the plants?", .answer = "you"},
    {.sentence = "Everybody clapped when the curtain came down.", .answer = "Everybody"},
    {.sentence = "On Saturday I helped Grandpa paint the shed.", .answer = "I"},
    {.sentence = "The librarian will help you find a good book.", .answer = "you"},
    {.sentence = "Of the twenty runners, most finished the race.", .answer = "most"},
    {.sentence = "Have you ever seen a shooting star?", .answer = "you"},
    {.sentence = "Are you ready for the spelling test tomorrow?", .answer = "you"},
}};

// Question and pointing words are keys here because they stand alone, as in "Whose is the jacket"
// or "put these on the top shelf". A question word need not come first: "To whom did Dad give"
// opens with "To", so its key is the small-letter "whom". Avoid contractions in new sentences,
// since the tests split words at the apostrophe: "it's" becomes "it" and "s", and the hidden "it"
// then counts as a second pronoun. A noun's possessive gives no such trouble, because what is left
// is the noun and a lone "s".
const SentencePickItems kExtraExercise6Items = {{
    {.sentence = "Can you hear the crickets in the tall grass?", .answer = "you"},
    {.sentence = "Is the red umbrella by the door yours?", .answer = "yours"},
    {.sentence = "The green scarf on the bench is mine.", .answer = "mine"},
    {.sentence = "This is the best pie at the county fair.", .answer = "This"},
    {.sentence = "Who left the gate open last night?", .answer = "Who"},
    {.sentence = "Grace always makes room at the table for others.", .answer = "others"},
    {.sentence = "It rolled under the couch and out of sight.", .answer = "It"},
    {.sentence = "Everybody enjoyed the hayride on Friday night.", .answer = "Everybody"},
    {.sentence = "Nobody knew the answer to the riddle.", .answer = "Nobody"},
    {.sentence = "Whose is the jacket hanging on the fence?", .answer = "Whose"},
    {.sentence = "Yesterday I saw a deer at the edge of the woods.", .answer = "I"},
    {.sentence = "To whom did Dad give the spare key?", .answer = "whom"},
    {.sentence = "Ava ate two slices of pizza and wanted more.", .answer = "more"},
    {.sentence = "Caleb forgot his mittens at the bus stop.", .answer = "his"},
    {.sentence = "Either of the two paths leads to the lake.", .answer = "Either"},
    {.sentence = "Last winter I learned to skate on the pond.", .answer = "I"},
    {.sentence = "Did someone leave the porch light on?", .answer = "someone"},
    {.sentence = "Please put these on the top shelf of the pantry.", .answer = "these"},
    {.sentence = "Whatever happens, the picnic will go on.", .answer = "Whatever"},
    {.sentence = "The judges gave her first prize for the quilt.", .answer = "her"},
}};

}  // namespace zeb::pronoun
