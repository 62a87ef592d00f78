#include "learning/study_history_import.h"

#include "base/file_access.h"
#include "base/seams.h"
#include "learning/deck.h"
#include "learning/study_log_files.h"
#include "learning/study_record_book.h"

bool study_history_import_due(int save_number)
{
    // Anything at the name (also what is no regular file, and so is never appended to) means
    // the import is done or cannot be: it must not run at every start.
    return save_number == 0 && path_is_absent(data_path("playerdata/record_all.txt"));
}

void import_study_history()
{
    StudyRecordBook* book = study_record_book;
    if (!book)
        return;
    (void)read_study_history([book](const HistoryLine& line) {
        const Deck* deck = book->find_deck(line.deck_id);
        StudyItem* item = deck ? deck->item_index().find_by_name(line.key.c_str()) : nullptr;
        if (item)
            book->log_answer(line.time, item, line.answer.c_str(), line.counted);
    });
}
