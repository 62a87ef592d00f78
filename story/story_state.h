#pragma once

#include "story/story_tables.h"

#include <cstddef>
#include <cstdint>

// The state that the story's steps share beside the hero state.

// The one text buffer that chest, trap and message steps fill just before they open their
// message box; only one such box is open at a time.
inline constexpr size_t message_buffer_size = 128;
extern char message_buffer[message_buffer_size];

// The flag of the container that a container step opened last; a refill step sets it back to 1.
// Before any container opened it points to a scratch word that no container uses.
extern int32_t* last_opened_container;

// The word behind a flag: a container flag, a quest flag or a hero state word; null for the
// object's own word (the object holds it) and for none.
int32_t* hero_flag_word(const StoryFlag& flag);

// Whether a test holds now, and the child index a selector's tests give: the first that holds
// decides, otherwise `otherwise`.
bool test_holds(const StoryTest& test);
int32_t first_result(const StoryTest* tests, int32_t count, int32_t otherwise);
// All of an object's presence tests hold (none: always there).
bool all_hold(const StoryTest* tests, int32_t count);
