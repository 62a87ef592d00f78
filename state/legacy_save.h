#pragma once

// An older version kept one single save, "playerdata/savestate.qm". When no saved-games list
// exists yet, that save becomes saved game 0: it is copied to "playerdata/savestate0000.qm" and
// a saved-games list with the one game "First Game" is written. The old file stays where it is.
// Nothing is written to the list unless the copy succeeded, so a failed copy is retried the
// next time.
void migrate_legacy_save();
