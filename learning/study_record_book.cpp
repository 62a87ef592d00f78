#include "learning/study_record_book.h"

#include "base/file_access.h"
#include "base/name_hash.h"
#include "base/seams.h"
#include "learning/deck.h"
#include "learning/item_record.h"
#include "learning/study_item.h"
#include "learning/study_log_files.h"
#include "learning/study_log_reader.h"
#include "state/game_clock.h"

#include <cstring>
#include <utility>
#include <vector>

StudyRecordBook* study_record_book = nullptr;

namespace {

const char* const all_games_log = "playerdata/record_all.txt";

std::string span_text(const TextSpan& span) { return std::string(span.text, span.length); }

// Replays the lines of a log in order while fetching ahead the memory each will touch: the
// slot of a line's name when the line comes in, its record `lag` lines later, and it is
// replayed `lag` lines after that. Lines over many decks touch records all over memory, and
// waiting for each in turn would take most of the time of reading a log. A missed answer
// flags nothing here: the game start clears every flag once the logs are read.
class ReplayPipeline {
public:
    ReplayPipeline()
        : ring(ring_size)
    {
    }

    void push(const StudyRecordBook::CheckedLine& line)
    {
        if (!line.deck)
            return;
        Pending& pending = ring[pushed % ring_size];
        const TextSpan& name = line.fields.item_name;
        pending.registry = &line.deck->item_registry();
        pending.hash = name_hash(name.text, name.length);
        pending.time = static_cast<uint32_t>(line.fields.time);
        pending.kind = line.kind;
        pending.grade = line.grade;
        pending.counted = line.counted;
        pending.length = name.length;
        std::memcpy(pending.name, name.text, name.length);
        pending.registry->prefetch_slot(pending.hash);
        if (pushed >= lag) {
            const Pending& earlier = ring[(pushed - lag) % ring_size];
            earlier.registry->prefetch_record(earlier.hash);
        }
        if (pushed >= 2 * lag)
            replay(ring[(pushed - 2 * lag) % ring_size]);
        ++pushed;
    }

    // Replays the lines still waiting.
    void finish()
    {
        for (uint64_t i = pushed > 2 * lag ? pushed - 2 * lag : 0; i < pushed; ++i)
            replay(ring[i % ring_size]);
        pushed = 0;
    }

private:
    static constexpr uint64_t lag = 8;
    static constexpr uint64_t ring_size = 32; // more than 2 * lag
    struct Pending {
        ItemRegistry* registry;
        uint32_t hash;
        uint32_t time;
        int kind;
        AnswerGrade grade;
        bool counted;
        size_t length;
        char name[longest_item_name];
    };

    static void replay(const Pending& pending)
    {
        if (ItemRecord* record = pending.registry->find_by_name(pending.name, pending.length, pending.hash))
            ItemRegistry::replay_event(*record, pending.kind, pending.time, pending.grade, pending.counted);
    }

    std::vector<Pending> ring;
    uint64_t pushed = 0;
};

// Deck ids are short: a plain loop beats a call to memcmp.
bool same_bytes(const char* a, const char* b, size_t length)
{
    for (size_t i = 0; i < length; ++i) {
        if (a[i] != b[i])
            return false;
    }
    return true;
}

}

StudyRecordBook::StudyRecordBook()
    : deck_slots(deck_slot_count, -1)
{
}

Deck* StudyRecordBook::find_deck(const char* deck_id) const
{
    return deck_id ? find_deck(deck_id, std::strlen(deck_id)) : nullptr;
}

Deck* StudyRecordBook::find_deck(const char* deck_id, size_t length) const
{
    if (indexed.empty())
        return nullptr;
    uint32_t slot = name_hash(deck_id, length) % deck_slot_count;
    while (deck_slots[slot] >= 0) {
        const IndexedDeck& entry = indexed[static_cast<size_t>(deck_slots[slot])];
        if (entry.deck_id.size() == length && same_bytes(entry.deck_id.data(), deck_id, length))
            return entry.deck;
        slot = (slot + 1) % deck_slot_count;
    }
    return nullptr;
}

int StudyRecordBook::deck_item_count(const char* deck_id) const
{
    const Deck* deck = find_deck(deck_id);
    return deck ? deck->item_index().count() : -1;
}

StudyItem* StudyRecordBook::deck_item_at(const char* deck_id, int index) const
{
    const Deck* deck = find_deck(deck_id);
    return deck ? deck->item_index().item_at(index) : nullptr;
}

bool StudyRecordBook::check_line(const char* text, size_t length, CheckedLine& line) const
{
    LogLineFields& fields = line.fields;
    if (length > longest_log_line || !split_log_line(text, length, fields) || fields.has_extra_text)
        return false;
    line.kind = log_kind_index(fields.kind_code.text, fields.kind_code.length);
    const int grade = answer_grade_index(fields.grade_code.text, fields.grade_code.length);
    if (line.kind == 0 || grade == 0)
        return false;
    line.grade = static_cast<AnswerGrade>(grade);
    line.counted = fields.counted.length == 1 && fields.counted.text[0] == '1';
    line.deck = find_deck(fields.deck_id.text, fields.deck_id.length);
    return line.deck || is_study_deck_id(fields.deck_id.text, fields.deck_id.length);
}

void StudyRecordBook::parse_record_line(const char* text)
{
    if (!text)
        return;
    size_t length = std::strlen(text);
    if (length > 0 && text[length - 1] == '\n')
        --length;
    // The final "\r" counts toward the longest line, as in the files.
    const bool too_long = length > longest_log_line;
    if (length > 0 && text[length - 1] == '\r')
        --length;
    CheckedLine line;
    if (too_long || !check_line(text, length, line) || !line.deck)
        return;
    // The registry's own replay also flags the items a missed answer matches.
    StudyLogLine replayed;
    replayed.time = line.fields.time;
    replayed.kind = line.kind;
    replayed.deck_id = span_text(line.fields.deck_id);
    replayed.item_name = span_text(line.fields.item_name);
    if (!line.fields.answer.equals("-"))
        replayed.answer = span_text(line.fields.answer);
    replayed.grade = line.grade;
    replayed.counted = line.counted;
    line.deck->item_registry().replay_line(replayed);
}

void StudyRecordBook::write_and_replay(FILE* file, const StudyLogLine& line)
{
    format_log_line(line, line_text);
    if (file)
        std::fputs(line_text.c_str(), file);
    parse_record_line(line_text.c_str());
}

void StudyRecordBook::write_log_line(
    uint64_t time, StudyItem* item, const char* answer, AnswerGrade grade, int counted, int kind)
{
    if (!item)
        return;
    if (counted == -1) {
        Deck* deck = find_deck(item->deck_id());
        if (ItemRecord* record = deck ? deck->item_registry().find_by_name(item->name()) : nullptr) {
            counted = static_cast<int>(record->log_pending);
            record->log_pending = 0;
            kind = static_cast<int>(record->log_kind);
        }
    }
    StudyLogLine line;
    line.time = time;
    line.kind = kind;
    line.deck_id = item->deck_id() ? item->deck_id() : "";
    line.item_name = item->name() ? item->name() : "";
    line.answer = answer ? answer : "";
    line.grade = grade;
    // A record that was not found leaves counted at -1, written as counted.
    line.counted = counted != 0;
    if (kind == log_kind_introduction || kind == log_kind_test) {
        write_and_replay(record_save_file, line);
        line.kind = log_kind_training;
    }
    write_and_replay(record_all_file, line);
}

void StudyRecordBook::log_answer(uint64_t time, StudyItem* item, const char* answer, bool counted)
{
    if (!item)
        return;
    Deck* deck = find_deck(item->deck_id());
    const ItemRecord* record = deck ? deck->item_registry().find_by_name(item->name()) : nullptr;
    if (!record)
        return;
    const int kind = record->counted_answers > 0 ? log_kind_training : log_kind_introduction;
    write_log_line(time, item, answer, item->grade_answer(answer), counted ? 1 : 0, kind);
}

bool StudyRecordBook::clean_record_file(const std::string& path)
{
    FILE* file = open_study_log_for_reading(path);
    if (!file)
        return false;
    std::string kept;
    StudyLogReader reader(file);
    StudyLogReader::Line line;
    CheckedLine checked;
    while (reader.next(line)) {
        if (!line.too_long && check_line(line.text, line.length, checked)) {
            kept.append(line.text, line.length);
            kept += '\n';
        }
    }
    const bool read_whole = !reader.failed();
    std::fclose(file);
    // A file that could not be read to its end keeps every line it has.
    return read_whole && replace_file_contents(path, kept.data(), kept.size());
}

void StudyRecordBook::read_record_file(const std::string& path, bool all_games)
{
    FILE* file = open_study_log_for_reading(path);
    if (!file)
        return;
    bool any_line = false;
    uint64_t newest_time = 0;
    bool needs_cleaning = false;
    {
        StudyLogReader reader(file);
        StudyLogReader::Line line;
        CheckedLine checked;
        ReplayPipeline pipeline;
        while (reader.next(line)) {
            if (line.too_long || !check_line(line.text, line.length, checked)) {
                needs_cleaning = true;
                continue;
            }
            // A kept last line gets its "\n", so the next appended line starts a line of its own.
            needs_cleaning = needs_cleaning || !line.ends_in_newline;
            if (!any_line || checked.fields.time > newest_time)
                newest_time = checked.fields.time;
            any_line = true;
            pipeline.push(checked);
        }
        pipeline.finish();
        needs_cleaning = needs_cleaning && !reader.failed();
    }
    std::fclose(file);
    // A failed cleaning leaves the file as it was; the next game start tries again.
    if (needs_cleaning)
        (void)clean_record_file(path);
    if (all_games && any_line)
        (void)check_game_clock_against(newest_time);
    for (int i = 0; i < count(); ++i) {
        if (Deck* deck = member(i))
            deck->item_registry().reset_session();
    }
}

void StudyRecordBook::read_logs(int save_number)
{
    std::string path;
    if (study_log_file_name(path, save_number))
        read_record_file(path, false);
    read_record_file(data_path(all_games_log), true);
}

void StudyRecordBook::index_decks()
{
    deck_slots.assign(deck_slot_count, -1);
    indexed.clear();
    for (int i = 0; i < count(); ++i) {
        Deck* deck = member(i);
        // One slot stays empty, so every probe ends.
        if (!deck || indexed.size() + 1 >= deck_slot_count)
            continue;
        const char* id = deck->item_index().deck_id();
        IndexedDeck entry { id ? id : "", deck };
        uint32_t slot = name_hash(entry.deck_id.c_str()) % deck_slot_count;
        while (deck_slots[slot] >= 0)
            slot = (slot + 1) % deck_slot_count;
        deck_slots[slot] = static_cast<int32_t>(indexed.size());
        indexed.push_back(std::move(entry));
    }
    read_logs(save_number_of_log);
}
