/*
 * Builds the live objects of a map from the constant story tables. For each record whose presence
 * tests hold, build_object makes an ObjectScript on the heap, build_node fills it by walking down
 * the tree of table nodes, and the finished map object takes it over. Steps, composites and
 * windows point to each other with plain pointers, while the ObjectScript alone owns them, so a
 * script lives exactly as long as its object. The tables link by index, and these indexes are used
 * without a range test.
 */
#include "story/story_content.h"

#include "story/farm_speeches.h"
#include "story/global_speeches.h"
#include "story/script_steps.h"
#include "story/story_state.h"
#include "story/story_windows.h"
#include "world/frame_tables.h"
#include "world/map.h"
#include "world/map_object_kinds.h"
#include "world/world_screen.h"

#include <utility>

// look_of indexes the frame tables with numbers from the story tables, so both sides must agree on
// the sizes: 67 persons and 13 props.
static_assert(story_limits::person_looks == person_look_count);
static_assert(story_limits::prop_looks == prop_look_count);

StoryContent story_content;

namespace {

// Everything one placed object owns beside its map-object part: the nodes of its script, the
// windows its steps open and the word of its own that a nest keeps. It lives on the heap, so that
// the pointers into it stay put while the object is built around it.
struct ObjectScript {
    // Held by pointer, so that a growing vector moves only the pointers and the references handed
    // out stay valid.
    std::vector<std::unique_ptr<ScriptStep>> steps;
    std::vector<std::unique_ptr<ScriptComposite>> composites;
    // Owns the speeches, prompts and shops alike; the three lists below only find them again by
    // table index.
    std::vector<std::unique_ptr<ModalScreen>> windows;
    // The windows of the pool's speeches and prompts, one each per object.
    std::vector<std::pair<int32_t, ModalScreen*>> speeches;
    std::vector<std::pair<int32_t, RestPrompt*>> prompts;
    // The shop windows by table index, so that two steps naming the same shop share one window.
    std::vector<std::pair<int32_t, GeneralShop*>> shops;
    int32_t own_word = 1; // full at every entry of the map
    // The root node of the script; null when the record has no script or its root could not be
    // built.
    ScriptAction* top = nullptr;
};

// Joins a kind of map object with the script it uses, so that the kind itself need not know who
// owns its action and flag.
template <typename Kind> class PlacedObject final : public Kind {
public:
    // The Kind part is built first, from arguments that may already point into the script. Moving
    // the unique_ptr afterwards does not move the script, so these pointers stay right.
    template <typename... Arguments>
    explicit PlacedObject(std::unique_ptr<ObjectScript> owned, Arguments&&... arguments)
        : Kind(std::forward<Arguments>(arguments)...)
        , script(std::move(owned))
    {
    }

    // Destroyed before the Kind part, so a destructor of Kind must not use its action, nor a flag
    // that lies in the script.
    std::unique_ptr<ObjectScript> script;
};

// Makes a step, gives it to the script and returns a reference that holds as long as the script
// does.
template <typename Step, typename... Arguments> Step& add_step(ObjectScript& script, Arguments&&... arguments)
{
    auto step = std::make_unique<Step>(std::forward<Arguments>(arguments)...);
    // Taken before the move, which leaves the local pointer null.
    Step& made = *step;
    script.steps.push_back(std::move(step));
    return made;
}

std::unique_ptr<ModalScreen> make_speech_window(const StorySpeech& speech)
{
    switch (speech.kind) {
    case SpeechKind::talk:
        return std::make_unique<FixedSpeech>(speech);
    case SpeechKind::two_page_talk:
        return std::make_unique<TwoPageFixedSpeech>(speech);
    case SpeechKind::meals:
        return std::make_unique<MealsSpeech>(&speech);
    case SpeechKind::brother:
        return std::make_unique<BrotherSpeech>(&speech);
    // These two exist once as global objects and are opened by the world, so a node that names one
    // gets no window.
    case SpeechKind::knighting:
    case SpeechKind::waking:
        break;
    }
    return nullptr;
}

// Returns the object's window for a speech and makes it at the first request. Two talk steps with
// the same index therefore open the same window. The result is null for a kind without a window,
// and then nothing is stored.
ModalScreen* speech_window(ObjectScript& script, int32_t index)
{
    for (const auto& [speech, window] : script.speeches)
        if (speech == index)
            return window;
    std::unique_ptr<ModalScreen> window = make_speech_window(story_speeches[index]);
    ModalScreen* const made = window.get();
    if (made) {
        script.windows.push_back(std::move(window));
        script.speeches.push_back({ index, made });
    }
    return made;
}

// Works like speech_window, but there is only one class of prompt, so a window always results and
// a reference can be returned.
RestPrompt& prompt_window(ObjectScript& script, int32_t index)
{
    for (const auto& [prompt, window] : script.prompts)
        if (prompt == index)
            return *window;
    auto window = std::make_unique<RestPrompt>(story_prompts[index]);
    RestPrompt& made = *window;
    script.windows.push_back(std::move(window));
    script.prompts.push_back({ index, &made });
    return made;
}

GeneralShop& shop_window(ObjectScript& script, int32_t index)
{
    for (const auto& [shop, window] : script.shops)
        if (shop == index)
            return *window;
    auto window = std::make_unique<GeneralShop>(story_shops[index]);
    GeneralShop& made = *window;
    script.windows.push_back(std::move(window));
    script.shops.push_back({ index, &made });
    return made;
}

// An own flag lies in the ObjectScript and starts at 1 with each newly built object; other flags
// are looked up by hero_flag_word and do not depend on the object.
int32_t* flag_word(ObjectScript& script, const StoryFlag& flag)
{
    return flag.kind == FlagKind::own ? &script.own_word : hero_flag_word(flag);
}

// A condition selector: the first of its tests that holds gives the child, else its otherwise.
class ConditionSelector final : public ScriptSelector {
public:
    explicit ConditionSelector(const StoryNode& node)
        : node_(node)
    {
    }
    int32_t choose() override
    {
        // A result that matches no child, such as -1, makes the selector finish at once.
        return first_result(story_tests + node_.first_test, node_.test_count, node_.otherwise);
    }

private:
    // Kept by reference, so it must be an entry of the story tables and not a temporary copy.
    const StoryNode& node_;
};

class RandomSelector final : public ScriptSelector {
public:
    int32_t choose() override { return choose_random(); }
};

// Declared ahead because build_composite and build_node call each other.
ScriptAction* build_node(ObjectScript& script, int32_t index);

ScriptAction* build_composite(ObjectScript& script, const StoryNode& node)
{
    std::unique_ptr<ScriptComposite> composite;
    if (node.kind == NodeKind::sequence)
        composite = std::make_unique<ScriptSequence>();
    else if (node.kind == NodeKind::selector)
        composite = std::make_unique<ConditionSelector>(node);
    else
        composite = std::make_unique<RandomSelector>();
    ScriptComposite& made = *composite;
    // Stored before the children are built. Nested composites may make the vector grow meanwhile,
    // but the reference stays valid because only the pointers move.
    script.composites.push_back(std::move(composite));
    // The children are a run of story_children, whose entries are node indexes: a first child of
    // 10 and a count of 3 read entries 10 to 12. A child that gives null is left out, and those
    // after it move down by one place, which also shifts the indexes a selector picks by.
    for (int32_t i = 0; i < node.child_count; ++i)
        if (ScriptAction* const child = build_node(script, story_children[node.first_child + i]))
            made.add(*child);
    return &made;
}

// Builds one node with everything below it and returns a pointer that the script owns. The
// parameter fields of a node have no fixed meaning; each kind reads them in its own way. The walk
// has no test for cycles, so the tables must form a tree.
ScriptAction* build_node(ObjectScript& script, int32_t index)
{
    const StoryNode& node = story_nodes[index];
    switch (node.kind) {
    case NodeKind::sequence:
    case NodeKind::selector:
    case NodeKind::random_selector:
        return build_composite(script, node);
    case NodeKind::talk:
    case NodeKind::herb_gift: {
        ModalScreen* const speech = speech_window(script, node.speech);
        // Without a window there is nothing to open, so the node is dropped and its parent goes on
        // without it.
        if (!speech)
            return nullptr;
        if (node.kind == NodeKind::herb_gift)
            return &add_step<HerbGiftStep>(script, *speech);
        return &add_step<TalkStep>(script, *speech, node.owner);
    }
    case NodeKind::message:
        return &add_step<MessageStep>(script, node.text);
    case NodeKind::gold_chest:
        return &add_step<GoldChestStep>(script, flag_word(script, node.flag), node.a);
    case NodeKind::item_chest:
        return &add_step<ItemChestStep>(script, flag_word(script, node.flag), node.a);
    case NodeKind::trap:
        return &add_step<TrapStep>(script, flag_word(script, node.flag));
    case NodeKind::gold_pile:
        // The pile is a word of the hero state itself, so gold left behind outlives the object.
        return &add_step<GoldPileStep>(script, &hero_state.words[node.a]);
    case NodeKind::container: {
        // Only the first child is used. Without one the pointer is null, and the container says it
        // is empty whatever its flag.
        ScriptAction* const chained
            = node.child_count > 0 ? build_node(script, story_children[node.first_child]) : nullptr;
        return &add_step<ContainerStep>(script, flag_word(script, node.flag), chained);
    }
    case NodeKind::key_gate: {
        // A negative speech index chooses the fixed text instead of a speech.
        ModalScreen* const refusal = node.speech >= 0 ? speech_window(script, node.speech) : nullptr;
        return &add_step<KeyGateStep>(
            script, node.a, hero_flag_word({ FlagKind::quest, node.b }), refusal, node.text);
    }
    case NodeKind::egg_nest:
        return &add_step<EggNestStep>(script);
    case NodeKind::give_item:
        return &add_step<GiveItemStep>(script, node.a);
    case NodeKind::take_items:
        return &add_step<TakeItemsStep>(script, node.a, node.b, node.c);
    case NodeKind::take_item_set_word:
        return &add_step<TakeItemSetWordStep>(script, node.a, node.b);
    case NodeKind::set_story_word:
        return &add_step<SetStoryWordStep>(script, node.a, node.b, node.c, node.d);
    case NodeKind::pay_gold:
        return &add_step<PayGoldStep>(script, node.a, node.b);
    case NodeKind::refill_container:
        return &add_step<RefillContainerStep>(script);
    case NodeKind::empty:
        return &add_step<EmptyStep>(script);
    case NodeKind::warp:
        return &add_step<WarpStep>(script, node.a, node.b, node.c);
    case NodeKind::battle:
        return &add_step<BattleStep>(script);
    case NodeKind::ask:
        return &add_step<AskStep>(script, prompt_window(script, node.prompt));
    case NodeKind::open_shop:
        return &add_step<OpenShopStep>(script, shop_window(script, node.shop));
    case NodeKind::rest:
        return &add_step<RestStep>(script);
    }
    // Reached only by a value outside the enum. The switch has no default, so compilers that warn
    // about unhandled enum values can point out a new kind.
    return nullptr;
}

// Gives the start of the frame table for a record's look, or null for an object without one. The
// look index counts within its own kind: person 3 and prop 3 are different tables.
FrameTable look_of(const StoryObject& record)
{
    switch (record.look) {
    case LookKind::person:
        return character_frame_tables[record.look_index].data();
    case LookKind::prop:
        return prop_frame_tables[record.look_index].data();
    case LookKind::archbaron:
        return archbaron_frame_table.data();
    case LookKind::none:
        break;
    }
    return nullptr;
}

// Makes the placed object and returns it as a MapObject, passing the arguments on to the
// constructor of Kind.
template <typename Kind, typename... Arguments>
std::unique_ptr<MapObject> place(std::unique_ptr<ObjectScript> script, Arguments&&... arguments)
{
    return std::make_unique<PlacedObject<Kind>>(std::move(script), std::forward<Arguments>(arguments)...);
}

std::unique_ptr<MapObject> build_object(const StoryObject& record)
{
    // The script is made before the object, because the object's constructor needs the action and
    // the flag that point into it.
    auto script = std::make_unique<ObjectScript>();
    if (record.script >= 0)
        script->top = build_node(*script, record.script);
    // Copied out here because the calls below move the script away, and the order in which
    // arguments are evaluated is not fixed.
    ScriptAction* const action = script->top;
    int32_t* const flag = flag_word(*script, record.flag);
    const FrameTable look = look_of(record);
    const int64_t column = record.column;
    const int64_t row = record.row;
    const Direction facing = direction_from_number(record.facing);
    // The meaning depends on the kind: a wanderer reads four values, a word prop, a statue and a
    // spell shrine only the first.
    const int32_t* extra = record.extra;
    switch (record.kind) {
    case ObjectKind::npc:
        return place<NpcObject>(std::move(script), column, row, facing, look, action);
    case ObjectKind::wanderer:
        return place<WanderingNpc>(std::move(script), column, row, facing, look, action, int64_t { extra[0] },
            int64_t { extra[1] }, int64_t { extra[2] }, int64_t { extra[3] });
    case ObjectKind::prop:
        return place<PropObject>(std::move(script), column, row, look, flag, action);
    case ObjectKind::door:
        return place<DoorObject>(std::move(script), column, row, look, flag, action);
    case ObjectKind::trigger:
        return place<TileTrigger>(std::move(script), column, row, action);
    case ObjectKind::blocker:
        return place<BlockerObject>(std::move(script), column, row);
    case ObjectKind::blinking_prop:
        return place<BlinkingProp>(std::move(script), column, row, look, action);
    case ObjectKind::word_prop:
        return place<WordProp>(std::move(script), column, row, look, action, static_cast<uint32_t>(extra[0]));
    case ObjectKind::statue:
        return place<StatueObject>(std::move(script), column, row, look, flag, extra[0]);
    case ObjectKind::spell_shrine:
        return place<SpellShrine>(std::move(script), column, row, look, flag, extra[0]);
    case ObjectKind::passage:
        return place<PassageObject>(std::move(script), column, row, look);
    }
    return nullptr;
}

}

// Appends the map's objects in table order and leaves what the vector already holds. A map without
// story content adds nothing.
void StoryContent::create_objects(const Map& map, std::vector<std::unique_ptr<MapObject>>& objects)
{
    const StoryMap* const content = find_story_map(map.number);
    if (!content)
        return;
    for (int32_t i = 0; i < content->object_count; ++i) {
        const StoryObject& record = story_objects[content->first_object + i];
        // Tested only here, so a story word that changes later does not add or remove the object
        // until the map's objects are created again.
        if (!all_hold(story_tests + record.first_presence_test, record.presence_test_count))
            continue;
        if (std::unique_ptr<MapObject> object = build_object(record))
            objects.push_back(std::move(object));
    }
}

// Connects the world to the story through plain pointers to global objects, which stay valid for
// the whole run. It has to run before a map is to get its objects from here.
void install_story_content()
{
    map_content = &story_content;
    rescue_thanks_speech = &knighting_speech;
    strange_dream_speech = &waking_speech;
}
