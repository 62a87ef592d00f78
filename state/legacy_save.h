#pragma once

// An older version kept one single save, "playerdata/savestate.qm". When no saved-games list
// exists yet (nothing at all has the list's name: a list that is there but cannot be read
// does not count as missing), that save becomes saved game 0: it is copied to
// "playerdata/savestate0000.qm" and a saved-games list with the one game "First Game" is
// written. The old file stays where it is. An existing "savestate0000.qm" is never replaced
// (when it already holds this very save, only the list is written), and an old save that is
// not 4096 bytes is not ours and is left alone. Nothing is written to the list unless the
// copy succeeded, so a failed copy is retried the next time.
void migrate_legacy_save();
