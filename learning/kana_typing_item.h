#pragma once

#include "learning/study_item.h"

#include <cstdint>

// One key of the kana keyboard: the answer is the character itself.
class KanaTypingItem : public StudyItem {
public:
    // code: a glyph code, first EUC-JP byte in the low 8 bits.
    explicit KanaTypingItem(uint16_t code);

    const char* answer() const override { return character_text; }
    const char* name() const override { return character_text; }
    const char* deck_id() const override { return "kanatype"; }

    virtual const char* character() const { return character_text; }
    virtual const char* extra_text() const { return ""; }
    uint16_t code() const { return character_code; }

private:
    uint16_t character_code;
    char character_text[3];
};
