#pragma once

#include "learning/item_filter.h"

#include <vector>

// Knows whether the player knows a kanji (a two-byte EUC-JP text).
class KanjiProvider {
public:
    virtual ~KanjiProvider() = default;
    virtual bool knows_kanji(const char* kanji) const = 0;
};

// The kanji filter of a word deck: it accepts an item only when every kanji of
// the item is known to one of its providers. Providers are not owned.
class KanjiProviderList : public ItemFilter {
public:
    KanjiProviderList() { providers.reserve(16); }

    bool accepts(const StudyItem* item) const override;
    virtual bool knows_kanji(const char* kanji) const;

    void add(const KanjiProvider* provider) { providers.push_back(provider); }
    int size() const { return static_cast<int>(providers.size()); }

private:
    std::vector<const KanjiProvider*> providers;
};
