#pragma once

#include "learning/study_item.h"

#include <cstdint>
#include <string>

// One study event as the study logs carry it.
struct StudyLogLine {
    uint64_t time = 0; // game-clock seconds
    int kind = 0; // index into log_kind_codes
    std::string deck_id;
    std::string item_name;
    std::string answer; // possibly empty
    AnswerGrade grade = AnswerGrade::missing; // logged as its code
    bool counted = false;
};
