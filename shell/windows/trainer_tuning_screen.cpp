/*
 * Lets the player set eight scheduler levels, each through a slider bound directly to its settings
 * word. The constructor ties list entry k to slider k, label k and tuning word k, and the
 * description table follows the same order. Choosing an entry opens its slider over this screen,
 * and the slider writes the word itself. Each draw first makes sure the description boxes are
 * filled, then shows the list and the box of the highlighted entry.
 */
#include "shell/windows/trainer_tuning_screen.h"

#include "render/draw_target.h"
#include "shell/windows/frame_style.h"
#include "shell/windows/framed_text.h"
#include "state/settings.h"

#include <SDL/SDL.h>

#include <algorithm>

namespace {

// Five paragraphs a level: what it is, what 1 and 10 do, when to turn it up and down.
struct Description {
    const char* what;
    const char* at_1;
    const char* at_10;
    const char* turn_up;
    const char* turn_down;
};

// Entry k must describe labels[k] and tuning word k, so reordering one means reordering all three.
// The fifth and sixth texts refer to the second and third levels by their labels, so renaming
// those labels means changing these texts too.
constexpr Description level_descriptions[TrainerTuningScreen::setting_count] = {
    {
        "This is a measure of how important the trainer will consider it when it shows you something that is "
        "supposed to be new, but you get it right somehow anyway.",
        "At 1, a right answer at first sight counts for nothing: the item is repeated like any other new "
        "item.",
        "At 10, an item you answer right at first sight is taken as known: it is not repeated in the session "
        "and comes back only at the longest review interval.",
        "Turn up if: things you already know from elsewhere keep coming back.",
        "Turn down if: things you guessed right at first sight should still be practised.",
    },
    {
        "This is a measure of how frequently the trainer repeats new items.",
        "At 1, the time between repetitions of a new item grows tenfold with each right answer. This is the "
        "least intense.",
        "At 10, the time between repetitions does not grow, so new items come back as often as they can. "
        "This "
        "is the most intense.",
        "Turn up if: you forget new things between their repetitions.",
        "Turn down if: new things come back too quickly.",
    },
    {
        "At a certain point, you just know something well enough to remember it until the next session.",
        "At 1, there is no limit: new items are reinforced for the whole session.",
        "At 10, the reinforcement of a new item stops as soon as you have answered it right twice in the "
        "session.",
        "Turn up if: the late repetitions of new things bore you.",
        "Turn down if: new things stop coming back before you have learned them.",
    },
    {
        "This is a measure of how important the trainer will consider it when you get a wrong answer on the "
        "second or later appearance of an item in a session.",
        "At 1, wrong answers count as right: a miss does not bring the item back any sooner.",
        "At 10, one wrong answer starts the item over as if it were new: it comes back at once, then at "
        "growing "
        "intervals.",
        "Turn up if: troublesome items get too little help.",
        "Turn down if: small errors bring too much repetition.",
    },
    {
        "This is like the Introduction Reinforcement Intensity, except that it controls the rate of "
        "reinforcement for items after introduction when you've given a wrong answer for them.",
        "At 1, the time between repetitions of a corrected item grows tenfold with each right answer. This "
        "is "
        "the least intense.",
        "At 10, the time between repetitions does not grow, so corrected items come back as often as they "
        "can. "
        "This is the most intense.",
        "Turn up if: you forget corrected things between their repetitions.",
        "Turn down if: corrected things come back too quickly.",
    },
    {
        "This is like the Introduction Reinforcement Limit, except that it applies to reinforcement after "
        "you've given an incorrect answer.",
        "At 1, there is no limit: a corrected item is reinforced for the rest of the session.",
        "At 10, the reinforcement of a corrected item stops as soon as you have answered it right twice in "
        "the "
        "session.",
        "Turn up if: the late repetitions of corrected things bore you.",
        "Turn down if: corrected things stop coming back before you have them right for good.",
    },
    {
        "This is a measure of how important the trainer will consider it when you get a wrong answer for a "
        "review item you learned in a past session.",
        "At 1, wrong answers in review count as right: a miss does not make the next review come any sooner.",
        "At 10, one wrong answer sends the item back to the shortest review interval, as if it had just been "
        "learned.",
        "Turn up if: items you miss in review get too little help.",
        "Turn down if: one slip on a well-known item brings too many reviews.",
    },
    {
        "This is a measure of how frequently the trainer reviews each item you learned in past sessions.",
        "At 1, items learned in past sessions are practically never reviewed (once in 10,000 days).",
        "At 10, every item you have learned is reviewed every day.",
        "Turn up if: items come back only after you have forgotten them.",
        "Turn down if: reviewing things you know well bores you.",
    },
};

} // namespace

TrainerTuningScreen::TrainerTuningScreen()
{
    // One entry more than there are sliders: the last label is the closing entry.
    lay_out(labels, setting_count + 1, 64, 80, 20);
    for (int k = 0; k < setting_count; ++k) {
        sliders[k].label = labels[k];
        // The slider keeps this pointer and stores through it on Enter or SPACE, so nothing has to
        // be copied back. For k = 3 the label is "Reinforcement Miss Significance" and the word is
        // first_tuning_word + 3.
        sliders[k].word = &settings.words[Settings::first_tuning_word + k];
    }
}

void TrainerTuningScreen::on_choice(int entry)
{
    // Entry 8, and any index outside the sliders, closes the screen.
    if (entry >= 0 && entry < setting_count)
        sliders[entry].open_over(this);
    else
        close();
}

bool TrainerTuningScreen::uses_prop_font() const { return true; }

void TrainerTuningScreen::refresh() { fill_descriptions(); }

Screen* TrainerTuningScreen::description(int entry)
{
    // Null for the closing entry, which has no box; draw_window() tests for it.
    return entry >= 0 && entry < setting_count ? &descriptions[entry] : nullptr;
}

void TrainerTuningScreen::draw_window()
{
    // Must come before the box is drawn. It runs at each draw, but only the first one does any
    // work.
    refresh();
    // A label wider than the text column is cut at the frame rather than drawn over it.
    SDL_Rect saved;
    SDL_GetClipRect(draw_target, &saved);
    // The rectangle covers the frame as drawn below: columns + 1 cells and rows inside, plus one
    // 16-pixel tile on each side, hence columns + 3 and rows + 2.
    SDL_Rect frame { static_cast<Sint16>(x), static_cast<Sint16>(y), static_cast<Uint16>(16 * (columns + 3)),
        static_cast<Uint16>(16 * (rows + 2)) };
    SDL_SetClipRect(draw_target, &frame);
    ListMenu::draw_window();
    // The old clip comes back before the description is drawn, because that box stands beside the
    // list, outside the clipped rectangle. Leaving the narrow clip set would also cut whatever is
    // drawn later.
    SDL_SetClipRect(draw_target, &saved);
    draw_cell_frame(current_frame_style, x, y, columns + 1, rows);
    if (Screen* box = description(selection))
        box->draw();
}

void TrainerTuningScreen::place_description(PropTextWindow& box)
{
    // Two rows are added for the top and bottom of the frame. A box of 20 lines is 352 pixels high
    // and stays at 80; one of 34 lines is 576 high and rises to 24. From 36 lines on the result
    // would be negative, and the clamp holds it at 0.
    const int height = 16 * (static_cast<int>(box.line_count()) + 2);
    box.top = std::clamp(600 - height, 0, 80);
}

void TrainerTuningScreen::fill_descriptions()
{
    if (descriptions_filled)
        return;
    for (int k = 0; k < setting_count; ++k) {
        const Description& d = level_descriptions[k];
        // The box is emptied first, so its line count comes from these paragraphs alone.
        descriptions[k].clear_lines();
        descriptions[k]
            .add_text(d.what)
            .add_text(nullptr)
            .add_text(d.at_1)
            .add_text(nullptr)
            .add_text(d.at_10)
            .add_text(nullptr)
            .add_text(d.turn_up)
            .add_text(nullptr)
            .add_text(d.turn_down);
        // Placed only after all the text is in, since the position depends on the finished line
        // count.
        place_description(descriptions[k]);
    }
    // Later calls return early, so the texts and positions stay as they were at the first fill.
    descriptions_filled = true;
}
