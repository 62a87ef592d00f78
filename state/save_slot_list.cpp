/*
 * Keeps the order of the start menu in the records' position bytes while the records themselves
 * stay in file order. Changes set or shift positions and then let normalize_positions restore
 * places without gaps or duplicates. Apart from add, which writes the file itself, they change
 * memory alone, and the caller has to call write.
 */
#include "state/save_slot_list.h"

#include "base/file_access.h"
#include "state/save_files.h"

#include <cstdint>
#include <cstdio>
#include <cstring>

void SaveSlotList::normalize_positions()
{
    // Going upwards settles each place for good, since a pass changes only records on or behind
    // its place. Positions 1, 1, 3 become 2, 1, 3; positions 2, 5 become 1, 2.
    for (int place = 1; place <= SaveSlotRecord::listed_places; ++place) {
        // One pass finds the records on this place and the nearest one behind it.
        int holders = 0;
        int last_holder = -1;
        int nearest = -1;
        for (int i = 0; i < count(); ++i) {
            const SaveSlotRecord& record = records_[static_cast<size_t>(i)];
            if (record.position() == place) {
                ++holders;
                // The signed reading keeps bytes 128 to 255 from being pulled in, as they are
                // negative. Of equal positions behind a gap the first in file order is taken.
                last_holder = i;
            } else if (record.signed_position() > place
                && (nearest < 0 || record.signed_position() < at(nearest).signed_position())) {
                nearest = i;
            }
        }
        // On place 16 the extra records go to 17, which no pass visits: they drop off the list and
        // wait there for a gap.
        if (holders > 1) {
            // All but the last in file order move back one place, where the same rule goes on.
            for (int i = 0; i < last_holder; ++i)
                if (at(i).position() == place)
                    at(i).set_position(place + 1);
        } else if (holders == 0 && nearest >= 0) {
            at(nearest).set_position(place);
        }
    }
}

void SaveSlotList::shift_positions()
{
    // A record on 127 becomes 128, which reads as negative, so later shifts pass it by.
    for (SaveSlotRecord& record : records_)
        if (record.signed_position() > 0)
            record.set_position(record.signed_position() + 1);
}

void SaveSlotList::make_most_recent(int index)
{
    SaveSlotRecord& chosen = at(index);
    if (chosen.is_listed()) {
        const int place = chosen.position();
        // With A, B, C on 1, 2, 3, choosing C moves A to 2 and B to 3, and C then takes 1. Records
        // behind the chosen one keep their places.
        for (SaveSlotRecord& record : records_) {
            const int position = record.signed_position();
            if (&record != &chosen && position > 0 && position < place)
                record.set_position(position + 1);
        }
    } else {
        shift_positions();
    }
    chosen.set_position(1);
    normalize_positions();
}

SaveSlotRecord& SaveSlotList::select(int index)
{
    make_most_recent(index);
    return at(index);
}

void SaveSlotList::remove(int index)
{
    // The record stays in the vector, so count() and the numbers that add derives from it are
    // unaffected. A record waiting on 17 moves up to 16 when a listed one goes.
    at(index).set_position(0);
    normalize_positions();
}

int SaveSlotList::count_listed() const
{
    int listed = 0;
    for (const SaveSlotRecord& record : records_)
        listed += record.is_listed();
    return listed;
}

int SaveSlotList::index_at_position(int place) const
{
    for (int i = 0; i < count(); ++i)
        if (at(i).position() == place + 1)
            return i;
    return -1;
}

void SaveSlotList::remove_at_position(int place)
{
    const int index = index_at_position(place);
    if (index >= 0)
        remove(index);
}

SaveSlotRecord* SaveSlotList::select_at_position(int place)
{
    const int index = index_at_position(place);
    // The pointer leads into the vector, so it must not be used after an append or a read.
    return index >= 0 ? &select(index) : nullptr;
}

SaveSlotList::AddResult SaveSlotList::add(std::string_view label, std::string_view identifier)
{
    if (is_full())
        return AddResult::full;
    // Shifting comes before the append, or the new record would be moved to place 2 as well. Its
    // number is the count before the append: with three records it gets 3.
    shift_positions();
    SaveSlotRecord record;
    record.set_position(1);
    record.set_label(label);
    record.set_identifier(identifier);
    record.set_number(count());
    append(record);
    normalize_positions();
    return write() ? AddResult::added : AddResult::not_written;
}

bool SaveSlotList::read()
{
    clear();
    std::vector<uint8_t> bytes;
    if (!read_file_bytes(games_list_path(), bytes, SIZE_MAX))
        return false;
    // The division drops a partial record: 300 bytes give 2 records.
    records_.resize(bytes.size() / SaveSlotRecord::size);
    if (!records_.empty())
        memcpy(records_.data(), bytes.data(), records_.size() * SaveSlotRecord::size);
    normalize_positions();
    return true;
}

bool SaveSlotList::write() const
{
    // The records can go out as one block because each is exactly its 128 stored bytes.
    return replace_file_contents(games_list_path(), records_.data(), records_.size() * SaveSlotRecord::size);
}

void SaveSlotList::debug_print() const
{
    for (const SaveSlotRecord& record : records_) {
        // The views need not end in a NUL, so their lengths are passed to printf.
        const std::string_view identifier = record.identifier();
        const std::string_view label = record.label();
        printf("%d %d [%.*s] '%.*s'\n", record.position(), record.number(),
            static_cast<int>(identifier.size()), identifier.data(), static_cast<int>(label.size()),
            label.data());
    }
}

bool games_list_absent() { return path_is_absent(games_list_path()); }
