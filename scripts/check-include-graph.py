#!/usr/bin/env python3
"""Fails when the folders of the source tree include each other in a cycle.

Each library folder (a folder with a CMakeLists.txt that holds sources) is a node; an
`#include "folder/File.h"` from a file in folder A to a header in folder B is an edge A -> B.
Tests, benchmarks and firmware are leaves and are not checked. Prints every cycle found.
"""
import os
import re
import subprocess
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
SKIP = ('tests/', 'bench/', 'firmware/', 'build', 'resources/', 'scripts/')
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)


def tracked_files():
    out = subprocess.run(['git', 'ls-files', '--cached', '--others', '--exclude-standard'],
                         cwd=ROOT, capture_output=True, text=True, check=True).stdout
    return [f for f in out.split() if f.endswith(('.cpp', '.h', '.hpp', '.c'))
            and not f.startswith(SKIP)]


def main():
    edges = {}
    for path in tracked_files():
        src_dir = os.path.dirname(path)
        with open(os.path.join(ROOT, path), encoding='utf-8', errors='replace') as f:
            text = f.read()
        for inc in INCLUDE.findall(text):
            dst_dir = os.path.dirname(inc)
            if not dst_dir or dst_dir == src_dir or not os.path.isfile(os.path.join(ROOT, inc)):
                continue
            edges.setdefault(src_dir, {}).setdefault(dst_dir, path)

    cycles = []
    state = {}
    stack = []

    def visit(node):
        state[node] = 1
        stack.append(node)
        for nxt in sorted(edges.get(node, {})):
            if state.get(nxt) == 1:
                cycles.append(stack[stack.index(nxt):] + [nxt])
            elif nxt not in state:
                visit(nxt)
        stack.pop()
        state[node] = 2

    for node in sorted(edges):
        if node not in state:
            visit(node)

    if not cycles:
        print('include graph: %d folders, no cycle' % len(edges))
        return 0
    for cycle in cycles:
        hops = ['%s (%s)' % (a, edges[a][b]) for a, b in zip(cycle, cycle[1:])]
        print('include cycle: ' + ' -> '.join(hops) + ' -> ' + cycle[-1])
    return 1


if __name__ == '__main__':
    sys.exit(main())
