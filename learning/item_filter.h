#pragma once

class StudyItem;

// An eligibility test that a deck adds to its item registry.
class ItemFilter {
public:
    virtual ~ItemFilter() = default;
    virtual bool accepts(const StudyItem* item) const = 0;
};
