/*
 * Finds maps, speeches and named texts by scanning the compiled tables in order, the first match
 * winning, and returns pointers into those static tables, which callers must not free.
 */
#include "story/story_tables.h"

#include <cstring>

const StoryMap* find_story_map(int number)
{
    for (size_t i = 0; i < story_map_count; ++i)
        if (story_maps[i].number == number)
            return &story_maps[i];
    return nullptr;
}

const StorySpeech* find_story_speech(const char* id)
{
    for (size_t i = 0; i < story_speech_count; ++i)
        if (std::strcmp(story_speeches[i].id, id) == 0)
            return &story_speeches[i];
    return nullptr;
}

const char* const* speech_text(const StorySpeech& speech, const char* key, int32_t& count)
{
    for (int32_t i = 0; i < speech.text_count; ++i) {
        // The pool is shared, so the scan stays within this speech's own range and the same key in
        // another speech is not found.
        const StoryKeyedText& text = story_texts_by_key[speech.first_text + i];
        if (std::strcmp(text.key, key) == 0) {
            count = text.paragraph_count;
            return story_lines + text.first_paragraph;
        }
    }
    count = 0;
    return nullptr;
}
