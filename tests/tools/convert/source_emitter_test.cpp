/*
 * Checks the pieces that write C++ tables as source text: string literals, record lines, pooled
 * lists and the exported table, and then the file writer that leaves an up-to-date file alone. The
 * text pieces are compared character by character; the writer is judged by the file's time and
 * content.
 */
#include "tools/convert/source_emitter.h"

#include "tests/support/euc_text.h"
#include "tests/tools/convert/test_files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <utime.h>

#include <fstream>
#include <sstream>
#include <string>

TEST(SourceEmitter, LiteralsEscapeWhatCIsNotToReadAsIs)
{
    // The expected values are source text, so each of their backslashes is doubled here. The
    // letters a and F are hex digits and force a split after an escape; g is not one and stays in
    // the same literal.
    const struct {
        std::string text;
        const char* literal;
    } cases[] = {
        { "", "\"\"" },
        { "one-thing", "\"one-thing\"" },
        { "say \"hi\" \\", "\"say \\x22hi\\x22 \\x5C\"" },
        { euc("一"), "\"\\xB0\\xEC\"" },
        // A hex digit after an escape would join it: the literal is split there.
        { euc("一") + "a1", "\"\\xB0\\xEC\" \"a1\"" },
        { euc("一") + "g",
            "\"\\xB0\\xEC"
            "g\"" },
        { "\\"
          "F",
            "\"\\x5C\" \"F\"" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(literal(c.text), c.literal) << c.literal;
}

TEST(SourceEmitter, RecordLinesPoolsAndTables)
{
    EXPECT_EQ(record_line({ "\"a\"", "nullptr", "3" }), "    { \"a\", nullptr, 3 },\n");

    ListPool empty("empty_pool");
    EXPECT_EQ(empty.add({}), "{ 0, nullptr }");
    // C++ has no arrays of length zero, so an empty pool still defines one null element.
    EXPECT_EQ(empty.definition(), "const char* const empty_pool[] = {\n    nullptr,\n};\n\n");

    ListPool pool("pool");
    EXPECT_EQ(pool.add({ "a", "b" }), "{ 2, pool + 0 }");
    EXPECT_EQ(pool.add({}), "{ 0, nullptr }");
    // The offset is the number of texts already in the pool: a and b come first, and the empty
    // list between took no room.
    EXPECT_EQ(pool.add({ "c" }), "{ 1, pool + 2 }");
    EXPECT_EQ(pool.definition(), "const char* const pool[] = {\n    \"a\",\n    \"b\",\n    \"c\",\n};\n\n");

    // The emitted text closes an unnamed namespace that must have been opened earlier in the
    // source, so the array stays private and only the table is visible outside.
    EXPECT_EQ(
        exported_table("Pair", "pairs", "    { 1, 2 },\n", "RecordTable<Pair>", "PairTable", { "1", "0" }),
        "const Pair pairs[] = {\n    { 1, 2 },\n};\n\n} // namespace\n\n"
        "const RecordTable<Pair> PairTable = { pairs, 1, 0 };\n");
}

TEST(SourceEmitter, AnUnchangedSourceIsNotWrittenAgain)
{
    const std::string path = write_test_file("unchanged.cpp", "int a;\n");
    // An old time shows whether the file was written again.
    const utimbuf old_time { 1000000000, 1000000000 };
    ASSERT_EQ(utime(path.c_str(), &old_time), 0);
    struct stat status;

    // Success means that the file holds the text, whether or not it had to be written.
    ASSERT_TRUE(write_if_changed(path, "int a;\n"));
    ASSERT_EQ(stat(path.c_str(), &status), 0);
    EXPECT_EQ(status.st_mtime, old_time.modtime);

    ASSERT_TRUE(write_if_changed(path, "int b;\n"));
    ASSERT_EQ(stat(path.c_str(), &status), 0);
    EXPECT_NE(status.st_mtime, old_time.modtime);
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_EQ(text.str(), "int b;\n");

    // The writer does not create folders; it reports failure instead.
    EXPECT_FALSE(write_if_changed(QM_BUILD_DIR "/no_such_folder/source.cpp", "int c;\n"));
}
