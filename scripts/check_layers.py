#!/usr/bin/env python3
"""Checks that the layers depend on each other one way only.

  check_layers.py TARGETS_DOT

1. In the target graph that `cmake --graphviz` wrote, no target of the frame
   (ambrel_*) links a target of the scanner (pelmaro_*), directly or through
   another target.
2. Between the source folders, the quoted includes form no cycle, and no file
   of the frame includes a file of the scanner.
Prints what is wrong and exits 1; prints the layers and exits 0 otherwise.
"""
import pathlib
import re
import sys
from collections import defaultdict

ROOT = pathlib.Path(__file__).resolve().parent.parent
# Each library's include root: an include "a/b/c.h" names ROOT/<root>/a/b/c.h.
INCLUDE_ROOTS = ["ambrel_core/src", "pelmaro/src", "pelmaro", "host"]
FRAME = "ambrel_core/"


def target_edges(dot_path):
    names, edges = {}, defaultdict(set)
    text = pathlib.Path(dot_path).read_text()
    for node, label in re.findall(r'"(node\d+)" \[ label = "([^"]+)"', text):
        names[node] = label.replace("\\n", "")
    for a, b in re.findall(r'"(node\d+)" -> "(node\d+)"', text):
        edges[names[a]].add(names[b])
    return edges


def reachable(edges, start):
    seen, todo = set(), [start]
    while todo:
        for nxt in edges.get(todo.pop(), ()):
            if nxt not in seen:
                seen.add(nxt)
                todo.append(nxt)
    return seen


def resolve(include):
    for root in INCLUDE_ROOTS:
        candidate = ROOT / root / include
        if candidate.is_file():
            return candidate.relative_to(ROOT)
    return None


def folder_edges():
    edges = defaultdict(set)
    frame_to_scanner = []
    for path in ROOT.glob("**/*"):
        if path.suffix not in (".h", ".cpp") or any(
            part in ("build", "tests", "bench", "fuzz", "tools") or part.startswith("build-")
            for part in path.relative_to(ROOT).parts[:1]
        ):
            continue
        rel = path.relative_to(ROOT)
        for include in re.findall(r'^#include "([^"]+)"', path.read_text(errors="replace"), re.M):
            target = resolve(include)
            if target is None:
                continue
            a, b = str(rel.parent), str(target.parent)
            if a != b:
                edges[a].add(b)
            if str(rel).startswith(FRAME) and not str(target).startswith(FRAME):
                frame_to_scanner.append(f"{rel} includes {target}")
    return edges, frame_to_scanner


def cycles(edges):
    found, state = [], {}

    def visit(node, stack):
        state[node] = 1
        stack.append(node)
        for nxt in sorted(edges.get(node, ())):
            if state.get(nxt) == 1:
                found.append(stack[stack.index(nxt):] + [nxt])
            elif nxt not in state:
                visit(nxt, stack)
        stack.pop()
        state[node] = 2

    for node in sorted(edges):
        if node not in state:
            visit(node, [])
    return found


def main():
    problems = []
    targets = target_edges(sys.argv[1])
    for target in sorted(targets):
        if target.startswith("ambrel_"):
            bad = sorted(t for t in reachable(targets, target) if t.startswith("pelmaro"))
            if bad:
                problems.append(f"target {target} links {', '.join(bad)}")
    folders, frame_to_scanner = folder_edges()
    problems += frame_to_scanner
    problems += [" -> ".join(c) for c in cycles(folders)]
    if problems:
        print("Layers depend on each other the wrong way:")
        print("\n".join("  " + p for p in problems))
        return 1
    generated = ("_resources_", "_qmlcache", "plugin_init", "_test_")
    ours = sorted(t for t in targets if t.startswith(("ambrel_", "pelmaro"))
                  and not any(g in t for g in generated))
    print("Layers (target: what it links of ours):")
    for t in ours:
        links = sorted(x for x in targets.get(t, ()) if x in ours)
        print(f"  {t}: {', '.join(links) or '-'}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
