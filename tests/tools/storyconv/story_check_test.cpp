// The story converter's checks on small script files beside the real world: every broken rule is
// reported with the file and line that break it, and the real scripts pass.

#include "tools/mapconv/world_check.h"
#include "tools/storyconv/story_check.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

const std::string map_folder = QM_SOURCE_DIR "/world/maps";
const std::string script_folder = QM_SOURCE_DIR "/story/scripts";

// The real world, read and checked on the first call and then shared by the tests of this process.
// files is declared before world, so it is built first and destroyed last.
const World& real_world()
{
    // The world points into its sources, which live as long.
    static WorldFiles files;
    // The initialiser runs once, so a failure to load the world is reported in whichever test
    // calls first. It reaches files without a capture because files is static.
    static std::unique_ptr<World> world = [] {
        ErrorLog errors;
        EXPECT_TRUE(read_world_files(map_folder, "world/maps", errors, files));
        auto checked = std::make_unique<World>(files.legend);
        checked->check(files.sources, errors);
        EXPECT_TRUE(errors.empty());
        return checked;
    }();
    return *world;
}

// A folder of script files: the real global.txt and the files a test gives.
class ScriptFolder {
public:
    // Writes the folder that check() reads. global.txt is copied first, so a test that gives a
    // file of that name replaces the real one.
    explicit ScriptFolder(const std::map<std::string, std::string>& files)
    {
        // mkdtemp writes the name it picks over the six X's, so this must be an array that can be
        // changed and not a pointer to a literal. The new name keeps tests that run side by side
        // apart.
        char pattern[] = "/tmp/storyconv-test-XXXXXX";
        root_ = mkdtemp(pattern);
        std::ifstream global(script_folder + "/global.txt", std::ios::binary);
        std::ofstream(root_ + "/global.txt", std::ios::binary) << global.rdbuf();
        for (const auto& [name, text] : files)
            std::ofstream(root_ + "/" + name, std::ios::binary) << text;
    }
    // Removes the folder with its files. In ScriptFolder(...).check() this happens at the end of
    // the statement, which the messages outlive because check() returns them by value. A failed
    // removal is reported without ending the test, as a fatal check cannot stand in a destructor.
    ~ScriptFolder()
    {
        const std::string command = "rm -rf '" + root_ + "'";
        if (std::system(command.c_str()) != 0)
            ADD_FAILURE() << "could not remove " << root_;
    }

    // Reads and checks the folder with one log for both steps, so a test sees format errors and
    // rule errors together. The files are reported under story/scripts and not under the temporary
    // folder, which keeps the expected messages the same on each run.
    std::vector<std::string> check() const
    {
        ErrorLog errors;
        std::vector<StoryFile> files;
        // Must hold for broken scripts too: what is wrong in a script is told through the log and
        // not through this result.
        EXPECT_TRUE(read_story_files(root_, "story/scripts", errors, files));
        check_story(real_world(), files, errors);
        return errors.messages();
    }

private:
    std::string root_;
};

// A map 9 file: its map record on line 1, then the given lines from line 2 on.
std::string farm(const std::string& lines) { return "map\t9\n" + lines; }

const std::string brother_line = "speech\t9-1\ttalk\npage\t9-1\tHello.\n";

// Builds one object record of nine fields parted by tabs, the word "object" included. A "-" stands
// in a field that has nothing to say. The line end is part of the result, so records can be joined
// with +.
std::string object(const std::string& kind, const std::string& tile, const std::string& facing,
    const std::string& look, const std::string& flag, const std::string& present, const std::string& action,
    const std::string& extra = "-")
{
    return "object\t" + kind + "\t" + tile + "\t" + facing + "\t" + look + "\t" + flag + "\t" + present + "\t"
        + action + "\t" + extra + "\n";
}

// A person whose place, facing and look are valid on map 9, so that a test has just the action, or
// the look it passes, to blame.
std::string person(const std::string& action, const std::string& look = "person look 2")
{
    return object("NpcObject", "(2,3)", "2", look, "-", "always", action);
}

// Names the flag twice, as the object's own and inside its chest step. The two must agree for the
// object to count as one container.
std::string chest(const std::string& tile, int flag)
{
    return object("PropObject", tile, "-", "prop look 0", "container flag " + std::to_string(flag), "always",
        "ItemChestStep(item 12, flag " + std::to_string(flag) + ")");
}

// True if some message holds the wanted text at some place, so a test does not depend on the order
// of messages or on what else is reported.
bool has_message(const std::vector<std::string>& messages, const std::string& wanted)
{
    for (const std::string& message : messages)
        if (message.find(wanted) != std::string::npos)
            return true;
    return false;
}

std::string joined(const std::vector<std::string>& messages)
{
    std::string all;
    for (const std::string& message : messages)
        all += message + "\n";
    return all;
}

TEST(StoryCheck, TheRealScriptsPass)
{
    ErrorLog errors;
    std::vector<StoryFile> files;
    ASSERT_TRUE(read_story_files(script_folder, "story/scripts", errors, files));
    check_story(real_world(), files, errors);
    EXPECT_TRUE(errors.empty()) << joined(errors.messages());
    // Guards against passing on a folder in which almost nothing was found.
    EXPECT_GE(files.size(), 2u);
}

TEST(StoryCheck, EachBrokenRuleNamesFileAndLine)
{
    const std::string file = "story/scripts/map009.txt:";
    struct Case {
        const char* rule;
        std::string text;
        std::string message; // what the report must hold, with its file and line
    };
    const std::string many_objects = [] {
        std::string lines;
        for (int i = 0; i < 257; ++i)
            lines += object("BlockerObject", "(2,2)", "-", "-", "-", "always", "-");
        return lines;
    }();
    const Case cases[] = {
        { "unknown step", farm(person("FlyStep(9-1)")), file + "2: unknown step FlyStep" },
        { "unknown step inside a sequence",
            farm(brother_line + person("ScriptSequence(TalkStep(9-1), Jump)")),
            file + "4: unknown step Jump" },
        { "unknown word of a condition",
            farm(person("ScriptSelector[HeroState wrd 17 = 0 -> 0, else 1](EmptyStep)")),
            file + "2: unknown word" },
        { "word out of range", farm(person("SetStoryWordStep(word 1024 := 1)")),
            file + "2: unknown word 1024" },
        { "item out of range", farm(person("GiveItemStep(item 83)")), file + "2: unknown item 83" },
        { "unknown record", farm("objekt\tNpcObject\n"), file + "2: unknown record objekt" },
        { "unknown object kind", farm(object("Ghost", "(2,2)", "-", "-", "-", "always", "-")),
            file + "2: unknown object kind Ghost" },
        { "person look out of range", farm(person("EmptyStep", "person look 67")),
            file + "2: unknown person look 67" },
        { "unknown look", farm(person("EmptyStep", "hat look 2")), file + "2: unknown look" },
        { "prop look on a person", farm(person("EmptyStep", "prop look 2")),
            file + "2: a prop look on a NpcObject" },
        { "unknown map", "map\t300\n", "story/scripts/map009.txt:1: unknown map 300" },
        { "a map in another map's file", "map\t2\n", file + "1: map 2 belongs in map002.txt" },
        { "warp to an unknown map", farm(person("WarpStep(map 300 (1,1))")), file + "2: WarpStep: " },
        { "unknown speech id", farm(brother_line + person("TalkStep(9-7)")),
            file + "4: unknown speech id 9-7" },
        { "speech of another map", farm("speech\t2-1\ttalk\npage\t2-1\tHi.\n"),
            file + "2: speech 2-1 is not a speech of map 9" },
        { "page of an unknown speech", farm("page\t9-4\tHi.\n"), file + "2: unknown speech id 9-4" },
        { "unknown prompt", farm(person("AskStep(rest prompt 9-2)")),
            file + "2: unknown prompt \"rest prompt 9-2\"" },
        { "container flag used twice", farm(chest("(2,2)", 3) + chest("(4,2)", 3)),
            file + "3: container flag 3 used twice (first at story/scripts/map009.txt:2)" },
        { "container flag out of range", farm(chest("(2,2)", 256)), file + "2: unknown container flag 256" },
        { "more objects than the map holds", farm(many_objects),
            file + "258: 257 objects on map 9, which holds at most 256" },
        { "object outside its map", farm(object("BlockerObject", "(7,2)", "-", "-", "-", "always", "-")),
            file + "2: an object on (7,2) outside map 9" },
        { "a line too long for a talk window",
            farm("speech\t9-1\ttalk\npage\t9-1\tThis line is much too long for one.\n"),
            file + "3: a line of 35 bytes, more than 29" },
        { "a page of six lines", farm("speech\t9-1\ttalk\npage\t9-1\ta|b|c|d|e|f\n"),
            file + "3: a page of 6 lines" },
        { "a scripted speech without its text",
            farm("speech\t9-1\tMealsSpeech\ntext\t9-1\tthree meals\tNo.\n"),
            file + "2: speech 9-1 lacks its text \"not hungry\"" },
        { "an unknown text of a scripted speech",
            farm("speech\t9-1\tMealsSpeech\ntext\t9-1\tthree meals\tNo.\ntext\t9-1\tnot "
                 "hungry\tNo.\ntext\t9-1\tsnack\tNo.\n"),
            file + "5: unknown word \"snack\" for speech 9-1" },
        { "a message too long for the buffer",
            farm(person("MessageStep(\"This message is far too long for the one message buffer.\")")),
            file + "2: a message of 56 bytes, more than 44" },
        { "unknown shop", farm(person("OpenShopStep(shop 9-1)")), file + "2: unknown shop \"shop 9-1\"" },
        { "a shop good out of range", farm("shop\tshop 9-1\t26\t18 20|99 5\tyes\n"),
            file + "2: unknown item 99" },
        { "a paid rest without its refusal", farm("prompt\trest prompt 9-1\t2\tRest?\t~\n"),
            file + "2: a paid rest needs its refusal" },
    };
    for (const Case& test : cases) {
        // Each case has a folder of its own, gone again before the messages are compared.
        const std::vector<std::string> messages = ScriptFolder({ { "map009.txt", test.text } }).check();
        EXPECT_TRUE(has_message(messages, test.message))
            << test.rule << ": wanted " << test.message << "\ngot:\n"
            << joined(messages);
    }
}

// Map 0 holds no objects, so a single one is refused, whatever its tile. The report names the
// object's line, not that of the map record.
TEST(StoryCheck, ObjectsOnAMapWithoutObjectsAreRefused)
{
    const std::vector<std::string> messages = ScriptFolder(
        { { "map000.txt", "map\t0\n" + object("BlockerObject", "(8,8)", "-", "-", "-", "always", "-") } })
                                                  .check();
    EXPECT_TRUE(has_message(messages, "story/scripts/map000.txt:2: 1 objects on map 0, which holds none"))
        << joined(messages);
}

// Flags are compared over the whole folder and not per map. The use in map010.txt is the one
// reported, with the place in map009.txt as the first.
TEST(StoryCheck, AContainerFlagIsOneContainerAcrossFiles)
{
    const std::vector<std::string> messages = ScriptFolder(
        { { "map009.txt", farm(chest("(2,2)", 40)) }, { "map010.txt", "map\t10\n" + chest("(3,3)", 40) } })
                                                  .check();
    EXPECT_TRUE(has_message(messages,
        "story/scripts/map010.txt:2: container flag 40 used twice (first at "
        "story/scripts/map009.txt:2)"))
        << joined(messages);
    // One object that names its flag both as its own and in its chest step is one container.
    EXPECT_TRUE(ScriptFolder({ { "map009.txt", farm(chest("(2,2)", 40)) } }).check().empty());
}

TEST(StoryCheck, TheNotationReadsEveryStep)
{
    // Samples of the notation, with steps nested, left empty or written without brackets. They are
    // parsed and not checked against a world or a list of speeches, so an id such as 8-1 needs no
    // record here. The third has results up to 5 and no steps at all, and must still parse.
    const char* const scripts[] = {
        "ScriptSequence(TalkStep(9-1), TalkStep!(9-1), HerbGiftStep(9-1))",
        "ScriptSelector[HeroState word 17 = 0 -> 1, HeroState word 40 \xA2\xE2 1 -> 2, else 0](EmptyStep, "
        "BattleStep, EggNestStep)",
        "ScriptSelector[carries item 21 -> 1, no room for item 52 -> 2, gold < 77 -> 3, carries none of "
        "items 38 46 "
        "50 -> 4, Settings word 8 = 1 -> 5, else 0]()",
        "ScriptSelector[random](GoldChestStep(500 gold, flag 112), ItemChestStep(item 12, flag 40), "
        "TrapStep(flag 3))",
        "ContainerStep(own word, then ScriptSequence(BattleStep, RefillContainerStep))",
        "KeyGateStep(item 52 -> quest flag 0, else 9-1)",
        "KeyGateStep(item 52 -> quest flag 0, else \"It's locked.\")",
        "ScriptSequence(GiveItemStep(item 12), TakeItemsStep(38, 46, 50), TakeItemSetWordStep(item 51, word "
        "60))",
        "ScriptSequence(SetStoryWordStep(word 40 := 2, word 67 := 1), PayGoldStep(77, word 61), "
        "GoldPileStep(word 41))",
        "ScriptSequence(WarpStep(map 5 (3,4)), AskStep(rest prompt 9-1), RestStep(kind 8), "
        "MessageStep(\"Hi!\"))",
        "OpenShopStep(shop 8-1)",
    };
    for (const char* script : scripts) {
        ErrorLog errors;
        // A script that parses gives a node. The errors are printed beside the script if it does
        // not.
        EXPECT_TRUE(parse_script(script, "test", 1, errors).has_value()) << script << "\n"
                                                                         << joined(errors.messages());
    }
    ErrorLog errors;
    // Looks into one parsed script to see that its parts land in the right fields, which the loop
    // above does not show.
    const std::optional<NodeSource> node = parse_script(
        "ScriptSelector[HeroState word 17 = 0 -> 1, else 0](TalkStep!(9-1), EmptyStep)", "t", 1, errors);
    ASSERT_TRUE(node);
    EXPECT_EQ(node->kind, NodeKind::selector);
    // One test and not two: the "else 0" part is not kept among the tests. The size is asserted
    // because the lines below index into the list.
    ASSERT_EQ(node->tests.size(), 1u);
    EXPECT_EQ(node->tests[0].kind, TestKind::word_equals);
    // From "word 17 = 0 -> 1", a holds the word's number 17 and result the 1 after the arrow.
    EXPECT_EQ(node->tests[0].a, 17);
    EXPECT_EQ(node->tests[0].result, 1);
    ASSERT_EQ(node->children.size(), 2u);
    // The "!" after TalkStep must leave owner false, and must not become part of the speech id.
    EXPECT_FALSE(node->children[0].owner);
    EXPECT_EQ(node->children[0].speech, "9-1");
}

} // namespace
