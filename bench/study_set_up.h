#pragma once

// What the study benchmarks build alike: every deck class, learning records as weeks of play
// leave them, a long study log over decks, and the clock standing just after that log.

#include "base/random_range.h"
#include "base/seams.h"
#include "learning/deck.h"
#include "learning/item_registry.h"
#include "learning/kana_decks.h"
#include "learning/kana_recognition_deck.h"
#include "learning/kana_word_decks.h"
#include "learning/kanji_decks.h"
#include "learning/study_log_line.h"
#include "learning/vocabulary_decks.h"
#include "learning/word_decks.h"
#include "state/game_clock.h"

#include <cstdint>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

// Every deck class, the word decks filtered by the kanji keyword deck.
inline std::vector<std::unique_ptr<Deck>> build_all_decks()
{
    std::vector<std::unique_ptr<Deck>> decks;
    decks.reserve(25);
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
    decks.push_back(std::make_unique<HiraganaPrimerDeck>());
    decks.push_back(std::make_unique<KatakanaPrimerDeck>());
    decks.push_back(std::make_unique<GrammarFormDeck>());
    decks.push_back(std::make_unique<VerbFormDeck>());
    decks.push_back(std::make_unique<GrammarPrimerDeck>());
    decks.push_back(std::make_unique<HiraganaSyllableDeck>());
    return decks;
}

// One item in `spacing` introduced, with histories that spread them over introduction,
// correction, review and no phase, as weeks of play leave them; a few missed in this session.
inline void fill_history(ItemRegistry& registry, uint32_t now, int spacing)
{
    for (int i = 1; i < registry.count(); i += spacing) {
        ItemRecord& record = registry.record(i);
        const uint32_t first = now - static_cast<uint32_t>(random_range(60 * 86400));
        record.set_introduced(first);
        record.record_right(first, true);
        uint32_t time = first;
        const int answers = static_cast<int>(random_range(8));
        for (int a = 0; a < answers && time < now; ++a) {
            time += random_range(5 * 86400);
            if (time > now)
                break;
            if (random_range(4) == 1)
                record.record_miss(time, true);
            else
                record.record_right(time, true);
        }
    }
    registry.reset_session();
    for (int i = 1; i < registry.count(); i += 50 * spacing)
        registry.record(i).record_miss(now - random_range(600), true);
}

// `line_count` lines over random items of the decks, in time order from `first_time` (at
// most 119 seconds apart): mostly answers, some introductions and tests, graded at random
// from `grades`, counted and not, as years of play leave them.
inline std::string make_study_log(const std::vector<const Deck*>& decks,
    const std::vector<AnswerGrade>& grades, int line_count, uint64_t first_time)
{
    std::string log;
    log.reserve(static_cast<size_t>(line_count) * 48);
    std::string text;
    StudyLogLine line;
    uint64_t time = first_time;
    for (int i = 0; i < line_count; ++i) {
        const DeckItemIndex& items
            = decks[random_range(static_cast<uint32_t>(decks.size())) - 1]->item_index();
        const StudyItem* item
            = items.item_at(static_cast<int>(random_range(static_cast<uint32_t>(items.count()))) - 1);
        time += random_range(120);
        const uint32_t kind = random_range(20);
        line.time = time;
        line.kind = kind == 1 ? 1 : kind == 2 ? 7 : 2;
        line.deck_id = items.deck_id();
        line.item_name = item->name();
        line.grade = grades[random_range(static_cast<uint32_t>(grades.size())) - 1];
        line.answer = is_right_grade(line.grade) && item->answer() ? item->answer() : "zz";
        line.counted = random_range(4) != 1;
        format_log_line(line, text);
        log += text;
    }
    return log;
}

// Stands the wall clock just after the newest line of such a log, so that the clock check
// of reading it changes nothing.
inline void stand_clock_after_log(uint64_t first_time, int line_count)
{
    static time_t wall_time = 0;
    wall_time = static_cast<time_t>(first_time + 200ULL * line_count);
    wall_clock = [] { return wall_time; };
    refresh_game_clock();
}
