#!/usr/bin/env python3
"""Fails, listing each one, on an #include "..." that points against the layers.

Layers, from the bottom up; a file includes only files of its own layer or of a layer below:

    text/ <- settings/ <- engine/ <- phrases/ <- ui_models/ <- ui/win/ <- ui/ <- app/, cli/

app/ and cli/ stand side by side and include neither each other. Inside a layer, folders include
one another in one direction only: two folders that include each other are listed too. Tests,
benchmarks, fuzz targets and the end-to-end helpers may include any file that exists; no product
file includes them. An include of no file is listed wherever it stands (after a move, that is a
path left behind), and so is a product file in a folder that no layer names, so that a new
folder gets its place here first.

Usage: scripts/check_layers.py [ROOT]   (ROOT: the checkout, by default the one holding this script)
"""

import os
import re
import subprocess
import sys
from collections import defaultdict

LAYERS = [
    ["text/"],
    ["settings/"],
    ["engine/"],
    ["phrases/"],
    ["ui_models/"],
    ["ui/win/"],
    ["ui/"],
    ["app/", "cli/"],
]
OUTSIDE = ["tests/", "fuzz/", "bench/", "e2e/"]
SOURCE_SUFFIXES = (".cpp", ".h", ".rc")
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')


def source_files(root):
    if os.path.exists(os.path.join(root, ".git")):
        out = subprocess.run(["git", "-C", root, "ls-files", "-z"], check=True,
                             capture_output=True).stdout.decode()
        return sorted(p for p in out.split("\0") if p.endswith(SOURCE_SUFFIXES))
    found = []
    for folder, dirs, files in os.walk(root):
        dirs[:] = [d for d in dirs if not d.startswith((".", "build"))]
        for name in files:
            if name.endswith(SOURCE_SUFFIXES):
                found.append(os.path.relpath(os.path.join(folder, name), root).replace(os.sep, "/"))
    return sorted(found)


def place(path):
    """(rank, prefix) of the layer that holds path; (None, prefix) outside the product; None for
    a file of no layer."""
    best = None
    for rank, prefixes in enumerate(LAYERS):
        for prefix in prefixes:
            if path.startswith(prefix) and (best is None or len(prefix) > len(best[1])):
                best = (rank, prefix)
    if best is None:
        for prefix in OUTSIDE:
            if path.startswith(prefix):
                return (None, prefix)
    return best


def resolve(root, including, written):
    """The file that an include names: beside the including file first, then from the root."""
    beside = os.path.normpath(os.path.join(os.path.dirname(including), written)).replace(os.sep, "/")
    for candidate in (beside, written):
        if os.path.isfile(os.path.join(root, candidate)):
            return candidate
    return None


def folder_loops(edges):
    """Strongly connected sets of more than one folder in the folder graph (Tarjan)."""
    graph = defaultdict(set)
    for a, b in edges:
        graph[a].add(b)
    index, low, stack, on_stack, loops = {}, {}, [], set(), []

    def visit(node):
        index[node] = low[node] = len(index)
        stack.append(node)
        on_stack.add(node)
        for nxt in sorted(graph[node]):
            if nxt not in index:
                visit(nxt)
                low[node] = min(low[node], low[nxt])
            elif nxt in on_stack:
                low[node] = min(low[node], index[nxt])
        if low[node] == index[node]:
            members = set()
            while True:
                top = stack.pop()
                on_stack.discard(top)
                members.add(top)
                if top == node:
                    break
            if len(members) > 1:
                loops.append(members)

    for node in sorted(list(graph)):
        if node not in index:
            visit(node)
    return loops


def check(root):
    problems = []
    folder_edges = defaultdict(list)  # (from folder, to folder) -> [(file:line, target), ...]
    for path in source_files(root):
        here = place(path)
        if here is None:
            problems.append(f"{path}: in a folder that no layer names")
            continue
        with open(os.path.join(root, path), encoding="utf-8", errors="replace") as f:
            for number, line in enumerate(f, 1):
                m = INCLUDE.match(line)
                if not m:
                    continue
                where = f"{path}:{number}"
                target = resolve(root, path, m.group(1))
                if target is None:
                    problems.append(f'{where}: includes "{m.group(1)}", which is no file')
                    continue
                if here[0] is None:  # tests and the like include anything that exists
                    continue
                there = place(target)
                if there is None or there[0] is None:
                    problems.append(f'{where}: includes "{target}", which is no product file')
                elif there[0] > here[0]:
                    problems.append(f'{where}: includes "{target}": {here[1]} stands below '
                                    f'{there[1]}')
                elif there[0] == here[0] and there[1] != here[1]:
                    problems.append(f'{where}: includes "{target}": {here[1]} and {there[1]} '
                                    f'stand side by side')
                else:
                    a, b = os.path.dirname(path), os.path.dirname(target)
                    if a != b:
                        folder_edges[(a, b)].append((where, target))
    for loop in folder_loops(folder_edges.keys()):
        names = ", ".join(sorted(f + "/" for f in loop))
        for (a, b), wheres in sorted(folder_edges.items()):
            if a in loop and b in loop:
                for where, target in wheres:
                    problems.append(f'{where}: includes "{target}", and {names} include one '
                                    f'another in a loop')
    return problems


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..")
    problems = check(os.path.abspath(root))
    for p in problems:
        print(p)
    if problems:
        print(f"{len(problems)} include(s) against the layers", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
