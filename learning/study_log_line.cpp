#include "learning/study_log_line.h"

#include "base/name_hash.h"

#include <cstring>
#include <string_view>

const char* const log_kind_codes[log_kind_count] = { "unk", "int", "trn", "smp", "dmp", "fil", "rvw", "tst" };

namespace {

// The bytes of a code of at most three bytes packed into one word, so codes compare at once.
uint32_t packed_code(const char* code, size_t length)
{
    uint32_t packed = static_cast<uint32_t>(length) << 24;
    for (size_t i = 0; i < length; ++i)
        packed |= static_cast<uint32_t>(static_cast<unsigned char>(code[i])) << (8 * i);
    return packed;
}

// A code table keyed by djb2 modulo 256, linear probing wrapping to slot 0; the codes are
// entered in index order, so a lookup finds each code's own index.
class CodeLookup {
public:
    template <int N> explicit CodeLookup(const char* const (&codes)[N])
    {
        for (int index = 0; index < N; ++index) {
            uint32_t slot = name_hash(codes[index]) % slot_count;
            while (slots[slot].used)
                slot = (slot + 1) % slot_count;
            slots[slot] = { true, packed_code(codes[index], std::strlen(codes[index])), index };
        }
    }

    int find(const char* code, size_t length) const
    {
        if (length > longest_code)
            return 0;
        const uint32_t packed = packed_code(code, length);
        uint32_t slot = name_hash(code, length) % slot_count;
        while (slots[slot].used) {
            if (slots[slot].code == packed)
                return slots[slot].index;
            slot = (slot + 1) % slot_count;
        }
        return 0;
    }

private:
    static constexpr uint32_t slot_count = 256;
    static constexpr size_t longest_code = 3;
    struct Slot {
        bool used = false;
        uint32_t code = 0;
        int index = 0;
    };
    Slot slots[slot_count];
};

// Built before main from constant tables; nothing looks a code up earlier.
const CodeLookup log_kind_lookup(log_kind_codes);
const CodeLookup answer_code_lookup(answer_grade_codes);

// Every deck id the decks of the system log under.
constexpr std::string_view study_deck_ids[]
    = { "logihira", "specread", "compread", "specmean", "compmean", "nhspecrd", "nhcomprd", "pureread",
          "readings", "kanjikey", "kanatype", "wapuro", "kataroma", "hiraroma", "simphira", "gramform",
          "verbform", "gramprmr", "easykata", "textfill", "kanaintr", "katafill", "loanfill", "hirafill" };

bool is_control_byte(unsigned char byte) { return byte < 0x20 || byte == 0x7F; }

// Reads one field: the bytes up to the next space or the end. False when there is none, when
// it is longer than the limit or when it holds a control byte.
bool take_field(const char*& at, const char* end, size_t limit, TextSpan& field)
{
    while (at < end && *at == ' ')
        ++at;
    const char* start = at;
    for (; at < end && *at != ' '; ++at) {
        if (is_control_byte(static_cast<unsigned char>(*at)))
            return false;
    }
    field.text = start;
    field.length = static_cast<size_t>(at - start);
    return field.length > 0 && field.length <= limit;
}

void append_decimal(std::string& text, uint64_t value)
{
    char digits[20];
    int count = 0;
    do {
        digits[count++] = static_cast<char>('0' + value % 10);
        value /= 10;
    } while (value > 0);
    while (count > 0)
        text += digits[--count];
}

}

int log_kind_index(const char* code, size_t length) { return log_kind_lookup.find(code, length); }

int answer_grade_index(const char* code, size_t length) { return answer_code_lookup.find(code, length); }

bool is_study_deck_id(const char* id, size_t length)
{
    const std::string_view text(id, length);
    for (const std::string_view known : study_deck_ids) {
        if (known == text)
            return true;
    }
    return false;
}

std::string log_field_text(const char* text, size_t limit)
{
    std::string field;
    if (!text)
        return field;
    const unsigned char* p = reinterpret_cast<const unsigned char*>(text);
    while (*p) {
        // A byte of 0x80 or more and the one after it are one character; a lead byte
        // without a second byte of its kind stands alone.
        const size_t size = p[0] >= 0x80 && p[1] >= 0x80 ? 2 : 1;
        if (field.size() + size > limit)
            break;
        if (size == 2) {
            field += static_cast<char>(p[0]);
            field += static_cast<char>(p[1]);
        } else {
            field += p[0] == ' ' || is_control_byte(p[0]) ? '_' : static_cast<char>(p[0]);
        }
        p += size;
    }
    return field;
}

void format_log_line(const StudyLogLine& line, std::string& text)
{
    const int kind = line.kind >= 0 && line.kind < log_kind_count ? line.kind : 0;
    const int grade = grade_number(line.grade) >= 0 && grade_number(line.grade) < answer_grade_count
        ? grade_number(line.grade)
        : 0;
    const std::string answer = log_field_text(line.answer.c_str(), longest_answer);
    text.clear();
    append_decimal(text, line.time);
    text += ' ';
    text += log_field_text(line.deck_id.c_str(), longest_deck_id);
    text += ' ';
    text += log_field_text(line.item_name.c_str(), longest_item_name);
    text += ' ';
    text += log_kind_codes[kind];
    text += line.counted ? " 1 " : " n ";
    text += answer.empty() ? "-" : answer;
    text += ' ';
    text += answer_grade_codes[grade];
    text += '\n';
}

bool TextSpan::equals(const char* other) const
{
    return std::strlen(other) == length && std::memcmp(text, other, length) == 0;
}

bool split_log_line(const char* text, size_t length, LogLineFields& fields)
{
    const char* at = text;
    const char* end = text + length;
    fields.time = 0;
    while (at < end && *at >= '0' && *at <= '9') {
        const uint64_t digit = static_cast<uint64_t>(*at - '0');
        if (fields.time > (UINT64_MAX - digit) / 10)
            return false;
        fields.time = fields.time * 10 + digit;
        ++at;
    }
    if (at >= end || *at != ' ')
        return false;
    if (!take_field(at, end, longest_deck_id, fields.deck_id)
        || !take_field(at, end, longest_item_name, fields.item_name)
        || !take_field(at, end, 3, fields.kind_code) || !take_field(at, end, 1, fields.counted)
        || !take_field(at, end, longest_answer, fields.answer) || !take_field(at, end, 3, fields.grade_code))
        return false;
    while (at < end && *at == ' ')
        ++at;
    fields.has_extra_text = at < end;
    return true;
}
