#pragma once

#include "tools/wadbuild/canvas.h"

#include <vector>

// The map characters: walking sets of eight 40x40 frames, two steps for each
// facing in the order left, down, up, right.

// The walking set of world entry 308 + i for i = 0..68: entry 309 is the
// Archbaron, entry 310 + n person look n. Looks 26, 34 and 51 are the boat with
// the hero aboard (rune armour, royal clothes, farm clothes) and 55 the empty
// boat. The hero's eight sets are looks 36 (rune armour, mattock), 39 (rune
// armour), 37 (royal clothes, axe), 38 (royal clothes, glaive), 42 (royal
// clothes), 45 (farm clothes, axe), 46 (farm clothes, glaive) and 44 (farm
// clothes); see hero_walking_look.
std::vector<Canvas> walking_set(int entry);

// The person look of the hero's walking set for an outfit (0 farm clothes,
// 1 royal clothes, 2 rune armour) and a weapon (0 hoe, 1 axe, 2 glaive,
// 3 mattock), in the order the hero's eight sets are chosen.
int hero_walking_look(int outfit, int weapon);

// The frames of prop look n (world entry 377 + n), or of the four-frame sets
// (entries 390 to 392) for n = 13..15.
std::vector<Canvas> prop_frames(int look);
