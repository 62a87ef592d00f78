/*
 * Filters items by their kanji: each kanji must be known to at least one provider, though not the
 * same one for all. An item without kanji passes.
 */
#include "learning/kanji_provider.h"

#include "learning/study_item.h"

#include <cstdio>

bool KanjiProviderList::accepts(const StudyItem* item) const
{
    if (!item)
        return false;
    // Room for one two-byte character and its terminator, reused for each kanji.
    char kanji[3];
    for (int i = 0; i < item->kanji_count(); ++i) {
        if (!knows_kanji(item->kanji_at(i, kanji)))
            return false;
    }
    return true;
}

bool KanjiProviderList::knows_kanji(const char* kanji) const
{
    std::fprintf(stderr, "kanji provider count: %d\n", size());
    for (const KanjiProvider* provider : providers) {
        if (provider->knows_kanji(kanji))
            return true;
    }
    // With no providers, every kanji counts as unknown.
    return false;
}
