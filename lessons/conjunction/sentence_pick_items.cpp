// The conjunction lesson's numbered sentences. Each holds exactly one conjunction,
// its answer: no correlative pair, no "that", and no "for", "so", "yet", "after",
// "before", "since" or "until" doing the work of another part of speech.
#include "lessons/conjunction/sentence_pick_items.hpp"

namespace zeb::conjunction {

// A sentence's place in the list is its number, so moving one renumbers the others. The answer is
// spelled as it stands in the sentence, capital included: sentence 6 gives "Although", sentence 13
// "Since". "And" is the answer twice, in 5, where it joins two names, and in 19, where it joins
// two clauses. Keep a clause after "before", "until", "since" and "after" when editing: sentence
// 14 has "after the rain stopped", but "after the rain" alone would turn the answer into a
// preposition.
const SentencePickItems kExercise27Items = {{
    {.sentence = "Ruth stayed with Naomi because she loved her.", .answer = "because"},
    {.sentence = "Jonah tried to run away, but God found him.", .answer = "but"},
    {.sentence = "We will play outside if the rain stops.", .answer = "if"},
    {.sentence = "The baby smiled when her father sang.", .answer = "when"},
    {.sentence = "Peter and John went up to the temple.", .answer = "and"},
    {.sentence = "Although the test was hard, Lena passed it.", .answer = "Although"},
    {.sentence = "Do you want apples or grapes?", .answer = "or"},
    {.sentence = "The store was closed, so we went home.", .answer = "so"},
    {.sentence = "Wash your hands before you eat.", .answer = "before"},
    {.sentence = "The dog barked until the mail carrier left.", .answer = "until"},
    {.sentence = "Sam was tired, yet he finished his chores.", .answer = "yet"},
    {.sentence = "You cannot go unless you clean your room.", .answer = "unless"},
    {.sentence = "Since it was Sunday, the family went to church.", .answer = "Since"},
    {.sentence = "Noah sent out a dove after the rain stopped.", .answer = "after"},
    {.sentence = "Tom did not call, nor did he write.", .answer = "nor"},
    {.sentence = "Grandma hums while she knits.", .answer = "while"},
    {.sentence = "The shepherds hurried, for they wanted to see Jesus.", .answer = "for"},
    {.sentence = "Whenever it snows, we build a snowman.", .answer = "Whenever"},
    {.sentence = "David was small, and Goliath was huge.", .answer = "and"},
    {.sentence = "Though the night was dark, the star shone.", .answer = "Though"},
}};

// These twenty answers use the same nineteen conjunctions as Exercise 27, in another order and
// again with "and" twice, here in sentences 1 and 20. Capitals follow the new places: "If" opens
// sentence 5 here but stands inside sentence 3 there, and "whenever" is small in sentence 18 here.
// A reworded sentence needs its answer changed to match, and must not gain a second conjunction,
// since the directions promise only one in each.
const SentencePickItems kExtraExercise13Items = {{
    {.sentence = "Max brushed his teeth and went to bed.", .answer = "and"},
    {.sentence = "I like cats, but my sister likes dogs.", .answer = "but"},
    {.sentence = "Would you like soup or a sandwich?", .answer = "or"},
    {.sentence = "We left early because the road was icy.", .answer = "because"},
    {.sentence = "If you are cold, wear a coat.", .answer = "If"},
    {.sentence = "The bell rang, so the class lined up.", .answer = "so"},
    {.sentence = "Mary was troubled when the angel spoke.", .answer = "when"},
    {.sentence = "Although Zacchaeus was short, he saw Jesus.", .answer = "Although"},
    {.sentence = "Stay inside until the storm is over.", .answer = "until"},
    {.sentence = "The sun was hot, yet the breeze was cool.", .answer = "yet"},
    {.sentence = "The cat sleeps while the children play.", .answer = "while"},
    {.sentence = "Eat your dinner before it gets cold.", .answer = "before"},
    {.sentence = "Jesus wept after Lazarus died.", .answer = "after"},
    {.sentence = "The bread did not rise, nor did the cake.", .answer = "nor"},
    {.sentence = "We cannot skate unless the ice is thick.", .answer = "unless"},
    {.sentence = "Since the bus was late, we walked.", .answer = "Since"},
    {.sentence = "Lily smiled, for she had good news.", .answer = "for"},
    {.sentence = "Call me whenever you need help.", .answer = "whenever"},
    {.sentence = "Though the wind blew, the house stood firm.", .answer = "Though"},
    {.sentence = "Elijah prayed, and fire fell from heaven.", .answer = "and"},
}};

}  // namespace zeb::conjunction
