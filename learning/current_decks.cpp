/*
 * Defines the one set of deck slots and the calls that clear it or test it.
 */
#include "learning/current_decks.h"

SessionDecks current_decks;

void SessionDecks::destroy_all()
{
    for (std::unique_ptr<Deck>& slot : slots)
        slot.reset();
}

bool SessionDecks::empty() const
{
    for (const std::unique_ptr<Deck>& slot : slots) {
        if (slot)
            return false;
    }
    return true;
}
