#pragma once

struct SaveSlotRecord;

// The chooser groups of the game types. Four are the categories of the start menu; the story
// types of `unlisted` are reached only through saved games that already use them.
enum class MenuGroup : int {
    standard = 0, // "Standard Game"
    hard_mode = 1, // "Hard Mode"
    unlisted = 2,
    supplementary = 4, // "Supplementary Training"
    miscellaneous = 5, // "Miscellaneous"
};

// What the player chooses when starting a game: the material studied, story or storyless, and
// the decks set up for it. A game type holds no data: one object serves every saved game of its
// type.
class GameType {
public:
    virtual ~GameType() = default;

    // The key stored in every saved-games record; null at the root.
    virtual const char* identifier() const;
    virtual bool has_identifier() const;
    // Shown in the chooser and under each saved game.
    virtual const char* title() const;
    virtual int description_line_count() const;
    // Line `index` of the description from 0; "" for every index outside the lines.
    virtual const char* description_line(int index) const;
    // Runs a session that uses no saved game.
    virtual void start_new() const;
    // Runs a whole session for a saved game and returns when it has ended.
    virtual void play(const SaveSlotRecord& record) const;
    virtual MenuGroup menu_group() const;
};

// The role-playing game on the island, with the hero state of the saved game.
class StoryGameType : public GameType {
public:
    void play(const SaveSlotRecord& record) const override;

    // Builds the study material for a save number (-1 for none); false when something is missing.
    [[nodiscard]] virtual bool set_up_decks(int save_number) const = 0;
    // 1 to 5, read by the world and the story content through the session.
    virtual int story_variant() const;
};

// The four "Hard Mode" story types.
class HardModeGameType : public StoryGameType {
public:
    MenuGroup menu_group() const override;
    int story_variant() const override;
};

// The hero stands in the forest that never ends, with a fresh hero state each time.
class StorylessGameType : public GameType {
public:
    void start_new() const override;
    void play(const SaveSlotRecord& record) const override;
    MenuGroup menu_group() const override;
    int description_line_count() const override;
    const char* description_line(int index) const override;

    [[nodiscard]] virtual bool set_up_decks(int save_number) const = 0;
};
