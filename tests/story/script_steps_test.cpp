// The step kinds on the real world screen: a person's script opens its speech and goes on when
// the speech closes, chests keep their container flags across map entries, and the gold, trap,
// key and word steps do what they say at their edges.

#include "state/inventory.h"
#include "state/item_table.h"
#include "story/script_steps.h"
#include "story/story_state.h"
#include "story/story_windows.h"
#include "tests/story/story_fixture.h"
#include "tests/world/counting_continuation.h"
#include "world/map_object_kinds.h"

namespace {

using namespace story_fixture;

// A person whose script is a sequence: a speech, then an item, then a second speech.
class TalkingPerson : public NpcObject {
public:
    // The base receives the address of a member that is not built yet, so its constructor may keep
    // the pointer but not use it. The children are added in the body, once all members exist.
    TalkingPerson()
        : NpcObject(2, 3, Direction::right, character_frame_tables[4].data(), &sequence)
    {
        sequence.add(talk);
        sequence.add(give);
        sequence.add(second_talk);
    }

    // Both speeches come from the same table entry but are separate windows, so a test can tell by
    // address which one is open.
    FixedSpeech speech { *find_story_speech("9-2") };
    FixedSpeech second_speech { *find_story_speech("9-2") };
    // Members are built in the order they are declared, so the speeches must stay above the steps
    // that refer to them.
    TalkStep talk { speech, true };
    GiveItemStep give { 12 };
    TalkStep second_talk { second_speech, true };
    ScriptSequence sequence;
};

// A chest of container flag 5 holding the salt.
class SaltChest : public PropObject {
public:
    SaltChest()
        : PropObject(2, 4, prop_frame_tables[0].data(),
            &hero_state.words[HeroState::first_container_flag_word + 5], &chest)
    {
    }

    // The base is built before this member, so flag_word already points at container flag 5 when
    // the step takes it.
    ItemChestStep chest { flag_word, 12 };
};

class Steps : public StoryWorldTest {
protected:
    // Registers a builder for map 9 and enters that map. Extras are added after the story's own
    // objects, so the new one is the last in the list. The builder stays registered and runs again
    // at each later entry, so the returned reference is good only until the next one.
    template <typename Object> Object& place_on_farm()
    {
        content.extras.push_back({ 9, [] { return std::make_unique<Object>(); } });
        EXPECT_TRUE(world->enter_map({ 9, 3, 3 }));
        return *dynamic_cast<Object*>(world->map_objects().back().get());
    }
    // Runs a step with the world as context, as a person's script would.
    void run(ScriptStep& step) { step.run(*world); }
};

TEST_F(Steps, APersonsSpeechOpensOverTheWorldAndTheScriptGoesOnWhenItCloses)
{
    TalkingPerson& person = place_on_farm<TalkingPerson>();
    // From column 3 facing left, the hero looks at column 2 of row 3, where the person stands.
    stand_at(3, 3, Direction::left);
    press_space();
    EXPECT_EQ(person.facing, Direction::right);
    ASSERT_EQ(current_screen, &person.speech);
    EXPECT_EQ(person.speech.parent, world.get());
    EXPECT_EQ(item_count(12), 0);

    // Reading to the end also closes the window, which runs the rest of the script before the call
    // returns. read_speech() stops as soon as another window is on top, so the second speech is
    // left unread for the checks below.
    EXPECT_EQ(speech_text(), "Hey! That one's MY bed!");
    // Closing resumed the sequence: the item is given and the second speech opens over the world.
    EXPECT_EQ(item_count(12), 1);
    ASSERT_EQ(current_screen, &person.second_speech);
    EXPECT_EQ(person.second_speech.parent, world.get());
    (void)speech_text();
    EXPECT_EQ(current_screen, world.get());
    EXPECT_EQ(person.talk.continuation, nullptr);
    EXPECT_EQ(person.second_talk.continuation, nullptr);
}

TEST_F(Steps, AnEmptiedChestStaysEmptyAcrossEntriesOfItsMap)
{
    // A pointer and not a reference, because entering the map again builds a new chest and this
    // must then be pointed at it.
    SaltChest* chest = &place_on_farm<SaltChest>();
    EXPECT_EQ(chest->frame_index(), 0);
    stand_at(2, 3, Direction::down);
    press_space();
    EXPECT_EQ(message(), "Found salt!");
    EXPECT_EQ(hero_state.container_flag(5), 0);
    EXPECT_EQ(item_count(12), 1);
    dynamic_cast<MessageBox*>(current_screen)->on_char(' ');
    EXPECT_EQ(current_screen, world.get());

    // The hero arrives on the tile above the chest and stand_at() is not called again, so the key
    // press below relies on him still facing down.
    ASSERT_TRUE(world->enter_map({ 9, 2, 3 }));
    chest = dynamic_cast<SaltChest*>(world->map_objects().back().get());
    ASSERT_NE(chest, nullptr);
    // The new chest takes its picture from the flag in the hero's state: frame 0 while full, frame
    // 1 now that the flag is 0.
    EXPECT_EQ(chest->frame_index(), 1);
    press_space();
    EXPECT_EQ(message(), "Empty!");
    EXPECT_EQ(item_count(12), 1);
}

TEST_F(Steps, ChestsTrapsAndPilesAtTheirEdges)
{
    int32_t flag = 1;
    int32_t pile = 0;
    // Each row sets the gold, flag and pile before its step runs and gives their values after it.
    // The step is held as a builder, so each row gets a fresh one working on the shared flag and
    // pile.
    struct Case {
        const char* rule;
        uint32_t gold;
        int32_t flag, pile;
        std::function<std::unique_ptr<ScriptStep>()> step;
        const char* text;
        uint32_t gold_after;
        int32_t flag_after, pile_after;
    };
    // The amount is copied into the inner function because it runs after the outer call has
    // returned; flag is a local of the test and can be held by reference.
    const auto gold_chest = [&](int64_t amount) {
        return [&, amount] { return std::make_unique<GoldChestStep>(&flag, amount); };
    };
    const auto item_chest
        = [&](int32_t item) { return [&, item] { return std::make_unique<ItemChestStep>(&flag, item); }; };
    const auto gold_pile = [&] { return std::make_unique<GoldPileStep>(&pile); };
    // Gold is capped at 99999. A chest gives up the excess: 99800 + 500 stops at the cap, 301 is
    // lost, and the flag is still cleared. A pile keeps it: from 99900 there is room for 99, so
    // 300 - 99 = 201 stays. At the cap itself a chest keeps its flag, so it can be opened again
    // later.
    const Case cases[] = {
        { "a chest cut by the cap", 99800, 1, 0, gold_chest(500), "Found 500 gold!", 99999, 0, 0 },
        { "a chest at the cap stays full", 99999, 1, 0, gold_chest(500),
            "There's gold, but you can't carry any more.", 99999, 1, 0 },
        { "a chest of no gold", 10, 1, 0, gold_chest(0), "Empty!", 10, 0, 0 },
        { "an emptied chest", 10, 0, 0, gold_chest(500), "Empty!", 10, 0, 0 },
        { "a pile cut by the cap", 99900, 0, 300, gold_pile, "There's 300 gold, but you only take 99.", 99999,
            0, 201 },
        { "a pile at the cap", 99999, 0, 300, gold_pile, "There's 300 gold, but you only take 0.", 99999, 0,
            300 },
        { "a whole pile", 5, 0, 300, gold_pile, "Found 300 gold!", 305, 0, 0 },
        { "an empty pile", 5, 0, 0, gold_pile, "Empty!", 5, 0, 0 },
    };
    for (const Case& c : cases) {
        // Steps open their message over the current screen, so the world must be on top before
        // each row.
        current_screen = world.get();
        hero_state.set_gold(c.gold);
        flag = c.flag;
        pile = c.pile;
        std::unique_ptr<ScriptStep> step = c.step();
        run(*step);
        EXPECT_EQ(message(), c.text) << c.rule;
        EXPECT_EQ(hero_state.gold(), c.gold_after) << c.rule;
        EXPECT_EQ(flag, c.flag_after) << c.rule;
        EXPECT_EQ(pile, c.pile_after) << c.rule;
        // Escape closes a message box just as the blank does in the other tests.
        dynamic_cast<MessageBox*>(current_screen)->on_char(27);
        EXPECT_EQ(current_screen, world.get()) << c.rule;
        EXPECT_EQ(step->continuation, nullptr);
    }

    // A full inventory keeps the item in its chest, with the right article.
    for (int slot = 0; slot < HeroState::inventory_size; ++slot)
        hero_state.set_inventory_item(slot, 55);
    const std::pair<int32_t, const char*> full_cases[]
        = { { 7, "An amulet, but no room left!" }, { 1, "A herb, but no room left!" } };
    for (const auto& [item, text] : full_cases) {
        current_screen = world.get();
        flag = 1;
        // The first call makes a builder for the item and the second builds the step.
        std::unique_ptr<ScriptStep> step = item_chest(item)();
        run(*step);
        EXPECT_EQ(message(), text);
        EXPECT_EQ(flag, 1);
        dynamic_cast<MessageBox*>(current_screen)->on_char(' ');
    }
}

TEST_F(Steps, TheTrapLeavesOneHealthOnce)
{
    int32_t flag = 1;
    TrapStep trap(&flag);
    hero_state.set_health(90);
    run(trap);
    EXPECT_EQ(message(), "You inhale a cloud of poisonous gas!");
    EXPECT_EQ(hero_state.health(), 1u);
    dynamic_cast<MessageBox*>(current_screen)->on_char(' ');
    // The first run cleared the flag, so this one takes the empty path and does not touch health.
    run(trap);
    EXPECT_EQ(message(), "Empty!");
    EXPECT_EQ(hero_state.health(), 1u);
}

TEST_F(Steps, AKeyGateTakesTheKeyOrShowsItsRefusal)
{
    int32_t* const quest_flag = &hero_state.words[HeroState::first_quest_flag_word + 0];
    KeyGateStep gate(52, quest_flag, nullptr, "It's locked.");
    // Without the key the gate only shows its refusal, and the flag stays 0 so that it can be
    // tried again.
    run(gate);
    EXPECT_EQ(message(), "It's locked.");
    EXPECT_EQ(*quest_flag, 0);
    dynamic_cast<MessageBox*>(current_screen)->on_char(' ');

    add_item(52);
    CountingContinuation counter;
    // Started with a continuation, unlike the run above, to show that a gate opened by its key
    // finishes at once, with no window to close.
    gate.start(*world, &counter);
    EXPECT_EQ(current_screen, world.get());
    EXPECT_EQ(item_count(52), 0);
    EXPECT_EQ(*quest_flag, 1);
    EXPECT_EQ(counter.resumes, 1);
}

TEST_F(Steps, AContainerRunsItsStepOnceAndTheRefillFillsItAgain)
{
    int32_t flag = 1;
    GiveItemStep give(12);
    ContainerStep container(&flag, &give);
    RefillContainerStep refill;
    run(container);
    EXPECT_EQ(flag, 0);
    EXPECT_EQ(item_count(12), 1);
    // The container leaves the address of its flag here, and the refill step sets that flag back
    // to 1, so a refill follows the container opened last.
    EXPECT_EQ(last_opened_container, &flag);
    run(container);
    EXPECT_EQ(message(), "Empty!");
    dynamic_cast<MessageBox*>(current_screen)->on_char(' ');
    run(refill);
    EXPECT_EQ(flag, 1);
}

TEST_F(Steps, AWarpToTheCurrentMapRebuildsItsObjects)
{
    // Kept only to compare addresses; after the warp it must not be dereferenced.
    const MapObject* brother = world->map_objects().back().get();
    WarpStep warp(9, 2, 3);
    run(warp);
    EXPECT_EQ(world->current_map, 9);
    EXPECT_EQ(world->hero.column, 2);
    EXPECT_EQ(world->hero.row, 3);
    // No extras are registered here, so these are the story's own objects. The count also shows
    // that the list was replaced and not added to.
    ASSERT_EQ(world->map_objects().size(), 4u);
    EXPECT_NE(world->map_objects().back().get(), brother);
}

TEST_F(Steps, WordAndGoldStepsChangeTheStateAndFinish)
{
    hero_state.set_gold(100);
    add_item(51);
    add_item(38);
    add_item(50);
    // The arguments are pairs of word and value: word 40 becomes 2 and word 67 becomes 1.
    SetStoryWordStep words(40, 2, 67, 1);
    // Takes 77 gold, leaving 100 - 77 = 23, and sets word 61 to 1.
    PayGoldStep pay(77, 61);
    TakeItemSetWordStep hand_in(51, 60);
    // Item 46 is not added above, yet item 50 after it is still taken, so a missing item does not
    // stop the step.
    TakeItemsStep take(38, 46, 50);
    ScriptSequence sequence;
    // The list type is spelled out because the four pointers have different types and none could
    // be deduced.
    for (ScriptStep* step : std::initializer_list<ScriptStep*> { &words, &pay, &hand_in, &take })
        sequence.add(*step);
    sequence.run(*world);
    EXPECT_EQ(hero_state.word(40), 2);
    EXPECT_EQ(hero_state.word(67), 1);
    EXPECT_EQ(hero_state.gold(), 23u);
    EXPECT_EQ(hero_state.word(61), 1);
    EXPECT_EQ(hero_state.word(60), 1);
    EXPECT_EQ(item_count(51) + item_count(38) + item_count(50), 0);
    EXPECT_EQ(current_screen, world.get());
}

}

namespace {

TEST_F(Steps, ABattleThatCannotStartParksTheScript)
{
    BattleStep battle;
    GiveItemStep give(12);
    ScriptSequence sequence;
    sequence.add(battle);
    sequence.add(give);
    // The battle step does not finish, so the sequence stays at its first child and the item is
    // not given.
    sequence.run(*world);
    EXPECT_EQ(current_screen, world.get());
    EXPECT_EQ(item_count(12), 0);
}

}
