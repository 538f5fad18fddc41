#!/usr/bin/env python3
"""Checks the folder dependency rule of doc/architecture.md against every
#include of src/ and tools/, and prints each step against it.

A folder of src/ includes only folders of its own layer or of the layers
before it in LAYERS; nothing in src/ includes tools/, bench/ or fuzz/;
outside the command table, no source of tools/ includes the command of
another folder (a *_command.h).

    scripts/check_dependencies.py [REPOSITORY]
"""

import pathlib
import re
import sys

LAYERS = [
    {"platform"},
    {"identity", "text"},
    {"records"},
    {"compiler", "line", "run"},
    {"finish"},
    {"docs"},
    {"diagnostics"},
    {"package"},
    {"app"},
    {"authoring"},
    {"editor"},
    {"lsp"},
]
LAYER_OF = {folder: index for index, layer in enumerate(LAYERS) for folder in layer}
OUTSIDE_SRC = {"tools", "bench", "fuzz"}
COMMAND_TABLE = "tools/command_table.cpp"
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.MULTILINE)


def sources(root, folder):
    for path in sorted((root / folder).rglob("*")):
        if path.suffix in (".h", ".cpp") and "node_modules" not in path.parts:
            yield path


def faults(root):
    for path in sources(root, "src"):
        own = path.relative_to(root / "src").parts[0]
        for included in INCLUDE.findall(path.read_text(encoding="utf-8")):
            top = included.split("/")[0]
            if top in OUTSIDE_SRC:
                yield f"{path.relative_to(root)}: includes {included}"
            elif top in LAYER_OF and own in LAYER_OF and LAYER_OF[top] > LAYER_OF[own]:
                yield f"{path.relative_to(root)}: src/{own} includes {included}, a later layer"
            elif own not in LAYER_OF:
                yield f"{path.relative_to(root)}: src/{own} has no layer in the rule"
    for path in sources(root, "tools"):
        name = path.relative_to(root).as_posix()
        if name == COMMAND_TABLE:
            continue
        folder = path.parent.relative_to(root).as_posix()
        for included in INCLUDE.findall(path.read_text(encoding="utf-8")):
            if included.endswith("_command.h") and included.rsplit("/", 1)[0] != folder:
                yield f"{name}: includes the command {included} of another folder"


def main():
    root = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else ".").resolve()
    found = list(faults(root))
    for fault in found:
        print(fault)
    if not found:
        print("the folder dependency rule holds")
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
