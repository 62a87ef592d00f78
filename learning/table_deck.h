#pragma once

#include "learning/deck.h"
#include "learning/study_tables.h"

#include <type_traits>

class KanjiProvider;
class KanjiProviderList;

// A deck over one study table: item i is made from record i (with the deck id
// where the item class serves several decks).
template <typename Level, typename Item, typename Record> class TableDeck : public MaterialDeck<Level, Item> {
public:
    const char* deck_id() const override { return id; }
    void build_items() override
    {
        make_table_items();
        this->build_name_index();
    }

protected:
    TableDeck(const RecordTable<Record>& table, const char* deck_id, EntryClass entry_class,
        EntryClass level_entry_class, bool with_character_index = false)
        : MaterialDeck<Level, Item>(table.count, entry_class, level_entry_class, with_character_index)
        , table(table)
        , id(deck_id)
    {
    }
    TableDeck(const RecordTable<Record>& table, const char* deck_id, EntryClass entry_class,
        bool with_character_index = false)
        : TableDeck(table, deck_id, entry_class, entry_class, with_character_index)
    {
    }

    void make_table_items()
    {
        for (int i = 0; i < table.count; ++i) {
            if constexpr (std::is_constructible_v<Item, const Record*, const char*>)
                this->items.emplace_back(&table.records[i], id);
            else
                this->items.emplace_back(&table.records[i]);
        }
    }
    const Record& record_at(int position) const { return table.records[position]; }

    const RecordTable<Record>& table;

private:
    const char* id;
};

// Gives a word deck the kanji filter of its provider list, when a provider is
// given; without one the deck's items are not filtered.
void use_kanji_provider(ItemRegistry& registry, KanjiProviderList& list, const KanjiProvider* provider);
