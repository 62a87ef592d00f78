// Battle model figures: one tick of a study battle's rules with its field full (nine question
// slimes, their echoes, support and three-way slimes), the choice of the hero's next target
// among them, and the stage's own update and animation of that field for comparison.

#include "base/random_range.h"
#include "battle/battle.h"
#include "bench/timing.h"
#include "learning/deck_batch.h"
#include "learning/study_item.h"
#include "state/hero_state.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace {

class BenchItem : public StudyItem {
public:
    explicit BenchItem(std::string name)
        : name_(std::move(name))
    {
    }
    const char* answer() const override { return "a"; }
    const char* name() const override { return name_.c_str(); }
    const char* deck_id() const override { return "bench"; }

private:
    std::string name_;
};

struct Figures {
    double median_us;
    double p99_us;
    double worst_us;
};

Figures figures(std::vector<double>& times)
{
    std::sort(times.begin(), times.end());
    return { times[times.size() / 2], times[times.size() * 99 / 100], times.back() };
}

void print(const char* name, const Figures& f, int active)
{
    std::printf("%-30s median %6.2f us   p99 %6.2f us   worst %6.2f us   %d slimes on the field\n", name,
        f.median_us, f.p99_us, f.worst_us, active);
}

} // namespace

int main()
{
    seed_random(12345);
    hero_state = HeroState {};
    std::vector<std::unique_ptr<BenchItem>> items;
    DeckBatch batch(EntryClass::word_reading);
    for (int i = 0; i < 60; ++i) {
        items.push_back(std::make_unique<BenchItem>("q" + std::to_string(i)));
        (void)batch.push_tagged(items.back().get(), QuestionEntry::tag_level_test);
    }
    GridBattle battle(GridBattleStage::forest_background);
    battle.start(nullptr, &batch, nullptr, nullptr, nullptr);
    HeroSnapshot snapshot;
    snapshot.health = 1000000;
    battle.begin(snapshot, nullptr);
    BattleModel& model = battle.model();
    // A full field: every question slot, an echo of each question answered wrong, and the
    // support side's bonus slimes; the hero is kept engaged so that nobody walks up.
    for (int i = 0; i < 9; ++i)
        model.question_side.spawn();
    for (int i = 0; i < model.question_side.count_active(); ++i) {
        auto& question = static_cast<QuestionSlime&>(*model.question_side.nth_active(i));
        question.review_record()->asked();
        question.review_record()->wrong();
        model.echo_side.add_echo(question);
    }
    for (int i = 0; i < 4; ++i)
        (void)model.support_side.clash_group.add_clash_slime();
    for (int i = 0; i < 200; ++i) {
        battle.scene().update();
        battle.scene().animate();
    }
    battle.hero().select(*model.support_side.clash_group.nth_active(0));
    const int active = model.question_side.count_active() + model.echo_side.count_active()
        + model.support_side.count_active();

    constexpr int rounds = 100000;
    std::vector<double> step_times, pick_times, stage_times;
    step_times.reserve(rounds);
    pick_times.reserve(rounds);
    stage_times.reserve(rounds);
    for (int round = 0; round < rounds; ++round) {
        Clock::time_point start = Clock::now();
        battle.step();
        step_times.push_back(us_since(start));
        start = Clock::now();
        SlimeParticipant* target = model.pick_target();
        pick_times.push_back(us_since(start));
        if (target == nullptr)
            std::fprintf(stderr, "no target\n");
        start = Clock::now();
        battle.scene().update();
        battle.scene().animate();
        stage_times.push_back(us_since(start));
    }
    print("battle step (the rules)", figures(step_times), active);
    print("choosing the next target", figures(pick_times), active);
    print("stage update and animation", figures(stage_times), active);
    return 0;
}
