/*
 * Gathers pointers to the world's pictures and derives two figures from them: how many hold a
 * surface and a hash of their sizes and pixels. Both walk the same list in the same order, so a
 * test can compare loads by hash and check by count that closing released the surfaces.
 */
#pragma once

#include "render/world_graphics.h"
#include "tests/render/world_wad_fixture.h"

#include <cstdint>
#include <vector>

// Every surface a world picture can hold: each entry's frames, the mirrors and enlargements,
// the sprite frames with their mirrors and the half-size frames.
inline std::vector<const Picture*> all_world_pictures()
{
    std::vector<const Picture*> pictures;
    for (int e = 0; e < static_cast<int>(world_entry_total); ++e) {
        // Frames that answer null are left out of the list, so the callers may dereference what
        // they get.
        for (int f = 0; f < static_cast<int>(world_entry_frames(e)); ++f)
            if (const Picture* picture = world_picture(e, f))
                pictures.push_back(picture);
        if (const PicturePair* pair = world_picture_pair(e))
            pictures.push_back(pair->alternate());
    }
    for (const ScaledPicture& scenery : battle_scenery_pictures) {
        pictures.push_back(&scenery.twice());
        pictures.push_back(&scenery.four_times());
    }
    for (int s = 0; s < SpriteSetBank::set_count; ++s)
        for (int j = 0; j < SpriteSetBank::frame_count; ++j) {
            pictures.push_back(&sprite_set_bank.frame(s, j));
            pictures.push_back(&sprite_set_bank.frame(s, j).mirrored());
        }
    for (int k = 0; k < SpriteSetBank::frame_count; ++k) {
        pictures.push_back(&sprite_set_bank.half_pair(k).a());
        pictures.push_back(&sprite_set_bank.half_pair(k).b());
    }
    return pictures;
}

inline int world_surface_count()
{
    int count = 0;
    for (const Picture* picture : all_world_pictures())
        count += picture->surface() != nullptr;
    return count;
}

// FNV-1a over the size and pixels of every world picture, in a fixed order.
inline uint64_t world_pixel_hash()
{
    uint64_t hash = 1469598103934665603ull;
    auto mix = [&](uint32_t word) {
        for (int shift = 0; shift < 32; shift += 8) {
            hash ^= (word >> shift) & 0xFF;
            hash *= 1099511628211ull;
        }
    };
    for (const Picture* picture : all_world_pictures()) {
        SDL_Surface* surface = picture->surface();
        if (!surface) {
            // A picture without a surface still adds one word, so a surface that goes missing
            // changes the hash.
            mix(0);
            continue;
        }
        // With the size mixed in, a 2x8 and a 4x4 picture with the same sixteen pixels hash
        // differently.
        mix(static_cast<uint32_t>(surface->w));
        mix(static_cast<uint32_t>(surface->h));
        // SDL requires the lock before the pixels of some surfaces may be read.
        SDL_LockSurface(surface);
        for (int y = 0; y < surface->h; ++y) {
            const uint32_t* row = pixel_row(surface, y);
            for (int x = 0; x < surface->w; ++x)
                mix(row[x]);
        }
        SDL_UnlockSurface(surface);
    }
    return hash;
}
