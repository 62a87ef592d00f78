#pragma once

// Writes the frame of draw_target as "screenshot.bmp" in the data folder; true when written.
[[nodiscard]] bool write_screenshot();
