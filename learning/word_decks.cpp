/*
 * Sets up the word decks and, where a kanji provider is given, registers it as an item filter.
 * Those constructors call build first, then add the provider to the deck's own list and pass that
 * list's address to the registry. The unhinted special-reading deck also fills its level table in
 * between, which level_end reads later.
 */
#include "learning/word_decks.h"

#include <algorithm>

void use_kanji_provider(ItemRegistry& registry, KanjiProviderList& list, const KanjiProvider* provider)
{
    // Without a provider no filter is registered, and the list stays as it was.
    if (!provider)
        return;
    list.add(provider);
    registry.add_filter(&list);
}

SpecialReadingDeck::SpecialReadingDeck(const KanjiProvider* provider)
    : TableDeck(SpecialWordTable, "specread", EntryClass::special_reading)
{
    build();
    use_kanji_provider(item_registry(), provider_list, provider);
}

SpecialMeaningDeck::SpecialMeaningDeck(const KanjiProvider* provider)
    : TableDeck(SpecialWordTable, "specmean", EntryClass::special_meaning)
{
    build();
    use_kanji_provider(item_registry(), provider_list, provider);
}

UnhintedSpecialReadingDeck::UnhintedSpecialReadingDeck(const KanjiProvider* provider)
    : TableDeck(UnhintedSpecialWordTable, "nhspecrd", EntryClass::unhinted_special_reading)
{
    build();
    // Level L starts at the first item whose kanji index is above the
    // threshold of L; levels no item reaches start at the item count.
    int level = 0;
    for (int j = 0; j < table.count; ++j) {
        // An item moves the level on by one at most: if its kanji index passes the thresholds of
        // levels 2 and 3 at once, it starts level 2 and the next item is tested against level 3.
        if (record_at(j).kanji_index > level_threshold(level)) {
            level_starts[level] = j;
            level = std::min(level + 1, level_count - 1);
        }
    }
    // The level index stops at level_count - 1, so this loop runs at least for the last entry,
    // which ends up holding the item count.
    for (int l = level; l < level_count; ++l)
        level_starts[l] = item_index().count();
    use_kanji_provider(item_registry(), provider_list, provider);
}

int UnhintedSpecialReadingDeck::level_end(int a) const
{
    // Out-of-range levels use the nearest entry: -1 reads entry 0.
    return level_starts[std::clamp(a, 0, level_count - 1)];
}

int UnhintedSpecialReadingDeck::level_threshold(int n) { return unhinted_special_level_threshold(n); }

RegularReadingDeck::RegularReadingDeck(const KanjiProvider* provider)
    : TableDeck(RegularWordTable, "compread", EntryClass::regular_reading)
{
    build();
    use_kanji_provider(item_registry(), provider_list, provider);
}

RegularMeaningDeck::RegularMeaningDeck(const KanjiProvider* provider)
    : TableDeck(RegularWordTable, "compmean", EntryClass::regular_meaning)
{
    build();
    use_kanji_provider(item_registry(), provider_list, provider);
}

UnhintedRegularReadingDeck::UnhintedRegularReadingDeck(const KanjiProvider* provider)
    : TableDeck(UnhintedRegularWordTable, "nhcomprd", EntryClass::unhinted_regular_reading)
{
    build();
    use_kanji_provider(item_registry(), provider_list, provider);
}

WordReadingDeck::WordReadingDeck()
    : TableDeck(WordReadingTable, "pureread", EntryClass::word_reading)
{
    build();
}
