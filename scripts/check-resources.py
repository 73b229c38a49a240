#!/usr/bin/env python3
"""Fails when the program asks for a compiled-in resource that the resource files do not hold.

Every ":/name" in the programs' sources and style sheets (string literals and url(...) in style
sheets) must be a file or alias of a .qrc file of the tree (resources/ for the block IDE,
flow/resources/ for the flowchart IDE), or one of the files the build adds (the compiled
translations, the application font and the step kinds' pictures it composes from the list
flow/resources/step-pictures.list); a name without suffix may stand for a picture with one. A name built at run time ("%1") is checked
for each value the source fills in, when the values stand in the same file as a list of
quoted words; otherwise it is skipped. Prints every missing name with the files that ask for it.
"""
import os
import re
import subprocess
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
SKIP = ('tests/', 'bench/', 'firmware/', 'build', 'scripts/')
REF = re.compile(r'":(/[^"\s]+)"|url\(:(/[^)\s]+)\)')
QRC_FILE = re.compile(r'<file(?:\s+alias="([^"]+)")?(?:\s+size="[^"]+")?\s*>([^<]+)</file>')
PREFIX = re.compile(r'<qresource(?:\s+prefix="([^"]*)")?')
BUILT = ({'/GameFont.TTF'} | {'/languages/brikka_%s.qm' % l for l in ('zh_cn', 'en', 'zh_tw', 'fr', 'ko')}
         | {'/volturn_%s.qm' % l for l in ('en', 'zh_cn')})
# The build composes the step kinds' pictures from this list: tab-separated rows whose fields
# from the fourth on are resource names.
STEP_PICTURES = 'flow/resources/step-pictures.list'
# A name without suffix is found as Qt's image reader finds it: with one of these appended.
IMAGE_SUFFIXES = ('.png', '.svg', '.jpg')


def tracked_files():
    out = subprocess.run(['git', 'ls-files', '--cached', '--others', '--exclude-standard'],
                         cwd=ROOT, capture_output=True, text=True, check=True).stdout
    return [f for f in out.split() if os.path.isfile(os.path.join(ROOT, f))]


def resource_names(files):
    names = set(BUILT)
    for path in files:
        if path == STEP_PICTURES:
            with open(os.path.join(ROOT, path), encoding='utf-8') as f:
                for line in f:
                    if line.strip() and not line.startswith('#'):
                        names.update('/' + name for name in line.rstrip('\n').split('\t')[3:])
            continue
        if not path.endswith('.qrc'):
            continue
        with open(os.path.join(ROOT, path), encoding='utf-8') as f:
            text = f.read()
        for block in re.split(r'(?=<qresource)', text):
            m = PREFIX.search(block)
            prefix = (m.group(1) or '/') if m else '/'
            prefix = prefix.rstrip('/') + '/'
            for alias, name in QRC_FILE.findall(block):
                names.add(prefix + (alias or name.strip()))
    return names


def main():
    files = tracked_files()
    names = resource_names(files)
    wanted = {}
    for path in files:
        if path.startswith(SKIP) or not path.endswith(('.cpp', '.h', '.qss')):
            continue
        with open(os.path.join(ROOT, path), encoding='utf-8', errors='replace') as f:
            text = f.read()
        words = set(re.findall(r'"([A-Za-z_][\w-]*)"', text))
        for m in REF.finditer(text):
            ref = m.group(1) or m.group(2)
            if '%' in ref:
                pattern = re.compile('^' + re.escape(ref).replace('%1', r'([\w-]+)') + '$')
                if '%1' not in ref or re.search(r'%[2-9]', ref):
                    continue
                # Each quoted word of the file that makes an existing name is a value of %1;
                # the file asks for the other pictures of the same values as well.
                values = [w for w in words if ref.replace('%1', w) in names]
                for w in values:
                    for other in REF.finditer(text):
                        o = other.group(1) or other.group(2)
                        if '%1' in o and not re.search(r'%[2-9]', o):
                            wanted.setdefault(o.replace('%1', w), set()).add(path)
                continue
            wanted.setdefault(ref, set()).add(path)
    missing = sorted(r for r in wanted if r not in names
                     and not (os.path.splitext(r)[1] == '' and any(r + x in names for x in IMAGE_SUFFIXES)))
    if not missing:
        print('resources: %d names asked for, all present' % len(wanted))
        return 0
    for r in missing:
        print('missing resource :%s (asked for by %s)' % (r, ', '.join(sorted(wanted[r]))))
    return 1


if __name__ == '__main__':
    sys.exit(main())
