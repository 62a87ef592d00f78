/*
 * Turns the text of one script file into a StoryFile that the checks and the table writer can use.
 * The file's records are first sorted by kind, then each kind is read by its own columns, speeches
 * before the pages and texts that refer to them. Fields that hold a small language of their own
 * (tiles, flags, tests, scripts) go through a Notation, a cursor that recursive functions hand to
 * each other by reference. Faults go to the ErrorLog and reading mostly goes on, so a returned
 * StoryFile can be incomplete and is complete only when nothing was reported.
 */
#include "tools/storyconv/story_source.h"

#include "tools/convert/table_schema.h"
#include "tools/convert/text_table.h"

#include <cctype>
#include <map>

namespace {

// "≠" in EUC-JP.
const std::string not_equal_sign = "\xA2\xE2";

// A reader of one notation text: it reports the first thing it cannot read and then reads
// nothing more.
class Notation {
public:
    // Keeps references to the text, the file name and the log, so all three must outlive the
    // reader.
    Notation(const std::string& text, const std::string& file, int line, ErrorLog& errors)
        : text_(text)
        , file_(file)
        , line_(line)
        , errors_(errors)
    {
    }

    bool ok() const { return ok_; }
    // Blanks at the end do not count as text. The call moves the cursor past them, which is why it
    // is not const.
    bool at_end()
    {
        skip_blanks();
        return at_ >= text_.size();
    }

    // Only the first failure is reported. Callers can therefore go on through a whole form without
    // testing each call, and the follow-up failures add no messages.
    void fail(const std::string& message)
    {
        if (!ok_)
            return;
        ok_ = false;
        errors_.add(file_, line_, message + " in \"" + text_ + "\"");
    }

    // Only the space character counts as a blank; a tab is text and makes the next read fail.
    void skip_blanks()
    {
        while (at_ < text_.size() && text_[at_] == ' ')
            ++at_;
    }

    // The text is next: it is taken.
    bool accept(const std::string& word)
    {
        skip_blanks();
        // After a failure no word is accepted any more, which ends the loops that go on only while
        // a word is taken. A blank inside the word must match exactly one space in the text.
        if (!ok_ || text_.compare(at_, word.size(), word) != 0)
            return false;
        // A word ends at a letter's end, so that "item" does not take the start of "items".
        const size_t end = at_ + word.size();
        // The test applies only to words that end in a letter: "word" is refused in "words" and in
        // "word3", while "=" may touch the number after it. It reads the last character, so the
        // word must not be empty.
        if (std::isalpha(static_cast<unsigned char>(word.back())) && end < text_.size()
            && std::isalnum(static_cast<unsigned char>(text_[end])))
            return false;
        at_ = end;
        return true;
    }

    // Also fails when an earlier failure made accept() refuse, but fail() then reports nothing.
    void expect(const std::string& word)
    {
        if (!accept(word))
            fail("expected \"" + word + "\" at \"" + rest() + "\"");
    }

    std::string rest() const { return at_ < text_.size() ? text_.substr(at_) : std::string("the end"); }

    // A name of letters and digits.
    std::string name()
    {
        // Stops at the first character that is not a letter or digit, so "TalkStep(4-1)" gives
        // "TalkStep" and leaves the bracket. The casts to unsigned char are needed because the
        // bytes of EUC-JP letters can be negative as char, which isalnum does not allow.
        skip_blanks();
        const size_t start = at_;
        while (at_ < text_.size() && std::isalnum(static_cast<unsigned char>(text_[at_])))
            ++at_;
        if (start == at_)
            fail("expected a name at \"" + rest() + "\"");
        return text_.substr(start, at_ - start);
    }

    // A decimal number with an optional minus sign. It gives 0 on failure, so a caller that must
    // tell that from a real 0 asks ok().
    int32_t number()
    {
        skip_blanks();
        const size_t start = at_;
        if (at_ < text_.size() && text_[at_] == '-')
            ++at_;
        while (at_ < text_.size() && std::isdigit(static_cast<unsigned char>(text_[at_])))
            ++at_;
        const std::string digits = text_.substr(start, at_ - start);
        if (digits.empty() || digits == "-" || digits.size() > 10) {
            // The cursor goes back so that the message shows the text from the start of the bad
            // number: for "-x" it shows "-x" and not "x".
            at_ = start;
            fail("expected a number at \"" + rest() + "\"");
            return 0;
        }
        // The length limit above keeps the value far inside long long, so stoll cannot throw. A
        // number such as 3000000000 gets this far and is refused by the range test.
        const long long value = std::stoll(digits);
        if (value < INT32_MIN || value > INT32_MAX) {
            fail("number " + digits + " does not fit 32 bits");
            return 0;
        }
        return static_cast<int32_t>(value);
    }

    // A speech id "<map>-<n>", or a name of a speech no map builds.
    std::string speech_id()
    {
        skip_blanks();
        const size_t start = at_;
        // The hyphen is part of the id, so "4-12)" gives "4-12" and leaves the bracket to the
        // caller.
        while (at_ < text_.size()
            && (std::isalnum(static_cast<unsigned char>(text_[at_])) || text_[at_] == '-'
                || text_[at_] == '_'))
            ++at_;
        if (start == at_)
            fail("expected a speech id at \"" + rest() + "\"");
        return text_.substr(start, at_ - start);
    }

    // A text in double quotes.
    std::string quoted()
    {
        skip_blanks();
        if (at_ >= text_.size() || text_[at_] != '"') {
            fail("expected a quoted text at \"" + rest() + "\"");
            return "";
        }
        // There is no escape: the next double quote ends the text, so a text cannot contain one.
        // Searching by bytes works in EUC-JP, where both bytes of a two-byte character lie above
        // the ASCII range.
        const size_t end = text_.find('"', at_ + 1);
        if (end == std::string::npos) {
            fail("a quoted text is not closed");
            return "";
        }
        const std::string quoted_text = text_.substr(at_ + 1, end - at_ - 1);
        at_ = end + 1;
        return quoted_text;
    }

    // Looks ahead without taking the character, for places where the next one decides which form
    // follows.
    bool next_is(char c)
    {
        skip_blanks();
        return at_ < text_.size() && text_[at_] == c;
    }

private:
    const std::string& text_;
    const std::string& file_;
    int line_;
    ErrorLog& errors_;
    // Never goes beyond the size of the text, which compare() and substr() rely on to not throw.
    size_t at_ = 0;
    bool ok_ = true;
};

// HeroState word W = V and the other tests of conditions and presence.
TestSource parse_test(Notation& in)
{
    // Fills the kind and the numbers of the test. The result is left to parse_condition(), since a
    // presence test leads to no branch.
    TestSource test;
    if (in.accept("HeroState word")) {
        test.a = in.number();
        if (in.accept("=")) {
            test.kind = TestKind::word_equals;
        } else if (in.accept("!=") || in.accept(not_equal_sign)) {
            test.kind = TestKind::word_differs;
        } else if (in.accept("<")) {
            test.kind = TestKind::word_below;
        } else if (in.accept(">")) {
            test.kind = TestKind::word_above;
        } else {
            in.fail("unknown comparison at \"" + in.rest() + "\"");
        }
        test.b = in.number();
    } else if (in.accept("Settings word")) {
        test.kind = TestKind::settings_word_equals;
        test.a = in.number();
        in.expect("=");
        test.b = in.number();
    } else if (in.accept("carries none of items")) {
        test.kind = TestKind::carries_none;
        test.a = in.number();
        test.b = in.number();
        // The third item is optional. After a test come "->", a comma or the end, so a "-" here is
        // taken as the start of the arrow and not as a sign: "carries none of items 4 5 -> 2"
        // reads two items, then stops.
        if (!in.next_is('-') && !in.at_end() && !in.next_is(','))
            test.c = in.number();
    } else if (in.accept("carries item")) {
        test.kind = TestKind::carries;
        test.a = in.number();
    } else if (in.accept("no item")) {
        test.kind = TestKind::carries_not;
        test.a = in.number();
    } else if (in.accept("no room for item")) {
        test.kind = TestKind::no_room;
        test.a = in.number();
    } else if (in.accept("room for item")) {
        test.kind = TestKind::room;
        test.a = in.number();
    } else if (in.accept("gold <")) {
        test.kind = TestKind::gold_below;
        test.a = in.number();
    } else {
        in.fail("unknown word at \"" + in.rest() + "\"");
    }
    return test;
}

// [test -> i, ..., else j] or [random]; the brackets are already taken.
void parse_condition(Notation& in, NodeSource& node)
{
    if (in.accept("random")) {
        node.kind = NodeKind::random_selector;
        return;
    }
    node.kind = NodeKind::selector;
    // Each turn takes one test with its result and the comma after it, and only "else" ends the
    // list well. A selector without "else" is therefore an error. "[HeroState word 3 = 1 -> 0,
    // else 1]" gives one test with a 3, b 1 and result 0, and otherwise 1.
    while (in.ok()) {
        if (in.accept("else")) {
            node.otherwise = in.number();
            return;
        }
        TestSource test = parse_test(in);
        in.expect("->");
        test.result = in.number();
        node.tests.push_back(test);
        in.expect(",");
    }
}

// "flag N" (a container flag) or "own word".
FlagSource parse_step_flag(Notation& in)
{
    if (in.accept("own word"))
        return { FlagKind::own, 0 };
    in.expect("flag");
    return { FlagKind::container, in.number() };
}

// Declared ahead because a ContainerStep holds another node among its arguments, so the two
// functions call each other.
std::optional<NodeSource> parse_node(Notation& in);

// The arguments of a step, inside its brackets.
void parse_step_arguments(Notation& in, NodeSource& node)
{
    // The numbered fields a to d have no fixed meaning: each kind of step uses them in its own
    // way, so whoever reads a node must go by its kind. The brackets are taken by parse_node().
    switch (node.kind) {
    case NodeKind::talk:
    case NodeKind::herb_gift:
        node.speech = in.speech_id();
        break;
    case NodeKind::message:
        node.text = in.quoted();
        break;
    case NodeKind::gold_chest:
        node.a = in.number();
        in.expect("gold");
        in.expect(",");
        node.flag = parse_step_flag(in);
        break;
    case NodeKind::item_chest:
        in.expect("item");
        node.a = in.number();
        in.expect(",");
        node.flag = parse_step_flag(in);
        break;
    case NodeKind::trap:
        node.flag = parse_step_flag(in);
        break;
    case NodeKind::gold_pile:
        in.expect("word");
        node.a = in.number();
        break;
    case NodeKind::container:
        node.flag = parse_step_flag(in);
        in.expect(",");
        in.expect("then");
        // The chained step becomes a child of the container, so walks over the tree meet it like
        // the steps of a sequence. A failed parse adds no child and has already been reported.
        if (std::optional<NodeSource> chained = parse_node(in))
            node.children.push_back(std::move(*chained));
        break;
    case NodeKind::key_gate:
        in.expect("item");
        node.a = in.number();
        in.expect("->");
        in.expect("quest flag");
        node.b = in.number();
        in.expect(",");
        in.expect("else");
        // The quote tells the two forms apart: a quoted text goes to text, anything else is read
        // as a speech id.
        if (in.next_is('"'))
            node.text = in.quoted();
        else
            node.speech = in.speech_id();
        break;
    case NodeKind::give_item:
        in.expect("item");
        node.a = in.number();
        break;
    case NodeKind::take_items:
        node.a = in.number();
        // The second and third number are optional; left out, they keep the defaults of
        // NodeSource.
        if (in.accept(","))
            node.b = in.number();
        if (in.accept(","))
            node.c = in.number();
        break;
    case NodeKind::take_item_set_word:
        in.expect("item");
        node.a = in.number();
        in.expect(",");
        in.expect("word");
        node.b = in.number();
        break;
    case NodeKind::set_story_word:
        in.expect("word");
        node.a = in.number();
        in.expect(":=");
        node.b = in.number();
        if (in.accept(",")) {
            in.expect("word");
            node.c = in.number();
            in.expect(":=");
            node.d = in.number();
        } else {
            // A c of -1 marks that there is no second word. "SetStoryWordStep(word 3 := 1)" gives
            // a 3, b 1, c -1 and d 0, while "(word 3 := 1, word 5 := 2)" gives 3, 1, 5 and 2.
            node.c = -1;
            node.d = 0;
        }
        break;
    case NodeKind::pay_gold:
        node.a = in.number();
        in.expect(",");
        in.expect("word");
        node.b = in.number();
        break;
    case NodeKind::warp:
        in.expect("map");
        node.a = in.number();
        in.expect("(");
        node.b = in.number();
        in.expect(",");
        node.c = in.number();
        in.expect(")");
        break;
    case NodeKind::ask:
        in.expect("rest prompt");
        // The leading words are put back before the id, so "AskStep(rest prompt 4-1)" stores "rest
        // prompt 4-1". Shops below are stored in the same way.
        node.prompt = "rest prompt " + in.speech_id();
        break;
    case NodeKind::open_shop:
        in.expect("shop");
        node.shop = "shop " + in.speech_id();
        break;
    case NodeKind::rest:
        in.expect("kind");
        node.a = in.number();
        break;
    // Sequences and selectors are read by parse_node() itself, and steps without arguments do not
    // come here.
    default:
        break;
    }
}

// The notation's name of a step, the kind it gives, and whether its brackets are required.
struct StepName {
    const char* name;
    NodeKind kind;
    bool takes_arguments;
};

// A new step that takes arguments needs a row here and a case in parse_step_arguments(); without
// the case, its brackets would be accepted only when empty.
constexpr StepName step_names[] = {
    { "TalkStep", NodeKind::talk, true },
    { "HerbGiftStep", NodeKind::herb_gift, true },
    { "MessageStep", NodeKind::message, true },
    { "GoldChestStep", NodeKind::gold_chest, true },
    { "ItemChestStep", NodeKind::item_chest, true },
    { "TrapStep", NodeKind::trap, true },
    { "GoldPileStep", NodeKind::gold_pile, true },
    { "ContainerStep", NodeKind::container, true },
    { "KeyGateStep", NodeKind::key_gate, true },
    { "EggNestStep", NodeKind::egg_nest, false },
    { "GiveItemStep", NodeKind::give_item, true },
    { "TakeItemsStep", NodeKind::take_items, true },
    { "TakeItemSetWordStep", NodeKind::take_item_set_word, true },
    { "SetStoryWordStep", NodeKind::set_story_word, true },
    { "PayGoldStep", NodeKind::pay_gold, true },
    { "RefillContainerStep", NodeKind::refill_container, false },
    { "EmptyStep", NodeKind::empty, false },
    { "WarpStep", NodeKind::warp, true },
    { "BattleStep", NodeKind::battle, false },
    { "AskStep", NodeKind::ask, true },
    { "OpenShopStep", NodeKind::open_shop, true },
    { "RestStep", NodeKind::rest, true },
};

// Reads one node and, by recursion, all nodes below it. It gives a node only when the whole
// subtree was read; after a failure it gives nothing, and the reason is already in the log.
std::optional<NodeSource> parse_node(Notation& in)
{
    NodeSource node;
    node.name = in.name();
    if (!in.ok())
        return std::nullopt;
    if (node.name == "ScriptSequence" || node.name == "ScriptSelector") {
        if (node.name == "ScriptSequence") {
            node.kind = NodeKind::sequence;
        } else {
            in.expect("[");
            // Sets the kind too: random_selector for "[random]", selector for a list of tests.
            parse_condition(in, node);
            in.expect("]");
        }
        in.expect("(");
        if (!in.accept(")")) {
            // Children keep the order of the text. A comma must be followed by another node, so
            // "(EmptyStep, )" fails for want of a name.
            do {
                if (std::optional<NodeSource> child = parse_node(in))
                    node.children.push_back(std::move(*child));
            } while (in.ok() && in.accept(","));
            in.expect(")");
        }
        // A selector may have empty brackets, a sequence may not.
        if (in.ok() && node.kind == NodeKind::sequence && node.children.empty())
            in.fail("a ScriptSequence without steps");
        return in.ok() ? std::optional<NodeSource>(std::move(node)) : std::nullopt;
    }
    const StepName* step = nullptr;
    for (const StepName& candidate : step_names)
        if (node.name == candidate.name)
            step = &candidate;
    if (!step) {
        in.fail("unknown step " + node.name);
        return std::nullopt;
    }
    node.kind = step->kind;
    // "TalkStep!(4-1)" clears owner; other steps do not take the mark, and it then fails at the
    // bracket.
    if (node.kind == NodeKind::talk && in.accept("!"))
        node.owner = false;
    if (step->takes_arguments) {
        in.expect("(");
        parse_step_arguments(in, node);
        // A step without arguments may be written with or without empty brackets: "EmptyStep" and
        // "EmptyStep()" give the same node.
        in.expect(")");
    } else if (in.accept("(")) {
        in.expect(")");
    }
    return in.ok() ? std::optional<NodeSource>(std::move(node)) : std::nullopt;
}

// The columns of each kind of record; the first names the record.
const TableSchema map_schema { "", std::nullopt, { text_column("record"), integer_column("map") } };
// The schemas leave the file name empty, because they are shared by all files; parse_story_file()
// sets it in a copy.
const TableSchema object_schema { "", std::nullopt,
    { text_column("record"), text_column("kind"), text_column("tile"), text_column("facing"),
        text_column("look"), text_column("flag"), text_column("present when"), text_column("on activation"),
        text_column("extra") } };
const TableSchema speech_schema { "", std::nullopt,
    { text_column("record"), text_column("id"), text_column("kind") } };
// Pages and texts name their speech by id, and one speech may have several of each.
const TableSchema page_schema { "", std::nullopt,
    { text_column("record"), text_column("speech"), list_column("lines") } };
const TableSchema text_schema { "", std::nullopt,
    { text_column("record"), text_column("speech"), text_column("key"), list_column("paragraphs") } };
const TableSchema shop_schema { "", std::nullopt,
    { text_column("record"), text_column("id"), integer_column("width"), list_column("goods"),
        text_column("errand good") } };
const TableSchema prompt_schema { "", std::nullopt,
    { text_column("record"), text_column("id"), integer_column("rest kind"), text_column("text"),
        nullable_text_column("refusal") } };

struct KindName {
    const char* name;
    ObjectKind kind;
};

constexpr KindName object_kind_names[] = {
    { "NpcObject", ObjectKind::npc },
    { "WanderingNpc", ObjectKind::wanderer },
    { "PropObject", ObjectKind::prop },
    { "DoorObject", ObjectKind::door },
    { "TileTrigger", ObjectKind::trigger },
    { "BlockerObject", ObjectKind::blocker },
    { "BlinkingProp", ObjectKind::blinking_prop },
    { "WordProp", ObjectKind::word_prop },
    { "StatueObject", ObjectKind::statue },
    { "SpellShrine", ObjectKind::spell_shrine },
    { "PassageObject", ObjectKind::passage },
};

struct SpeechKindName {
    const char* name;
    SpeechKind kind;
};

constexpr SpeechKindName speech_kind_names[] = {
    { "talk", SpeechKind::talk },
    { "two-page talk", SpeechKind::two_page_talk },
    { "MealsSpeech", SpeechKind::meals },
    { "BrotherSpeech", SpeechKind::brother },
    { "KnightingSpeech", SpeechKind::knighting },
    { "WakingSpeech", SpeechKind::waking },
};

// A "-" stands for no value in an object's field. An empty field is not blank in this sense and is
// parsed like any other text.
bool is_blank(const std::string& field) { return field == "-"; }

// Adds one object record to the story. Each field has its own Notation, so a fault in one field
// does not hide faults in the next. Only an unknown kind drops the object; after other faults it
// is still added, with what could be read.
void parse_object(const SchemaRecord& record, const std::string& file, ErrorLog& errors, StoryFile& story)
{
    ObjectSource object;
    object.line = record.line();
    object.kind_name = record.text("kind");
    bool known = false;
    for (const KindName& name : object_kind_names)
        if (object.kind_name == name.name) {
            object.kind = name.kind;
            known = true;
        }
    if (!known) {
        errors.add(file, object.line, "unknown object kind " + object.kind_name);
        return;
    }

    // Each object must have a tile: "(12, 7)" gives column 12 and row 7.
    Notation tile(record.text("tile"), file, object.line, errors);
    tile.expect("(");
    object.column = tile.number();
    tile.expect(",");
    object.row = tile.number();
    tile.expect(")");

    const std::string& facing = record.text("facing");
    if (!is_blank(facing)) {
        Notation in(facing, file, object.line, errors);
        object.facing = in.number();
        if (in.ok() && (object.facing < 1 || object.facing > 4))
            in.fail("unknown facing " + facing);
    }

    const std::string& look = record.text("look");
    if (!is_blank(look)) {
        Notation in(look, file, object.line, errors);
        if (in.accept("person look")) {
            object.look = LookKind::person;
            object.look_index = in.number();
        } else if (in.accept("prop look")) {
            object.look = LookKind::prop;
            object.look_index = in.number();
        } else if (in.accept("Archbaron look")) {
            object.look = LookKind::archbaron;
        } else {
            in.fail("unknown look");
        }
        // Refuses text after a look, such as a second number. When the look itself failed, this
        // adds no second message.
        if (!in.at_end())
            in.fail("unknown look");
    }

    const std::string& flag = record.text("flag");
    if (!is_blank(flag)) {
        Notation in(flag, file, object.line, errors);
        if (in.accept("container flag"))
            object.flag = { FlagKind::container, in.number() };
        else if (in.accept("quest flag"))
            object.flag = { FlagKind::quest, in.number() };
        else if (in.accept("HeroState word"))
            object.flag = { FlagKind::hero_word, in.number() };
        else if (in.accept("own word"))
            object.flag = { FlagKind::own, 0 };
        else
            in.fail("unknown flag");
    }

    // This field has no "-" form: an object without conditions must say "always", which leaves the
    // list of tests empty. Tests are joined by "and", so "HeroState word 4 = 1 and carries item 7"
    // gives two.
    const std::string& present = record.text("present when");
    {
        Notation in(present, file, object.line, errors);
        if (!in.accept("always")) {
            do
                object.presence.push_back(parse_test(in));
            while (in.ok() && in.accept("and"));
        }
        if (in.ok() && !in.at_end())
            in.fail("unknown word at \"" + in.rest() + "\"");
    }

    const std::string& action = record.text("on activation");
    if (!is_blank(action)) {
        Notation in(action, file, object.line, errors);
        // Stays empty when the script cannot be read, just as for an object with "-"; only the log
        // tells the two apart.
        object.script = parse_node(in);
        if (in.ok() && !in.at_end())
            in.fail("unknown word at \"" + in.rest() + "\"");
    }

    const std::string& extra = record.text("extra");
    if (!is_blank(extra)) {
        Notation in(extra, file, object.line, errors);
        if (in.accept("box cols")) {
            // The text gives columns then rows, but the array holds the first corner and then the
            // second: "box cols 3..6, rows 8..9" becomes 3, 8, 6, 9.
            object.extra[0] = in.number();
            in.expect("..");
            object.extra[2] = in.number();
            in.expect(",");
            in.expect("rows");
            object.extra[1] = in.number();
            in.expect("..");
            object.extra[3] = in.number();
        } else if (in.accept("statue") || in.accept("spell") || in.accept("word")) {
            // The three words share slot 0 and the word itself is not kept.
            object.extra[0] = in.number();
        } else {
            in.fail("unknown extra");
        }
    }
    story.objects.push_back(std::move(object));
}

// Null when no speech has the id. The pointer leads into the vector and is lost when a speech is
// added, so use it at once and do not keep it.
SpeechSource* find_speech(StoryFile& story, const std::string& id)
{
    for (SpeechSource& speech : story.speeches)
        if (speech.id == id)
            return &speech;
    return nullptr;
}

} // namespace

// Reads a text that must be exactly one script: anything but blanks after the node is an error,
// and then no node is given.
std::optional<NodeSource> parse_script(
    const std::string& euc, const std::string& file, int line, ErrorLog& errors)
{
    Notation in(euc, file, line, errors);
    std::optional<NodeSource> node = parse_node(in);
    if (in.ok() && !in.at_end())
        in.fail("unknown word at \"" + in.rest() + "\"");
    return in.ok() ? node : std::nullopt;
}

StoryFile parse_story_file(
    const std::string& path, const std::string& file, const std::string& file_name, ErrorLog& errors)
{
    StoryFile story;
    story.file = file;
    story.file_name = file_name;
    TextTable table;
    if (!read_text_table(path, file, table)) {
        errors.add(file, "cannot read " + path);
        // The caller still gets a story with its names set but no records.
        return story;
    }
    // Each kind of record is read by its own columns, in file order.
    std::map<std::string, TextTable> by_kind;
    // Sorting the records first makes the order of different kinds in the file unimportant: a page
    // may stand above its speech. Within a kind the file order stays, which gives pages and
    // objects their order. The first field must exist, as it names the kind.
    for (const TextRecord& record : table.records) {
        const std::string& kind = record.fields[0];
        if (kind != "map" && kind != "object" && kind != "speech" && kind != "page" && kind != "text"
            && kind != "prompt" && kind != "shop") {
            errors.add(file, record.line, "unknown record " + kind);
            continue;
        }
        TextTable& part = by_kind[kind];
        part.name = file;
        part.records.push_back(record);
    }
    // Reads all records of one kind. The schema is copied to give it this file's name, and a kind
    // the file does not use gives an empty table.
    const auto each = [&](const char* kind, const TableSchema& columns, auto&& read) {
        TableSchema schema = columns;
        schema.file = file;
        for_each_record(by_kind[kind], schema, errors, read);
    };
    each("map", map_schema, [&](const SchemaRecord& record) {
        // A second map record is reported, yet its number replaces the first.
        if (story.map)
            errors.add(file, record.line(), "a second map record");
        story.map = record.integer("map");
        story.map_line = record.line();
    });
    each("object", object_schema,
        [&](const SchemaRecord& record) { parse_object(record, file, errors, story); });
    // Must run before the pages and texts, which look up their speech by id. Of two speeches with
    // one id the first is kept, and the pages and texts of both are then added to it.
    each("speech", speech_schema, [&](const SchemaRecord& record) {
        SpeechSource speech;
        speech.line = record.line();
        speech.id = record.text("id");
        bool known = false;
        for (const SpeechKindName& name : speech_kind_names)
            if (record.text("kind") == name.name) {
                speech.kind = name.kind;
                known = true;
            }
        if (!known)
            errors.add(file, speech.line, "unknown speech kind " + record.text("kind"));
        else if (find_speech(story, speech.id))
            errors.add(file, speech.line, "speech " + speech.id + " is defined twice");
        else
            story.speeches.push_back(std::move(speech));
    });
    each("page", page_schema, [&](const SchemaRecord& record) {
        SpeechSource* speech = find_speech(story, record.text("speech"));
        if (!speech) {
            errors.add(file, record.line(), "unknown speech id " + record.text("speech"));
            return;
        }
        speech->pages.push_back(record.list("lines"));
        // Runs in step with pages: entry i is the file line of page i, so both must grow together.
        speech->page_lines.push_back(record.line());
    });
    each("text", text_schema, [&](const SchemaRecord& record) {
        SpeechSource* speech = find_speech(story, record.text("speech"));
        if (!speech) {
            errors.add(file, record.line(), "unknown speech id " + record.text("speech"));
            return;
        }
        // Within one speech a key may be given once; the first text stays and later ones are
        // dropped.
        for (const SpeechSource::Text& text : speech->texts)
            if (text.key == record.text("key")) {
                errors.add(
                    file, record.line(), "text \"" + text.key + "\" of " + speech->id + " is given twice");
                return;
            }
        speech->texts.push_back({ record.text("key"), record.list("paragraphs"), record.line() });
    });
    each("prompt", prompt_schema, [&](const SchemaRecord& record) {
        PromptSource prompt;
        prompt.line = record.line();
        prompt.id = record.text("id");
        prompt.rest_kind = static_cast<int32_t>(record.integer("rest kind"));
        prompt.text = record.text("text");
        // A null refusal leaves the field unset, which differs from an empty text.
        if (!record.is_null("refusal"))
            prompt.refusal = record.text("refusal");
        story.prompts.push_back(std::move(prompt));
    });
    each("shop", shop_schema, [&](const SchemaRecord& record) {
        ShopSource shop;
        shop.line = record.line();
        shop.id = record.text("id");
        shop.width = static_cast<int32_t>(record.integer("width"));
        for (const std::string& good : record.list("goods")) {
            // A good is two numbers parted by a blank: "12 300" is item 12 at price 300. Each good
            // has its own reader, so each bad one is reported, and it is still added so that the
            // others keep their places.
            Notation in(good, file, shop.line, errors);
            const int32_t item = in.number();
            const int32_t price = in.number();
            if (in.ok() && !in.at_end())
                in.fail("a good is an item and its price");
            shop.goods.push_back({ item, price });
        }
        const std::string& errand = record.text("errand good");
        if (errand != "yes" && errand != "no")
            errors.add(file, shop.line, "unknown word \"" + errand + "\" (yes or no)");
        // A word other than "yes" counts as no, after the report above.
        shop.errand_good = errand == "yes";
        story.shops.push_back(std::move(shop));
    });
    return story;
}
