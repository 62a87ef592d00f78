#pragma once

#include <string>

// The parts from which a word-based item builds its name:
// word ["^" reading] [">" context] "=" answer.
class ItemNameParts {
public:
    virtual const char* word() const = 0;
    virtual bool has_reading() const { return false; }
    virtual const char* reading() const { return nullptr; }
    virtual ~ItemNameParts() = default;
    virtual const char* answer_part() const = 0;
    virtual const char* context() const { return nullptr; }
    // Builds the name on the first request and returns the stored text after.
    virtual const char* build_name() const;
    // The kana, and the other two-byte characters, of the word; the _at forms
    // copy character i into a three-byte buffer and return it, or null.
    virtual int kana_count() const;
    virtual const char* kana_at(int index, char* buffer) const;
    virtual int other_count() const;
    virtual const char* other_at(int index, char* buffer) const;

protected:
    // The name text; the fill items replace the usual composition.
    virtual std::string compose_name() const;

private:
    mutable std::string name_text;
    mutable bool name_built = false;
};
