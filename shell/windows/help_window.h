#pragma once

// F1: opens the controls help over the current screen.
void open_help();
