#!/usr/bin/env python3
"""Every C++ source of the repository is formatted as the repository's .clang-format says.
Prints the files that are not, and fails.

usage: check_format.py [ROOT]   (ROOT defaults to the repository holding this script)
"""
import os
import subprocess
import sys


def sources(root):
    for directory, folders, files in os.walk(root):
        folders[:] = sorted(f for f in folders if not f.startswith((".", "build")))
        for name in sorted(files):
            if name.endswith((".h", ".cpp")):
                yield os.path.join(directory, name)


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
    paths = list(sources(root))
    # One run over every file; each file it would change is named in its messages.
    result = subprocess.run(["clang-format", "--dry-run", "--Werror", *paths], capture_output=True, text=True)
    unformatted = sorted({os.path.relpath(p, root) for p in paths if p + ":" in result.stderr})
    if result.returncode != 0 and not unformatted:
        print(result.stderr)
        return 1
    for path in unformatted:
        print(f"{path}: not formatted (run clang-format -i {path})")
    return 1 if unformatted else 0


if __name__ == "__main__":
    sys.exit(main())
