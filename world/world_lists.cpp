#include "world/items.h"

// The chronolabe's key list and the toolbag's menu are the shell's lists over the hero state;
// until they are built the uses open nothing.
void open_chronolabe_key_list() { }
void open_toolbag_menu() { }
