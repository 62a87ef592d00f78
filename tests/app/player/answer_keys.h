#pragma once

#include <vector>

class Screen;

// One key press of an answer: the key symbol, Shift held or not, the character it types.
struct AnswerKey {
    int key = 0;
    bool shift = false;
    int character = 0;
};

// The keys that answer the question of a battle's child screen as a player who knows the
// answer would type them: the item's own answer in its box's way of typing (text, romaji that
// becomes kana, a kana key), then the key that submits it; the text to retype in a retype box;
// Enter in a details box; a direction in the three-way game. With right false, a wrong answer
// instead (a retype box and a details box are always answered as they ask).
enum class AnswerKind {
    none, // the screen takes no answer
    answer, // the first answer to the question, which the item grades and logs
    retype, // the right answer typed again after a wrong one
    other, // a details box, a suggestion passed, a hand of the three-way game
};
AnswerKind answer_keys(Screen* box, bool right, std::vector<AnswerKey>& keys);
