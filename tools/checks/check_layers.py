#!/usr/bin/env python3
"""The layer check: every source file may include only headers of its own library and of
the libraries below it. Prints each offending file, line and include, and fails.

usage: check_layers.py [ROOT] [--graph]   (ROOT defaults to the repository holding this script)
  --graph   prints, for each library, the libraries its files include, and checks nothing
"""
import os
import re
import sys

# Each library folder with the folders it may include besides its own. A file belongs to the
# library of the longest folder that holds it; an include names the library the same way.
BELOW = {
    "base": [],
    "state": ["base"],
    "render/assets": ["base"],
    "render": ["render/assets", "base"],
    "shell/video": ["render", "render/assets", "base"],
    "shell/screens": ["shell/video", "render", "render/assets", "state", "base"],
    "shell/windows": ["shell/screens", "shell/video", "render", "render/assets", "state", "base"],
    "learning": ["state", "base"],
}
SHELL = ["shell/windows", "shell/screens", "shell/video", "render", "render/assets"]
# The battle scene (stage, figures, effects) draws and times; the battle rules above it use it.
BELOW["battle/scene"] = ["shell/screens", "shell/video", "render", "render/assets", "state", "base"]
BELOW["battle"] = ["battle/scene", "learning"] + SHELL + ["state", "base"]
BELOW["world"] = ["battle"] + BELOW["battle"]
BELOW["story"] = ["world"] + BELOW["world"]
BELOW["gametypes/trainers"] = ["battle"] + BELOW["battle"]
BELOW["gametypes"] = ["gametypes/trainers", "story"] + BELOW["story"]
BELOW["app"] = ["gametypes"] + BELOW["gametypes"]
# The build-time tools: the data-file builder reads with the program's own reader, the
# converters share their core and the romaji table; the story converter asks the map
# converter's world about maps.
BELOW["tools/wadbuild"] = ["render/assets", "base"]
BELOW["tools/convert"] = ["base"]
BELOW["tools/tableconv"] = ["tools/convert", "base"]
BELOW["tools/mapconv"] = ["tools/convert", "base"]
BELOW["tools/storyconv"] = ["tools/mapconv", "tools/convert", "base"]
# What the viewers share starts the program's video and pictures and draws windows over them.
BELOW["tools/viewer"] = BELOW["shell/windows"] + ["shell/windows"]

# Single headers of the game's constants that a tool or a lower library may take from a
# library it may not use otherwise: the table and map converters check their files against the
# sizes the game reads, and loading a save checks its rest map against the maps the world has.
# Such a header includes no header of the project, so it brings nothing else along.
SHARED_HEADERS = {
    "tools/tableconv": {"learning/study_table_sizes.h"},
    "tools/mapconv": {"state/world_table_sizes.h"},
    "tools/storyconv": {"story/script_kinds.h"},
}

# Libraries that do without SDL; the seams are the one place below rendering that calls it.
WITHOUT_SDL = {"base", "state", "render/assets", "learning", "tools/convert", "tools/tableconv", "tools/mapconv", "tools/storyconv"}
SDL_SEAMS = {"base/seams.cpp"}

SOURCE_SUFFIXES = (".h", ".cpp")
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')
SDL_INCLUDE = re.compile(r'^\s*#\s*include\s+[<"]SDL/')
# Folders whose files follow no layer: benchmarks may time anything.
UNCHECKED = ("bench/", "build", ".git/")


def library_of(path):
    """The library folder holding a repository path, or None."""
    best = None
    for folder in BELOW:
        if path.startswith(folder + "/") and (best is None or len(folder) > len(best)):
            best = folder
    return best


def owner_of(path):
    """The library whose rules a file follows: a test follows its tested folder's; test
    helpers outside every library (tests/support) follow the lowest layer's."""
    if path.startswith("tests/support/"):
        return "base"
    if path.startswith("tests/"):
        return library_of(path[len("tests/"):])
    return library_of(path)


def library_of_include(include):
    if include.startswith("tests/support/"):
        return "tests/support"
    if include.startswith("tests/"):
        return library_of(include[len("tests/"):])
    return library_of(include)


def check(root):
    faults = []
    for directory, folders, files in os.walk(root):
        folders[:] = [f for f in folders if not f.startswith((".", "build"))]
        for name in files:
            path = os.path.normpath(os.path.join(os.path.relpath(directory, root), name))
            if not name.endswith(SOURCE_SUFFIXES) or path.startswith(UNCHECKED):
                continue
            owner = owner_of(path)
            if owner is None:
                continue
            allowed = {owner, *BELOW[owner], "tests/support"}
            shared = SHARED_HEADERS.get(owner, set())
            is_shared = any(path in headers for headers in SHARED_HEADERS.values())
            with open(os.path.join(root, path), encoding="utf-8", errors="replace") as source:
                for number, line in enumerate(source, 1):
                    if owner in WITHOUT_SDL and path not in SDL_SEAMS and SDL_INCLUDE.match(line):
                        faults.append(f"{path}:{number}: includes SDL, which {owner} does without")
                    match = INCLUDE.match(line)
                    if not match:
                        continue
                    if is_shared:
                        faults.append(f'{path}:{number}: includes "{match.group(1)}", but a shared '
                                      "constants header includes no header of the project")
                        continue
                    target = library_of_include(match.group(1))
                    if target is not None and target not in allowed and match.group(1) not in shared:
                        faults.append(f'{path}:{number}: includes "{match.group(1)}" of {target}, '
                                      f"which {owner} may not use")
    return faults


def include_graph(root):
    """Library -> the other libraries its own files (not its tests) include."""
    graph = {}
    for directory, folders, files in os.walk(root):
        folders[:] = [f for f in folders if not f.startswith((".", "build"))]
        for name in files:
            path = os.path.normpath(os.path.join(os.path.relpath(directory, root), name))
            owner = library_of(path)
            if not name.endswith(SOURCE_SUFFIXES) or owner is None:
                continue
            with open(os.path.join(root, path), encoding="utf-8", errors="replace") as source:
                for line in source:
                    match = INCLUDE.match(line)
                    target = library_of_include(match.group(1)) if match else None
                    graph.setdefault(owner, set())
                    if target is not None and target != owner:
                        graph[owner].add(target)
    return graph


def main():
    arguments = [a for a in sys.argv[1:] if a != "--graph"]
    root = arguments[0] if arguments else os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
    if "--graph" in sys.argv[1:]:
        for library, targets in sorted(include_graph(root).items()):
            print(f"{library}: {' '.join(sorted(targets)) or '-'}")
        return 0
    faults = check(root)
    for fault in faults:
        print(fault)
    if faults:
        print(f"{len(faults)} include(s) break the layers")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
