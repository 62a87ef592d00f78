#pragma once

#include "base/direction.h"
#include "shell/windows/list_menu.h"
#include "shell/windows/message_box.h"

// The name of world key k: "" for 0, "Vellumin" for key 1, "Key is Error" for any other.
const char* world_key_name_of(int key);
// The direction in which world key k leads from a map: key 1 leads down on maps 0 and 23,
// right on maps 54 and 79 and left on map 78; anything else leads nowhere (none).
Direction chronolabe_rule(int key, int map);

// The chronolabe's list of the world keys held (hero state words 77 to 92), in word order.
// Choosing a row records its key as the pending jump (word 76) and tells where the key
// points, seen from the hero, in a box that takes the list's place.
class ChronolabeKeyList : public FilledListMenu {
public:
    static constexpr int max_rows = 16;

    ChronolabeKeyList();

    void on_choice(int row) override;
    void fill(int n) override { layout(n); }

    // The number of keys held.
    virtual int count_world_keys() const;
    // The number (1 to 16) of the key in row n, counting held keys from word 77; 0 when fewer
    // keys are held.
    virtual int nth_world_key(int n) const;
    // The text of a row: the name of its key.
    virtual const char* world_key_name(int row) const;
    virtual int width() const { return 16; }
    // One row per held key, the selection at n or the last row, framed at (438, 92).
    virtual void layout(int n);

    const char* row_texts[max_rows] = {};
    MessageBox forward_box { "A whirligig spirals forward." };
    MessageBox left_box { "A tiny claw gestures to Orvo's left." };
    MessageBox right_box { "A sprocket springs out to Orvo's right." };
    MessageBox back_box { "A razor sharp spindle jabs straight back." };
    MessageBox nothing_box { "Nothing happens." };
};

extern ChronolabeKeyList chronolabe_key_list;
