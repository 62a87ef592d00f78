#pragma once

#include "shell/windows/kanji_details_window.h"

struct KanjiLesson;
struct KanjiRecord;
class IntroducedKanjiCheck;
class Screen;

// One group of kanji as the details window reads it: a lesson of the kanji tables, each
// member with its keyword, main reading and notes.
class KanjiGroupDetails : public KanjiDetailsList {
public:
    int kanji_count() const override;
    const char* kanji(int index) const override;
    const char* keyword(int index) const override;
    const char* main_reading(int index) const override;
    int note_count(int index) const override;
    const char* note(int index, int k) const override;

    const KanjiRecord* member(int index) const;

    const KanjiLesson* group = nullptr;
};

// The group of a kanji and its place in it: the first group that holds the record, searched
// in order; no group for a kanji that none holds.
struct KanjiGroupPlace {
    const KanjiLesson* group = nullptr;
    int member = -1;
};
KanjiGroupPlace find_kanji_group(const KanjiRecord* record);

// The kanji-group window of the kanji keyword screen: the details of the kanji asked, with the
// other kanji of its group to step through. Only kanji the player has been introduced to (or
// that the keyword deck does not teach) can be stepped to, while the deck's check is set.
class KanjiGroupWindow : public KanjiDetailsWindow {
public:
    // Opens over below at the kanji; false, and nothing opens, for a kanji in no group.
    bool open_for(const KanjiRecord* record, Screen* below);
    // Makes its parent current again, when it is the current screen.
    void close_group();
    bool member_accepted(int index) const override;

    // The keyword deck's check, or none; the window keeps it until it is changed or dropped.
    void set_filter(const IntroducedKanjiCheck* check) { filter = check; }
    // Forgets the check and every screen it was opened over.
    void release();

    const IntroducedKanjiCheck* filter = nullptr;

private:
    KanjiGroupDetails details_;
};
