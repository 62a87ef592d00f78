/*
 * Checks a text table against its schema and turns each record's fields into typed values.
 * read_schema_table loads the raw fields; a SchemaRecord then refers to one of those records, and
 * parse() fills values_ with one entry per column, in column order. The accessors look a column up
 * by name through value(), so they may be called only after parse() has returned true. Faults in
 * the data and faults in the converter's own column names both go through fail() into the shared
 * ErrorLog.
 */
#include "tools/convert/table_schema.h"

#include "tools/convert/euc_conversion.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace {

const char* kind_name(ColumnKind kind)
{
    switch (kind) {
    case ColumnKind::text:
    case ColumnKind::nullable_text:
        return "a text";
    case ColumnKind::list:
        return "a list";
    case ColumnKind::integer:
        return "an integer";
    }
    return "an unknown kind";
}

// A decimal number, "-" allowed, that fits 32 bits.
bool parse_integer(const std::string& raw, int64_t& value)
{
    const size_t digits = raw.size() > 0 && raw[0] == '-' ? 1 : 0;
    // Refuses an empty field, a lone "-" and more than ten digits, leading zeros included. Ten
    // digits always fit 64 bits, so strtoll below cannot overflow.
    if (raw.size() == digits || raw.size() > digits + 10)
        return false;
    for (size_t i = digits; i < raw.size(); ++i)
        if (raw[i] < '0' || raw[i] > '9')
            return false;
    value = std::strtoll(raw.c_str(), nullptr, 10);
    // The length check alone lets 2147483648 through; this range check refuses it, while
    // -2147483648 passes.
    return value >= INT32_MIN && value <= INT32_MAX;
}

} // namespace

bool read_schema_table(const std::string& path, const TableSchema& schema, ErrorLog& errors, TextTable& table)
{
    if (!read_text_table(path, schema.file, table)) {
        errors.add(schema.file, "cannot read " + path);
        return false;
    }
    // A wrong count is logged but does not fail the call, so the records can still be parsed and
    // their own faults reported in the same run.
    if (schema.record_count && table.records.size() != *schema.record_count)
        errors.add(schema.file,
            std::to_string(table.records.size()) + " records, expected "
                + std::to_string(*schema.record_count));
    return true;
}

// Keeps references to the schema, the table and the log, so all three must outlive the record, and
// table.records must not be resized meanwhile.
SchemaRecord::SchemaRecord(const TableSchema& schema, const TextTable& table, size_t index, ErrorLog& errors)
    : schema_(schema)
    , table_(table)
    , index_(index)
    , errors_(errors)
{
}

std::string SchemaRecord::column_name(size_t column) const
{
    return std::string(schema_.columns[column].name) + " (column " + std::to_string(column + 1) + ")";
}

bool SchemaRecord::parse()
{
    const size_t count = schema_.columns.size();
    // Checked before any field is parsed, because parse_field indexes the fields by schema column.
    if (source().fields.size() != count) {
        fail(std::to_string(source().fields.size()) + " fields, expected " + std::to_string(count));
        return false;
    }
    values_.assign(count, Value());
    bool parsed = true;
    // parse_field stands left of the && so that it runs for every column, even after one has
    // failed; swapped, only the first bad field would be reported.
    for (size_t column = 0; column < count; ++column)
        parsed = parse_field(column) && parsed;
    return parsed;
}

bool SchemaRecord::parse_field(size_t column)
{
    const std::string& raw = source().fields[column];
    Value& value = values_[column];
    switch (schema_.columns[column].kind) {
    case ColumnKind::integer:
        if (!parse_integer(raw, value.integer)) {
            fail(column_name(column) + " is not a 32-bit number: \"" + raw + "\"");
            return false;
        }
        return true;
    case ColumnKind::nullable_text:
        if (raw == "~") {
            // The text stays empty here, so only is_null() tells a null from an empty field.
            value.null = true;
            return true;
        }
        [[fallthrough]];
    case ColumnKind::text:
        if (raw == "~") {
            fail(column_name(column) + " may not be null");
            return false;
        }
        if (!utf8_to_euc(raw, value.text)) {
            fail(column_name(column) + " has a character outside JIS X 0208: \"" + raw + "\"");
            return false;
        }
        return true;
    case ColumnKind::list:
        // An empty field gives no items and passes as an empty list, but "a||b" gives an empty
        // middle item and fails. "~" has no special meaning inside a list.
        for (const std::string& item : split_list(raw)) {
            std::string euc;
            if (item.empty()) {
                fail(column_name(column) + " has an empty text: \"" + raw + "\"");
                return false;
            }
            if (!utf8_to_euc(item, euc)) {
                fail(column_name(column) + " has a character outside JIS X 0208: \"" + raw + "\"");
                return false;
            }
            value.list.push_back(euc);
        }
        return true;
    }
    return false;
}

// Finds the parsed value of a named column, or returns null after a converter fault. The index
// found in the schema is used directly on values_, which is empty until parse() has filled it.
const SchemaRecord::Value* SchemaRecord::value(const char* column, ColumnKind kind) const
{
    for (size_t i = 0; i < schema_.columns.size(); ++i) {
        const Column& candidate = schema_.columns[i];
        if (std::strcmp(candidate.name, column) != 0)
            continue;
        // The two text kinds stand in for each other, so text() works on a nullable column and
        // is_null() on a plain one, where it gives false.
        const bool text_kind = kind == ColumnKind::text || kind == ColumnKind::nullable_text;
        const bool candidate_text
            = candidate.kind == ColumnKind::text || candidate.kind == ColumnKind::nullable_text;
        if (candidate.kind == kind || (text_kind && candidate_text))
            return &values_[i];
        if (!schema_fault_)
            fail(column_name(i) + " is read as " + kind_name(kind) + " but holds "
                + kind_name(candidate.kind));
        // Set after the check above, so later faults on this record stay silent; mutable because
        // the const accessors reach this point.
        schema_fault_ = true;
        return nullptr;
    }
    if (!schema_fault_)
        fail(std::string("the table has no column \"") + column + "\"");
    schema_fault_ = true;
    return nullptr;
}

const std::string& SchemaRecord::text(const char* column) const
{
    // The result is a reference, so the fallback must outlive the call.
    static const std::string none;
    const Value* found = value(column, ColumnKind::text);
    return found ? found->text : none;
}

bool SchemaRecord::is_null(const char* column) const
{
    const Value* found = value(column, ColumnKind::nullable_text);
    return found && found->null;
}

const std::vector<std::string>& SchemaRecord::list(const char* column) const
{
    static const std::vector<std::string> none;
    const Value* found = value(column, ColumnKind::list);
    return found ? found->list : none;
}

int64_t SchemaRecord::integer(const char* column) const
{
    const Value* found = value(column, ColumnKind::integer);
    return found ? found->integer : 0;
}

void SchemaRecord::fail(const std::string& message) const
{
    // The record number counts from 0 and leaves out comments and empty lines, unlike the file
    // line before it.
    errors_.add(table_.name, line(), "record " + std::to_string(index_) + " (" + label() + "): " + message);
}
