#pragma once

#include "shell/windows/message_box.h"
#include "story/script_nodes.h"
#include "story/story_tables.h"

#include <cstdint>

class ModalScreen;
class RestPrompt;
class ShopScreen;
class TextWindow;

// The step kinds of the event scripts. A step that waits opens its window as owner: it makes
// itself the window's completion callback right after opening it, and the window's close
// resumes it once, after the screen below is current again.

// Opens a window over the current screen; as owner, the window's close resumes the step.
void open_window(ModalScreen& window, ScriptStep* owner);

// TalkStep: opens its speech as owner and finishes when it closes; TalkStep! opens it without
// becoming owner and never finishes (the speech's own follow-up carries the story on).
class TalkStep : public ScriptStep {
public:
    TalkStep(ModalScreen& speech, bool owner);
    void run(WorldScreen& context) override;

    ModalScreen& speech;
    bool owner;
};

// With room for the herb: opens the speech as owner. Then, in every case, adds the herb; without
// room nothing opens and the step never finishes.
class HerbGiftStep : public ScriptStep {
public:
    explicit HerbGiftStep(ModalScreen& speech);
    void run(WorldScreen& context) override;

    ModalScreen& speech;
};

// A step that says what happened in a message box of the shared buffer.
class MessageBoxStep : public ScriptStep {
protected:
    // Writes the buffer (a C format), then opens the box as owner.
    void say(const char* format, ...) __attribute__((format(printf, 2, 3)));

    MessageBox box;
};

class MessageStep : public MessageBoxStep {
public:
    explicit MessageStep(const char* text);
    void run(WorldScreen& context) override;

    const char* text;
};

class GoldChestStep : public MessageBoxStep {
public:
    GoldChestStep(int32_t* flag, int64_t amount);
    void run(WorldScreen& context) override;

    int32_t* flag;
    int64_t amount;
};

class ItemChestStep : public MessageBoxStep {
public:
    ItemChestStep(int32_t* flag, int32_t item);
    void run(WorldScreen& context) override;

    int32_t* flag;
    int32_t item;
};

// The poison trap: leaves exactly 1 health.
class TrapStep : public MessageBoxStep {
public:
    explicit TrapStep(int32_t* flag);
    void run(WorldScreen& context) override;

    int32_t* flag;
};

// A pile of the lost gold: what the hero cannot carry stays in it.
class GoldPileStep : public MessageBoxStep {
public:
    explicit GoldPileStep(int32_t* pile);
    void run(WorldScreen& context) override;

    int32_t* pile;
};

// A full container empties and runs its chained step, which keeps its own null continuation: the
// container itself does not finish on that path. Otherwise "Empty!".
class ContainerStep : public MessageBoxStep {
public:
    ContainerStep(int32_t* flag, ScriptAction* chained);
    void run(WorldScreen& context) override;

    int32_t* flag;
    ScriptAction* chained;
};

// With the key: takes it, sets the quest flag and finishes at once; else the refusal as owner.
class KeyGateStep : public ScriptStep {
public:
    // The refusal is a speech, or a fixed text in a box of the step's own.
    KeyGateStep(int32_t item, int32_t* quest_flag, ModalScreen* refusal_speech, const char* refusal_text);
    void run(WorldScreen& context) override;

    int32_t item;
    int32_t* quest_flag;
    ModalScreen* refusal;
    MessageBox refusal_box;
};

// An egg nest: "Empty!" while an egg is carried; else maybe the egg as the next won battle's find,
// and a battle, which the step waits for. No battle parks the script.
class EggNestStep : public ScriptStep {
public:
    EggNestStep();
    void run(WorldScreen& context) override;

    MessageBox empty_box;
};

// Adds the item; no room test of its own.
class GiveItemStep : public ScriptStep {
public:
    explicit GiveItemStep(int32_t item);
    void run(WorldScreen& context) override;

    int32_t item;
};

// Takes each item that is carried (0 = none).
class TakeItemsStep : public ScriptStep {
public:
    TakeItemsStep(int32_t first, int32_t second, int32_t third);
    void run(WorldScreen& context) override;

    int32_t items[3];
};

class TakeItemSetWordStep : public ScriptStep {
public:
    TakeItemSetWordStep(int32_t item, int32_t word);
    void run(WorldScreen& context) override;

    int32_t item;
    int32_t word;
};

// Sets one or two story words (second word -1: one).
class SetStoryWordStep : public ScriptStep {
public:
    SetStoryWordStep(int32_t word, int32_t value, int32_t second_word, int32_t second_value);
    void run(WorldScreen& context) override;

    int32_t word;
    int32_t value;
    int32_t second_word;
    int32_t second_value;
};

// Pays without a test of its own: a selector before it keeps it from running short.
class PayGoldStep : public ScriptStep {
public:
    PayGoldStep(int32_t amount, int32_t word);
    void run(WorldScreen& context) override;

    int32_t amount;
    int32_t word;
};

class RefillContainerStep : public ScriptStep {
public:
    void run(WorldScreen& context) override;
};

class EmptyStep : public ScriptStep {
public:
    void run(WorldScreen&) override { finish(); }
};

// Enters the map at once: no cross-fade, no quicksave, the facing kept. The world deletes the
// script with the map's objects, so the step never finishes.
class WarpStep : public ScriptStep {
public:
    WarpStep(int64_t map, int64_t column, int64_t row);
    void run(WorldScreen& context) override;

    int64_t map;
    int64_t column;
    int64_t row;
};

// A battle where the hero stands; the step waits for its screen to close. No battle parks the
// script.
class BattleStep : public ScriptStep {
public:
    void run(WorldScreen& context) override;
};

// Opens its rest prompt with "Yes" selected, without owner; never finishes.
class AskStep : public ScriptStep {
public:
    explicit AskStep(RestPrompt& prompt);
    void run(WorldScreen& context) override;

    RestPrompt& prompt;
};

// Opens its shop with the first row selected, as owner: the step finishes when the shop closes
// ("Exit" or ESC).
class OpenShopStep : public ScriptStep {
public:
    explicit OpenShopStep(ShopScreen& shop);
    void run(WorldScreen& context) override;

    ShopScreen& shop;
};

// The closing rest of the story; never finishes.
class RestStep : public ScriptStep {
public:
    void run(WorldScreen& context) override;
};
