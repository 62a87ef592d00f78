/*
 * Supplies the default answers and the session entry points that concrete game types inherit.
 * Starting from a save goes through play: the root class falls through to start_new, while the
 * story and storyless classes override play and hand themselves to a session function, which can
 * then call their virtual methods. A story type inherits the empty start_new, so it does nothing
 * without a save record; a storyless type can start either way. The objects hold no data, so what
 * they answer depends on overrides and arguments alone.
 */
#include "gametypes/game_type.h"

#include "gametypes/session_runs.h"

namespace {

// The description every storyless type shares unless it has its own.
constexpr const char* storyless_description[] = {
    "This is an Dunmarrow Wild storyless trainer for simple self-directed drilling.  It may be of some use "
    "to "
    "the disciplined student of Japanese.",
    "The materials taught in this game type either are or will be taught in a more organized, effective, and "
    "fun way in another mode.",
};
// Has to equal the number of entries in storyless_description, where adjacent literals join into
// one entry and a comma ends it. description_line uses this count as its bound, so a larger value
// would let it read past the array, and a smaller one would hide the last entry.
constexpr int storyless_description_lines = 2;

}

const char* GameType::identifier() const { return nullptr; }

// Asks the virtual identifier, so a type that overrides identifier alone gets the matching answer
// here.
bool GameType::has_identifier() const { return identifier() != nullptr; }

const char* GameType::title() const { return "Unnamed Game Type"; }

int GameType::description_line_count() const { return 0; }

// Agrees with the line count of 0: no index is valid, so each one yields an empty string instead
// of null.
const char* GameType::description_line(int) const { return ""; }

void GameType::start_new() const { }

// Drops the record and goes through the virtual start_new, so a type that overrides start_new
// alone behaves the same with and without a saved game.
void GameType::play(const SaveSlotRecord&) const { start_new(); }

MenuGroup GameType::menu_group() const { return MenuGroup::miscellaneous; }

// Passes the object itself along with the record, which gives the session access to set_up_decks
// and story_variant of the concrete type.
void StoryGameType::play(const SaveSlotRecord& record) const { play_story_session(*this, record); }

int StoryGameType::story_variant() const { return 1; }

MenuGroup HardModeGameType::menu_group() const { return MenuGroup::hard_mode; }

// The answer for a hard-mode type that does not override it further; other story types inherit 1.
int HardModeGameType::story_variant() const { return 2; }

void StorylessGameType::start_new() const { start_storyless_session(*this); }

void StorylessGameType::play(const SaveSlotRecord& record) const { play_storyless_session(*this, record); }

MenuGroup StorylessGameType::menu_group() const { return MenuGroup::supplementary; }

// A type with its own text has to override this together with description_line, or the count and
// the lines no longer belong to the same text.
int StorylessGameType::description_line_count() const { return storyless_description_lines; }

const char* StorylessGameType::description_line(int index) const
{
    // Both ends are checked because the index is a plain int: 0 and 1 give the two shared lines,
    // while -1 and 2 give an empty string.
    return index >= 0 && index < storyless_description_lines ? storyless_description[index] : "";
}
