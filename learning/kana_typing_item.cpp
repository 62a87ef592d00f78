#include "learning/kana_typing_item.h"

KanaTypingItem::KanaTypingItem(uint16_t code)
    : character_code(code)
{
    character_text[0] = static_cast<char>(code & 0xFF);
    character_text[1] = static_cast<char>(code >> 8);
    character_text[2] = '\0';
}
