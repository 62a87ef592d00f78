// The farm house on the real world screen: its objects, the bed's rest prompt that saves the game,
// the brother's bed, the cooking fire's meals and the brother's errands.

#include "shell/screens/transition_screen.h"
#include "shell/windows/quit_screen.h"
#include "shell/windows/yes_no_prompt.h"
#include "state/inventory.h"
#include "story/farm_speeches.h"
#include "tests/story/story_fixture.h"
#include "world/map_object_kinds.h"

#include <typeinfo>

namespace {

using namespace story_fixture;

// Helpers for the two speeches that several tests open. Both place the hero next to the target,
// facing it, press space and return the text. Reading the speech also brings it to its end, after
// which the world is the current screen again.
class FarmHouse : public StoryWorldTest {
protected:
    // The fire's speech as it opens now.
    std::string open_fire()
    {
        // The fire occupies tile (3, 2), so the hero stands right below it and looks up.
        stand_at(3, 3, Direction::up);
        press_space();
        return speech_text();
    }
    // The brother's speech, with the brother fetched in front of the hero.
    std::string talk_to_brother()
    {
        stand_at(4, 3, Direction::right);
        // The brother is built last, which makes him the back of the object list.
        auto* brother = dynamic_cast<WanderingNpc*>(world->map_objects().back().get());
        // He wanders by himself, so a step under way is stopped before he is put on the tile to
        // the hero's right. Otherwise he could be between two tiles, or gone, when space is
        // pressed.
        brother->walking = false;
        brother->pixels_walked = 0;
        brother->wander_countdown = 1000; // he stays for the talk
        brother->set_tile(5, 3);
        press_space();
        return speech_text();
    }
};

// Reduces each run of spaces to one, so that the padding in the speeches need not be repeated in
// the expected texts. "a   b" becomes "a b"; a space is dropped when the last character kept is a
// space as well.
std::string collapsed(std::string text)
{
    std::string out;
    for (const char c : text)
        if (!(c == ' ' && !out.empty() && out.back() == ' '))
            out += c;
    return out;
}

TEST_F(FarmHouse, ItHoldsTheBedTheFireTheBrothersBedAndTheBrotherInBuildOrder)
{
    ASSERT_EQ(world->current_map, 9);
    const auto& objects = world->map_objects();
    ASSERT_EQ(objects.size(), 4u);
    const auto* bed = dynamic_cast<const TileTrigger*>(objects[0].get());
    const auto* fire = dynamic_cast<const BlinkingProp*>(objects[1].get());
    const auto* brothers_bed = dynamic_cast<const TileTrigger*>(objects[2].get());
    const auto* brother = dynamic_cast<const WanderingNpc*>(objects[3].get());
    // A failed cast gives null, so all four are checked before any is used.
    ASSERT_TRUE(bed && fire && brothers_bed && brother);
    EXPECT_TRUE(bed->triggers_at(1, 2));
    EXPECT_TRUE(fire->occupies(3, 2));
    EXPECT_EQ(fire->frame_table, prop_frame_tables[6].data());
    EXPECT_TRUE(brothers_bed->triggers_at(5, 2));
    EXPECT_EQ(brother->column, 5);
    EXPECT_EQ(brother->row, 3);
    EXPECT_EQ(brother->facing, Direction::left);
    EXPECT_EQ(brother->frame_table, character_frame_tables[2].data());
    EXPECT_EQ(brother->highest_column, 1000);
}

TEST_F(FarmHouse, TheBedAsksToRestAndYesWritesTheSave)
{
    hero_state.set_gold(35);
    stand_at(1, 3, Direction::up);
    // The step from (1, 3) up to (1, 2) lands on the bed's tile and sets off its trigger.
    walk(Direction::up);
    auto* prompt = dynamic_cast<YesNoPrompt*>(current_screen);
    ASSERT_NE(prompt, nullptr);
    EXPECT_STREQ(prompt->text, "    Rest now?");
    EXPECT_EQ(prompt->choice, YesNoPrompt::yes);
    EXPECT_EQ(prompt->parent, world.get());
    // Asking alone saves nothing; the file appears with the answer.
    EXPECT_FALSE(folder.exists("playerdata/savestate0007.qm"));

    // "Yes" is chosen beforehand, so Enter accepts it without moving the choice.
    prompt->on_char('\r');
    EXPECT_EQ(hero_state.rest_kind(), RestKind::free_bed);
    EXPECT_EQ(hero_state.rest_map(), 9);
    // The rest place is the bed's own tile (1, 2), not (1, 3) from which the hero came.
    EXPECT_EQ(hero_state.rest_column(), 1);
    EXPECT_EQ(hero_state.rest_row(), 2);
    const std::vector<uint8_t> save = folder.read("playerdata/savestate0007.qm");
    ASSERT_EQ(save.size(), 4096u);
    // Words are stored in four bytes with the lowest first, so a small value such as 35 can be
    // read from the first byte of its word.
    EXPECT_EQ(save[HeroState::rest_kind_word * 4], 1);
    EXPECT_EQ(save[HeroState::gold_word * 4], 35);
    // The farewell fades in over the world.
    auto* fade = dynamic_cast<BlendTransition*>(current_screen);
    ASSERT_NE(fade, nullptr);
    auto* farewell = dynamic_cast<QuitScreen*>(fade->target());
    ASSERT_NE(farewell, nullptr);
    EXPECT_STREQ(farewell->text, "Thanks for playing.  Come back soon!");
}

TEST_F(FarmHouse, NoOrEscAtTheBedOnlyCloseThePrompt)
{
    // 27 is the Esc key; 0 is no key but picks the way through "No".
    for (const int key : { 27, 0 }) {
        // Both rounds start from the world screen and walk onto the bed anew, so the second does
        // not depend on how the first closed its prompt.
        current_screen = world.get();
        stand_at(1, 3, Direction::up);
        walk(Direction::up);
        auto* prompt = dynamic_cast<YesNoPrompt*>(current_screen);
        ASSERT_NE(prompt, nullptr);
        if (key == 27) {
            prompt->on_char(27);
        } else {
            // The prompt opens on "Yes", so the choice has to move before space accepts it.
            prompt->on_char(9); // TAB to "No"
            prompt->on_char(' ');
        }
        EXPECT_EQ(current_screen, world.get());
        EXPECT_EQ(hero_state.rest_kind(), RestKind::none);
        EXPECT_FALSE(folder.exists("playerdata/savestate0007.qm"));
    }
}

TEST_F(FarmHouse, TheBrothersBedIsHis)
{
    // This is the tile where the brother starts, directly below his bed.
    stand_at(5, 3, Direction::up);
    // The brother stands aside.
    dynamic_cast<WanderingNpc*>(world->map_objects().back().get())->set_tile(4, 4);
    walk(Direction::up);
    auto* speech = dynamic_cast<TalkWindow*>(current_screen);
    ASSERT_NE(speech, nullptr);
    // Taken before speech_text, which runs the speech through and closes it.
    EXPECT_EQ(speech->page_count, 1);
    EXPECT_EQ(speech_text(), "Hey! That one's MY bed!");
    EXPECT_EQ(current_screen, world.get());
}

TEST_F(FarmHouse, TheFireServesTheStagesDishUpToThreeMealsADay)
{
    struct Case {
        int32_t stage, meals, health;
        const char* text; // null: a fixed text of the speech
        int32_t health_after, meals_after;
    };
    // The meals already eaten name the next one: 0 breakfast, 1 lunch, 2 supper, and at 3 the fire
    // refuses. Below 100, health rises to 100, as 50 and 99 do. From 100 on the gain is small: 100
    // goes to 107 at stage 3, and 124 goes to 125 at stage 7. When the hero is full depends on the
    // stage, since 101 is refused at stage 1 while 124 still eats at stage 7.
    const Case cases[] = {
        { 0, 0, 50, "Roast potatoes for breakfast again?", 100, 1 },
        { 0, 1, 99, "Roast potatoes for lunch again?", 100, 2 },
        { 3, 2, 100, "Potato-vegetable soup for supper again?", 107, 3 },
        { 7, 0, 124, "Fish for breakfast again?", 125, 1 },
        { 1, 0, 101, nullptr, 101, 0 }, // full: not hungry
        { 7, 3, 10, nullptr, 10, 3 }, // the fourth meal is refused whatever the health
    };
    for (const Case& c : cases) {
        // Stage, meals and health are all set again for each case, because the meal before has
        // changed two of them.
        hero_state.set_word(HeroState::errand_stage_word, c.stage);
        hero_state.set_word(HeroState::meals_word, c.meals);
        hero_state.set_health(static_cast<uint32_t>(c.health));
        const std::string text = collapsed(open_fire());
        if (c.text)
            EXPECT_EQ(text, c.text) << c.stage << " " << c.meals;
        else
            EXPECT_EQ(text.find("again?"), std::string::npos) << text;
        EXPECT_EQ(hero_state.health(), static_cast<uint32_t>(c.health_after)) << c.stage << " " << c.meals;
        EXPECT_EQ(hero_state.meals(), c.meals_after);
        EXPECT_EQ(current_screen, world.get());
    }
}

TEST_F(FarmHouse, TheBrotherTakesOneWantedGoodAndRaisesTheStage)
{
    // Both goods are carried from the start, so it is the stage and not the bag that decides which
    // one is taken.
    add_item(11); // kitchen oil
    add_item(12); // salt, wanted only at the next stage
    add_item(12);
    std::string text = collapsed(talk_to_brother());
    // Searching backwards from position 0 can match only at the start, so this tests how the text
    // begins, whatever follows.
    EXPECT_EQ(text.rfind("Oh, you brought some oil!", 0), 0u) << text;
    EXPECT_EQ(hero_state.errand_stage(), 1);
    EXPECT_EQ(item_count(11), 0);
    EXPECT_EQ(item_count(12), 2);

    // The second talk finds stage 1, at which salt is wanted. One of the two is taken, and one
    // talk raises the stage by one.
    text = collapsed(talk_to_brother());
    EXPECT_EQ(text.rfind("Oh, you brought salt!", 0), 0u) << text;
    EXPECT_EQ(hero_state.errand_stage(), 2);
    EXPECT_EQ(item_count(12), 1);
}

TEST_F(FarmHouse, AGoodInTheToolbagCountsAndTheReaderWondersAboutReading)
{
    hero_state.set_word(HeroState::errand_stage_word, 6);
    add_item(22); // the toolbag
    // Item 17 is placed in the bag and not added to the goods carried directly, so the brother
    // must look into the bag and take it from there.
    hero_state.set_toolbag_item(0, 17); // the fishing rod, as the bag would hold it
    hero_state.set_word(HeroState::stage_4_word, 1);
    std::string text = collapsed(talk_to_brother());
    EXPECT_EQ(text.rfind("Oh, you brought a fishing rod!", 0), 0u) << text;
    EXPECT_EQ(item_count(17), 0);
    EXPECT_EQ(hero_state.errand_stage(), 7);
    // Nothing is wanted any more: the reader hears three pages about reading, every time.
    for (int i = 0; i < 5; ++i) {
        text = collapsed(talk_to_brother());
        EXPECT_EQ(text,
            "Reading? What is reading, anyway? | And what is it good for? | I just don't understand it.");
    }
    EXPECT_EQ(hero_state.errand_stage(), 7);
}

TEST_F(FarmHouse, TheBrothersRemarksAtTheLastStageNeverTakeAnything)
{
    hero_state.set_word(HeroState::errand_stage_word, 7);
    // The good he wanted at stage 6. At stage 7 it must stay with the hero, however often they
    // talk.
    add_item(17);
    bool heard_hint = false;
    // The remarks vary, so one talk proves little: 40 give the fishing remark ample chance to turn
    // up while checking each time that nothing is taken.
    for (int i = 0; i < 40; ++i) {
        const std::string text = collapsed(talk_to_brother());
        EXPECT_EQ(text.find("Oh, you brought"), std::string::npos);
        heard_hint = heard_hint || text.find("I love fishing!") == 0;
    }
    EXPECT_TRUE(heard_hint);
    EXPECT_EQ(item_count(17), 1);
    EXPECT_EQ(hero_state.errand_stage(), 7);
}

TEST_F(FarmHouse, EnteringTheHouseAgainBuildsItsObjectsAfresh)
{
    auto* brother = dynamic_cast<WanderingNpc*>(world->map_objects().back().get());
    // Moved away from his starting tile, so that finding him there again shows a new build and not
    // the old object.
    brother->set_tile(1, 4);
    ASSERT_TRUE(world->enter_map({ 9, 3, 4 }));
    ASSERT_EQ(world->map_objects().size(), 4u);
    // Fetched again, because the earlier pointer belongs to the objects from before the map was
    // entered.
    brother = dynamic_cast<WanderingNpc*>(world->map_objects().back().get());
    EXPECT_EQ(brother->column, 5);
    EXPECT_EQ(brother->row, 3);
}

}
