#!/usr/bin/env python3
"""Fails when the folders of the source tree include each other in a cycle, or along an edge
the table of denied edges forbids.

Each desktop library folder is a node, and so is each folder directly below firmware/
(platform, rtos, colink, volturn, zelrig, include, examples ...). An `#include "..."` from a
file in folder A that resolves to a header in folder B is an edge A -> B. Includes resolve
as the compiler resolves them: the including file's folder first, then the include folders of
its build. Tests and benchmarks are leaves and are not read. Prints every cycle found and every
denied include with its file.

Usage: check-include-graph.py [ROOT]   (default: the tree this script lives in)
"""
import argparse
import collections
import os
import re
import subprocess
import sys

HERE = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
SKIP = ('tests/', 'bench/', 'build', 'resources/', 'scripts/')
SOURCES = ('.cpp', '.h', '.hpp', '.c')
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)

# Include folders besides the including file's own, relative to the root: the desktop
# libraries include from the top of the tree; the firmware builds (firmware/CMakeLists.txt
# for the host, firmware/arm/CMakeLists.txt for the target) add the runtime's public headers.
DESKTOP_INCLUDE_DIRS = ('',)
FIRMWARE_INCLUDE_DIRS = ('', 'firmware/include')

Rule = collections.namedtuple('Rule', 'source denied why source_exempt denied_exempt')


def rule(source, denied, why, source_exempt=(), denied_exempt=()):
    return Rule(source, denied, why, source_exempt, denied_exempt)


# Denied edges. Folders are path prefixes, '' is every folder; a file matches a side when it
# lies under one of its prefixes and under none of its exempt prefixes. A rule about a folder
# that does not exist finds nothing.
BLOCK_IDE = ('app/', 'blocks/', 'workspace/', 'catalogue/', 'args/', 'codegen/', 'liverun/',
             'panels/')
DENIED = (
    rule(('flow/',), BLOCK_IDE + ('editors/', 'actions/'),
         'the flowchart IDE stands on common/, device/ and the action image library, never on '
         'the block IDE, nor on its code editors and action editor: it has editors of its own'),
    rule(('',), ('flow/',),
         'the flowchart IDE is a program: only its own folders and the tests include it',
         source_exempt=('flow/', 'tests/')),
    rule(('device/',), BLOCK_IDE,
         'the device link is shared by both programs and stands on common/ (and the action image '
         'library); each program gives it what it needs through the host it installs'),
    rule(('common/',), ('',),
         'common/ is the floor under both programs and includes no other library',
         denied_exempt=('common/',)),
    rule(('firmware/',), ('',),
         'the controller runtime is built for the target on its own, without desktop headers',
         denied_exempt=('firmware/',)),
    rule(('',), ('firmware/',),
         'the desktop programs reach the controller runtime through the SDK tree, not its headers',
         source_exempt=('firmware/', 'tests/')),
)


def under(path, prefixes):
    return any(path.startswith(p) for p in prefixes)


def matches(path, prefixes, exempt):
    return under(path, prefixes) and not under(path, exempt)


def is_git_top(root):
    try:
        top = subprocess.run(['git', '-C', root, 'rev-parse', '--show-toplevel'],
                             capture_output=True, text=True, check=True).stdout.strip()
    except (OSError, subprocess.CalledProcessError):
        return False
    return os.path.realpath(top) == os.path.realpath(root)


def listed_files(root):
    """The tree's files relative to root: git's list (tracked and untracked, not ignored) when
    root is the top of a git tree, every file below it otherwise."""
    if is_git_top(root):
        out = subprocess.run(['git', '-C', root, 'ls-files', '-z', '--cached', '--others',
                              '--exclude-standard'],
                             capture_output=True, text=True, check=True).stdout
        files = [f for f in out.split('\0') if f]
    else:
        files = []
        for folder, dirs, names in os.walk(root):
            rel = os.path.relpath(folder, root).replace(os.sep, '/')
            prefix = '' if rel == '.' else rel + '/'
            dirs[:] = sorted(d for d in dirs
                             if not d.startswith('.') and not (prefix + d + '/').startswith(SKIP))
            files.extend(prefix + name for name in names)
    return sorted(f for f in files if f.endswith(SOURCES) and not f.startswith(SKIP)
                  and os.path.isfile(os.path.join(root, f)))


def is_firmware(path):
    return path.startswith('firmware/')


def node_of(path):
    """The folder a file counts for: its own folder, or below firmware/ the folder directly
    under it."""
    if is_firmware(path):
        parts = path.split('/')
        return '/'.join(parts[:2]) if len(parts) > 2 else 'firmware'
    return os.path.dirname(path)


def resolve(root, path, inc):
    """The header an include names, relative to root, or None when it is not in the tree."""
    dirs = FIRMWARE_INCLUDE_DIRS if is_firmware(path) else DESKTOP_INCLUDE_DIRS
    for base in (os.path.dirname(path),) + dirs:
        candidate = os.path.normpath(os.path.join(base, inc)).replace(os.sep, '/')
        if candidate.startswith('../') or os.path.isabs(candidate):
            continue
        if os.path.isfile(os.path.join(root, candidate)):
            return candidate
    return None


def find_cycles(edges):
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
    return cycles


def main(argv=None):
    parser = argparse.ArgumentParser(description=__doc__.split('\n\n')[0])
    parser.add_argument('root', nargs='?', default=HERE, help='top of the source tree')
    root = os.path.abspath(parser.parse_args(argv).root)
    if not os.path.isdir(root):
        print('include graph: no folder %s' % root)
        return 2

    edges = {}
    denied = []
    for path in listed_files(root):
        with open(os.path.join(root, path), encoding='utf-8', errors='replace') as f:
            text = f.read()
        for inc in INCLUDE.findall(text):
            header = resolve(root, path, inc)
            if header is None:
                continue
            for r in DENIED:
                if (matches(path, r.source, r.source_exempt)
                        and matches(header, r.denied, r.denied_exempt)):
                    denied.append((path, inc, header, r.why))
            src, dst = node_of(path), node_of(header)
            if src != dst:
                edges.setdefault(src, {}).setdefault(dst, (path, inc))

    cycles = find_cycles(edges)
    for cycle in cycles:
        hops = ['%s (%s: "%s")' % ((a,) + edges[a][b]) for a, b in zip(cycle, cycle[1:])]
        print('include cycle: ' + ' -> '.join(hops) + ' -> ' + cycle[-1])
    for path, inc, header, why in denied:
        print('denied include: %s includes "%s" (%s): %s' % (path, inc, header, why))
    if cycles or denied:
        return 1
    folders = set(edges) | {b for targets in edges.values() for b in targets}
    print('include graph: %d folders, no cycle, no denied include' % len(folders))
    return 0


if __name__ == '__main__':
    sys.exit(main())
