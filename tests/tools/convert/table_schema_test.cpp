/*
 * Checks how a schema turns a tab-separated file into typed fields and how it words its errors.
 * read_schema_table loads the text, for_each_record parses each record and hands on the good ones,
 * and both add their messages to one ErrorLog. Faults in the data cost only their own record,
 * while reading a column in a way the schema does not allow stops the whole table.
 */
#include "tools/convert/table_schema.h"

#include "tests/support/euc_text.h"
#include "tests/tools/convert/test_files.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The nullopt accepts any number of records. The order of the columns matters, as messages give
// their positions counted from 1.
const TableSchema schema = { "words.tsv", std::nullopt,
    { text_column("word"), nullable_text_column("note"), list_column("readings"), integer_column("index") } };

// Reads the text as words.tsv and parses every record; the records that parse are kept.
struct Parsed {
    TextTable table;
    ErrorLog errors;
    std::vector<std::string> words;
};

// ASSERT_TRUE returns from the function it stands in, so this one has to be void and hands its
// results back through parsed. Messages name the schema's words.tsv, whatever the name of the
// scratch file.
void parse_all(const std::string& name, const std::string& text, Parsed& parsed)
{
    ASSERT_TRUE(read_schema_table(write_test_file(name, text), schema, parsed.errors, parsed.table));
    for_each_record(parsed.table, schema, parsed.errors,
        [&](const SchemaRecord& record) { parsed.words.push_back(record.text("word")); });
}

} // namespace

TEST(TableSchema, FieldsAreReadByColumnName)
{
    Parsed parsed;
    parse_all(
        "by_name.tsv", "# word, note, readings, index\n一つ\t~\tヒト|イチ\t0\n二\t(two)\t\t-7\n", parsed);
    EXPECT_TRUE(parsed.errors.empty());
    ASSERT_EQ(parsed.table.records.size(), 2u);

    SchemaRecord first(schema, parsed.table, 0, parsed.errors);
    ASSERT_TRUE(first.parse());
    EXPECT_EQ(first.line(), 2);
    // The label keeps the file's UTF-8 for use in messages, while text and list give EUC.
    EXPECT_EQ(first.label(), "一つ");
    EXPECT_EQ(first.text("word"), euc("一つ"));
    EXPECT_TRUE(first.is_null("note"));
    // A null reads as an empty text, so only is_null can tell the two apart.
    EXPECT_EQ(first.text("note"), "");
    EXPECT_EQ(first.list("readings"), (std::vector<std::string> { euc("ヒト"), euc("イチ") }));
    EXPECT_EQ(first.integer("index"), 0);

    SchemaRecord second(schema, parsed.table, 1, parsed.errors);
    ASSERT_TRUE(second.parse());
    EXPECT_FALSE(second.is_null("note"));
    EXPECT_EQ(second.text("note"), "(two)");
    // An empty field is a list of no texts, not a list holding one empty text.
    EXPECT_TRUE(second.list("readings").empty());
    EXPECT_EQ(second.integer("index"), -7);
    EXPECT_FALSE(second.schema_fault());
    EXPECT_TRUE(parsed.errors.empty());
}

TEST(TableSchema, BrokenFieldsNameFileLineAndRecord)
{
    // Numbers are read strictly: no plus sign, no space and nothing after the digits. 2147483648
    // is one above the largest 32-bit value, and the longer number would not fit 64 bits either.
    const struct {
        const char* line;
        const char* message;
    } cases[] = {
        { "one\t~\t\t1\textra", "words.tsv:2: record 0 (one): 5 fields, expected 4" },
        { "one\t~", "words.tsv:2: record 0 (one): 2 fields, expected 4" },
        { "one\t~\t\t1a", "words.tsv:2: record 0 (one): index (column 4) is not a 32-bit number: \"1a\"" },
        { "one\t~\t\t", "words.tsv:2: record 0 (one): index (column 4) is not a 32-bit number: \"\"" },
        { "one\t~\t\t+1", "words.tsv:2: record 0 (one): index (column 4) is not a 32-bit number: \"+1\"" },
        { "one\t~\t\t 1", "words.tsv:2: record 0 (one): index (column 4) is not a 32-bit number: \" 1\"" },
        { "one\t~\t\t2147483648",
            "words.tsv:2: record 0 (one): index (column 4) is not a 32-bit number: \"2147483648\"" },
        { "one\t~\t\t99999999999999999999",
            "words.tsv:2: record 0 (one): index (column 4) is not a 32-bit number: "
            "\"99999999999999999999\"" },
        { "~\t~\t\t1", "words.tsv:2: record 0 (~): word (column 1) may not be null" },
        { "ｱｲ\t~\t\t1",
            "words.tsv:2: record 0 (ｱｲ): word (column 1) has a character outside JIS X 0208: \"ｱｲ\"" },
        { "one\t鷗\t\t1",
            "words.tsv:2: record 0 (one): note (column 2) has a character outside JIS X 0208: \"鷗\"" },
        { "one\t~\tヒト|ｲﾁ\t1",
            "words.tsv:2: record 0 (one): readings (column 3) has a character outside JIS X 0208: "
            "\"ヒト|ｲﾁ\"" },
        { "one\t~\tヒト|\t1",
            "words.tsv:2: record 0 (one): readings (column 3) has an empty text: \"ヒト|\"" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        Parsed parsed;
        parse_all("broken.tsv", std::string("# a broken record\n") + c.line + "\n", parsed);
        EXPECT_TRUE(parsed.words.empty());
        // Exactly one message is expected, so a single fault must not set off others.
        ASSERT_EQ(parsed.errors.count(), 1u);
        EXPECT_EQ(parsed.errors.messages()[0], c.message);
    }
}

TEST(TableSchema, EveryBrokenFieldOfARecordIsReported)
{
    Parsed parsed;
    // The broken record lies between two good ones, to show that parsing goes on after it. Its |
    // holds two empty texts but gives one message, and the faults come in column order.
    parse_all("every_field.tsv", "good\t~\t\t1\n~\t~\t|\tx\nnext\t~\t\t2\n", parsed);
    EXPECT_EQ(parsed.words, (std::vector<std::string> { "good", "next" }));
    const std::vector<std::string> expected = {
        "words.tsv:2: record 1 (~): word (column 1) may not be null",
        "words.tsv:2: record 1 (~): readings (column 3) has an empty text: \"|\"",
        "words.tsv:2: record 1 (~): index (column 4) is not a 32-bit number: \"x\"",
    };
    EXPECT_EQ(parsed.errors.messages(), expected);
}

TEST(TableSchema, RecordCountAndUnreadableFileNameTheFile)
{
    // A wrong record count is logged but the read still succeeds, so the first call returns true
    // with 2 records against 3. Only the unreadable file makes it return false, and that adds no
    // message about the count.
    const TableSchema counted = { "counted.tsv", 3, { text_column("word") } };
    ErrorLog errors;
    TextTable table;
    ASSERT_TRUE(read_schema_table(write_test_file("counted.tsv", "a\nb\n"), counted, errors, table));
    EXPECT_FALSE(read_schema_table(QM_BUILD_DIR "/convert_missing.tsv", counted, errors, table));
    const std::vector<std::string> expected = { "counted.tsv: 2 records, expected 3",
        "counted.tsv: cannot read " QM_BUILD_DIR "/convert_missing.tsv" };
    EXPECT_EQ(errors.messages(), expected);
}

TEST(TableSchema, AColumnTheSchemaLacksIsReportedOnceAndStopsTheTable)
{
    // The lambdas capture nothing, which lets them convert to plain function pointers. Each reads
    // a column by an unknown name or as the wrong kind.
    const struct {
        const char* what;
        void (*read)(const SchemaRecord&);
        const char* message;
    } cases[] = {
        { "unknown", [](const SchemaRecord& r) { (void)r.text("wrod"); },
            "words.tsv:1: record 0 (one): the table has no column \"wrod\"" },
        { "wrong kind", [](const SchemaRecord& r) { (void)r.list("word"); },
            "words.tsv:1: record 0 (one): word (column 1) is read as a list but holds a text" },
        { "integer as text", [](const SchemaRecord& r) { (void)r.text("index"); },
            "words.tsv:1: record 0 (one): index (column 4) is read as a text but holds an integer" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TextTable table;
        ErrorLog errors;
        ASSERT_TRUE(read_schema_table(
            write_test_file("unknown_column.tsv", "one\t~\t\t1\ntwo\t~\t\t2\n"), schema, errors, table));
        int records = 0;
        for_each_record(table, schema, errors, [&](const SchemaRecord& r) {
            ++records;
            // Reading twice proves that the repeated fault is logged once.
            c.read(r);
            c.read(r);
            EXPECT_TRUE(r.schema_fault());
        });
        // The table has two records; the fault in the first keeps the second from being visited.
        EXPECT_EQ(records, 1);
        ASSERT_EQ(errors.count(), 1u);
        EXPECT_EQ(errors.messages()[0], c.message);
    }
}
