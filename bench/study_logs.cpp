// Times replaying an all-games study log of 1,000,000 lines into the records of every deck,
// against the floor of only reading the same file and splitting its lines into fields.

#include "base/random_range.h"
#include "base/seams.h"
#include "bench/timing.h"
#include "learning/deck.h"
#include "learning/kana_decks.h"
#include "learning/kana_recognition_deck.h"
#include "learning/kana_word_decks.h"
#include "learning/kanji_decks.h"
#include "learning/study_log_line.h"
#include "learning/study_log_reader.h"
#include "learning/study_record_book.h"
#include "learning/vocabulary_decks.h"
#include "learning/word_decks.h"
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

constexpr int line_count = 1000000;
constexpr uint64_t first_time = 1250000000;

std::vector<std::unique_ptr<Deck>> build_all_decks()
{
    std::vector<std::unique_ptr<Deck>> decks;
    auto keywords = std::make_unique<KanjiKeywordDeck>();
    const KanjiProvider* provider = keywords->kanji_provider();
    decks.push_back(std::move(keywords));
    decks.push_back(std::make_unique<KanjiReadingDeck>(provider));
    decks.push_back(std::make_unique<SpecialReadingDeck>(provider));
    decks.push_back(std::make_unique<SpecialMeaningDeck>(provider));
    decks.push_back(std::make_unique<UnhintedSpecialReadingDeck>(provider));
    decks.push_back(std::make_unique<RegularReadingDeck>(provider));
    decks.push_back(std::make_unique<RegularMeaningDeck>(provider));
    decks.push_back(std::make_unique<UnhintedRegularReadingDeck>(provider));
    decks.push_back(std::make_unique<WordReadingDeck>());
    decks.push_back(std::make_unique<HiraganaDeck>());
    decks.push_back(std::make_unique<KatakanaDeck>());
    decks.push_back(std::make_unique<KanaTypingDeck>());
    decks.push_back(std::make_unique<RomajiEntryDeck>());
    decks.push_back(std::make_unique<KanaSoundDeck>());
    decks.push_back(std::make_unique<KatakanaFillDeck>());
    decks.push_back(std::make_unique<LoanwordFillDeck>());
    decks.push_back(std::make_unique<HiraganaFillDeck>());
    decks.push_back(std::make_unique<KanaIntroDeck>());
    decks.push_back(std::make_unique<StarterVocabularyDeck>());
    decks.push_back(std::make_unique<KatakanaPrimerDeck>());
    decks.push_back(std::make_unique<GrammarFormDeck>());
    decks.push_back(std::make_unique<VerbFormDeck>());
    decks.push_back(std::make_unique<GrammarPrimerDeck>());
    decks.push_back(std::make_unique<HiraganaSyllableDeck>());
    return decks;
}

// Lines over random items of every deck, in time order: mostly answers, some introductions
// and tests, right and wrong, counted and not, as years of play leave them.
std::string make_log(const std::vector<std::unique_ptr<Deck>>& decks)
{
    static const AnswerGrade grades[] = { AnswerGrade::perfect, AnswerGrade::perfect, AnswerGrade::close,
        AnswerGrade::list_a, AnswerGrade::incorrect, AnswerGrade::unacceptable, AnswerGrade::ambiguous };
    std::string log;
    log.reserve(static_cast<size_t>(line_count) * 48);
    std::string line_text;
    StudyLogLine line;
    uint64_t time = first_time;
    for (int i = 0; i < line_count; ++i) {
        const Deck& deck = *decks[random_range(static_cast<uint32_t>(decks.size())) - 1];
        const DeckItemIndex& items = deck.item_index();
        const StudyItem* item
            = items.item_at(static_cast<int>(random_range(static_cast<uint32_t>(items.count()))) - 1);
        time += random_range(120);
        const uint32_t kind = random_range(20);
        line.time = time;
        line.kind = kind == 1 ? 1 : kind == 2 ? 7 : 2;
        line.deck_id = items.deck_id();
        line.item_name = item->name();
        line.grade = grades[random_range(7) - 1];
        line.answer = is_right_grade(line.grade) && item->answer() ? item->answer() : "zz";
        line.counted = random_range(4) != 1;
        format_log_line(line, line_text);
        log += line_text;
    }
    return log;
}

// The best of a few runs.
template <typename Step> double best_of(int repetitions, Step step)
{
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
    for (const auto& deck : decks)
        book.add(deck.get());
    book.index_decks();

    const std::string log = make_log(decks);
    const std::string path = data_path("playerdata/record_all.txt");
    FILE* out = std::fopen(path.c_str(), "wb");
    std::fwrite(log.data(), 1, log.size(), out);
    std::fclose(out);
    // The clock stands just after the newest line, so the clock check changes nothing.
    static time_t wall_time = 0;
    wall_time = static_cast<time_t>(first_time + 200ULL * line_count);
    wall_clock = [] { return wall_time; };
    refresh_game_clock();

    size_t split_lines = 0;
    auto read_and_split = [&] {
        FILE* file = open_study_log_for_reading(path);
        StudyLogReader reader(file);
        StudyLogReader::Line line;
        LogLineFields fields;
        split_lines = 0;
        while (reader.next(line))
            split_lines += split_log_line(line.text, line.length, fields) ? 1 : 0;
        std::fclose(file);
    };
    // Taken in turns, so that a busy machine slows both alike; the best run of each counts.
    double floor = 1e30;
    double replay = 1e30;
    for (int round = 0; round < 7; ++round) {
        floor = std::min(floor, best_of(1, read_and_split));
        replay = std::min(replay, best_of(1, [&] { book.read_record_file(path, true); }));
    }
    uint64_t sightings = 0;
    for (const auto& deck : decks) {
        const ItemRegistry& registry = deck->item_registry();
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
    return std::system(command.c_str()) == 0 ? 0 : 1;
}
