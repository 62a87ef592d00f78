#pragma once

#include "state/save_slot_record.h"

#include <string_view>
#include <vector>

// An in-memory copy of "playerdata/games.list": every record in file order, listed or not.
// The file holds no header; its record count is its size divided by 128 (a partial record at
// the end is ignored). Records are never deleted: a removed game is only unlisted, so the save
// number of a new game is the number of records before it. Whoever changes the list reads the
// file right before and rewrites it whole right after.
class SaveSlotList {
public:
    // The save number has four digits: a record beyond these would share its files with another.
    static constexpr int most_records = 10000;

    enum class AddResult {
        added, // the new record is the last one and the file holds it
        full, // the list already has most_records records; nothing changed
        not_written, // the list holds the new record but the file could not be written
    };

    int count() const { return static_cast<int>(records_.size()); }
    SaveSlotRecord& at(int index) { return records_[static_cast<size_t>(index)]; }
    const SaveSlotRecord& at(int index) const { return records_[static_cast<size_t>(index)]; }
    bool is_full() const { return count() >= most_records; }

    // Makes the listed records hold places 1 to k exactly once each, keeping their order: of
    // records on one place the one later in the file stays and the others move back; a gap is
    // filled by the record with the smallest (signed) position behind it.
    void normalize_positions();
    // Every record with a positive (signed) position moves back one place; 16 leaves the list.
    void shift_positions();
    // Record `index` gets place 1: the records in front of a listed one move back one place,
    // and for an unlisted one every positive position does.
    void make_most_recent(int index);
    SaveSlotRecord& select(int index);
    // Unlists record `index` (position 0); the places behind it close up.
    void remove(int index);

    // Records on places 1 to 16.
    int count_listed() const;
    // The index of the first record on place k + 1 (k counts places from 0); -1 when none is.
    int index_at_position(int place) const;
    // Nothing happens for a place that no record holds.
    void remove_at_position(int place);
    // The record now on place 1, or null (and nothing changed) for a place no record holds.
    SaveSlotRecord* select_at_position(int place);

    // Appends a record as it is.
    void append(const SaveSlotRecord& record) { records_.push_back(record); }
    // Every listed record moves back one place and a new record for the next save number takes
    // place 1; then the file is rewritten.
    [[nodiscard]] AddResult add(std::string_view label, std::string_view identifier);

    void clear() { records_.clear(); }
    // Replaces the list by the file's records, with their positions normalized. False (and an
    // empty list) when the file cannot be read.
    [[nodiscard]] bool read();
    // Writes every record in list order over the file, never leaving it half-written; false
    // when that failed (the old file is then intact).
    [[nodiscard]] bool write() const;
    // One line per record on standard output: position, number, identifier, label.
    void debug_print() const;

private:
    std::vector<SaveSlotRecord> records_;
};

// True when no saved-games list is there at all, so that one may be created (a list that is
// there but cannot be read must not be written over).
bool games_list_absent();
