/*
 * Turns a text into an item position through the name index or the optional character index.
 * build_name_index reads the names of existing items, so it has to run after they are made.
 */
#include "learning/deck_item_index.h"

#include "learning/study_item.h"

DeckItemIndex::DeckItemIndex(int item_count, bool with_character_index)
    : item_count(item_count)
{
    if (with_character_index)
        character_index = std::make_unique<TextIndex>();
}

// An unknown name gives -1, which item_at answers with null.
StudyItem* DeckItemIndex::find_by_name(const char* name) const { return item_at(name_position(name)); }

int DeckItemIndex::name_position(const char* name) const { return name_index.find(name); }

int DeckItemIndex::character_position(const char* text) const
{
    return character_index ? character_index->find(text) : -1;
}

void DeckItemIndex::build_name_index()
{
    for (int i = 0; i < count(); ++i) {
        const StudyItem* item = item_at(i);
        if (item)
            name_index.insert(item->name(), i);
    }
}

void DeckItemIndex::enter_character(const char* text, int position)
{
    // Without a character index the entry is dropped silently, so callers need no check of their
    // own.
    if (character_index)
        character_index->insert(text, position);
}
