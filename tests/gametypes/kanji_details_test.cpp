/*
 * Opens the kanji details window on the lessons of KanjiLessonTable and checks that the text and
 * layout fit the screen. LessonDetails presents one lesson through the list interface the window
 * reads, joining a record's three text lists into one run of notes. One test walks through every
 * kanji of every lesson, and the other follows the first lesson through a key press.
 */
#include "learning/study_tables.h"
#include "shell/windows/kanji_details_window.h"

#include "tests/shell/windows/window_fixture.h"

#include <vector>

namespace {

using namespace window_fixture;

// A lesson of the kanji tables as the details window reads it.
class LessonDetails : public KanjiDetailsList {
public:
    explicit LessonDetails(const KanjiLesson& lesson)
        : lesson_(lesson)
    {
    }
    int kanji_count() const override { return lesson_.count; }
    const char* kanji(int i) const override { return record(i).kanji; }
    const char* keyword(int i) const override { return record(i).keyword; }
    const char* main_reading(int i) const override { return record(i).main_reading; }
    int note_count(int i) const override
    {
        int count = 0;
        for (const TextList* list : lists(i))
            count += list->count;
        return count;
    }
    // Treats the three lists as one, taking each list's length off k until k falls inside a list.
    // With lengths 2, 1 and 3, k = 2 becomes 0 in the second list, and k = 6 runs past the end and
    // gives null.
    const char* note(int i, int k) const override
    {
        for (const TextList* list : lists(i)) {
            if (k < list->count)
                return list->texts[k];
            k -= list->count;
        }
        return nullptr;
    }

private:
    const KanjiRecord& record(int i) const { return *lesson_.kanji[i]; }
    // note_count and note both go through this, so their totals agree; the order here is the order
    // of the notes.
    std::vector<const TextList*> lists(int i) const
    {
        return { &record(i).mnemonic, &record(i).usage_notes, &record(i).further_mnemonic };
    }
    // Held by reference, so the lesson must outlive this object; the table's entries do.
    const KanjiLesson& lesson_;
};

class KanjiDetailsFromTablesTest : public WindowTest { };

TEST_F(KanjiDetailsFromTablesTest, EveryLessonShowsItsKanjiOnTheScreen)
{
    ASSERT_EQ(KanjiLessonTable.count, 300);
    KanjiDetailsWindow window;
    int kanji = 0;
    for (int l = 0; l < KanjiLessonTable.count; ++l) {
        const KanjiLesson& lesson = KanjiLessonTable.lessons[l];
        LessonDetails details(lesson);
        // The kanji row of 64 pixels a kanji, from x 128, stays inside the frame.
        ASSERT_LE(window.window_x() + 64 + 64 * lesson.count - 16, 800) << "lesson " << l;
        for (int i = 0; i < lesson.count; ++i, ++kanji) {
            // Gives each opening the same starting screen, whatever the previous one left current.
            current_screen = &below;
            window.open(&below, &details, i);
            const KanjiRecord& record = *lesson.kanji[i];
            ASSERT_GE(window.line_count(), 1u);
            // rfind with position 0 can match only at the start, so this is a prefix test.
            EXPECT_EQ(std::string(window.line(0)).rfind("  " + std::string(record.keyword), 0), 0u)
                << record.keyword;
            // Every note follows an empty line, and the box ends above the frame's bottom.
            EXPECT_GE(window.line_count(), 1u + 2u * static_cast<uint32_t>(details.note_count(i)));
            EXPECT_LE(window.window_y() + 16 * (window.height_rows() + 2), 600) << record.keyword;
        }
    }
    // Counts table entries, so a kanji listed in two lessons would count twice.
    EXPECT_EQ(kanji, 1972);
}

TEST_F(KanjiDetailsFromTablesTest, TheFirstLessonReadsAsTheTablesSay)
{
    const KanjiLesson& lesson = KanjiLessonTable.lessons[0];
    LessonDetails details(lesson);
    KanjiDetailsWindow window;
    window.open(&below, &details, 0);
    const KanjiRecord& first = *lesson.kanji[0];
    EXPECT_EQ(std::string(window.line(0)), "  " + std::string(first.keyword) + " -- " + first.main_reading);
    EXPECT_EQ(std::string(window.line(1)), "");
    // Moves on to the second kanji, so lesson 0 needs at least two.
    key(SDLK_RIGHT);
    const KanjiRecord& second = *lesson.kanji[1];
    EXPECT_EQ(window.kanji_index, 1);
    EXPECT_EQ(std::string(window.line(0)), "  " + std::string(second.keyword) + " -- " + second.main_reading);
}

} // namespace
