#!/usr/bin/env python3
"""The layer check fails on a tree with an upward include and names the file, line and
include; a tree that keeps to the layers passes."""
import os
import subprocess
import sys
import tempfile

checker = sys.argv[1]


def run(files):
    with tempfile.TemporaryDirectory() as root:
        for path, text in files.items():
            os.makedirs(os.path.dirname(os.path.join(root, path)), exist_ok=True)
            with open(os.path.join(root, path), "w") as f:
                f.write(text)
        result = subprocess.run([sys.executable, checker, root], capture_output=True, text=True)
        return result.returncode, result.stdout


fine = {
    "base/seams.h": "#pragma once\n",
    "state/settings.cpp": '#include "base/seams.h"\n',
    "shell/windows/menu.cpp": '#include "shell/screens/screen.h"\n#include "render/picture.h"\n',
    "tests/state/settings_test.cpp": '#include "state/settings.h"\n#include "tests/support/euc_text.h"\n',
    "learning/study_table_sizes.h": "#pragma once\n",
    "tools/tableconv/table_converter.cpp": '#include "learning/study_table_sizes.h"\n',
    # The trainers sit between the battles they serve and the game types that wire them.
    "gametypes/start_menu.cpp": '#include "gametypes/trainers/answer_box.h"\n',
    "gametypes/trainers/answer_box.cpp": '#include "battle/battle_screen.h"\n',
}
status, output = run(fine)
assert status == 0, output

upward = dict(fine)
upward["render/picture.cpp"] = '#include "render/picture.h"\n\n#include "shell/video/display.h"\n'
upward["learning/deck.cpp"] = '#include <SDL/SDL.h>\n#include "render/glyph_font.h"\n'
upward["tests/render/picture_test.cpp"] = '#include "state/settings.h"\n'
# The converter takes the one constants header of learning, and that header nothing else.
upward["tools/tableconv/table_converter.cpp"] = '#include "learning/study_table_sizes.h"\n#include "learning/deck.h"\n'
upward["learning/study_table_sizes.h"] = '#pragma once\n#include "base/seams.h"\n'
upward["gametypes/trainers/typed_answer_box.cpp"] = '#include "gametypes/start_menu.h"\n'
status, output = run(upward)
assert status != 0, output
for expected in ('render/picture.cpp:3: includes "shell/video/display.h"',
                 'learning/deck.cpp:1: includes SDL',
                 'learning/deck.cpp:2: includes "render/glyph_font.h"',
                 'tests/render/picture_test.cpp:1: includes "state/settings.h"',
                 'tools/tableconv/table_converter.cpp:2: includes "learning/deck.h"',
                 'learning/study_table_sizes.h:2: includes "base/seams.h"',
                 'gametypes/trainers/typed_answer_box.cpp:1: includes "gametypes/start_menu.h"'):
    assert expected in output, output
assert "shell/windows/menu.cpp" not in output, output
assert "gametypes/start_menu.cpp" not in output and "trainers/answer_box.cpp" not in output, output
assert "table_converter.cpp:1:" not in output, output
print("ok")
