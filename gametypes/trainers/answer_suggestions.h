#pragma once

class StudyItem;
struct AnswerProgress;

// The suggestions of the answer boxes, and what they do to the hero's suggestion accuracy
// (the chance in percent that a suggestion shows the true answer).

// A shown suggestion the player replaces or turns down, graded without a log line: a true
// one lowers the accuracy by 5, a false one raises it by 1.
void rate_passed_suggestion(const StudyItem* item, const char* suggestion);
// The item whose answer the next suggestion shows: the asked item itself when the roll
// comes out right and its answer was not suggested yet (then marked as used), else another
// item of the same material; null when there is none (the box shows its fallback).
const StudyItem* choose_suggestion_source(const StudyItem* item, AnswerProgress& progress);
// After an answer to a question with suggestions: right +5, wrong -40.
void rate_answer_after_suggestions(const AnswerProgress& progress, bool right);
