#!/usr/bin/env python3
"""The include graph of the game's top folders: prints the largest strongly connected component
(the biggest set of folders that all reach each other by includes) and, with --edges, every
folder edge with the number of include lines behind it. --upward prints instead today's includes
into a higher folder of the build check's layer order, in the form of cmake/UpwardIncludes.txt (to
compare with it after a merge). Run from the checkout's root."""
import argparse
import pathlib
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s*"(game/([^/"]+)/[^"]*)"')
LAYERS = re.compile(r"set\(game_layers([^)]*)\)")


def game_files(root):
    game = root / "game"
    for path in sorted(game.rglob("*")):
        if path.suffix in (".h", ".cpp", ".inc") and len(path.relative_to(game).parts) >= 2:
            yield path, path.relative_to(game).parts[0]


def upward_includes(root):
    check = (root / "cmake" / "IncludeBoundaries.cmake").read_text(encoding="utf-8")
    rank = {name: i for i, name in enumerate(LAYERS.search(check).group(1).split())}
    found = set()
    for path, source in game_files(root):
        for line in path.read_text(encoding="utf-8", errors="replace").splitlines():
            match = INCLUDE.match(line)
            if match and rank.get(match.group(2), -1) > rank.get(source, len(rank)):
                found.add(f"{path.relative_to(root).as_posix()} -> {match.group(1)}")
    return sorted(found)


def folder_edges(root, headers_only=False):
    edges = {}
    for path, source in game_files(root):
        if headers_only and path.suffix != ".h":
            continue
        for line in path.read_text(encoding="utf-8", errors="replace").splitlines():
            match = INCLUDE.match(line)
            if match and match.group(2) != source:
                key = (source, match.group(2))
                edges[key] = edges.get(key, 0) + 1
    return edges


def components(nodes, edges):
    """Tarjan's algorithm, iterative so a deep graph cannot overflow the stack."""
    succ = {n: sorted(b for (a, b) in edges if a == n) for n in nodes}
    index, low, on_stack, stack, found = {}, {}, set(), [], []
    for start in sorted(nodes):
        if start in index:
            continue
        work = [(start, 0)]
        while work:
            node, i = work.pop()
            if i == 0:
                index[node] = low[node] = len(index)
                stack.append(node)
                on_stack.add(node)
            if i < len(succ[node]):
                work.append((node, i + 1))
                nxt = succ[node][i]
                if nxt not in index:
                    work.append((nxt, 0))
                elif nxt in on_stack:
                    low[node] = min(low[node], index[nxt])
                continue
            if low[node] == index[node]:
                comp = []
                while True:
                    top = stack.pop()
                    on_stack.discard(top)
                    comp.append(top)
                    if top == node:
                        break
                found.append(sorted(comp))
            if work:
                parent = work[-1][0]
                low[parent] = min(low[parent], low[node])
    return found


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--root", default=".")
    parser.add_argument("--edges", action="store_true")
    parser.add_argument("--headers", action="store_true", help="only includes made by headers")
    parser.add_argument("--upward", action="store_true")
    args = parser.parse_args()
    root = pathlib.Path(args.root)
    if args.upward:
        print("\n".join(upward_includes(root)))
        return 0
    edges = folder_edges(root, args.headers)
    nodes = {p.name for p in (root / "game").iterdir() if p.is_dir()}
    comps = sorted(components(nodes, edges), key=lambda c: (-len(c), c))
    if args.edges:
        for (a, b), n in sorted(edges.items()):
            print(f"{a} -> {b} {n}")
    print(f"folders: {len(nodes)}, folder edges: {len(edges)}")
    print(f"largest cycle: {len(comps[0])} folders: {' '.join(comps[0])}")
    for comp in comps[1:]:
        if len(comp) > 1:
            print(f"another cycle: {len(comp)} folders: {' '.join(comp)}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
