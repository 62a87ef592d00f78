#pragma once

#include "tools/wadbuild/canvas.h"

// The loading screen's title picture, 800x600 and opaque: an island with a
// castle in the sea under an evening sky, the name "Quillmoor" above it, and a
// calm stretch of dark sea across rows 448 to 528 where the loading screen
// writes its two lines.
Canvas title_picture();
