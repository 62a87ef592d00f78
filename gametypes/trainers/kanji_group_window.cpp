/*
 * Finds the lesson that holds a kanji record and feeds that lesson to the details window. Lookups
 * by index go through member(), which turns an unset group or an index out of range into null, so
 * the text getters then answer null and the note count is 0. open_for() sets the group before it
 * opens the window, since the window is handed the details object that reads it.
 */
#include "gametypes/trainers/kanji_group_window.h"

#include "learning/kanji_decks.h"
#include "learning/study_tables.h"

namespace {

// The three note lists of a kanji, in the order the window shows them.
const TextList* note_list(const KanjiRecord& record, int list)
{
    switch (list) {
    case 0:
        return &record.mnemonic;
    case 1:
        return &record.usage_notes;
    default:
        return &record.further_mnemonic;
    }
}

} // namespace

int KanjiGroupDetails::kanji_count() const { return group ? group->count : 0; }

const KanjiRecord* KanjiGroupDetails::member(int index) const
{
    return group && index >= 0 && index < group->count ? group->kanji[index] : nullptr;
}

const char* KanjiGroupDetails::kanji(int index) const
{
    const KanjiRecord* record = member(index);
    return record ? record->kanji : nullptr;
}

const char* KanjiGroupDetails::keyword(int index) const
{
    const KanjiRecord* record = member(index);
    return record ? record->keyword : nullptr;
}

const char* KanjiGroupDetails::main_reading(int index) const
{
    const KanjiRecord* record = member(index);
    return record ? record->main_reading : nullptr;
}

int KanjiGroupDetails::note_count(int index) const
{
    const KanjiRecord* record = member(index);
    if (!record)
        return 0;
    int count = 0;
    for (int list = 0; list < 3; ++list)
        count += note_list(*record, list)->count;
    return count;
}

const char* KanjiGroupDetails::note(int index, int k) const
{
    const KanjiRecord* record = member(index);
    if (!record || k < 0)
        return nullptr;
    // k counts through the three lists as one sequence. With counts 2, 0 and 3, k = 3 drops to 1
    // after the first list, stays 1 after the empty one and picks texts[1] of the third.
    for (int list = 0; list < 3; ++list) {
        const TextList& notes = *note_list(*record, list);
        if (k < notes.count)
            return notes.texts[k];
        k -= notes.count;
    }
    return nullptr;
}

KanjiGroupPlace find_kanji_group(const KanjiRecord* record)
{
    if (!record)
        return {};
    for (int g = 0; g < KanjiLessonTable.count; ++g) {
        const KanjiLesson& group = KanjiLessonTable.lessons[g];
        // Records are matched by address, so a copy with the same text is not found.
        for (int m = 0; m < group.count; ++m)
            if (group.kanji[m] == record)
                return { &group, m };
    }
    return {};
}

bool KanjiGroupWindow::open_for(const KanjiRecord* record, Screen* below)
{
    const KanjiGroupPlace place = find_kanji_group(record);
    // Leaving here keeps the group of an earlier opening untouched.
    if (!place.group)
        return false;
    details_.group = place.group;
    open(below, &details_, place.member);
    return true;
}

void KanjiGroupWindow::close_group()
{
    if (current_screen == this)
        close();
}

bool KanjiGroupWindow::member_accepted(int index) const
{
    if (!filter)
        return true;
    // With a check set, an index outside the group has no kanji and is refused.
    const char* kanji = details_.kanji(index);
    return kanji && filter->introduced_or_unlisted(kanji);
}

void KanjiGroupWindow::release()
{
    // Only drops the pointers; what they point to is neither closed nor deleted here.
    filter = nullptr;
    parent = nullptr;
    callback = nullptr;
}
