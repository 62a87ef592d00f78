#pragma once

#include "tools/wadbuild/canvas.h"

#include <cstdint>
#include <vector>

// The battle pictures of the world data file.

// Battle background of world entry 0 to 8, 200x150 (drawn at four times that size).
Canvas battle_background(int entry);

// The water battle's boat, behind the hero (entry 9) and in front of him (entry 11).
Canvas boat_back();
Canvas boat_front();
// The water surface drawn in rows across the water battle (entry 10).
Canvas water_surface();
// The ending screen's falling picture (entry 12): a golden quill.
Canvas falling_quill();

// Sprite set s (0..5): its 128x128 source picture (eyes, mouth and outline,
// clear where the tinted shape shows) and its 512x512 shape of tones 0..3.
Canvas sprite_source(int set);
std::vector<uint8_t> sprite_shape(int set);

// Battle figure of world entry 25 to 136 (slimes, and the mark of entry 60).
Canvas battle_figure(int entry);
// Water overlay of entries 137 to 142, by colour row.
Canvas water_overlay(int row);
// The hero's layers and the effect pictures, entries 143 to 191.
Canvas hero_or_effect(int entry);
// The three-way game's slimes and gauge, entries 192 to 205.
Canvas clash_picture(int entry);
// The frame drawn over the on-screen kana keyboard (entry 206), 800x600.
Canvas keyboard_overlay();
