/*
 * Checks how a table file is cut into records with line numbers and fields, and how a field is cut
 * into a list, by comparing with expected results.
 */
#include "tools/convert/text_table.h"

#include "tests/tools/convert/test_files.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

TEST(TextTable, RecordsKeepTheirLineNumbersAndFields)
{
    const std::string path = write_test_file("records.tsv",
        "# a comment names the columns\n"
        "one\ttwo\t\n"
        "\n"
        "three\r\n"
        "#\tnot a record\n"
        "\t\tfour");
    TextTable table;
    ASSERT_TRUE(read_text_table(path, "records.tsv", table));
    EXPECT_EQ(table.name, "records.tsv");
    ASSERT_EQ(table.records.size(), 3u);
    const struct {
        int line;
        std::vector<std::string> fields;
    } expected[] = {
        { 2, { "one", "two", "" } },
        { 4, { "three" } },
        { 6, { "", "", "four" } },
    };
    for (size_t i = 0; i < std::size(expected); ++i) {
        EXPECT_EQ(table.records[i].line, expected[i].line) << i;
        EXPECT_EQ(table.records[i].fields, expected[i].fields) << i;
    }
}

TEST(TextTable, AMissingFileIsNotRead)
{
    TextTable table;
    EXPECT_FALSE(read_text_table(QM_BUILD_DIR "/convert_no_such_table.tsv", "none.tsv", table));
}

TEST(TextTable, ListsSplitAtBars)
{
    const struct {
        const char* field;
        std::vector<std::string> list;
    } cases[] = {
        { "", {} },
        { "one", { "one" } },
        { "one|two|three", { "one", "two", "three" } },
        // Empty entries are kept: the schema rejects them with the record named.
        { "one|", { "one", "" } },
        { "|", { "", "" } },
    };
    for (const auto& c : cases)
        EXPECT_EQ(split_list(c.field), c.list) << c.field;
}
