#pragma once

#include "learning/study_item.h"

// A study item whose answer is English: hyphens between words are optional,
// one letter left out, one letter too many or two neighbours swapped still
// count as close, and so does a beginning of at least two letters of the answer.
class EnglishAnswerItem : public StudyItem {
public:
    static constexpr int text_buffer_size = 64;

    const char* answer_shown() const override;
    const char* answer_key() const override;
    bool is_close(const char* typed) const override;
    bool close_to_list_a(const char* typed) const override;
    bool close_to_list_b(const char* typed) const override;
    bool close_to_list_c(const char* typed) const override;
    const char* correction(const char* typed) const override;

    virtual bool has_hyphen(const char* text) const;
    // a is the expected text, typed the typed one.
    virtual bool matches_with_swap(const char* a, const char* typed) const;
    virtual bool prefix_allowed() const { return true; }
    virtual bool matches_prefix(const char* a, const char* typed, int least) const;
    virtual bool matches_ignoring_hyphens(const char* a, const char* typed) const;
    virtual bool matches_entry(const char* entry, const char* typed) const;

private:
    void prepare_texts() const;

    // The answer without hyphens and the answer with hyphens as blanks, made on
    // first use; answers are at most 24 bytes.
    mutable char key_text[text_buffer_size] = {};
    mutable char shown_text[text_buffer_size] = {};
    mutable bool texts_ready = false;
};
