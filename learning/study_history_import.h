#pragma once

// The one-time import of the old study history "playerdata/record.txt" into saved game 0.

// True for saved game 0 while nothing has the all-games log's name: the session asks before
// it opens the study logs, and imports right after opening them, so the import happens once.
bool study_history_import_due(int save_number);

// Hands each answer of the old history to study_record_book, which grades it and logs it as a
// new line. A line's key is looked up in the running game's deck for its kind of key
// ("hiraroma", "kataroma" or "kanjikey"); a line whose deck the game lacks, or whose key that
// deck does not hold, is skipped. Nothing happens without a book or without the file.
void import_study_history();
