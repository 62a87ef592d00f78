#include "tools/storyconv/story_check.h"

#include "tools/convert/folder_files.h"
#include "tools/convert/source_emitter.h"
#include "tools/mapconv/map_source.h"

#include <algorithm>
#include <map>
#include <set>

namespace {

using namespace story_limits;

std::string number_text(int64_t value) { return std::to_string(value); }

// The named texts each scripted speech makes its text from, with their paragraph counts.
struct NeededText {
    SpeechKind kind;
    const char* key;
    size_t paragraphs;
};

constexpr NeededText needed_texts[] = {
    { SpeechKind::meals, "three meals", 1 },
    { SpeechKind::meals, "not hungry", 1 },
    { SpeechKind::brother, "delivery", 7 },
    { SpeechKind::brother, "hint", 8 },
    { SpeechKind::brother, "reading", 3 },
    { SpeechKind::brother, "inn", 1 },
    { SpeechKind::brother, "gold warning", 1 },
    { SpeechKind::brother, "poverty", 4 },
    { SpeechKind::brother, "complaint", 1 },
    { SpeechKind::brother, "fish", 1 },
    { SpeechKind::knighting, "thanks", 5 },
    { SpeechKind::waking, "dream", 1 },
    { SpeechKind::waking, "gold gone", 4 },
    { SpeechKind::waking, "terrible", 2 },
};

// The speeches that no map builds, by the names the world opens them under.
struct GlobalSpeech {
    const char* id;
    SpeechKind kind;
};
constexpr GlobalSpeech global_speeches[] = {
    { "rescue_thanks", SpeechKind::knighting },
    { "strange_dream", SpeechKind::waking },
};

bool is_global_kind(SpeechKind kind) { return kind == SpeechKind::knighting || kind == SpeechKind::waking; }

bool is_talk(SpeechKind kind) { return kind == SpeechKind::talk || kind == SpeechKind::two_page_talk; }

class FileChecker {
public:
    FileChecker(const World& world, const StoryFile& story, ErrorLog& errors,
        std::map<int32_t, std::string>& container_owners)
        : world_(world)
        , story_(story)
        , errors_(errors)
        , container_owners_(container_owners)
    {
    }

    void check()
    {
        if (story_.map)
            check_map_file();
        else
            check_global_file();
        for (const SpeechSource& speech : story_.speeches)
            check_speech(speech);
        for (const PromptSource& prompt : story_.prompts)
            check_prompt(prompt);
        for (const ShopSource& shop : story_.shops)
            check_shop(shop);
    }

private:
    void fail(int line, const std::string& message) { errors_.add(story_.file, line, message); }

    bool in_range(int line, const char* what, int64_t value, int64_t lowest, int64_t highest)
    {
        if (value >= lowest && value <= highest)
            return true;
        fail(line,
            std::string("unknown ") + what + " " + number_text(value) + " (" + number_text(lowest) + " to "
                + number_text(highest) + ")");
        return false;
    }

    void check_map_file()
    {
        const int64_t number = *story_.map;
        if (!world_.map(number)) {
            fail(story_.map_line, "unknown map " + number_text(number));
            return;
        }
        if (map_file_name(static_cast<int>(number)) != story_.file_name)
            fail(story_.map_line,
                "map " + number_text(number) + " belongs in " + map_file_name(static_cast<int>(number)));
        const int count_line = story_.objects.empty() ? story_.map_line : story_.objects.back().line;
        world_.check_object_count(
            number, static_cast<int64_t>(story_.objects.size()), story_.file, count_line, errors_);
        for (const ObjectSource& object : story_.objects)
            check_object(number, object);
        const std::string prefix = number_text(number) + "-";
        for (const SpeechSource& speech : story_.speeches)
            if (speech.id.compare(0, prefix.size(), prefix) != 0 || is_global_kind(speech.kind))
                fail(speech.line, "speech " + speech.id + " is not a speech of map " + number_text(number));
        for (const PromptSource& prompt : story_.prompts)
            if (prompt.id.compare(0, 12 + prefix.size(), "rest prompt " + prefix) != 0)
                fail(prompt.line,
                    "prompt \"" + prompt.id + "\" is not a rest prompt of map " + number_text(number));
        for (const ShopSource& shop : story_.shops)
            if (shop.id.compare(0, 5 + prefix.size(), "shop " + prefix) != 0)
                fail(shop.line, "\"" + shop.id + "\" is not a shop of map " + number_text(number));
    }

    void check_global_file()
    {
        if (!story_.objects.empty())
            fail(story_.objects.front().line, "objects in a file without a map record");
        for (const SpeechSource& speech : story_.speeches) {
            const auto known = std::find_if(
                std::begin(global_speeches), std::end(global_speeches), [&](const GlobalSpeech& global) {
                    return speech.id == global.id && speech.kind == global.kind;
                });
            if (known == std::end(global_speeches))
                fail(speech.line, "unknown speech id " + speech.id + " outside a map's file");
        }
    }

    void check_object(int64_t map, const ObjectSource& object)
    {
        const int line = object.line;
        const bool person = object.kind == ObjectKind::npc || object.kind == ObjectKind::wanderer;
        world_.check_object_place(map, object.column, object.row, person, story_.file, line, errors_);
        if (person && (object.facing < 1 || object.facing > 4))
            fail(line, object.kind_name + " needs a facing of 1 to 4");
        check_look(object, person);
        check_flag(line, object.flag);
        if (object.kind == ObjectKind::door && object.flag.kind != FlagKind::quest)
            fail(line, "a DoorObject opens by a quest flag");
        if (object.kind == ObjectKind::statue)
            in_range(line, "statue", object.extra[0], 0, 5);
        if (object.kind == ObjectKind::spell_shrine)
            in_range(line, "spell", object.extra[0], 1, 7);
        if (object.kind == ObjectKind::word_prop)
            in_range(line, "word", object.extra[0], 0, hero_words - 1);
        if (object.kind == ObjectKind::wanderer
            && (object.extra[0] > object.extra[2] || object.extra[1] > object.extra[3]))
            fail(line, "a WanderingNpc needs a box with its lowest column and row first");
        for (const TestSource& test : object.presence)
            check_test(line, test);
        const bool scripted = object.kind != ObjectKind::blocker && object.kind != ObjectKind::statue
            && object.kind != ObjectKind::spell_shrine && object.kind != ObjectKind::passage;
        if (object.script && !scripted)
            fail(line, object.kind_name + " runs no script");

        std::set<int32_t> containers;
        if (object.flag.kind == FlagKind::container)
            containers.insert(object.flag.index);
        if (object.script)
            check_node(line, *object.script, containers);
        for (const int32_t flag : containers) {
            const std::string here = story_.file + ":" + number_text(line);
            const auto [owner, added] = container_owners_.emplace(flag, here);
            if (!added)
                fail(line,
                    "container flag " + number_text(flag) + " used twice (first at " + owner->second + ")");
        }
    }

    void check_look(const ObjectSource& object, bool person)
    {
        const int line = object.line;
        switch (object.look) {
        case LookKind::person:
            in_range(line, "person look", object.look_index, 0, person_looks - 1);
            if (!person)
                fail(line, "a person look on a " + object.kind_name);
            break;
        case LookKind::prop:
            in_range(line, "prop look", object.look_index, 0, prop_looks - 1);
            if (person)
                fail(line, "a prop look on a " + object.kind_name);
            break;
        case LookKind::archbaron:
            if (!person)
                fail(line, "the Archbaron look on a " + object.kind_name);
            break;
        case LookKind::none:
            if (person)
                fail(line, object.kind_name + " needs a person look");
            break;
        }
    }

    void check_flag(int line, const FlagSource& flag)
    {
        switch (flag.kind) {
        case FlagKind::container:
            in_range(line, "container flag", flag.index, 0, container_flags - 1);
            break;
        case FlagKind::quest:
            in_range(line, "quest flag", flag.index, 0, quest_flags - 1);
            break;
        case FlagKind::hero_word:
            in_range(line, "word", flag.index, 0, hero_words - 1);
            break;
        case FlagKind::own:
        case FlagKind::none:
            break;
        }
    }

    void check_item(int line, int32_t item, bool may_be_none = false)
    {
        in_range(line, "item", item, may_be_none ? 0 : 1, item_ids - 1);
    }

    void check_word(int line, int32_t word) { in_range(line, "word", word, 0, hero_words - 1); }

    void check_test(int line, const TestSource& test)
    {
        switch (test.kind) {
        case TestKind::always:
        case TestKind::gold_below:
            break;
        case TestKind::word_equals:
        case TestKind::word_differs:
        case TestKind::word_below:
        case TestKind::word_above:
            check_word(line, test.a);
            break;
        case TestKind::settings_word_equals:
            in_range(line, "settings word", test.a, 0, settings_words - 1);
            break;
        case TestKind::carries:
        case TestKind::carries_not:
        case TestKind::no_room:
        case TestKind::room:
            check_item(line, test.a);
            break;
        case TestKind::carries_none:
            check_item(line, test.a);
            check_item(line, test.b);
            check_item(line, test.c, true);
            break;
        }
    }

    const SpeechSource* speech(const std::string& id) const
    {
        for (const SpeechSource& candidate : story_.speeches)
            if (candidate.id == id)
                return &candidate;
        return nullptr;
    }

    void check_node(int line, const NodeSource& node, std::set<int32_t>& containers)
    {
        if (node.flag.kind == FlagKind::container)
            containers.insert(node.flag.index);
        check_flag(line, node.flag);
        switch (node.kind) {
        case NodeKind::sequence:
        case NodeKind::random_selector:
            break;
        case NodeKind::selector:
            for (const TestSource& test : node.tests)
                check_test(line, test);
            break;
        case NodeKind::talk:
        case NodeKind::herb_gift:
            if (!speech(node.speech))
                fail(line, "unknown speech id " + node.speech);
            break;
        case NodeKind::message:
            if (node.text.size() > static_cast<size_t>(message_bytes))
                fail(line,
                    "a message of " + number_text(static_cast<int64_t>(node.text.size()))
                        + " bytes, more than " + number_text(message_bytes));
            break;
        case NodeKind::item_chest:
        case NodeKind::give_item:
            check_item(line, node.a);
            break;
        case NodeKind::gold_pile:
            check_word(line, node.a);
            break;
        case NodeKind::key_gate:
            check_item(line, node.a);
            in_range(line, "quest flag", node.b, 0, quest_flags - 1);
            if (node.text.empty() && !speech(node.speech))
                fail(line, "unknown speech id " + node.speech);
            if (node.text.size() > static_cast<size_t>(message_bytes))
                fail(line, "a refusal of more than " + number_text(message_bytes) + " bytes");
            break;
        case NodeKind::take_items:
            check_item(line, node.a);
            check_item(line, node.b, true);
            check_item(line, node.c, true);
            break;
        case NodeKind::take_item_set_word:
            check_item(line, node.a);
            check_word(line, node.b);
            break;
        case NodeKind::set_story_word:
            check_word(line, node.a);
            if (node.c >= 0)
                check_word(line, node.c);
            break;
        case NodeKind::pay_gold:
            check_word(line, node.b);
            break;
        case NodeKind::warp:
            if (const std::string fault = world_.arrival_fault(node.a, node.b, node.c); !fault.empty())
                fail(line, "WarpStep: " + fault);
            break;
        case NodeKind::ask: {
            const bool known = std::any_of(story_.prompts.begin(), story_.prompts.end(),
                [&](const PromptSource& prompt) { return prompt.id == node.prompt; });
            if (!known)
                fail(line, "unknown prompt \"" + node.prompt + "\"");
            break;
        }
        case NodeKind::open_shop: {
            const bool known = std::any_of(story_.shops.begin(), story_.shops.end(),
                [&](const ShopSource& shop) { return shop.id == node.shop; });
            if (!known)
                fail(line, "unknown shop \"" + node.shop + "\"");
            break;
        }
        case NodeKind::rest:
            if (node.a != 8)
                fail(line, "RestStep rests with kind 8 only");
            break;
        default:
            break;
        }
        for (const NodeSource& child : node.children)
            check_node(line, child, containers);
    }

    void check_speech(const SpeechSource& speech)
    {
        if (is_talk(speech.kind)) {
            const size_t pages = speech.kind == SpeechKind::talk ? 1 : 2;
            if (speech.pages.size() != pages)
                fail(speech.line,
                    "speech " + speech.id + " has " + number_text(static_cast<int64_t>(speech.pages.size()))
                        + " pages, its kind " + number_text(static_cast<int64_t>(pages)));
            if (!speech.texts.empty())
                fail(speech.texts.front().line, "a fixed speech has pages, not texts");
            for (size_t i = 0; i < speech.pages.size(); ++i) {
                const std::vector<std::string>& lines = speech.pages[i];
                if (lines.empty() || lines.size() > static_cast<size_t>(talk_lines))
                    fail(speech.page_lines[i],
                        "a page of " + number_text(static_cast<int64_t>(lines.size())) + " lines (1 to "
                            + number_text(talk_lines) + ")");
                for (const std::string& text : lines)
                    if (text.size() > static_cast<size_t>(talk_line_bytes))
                        fail(speech.page_lines[i],
                            "a line of " + number_text(static_cast<int64_t>(text.size()))
                                + " bytes, more than " + number_text(talk_line_bytes));
            }
            return;
        }
        if (!speech.pages.empty())
            fail(speech.page_lines.front(), "a scripted speech has texts, not pages");
        for (const NeededText& needed : needed_texts) {
            if (needed.kind != speech.kind)
                continue;
            const auto text = std::find_if(speech.texts.begin(), speech.texts.end(),
                [&](const SpeechSource::Text& candidate) { return candidate.key == needed.key; });
            if (text == speech.texts.end())
                fail(speech.line, "speech " + speech.id + " lacks its text \"" + needed.key + "\"");
            else if (text->paragraphs.size() != needed.paragraphs)
                fail(text->line,
                    "text \"" + std::string(needed.key) + "\" has "
                        + number_text(static_cast<int64_t>(text->paragraphs.size())) + " paragraphs, not "
                        + number_text(static_cast<int64_t>(needed.paragraphs)));
        }
        for (const SpeechSource::Text& text : speech.texts) {
            const bool used = std::any_of(
                std::begin(needed_texts), std::end(needed_texts), [&](const NeededText& needed) {
                    return needed.kind == speech.kind && text.key == needed.key;
                });
            if (!used)
                fail(text.line, "unknown word \"" + text.key + "\" for speech " + speech.id);
        }
    }

    void check_shop(const ShopSource& shop)
    {
        // A shop shows at most 15 goods and "Exit"; a row holds at most 63 bytes.
        in_range(shop.line, "width", shop.width, 1, 63);
        const size_t rows = shop.goods.size() + (shop.errand_good ? 1 : 0);
        if (shop.goods.empty() || rows > 15)
            fail(shop.line, "a shop of " + number_text(static_cast<int64_t>(rows)) + " goods (1 to 15)");
        for (const auto& [item, price] : shop.goods) {
            check_item(shop.line, item);
            in_range(shop.line, "price", price, 0, 99999);
        }
    }

    void check_prompt(const PromptSource& prompt)
    {
        const int32_t kind = prompt.rest_kind;
        if (kind != 1 && kind != 2 && kind != 4 && kind != 5 && kind != 6)
            fail(prompt.line, "unknown rest kind " + number_text(kind) + " (1, 2, 4, 5 or 6)");
        const bool paid = kind == 2 || kind == 4;
        if (paid != prompt.refusal.has_value())
            fail(prompt.line, paid ? "a paid rest needs its refusal" : "a free rest has no refusal");
        if (prompt.text.size() > static_cast<size_t>(prompt_bytes))
            fail(prompt.line, "a prompt of more than " + number_text(prompt_bytes) + " bytes");
    }

    const World& world_;
    const StoryFile& story_;
    ErrorLog& errors_;
    std::map<int32_t, std::string>& container_owners_;
};

// ------------------------------------------------------------------------- the source

const char* test_kind_name(TestKind kind)
{
    switch (kind) {
    case TestKind::always:
        return "TestKind::always";
    case TestKind::word_equals:
        return "TestKind::word_equals";
    case TestKind::word_differs:
        return "TestKind::word_differs";
    case TestKind::word_below:
        return "TestKind::word_below";
    case TestKind::word_above:
        return "TestKind::word_above";
    case TestKind::settings_word_equals:
        return "TestKind::settings_word_equals";
    case TestKind::carries:
        return "TestKind::carries";
    case TestKind::carries_not:
        return "TestKind::carries_not";
    case TestKind::carries_none:
        return "TestKind::carries_none";
    case TestKind::no_room:
        return "TestKind::no_room";
    case TestKind::room:
        return "TestKind::room";
    case TestKind::gold_below:
        return "TestKind::gold_below";
    }
    return "";
}

std::string enum_value(const char* type, int value)
{
    return std::string("static_cast<") + type + ">(" + number_text(value) + ")";
}

std::string flag_value(const FlagSource& flag)
{
    return "{ " + enum_value("FlagKind", static_cast<int>(flag.kind)) + ", " + number_text(flag.index) + " }";
}

class SourceWriter {
public:
    explicit SourceWriter(const std::vector<StoryFile>& files)
        : files_(files)
    {
    }

    std::string write()
    {
        // The speeches and prompts first, so that nodes can point at them.
        for (const StoryFile& story : files_) {
            for (const SpeechSource& speech : story.speeches)
                add_speech(speech);
            for (const PromptSource& prompt : story.prompts) {
                prompt_index_[prompt.id] = prompt_count_++;
                prompts_ += record_line({ literal(prompt.id), literal(prompt.text),
                    number_text(prompt.rest_kind), prompt.refusal ? literal(*prompt.refusal) : "nullptr" });
            }
            for (const ShopSource& shop : story.shops) {
                shop_index_[shop.id] = shop_count_++;
                shops_ += record_line(
                    { literal(shop.id), number_text(shop.width), "story_goods + " + number_text(good_count_),
                        number_text(static_cast<int64_t>(shop.goods.size())),
                        shop.errand_good ? "true" : "false" });
                for (const auto& [item, price] : shop.goods) {
                    goods_ += record_line({ number_text(item), number_text(price) });
                    ++good_count_;
                }
            }
        }
        for (const StoryFile& story : files_) {
            if (!story.map)
                continue;
            const int32_t first = object_count_;
            for (const ObjectSource& object : story.objects)
                add_object(object);
            maps_ += record_line(
                { number_text(*story.map), number_text(first), number_text(object_count_ - first) });
            ++map_count_;
        }

        std::string out = "// Written by tools/storyconv from story/scripts/; do not edit.\n\n"
                          "#include \"story/story_tables.h\"\n\n";
        out += array("StoryTest", "story_tests", tests_, "    { TestKind::always, 0, 0, 0, 0 },\n");
        out += array("StoryNode", "story_nodes", nodes_,
            "    { NodeKind::empty, false, 0, 0, 0, 0, { FlagKind::none, 0 }, -1, -1, -1, nullptr, 0, 0, 0, "
            "0, 0 "
            "},\n");
        out += array("int32_t", "story_children", children_, "    0,\n");
        out += array("StorySpeech", "story_speeches", speeches_, "");
        out += "const size_t story_speech_count = " + number_text(speech_count_) + ";\n\n";
        out += array("StoryPage", "story_pages", pages_, "    { 0, 0 },\n");
        out += array("char* const", "story_lines", lines_, "    \"\",\n");
        out += array("StoryKeyedText", "story_texts_by_key", keyed_, "    { \"\", 0, 0 },\n");
        out += array("StoryPrompt", "story_prompts", prompts_, "    { \"\", \"\", 0, nullptr },\n");
        out += array("StoryGood", "story_goods", goods_, "    { 0, 0 },\n");
        out += array("StoryShop", "story_shops", shops_, "    { \"\", 1, nullptr, 0, false },\n");
        out += array("StoryObject", "story_objects", objects_,
            "    { ObjectKind::blocker, 0, 0, 0, LookKind::none, 0, { FlagKind::none, 0 }, 0, 0, -1, { 0, 0, "
            "0, 0 } },\n");
        out += array("StoryMap", "story_maps", maps_, "    { -1, 0, 0 },\n");
        out += "const size_t story_map_count = " + number_text(map_count_) + ";\n";
        return out;
    }

private:
    static std::string array(
        const char* type, const char* name, const std::string& records, const char* filler)
    {
        return "const " + std::string(type) + " " + name + "[] = {\n" + (records.empty() ? filler : records)
            + "};\n\n";
    }

    int32_t add_line(const std::string& text)
    {
        lines_ += "    " + literal(text) + ",\n";
        return line_count_++;
    }

    void add_speech(const SpeechSource& speech)
    {
        const int32_t first_page = page_count_;
        for (const std::vector<std::string>& page : speech.pages) {
            int32_t first_line = -1;
            for (const std::string& line : page) {
                const int32_t at = add_line(line);
                if (first_line < 0)
                    first_line = at;
            }
            pages_ += record_line({ number_text(first_line < 0 ? 0 : first_line),
                number_text(static_cast<int64_t>(page.size())) });
            ++page_count_;
        }
        const int32_t first_text = keyed_count_;
        for (const SpeechSource::Text& text : speech.texts) {
            int32_t first_paragraph = line_count_;
            for (const std::string& paragraph : text.paragraphs)
                add_line(paragraph);
            keyed_ += record_line({ literal(text.key), number_text(first_paragraph),
                number_text(static_cast<int64_t>(text.paragraphs.size())) });
            ++keyed_count_;
        }
        speech_index_[speech.id] = speech_count_++;
        speeches_
            += record_line({ literal(speech.id), enum_value("SpeechKind", static_cast<int>(speech.kind)),
                number_text(first_page), number_text(page_count_ - first_page), number_text(first_text),
                number_text(keyed_count_ - first_text) });
    }

    int32_t add_tests(const std::vector<TestSource>& tests)
    {
        const int32_t first = test_count_;
        for (const TestSource& test : tests) {
            tests_ += record_line({ test_kind_name(test.kind), number_text(test.a), number_text(test.b),
                number_text(test.c), number_text(test.result) });
            ++test_count_;
        }
        return first;
    }

    // The node and, before it in the pool, nothing; its children follow it. Returns its index.
    int32_t add_node(const NodeSource& node)
    {
        std::vector<int32_t> child_indices;
        for (const NodeSource& child : node.children)
            child_indices.push_back(add_node(child));
        const int32_t first_child = child_count_;
        for (const int32_t child : child_indices) {
            children_ += "    " + number_text(child) + ",\n";
            ++child_count_;
        }
        const int32_t first_test = add_tests(node.tests);
        const auto speech = speech_index_.find(node.speech);
        const auto prompt = prompt_index_.find(node.prompt);
        const auto shop = shop_index_.find(node.shop);
        nodes_ += record_line(
            { enum_value("NodeKind", static_cast<int>(node.kind)), node.owner ? "true" : "false",
                number_text(node.a), number_text(node.b), number_text(node.c), number_text(node.d),
                flag_value(node.flag), number_text(speech == speech_index_.end() ? -1 : speech->second),
                number_text(prompt == prompt_index_.end() ? -1 : prompt->second),
                number_text(shop == shop_index_.end() ? -1 : shop->second),
                node.text.empty() ? "nullptr" : literal(node.text), number_text(first_child),
                number_text(static_cast<int64_t>(child_indices.size())), number_text(first_test),
                number_text(static_cast<int64_t>(node.tests.size())), number_text(node.otherwise) });
        return node_count_++;
    }

    void add_object(const ObjectSource& object)
    {
        const int32_t script = object.script ? add_node(*object.script) : -1;
        const int32_t first_test = add_tests(object.presence);
        FlagSource flag = object.flag;
        // A statue's state and a shrine's spell are hero state words of their own.
        if (object.kind == ObjectKind::statue)
            flag = { FlagKind::hero_word, 93 + object.extra[0] };
        if (object.kind == ObjectKind::spell_shrine)
            flag = { FlagKind::hero_word, 101 + object.extra[0] };
        objects_ += record_line({ enum_value("ObjectKind", static_cast<int>(object.kind)),
            number_text(object.column), number_text(object.row), number_text(object.facing),
            enum_value("LookKind", static_cast<int>(object.look)), number_text(object.look_index),
            flag_value(flag), number_text(first_test),
            number_text(static_cast<int64_t>(object.presence.size())), number_text(script),
            "{ " + number_text(object.extra[0]) + ", " + number_text(object.extra[1]) + ", "
                + number_text(object.extra[2]) + ", " + number_text(object.extra[3]) + " }" });
        ++object_count_;
    }

    const std::vector<StoryFile>& files_;
    std::string tests_, nodes_, children_, speeches_, pages_, lines_, keyed_, prompts_, goods_, shops_,
        objects_, maps_;
    int32_t test_count_ = 0, node_count_ = 0, child_count_ = 0, speech_count_ = 0, page_count_ = 0,
            line_count_ = 0, keyed_count_ = 0, prompt_count_ = 0, good_count_ = 0, shop_count_ = 0,
            object_count_ = 0, map_count_ = 0;
    std::map<std::string, int32_t> speech_index_;
    std::map<std::string, int32_t> prompt_index_;
    std::map<std::string, int32_t> shop_index_;
};

} // namespace

void check_story(const World& world, const std::vector<StoryFile>& files, ErrorLog& errors)
{
    std::map<int32_t, std::string> container_owners;
    std::map<int64_t, std::string> map_files;
    std::set<std::string> speech_ids;
    for (const StoryFile& story : files) {
        if (story.map) {
            const auto [earlier, added] = map_files.emplace(*story.map, story.file);
            if (!added)
                errors.add(story.file, story.map_line,
                    "map " + number_text(*story.map) + " is already the map of " + earlier->second);
        }
        for (const SpeechSource& speech : story.speeches)
            if (!speech_ids.insert(speech.id).second)
                errors.add(story.file, speech.line, "speech " + speech.id + " is defined in two files");
        FileChecker(world, story, errors, container_owners).check();
    }
    for (const GlobalSpeech& global : global_speeches)
        if (!speech_ids.count(global.id))
            errors.add("story/scripts", std::string("no speech ") + global.id + " for the world to open");
}

bool read_story_files(const std::string& folder, const std::string& folder_name, ErrorLog& errors,
    std::vector<StoryFile>& files)
{
    std::vector<std::string> names;
    const auto story_file
        = [](const std::string& name) { return is_map_file_name(name) || name == "global.txt"; };
    if (!list_folder_files(folder, folder_name, errors, story_file, names))
        return false;
    for (const std::string& name : names)
        files.push_back(parse_story_file(folder + "/" + name, folder_name + "/" + name, name, errors));
    return true;
}

std::string story_table_source(const std::vector<StoryFile>& files) { return SourceWriter(files).write(); }
