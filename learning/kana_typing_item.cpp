/*
 * Turns a glyph code into the text that serves as both name and answer.
 */
#include "learning/kana_typing_item.h"

#include "base/euc_text.h"

KanaTypingItem::KanaTypingItem(uint16_t code)
    : character_code(code)
{
    code_to_string(code, character_text);
}
