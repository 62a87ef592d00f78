/*
 * Reads each text from the borrowed table record when asked, so the item copies nothing and stays
 * valid only as long as the record does.
 */
#include "learning/starter_vocabulary_item.h"

#include "learning/record_text.h"

// The record must not be null, since the getters follow it unchecked.
StarterVocabularyItem::StarterVocabularyItem(const StarterVocabularyRecord* record)
    : vocabulary_record(record)
{
}

const char* StarterVocabularyItem::list_a_at(int index) const
{
    return list_text(vocabulary_record->synonyms, index);
}

const char* StarterVocabularyItem::list_b_at(int index) const
{
    return list_text(vocabulary_record->near_meanings, index);
}

const char* StarterVocabularyItem::topic() const
{
    // A record without a category gives null.
    return vocabulary_record->category ? vocabulary_record->category->topic : nullptr;
}

const char* StarterVocabularyItem::word_class() const
{
    return vocabulary_record->category ? vocabulary_record->category->word_class : nullptr;
}
