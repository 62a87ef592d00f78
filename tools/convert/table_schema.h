#pragma once

#include "tools/convert/error_log.h"
#include "tools/convert/text_table.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// What a column holds. Texts are converted to EUC-JP; a nullable text may be "~" (null);
// a list is texts split by "|", none of them empty; an integer is a 32-bit decimal number.
enum class ColumnKind { text, nullable_text, list, integer };

struct Column {
    const char* name;
    ColumnKind kind;
};

constexpr Column text_column(const char* name) { return { name, ColumnKind::text }; }
constexpr Column nullable_text_column(const char* name) { return { name, ColumnKind::nullable_text }; }
constexpr Column list_column(const char* name) { return { name, ColumnKind::list }; }
constexpr Column integer_column(const char* name) { return { name, ColumnKind::integer }; }

// The layout of one table file: its name as messages give it, the record count it must
// have (none: any) and its columns in file order.
struct TableSchema {
    std::string file;
    std::optional<size_t> record_count;
    std::vector<Column> columns;
};

// Reads the table at path under the schema's file name and checks its record count;
// false, reported, when the file cannot be read.
[[nodiscard]] bool read_schema_table(
    const std::string& path, const TableSchema& schema, ErrorLog& errors, TextTable& table);

// One record of a table read by its schema. Fields are read by column name; a name the
// schema lacks, or one of another kind, is a fault of the converter: it is reported once
// with the record, the accessor gives an empty value and schema_fault() turns true.
class SchemaRecord {
public:
    SchemaRecord(const TableSchema& schema, const TextTable& table, size_t index, ErrorLog& errors);

    // Parses every field by its column's kind; false after reporting each field that does
    // not parse, or a field count other than the schema's.
    [[nodiscard]] bool parse();

    int line() const { return source().line; }
    size_t index() const { return index_; }
    // The record's first field as written, which messages show to find it by.
    const std::string& label() const { return source().fields[0]; }

    // A text or nullable text in EUC-JP ("" for null).
    const std::string& text(const char* column) const;
    bool is_null(const char* column) const;
    const std::vector<std::string>& list(const char* column) const;
    int64_t integer(const char* column) const;

    // Reports "file:line: record N (label): message".
    void fail(const std::string& message) const;
    bool schema_fault() const { return schema_fault_; }

private:
    struct Value {
        bool null = false;
        std::string text; // EUC-JP
        std::vector<std::string> list; // EUC-JP
        int64_t integer = 0;
    };

    const TextRecord& source() const { return table_.records[index_]; }
    std::string column_name(size_t column) const;
    bool parse_field(size_t column);
    const Value* value(const char* column, ColumnKind kind) const;

    const TableSchema& schema_;
    const TextTable& table_;
    size_t index_;
    ErrorLog& errors_;
    std::vector<Value> values_;
    mutable bool schema_fault_ = false;
};

// Hands every record of the table that parses to each(record); a record that does not
// parse is reported and skipped. A converter fault stops the walk, as it would repeat on
// every record.
template <typename Each>
void for_each_record(const TextTable& table, const TableSchema& schema, ErrorLog& errors, Each&& each)
{
    for (size_t i = 0; i < table.records.size(); ++i) {
        SchemaRecord record(schema, table, i, errors);
        if (!record.parse())
            continue;
        each(record);
        if (record.schema_fault())
            return;
    }
}
