// Times replaying an all-games study log of 1,000,000 lines into the records of every deck,
// against the floor of only reading the same file and splitting its lines into fields.

#include "base/random_range.h"
#include "base/seams.h"
#include "bench/study_set_up.h"
#include "bench/timing.h"
#include "learning/deck.h"
#include "learning/study_log_reader.h"
#include "learning/study_record_book.h"
#include "state/game_clock.h"
#include "state/settings.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace {

// Writes a synthetic log into a temporary data folder and times two passes over that one file: a
// bare read and split, and a full replay through the record book. The data folder is set before
// the log path is formed, and the decks are added and indexed before the first replay. Their ratio
// shows what updating the records costs beyond parsing. The folder is deleted at the end.
constexpr int line_count = 1000000;
constexpr uint64_t first_time = 1250000000;

// The best of a few runs.
template <typename Step> double best_of(int repetitions, Step step)
{
    // Starts above any real duration, so the first run replaces it; with zero repetitions this
    // value itself would be returned.
    double best = 1e30;
    for (int r = 0; r < repetitions; ++r) {
        const Clock::time_point start = Clock::now();
        step();
        best = std::min(best, ms_since(start));
    }
    return best;
}

}

int main()
{
    char pattern[] = "/tmp/quillmoor-bench-XXXXXX";
    const std::string root = mkdtemp(pattern);
    mkdir((root + "/playerdata").c_str(), 0755);
    set_data_folder(root);
    clear_settings();
    validate_tuning_settings();
    seed_random(12345);

    std::vector<std::unique_ptr<Deck>> decks = build_all_decks();
    StudyRecordBook book;
    // The book gets raw pointers while the vector keeps ownership; declared first, the decks are
    // destroyed after the book.
    for (const auto& deck : decks)
        book.add(deck.get());
    book.index_decks();

    // Mostly answers, some introductions and tests, right and wrong, as years of play leave them.
    static const std::vector<AnswerGrade> grades
        = { AnswerGrade::perfect, AnswerGrade::perfect, AnswerGrade::close, AnswerGrade::list_a,
              AnswerGrade::incorrect, AnswerGrade::unacceptable, AnswerGrade::ambiguous };
    std::vector<const Deck*> logged_decks;
    for (const auto& deck : decks)
        logged_decks.push_back(deck.get());
    const std::string log = make_study_log(logged_decks, grades, line_count, first_time);
    const std::string path = data_path("playerdata/record_all.txt");
    FILE* out = std::fopen(path.c_str(), "wb");
    std::fwrite(log.data(), 1, log.size(), out);
    std::fclose(out);
    // Must come before either pass reads the log. The clock lands on 1,250,000,000 + 200 ×
    // 1,000,000 = 1,450,000,000.
    stand_clock_after_log(first_time, line_count);

    size_t split_lines = 0;
    auto read_and_split = [&] {
        FILE* file = open_study_log_for_reading(path);
        StudyLogReader reader(file);
        StudyLogReader::Line line;
        LogLineFields fields;
        // Reset on every run, so the printed count is that of one pass, not the sum of seven.
        split_lines = 0;
        while (reader.next(line))
            split_lines += split_log_line(line.text, line.length, fields) ? 1 : 0;
        std::fclose(file);
    };
    // Taken in turns, so that a busy machine slows both alike; the best run of each counts.
    double floor = 1e30;
    double replay = 1e30;
    // One run of each per round keeps the two alternating, which a larger repetition count in
    // best_of would undo; the minimum is therefore carried across rounds here.
    for (int round = 0; round < 7; ++round) {
        floor = std::min(floor, best_of(1, read_and_split));
        replay = std::min(replay, best_of(1, [&] { book.read_record_file(path, true); }));
    }
    uint64_t sightings = 0;
    for (const auto& deck : decks) {
        const ItemRegistry& registry = deck->item_registry();
        // Starts at 1, as fill_history does.
        for (int i = 1; i < registry.count(); ++i)
            sightings += registry.record(i).sightings;
    }
    std::printf("study log of %zu lines (%.1f MB) over %zu decks, %llu sightings replayed in 7 runs\n",
        split_lines, static_cast<double>(log.size()) / 1e6, decks.size(),
        static_cast<unsigned long long>(sightings));
    std::printf("floor: reading the file and splitting every line into its fields: best %.1f ms\n", floor);
    std::printf(
        "replaying every line into the records of all decks: best %.1f ms (goal: under 1000 ms)\n", replay);
    std::printf("replay / floor: %.2f (goal: within 2)\n", replay / floor);

    const std::string command = "rm -rf '" + root + "'";
    // A failed removal gives exit status 1, although the figures are already printed.
    return std::system(command.c_str()) == 0 ? 0 : 1;
}
