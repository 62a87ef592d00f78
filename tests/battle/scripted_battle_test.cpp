// A whole study battle from its begin to its end, headless: a table of answers in, the events
// of the battle, the hero's health, gold and experience and the study logs out.

#include "battle/battle.h"
#include "learning/study_log_files.h"
#include "learning/study_record_book.h"
#include "tests/battle/model_fixtures.h"
#include "tests/learning/deck_fixtures.h"
#include "tests/support/player_folder.h"

#include <gtest/gtest.h>

#include <map>
#include <sstream>

namespace {

// What the player does with the questions the hero takes on, in turn. A wrong answer is
// retyped as soon as the retype box is shown; in a three-way game the player waits for the
// slime's hand and then beats it, matches it, or presses nothing.
enum class Play { right, wrong, beat, match, no_key };

// Watches the battle tick by tick and writes down what changes.
class BattleTrace {
public:
    explicit BattleTrace(StudyBattle& battle)
        : battle_(battle)
    {
    }

    void observe()
    {
        BattleModel& model = battle_.model();
        for (int i = 0; i < model.count(); ++i) {
            SlimeParticipant* slime = model.member(i);
            const bool active = slime->is_active();
            if (active != active_[slime])
                add((active ? "join " : "leave ") + name_of(*slime));
            active_[slime] = active;
        }
        QuestionLink* link = battle_.hero().target_link();
        if (link != target_ && link != nullptr)
            add("target " + name_of(link->slime()));
        target_ = link;
        report("health", battle_.hero().health(), health_);
        report("gold", model.gold, gold_);
        report("experience", model.experience, experience_);
    }
    void add(const std::string& event) { events.push_back(event); }

    static std::string name_of(SlimeParticipant& slime)
    {
        std::string kind = dynamic_cast<QuestionSlime*>(&slime) ? "question"
            : dynamic_cast<EchoSlime*>(&slime)                  ? "echo"
            : dynamic_cast<SupportSlime*>(&slime)               ? "support"
                                                                : "three-way";
        if (slime.entry() != nullptr)
            kind += std::string(" ") + slime.entry()->item()->name();
        return kind;
    }

    std::vector<std::string> events;

private:
    void report(const char* what, int32_t now, int32_t& last)
    {
        if (now != last)
            add(std::string(what) + " " + std::to_string(now));
        last = now;
    }

    StudyBattle& battle_;
    std::map<SlimeParticipant*, bool> active_;
    QuestionLink* target_ = nullptr;
    int32_t health_ = 20;
    int32_t gold_ = 0;
    int32_t experience_ = 0;
};

// Six questions: four new items (3 gold and experience each) and the two reviews (0, and the
// battle's first gold is paid already). New items answered wrong cost no health; an echo of
// one answered wrong, a review answered wrong and a lost three-way game cost 1 each. Every
// question answered wrong comes back through two echoes answered right before it is asked
// again; three-way slimes come and go, and run away at the end.
const char* const expected_events = R"(join question i2
join question i3
join three-way
join question i4
join three-way
join question i5
target question i2
typed a2 right
gold 3
experience 3
join question i1
leave question i2
target question i3
typed wrong wrong
join question i0
join echo i3
retyped
target question i4
typed wrong wrong
join echo i4
retyped
target question i5
typed a5 right
gold 6
experience 6
leave question i5
target question i1
typed a1 right
join echo i3
leave question i1
target question i0
typed wrong wrong
join echo i0
health 19
retyped
target echo i3
typed a3 right
leave echo i3
target echo i4
typed a4 right
join echo i0
leave echo i4
join echo i4
target three-way
no key
target echo i0
health 18
typed a0 right
leave echo i0
target three-way
matches the hand
target echo i3
typed a3 right
leave echo i3
target echo i4
typed a4 right
leave echo i4
target three-way
beats the hand
leave three-way
target echo i0
join three-way
typed a0 right
leave echo i0
target three-way
beats the hand
leave three-way
target question i3
join three-way
typed a3 right
gold 9
experience 9
leave question i3
target question i4
typed a4 right
gold 12
experience 12
leave question i4
target three-way
beats the hand
leave three-way
target question i0
join three-way
typed a0 right
leave question i0
leave three-way
leave three-way
)";

class ScriptedBattleTest : public ModelTest {
protected:
    void TearDown() override
    {
        study_logger = nullptr;
        study_record_book = nullptr;
        close_study_logs();
        ModelTest::TearDown();
    }

    PlayerFolder folder;
};

TEST_F(ScriptedBattleTest, AnswersInEventsHealthGoldExperienceAndLogLinesOut)
{
    // A deck of six items, two of them introduced, in the book of the game; the battle is
    // started as the world starts it, with the book as the category's question sources.
    FakeDeck deck(6);
    introduce(deck, 0, 900000);
    introduce(deck, 1, 900000);
    StudyRecordBook book;
    book.set_log_save_number(7);
    book.add(&deck);
    book.index_decks();
    study_logger = &book;
    study_record_book = &book;
    ASSERT_TRUE(open_study_logs(7));
    book.reset_session();
    DeckBatch* questions = deck.set_partner(&book);
    uint32_t sightings_before = 0;
    for (int i = 0; i < 6; ++i)
        sightings_before += record_of(deck, deck.item_index().item_at(i)).sightings;

    const Play study_plays[]
        = { Play::right, Play::wrong, Play::wrong, Play::right, Play::right, Play::wrong };
    const Play clash_plays[] = { Play::no_key, Play::match };
    size_t next_study = 0, next_clash = 0;
    int answers = 0;
    BattleTrace trace(static_cast<StudyBattle&>(battle));
    battle.start(&deck, questions, &book, &book, &book);
    HeroSnapshot snapshot;
    snapshot.health = 20;
    battle.begin(snapshot, nullptr);
    for (int t = 0; t < 20000 && !battle.is_over(); ++t) {
        tick();
        trace.observe();
        SlimeParticipant* slime = target();
        if (slime == nullptr || slime->is_busy() || hero().is_busy() || shown_box() == nullptr)
            continue;
        if (ClashSlime* clash = clash_target()) {
            ClashPresenter& game = clash->clash_link().clash_presenter();
            if (game.screen().player_gauge().has_choice() || !game.slime_gauge().has_choice()
                || game.is_done())
                continue;
            const Play play = next_clash < std::size(clash_plays) ? clash_plays[next_clash] : Play::beat;
            ++next_clash;
            const ClashHand hand = game.slime_gauge().choice;
            if (play == Play::beat)
                game.screen().on_char(key_beating(hand));
            else if (play == Play::match)
                game.screen().on_char(hand == ClashHand::one ? SDLK_LEFT
                        : hand == ClashHand::two             ? SDLK_UP
                                                             : SDLK_RIGHT);
            trace.add(play == Play::beat  ? "beats the hand"
                    : play == Play::match ? "matches the hand"
                                          : "no key");
            if (play == Play::no_key) {
                ASSERT_TRUE(tick_until([&] { return game.is_done(); }, 400));
                trace.observe();
            }
            continue;
        }
        if (presenter.is_retyping()) {
            presenter.retype();
            trace.add("retyped");
            continue;
        }
        const Play play = next_study < std::size(study_plays) ? study_plays[next_study] : Play::right;
        ++next_study;
        const std::string answer = play == Play::right ? answer_of_target() : "wrong";
        const AnswerGrade grade = presenter.type(answer.c_str());
        ++answers;
        trace.add("typed " + answer + (is_right_grade(grade) ? " right" : " wrong"));
    }
    ASSERT_TRUE(battle.is_over());
    EXPECT_TRUE(model().is_won());
    std::ostringstream events;
    for (const std::string& event : trace.events)
        events << event << "\n";
    EXPECT_EQ(events.str(), expected_events);
    EXPECT_EQ(hero().health(), 18);
    EXPECT_EQ(model().gold, 12);
    EXPECT_EQ(model().experience, 12);

    // Every answer reached the logs once, and the book's records were rebuilt from them.
    flush_study_logs();
    const std::vector<uint8_t> bytes = folder.read("playerdata/record_all.txt");
    const std::string log(bytes.begin(), bytes.end());
    EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), answers) << log;
    uint32_t sightings = 0;
    for (int i = 0; i < 6; ++i)
        sightings += record_of(deck, deck.item_index().item_at(i)).sightings;
    EXPECT_EQ(sightings - sightings_before, static_cast<uint32_t>(answers));
}

} // namespace
