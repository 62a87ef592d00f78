#pragma once

#include <cstdint>
#include <ctime>
#include <string>

// Replaceable sources of the outside world, so tests can run screens on a fake
// clock with an injected keyboard. Each pointer starts at the real function.

using MillisecondClock = uint32_t (*)();
using WallClock = time_t (*)();
using KeyStateReader = const uint8_t* (*)(int* count);
using DesktopSizeReader = void (*)(int* width, int* height);
using AppStateReader = uint8_t (*)();

// SDL_GetTicks by default.
extern MillisecondClock millisecond_clock;
// time(nullptr) by default.
extern WallClock wall_clock;
// SDL_GetKeyState by default.
extern KeyStateReader key_state_reader;
// The desktop size SDL reports before the first video mode is set.
extern DesktopSizeReader desktop_size_reader;
// SDL_GetAppState by default (input focus, iconified).
extern AppStateReader app_state_reader;

// The folder that holds "playerdata/" (and the data files); "" is the working directory.
const std::string& data_folder();
void set_data_folder(const std::string& folder);
// data_folder() joined with a relative path such as "playerdata/settings.qms".
std::string data_path(const char* relative);

// Puts every seam back to the real function.
void reset_seams();
