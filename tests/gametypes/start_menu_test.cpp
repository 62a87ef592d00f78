/*
 * Drives the start menu with strings of keys and checks the screens it opens, the boxes it answers
 * with and the bytes it leaves in the saved-games list. Tests lay out a list of 128-byte records
 * in a player folder, open a menu and send keys, one to a frame. After each key the fixture stands
 * in for the main loop: if the screen below is current again and no quit was requested, it builds
 * a new menu. One string can therefore run through several menus, and pointers to an earlier menu
 * no longer hold. The file must be in place before open_menu when a test is about the entries
 * offered.
 */
#include "gametypes/start_menu.h"

#include "gametypes/session_runs.h"
#include "shell/screens/keyboard.h"
#include "shell/windows/message_box.h"
#include "tests/shell/screens/driver/screen_driver.h"
#include "tests/support/player_folder.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <random>
#include <sys/stat.h>

namespace {

// The test folders hold no "jad.wad", so every session that is started refuses to run with
// this box: the box is the sign that the chosen game was started.
constexpr const char* session_refused = world_file_refusal;

// The order is the menu's own from top to bottom. Tests name entries by their index here, so
// moving one would change what their numbers mean.
const char* const all_entries[] = { "Continue Game Last Played", "Select Other Saved Game",
    "Start a New Game", "Remove Saved Game From List", "Recover Removed Save Game", "Exit Quillmoor" };

// One stored record.
struct Stored {
    // Place in the list, stored in the record's first byte: 1 is the game played last, and 0 means
    // removed from the list but still in the file.
    int position;
    const char* identifier = "QMR R000 Kanji and Readings";
    const char* label = "";
};

// The number is passed apart from the rest because store derives it from the record's index. The
// setters fill the record, and its raw bytes are what goes into the file.
std::vector<uint8_t> record_bytes(const Stored& stored, int number)
{
    SaveSlotRecord record;
    record.set_position(stored.position);
    record.set_identifier(stored.identifier);
    record.set_number(number);
    record.set_label(stored.label);
    return std::vector<uint8_t>(record.bytes, record.bytes + SaveSlotRecord::size);
}

// The screen the main loop opens every start menu over.
class BelowScreen : public Screen {
public:
    void draw() override { }
};

class StartMenuTest : public testing::Test {
protected:
    void SetUp() override
    {
        // No menu is opened here, since a test first has to write the list that the menu is to
        // read.
        ASSERT_TRUE(driver.started());
        current_screen = &below;
    }

    // Records numbered from 0 in file order.
    void store(const std::vector<Stored>& records) const
    {
        std::vector<uint8_t> bytes;
        for (size_t i = 0; i < records.size(); ++i) {
            // The index becomes the record's number, whatever its position: with positions 3, 1, 2
            // the record numbered 0 stands on place 3.
            const std::vector<uint8_t> record = record_bytes(records[i], static_cast<int>(i));
            bytes.insert(bytes.end(), record.begin(), record.end());
        }
        folder.write("playerdata/games.list", bytes);
    }
    std::vector<uint8_t> stored_bytes() const { return folder.read("playerdata/games.list"); }
    std::vector<int> stored_positions() const
    {
        std::vector<int> positions;
        const std::vector<uint8_t> bytes = stored_bytes();
        // Steps by whole records and reads the position byte of each. The condition leaves out an
        // incomplete tail: 612 bytes give four positions, and the last 100 bytes are passed over.
        for (size_t i = 0; i + SaveSlotRecord::size <= bytes.size(); i += SaveSlotRecord::size)
            positions.push_back(bytes[i]);
        return positions;
    }

    // What the main loop does on each pass: a new menu over the screen below.
    void open_menu()
    {
        // The old menu is destroyed before the new one is built, and the global may still point at
        // it or at one of its screens. It is set to the screen below before the new menu opens.
        menu.reset();
        menu = std::make_unique<StartMenu>();
        current_screen = &below;
        menu->open_over(&below);
    }

    std::vector<std::string> entries() const
    {
        std::vector<std::string> texts;
        for (int i = 0; i < menu->entry_count; ++i)
            texts.push_back(menu->entries[i]);
        return texts;
    }

    // One key handled in one frame step; when the screen below becomes current the main loop
    // builds a fresh menu, as it does.
    void key(int sym, int unicode = 0)
    {
        ScreenDriver::tap(sym, 0, unicode);
        ScreenDriver::step();
        // Screens opened over the menu itself return to it and do not come through here, so that
        // menu keeps its selection. Screens opened over the one below end in a new menu with the
        // first entry selected.
        if (current_screen == &below && quit_requested == 0)
            open_menu();
    }
    // 'U' 'D' 'L' 'R' the arrows, 'E' Enter, 'X' ESC, 'B' backspace; other characters are typed.
    void keys(const std::string& sequence)
    {
        // The seven capitals are commands and cannot be typed as text: in a label "BB" means two
        // backspaces. Other characters are sent with their code as both key and typed character,
        // while arrows carry no character.
        for (const char c : sequence) {
            switch (c) {
            case 'U':
                key(SDLK_UP);
                break;
            case 'D':
                key(SDLK_DOWN);
                break;
            case 'L':
                key(SDLK_LEFT);
                break;
            case 'R':
                key(SDLK_RIGHT);
                break;
            case 'E':
                key(SDLK_RETURN, '\r');
                break;
            case 'X':
                key(SDLK_ESCAPE, 27);
                break;
            case 'B':
                key(SDLK_BACKSPACE, 8);
                break;
            default:
                key(c, c);
            }
        }
    }

    // The text of the message box on top, or "" when none is.
    static std::string box_text()
    {
        // The cast gives null for another kind of screen and for no screen at all, so this can be
        // called at any point of a test.
        const auto* box = dynamic_cast<MessageBox*>(current_screen);
        return box && box->text ? box->text : "";
    }

    PlayerFolder folder;
    ScreenDriver driver;
    BelowScreen below;
    // Declared last and so destroyed first, while the screen it was opened over still exists.
    std::unique_ptr<StartMenu> menu;
};

}

TEST_F(StartMenuTest, OffersTheEntriesTheListedAndStoredRecordsAllow)
{
    struct Case {
        const char* name;
        std::vector<Stored> records;
        std::vector<int> shown; // indexes into all_entries
        int top;
    };
    // The top moves up by 8 for each entry: 284 - 8 * entries, so 2 entries start at 268 and 6 at
    // 236. Select and Remove need two games with a place, Recover needs one without. A game on
    // place 17 counts as having a place and is not offered for recovery.
    const Case cases[] = {
        { "no list", {}, { 2, 5 }, 268 },
        { "one listed", { { 1 } }, { 0, 2, 5 }, 260 },
        { "two listed", { { 1 }, { 2 } }, { 0, 1, 2, 3, 5 }, 244 },
        { "two listed and one removed", { { 1 }, { 0 }, { 2 } }, { 0, 1, 2, 3, 4, 5 }, 236 },
        { "one listed and one removed", { { 0 }, { 1 } }, { 0, 2, 4, 5 }, 252 },
        { "only removed", { { 0 }, { 0 } }, { 2, 4, 5 }, 260 },
        { "one held behind the list", { { 1 }, { 17 } }, { 0, 1, 2, 3, 5 }, 244 },
    };
    for (const Case& test : cases) {
        // Removing the file tests a list that is absent, where store would have written an empty
        // one.
        if (test.records.empty())
            remove(folder.path("playerdata/games.list").c_str());
        else
            store(test.records);
        open_menu();
        std::vector<std::string> expected;
        for (const int shown : test.shown)
            expected.push_back(all_entries[shown]);
        EXPECT_EQ(entries(), expected) << test.name;
        EXPECT_EQ(menu->rows, static_cast<int>(expected.size())) << test.name;
        EXPECT_EQ(menu->x, 160);
        EXPECT_EQ(menu->columns, 28);
        EXPECT_EQ(menu->y, test.top) << test.name;
        EXPECT_EQ(current_screen, menu.get()) << test.name;
    }
}

TEST_F(StartMenuTest, ANewGameIsChosenLabelledWrittenAndStarted)
{
    open_menu();
    // With no list the menu starts with "Start a New Game", so ENTER alone opens the categories.
    keys("E");
    auto* category_menu = dynamic_cast<CategoryMenu*>(current_screen);
    ASSERT_NE(category_menu, nullptr);
    EXPECT_EQ(category_menu->parent, &below) << "sub-screens open over the screen below the menu";

    // The four categories list 2, 7, 4 and 13 game types.
    struct Category {
        // The keys from the first category to this one. ESC keeps the category menu's selection,
        // so back has to undo them before the next round.
        std::string moves;
        std::string back;
        std::vector<std::string> titles;
    };
    const Category categories[] = {
        { "", "", { "Standard (with kana)", "Standard (no kana)" } },
        { "D", "U",
            { "Storyless: Katakana", "Storyless: Katakana Word Primer", "Storyless: Hiragana",
                "Storyless: Hiragana Word Primer", "Storyless: Romaji-Kana Entry",
                "Storyless: Kana Touchtyping", "Storyless: Text Entry Grammar" } },
        { "DD", "UU",
            { "Hard Mode - Kanji Recognition", "Hard Mode - Best-Guess Kanji Readings",
                "Hard Mode - Special Word Readings", "Hard Mode - Regular Reading Words" } },
    };
    for (const auto& [moves, back, titles] : categories) {
        keys(moves + "E");
        auto* chooser = dynamic_cast<GameTypeChooser*>(current_screen);
        ASSERT_NE(chooser, nullptr) << moves;
        ASSERT_EQ(chooser->entry_count, static_cast<int>(titles.size())) << moves;
        EXPECT_EQ(chooser->rows, chooser->entry_count);
        for (int i = 0; i < chooser->entry_count; ++i)
            EXPECT_EQ(chooser->entries[i], titles[static_cast<size_t>(i)]) << moves;
        keys("X");
        // The same category menu is current again, not a new one, which is why the pointer taken
        // above can be used for the whole loop.
        ASSERT_EQ(current_screen, category_menu) << "ESC goes back to the categories";
        keys(back);
    }
    // UP on the first category wraps round to the fourth and last.
    keys("UE");
    auto* chooser = dynamic_cast<GameTypeChooser*>(current_screen);
    ASSERT_NE(chooser, nullptr);
    ASSERT_EQ(chooser->entry_count, 13);
    EXPECT_STREQ(chooser->entries[12], "Original Easy Mode");

    // The description beside the list follows the selection.
    keys("U");
    chooser->prepare_descriptions();
    ASSERT_NE(chooser->description(12), nullptr);
    EXPECT_EQ(strncmp(chooser->description(12)->line(0), "This was meant to be", 20), 0);
    // The thirteen entries have indexes 0 to 12, so 13 is the first one past the end, and it has
    // no description.
    EXPECT_EQ(chooser->description(13), nullptr);

    keys("E");
    auto* prompt = dynamic_cast<SaveLabelPrompt*>(current_screen);
    ASSERT_NE(prompt, nullptr);
    EXPECT_EQ(prompt->parent, &below) << "the chooser and the category menu have closed";
    // Letters, digits and ! ' , - . _ and space are taken; "?" is not; backspace takes one back.
    keys("My game?! 1-2,3'x._zBB");
    // The "?" is dropped as it is typed, and the two backspaces take back "z" and "_", so the text
    // ends at the full stop.
    EXPECT_STREQ(prompt->label, "My game! 1-2,3'x.");
    keys("E");
    EXPECT_EQ(box_text(), session_refused);

    const std::vector<uint8_t> bytes = stored_bytes();
    ASSERT_EQ(bytes.size(), 128u);
    SaveSlotRecord written;
    memcpy(written.bytes, bytes.data(), 128);
    EXPECT_EQ(written.position(), 1);
    // The file keeps an identifier of the game type and not the title in the chooser, which was
    // "Original Easy Mode".
    EXPECT_EQ(written.identifier(), "QMR R000 Language Basics");
    EXPECT_EQ(written.number(), 0);
    EXPECT_EQ(written.label(), "My game! 1-2,3'x.");

    keys(" ");
    // Closing the box leads to the screen below, so these are the entries of a new menu that has
    // read the one record just written.
    EXPECT_EQ(entries(), (std::vector<std::string> { all_entries[0], all_entries[2], all_entries[5] }));
}

TEST_F(StartMenuTest, TheLabelTakesThirtyCharactersAndEscWritesNothing)
{
    store({ { 1 }, { 0 }, { 2 } });
    const std::vector<uint8_t> before = stored_bytes();
    open_menu();
    // DD reaches "Start a New Game"; the three ENTERs then open the categories, take the first
    // category and take its first game type.
    keys("DDEEE");
    auto* prompt = dynamic_cast<SaveLabelPrompt*>(current_screen);
    ASSERT_NE(prompt, nullptr);
    keys("B");
    EXPECT_STREQ(prompt->label, "") << "backspace on an empty label does nothing";
    keys("abcdefghijklmnopqrstuvwxyz0123456789");
    // 26 letters and four digits make 30, and the six digits after them are ignored.
    EXPECT_STREQ(prompt->label, "abcdefghijklmnopqrstuvwxyz0123");
    keys("X");
    EXPECT_EQ(current_screen, menu.get()) << "ESC leads to a new start menu";
    EXPECT_EQ(stored_bytes(), before);

    // Opening the prompt again starts from an empty label; an empty label is a label too.
    keys("DDEEE");
    prompt = dynamic_cast<SaveLabelPrompt*>(current_screen);
    ASSERT_NE(prompt, nullptr);
    EXPECT_STREQ(prompt->label, "");
    keys("E");
    EXPECT_EQ(box_text(), session_refused);
    // Three records held, so the new game is number 3 on place 1.
    EXPECT_EQ(stored_positions(), (std::vector<int> { 2, 0, 3, 1 }));
    // Record 3 starts at 3 * 128. Its number fills bytes 60 to 63 with no terminator, and the
    // label follows at 64, where a zero byte means an empty one.
    const std::vector<uint8_t> bytes = stored_bytes();
    EXPECT_EQ(std::string(bytes.begin() + 3 * 128 + 60, bytes.begin() + 3 * 128 + 64), "0003");
    EXPECT_EQ(bytes[3 * 128 + 64], 0);
}

TEST_F(StartMenuTest, ContinuePlaysTheMostRecentGameWithoutWriting)
{
    store({ { 2, "Dunmarrow Wild wapuro" }, { 1, "QMR R000 Easy sidekana" } });
    const std::vector<uint8_t> before = stored_bytes();
    open_menu();
    keys("E");
    EXPECT_EQ(box_text(), session_refused);
    // The game continued is on place 1 already, so there is nothing to reorder.
    EXPECT_EQ(stored_bytes(), before);
    keys(" ");
    EXPECT_EQ(current_screen, menu.get()) << "the box returns to the menu it was opened over";
}

TEST_F(StartMenuTest, SelectingAnotherGameMakesItTheMostRecent)
{
    // File order and places differ on purpose, so a list shown in file order would fail. The
    // fourth record has position 0 and must not appear.
    store({ { 3, "QMR R000 Easy sidekana", "Third" }, { 1, "Dunmarrow Wild wapuro", "First" },
        { 2, "Dunmarrow Wild kanatype", "Second" }, { 0, "Dunmarrow Wild kanatype", "Gone" } });
    open_menu();
    keys("DE");
    auto* list = dynamic_cast<SelectSavedGameList*>(current_screen);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->parent, &below);
    ASSERT_EQ(list->entry_count, 3);
    EXPECT_EQ(list->rows, 16);
    // Two lines per record, place 1 first.
    const char* const shown[][2] = {
        { "0001  First", "   Storyless: Romaji-Kana Entry" },
        { "0002  Second", "   Storyless: Kana Touchtyping" },
        { "0000  Third", "   Easy (kanji first)" },
    };
    for (int i = 0; i < 3; ++i) {
        EXPECT_STREQ(list->pairs[i].first, shown[i][0]);
        EXPECT_STREQ(list->pairs[i].second, shown[i][1]);
    }
    keys("DDE");
    EXPECT_EQ(box_text(), session_refused);
    // The game from place 3 goes to 1, those from 1 and 2 move back by one, and the removed record
    // keeps its 0.
    EXPECT_EQ(stored_positions(), (std::vector<int> { 1, 2, 3, 0 }));
}

TEST_F(StartMenuTest, RemovingAsksWithNoSelectedAndUnlistsTheRecord)
{
    store({ { 1, "QMR R000 Easy sidekana", "A" }, { 2, "QMR R000 Easy sidekana", "B" },
        { 3, "QMR R000 Easy sidekana", "C" } });
    const std::vector<uint8_t> before = stored_bytes();
    open_menu();
    keys("DDDE");
    ASSERT_NE(dynamic_cast<RemoveSavedGameList*>(current_screen), nullptr);
    keys("DE");
    auto* prompt = dynamic_cast<RemoveConfirmPrompt*>(current_screen);
    ASSERT_NE(prompt, nullptr);
    EXPECT_STREQ(prompt->text, "Really delete saved game?");
    // ENTER pressed straight away must do no harm, so the prompt opens on No.
    EXPECT_EQ(prompt->choice, YesNoPrompt::no);
    EXPECT_EQ(prompt->parent, &below);
    keys("E");
    EXPECT_EQ(current_screen, menu.get());
    EXPECT_EQ(stored_bytes(), before) << "No removes nothing";

    // DDDE opens the list again, DE picks the second game, and L moves from No to Yes before the
    // last ENTER.
    keys("DDDEDELE");
    EXPECT_EQ(current_screen, menu.get());
    // The record stays in the file, unlisted; the places behind it close up.
    EXPECT_EQ(stored_positions(), (std::vector<int> { 1, 0, 2 }));
    EXPECT_EQ(entries().size(), 6u) << "now something can be recovered";
}

TEST_F(StartMenuTest, RecoveringListsEveryRecordSixteenToAPageAndRelistsTheChosenOne)
{
    std::vector<Stored> records;
    for (int i = 0; i < 40; ++i)
        records.push_back({ i < 3 ? i + 1 : 0, "QMR R000 Easy sidekana", "Game" });
    store(records);
    open_menu();
    // Three records have a place and 37 have none, so the menu offers its full six entries and
    // Recover is the fifth.
    keys("DDDDE");
    auto* list = dynamic_cast<RecoverSavedGameList*>(current_screen);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->entry_count, 40);
    EXPECT_EQ(list->rows, 16);
    EXPECT_STREQ(list->pairs[39].first, "0039  Game");
    EXPECT_STREQ(list->pairs[0].first, "0000  Game") << "file order, listed or not";
    // RIGHT and LEFT turn pages, UP and DOWN move by one record.
    keys("R");
    EXPECT_EQ(list->selection, 16);
    // From 16 the first RIGHT goes to 32, the start of the last page, which holds eight records;
    // the second wraps to 0.
    keys("RR");
    EXPECT_EQ(list->selection, 0);
    // LEFT wraps from the first page to 32, and DOWN goes one further.
    keys("LD");
    EXPECT_EQ(list->selection, 33);
    keys("E");
    EXPECT_EQ(box_text(), session_refused);
    std::vector<int> expected(40, 0);
    expected[0] = 2;
    expected[1] = 3;
    expected[2] = 4;
    expected[33] = 1;
    EXPECT_EQ(stored_positions(), expected);

    // A listed record chosen here moves to the front like a selected one.
    keys(" DDDDE");
    ASSERT_NE(dynamic_cast<RecoverSavedGameList*>(current_screen), nullptr);
    keys("DDE");
    // Record 2 was on place 4 and goes to 1. The three that stood before it, records 33, 0 and 1,
    // each move back by one.
    expected[0] = 3;
    expected[1] = 4;
    expected[2] = 1;
    expected[33] = 2;
    EXPECT_EQ(stored_positions(), expected);
}

TEST_F(StartMenuTest, EscInAnySubListReturnsToAFreshMenu)
{
    store({ { 1 }, { 2 }, { 0 } });
    for (const char* keys_to_list : { "DE", "DDDE", "DDDDE", "DDE" }) {
        open_menu();
        keys(keys_to_list);
        ASSERT_NE(current_screen, menu.get()) << keys_to_list;
        keys("X");
        EXPECT_EQ(current_screen, menu.get()) << keys_to_list;
        // A selection of 0 shows that the menu is new, because the old one would still have its
        // selection on the entry that was chosen.
        EXPECT_EQ(menu->selection, 0) << keys_to_list;
    }
}

TEST_F(StartMenuTest, EachChoiceReadsTheFileAgainAndAnswersWithItsBox)
{
    // The file is written twice, before the menu is opened and again before the keys, so the
    // entries come from at_build and the answer has to come from at_choice.
    struct Case {
        const char* name;
        std::vector<Stored> at_build;
        std::vector<Stored> at_choice;
        const char* keys;
        const char* box;
    };
    std::vector<Stored> sixteen;
    for (int i = 1; i <= 16; ++i)
        sixteen.push_back({ i });
    std::vector<Stored> sixteen_and_removed = sixteen;
    sixteen_and_removed.push_back({ 0 });
    std::vector<Stored> fifteen(sixteen.begin(), sixteen.begin() + 15);
    // The keys count the entries offered for at_build. DDE means Start with sixteen listed, but
    // Recover where one game is listed and one removed, since Select and Remove are then not
    // shown.
    const Case cases[] = {
        { "continue, all removed since", { { 1 } }, { { 0 } }, "E", "There are no saved games." },
        { "select, all removed since", { { 1 }, { 2 } }, { { 0 }, { 0 } }, "DE",
            "There are no saved games." },
        { "new game with 16 listed", sixteen, sixteen, "DDE", "There are no free slots." },
        { "remove the only save", { { 1 }, { 2 } }, { { 1 }, { 0 } }, "DDDE",
            "Can't remove your only save!" },
        { "remove, none listed", { { 1 }, { 2 } }, { { 0 }, { 0 } }, "DDDE", "There are no saved games." },
        { "recover, nothing removed since", { { 1 }, { 0 } }, { { 1 }, { 2 } }, "DDE",
            "No games that need recovery!" },
        { "recover with 16 listed", sixteen_and_removed, sixteen_and_removed, "DDDDE",
            "There are no free slots." },
    };
    for (const Case& test : cases) {
        store(test.at_build);
        open_menu();
        store(test.at_choice);
        keys(test.keys);
        EXPECT_EQ(box_text(), test.box) << test.name;
        const auto* box = dynamic_cast<MessageBox*>(current_screen);
        ASSERT_NE(box, nullptr) << test.name;
        // These boxes open over the menu itself, so closing one returns to that menu. Sub-lists
        // and prompts open over the screen below.
        EXPECT_EQ(box->parent, menu.get()) << test.name;
        keys(" ");
        EXPECT_EQ(current_screen, menu.get()) << test.name;
    }

    // With 15 listed a new game can still be made.
    store(fifteen);
    open_menu();
    keys("DDE");
    EXPECT_NE(dynamic_cast<CategoryMenu*>(current_screen), nullptr);
}

TEST_F(StartMenuTest, ExitQuits)
{
    open_menu();
    // Without a list there are two entries, and Exit is the second.
    keys("D");
    key(SDLK_RETURN, '\r');
    EXPECT_EQ(quit_requested, 1);
    EXPECT_EQ(current_screen, nullptr);
}

TEST_F(StartMenuTest, DamagedRecordsAreListedAsUnknownAndNeverStarted)
{
    std::vector<uint8_t> bytes;
    auto add = [&](std::vector<uint8_t> record) { bytes.insert(bytes.end(), record.begin(), record.end()); };
    // Place 1: no NUL in any field.
    std::vector<uint8_t> no_nul(128, 'Z');
    no_nul[0] = 1;
    add(no_nul);
    // Place 2: a number that is not four digits.
    std::vector<uint8_t> bad_number = record_bytes({ 2, "QMR R000 Easy sidekana", "Bad number" }, 0);
    // Bytes 60 to 63 hold the number as four digits, so this spoils the number and leaves the
    // other fields as they were.
    memcpy(bad_number.data() + 60, "1x3 ", 4);
    add(bad_number);
    // Place 3: an identifier that names no game type.
    add(record_bytes({ 3, "QMR R000 Nothing like it", "Unknown" }, 2));
    // Place 4: a good one, then a truncated record.
    add(record_bytes({ 4, "QMR R000 Easy sidekana", "Good" }, 3));
    bytes.insert(bytes.end(), 100, 'T');
    folder.write("playerdata/games.list", bytes);
    // The file on disk keeps the 100 extra bytes. The copy is cut to the four whole records for
    // the comparison at the end.
    bytes.resize(4 * 128);

    open_menu();
    EXPECT_EQ(entries().size(), 5u);
    keys("E");
    EXPECT_EQ(box_text(), "Error: Game can not load.  Please report as bug.") << "continue";
    keys(" ");
    keys("DE");
    auto* list = dynamic_cast<SelectSavedGameList*>(current_screen);
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->entry_count, 4);
    // Six characters for the unreadable number and its gap plus 57 of the label make 63, and the
    // terminator fills the 64 bytes.
    EXPECT_EQ(std::string(list->pairs[0].first), "????  " + std::string(57, 'Z'))
        << "cut to the 64-byte line";
    const char* const seconds[] = { "   (unknown game type)", "   (unknown game type)",
        "   (unknown game type)", "   Easy (kanji first)" };
    for (int i = 0; i < 4; ++i)
        EXPECT_STREQ(list->pairs[i].second, seconds[i]) << i;
    EXPECT_STREQ(list->pairs[1].first, "????  Bad number");
    // Each round begins in the select list with its first record selected: SPACE closes the box,
    // which brings up a new menu, and DE opens the list again.
    for (const char* moves : { "E", "DE", "DDE" }) {
        keys(moves);
        EXPECT_EQ(box_text(), "Error: Game can not load.  Please report as bug.") << moves;
        EXPECT_EQ(dynamic_cast<MessageBox*>(current_screen)->parent, &below);
        keys(" DE");
    }
    // Nothing was written while the damaged records were refused.
    EXPECT_EQ(stored_bytes().size(), bytes.size() + 100);

    // The good one starts, and the rewrite keeps every byte of the others.
    keys("DDDE");
    EXPECT_EQ(box_text(), session_refused);
    const std::vector<uint8_t> after = stored_bytes();
    // The incomplete tail is gone, since the rewrite holds whole records only.
    ASSERT_EQ(after.size(), 4u * 128);
    EXPECT_EQ(stored_positions(), (std::vector<int> { 2, 3, 4, 1 }));
    for (size_t i = 0; i < after.size(); ++i) {
        // The first byte of a record is its position, which the reordering changes; the other 127
        // must be the same as before.
        if (i % 128 != 0) {
            EXPECT_EQ(after[i], bytes[i]) << i;
        }
    }
}

TEST_F(StartMenuTest, ALargeFileOfRandomBytesOpensTheMenu)
{
    // The fixed seed gives the same bytes on each run, so a failure can be repeated.
    std::mt19937 random(19);
    std::vector<uint8_t> bytes(10 * 1024 * 1024 + 77);
    for (uint8_t& byte : bytes)
        byte = static_cast<uint8_t>(random());
    // The division drops the last 77 bytes, which make no whole record, and leaves 81920.
    const int stored = static_cast<int>(bytes.size() / 128);
    folder.write("playerdata/games.list", bytes);
    open_menu();
    ASSERT_EQ(entries().size(), 6u);
    ASSERT_EQ(menu->slots.count(), stored);
    // No game can be added to a list this full, nor one recovered into sixteen listed.
    keys("DDE");
    EXPECT_EQ(box_text(), "There are no free slots.");
    // The boxes return to the same menu, its selection kept.
    keys(" DDE");
    EXPECT_EQ(box_text(), "There are no free slots.");
    // The selection was left on the fifth entry, index 4, so three UPs bring it to "Select Other
    // Saved Game" at index 1.
    keys(" UUUE");
    auto* list = dynamic_cast<SelectSavedGameList*>(current_screen);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->entry_count, 16);
    for (int i = 0; i < list->entry_count; ++i) {
        // Lengths stay below 64 so that the terminator still fits, even for fields that hold
        // random bytes and no NUL.
        EXPECT_LT(strlen(list->pairs[i].first), 64u);
        EXPECT_LT(strlen(list->pairs[i].second), 64u);
    }
    ScreenDriver::run_for(50);

    // With nothing listed every record waits in the recover list.
    for (size_t i = 0; i < bytes.size(); i += 128)
        bytes[i] = 0;
    folder.write("playerdata/games.list", bytes);
    // ESC brings up a new menu, which reads the changed file. With no game listed it offers Start,
    // Recover and Exit, so DE reaches Recover.
    keys("X");
    keys("DE");
    auto* recover = dynamic_cast<RecoverSavedGameList*>(current_screen);
    ASSERT_NE(recover, nullptr);
    EXPECT_EQ(recover->entry_count, stored);
    // LEFT wraps to the last page, the first RIGHT wraps back to the start, and the second goes to
    // 16.
    keys("LRR");
    EXPECT_EQ(recover->selection, 16);
    ScreenDriver::run_for(50);
}

TEST_F(StartMenuTest, AFailedWriteStartsNoGame)
{
    store({ { 1, "QMR R000 Easy sidekana", "A" }, { 2, "QMR R000 Easy sidekana", "B" }, { 0 } });
    const std::vector<uint8_t> before = stored_bytes();
    // Marked read-only, the list is never written over (also as root).
    ASSERT_EQ(chmod(folder.path("playerdata/games.list").c_str(), 0444), 0);
    // In order: select the second game, recover the second record, start a new game with an empty
    // label, and remove the second game with Yes. Each would change the list if it could be
    // written.
    const char* const paths[] = { "DEDE", "DDDDEDE", "DDEEEE", "DDDEDELE" };
    for (const char* path : paths) {
        open_menu();
        keys(path);
        EXPECT_EQ(box_text(), "Error: Can't write the saved-games list.") << path;
        keys(" ");
        EXPECT_EQ(current_screen, menu.get()) << path;
        EXPECT_EQ(stored_bytes(), before) << path;
    }

    // With no folder to write in, a new game is refused the same way.
    set_data_folder(folder.path("nowhere"));
    open_menu();
    keys("EEEE");
    EXPECT_EQ(box_text(), "Error: Can't write the saved-games list.");
    // The data folder is a global setting, so it is put back on the test's own folder.
    set_data_folder(folder.root());
}

TEST_F(StartMenuTest, AListThatCannotBeReadIsNeverWrittenOver)
{
    // A folder in the list's place: it cannot be read, but it is there.
    ASSERT_EQ(mkdir(folder.path("playerdata/games.list").c_str(), 0755), 0);
    open_menu();
    // The menu looks as it does without a list; the failure to read it comes out when a new game
    // is about to be added.
    EXPECT_EQ(entries(), (std::vector<std::string> { all_entries[2], all_entries[5] }));
    keys("EEEE");
    EXPECT_EQ(box_text(), "Error: Can't read the saved-games list.");
    struct stat info;
    // The folder is still in its place, so it was neither replaced nor removed to make room for a
    // list.
    ASSERT_EQ(stat(folder.path("playerdata/games.list").c_str(), &info), 0);
    EXPECT_TRUE(S_ISDIR(info.st_mode));
}

TEST_F(StartMenuTest, TheTenThousandthGameIsTheLast)
{
    // Numbers run from 0 to 9998, which leaves 9999 as the last one that fits in four digits.
    std::vector<Stored> records(9999, Stored { 0 });
    records[0].position = 1;
    store(records);
    open_menu();
    keys("DEEE");
    ASSERT_NE(dynamic_cast<SaveLabelPrompt*>(current_screen), nullptr);
    // Another copy of the game adds a record meanwhile: the prompt finds the list full.
    records.push_back({ 0 });
    // The list grows to 10000 records while the prompt is open, so the check made before it opened
    // no longer holds and has to be made again on ENTER.
    store(records);
    keys("E");
    EXPECT_EQ(box_text(), "There are no free slots.");
    EXPECT_EQ(stored_bytes().size(), 10000u * 128);

    records.pop_back();
    store(records);
    open_menu();
    keys("DEEEE");
    EXPECT_EQ(box_text(), session_refused);
    const std::vector<uint8_t> bytes = stored_bytes();
    ASSERT_EQ(bytes.size(), 10000u * 128);
    // The last record starts 128 bytes before the end, and 128 - 68 = 60 is where its number
    // begins.
    EXPECT_EQ(std::string(bytes.end() - 68, bytes.end() - 64), "9999");
    keys(" ");
    // Two games are listed by now, so Select stands between Continue and Start, and it takes two
    // DOWNs where one was enough before.
    keys("DDE");
    EXPECT_EQ(box_text(), "There are no free slots.");
}

TEST_F(StartMenuTest, AnOldSingleSaveBecomesTheFirstGame)
{
    const std::vector<uint8_t> old_save(4096, 7);
    folder.write("playerdata/savestate.qm", old_save);
    open_menu();
    // Opening the menu is enough to convert the old save: its bytes are copied to the file of game
    // 0, and a record is listed for it.
    EXPECT_EQ(folder.read("playerdata/savestate0000.qm"), old_save);
    EXPECT_EQ(entries(), (std::vector<std::string> { all_entries[0], all_entries[2], all_entries[5] }));
    EXPECT_EQ(current_screen, menu.get());
}

TEST_F(StartMenuTest, AFailedConversionWritesNoListAndSaysSo)
{
    const std::vector<uint8_t> old_save(4096, 7);
    folder.write("playerdata/savestate.qm", old_save);
    // A folder where the copy must go makes the copy fail.
    ASSERT_EQ(mkdir(folder.path("playerdata/savestate0000.qm").c_str(), 0755), 0);
    open_menu();
    EXPECT_EQ(box_text(), "Error: The old saved game could not be copied.");
    EXPECT_EQ(dynamic_cast<MessageBox*>(current_screen)->parent, menu.get());
    // The list is left unwritten when the copy fails. An entry in it would offer a game whose save
    // was not copied.
    EXPECT_FALSE(folder.exists("playerdata/games.list"));
    keys(" ");
    EXPECT_EQ(entries(), (std::vector<std::string> { all_entries[2], all_entries[5] }));

    // The next menu tries again.
    rmdir(folder.path("playerdata/savestate0000.qm").c_str());
    open_menu();
    EXPECT_EQ(current_screen, menu.get());
    EXPECT_EQ(folder.read("playerdata/savestate0000.qm"), old_save);
    // Continue, Start and Exit: the second attempt has listed the old game.
    EXPECT_EQ(entries().size(), 3u);
}
