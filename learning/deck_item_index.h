#pragma once

#include "learning/text_index.h"

#include <memory>
#include <vector>

class StudyItem;
struct KanaRecognitionRecord;

// The item side of a deck: one study item per record of its material, made in
// table order, found by name and, in the kanji and kana recognition decks, by
// their character (the record's first text).
class DeckItemIndex {
public:
    virtual ~DeckItemIndex() = default;
    DeckItemIndex(const DeckItemIndex&) = delete;
    DeckItemIndex& operator=(const DeckItemIndex&) = delete;

    virtual int count() const { return item_count; }
    // Item i, or null outside 0 .. count - 1.
    virtual StudyItem* item_at(int index) const = 0;
    // The index itself; null in the kanji keyword and kana recognition decks.
    virtual DeckItemIndex* identity() { return this; }
    virtual const char* deck_id() const = 0;
    // The first item whose name equals the text, or null.
    virtual StudyItem* find_by_name(const char* name) const;
    // Makes the items of the material, then the name index.
    virtual void build_items() = 0;
    // The kana recognition decks' items: the basic kana, then the voiced ones.
    virtual void merge_kana_items(const KanaRecognitionRecord* basic, int basic_count,
        const KanaRecognitionRecord* voiced, int voiced_count)
    {
        (void)basic;
        (void)basic_count;
        (void)voiced;
        (void)voiced_count;
    }

    // The position of the item whose character is the text, or -1 (also in
    // decks without a character index).
    int character_position(const char* text) const;
    // The position of the first item with the name, or -1.
    int name_position(const char* name) const;
    bool has_character_index() const { return character_index != nullptr; }

protected:
    explicit DeckItemIndex(int item_count, bool with_character_index = false);

    void build_name_index();
    void enter_character(const char* text, int position);
    // Items made so far can change the count (the romaji entry deck counts the
    // kana it keeps).
    void set_count(int count) { item_count = count; }

private:
    int item_count;
    TextIndex name_index;
    std::unique_ptr<TextIndex> character_index;
};

// The items of one material, made in one array.
template <typename Item> class ItemArray : public DeckItemIndex {
public:
    StudyItem* item_at(int index) const override
    {
        if (index < 0 || index >= static_cast<int>(items.size()))
            return nullptr;
        return const_cast<Item*>(&items[index]);
    }

protected:
    explicit ItemArray(int item_count, bool with_character_index = false)
        : DeckItemIndex(item_count, with_character_index)
    {
        items.reserve(item_count > 0 ? item_count : 0);
    }

    // One item per table record, made with the record and the given arguments.
    template <typename Table, typename... Args> void make_items(const Table& table, Args... args)
    {
        for (int i = 0; i < table.count && i < count(); ++i)
            items.emplace_back(&table.records[i], args...);
    }

    // Reserved once, so item addresses never change.
    std::vector<Item> items;
};
