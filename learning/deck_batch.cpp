/*
 * Keeps the reading list apart from the batch's own entries: next walks the list, and clear resets
 * only the counters, so old entries keep their contents until they are reused.
 */
#include "learning/deck_batch.h"

DeckBatch::DeckBatch(EntryClass entry_class) { entries.fill(QuestionEntry(entry_class)); }

QuestionEntry* DeckBatch::next()
{
    if (read_position >= question_count)
        return nullptr;
    return question_list[read_position++];
}

void DeckBatch::clear()
{
    question_count = 0;
    read_position = 0;
    entry_count = 0;
}

void DeckBatch::push_item(QuestionEntry* entry)
{
    if (question_count < capacity)
        question_list[question_count++] = entry;
}

QuestionEntry* DeckBatch::push_tagged(StudyItem* item, int32_t tag)
{
    // Only own entries are counted here: with 100 queue questions already listed, the entry is
    // still filled and returned, but push_item drops it.
    if (entry_count >= capacity)
        return nullptr;
    QuestionEntry& entry = entries[entry_count];
    entry.set_tag(tag);
    entry.set_item(item);
    push_item(&entry);
    ++entry_count;
    return &entry;
}
