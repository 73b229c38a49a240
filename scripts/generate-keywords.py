#!/usr/bin/env python3
"""Writes the editors' auto-completion word lists (QScintilla API files, one word a line).

keywords1 (C) and python/keywords2 (Python): the controller functions of the help tables in
editors/FunctionHelpTables.cpp, then the keywords of the language.

    generate-keywords.py <tables.cpp> <output folder>
"""
import keyword
import os
import re
import sys

C_KEYWORDS = """auto break case char const continue default do double else enum extern float for goto if
inline int long register restrict return short signed sizeof static struct switch typedef union
unsigned void volatile while true false""".split()


def function_names(path):
    with open(path, encoding='utf-8') as f:
        text = f.read()
    names = []
    for name in re.findall(r'\{"([A-Za-z_][A-Za-z0-9_]*)",\s*(?:QT_TRANSLATE_NOOP|k[A-Z])', text):
        if name not in names:
            names.append(name)
    return names


def write(path, words):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, 'w', encoding='utf-8') as f:
        f.write('\n'.join(words) + '\n')


def main():
    tables, out = sys.argv[1], sys.argv[2]
    names = function_names(tables)
    if not names:
        sys.exit('no function names found in %s' % tables)
    write(os.path.join(out, 'keywords1'), names + C_KEYWORDS)
    write(os.path.join(out, 'python', 'keywords2'), names + sorted(keyword.kwlist))
    return 0


if __name__ == '__main__':
    sys.exit(main())
