#!/usr/bin/env python3
"""Fails on any #include under src/ that points up the layers.

The layers, lowest first: src/platform, then the game folders in the order
of cmake/layers.txt, then src/app. A game folder may include platform, its
own folder and the folders listed before it; platform includes neither a
game folder nor src/app; and a platform module includes only itself and
the modules its sf_platform_module(... DEPS ...) line in CMakeLists.txt
names (directly or through them). The build reads the same two files.

Usage: scripts/check-layers.py [--root DIR] [--quiet]
Exit status 0 when every include is allowed, 1 when one is not (each named
with its file, line and include), 2 when the declarations cannot be read.
"""
import argparse
import os
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s*[<"]([^">]+)[">]')
PLATFORM_MODULE = re.compile(r"^\s*sf_platform_module\(([^)]*)\)", re.MULTILINE)
SOURCE_SUFFIXES = (".h", ".hpp", ".cpp", ".cc", ".inl")


class DeclarationError(Exception):
    pass


def read_game_layers(root):
    path = os.path.join(root, "cmake", "layers.txt")
    try:
        with open(path) as f:
            lines = [line.strip() for line in f]
    except OSError as e:
        raise DeclarationError(f"cannot read {path}: {e.strerror}")
    layers = [line for line in lines if line and not line.startswith("#")]
    if len(set(layers)) != len(layers):
        raise DeclarationError(f"{path}: a folder is listed twice")
    for name in layers:
        if name in ("platform", "app"):
            raise DeclarationError(f"{path}: {name} is not a game folder")
        if not os.path.isdir(os.path.join(root, "src", name)):
            raise DeclarationError(f"{path}: lists {name}, but there is no folder src/{name}")
    return layers


def read_platform_modules(root):
    """Maps each folder of src/platform to its module, and each module to
    every module it may include (itself and its dependencies, transitively)."""
    path = os.path.join(root, "CMakeLists.txt")
    with open(path) as f:
        text = f.read()
    folders, deps = {}, {}
    for match in PLATFORM_MODULE.finditer(text):
        words = match.group(1).split()
        name, section = words[0], None
        deps[name] = []
        for word in words[1:]:
            if word in ("DIRS", "DEPS", "LIBS"):
                section = word
            elif section == "DIRS":
                folders[word] = name
            elif section == "DEPS":
                deps[name].append(word)
    if not folders:
        raise DeclarationError(f"{path}: no sf_platform_module(...) lines")
    allowed = {}
    for name in deps:
        seen, todo = {name}, list(deps[name])
        while todo:
            dep = todo.pop()
            if dep not in deps:
                raise DeclarationError(f"{path}: module {name} depends on unknown module {dep}")
            if dep not in seen:
                seen.add(dep)
                todo.extend(deps[dep])
        allowed[name] = seen
    return folders, allowed


def sources(src):
    for dirpath, dirnames, filenames in os.walk(src):
        dirnames.sort()
        for name in sorted(filenames):
            if name.endswith(SOURCE_SUFFIXES):
                yield os.path.join(dirpath, name)


def check(root):
    layers = read_game_layers(root)
    rank = {name: i for i, name in enumerate(layers)}
    platform_folder, platform_allowed = read_platform_modules(root)
    order = " < ".join(["platform"] + layers + ["app"])
    src = os.path.join(root, "src")
    tops = {d for d in os.listdir(src) if os.path.isdir(os.path.join(src, d))}
    problems = []

    for top in sorted(tops - set(layers) - {"platform", "app"}):
        problems.append(f"src/{top}/: a game folder missing from cmake/layers.txt")
    for folder in sorted(os.listdir(os.path.join(src, "platform"))):
        if os.path.isdir(os.path.join(src, "platform", folder)) and folder not in platform_folder:
            problems.append(f"src/platform/{folder}/: in no sf_platform_module(...) of CMakeLists.txt")

    for path in sources(src):
        rel = os.path.relpath(path, root).replace(os.sep, "/")
        parts = rel.split("/")  # src/<top>/...
        if len(parts) < 3:
            continue
        top = parts[1]
        with open(path, errors="replace") as f:
            for number, line in enumerate(f, 1):
                match = INCLUDE.match(line)
                if not match:
                    continue
                target = match.group(1)
                target_top = target.split("/")[0] if "/" in target else None
                if target_top not in tops:
                    continue  # the standard library, a third-party header or a sibling file
                why = refusal(top, parts, target, target_top, rank, platform_folder, platform_allowed)
                if why:
                    problems.append(f'{rel}:{number}: #include "{target}": {why}')
    return problems, order


def refusal(top, parts, target, target_top, rank, platform_folder, platform_allowed):
    """Why a file under src/<top> may not include `target`, or None."""
    if top == "app":
        return None
    if top == "platform":
        if target_top != "platform":
            return f"platform may not include {target_top} (platform knows nothing of the game or the app)"
        here = platform_folder.get(parts[2]) if len(parts) > 3 else None
        there = platform_folder.get(target.split("/")[1]) if target.count("/") >= 2 else None
        if here and there and there not in platform_allowed[here]:
            return (f"platform module {here} may not include module {there} "
                    f"(its DEPS in CMakeLists.txt do not name it)")
        return None
    if top not in rank:
        return None  # reported once as an undeclared folder
    if target_top == "platform":
        return None
    if target_top == "app":
        return f"{top} may not include app (app sits above every game folder)"
    if target_top not in rank:
        return f"{target_top} is not in cmake/layers.txt"
    if rank[target_top] > rank[top]:
        return f"{top} may not include {target_top}, which lies above it in cmake/layers.txt"
    return None


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    default_root = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
    parser.add_argument("--root", default=default_root, help="the repository (default: this script's)")
    parser.add_argument("--quiet", action="store_true", help="print nothing when every include is allowed")
    args = parser.parse_args()
    root = os.path.abspath(args.root)
    try:
        problems, order = check(root)
    except DeclarationError as e:
        print(f"check-layers: {e}", file=sys.stderr)
        return 2
    if problems:
        for p in problems:
            print(p, file=sys.stderr)
        print(f"check-layers: {len(problems)} include(s) against the layers {order}", file=sys.stderr)
        return 1
    if not args.quiet:
        print(f"check-layers: every include follows the layers {order}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
