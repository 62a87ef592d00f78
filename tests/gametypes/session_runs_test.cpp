// Whole sessions, run headless: what each run has built by the time the world enters its first
// map, the screens a player meets in their order, the teardown that leaves no session global
// behind, and the boxes that refuse a session that cannot run.

#include "gametypes/session_runs.h"

#include "battle/battle_screen.h"
#include "battle/session_battles.h"
#include "gametypes/deck_set_up.h"
#include "gametypes/game_type_registry.h"
#include "gametypes/opening_dialogue_window.h"
#include "gametypes/trainers/keyboard_picture.h"
#include "gametypes/trainers/trainer_screens.h"
#include "learning/kanji_decks.h"
#include "learning/story_registries.h"
#include "learning/study_log_files.h"
#include "learning/study_logger.h"
#include "learning/study_record_book.h"
#include "learning/study_registry.h"
#include "render/world_graphics.h"
#include "shell/screens/run_state.h"
#include "shell/screens/transition_screen.h"
#include "shell/windows/help_text_window.h"
#include "shell/windows/item_menus.h"
#include "shell/windows/message_box.h"
#include "shell/windows/system_menu.h"
#include "shell/windows/world_operations.h"
#include "state/hero_state.h"
#include "state/save_files.h"
#include "state/save_slot_record.h"
#include "tests/gametypes/session_driver.h"
#include "world/current_world.h"
#include "world/encounter_triggers.h"
#include "world/map.h"
#include "world/map_content.h"
#include "world/world_screen.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <sys/stat.h>

namespace {

// Which battle screen the session built, with its five battles: a storyless death ends the
// session, a story one wakes the hero.
enum class SessionBattleSet { none, storyless, story, incomplete };

// Tells the states apart by null tests on six globals: the battle screen and five battles. None
// needs all six to be null and a full set needs all six to be there, so a set that is half built
// or half torn down comes out as incomplete, a value that equals none of the tests' expectations.
SessionBattleSet session_battle_set()
{
    const bool none
        = !battle_screen && !forest_battle && !plain_battle && !boat_battle && !water_battle && !zone_battle;
    if (none)
        return SessionBattleSet::none;
    if (!battle_screen || !forest_battle || !plain_battle || !boat_battle || !water_battle || !zone_battle)
        return SessionBattleSet::incomplete;
    // The pointer form of the cast gives null for another outcome type instead of throwing. The
    // two tests above have already ruled out a null battle_screen, so they must stay in front of
    // this line.
    if (dynamic_cast<StoryBattleOutcome*>(&battle_screen->outcome()))
        return SessionBattleSet::story;
    return SessionBattleSet::storyless;
}

// What stood when the world built the objects of a map.
struct MapEntry {
    // The -1 here, in story_variant and in new_game differs from what the tests expect there (9
    // for the map, 0 or 1 for new_game), so a value that was not recorded cannot pass as a right
    // one.
    int map = -1;
    int story_variant = -1;
    bool world_pictures = false;
    StudyRegistry* registry = nullptr;
    bool logger = false;
    bool all_games_log_open = false;
    bool save_log_open = false;
    SessionBattleSet battles = SessionBattleSet::none;
    bool key_caps = false;
    int32_t health = 0;
    int hero_save_number = 0;
    int new_game = -1;
    // The battles' questions reach the trainer screens, and the keyword screen's group window
    // asks the game's keyword deck (none without one).
    bool trainers_installed = false;
    bool group_window_asks_keyword_deck = false;
};

class RecordingContent : public MapContent {
public:
    // The session's globals are cleared again by the time a play function returns, so they are
    // copied here, while the world is being built. The object list is left as it came. The
    // registry is kept as a pointer because the tests compare it with registries that outlive the
    // session.
    void create_objects(const Map& map, std::vector<std::unique_ptr<MapObject>>&) override
    {
        MapEntry entry;
        entry.map = map.number;
        entry.story_variant = ::story_variant;
        entry.world_pictures = world_graphics_loaded;
        entry.registry = current_study_registry;
        entry.logger = study_logger != nullptr;
        entry.all_games_log_open = record_all_file != nullptr;
        entry.save_log_open = record_save_file != nullptr;
        entry.battles = session_battle_set();
        entry.key_caps = key_caps_prepared;
        entry.health = hero_state.word(HeroState::health_word);
        entry.hero_save_number = save_number;
        entry.new_game = new_game_started;
        entry.trainers_installed = question_presenters != nullptr;
        const KanjiKeywordDeck* keyword = current_decks.of<DeckKind::kanji_keyword>();
        // Both sides of the comparison may be null. Without a keyword deck the filter must be
        // null, and with one it must be that deck's own check, so the flag can be expected true
        // for game types of either sort.
        entry.group_window_asks_keyword_deck = trainer_screens.kanji_keyword.group_window.filter
            == (keyword ? keyword->introduced_check() : nullptr);
        entries.push_back(entry);
    }

    std::vector<MapEntry> entries;
};

std::string screen_name(Screen* screen)
{
    // Null has to be handled before the comparison with current_world. Once a session is over
    // current_world is null too, and a null screen would be named "world".
    if (!screen)
        return "none";
    if (screen == current_world)
        return "world";
    if (dynamic_cast<FadeInTransition*>(screen))
        return "fade";
    if (dynamic_cast<HelpTextWindow*>(screen))
        return "key help";
    if (dynamic_cast<OpeningDialogueWindow*>(screen))
        return "opening";
    if (screen == &world_menu)
        return "world menu";
    if (screen == &system_menu)
        return "system menu";
    if (screen == &system_menu.quit_prompt)
        return "quit prompt";
    // A box without text still gets the prefix, so callers can recognise a box by the first five
    // characters of its name whatever it says.
    if (auto* box = dynamic_cast<MessageBox*>(screen))
        return std::string("box: ") + (box->text ? box->text : "");
    return "other";
}

// The player's ways out: ENTER uses the storyless hero's quit item; in a story game ESC opens
// the in-game menu, whose "System Menu" offers "Quit Game" and its prompt. Pages are turned
// with SPACE.
int leave_the_game(Screen* current)
{
    // One call gives one key, chosen from the current screen alone, so no state is kept between
    // calls. Screens without a rule, such as the fade, get 0 and are waited out; if one of them
    // stayed, the driver's time limit would end the session.
    const std::string name = screen_name(current);
    if (name == "key help" || name == "opening")
        return SDLK_SPACE;
    if (name == "world")
        return ::story_variant == 0 ? SDLK_RETURN : SDLK_ESCAPE;
    // Selection 4 is the item to enter. From selection 0 this takes five calls: four answer DOWN,
    // and the fifth finds 4 and answers ENTER.
    if (name == "world menu")
        return world_menu.selection == 4 ? SDLK_RETURN : SDLK_DOWN;
    if (name == "system menu" || name == "quit prompt")
        return SDLK_RETURN;
    // With a start position of 0, rfind can match at index 0 only, which makes this a test for the
    // prefix.
    if (name.rfind("box: ", 0) == 0)
        return SDLK_SPACE;
    return 0;
}

// Every global a session sets is clear again, and no registry points at a deck.
void expect_session_gone(const std::string& name)
{
    EXPECT_TRUE(current_decks.empty()) << name;
    EXPECT_EQ(study_record_book, nullptr) << name;
    EXPECT_EQ(study_logger, nullptr) << name;
    EXPECT_EQ(current_study_registry, nullptr) << name;
    EXPECT_EQ(encounter_builder, nullptr) << name;
    // The registries outlive a session while its decks do not, so a deck pointer left in one of
    // them would dangle when the next session starts.
    EXPECT_EQ(storyless_registry.question_deck(), nullptr) << name;
    EXPECT_EQ(storyless_registry.second_deck(), nullptr) << name;
    for (StoryStudyRegistry* registry : story_registries)
        for (int group = 0; group < category_count; ++group)
            EXPECT_TRUE(registry->main_decks(static_cast<SourceGroup>(group)).empty()) << name;
    EXPECT_EQ(current_world, nullptr) << name;
    // One comparison covers the battle screen and its five battles, since the answer is none just
    // when all six are null.
    EXPECT_EQ(session_battle_set(), SessionBattleSet::none) << name;
    EXPECT_EQ(last_opened_screen, nullptr) << name;
    EXPECT_EQ(record_all_file, nullptr) << name;
    EXPECT_EQ(record_save_file, nullptr) << name;
    EXPECT_FALSE(world_graphics_loaded) << name;
    EXPECT_EQ(world_operations, nullptr) << name;
    EXPECT_EQ(encounter_ground, nullptr) << name;
    EXPECT_EQ(prepared_battles, nullptr) << name;
    // The trainer screens stay in place between sessions. Their owner, item and anchor point at
    // things of the session, so they have to be null before another one begins.
    for (TrainerScreen* screen : trainer_screens.all()) {
        EXPECT_EQ(screen->owner(), nullptr) << name;
        EXPECT_EQ(screen->item(), nullptr) << name;
        EXPECT_EQ(screen->box_anchor(), nullptr) << name;
    }
    EXPECT_EQ(trainer_screens.kanji_keyword.group_window.filter, nullptr) << name;
}

SaveSlotRecord record_of(int number)
{
    // The number is what ties a record to its files: 2 goes with record0002.txt and 0 with
    // quicksave0000.qm. Identifier and label are not set, because the tests pass the game type
    // separately.
    SaveSlotRecord record;
    record.set_position(1);
    record.set_number(number);
    return record;
}

class SessionRunsTest : public testing::Test {
protected:
    // Runs before each test. A failed assertion here keeps the test body from running, so no
    // session is played on a driver that did not start.
    void SetUp() override
    {
        ASSERT_TRUE(session.started());
        session.name_of = screen_name;
        session.script = [this](Screen* current) {
            // Takes the hero's place once, at the first look at the world and before a key can
            // move on from it. The driver calls the script with a current screen only, so this
            // cannot match while both pointers are null.
            if (current == current_world && !world_seen) {
                world_seen = true;
                first_world
                    = { current_world->current_map, current_world->hero_column(), current_world->hero_row() };
            }
            return leave_the_game(current);
        };
        map_content = &content;
    }
    // The global points into this fixture, so it must be cleared before the fixture and its
    // content are destroyed.
    void TearDown() override { map_content = nullptr; }

    const StoryGameType& story_type(const char* title) const
    {
        // A cast to a reference throws std::bad_cast when the title belongs to the other kind of
        // game type, so a mix-up of story and storyless titles ends the test at once.
        return dynamic_cast<const StoryGameType&>(game_type(title));
    }
    const StorylessGameType& storyless_type(const char* title) const
    {
        return dynamic_cast<const StorylessGameType&>(game_type(title));
    }
    const GameType& game_type(const char* title) const
    {
        for (int i = 0; i < registry.count(); ++i)
            if (std::string(registry.at(i)->title()) == title)
                return *registry.at(i);
        // An unknown title is reported as a failure, and the first type is returned so that the
        // reference is still valid.
        ADD_FAILURE() << title;
        return *registry.at(0);
    }
    std::vector<std::string> seen() const { return session.screens_seen; }

    SessionDriver session;
    RecordingContent content;
    // Where the hero stood when the world was first shown.
    bool world_seen = false;
    ArrivalRecord first_world = {};
    GameTypeRegistry registry;
};

}

TEST_F(SessionRunsTest, AStorylessSessionOfASavedGameStandsTheKittedHeroInTheForest)
{
    // Returns once the script has led the hero out, so everything below looks either at values
    // recorded during the session or at what is left after it.
    play_storyless_session(storyless_type("Storyless: Katakana"), record_of(2));

    // The new world builds the farmhouse's objects; the forest has none.
    ASSERT_EQ(content.entries.size(), 1u);
    const MapEntry& forest = content.entries[0];
    // The entry describes the map whose objects were built, 9, while first_world tells where the
    // hero stood, on map 43. The two differ, so both are checked.
    EXPECT_EQ(forest.map, 9);
    EXPECT_EQ(first_world, (ArrivalRecord { 43, 0, 0 }));
    EXPECT_EQ(forest.story_variant, 0);
    EXPECT_TRUE(forest.world_pictures);
    EXPECT_EQ(forest.registry, &storyless_registry);
    EXPECT_TRUE(forest.logger);
    EXPECT_TRUE(forest.all_games_log_open);
    EXPECT_TRUE(forest.save_log_open);
    EXPECT_EQ(forest.battles, SessionBattleSet::storyless);
    EXPECT_TRUE(forest.key_caps);
    EXPECT_EQ(forest.health, 250);
    EXPECT_EQ(forest.hero_save_number, -1) << "nothing of a storyless hero is saved";
    EXPECT_EQ(forest.new_game, 0);
    EXPECT_TRUE(forest.trainers_installed);
    EXPECT_TRUE(forest.group_window_asks_keyword_deck);
    // The file name carries the record's number in four digits: record_of(2) gives 0002.
    EXPECT_TRUE(session.folder.exists("playerdata/record0002.txt"));

    // No menu turns up between the world and the end, because with story variant 0 the script
    // answers the world with ENTER, which leaves at once.
    EXPECT_EQ(seen(), (std::vector<std::string> { "fade", "world" }));
    // The fade from black takes one second.
    ASSERT_EQ(session.times_seen.size(), 2u);
    // Screens are noted between frames, so either time can be a little late. The 30 milliseconds
    // allow for that.
    EXPECT_NEAR(static_cast<double>(session.times_seen[1] - session.times_seen[0]), 1000.0, 30.0);
    EXPECT_EQ(current_screen, nullptr);
    expect_session_gone("storyless");
}

TEST_F(SessionRunsTest, AStorylessSessionWithoutASavedGameOpensNoLogAndHasTheBareHero)
{
    start_storyless_session(storyless_type("Storyless: Hiragana"));
    ASSERT_EQ(content.entries.size(), 1u);
    const MapEntry& forest = content.entries[0];
    EXPECT_EQ(first_world, (ArrivalRecord { 43, 0, 0 }));
    // The hero of a session without a record has 50 health, against 250 in the test above.
    EXPECT_EQ(forest.health, 50);
    EXPECT_FALSE(forest.all_games_log_open);
    EXPECT_FALSE(forest.save_log_open);
    EXPECT_EQ(forest.registry, &storyless_registry);
    EXPECT_EQ(seen(), (std::vector<std::string> { "fade", "world" }));
    // The folder's whole listing is compared, so a log file created and closed again would show up
    // here even though both log pointers were null.
    EXPECT_EQ(session.folder.names("playerdata"), (std::vector<std::string> { "settings.qms" }));
    expect_session_gone("start_new");
}

TEST_F(SessionRunsTest, ANewStoryGameOfSaveZeroShowsTheKeyHelpOverBlackThenTheOpeningDialogue)
{
    // The old history is imported once the logs are open, so its answers reach the new log.
    session.folder.write_text("playerdata/record.txt", "1200000000 eK \xA5\xA2 a\n");
    // The reference is kept because two sessions are played with this type and its story_variant()
    // is compared with the recorded one.
    const StoryGameType& game_type = story_type("Standard (with kana)");
    play_story_session(game_type, record_of(0));

    ASSERT_EQ(content.entries.size(), 1u) << "the hero starts in the farmhouse";
    const MapEntry& farmhouse = content.entries[0];
    EXPECT_EQ(farmhouse.map, 9);
    EXPECT_EQ(farmhouse.story_variant, game_type.story_variant());
    EXPECT_TRUE(farmhouse.world_pictures);
    EXPECT_EQ(farmhouse.registry, story_registries[5]);
    EXPECT_TRUE(farmhouse.all_games_log_open);
    EXPECT_TRUE(farmhouse.save_log_open);
    EXPECT_EQ(farmhouse.battles, SessionBattleSet::story);
    EXPECT_TRUE(farmhouse.key_caps);
    EXPECT_EQ(farmhouse.new_game, 1);
    EXPECT_EQ(farmhouse.hero_save_number, 0);

    // The order follows from the script's keys: SPACE for the help and the opening, ESC in the
    // world, DOWN to selection 4 and ENTER, then ENTER in the system menu and ENTER in the prompt.
    // The fade passes without a key.
    EXPECT_EQ(seen(),
        (std::vector<std::string> {
            "key help", "fade", "opening", "world", "world menu", "system menu", "quit prompt" }));
    // Reads the log anew on each call, so the same check serves after both sessions. It counts
    // occurrences of the word, moving one character past each hit.
    const auto imported_lines = [this] {
        const std::vector<uint8_t> bytes = session.folder.read("playerdata/record_all.txt");
        const std::string log(bytes.begin(), bytes.end());
        int count = 0;
        for (size_t at = log.find("kataroma"); at != std::string::npos; at = log.find("kataroma", at + 1))
            ++count;
        return count;
    };
    EXPECT_EQ(imported_lines(), 1) << "the imported answer was logged";
    expect_session_gone("new story game");

    // Once the all-games log exists the old history is never imported again.
    play_story_session(game_type, record_of(0));
    // Still 1: a second import would add to the count, and a log started afresh would have lost
    // the first session's line.
    EXPECT_EQ(imported_lines(), 1);
    expect_session_gone("second new story game");
}

TEST_F(SessionRunsTest, OnlySaveZeroShowsTheKeyHelpAndALoadedGameWakesWithoutTheOpening)
{
    // A new game of another save number: no key help.
    play_story_session(story_type("Normal (kanji first)"), record_of(3));
    // The same path as a new game of save 0, less the key help in front.
    EXPECT_EQ(seen(),
        (std::vector<std::string> {
            "fade", "opening", "world", "world menu", "system menu", "quit prompt" }));
    expect_session_gone("new game of save 3");

    // A saved game of save 0 resumes at its rest place.
    new_hero_state();
    // The saved state says quicksave at map 9, column 2, row 2, which gives the loaded game a
    // definite place to resume.
    hero_state.set_word(HeroState::rest_kind_word, static_cast<int32_t>(RestKind::quicksave));
    hero_state.set_word(HeroState::rest_map_word, 9);
    hero_state.set_word(HeroState::rest_column_word, 2);
    hero_state.set_word(HeroState::rest_row_word, 2);
    std::vector<uint8_t> bytes;
    // Writes each word as four bytes, lowest first, so 9 becomes 09 00 00 00. The cast to unsigned
    // comes before the shift so that a negative word is split by its bit pattern.
    for (const int32_t word : hero_state.words)
        for (int shift = 0; shift < 32; shift += 8)
            bytes.push_back(static_cast<uint8_t>(static_cast<uint32_t>(word) >> shift));
    // The number in the name matches record_of(0) below. This file is what turns that record from
    // a new game into a loaded one, so it must be written before the session is played.
    session.folder.write("playerdata/quicksave0000.qm", bytes);
    // The driver keeps adding to one list, so without this the first session's screens would stand
    // in front of the second's.
    session.screens_seen.clear();
    // The surface's address is noted between the two sessions. If it is unchanged after the second
    // one, the caps were kept and not drawn into a new surface.
    SDL_Surface* const first_cap = keyboard_pictures.key_caps[0][0].surface();
    ASSERT_NE(first_cap, nullptr) << "the first session drew the key caps";
    play_story_session(story_type("Easy (kanji first)"), record_of(0));
    EXPECT_EQ(
        seen(), (std::vector<std::string> { "fade", "world", "world menu", "system menu", "quit prompt" }));
    ASSERT_FALSE(content.entries.empty());
    EXPECT_EQ(content.entries.back().new_game, 0);
    EXPECT_EQ(keyboard_pictures.key_caps[0][0].surface(), first_cap)
        << "the key caps are drawn once per program run";
    expect_session_gone("loaded game");
}

TEST_F(SessionRunsTest, FiveSessionsInARowLeaveNothingBehind)
{
    // Story and storyless sessions are mixed, with and without a record, so what one kind leaves
    // behind would meet a session of another kind. The driver's time limit runs from its
    // construction and therefore covers all five together.
    const std::function<void()> sessions[] = {
        [&] { play_story_session(story_type("Easy (no kana intro)"), record_of(1)); },
        [&] { play_storyless_session(storyless_type("Storyless: Kanji Recognition"), record_of(2)); },
        [&] { start_storyless_session(storyless_type("Storyless: Best-Guess Kanji Readings")); },
        [&] { play_story_session(story_type("Hard Mode - Kanji Recognition"), record_of(1)); },
        [&] { play_storyless_session(storyless_type("Storyless: Verb Forms"), record_of(4)); },
    };
    int round = 0;
    for (const auto& play : sessions) {
        // As the main loop does before every start menu.
        session_ended = 0;
        // The script records the world only while this is false. Without the reset, the check
        // after the round would pass on the strength of an earlier session.
        world_seen = false;
        play();
        EXPECT_TRUE(world_seen) << round;
        expect_session_gone("session " + std::to_string(round));
        ++round;
    }
    // One entry per session also shows that no session built the map's objects twice or ended
    // before its world was built.
    ASSERT_EQ(content.entries.size(), 5u) << "each new world built the farmhouse's objects";
    for (const MapEntry& entry : content.entries) {
        EXPECT_TRUE(entry.trainers_installed);
        EXPECT_TRUE(entry.group_window_asks_keyword_deck);
    }
}

namespace {

// A game type whose material cannot be built: its question deck is missing.
std::unique_ptr<Deck> no_deck(DeckKind, const KanjiProvider*) { return nullptr; }

class BrokenGameType final : public StorylessGameType {
public:
    bool set_up_decks(int save_number) const override
    {
        const StorylessSetUp set_up = { DeckKind::hiragana, DeckKind::kana_sound };
        // Only the deck maker is replaced. The encounter builder's maker is the ordinary one, so
        // the set-up fails for want of the deck, and its result is handed on unchanged.
        return set_up_storyless_pattern(set_up, save_number, false, { no_deck, make_encounter_builder });
    }
};

class CallerScreen : public Screen {
public:
    void draw() override { }
};

}

TEST_F(SessionRunsTest, ASessionThatCannotRunSaysWhyWithABoxOverItsCallerAndTearsDown)
{
    // A null prepare gives an empty function, which the loop skips; such a case runs on the folder
    // as the case before it left it.
    struct Case {
        const char* name;
        std::function<void(PlayerFolder&)> prepare;
        std::function<void()> play;
        const char* box;
    };
    const StoryGameType& story = story_type("Normal (no kana intro)");
    const StorylessGameType& storyless = storyless_type("Storyless: Grammar Patterns");
    const BrokenGameType broken;
    const auto no_world_file = [this](PlayerFolder& folder) { unlink(folder.path("jad.wad").c_str()); };
    // The case before this one has removed the link, so the 4000 bytes become a plain file in the
    // player folder and do not go through a link to the built data file.
    const auto damaged_world_file
        = [](PlayerFolder& folder) { folder.write("jad.wad", std::vector<uint8_t>(4000, 7)); };
    // Earlier cases may have left a log file under this name, and mkdir fails on a name that is
    // taken, so the file goes first. A folder cannot be opened for writing as a file.
    const auto log_is_a_folder = [](PlayerFolder& folder) {
        unlink(folder.path("playerdata/record0006.txt").c_str());
        mkdir(folder.path("playerdata/record0006.txt").c_str(), 0755);
    };
    // Takes the folder made for the earlier cases away again, so that the all-games log is the one
    // that cannot be opened.
    const auto no_log = [](PlayerFolder& folder) {
        rmdir(folder.path("playerdata/record0006.txt").c_str());
        unlink(folder.path("playerdata/record_all.txt").c_str());
        mkdir(folder.path("playerdata/record_all.txt").c_str(), 0755);
    };
    // The order of the rows matters, because they share one folder. The second relies on the first
    // having removed jad.wad, the fourth puts the link back for those after it, and the seventh
    // needs the folder that the sixth made.
    const Case cases[] = {
        { "story, no jad.wad", no_world_file, [&] { play_story_session(story, record_of(6)); },
            world_file_refusal },
        { "storyless, no jad.wad", nullptr, [&] { play_storyless_session(storyless, record_of(6)); },
            world_file_refusal },
        { "start_new, damaged jad.wad", damaged_world_file, [&] { start_storyless_session(storyless); },
            world_file_refusal },
        { "failed set-up", [this](PlayerFolder&) { session.link_data_file("jad.wad"); },
            [&] { play_storyless_session(broken, record_of(6)); }, set_up_refusal },
        { "failed set-up without a saved game", nullptr, [&] { start_storyless_session(broken); },
            set_up_refusal },
        { "story, per-save log cannot be opened", log_is_a_folder,
            [&] { play_story_session(story, record_of(6)); }, study_logs_refusal },
        { "storyless, per-save log cannot be opened", nullptr,
            [&] { play_storyless_session(storyless, record_of(6)); }, study_logs_refusal },
        { "storyless, all-games log cannot be opened", no_log,
            [&] { play_storyless_session(storyless, record_of(6)); }, study_logs_refusal },
    };
    for (const Case& c : cases) {
        if (c.prepare)
            c.prepare(session.folder);
        CallerScreen caller;
        current_screen = &caller;
        session.screens_seen.clear();
        // Without a script no key is typed, so the refusal box is still open when the play
        // function returns. The driver goes on noting the screens it sees.
        session.script = nullptr;
        c.play();
        EXPECT_EQ(screen_name(current_screen), std::string("box: ") + c.box) << c.name;
        auto* box = dynamic_cast<MessageBox*>(current_screen);
        ASSERT_NE(box, nullptr) << c.name;
        EXPECT_EQ(box->parent, &caller) << c.name;
        for (const std::string& name : seen())
            EXPECT_TRUE(name != "world" && name != "fade") << c.name << ": the world was never shown";
        expect_session_gone(c.name);
        // SPACE closes the box and the caller is current again.
        ScreenDriver::tap(SDLK_SPACE, 0, ' ');
        // The tap only queues the key; the box acts on it in this frame.
        ScreenDriver::step();
        EXPECT_EQ(current_screen, &caller) << c.name;
        // The caller lives for one pass of the loop, so the global must let go of it before it is
        // destroyed.
        current_screen = nullptr;
    }
}
