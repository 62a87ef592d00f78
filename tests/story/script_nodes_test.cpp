// Sequences and selectors: children run in order in continuation style, a selector runs the one
// child its condition picks, and every node resumes its continuation exactly once.

#include "base/random_range.h"
#include "story/script_nodes.h"
#include "tests/world/counting_continuation.h"
#include "world/world_screen.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A step that records its run and finishes at once, or waits until told to finish.
class RecordingStep : public ScriptStep {
public:
    // The log is kept by reference and shared by the steps of a test, so it must outlive them; its
    // order is the order in which they ran.
    RecordingStep(std::string step_name, std::vector<std::string>& step_log, bool waits = false)
        : name(std::move(step_name))
        , log(step_log)
        , waiting(waits)
    {
    }
    void run(WorldScreen&) override
    {
        log.push_back(name);
        // Without this call the parent is not told to go on, which is how a waiting step stands in
        // for one with an open window.
        if (!waiting)
            finish();
    }

    std::string name;
    std::vector<std::string>& log;
    bool waiting;
};

class FixedSelector : public ScriptSelector {
public:
    int32_t choose() override { return index; }
    int32_t index = 0;
};

class RandomSelector : public ScriptSelector {
public:
    int32_t choose() override { return choose_random(); }
};

// Nodes never look at their context; a world screen is only what they are handed.
WorldScreen& some_world()
{
    // Built at the first call and shared by the tests after it, so no test may count on a fresh
    // world here.
    static WorldScreen world;
    return world;
}

TEST(ScriptNodes, StepsThatFinishAtOnceRunInOneCall)
{
    std::vector<std::string> log;
    RecordingStep a("a", log), b("b", log), c("c", log);
    ScriptSequence sequence;
    sequence.add(a);
    sequence.add(b);
    sequence.add(c);
    CountingContinuation done;
    sequence.start(some_world(), &done);
    EXPECT_EQ(log, (std::vector<std::string> { "a", "b", "c" }));
    EXPECT_EQ(done.resumes, 1);
    // A finished sequence lets go of its continuation, so a later finish has nothing left to
    // resume.
    EXPECT_EQ(sequence.continuation, nullptr);
}

TEST(ScriptNodes, AWaitingStepHoldsTheSequenceUntilItFinishes)
{
    std::vector<std::string> log;
    RecordingStep a("a", log), b("b", log, true), c("c", log);
    ScriptSequence sequence;
    sequence.add(a);
    sequence.add(b);
    sequence.add(c);
    CountingContinuation done;
    sequence.start(some_world(), &done);
    EXPECT_EQ(log, (std::vector<std::string> { "a", "b" }));
    EXPECT_EQ(done.resumes, 0);
    // The window it waits on closes: the rest runs and the parent goes on, once.
    b.resume(nullptr);
    EXPECT_EQ(log, (std::vector<std::string> { "a", "b", "c" }));
    EXPECT_EQ(done.resumes, 1);
    // A second close of the same step must not reach the parent again, so the count stays at 1.
    b.resume(nullptr);
    EXPECT_EQ(done.resumes, 1);
}

TEST(ScriptNodes, ARunAgainStartsOverAtTheFirstChild)
{
    std::vector<std::string> log;
    RecordingStep a("a", log), parked("parked", log, true);
    ScriptSequence sequence;
    sequence.add(a);
    sequence.add(parked);
    sequence.run(some_world());
    // The first run is still parked at its second child. Running again does not pick up from there
    // but begins at child 0, so "a" is logged twice.
    sequence.run(some_world());
    EXPECT_EQ(log, (std::vector<std::string> { "a", "parked", "a", "parked" }));
}

TEST(ScriptNodes, ASelectorRunsTheChosenChildOrFinishesAtOnce)
{
    struct Case {
        int32_t index;
        const char* ran; // "" for none
    };
    // With two children, 2 is one past the end and -1 is below the start. Both run nothing, yet
    // the selector still resumes its parent once, so a script cannot get stuck on them.
    const Case cases[] = { { 0, "x" }, { 1, "y" }, { 2, "" }, { -1, "" } };
    for (const Case& c : cases) {
        std::vector<std::string> log;
        RecordingStep x("x", log), y("y", log);
        FixedSelector selector;
        selector.add(x);
        selector.add(y);
        selector.index = c.index;
        CountingContinuation done;
        selector.start(some_world(), &done);
        EXPECT_EQ(log.empty() ? "" : log[0], c.ran) << c.index;
        EXPECT_EQ(done.resumes, 1) << c.index;
    }
}

TEST(ScriptNodes, ARandomSelectorGivesEachChildTheSameChance)
{
    // A fixed seed makes the 3000 draws the same on each run, so the tolerance below cannot fail
    // by chance: 3000 / 3 is 1000, and 880 to 1120 passes.
    seed_random(4242);
    std::vector<std::string> log;
    RecordingStep a("0", log), b("1", log), c("2", log);
    RandomSelector selector;
    selector.add(a);
    selector.add(b);
    selector.add(c);
    int counts[3] = {};
    for (int i = 0; i < 3000; ++i) {
        // Emptied each round so that one entry means one child ran; the step names are digits,
        // which turn straight into an index of counts.
        log.clear();
        selector.run(some_world());
        ASSERT_EQ(log.size(), 1u);
        ++counts[std::stoi(log[0])];
    }
    for (const int count : counts)
        EXPECT_NEAR(count, 1000, 120);
    // Without children nothing runs.
    RandomSelector empty;
    CountingContinuation done;
    empty.start(some_world(), &done);
    EXPECT_EQ(done.resumes, 1);
}

TEST(ScriptNodes, ASeventeenthChildDoublesTheArrayAndKeepsTheOrder)
{
    std::vector<std::string> log;
    // The steps are held by pointer, so they stay in place while this vector grows and the
    // references given to the sequence remain good.
    std::vector<std::unique_ptr<RecordingStep>> steps;
    ScriptSequence sequence;
    for (int i = 0; i < 17; ++i) {
        steps.push_back(std::make_unique<RecordingStep>(std::to_string(i), log));
        sequence.add(*steps.back());
        // Indexes 0 to 15 are the first 16 children and fit the starting capacity; adding index 16
        // doubles it to 32.
        EXPECT_EQ(sequence.capacity(), i < 16 ? 16u : 32u);
    }
    sequence.run(some_world());
    ASSERT_EQ(log.size(), 17u);
    for (int i = 0; i < 17; ++i)
        EXPECT_EQ(log[i], std::to_string(i));
}

}
