/*
 * Fills and reads a fixed array with two counters: push appends at count, and next walks
 * read_index up to it.
 */
#include "battle/enemy_list.h"

const EnemyEntry* EnemyList::next()
{
    if (at_end())
        return nullptr;
    return &entries[read_index++];
}

bool EnemyList::push(QuestionEntry* question, int32_t slime_type)
{
    // Checked before any write, so a refused push leaves the list unchanged.
    if (count >= capacity || !question || slime_type < first_slime_type || slime_type > last_slime_type)
        return false;
    entries[count].type = slime_type;
    entries[count].question_entry = question;
    ++count;
    return true;
}
