#pragma once

class StudyItem;
struct AnswerProgress;

// The hero's suggestion accuracy (HeroState word 101) as the answer boxes use it: the
// chance in percent that a suggestion shows the true answer.

// A draw of 1 to 100 at most the accuracy.
bool suggestion_roll_right();
// The accuracy changed by delta and kept within 10 to 70.
void change_suggestion_accuracy(int delta);

// A shown suggestion the player replaces or turns down, graded without a log line: a true
// one lowers the accuracy by 5, a false one raises it by 1.
void rate_passed_suggestion(const StudyItem* item, const char* suggestion);
// The item whose answer the next suggestion shows: the asked item itself when the roll
// comes out right and its answer was not suggested yet (then marked as used), else another
// item of the same material; null when there is none (the box shows its fallback).
const StudyItem* choose_suggestion_source(const StudyItem* item, AnswerProgress& progress);
