#include "shell/windows/help_window.h"

// Opens nothing until the help pages are built.
void open_help() { }
