// The noun lesson's numbered sentences.
#include "lessons/noun/sentence_pick_items.hpp"

namespace zeb::noun {

// Proper nouns stand all in lower case, so that the student supplies the capitals.
const SentencePickItems kExercise3Items = {{
    {.sentence = "The anointed one is called jesus.", .answer = "Jesus"},
    {.sentence = "We should always pray to god.", .answer = "God"},
    {.sentence = "She was engaged to marry joseph.", .answer = "Joseph"},
    {.sentence = "He was born to mary.", .answer = "Mary"},
    {.sentence = "They traveled south to bethlehem.", .answer = "Bethlehem"},
    {.sentence = "He was baptized by john.", .answer = "John"},
    {.sentence = "The one who denied him was peter.", .answer = "Peter"},
    {.sentence = "He wept for lazarus, whom he loved.", .answer = "Lazarus"},
    {.sentence = "He told peter to follow him.", .answer = "Peter"},
    {.sentence = "He followed jairus home.", .answer = "Jairus"},
    {.sentence = "He preached throughout israel.", .answer = "Israel"},
    {.sentence = "He grew up in galilee.", .answer = "Galilee"},
    {.sentence = "They were invited to a wedding in cana.", .answer = "Cana"},
    {.sentence = "They sailed across to bethsaida.", .answer = "Bethsaida"},
    {.sentence = "He made blind bartimaeus see again.", .answer = "Bartimaeus"},
    {.sentence = "Everyone wanted to see jesus.", .answer = "Jesus"},
    {.sentence = "He often stayed in capernaum.", .answer = "Capernaum"},
    {.sentence = "They went down into the jordan together.", .answer = "Jordan"},
    {.sentence = "He was secretly visited by nicodemus.", .answer = "Nicodemus"},
    {.sentence = "The title meaning anointed one is christ.", .answer = "Christ"},
}};

// Common and proper nouns are mixed here, eleven to nine, so the student must also decide which
// answers need a capital. Each answer is spelled as it should be typed, not as the sentence shows
// it: "mary" in the sentence has the answer "Mary", while "pizza" stays in lower case. A sentence
// should hold one noun only, because there is room for a single answer; a title with a name, or a
// name of two words, counts as one. The directions promise twenty sentences, so adding or removing
// an entry means changing that text too.
const SentencePickItems kExtraExercise3Items = {{
    {.sentence = "We all love to eat pizza.", .answer = "pizza"},
    {.sentence = "Their house is very old.", .answer = "house"},
    {.sentence = "arnold is taller than I am.", .answer = "Arnold"},
    {.sentence = "mr. dravik is very strict but fair.", .answer = "Mr. Dravik"},
    {.sentence = "Everyone likes george oltmar.", .answer = "George Oltmar"},
    {.sentence = "I sat right next to monica.", .answer = "Monica"},
    {.sentence = "mary sings very beautifully.", .answer = "Mary"},
    {.sentence = "Her dream finally came true.", .answer = "dream"},
    {.sentence = "They live near harrisburg.", .answer = "Harrisburg"},
    {.sentence = "It is almost time to go.", .answer = "time"},
    {.sentence = "We walked to school together.", .answer = "school"},
    {.sentence = "The meeting ended late.", .answer = "meeting"},
    {.sentence = "The old horse ran very fast.", .answer = "horse"},
    {.sentence = "We will be moving away in june.", .answer = "June"},
    {.sentence = "I can never remember their names.", .answer = "names"},
    {.sentence = "Please help me get this splinter out.", .answer = "splinter"},
    {.sentence = "She sang a lovely song.", .answer = "song"},
    {.sentence = "ted is coming with us.", .answer = "Ted"},
    {.sentence = "Many people came to see us.", .answer = "people"},
    {.sentence = "Have you ever visited hershey park?", .answer = "Hershey Park"},
}};

}  // namespace zeb::noun
