// The adjective lesson's numbered sentences. Each sentence holds exactly one
// adjective besides the articles, its answer, so a student who finds it has
// one right answer: no numbers, possessives or nouns used as modifiers creep in.
#include "lessons/adjective/sentence_pick_items.hpp"

namespace zeb::adjective {

const SentencePickItems kExercise11Items = {{
    {"Marta listens to Christian music on the radio.", "Christian"},
    {"The shepherd took good care of the sheep.", "good"},
    {"The pilgrims walked slowly into the holy city.", "holy"},
    {"The villagers promised to turn from evil ways.", "evil"},
    {"The fishermen rowed across the lake on a dark night.", "dark"},
    {"The farmer threw away the bad apples.", "bad"},
    {"Nadia was a good neighbor to everyone.", "good"},
    {"The choir sang a wonderful hymn at church.", "wonderful"},
    {"The village gave thanks for the abundant harvest.", "abundant"},
    {"Sunburn can be very painful.", "painful"},
    {"The sailors were thankful when they reached land.", "thankful"},
    {"The family felt blessed when the baby came home.", "blessed"},
    {"The children made tracks in the virgin snow.", "virgin"},
    {"The witness gave a false report to the judge.", "false"},
    {"The clerk would not accept the counterfeit bill.", "counterfeit"},
    {"The jeweler said the pearl was genuine.", "genuine"},
    {"The hikers watched a glorious sunset from the hill.", "glorious"},
    {"The congregation raised money for a new organ.", "new"},
    {"The cousins hunted for eggs on Easter morning.", "Easter"},
    {"The pastor read the resurrection story aloud.", "resurrection"},
}};

const SentencePickItems kExtraExercise7Items = {{
    {"The goat jumped over the high fence.", "high"},
    {"The garden looks beautiful in the spring.", "beautiful"},
    {"From the top of the tower, the view was awesome.", "awesome"},
    {"Could you carry this box to the kitchen?", "this"},
    {"Kira wore the prettiest dress at the party.", "prettiest"},
    {"A red fox ran across the road.", "red"},
    {"The supplies were adequate for the trip.", "adequate"},
    {"Dana packed a light lunch for the hike.", "light"},
    {"Omar was the first runner to finish.", "first"},
    {"The cat gave birth to seven kittens.", "seven"},
    {"Please return the library book by Friday.", "library"},
    {"That dog barks at everyone.", "That"},
    {"The visit to the zoo was enjoyable.", "enjoyable"},
    {"Grandpa planted a new tree in the yard.", "new"},
    {"A hugh wave crashed onto the beach.", "hugh"},
    {"The bride wore a white gown.", "white"},
    {"Grandma baked a delicious pie for dessert.", "delicious"},
    {"The divers explored a deep cave.", "deep"},
    {"Pablo studied for the math test.", "math"},
    {"The bird flew in through the open window.", "open"},
}};

const SentencePickItems kExtraExercise8Items = {{
    {"Mia won a prize at the state fair.", "state"},
    {"Soccer is the favorite sport at school.", "favorite"},
    {"Scientists tracked the spread of avian flu.", "avian"},
    {"Leo finished the race in second place.", "second"},
    {"Ellen earned an average grade on the quiz.", "average"},
    {"That song makes me laugh.", "That"},
    {"Every child received a pencil.", "Every"},
    {"The puzzle was easy for Grandpa.", "easy"},
    {"A tall giraffe ate leaves from the tree.", "tall"},
    {"Dad cut the grass with a push mower.", "push"},
    {"Tessa has a riding lesson on Saturday.", "riding"},
    {"We had a pleasant time at the lake.", "pleasant"},
    {"The circus was wonderful from start to finish.", "wonderful"},
    {"Grandma keeps blankets in a cedar chest.", "cedar"},
    {"The waiter was nice to us.", "nice"},
    {"A gigantic tree fell during the storm.", "gigantic"},
    {"Nora is an exceptional pianist.", "exceptional"},
    {"The town built a new school.", "new"},
    {"Eli wore a baseball cap to the game.", "baseball"},
    {"The eagle nested on the highest cliff.", "highest"},
}};

const SentencePickItems kExtraExercise9Items = {{
    {"A picket fence surrounds the cottage.", "picket"},
    {"The farmer fed alfalfa hay to the cows.", "alfalfa"},
    {"The clown wore a ridiculous hat.", "ridiculous"},
    {"Fish are abundant in the lake.", "abundant"},
    {"Dad tightened the bolt with an adjustable wrench.", "adjustable"},
    {"Write the answer on a blank page.", "blank"},
    {"Ana sang a lovely tune at the wedding.", "lovely"},
    {"Those apples came from the orchard.", "Those"},
    {"There is no milk in the refrigerator.", "no"},
    {"Jake made a paper airplane in class.", "paper"},
    {"The belligerent man shouted at the referee.", "belligerent"},
    {"Kim rode a borrowed bicycle to school.", "borrowed"},
    {"That bridge sways in the wind.", "That"},
    {"A telephone call woke the family at midnight.", "telephone"},
    {"The class threw a surprise party for the coach.", "surprise"},
    {"Ray fixed the flat tire on the wagon.", "flat"},
    {"Nobody knew what time the bus would come.", "what"},
    {"It was windy at the beach today.", "windy"},
    {"Zara loves to sing gospel music.", "gospel"},
    {"The sailors repaired the battered boat.", "battered"},
}};

}  // namespace zeb::adjective
