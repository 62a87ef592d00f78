/*
 * Checks the save slot list at three levels: the fields of one 128-byte record, the rules that
 * keep listed places at 1 to k with k at most 16, and the file "playerdata/games.list". Lists for
 * the place rules are built in memory by list_of and compared as plain position numbers. File
 * tests first create a PlayerFolder, because read, write and add take no path and work on the file
 * in that folder. A record's index in the list is its file order and stays fixed, while its
 * position byte says where it is shown, so the tests compare positions by index.
 */
#include "state/save_slot_list.h"

#include "tests/support/euc_text.h"
#include "tests/support/player_folder.h"

#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <sys/stat.h>

namespace {

// A list of records with these positions; record i has save number i.
SaveSlotList list_of(const std::vector<int>& positions)
{
    // Positions go in exactly as given, with duplicates and gaps, because append does not
    // normalize. The place tests rely on that to start from a damaged order.
    SaveSlotList list;
    for (size_t i = 0; i < positions.size(); ++i) {
        SaveSlotRecord record;
        record.set_position(positions[i]);
        record.set_identifier("QMR R000 Kanji and Readings");
        record.set_number(static_cast<int>(i));
        list.append(record);
    }
    return list;
}

// Positions come back as 0 to 255 in file order, so a byte of 200 is seen as 200 here although the
// list treats it as negative.
std::vector<int> positions_of(const SaveSlotList& list)
{
    std::vector<int> positions;
    for (int i = 0; i < list.count(); ++i)
        positions.push_back(list.at(i).position());
    return positions;
}

// 1, 2, ..., n, then the extra positions.
std::vector<int> places(int n, std::vector<int> extra = {})
{
    std::vector<int> positions;
    for (int p = 1; p <= n; ++p)
        positions.push_back(p);
    positions.insert(positions.end(), extra.begin(), extra.end());
    return positions;
}

// Builds the stored layout by hand, independent of the record's setters: position in byte 0,
// identifier in 1 to 59, four digits in 60 to 63, label in 64 to 127. Nothing is checked, so an
// identifier may have at most 59 bytes, a label at most 64, and number needs four characters. The
// zero fill supplies the terminators.
std::vector<uint8_t> record_bytes(int position, const char* identifier, const char* number, const char* label)
{
    std::vector<uint8_t> bytes(128, 0);
    bytes[0] = static_cast<uint8_t>(position);
    memcpy(bytes.data() + 1, identifier, strlen(identifier));
    memcpy(bytes.data() + 60, number, 4);
    memcpy(bytes.data() + 64, label, strlen(label));
    return bytes;
}

std::vector<uint8_t> joined(std::initializer_list<std::vector<uint8_t>> parts)
{
    std::vector<uint8_t> bytes;
    for (const auto& part : parts)
        bytes.insert(bytes.end(), part.begin(), part.end());
    return bytes;
}

}

TEST(SaveSlotRecord, FieldsAreReadWithinTheirOwnBytes)
{
    SaveSlotRecord record;
    memset(record.bytes, 'x', sizeof record.bytes);
    // No NUL anywhere: each field is its whole width and no more.
    EXPECT_EQ(record.identifier(), std::string(59, 'x'));
    EXPECT_EQ(record.label(), std::string(64, 'x'));
    // Four 'x' bytes are no digits, and a number that is not four digits reads as -1.
    EXPECT_EQ(record.number(), -1);

    struct Case {
        const char* digits;
        int number;
    };
    // All four bytes must be digits: a leading space or a minus sign makes the number invalid
    // instead of being skipped or parsed. The last string is split in two because a hex escape
    // takes every hex digit that follows, so "\xff000" would be one oversized character.
    const Case cases[]
        = { { "0000", 0 }, { "0042", 42 }, { "9999", 9999 }, { "12a4", -1 }, { " 123", -1 }, { "-001", -1 },
              { "\xff"
                "000",
                  -1 } };
    for (const Case& test : cases) {
        // Copies four bytes without a terminator; the byte after them still holds the 'x' of the
        // label, so number() must stop at its own field.
        memcpy(record.bytes + 60, test.digits, 4);
        EXPECT_EQ(record.number(), test.number) << test.digits;
        EXPECT_EQ(record.has_valid_number(), test.number >= 0);
    }
}

TEST(SaveSlotRecord, SettersClearTheirFieldAndKeepATerminator)
{
    SaveSlotRecord record;
    // Filling with 'x' first makes any byte a setter fails to clear show up below.
    memset(record.bytes, 'x', sizeof record.bytes);
    record.set_identifier("QMR R000 Easy sidekana");
    record.set_label("My game");
    record.set_number(7);
    EXPECT_EQ(record.position(), 'x');
    EXPECT_EQ(record.identifier(), "QMR R000 Easy sidekana");
    EXPECT_EQ(record.label(), "My game");
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(record.bytes + 60), 4), "0007");
    // The identifier has 22 characters in bytes 1 to 22, so bytes 23 to 59 must be cleared.
    for (size_t i = 1 + 22; i < 60; ++i)
        EXPECT_EQ(record.bytes[i], 0) << i;
    // "My game" takes bytes 64 to 70, leaving 71 to 127 to be cleared.
    for (size_t i = 64 + 7; i < 128; ++i)
        EXPECT_EQ(record.bytes[i], 0) << i;

    // Above 9999 only the first four digits are kept.
    record.set_number(12345);
    EXPECT_EQ(record.number(), 1234);

    // Too long for the field: cut to 63 bytes, never inside a two-byte character.
    const std::string long_label
        = "a" + euc("あいうえおかきくけこさしすせそたちつてとなにぬねのはひふへほまみむめも");
    // The label is 1 + 35 * 2 = 71 bytes. The first 63 are the "a" and 31 whole characters, so the
    // cut can use the full width.
    record.set_label(long_label);
    EXPECT_EQ(record.label(), long_label.substr(0, 63));
    const std::string kana_label
        = euc("あいうえおかきくけこさしすせそたちつてとなにぬねのはひふへほまみむめも");
    // Without the "a" the 63rd byte is the first half of the 32nd character, so the cut steps back
    // to 62 bytes.
    record.set_label(kana_label);
    EXPECT_EQ(record.label(), kana_label.substr(0, 62));
    EXPECT_EQ(record.bytes[127], 0);
}

// Position 0 means removed, 1 to 16 listed, 17 to 127 waiting behind the list, and 128 to 255
// negative. Normalizing closes gaps from the front and pulls waiting records in while fewer than
// 16 are listed.
TEST(SaveSlotList, PositionsNormalizeToPlacesOneToKKeepingTheirOrder)
{
    struct Case {
        const char* name;
        std::vector<int> before;
        std::vector<int> after;
    };
    std::vector<int> seventeen_on_one(17, 1);
    std::vector<int> seventeen_spread;
    for (int p = 17; p >= 1; --p)
        seventeen_spread.push_back(p);
    // Ties are settled in two ways. Where several records hold the place being settled, the last
    // in file order keeps it, so { 1, 1 } gives { 2, 1 }. Where a gap has to be filled, the first
    // in file order among the smallest positions behind it moves up: with { 9, 5, 5 } place 1 is
    // empty, the first 5 takes it, the second 5 takes place 2 and the 9 takes place 3.
    const Case cases[] = {
        { "two on place 1: the later one stays in front", { 1, 1 }, { 2, 1 } },
        { "three on place 1", { 1, 1, 1 }, { 3, 2, 1 } },
        { "gaps close up", { 2, 5 }, { 1, 2 } },
        { "removed records stay removed", { 0, 3 }, { 0, 1 } },
        { "17 moves into a gap", places(15, { 17 }), places(16) },
        { "17 waits behind a full list", places(16, { 17 }), places(16, { 17 }) },
        { "17 to 127 count as behind the list", { 127, 3 }, { 2, 1 } },
        { "128 to 255 count as negative and never move", { 200, 255, 128, 4 }, { 200, 255, 128, 1 } },
        { "the smallest behind fills first, the first in file order on ties", { 9, 5, 5 }, { 3, 1, 2 } },
        { "seventeen on one place: the first falls out of the list", seventeen_on_one, seventeen_spread },
        { "an empty list", {}, {} },
    };
    for (const Case& test : cases) {
        SaveSlotList list = list_of(test.before);
        list.normalize_positions();
        EXPECT_EQ(positions_of(list), test.after) << test.name;
    }
}

// Shifting alone neither closes gaps nor drops anyone: 16 becomes 17 and so leaves the list. 127
// becomes 128, which from then on counts as negative, and the values already at 128 or above stay,
// so the byte cannot wrap round to 0.
TEST(SaveSlotList, ShiftingMovesEveryPositivePositionBackOnePlace)
{
    SaveSlotList list = list_of({ 0, 1, 16, 17, 127, 128, 255 });
    list.shift_positions();
    EXPECT_EQ(positions_of(list), (std::vector<int> { 0, 2, 17, 18, 128, 128, 255 }));
}

TEST(SaveSlotList, TheMostRecentTakesPlaceOneAndThoseInFrontMoveBack)
{
    struct Case {
        const char* name;
        std::vector<int> before;
        int index;
        std::vector<int> after;
    };
    // Records in front of the chosen one move back by one and those behind it keep their place:
    // choosing place 3 of { 1, 2, 3, 4 } moves 1 and 2 to 2 and 3, while 4 stays. A chosen record
    // that was removed or waiting comes from behind everyone, so the whole list moves back.
    const Case cases[] = {
        { "place 3 of four", { 1, 2, 3, 4 }, 2, { 2, 3, 1, 4 } },
        { "place 1 stays", { 1, 2 }, 0, { 1, 2 } },
        { "a removed record is relisted in front", { 1, 2, 0 }, 2, { 2, 3, 1 } },
        { "relisting with 16 listed pushes the 16th out", places(16, { 0 }), 16,
            { 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 1 } },
        { "a record waiting behind the list", { 1, 2, 40 }, 2, { 2, 3, 1 } },
    };
    for (const Case& test : cases) {
        SaveSlotList list = list_of(test.before);
        // The addresses are compared because select must hand out the record inside the list, not
        // a copy whose changes would be lost.
        EXPECT_EQ(&list.select(test.index), &list.at(test.index)) << test.name;
        EXPECT_EQ(positions_of(list), test.after) << test.name;
    }
}

TEST(SaveSlotList, PlacesAreFoundCountedRemovedAndSelected)
{
    // The index_at_position, remove_at_position and select_at_position calls count places from 0,
    // one less than the stored position. Argument 0 therefore finds stored position 1, held by
    // record 2, and argument 2 finds position 3, held by record 1.
    SaveSlotList list = list_of({ 0, 3, 1, 2, 17, 200 });
    // Neither the removed record, the waiting 17 nor the negative 200 is counted.
    EXPECT_EQ(list.count_listed(), 3);
    EXPECT_EQ(list.index_at_position(0), 2);
    EXPECT_EQ(list.index_at_position(2), 1);
    // A place no record holds is -1, and its callers change nothing.
    EXPECT_EQ(list.index_at_position(3), -1);
    EXPECT_EQ(list.index_at_position(-1), 0) << "place 0 is the first removed record";
    list.remove_at_position(5);
    EXPECT_EQ(list.select_at_position(5), nullptr);
    EXPECT_EQ(positions_of(list), (std::vector<int> { 0, 3, 1, 2, 17, 200 }));

    // Record 2 held position 1 and becomes 0. The gap closes at once: 3 and 2 become 2 and 1, and
    // the waiting 17 moves up to place 3.
    list.remove_at_position(0);
    EXPECT_EQ(positions_of(list), (std::vector<int> { 0, 2, 0, 1, 3, 200 }));
    // Argument 2 is stored position 3, now held by record 4, the former 17. It goes to the front
    // and the two others move back.
    ASSERT_NE(list.select_at_position(2), nullptr);
    EXPECT_EQ(positions_of(list), (std::vector<int> { 0, 3, 0, 2, 1, 200 }));
}

TEST(SaveSlotList, ReadsAndWritesTheFileByteForByte)
{
    PlayerFolder folder;
    SaveSlotList list;
    EXPECT_FALSE(list.read()) << "a missing file";
    EXPECT_EQ(list.count(), 0);

    // Positions 2 and 1 already form a list without gaps, so the normalizing done on reading
    // changes no byte and the written file can be compared with the original.
    const std::vector<uint8_t> first = record_bytes(2, "QMR R000 Easy sidekana", "0000", "Alpha");
    const std::vector<uint8_t> second = record_bytes(1, "Dunmarrow Wild kanatype", "0001", "Beta");
    std::vector<uint8_t> file = joined({ first, second });
    // 300 bytes: two records and 44 bytes that are ignored.
    std::vector<uint8_t> with_tail = file;
    with_tail.resize(300, 0xEE);
    folder.write("playerdata/games.list", with_tail);
    ASSERT_TRUE(list.read());
    ASSERT_EQ(list.count(), 2);
    EXPECT_EQ(list.at(0).label(), "Alpha");
    EXPECT_EQ(list.at(1).identifier(), "Dunmarrow Wild kanatype");
    EXPECT_EQ(list.at(1).number(), 1);
    // Whole records are written and nothing else, so the file shrinks from 300 to 256 bytes.
    ASSERT_TRUE(list.write());
    EXPECT_EQ(folder.read("playerdata/games.list"), file);

    // Every byte of a record is kept, also those behind the terminators.
    std::vector<uint8_t> odd = record_bytes(1, "Dunmarrow Wild kanatype", "0001", "Beta");
    // Byte 40 lies behind the 23 characters of the identifier, byte 100 behind the 4 of the label.
    // Rebuilding the fields from their strings would lose both.
    odd[40] = 'z';
    odd[100] = 0x99;
    folder.write("playerdata/games.list", odd);
    ASSERT_TRUE(list.read());
    ASSERT_TRUE(list.write());
    EXPECT_EQ(folder.read("playerdata/games.list"), odd);
}

TEST(SaveSlotList, AddingTakesTheNextSaveNumberAndPlaceOne)
{
    PlayerFolder folder;
    // Three listed and two removed: the new game is number 5 on place 1.
    SaveSlotList list = list_of({ 1, 0, 2, 0, 3 });
    // The number is the count of records before the call, removed ones included. Reusing a removed
    // record's number would give two records the same one.
    ASSERT_EQ(list.add("Fifth", "QMR R000 Kanji and Readings"), SaveSlotList::AddResult::added);
    EXPECT_EQ(positions_of(list), (std::vector<int> { 2, 0, 3, 0, 4, 1 }));
    EXPECT_EQ(list.at(5).number(), 5);
    EXPECT_EQ(list.at(5).label(), "Fifth");
    EXPECT_EQ(list.at(5).identifier(), "QMR R000 Kanji and Readings");

    // A second list reads the file without any call to write, which shows that add has saved the
    // change itself.
    SaveSlotList read_back;
    ASSERT_TRUE(read_back.read());
    ASSERT_EQ(read_back.count(), 6);
    EXPECT_EQ(memcmp(read_back.at(5).bytes, list.at(5).bytes, 128), 0);

    // With 16 listed the 16th leaves the lists but stays in the file.
    SaveSlotList full_menu = list_of(places(16));
    ASSERT_EQ(full_menu.add("", "QMR R000 Kanji and Readings"), SaveSlotList::AddResult::added);
    // The record at index 15 held place 16 and is pushed to 17, where it waits until a place
    // becomes free.
    EXPECT_EQ(full_menu.at(15).position(), 17);
    EXPECT_EQ(full_menu.count_listed(), 16);
    EXPECT_EQ(full_menu.at(16).label(), "");
}

TEST(SaveSlotList, TheTenThousandthRecordIsTheLastOne)
{
    PlayerFolder folder;
    // Removed records use up numbers too, so 9999 of them leave room for one more, with the last
    // number that fits four digits.
    SaveSlotList list = list_of(std::vector<int>(9999, 0));
    ASSERT_EQ(list.add("Last", "QMR R000 Kanji and Readings"), SaveSlotList::AddResult::added);
    EXPECT_EQ(list.at(9999).number(), 9999);
    const std::vector<uint8_t> file = folder.read("playerdata/games.list");
    EXPECT_EQ(file.size(), 10000u * 128);

    // One more would have number 10000, whose files are those of number 1000.
    EXPECT_TRUE(list.is_full());
    EXPECT_EQ(list.add("Too many", "QMR R000 Kanji and Readings"), SaveSlotList::AddResult::full);
    EXPECT_EQ(list.count(), 10000);
    // The refusal comes before any change: the last record still holds place 1, no record was
    // appended and the file is as it was.
    EXPECT_EQ(list.at(9999).position(), 1);
    EXPECT_EQ(folder.read("playerdata/games.list"), file);
}

TEST(SaveSlotList, AFailedWriteKeepsTheOldFileAndSaysSo)
{
    PlayerFolder folder;
    const std::vector<uint8_t> file = record_bytes(1, "QMR R000 Easy sidekana", "0000", "Kept");
    folder.write("playerdata/games.list", file);
    // Marked read-only, the list is never written over (also as root).
    ASSERT_EQ(chmod(folder.path("playerdata/games.list").c_str(), 0444), 0);
    SaveSlotList list;
    ASSERT_TRUE(list.read());
    // The record is appended in memory before the file is written, so a caller that gets
    // not_written has a list that is ahead of the file.
    EXPECT_EQ(list.add("New", "QMR R000 Easy sidekana"), SaveSlotList::AddResult::not_written);
    EXPECT_EQ(list.count(), 2) << "the list in memory keeps the change";
    EXPECT_FALSE(list.write());
    EXPECT_EQ(folder.read("playerdata/games.list"), file);
    EXPECT_FALSE(games_list_absent());
}

TEST(SaveSlotList, RandomBytesReadAsRecordsWhoseListedPlacesAreOneToK)
{
    PlayerFolder folder;
    EXPECT_TRUE(games_list_absent());
    for (const unsigned seed : { 1u, 2u, 3u, 4u, 5u }) {
        std::mt19937 random(seed);
        // The odd 17 to 85 bytes at the end are less than a record, so the count stays 300 for all
        // five seeds.
        std::vector<uint8_t> bytes(128 * 300 + seed * 17);
        for (uint8_t& byte : bytes)
            byte = static_cast<uint8_t>(random());
        // Many records on the same few places, as a damaged file might hold them.
        for (size_t i = 0; i < bytes.size(); i += 128)
            bytes[i] = static_cast<uint8_t>(random() % 20);
        folder.write("playerdata/games.list", bytes);
        SaveSlotList list;
        ASSERT_TRUE(list.read());
        EXPECT_EQ(list.count(), 300 + static_cast<int>(seed * 17 / 128));
        // Indexed by place, with entry 0 unused. The 17 entries suffice because is_listed holds
        // for places 1 to 16.
        std::vector<int> holders(17, 0);
        for (int i = 0; i < list.count(); ++i) {
            if (list.at(i).is_listed())
                ++holders[list.at(i).position()];
            EXPECT_LE(list.at(i).identifier().size(), 59u);
            EXPECT_LE(list.at(i).label().size(), 64u);
        }
        // If k records are listed, places 1 to k have one holder and the places after them none.
        const int listed = list.count_listed();
        for (int place = 1; place <= 16; ++place)
            EXPECT_EQ(holders[static_cast<size_t>(place)], place <= listed ? 1 : 0) << seed << " " << place;
    }
}

TEST(SaveSlotList, DebugPrintShowsEachRecordOnALine)
{
    SaveSlotList list = list_of({ 1, 0 });
    list.at(1).set_label("Old");
    // Written straight into the bytes, since a broken number is wanted. It prints as -1, after the
    // position and before the identifier and label.
    memcpy(list.at(1).bytes + 60, "x001", 4);
    testing::internal::CaptureStdout();
    list.debug_print();
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
        "1 0 [QMR R000 Kanji and Readings] ''\n0 -1 [QMR R000 Kanji and Readings] 'Old'\n");
}
