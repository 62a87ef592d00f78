#pragma once

#include <SDL/SDL.h>

#include <string>

// The viewers draw screens with the built data files and write each frame as a BMP file.

// Where write_frame and shoot put the frames; each viewer sets it from its command line.
extern std::string frame_folder;

// Whether a viewer starts with "jad.wad" and the world pictures.
enum class WorldData { skipped, required };

// Starts video (SDL's dummy driver where SDL_VIDEODRIVER asks for it, else the display),
// reads "qmd.wad" from the build folder and makes the interface pictures and frame styles;
// where required, reads "jad.wad" and makes the world pictures too. False, with the reason
// on stderr, when video or a data file is missing.
[[nodiscard]] bool start_viewer(WorldData world);
// Closes the data files and video.
void stop_viewer();

// Writes a surface as a BMP file and prints its path; false, saying so on stderr, when the
// file cannot be written.
bool write_bmp(SDL_Surface* surface, const std::string& path);
// Writes the draw target as frame_folder/NAME.bmp.
bool write_frame(const std::string& name);
// Brings the draw target to the display, then writes it.
bool present_and_write_frame(const std::string& name);
// Draws the current screen with the screens below it, then presents and writes the frame.
bool shoot(const std::string& name);
// Ticks the current screen with its children as the frame loop does, while there is one.
void run_ticks(int count);

// The viewers' texts are written in UTF-8; the program's are EUC-JP.
std::string euc(const char* utf8);
