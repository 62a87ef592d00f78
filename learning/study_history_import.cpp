#include "learning/study_history_import.h"

#include "base/file_access.h"
#include "base/seams.h"
#include "learning/deck.h"
#include "learning/study_log_files.h"
#include "learning/study_record_book.h"

bool study_history_import_due(int save_number)
{
    return save_number == 0 && !file_exists(data_path("playerdata/record_all.txt"));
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
