// The pronoun lesson's numbered sentences. Each sentence holds exactly one
// pronoun, its answer, so a student who finds it has one right answer.
#include "lessons/pronoun/sentence_pick_items.hpp"

namespace zeb::pronoun {

const SentencePickItems kExercise7Items = {{
    {"Grandma Rosa always thinks of others first.", "others"},
    {"After the long hike, he slept until noon.", "he"},
    {"His dog can catch a flying disc in midair.", "His"},
    {"He painted the old picket fence bright red.", "He"},
    {"His grandfather built the log cabin by the lake.", "His"},
    {"Marco left his lunch on the school bus.", "his"},
    {"He scored the winning goal in the last minute.", "He"},
    {"The stray puppy followed him home from the park.", "him"},
    {"Coach Ellis asked him to carry the water jug.", "him"},
    {"He reads a chapter of a mystery novel every night.", "He"},
    {"He planted tomatoes and beans in the backyard.", "He"},
    {"Has anyone seen the key to the garden shed?", "anyone"},
    {"Tomas practiced his trumpet solo before supper.", "his"},
    {"The teacher gave him a gold star for neatness.", "him"},
    {"When the bell rang, he ran out to the playground.", "he"},
    {"A good leader listens to the ideas of others.", "others"},
    {"He caught a large trout at the mill pond.", "He"},
    {"Aunt Clara sent him a postcard from Alaska.", "him"},
    {"Felix smiled when he saw the birthday cake.", "he"},
    {"Owen taught himself to juggle three oranges.", "himself"},
}};

const SentencePickItems kExtraExercise4Items = {{
    {"The coach shook hands with everyone on the team.", "everyone"},
    {"The storm knocked down the oak tree in our yard.", "our"},
    {"After supper, we played checkers on the porch.", "we"},
    {"We hiked to the top of Eagle Ridge on Saturday.", "We"},
    {"Grandpa fixed the leaky roof of our barn.", "our"},
    {"The museum guide showed us a dinosaur skeleton.", "us"},
    {"All of the cookies were gone by noon.", "All"},
    {"On rainy days, we build forts out of blankets.", "we"},
    {"The ducks looked hungry, so Kara fed them corn.", "them"},
    {"Mrs. Lopez invited us to the picnic at the park.", "us"},
    {"The bus driver waited for us at the corner.", "us"},
    {"We sang carols at the nursing home in December.", "We"},
    {"A friendly farmer gave us a ride on the hay wagon.", "us"},
    {"Heavy snow closed our school for two days.", "our"},
    {"The movie ended before we finished the popcorn.", "we"},
    {"Uncle Ray taught us how to bait a fishing hook.", "us"},
    {"The sweetest peaches are those from Georgia.", "those"},
    {"The Carters painted their house bright yellow.", "their"},
    {"Nothing could stop the river from flooding.", "Nothing"},
    {"They rode the ferry across the bay at sunset.", "They"},
}};

const SentencePickItems kExtraExercise5Items = {{
    {"The kittens washed themselves in the warm sun.", "themselves"},
    {"Some of the apples had fallen from the tree.", "Some"},
    {"Others stayed behind to sweep the gym floor.", "Others"},
    {"The players cheered loudly for their goalie.", "their"},
    {"Robins build their nests in early spring.", "their"},
    {"Many of the students rode bikes to school.", "Many"},
    {"The children laughed as they rode the carousel.", "they"},
    {"Ella picked wild berries and put them in a pail.", "them"},
    {"The twins made themselves sandwiches for lunch.", "themselves"},
    {"Mom baked muffins, and Leo ate some for breakfast.", "some"},
    {"Others waited in line for the roller coaster.", "Others"},
    {"Jess collects seashells and has found many.", "many"},
    {"What is the tallest mountain in Africa?", "What"},
    {"Did you remember to water the plants?", "you"},
    {"Everybody clapped when the curtain came down.", "Everybody"},
    {"On Saturday I helped Grandpa paint the shed.", "I"},
    {"The librarian will help you find a good book.", "you"},
    {"Of the twenty runners, most finished the race.", "most"},
    {"Have you ever seen a shooting star?", "you"},
    {"Are you ready for the spelling test tomorrow?", "you"},
}};

const SentencePickItems kExtraExercise6Items = {{
    {"Can you hear the crickets in the tall grass?", "you"},
    {"Is the red umbrella by the door yours?", "yours"},
    {"The green scarf on the bench is mine.", "mine"},
    {"This is the best pie at the county fair.", "This"},
    {"Who left the gate open last night?", "Who"},
    {"Grace always makes room at the table for others.", "others"},
    {"It rolled under the couch and out of sight.", "It"},
    {"Everybody enjoyed the hayride on Friday night.", "Everybody"},
    {"Nobody knew the answer to the riddle.", "Nobody"},
    {"Whose is the jacket hanging on the fence?", "Whose"},
    {"Yesterday I saw a deer at the edge of the woods.", "I"},
    {"To whom did Dad give the spare key?", "whom"},
    {"Ava ate two slices of pizza and wanted more.", "more"},
    {"Caleb forgot his mittens at the bus stop.", "his"},
    {"Either of the two paths leads to the lake.", "Either"},
    {"Last winter I learned to skate on the pond.", "I"},
    {"Did someone leave the porch light on?", "someone"},
    {"Please put these on the top shelf of the pantry.", "these"},
    {"Whatever happens, the picnic will go on.", "Whatever"},
    {"The judges gave her first prize for the quilt.", "her"},
}};

}  // namespace zeb::pronoun
