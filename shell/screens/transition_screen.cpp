/*
 * Animates the change from one screen to another by mixing two still pictures. Opening a
 * transition draws the screens involved into the shared below_picture (old) and over_picture
 * (new), resets tick and makes the transition current. Each update advances tick, and draw turns
 * tick into a wipe, sweep, blend or pattern; at duration, close makes the target screen current.
 * The fades work on 32-bit words through present_fade, which writes to the draw target directly or
 * goes through blend_picture. As the pictures are shared, starting another transition overwrites a
 * picture that a running one still shows.
 */
#include "shell/screens/transition_screen.h"

#include "render/draw_target.h"
#include "render/interface_pictures.h"

#include <algorithm>

#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#define QM_BLEND_X86 1
#endif

ScreenPicture below_picture;
ScreenPicture over_picture;
ScreenPicture blend_picture;
SceneScreen* battle_scene_screen = nullptr;
SweepTransition sweep_transition;

namespace {

constexpr int snapshot_width = 800;
constexpr int snapshot_height = 600;

// Red and blue, or green and alpha after a shift by 8, each in the low byte of a 16-bit lane:
// a channel times a weight of at most 256 stays within the lane.
constexpr uint32_t low_bytes = 0x00FF00FF;
constexpr uint32_t green_high_byte = 0x0000FF00;

// Mixes two pixels; weight and rest must add up to 256, so that the sums cannot spill into the
// next channel. With channels 200 and 100 and weight 64 the result is (200 * 64 + 100 * 192) >> 8
// = 125. Weight 256 gives the colour of a exactly and weight 0 that of b; the top byte comes out
// as 0.
inline uint32_t blend_word(uint32_t a, uint32_t b, uint32_t weight, uint32_t rest)
{
    const uint32_t red_blue = ((a & low_bytes) * weight + (b & low_bytes) * rest) >> 8 & low_bytes;
    const uint32_t green
        = ((a & green_high_byte) * weight + (b & green_high_byte) * rest) >> 8 & green_high_byte;
    return red_blue | green;
}

#ifdef QM_BLEND_X86

// The same sums in 16-bit lanes, eight pixels at a time.
__attribute__((target("avx2"))) int blend_wide(const uint32_t* a, const uint32_t* b, uint32_t b_colour,
    bool use_colour, uint32_t weight, uint32_t* out, int count)
{
    const __m256i lanes = _mm256_set1_epi32(static_cast<int>(low_bytes));
    const __m256i green = _mm256_set1_epi32(static_cast<int>(green_high_byte));
    // The largest sum, 255 * 256 = 65280, fits a lane as an unsigned value. The low half of each
    // product and the logical shifts keep it exact, though the casts here are to a signed type.
    const __m256i w = _mm256_set1_epi16(static_cast<short>(weight));
    const __m256i v = _mm256_set1_epi16(static_cast<short>(256 - weight));
    const __m256i colour = _mm256_set1_epi32(static_cast<int>(b_colour));
    const __m256i colour_red_blue = _mm256_mullo_epi16(_mm256_and_si256(colour, lanes), v);
    const __m256i colour_green = _mm256_mullo_epi16(_mm256_srli_epi16(colour, 8), v);
    int i = 0;
    for (; i + 8 <= count; i += 8) {
        const __m256i x = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(a + i));
        __m256i red_blue = _mm256_mullo_epi16(_mm256_and_si256(x, lanes), w);
        __m256i green_alpha = _mm256_mullo_epi16(_mm256_srli_epi16(x, 8), w);
        if (use_colour) {
            red_blue = _mm256_add_epi16(red_blue, colour_red_blue);
            green_alpha = _mm256_add_epi16(green_alpha, colour_green);
        } else {
            const __m256i y = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(b + i));
            red_blue = _mm256_add_epi16(red_blue, _mm256_mullo_epi16(_mm256_and_si256(y, lanes), v));
            green_alpha = _mm256_add_epi16(green_alpha, _mm256_mullo_epi16(_mm256_srli_epi16(y, 8), v));
        }
        // Green already sits in the high byte of its lane, which is its place in the pixel, so it
        // is masked without a shift; the mask also drops alpha.
        const __m256i result
            = _mm256_or_si256(_mm256_srli_epi16(red_blue, 8), _mm256_and_si256(green_alpha, green));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + i), result);
    }
    // The number of pixels done, a multiple of 8; blend_run finishes the up to 7 left over with
    // blend_word.
    return i;
}

bool wide_available()
{
    // blend_wide is built for AVX2 whatever the rest of the program targets, so the processor is
    // asked at run time, once, before it is called.
    static const bool available = __builtin_cpu_supports("avx2");
    return available;
}

#endif

void blend_run(const uint32_t* a, const uint32_t* b, uint32_t b_colour, bool use_colour, uint32_t weight,
    uint32_t* out, int count)
{
    // A larger weight would make 256 - weight wrap round to a huge unsigned value.
    if (weight > 256)
        weight = 256;
    int i = 0;
#ifdef QM_BLEND_X86
    if (wide_available())
        i = blend_wide(a, b, b_colour, use_colour, weight, out, count);
#endif
    const uint32_t rest = 256 - weight;
    for (; i < count; ++i)
        out[i] = blend_word(a[i], use_colour ? b_colour : b[i], weight, rest);
}

// The pixels as one array, or null without a surface. The fades find row y at y * 800, so the rows
// of a snapshot must follow each other without padding.
uint32_t* words_of(const Picture& picture)
{
    SDL_Surface* surface = picture.surface();
    return surface ? static_cast<uint32_t*>(surface->pixels) : nullptr;
}

// Whether a fade may write its rows straight into the draw target: a 32-bit surface of the
// snapshots' format without alpha, at least a frame large, unclipped and needing no lock.
// The result is what blitting blend_picture there would give, one copy sooner.
bool draws_in_place(SDL_Surface* target)
{
    if (!target || SDL_MUSTLOCK(target) || target->w < snapshot_width || target->h < snapshot_height)
        return false;
    const SDL_PixelFormat* format = target->format;
    const SDL_Rect& clip = target->clip_rect;
    return format->BytesPerPixel == 4 && format->Rmask == red_mask && format->Gmask == green_mask
        && format->Bmask == blue_mask && format->Amask == 0 && clip.x == 0 && clip.y == 0
        && clip.w >= snapshot_width && clip.h >= snapshot_height;
}

// Computes a fade frame row by row with blend (row start index, out) and shows it.
template <typename Blend> void present_fade(Blend blend)
{
    SDL_Surface* target = draw_target;
    if (draws_in_place(target)) {
        for (int y = 0; y < snapshot_height; ++y)
            blend(y * snapshot_width, pixel_row(target, y));
        return;
    }
    uint32_t* out = words_of(blend_picture);
    if (!out)
        return;
    for (int y = 0; y < snapshot_height; ++y)
        blend(y * snapshot_width, out + y * snapshot_width);
    blend_picture.draw(0, 0);
}

// A cross-fade frame: weight w of over, 256 - w of below.
void present_blend(const Picture& over, const Picture& below, uint32_t weight)
{
    const uint32_t* a = words_of(over);
    const uint32_t* b = words_of(below);
    if (!a || !b)
        return;
    present_fade(
        [&](int start, uint32_t* out) { blend_pixels(a + start, b + start, weight, out, snapshot_width); });
}

// A fade between a picture (weight w) and a colour.
void present_colour_blend(const Picture& picture, uint32_t colour, uint32_t weight)
{
    const uint32_t* a = words_of(picture);
    if (!a)
        return;
    present_fade(
        [&](int start, uint32_t* out) { blend_with_colour(a + start, colour, weight, out, snapshot_width); });
}

} // namespace

void blend_pixels(const uint32_t* a, const uint32_t* b, uint32_t weight, uint32_t* out, int count)
{
    blend_run(a, b, 0, false, weight, out, count);
}

void blend_with_colour(const uint32_t* a, uint32_t colour_b, uint32_t weight, uint32_t* out, int count)
{
    // The null b is never read, because use_colour selects the colour in both the wide and the
    // single-pixel loop.
    blend_run(a, nullptr, colour_b, true, weight, out, count);
}

// Progress as a blend weight from 0 to 256, rounded down: tick 30 of 120 gives 64, tick 1 of 3
// gives 85. Ticks outside the duration are clamped, and without a duration the weight stays 0.
uint32_t transition_weight(int32_t tick, int32_t duration)
{
    if (duration <= 0)
        return 0;
    const double r = static_cast<double>(tick) / duration;
    if (r > 1)
        return 256;
    if (r < 0)
        return 0;
    return static_cast<uint32_t>(r * 256);
}

// Draws the screen with its children into the picture instead of the current target. Without a
// screen or a surface it does nothing, so the picture keeps its earlier contents.
void snapshot_screen(Screen* screen, Picture& picture)
{
    if (!screen || !picture.surface())
        return;
    set_draw_target(picture.surface());
    draw_screen_tree(screen);
    restore_draw_target();
}

void TransitionScreen::update()
{
    // Counting comes first, so on_tick sees 1 to duration - 1. The tick that reaches duration
    // closes instead, and a duration of 1 or less closes on the first update.
    ++tick;
    if (tick >= duration())
        close();
    else
        on_tick();
}

void TransitionScreen::open_over(Screen* target, Screen* cover)
{
    parent = target;
    // A cover is shown in place of the target during the transition, but the target still becomes
    // current at the end. below_picture is left as it was.
    snapshot_screen(cover ? cover : target, over_picture);
    tick = 0;
    current_screen = this;
}

void TransitionScreen::close()
{
    // If another screen has become current meanwhile, it stays so.
    if (current_screen == this)
        current_screen = parent;
}

void TransitionScreen::on_tick() { }

void SnapshotTransition::present_transition_pair(Screen* below, Screen* target, Screen* cover)
{
    below_screen = below;
    snapshot_screen(below, below_picture);
    parent = target;
    snapshot_screen(cover ? cover : target, over_picture);
    tick = 0;
    current_screen = this;
}

void SnapshotTransition::draw_into_below_buffer(Screen* screen) { snapshot_screen(screen, below_picture); }

void WipeTransition::draw() { draw_wipe(tick, duration()); }

// Shows the old picture above a boundary row and the new one below it. Step 30 of 120 puts the
// boundary at 90 * 600 / 120 = 450, so the new picture fills the lowest 150 rows.
void WipeTransition::draw_wipe(int step, int total)
{
    // The boundary row falls from 600 (all old) to 0 (all new); without a length it stays old.
    int boundary
        = total > 0 ? static_cast<int>(int64_t(total - step) * snapshot_height / total) : snapshot_height;
    if (boundary < 0)
        boundary = 0;
    if (boundary > snapshot_height)
        boundary = snapshot_height;
    below_picture.draw_part(0, 0, 0, 0, snapshot_width, boundary);
    over_picture.draw_part(0, boundary, 0, boundary, snapshot_width, snapshot_height - boundary);
}

void SweepTransition::draw()
{
    if (tick < sweep_in_ticks)
        sweep_in(tick, sweep_in_ticks);
    else
        sweep_out(tick - sweep_in_ticks, sweep_out_ticks);
}

void SweepTransition::sweep_in(int t, int n)
{
    below_picture.draw(0, 0);
    // x moves evenly from -1000 towards -32 while y falls from -600 towards 200, gaining speed:
    // halfway, at t 60 of 120, the picture is at (-516, -400). The end point (-32, 200) is where
    // sweep_out starts, so the two phases join without a jump.
    sweep_picture.draw(t * 968 / n - 1000, t * t * 800 / (n * n) - 600);
}

void SweepTransition::sweep_out(int t, int n)
{
    // The sweep picture slides up from y 200 to -800, decelerating; the wipe's boundary
    // follows its row 400.
    const int f = (n - t) * (n - t) * 1000 / (n * n) - 800;
    // With a total of 600, equal to the frame height, draw_wipe puts its boundary at 600 - (200 -
    // f) = 400 + f. At t 20 of 100, f is -160 and the boundary is row 240. Once 400 + f reaches 0
    // the new picture fills the frame.
    if (400 + f <= 0)
        over_picture.draw(0, 0);
    else
        draw_wipe(200 - f, 600);
    sweep_picture.draw(-32, f);
}

void BlendTransition::draw()
{
    present_blend(over_picture, below_picture, transition_weight(tick, duration()));
}

// The old picture fades to the colour in the first half, and the new one emerges from it in the
// second. With a half of 60, tick 15 shows the old picture at weight 192, tick 60 the plain colour
// and tick 75 the new picture at weight 64.
void ColourFadeTransition::draw()
{
    if (tick <= half_duration) {
        const uint32_t toward_colour = transition_weight(tick, half_duration);
        present_colour_blend(below_picture, colour, 256 - toward_colour);
    } else {
        present_colour_blend(over_picture, colour, transition_weight(tick - half_duration, half_duration));
    }
}

// Needs no old picture, so an opening that fills just over_picture is enough.
void FadeInTransition::draw()
{
    present_colour_blend(over_picture, colour, transition_weight(tick, duration()));
}

void TriangleWipeTransition::draw()
{
    const uint32_t* below = words_of(below_picture);
    const uint32_t* over = words_of(over_picture);
    if (!below || !over)
        return;
    const int w = cell_width;
    // Cells are w wide and h high, the height of an equilateral triangle of side w. The triangle
    // of the new picture in each cell has side s, which grows from 0 to 3 * w over the duration,
    // height c, and gains k columns on either side per row.
    const int h = static_cast<int>(w * 0.8660254037844386);
    // Without a length or a cell the old picture stays, as at tick 0.
    const int s = duration_ticks > 0 ? static_cast<int>(int64_t(tick) * w * 3 / duration_ticks) : 0;
    const int c = static_cast<int>(s * 0.8660254037844386);
    const double k = c > 0 ? s * 0.5 / c : 0.0;
    const int half = w / 2;
    present_fade([&](int start, uint32_t* out) {
        std::copy(below + start, below + start + snapshot_width, out);
        // Leaves the old row as copied. A cell too narrow to give h at least 1 must stop here,
        // since h divides y below and a width of 0 would keep the cell loop from advancing.
        if (h <= 0 || c <= 0)
            return;
        const int y = start / snapshot_width;
        // The row within the triangle, whose tip is r = 0. For w 100 and s 100, h and c are 86, so
        // row 57 of a cell has r = 57 - 7 = 50 and m = 29, and columns 21 to 79 show the new
        // picture.
        const int r = y % h - (w - c) / 2;
        if (r < 0 || r >= c)
            return;
        // Within each cell the new picture covers columns half - m to half + m.
        const int m = static_cast<int>(r * k);
        const int first = std::max(half - m, 0);
        const int last = std::min(half + m, w - 1);
        const int shift = (y / h) % 2 != 0 ? half : 0;
        // Every second row of cells is shifted by half a cell; it starts one cell further left so
        // that the left edge of the frame is covered too.
        for (int cell = shift > 0 ? shift - w : 0; cell < snapshot_width; cell += w) {
            const int from = std::max(cell + first, 0);
            const int to = std::min(cell + last, snapshot_width - 1);
            if (from <= to)
                std::copy(over + start + from, over + start + to + 1, out + from);
        }
    });
}

void HexagonTransition::draw()
{
    uint32_t* out = words_of(blend_picture);
    const uint32_t* below = words_of(below_picture);
    const uint32_t* over = words_of(over_picture);
    // Without a pattern or one of the pictures the old picture stays up until the transition
    // closes.
    if (!pattern || !out || !below || !over) {
        below_picture.draw(0, 0);
        return;
    }
    const int32_t length = duration();
    const double progress = length > 0 ? static_cast<double>(tick) / length : 0.0;
    // The pattern gets progress within 0 to 1 and composes the whole frame in blend_picture, not
    // row by row as present_fade does.
    pattern->compose(below, over, out, progress < 0 ? 0 : progress > 1 ? 1 : progress);
    blend_picture.draw(0, 0);
}

// Starts the sweep from screen to the battle scene; without a scene nothing changes. The scene is
// made current, entered and restarted before its snapshot, so the sweep uncovers the restarted
// scene. The sweep then becomes current, with the scene as its parent, so that its close leads
// there.
void snapshot_for_transition(Screen* screen)
{
    SceneScreen* scene = battle_scene_screen;
    if (!scene)
        return;
    scene->parent = screen;
    scene->callback = nullptr;
    current_screen = scene;
    scene->enter();
    scene->restart_scene();
    snapshot_screen(screen, below_picture);
    snapshot_screen(scene, over_picture);
    sweep_transition.below_screen = screen;
    sweep_transition.parent = scene;
    sweep_transition.tick = 0;
    current_screen = &sweep_transition;
}
