// The conjunction lesson's numbered sentences. Each holds exactly one conjunction,
// its answer: no correlative pair, no "that", and no "for", "so", "yet", "after",
// "before", "since" or "until" doing the work of another part of speech.
#include "lessons/conjunction/records.hpp"

namespace zeb::conjunction {

const SentencePickItems kExercise27Items = {{
    {"Ruth stayed with Naomi because she loved her.", "because"},
    {"Jonah tried to run, but God found him.", "but"},
    {"We will play outside if the rain stops.", "if"},
    {"The baby smiled when her father sang.", "when"},
    {"Peter and John went up to the temple.", "and"},
    {"Although the test was hard, Lena passed it.", "Although"},
    {"Do you want apples or grapes?", "or"},
    {"The store was closed, so we went home.", "so"},
    {"Wash your hands before you eat.", "before"},
    {"The dog barked until the mail carrier left.", "until"},
    {"Sam was tired, yet he finished his chores.", "yet"},
    {"You cannot go unless you clean your room.", "unless"},
    {"Since it was Sunday, the family went to church.", "Since"},
    {"Noah sent out a dove after the rain stopped.", "after"},
    {"Tom did not call, nor did he write.", "nor"},
    {"Grandma hums while she knits.", "while"},
    {"The shepherds hurried, for they wanted to see Jesus.", "for"},
    {"Whenever it snows, we build a snowman.", "Whenever"},
    {"David was small, and Goliath was huge.", "and"},
    {"Though the night was dark, the star shone.", "Though"},
}};

const SentencePickItems kExtraExercise13Items = {{
    {"Max brushed his teeth and went to bed.", "and"},
    {"I like cats, but my sister likes dogs.", "but"},
    {"Would you like soup or a sandwich?", "or"},
    {"We left early because the road was icy.", "because"},
    {"If you are cold, wear a coat.", "If"},
    {"The bell rang, so the class lined up.", "so"},
    {"Mary was troubled when the angel spoke.", "when"},
    {"Although Zacchaeus was short, he saw Jesus.", "Although"},
    {"Stay inside until the storm is over.", "until"},
    {"The sun was hot, yet the breeze was cool.", "yet"},
    {"The cat sleeps while the children play.", "while"},
    {"Eat your dinner before it gets cold.", "before"},
    {"Jesus wept after Lazarus died.", "after"},
    {"The bread did not rise, nor did the cake.", "nor"},
    {"We cannot skate unless the ice is thick.", "unless"},
    {"Since the bus was late, we walked.", "Since"},
    {"Lily smiled, for she had good news.", "for"},
    {"Call me whenever you need help.", "whenever"},
    {"Though the wind blew, the house stood firm.", "Though"},
    {"Elijah prayed, and fire fell from heaven.", "and"},
}};

}  // namespace zeb::conjunction
