#!/usr/bin/env python3
"""Generates the text-key table and the translation catalogues from the data files beside it.

    scripts/texts/trtext.tsv    the 710 entries of TRText with their translations
    scripts/texts/language.tsv  the texts of the class Language (context "Language")

  writes

    app/core/TRTextTable.cpp                     the table, in the order of definition
    resources/languages/brikka_<lang>.ts         Qt Linguist catalogues (zh_cn, en, zh_tw, fr, ko)

Usage:
    generate.py            validate the data and (re)write the generated files
    generate.py --check    validate the data, fail when a generated file is not up to date, and,
                           when the tools are installed, run xmllint and lrelease on the catalogues
                           (no errors, no unfinished or untranslated messages)

Validation (both modes): 710 distinct keys, 13 literals, every translated source has a non-empty
translation in en, zh_tw, fr and ko; entries that share a source text agree on its translations
(Qt looks translations up by source text); the slot tokens of a source (%n, %s, %b, %d.x, %m.x,
%c.x, %l.x, @icon, %1...) appear unchanged in every translation; the English texts hold no CJK
characters.
"""

import argparse
import collections
import os
import re
import shutil
import subprocess
import sys
import tempfile
from xml.sax.saxutils import escape as _xml_escape

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, '..', '..'))
TABLE_TSV = os.path.join(HERE, 'trtext.tsv')
LANGUAGE_TSV = os.path.join(HERE, 'language.tsv')
TABLE_CPP = os.path.join(ROOT, 'app', 'core', 'TRTextTable.cpp')
LANGUAGE_CPP = os.path.join(ROOT, 'app', 'core', 'Language.cpp')
TS_DIR = os.path.join(ROOT, 'resources', 'languages')

# Catalogue file suffix -> value of the TS element's language attribute.
LANGUAGES = collections.OrderedDict([
    ('zh_cn', 'zh_CN'), ('en', 'en'), ('zh_tw', 'zh_TW'), ('fr', 'fr'), ('ko', 'ko'),
])
TRANSLATED = ['en', 'zh_tw', 'fr', 'ko']  # every translated source needs a text in these
EXPECTED_KEYS = 710
EXPECTED_LITERALS = 13

TOKEN_RE = re.compile(r'%[nsb](?![\w.])|%[dmcl]\.[^\s%]+|@[A-Za-z_][\w-]*|%\d+')
CJK_RE = re.compile('[\u3000-\u303f\u3400-\u4dbf\u4e00-\u9fff\uf900-\ufaff\uff00-\uffef]')


def xml_escape(text):
    # The same entities as lupdate writes, so that a run of lupdate leaves the files unchanged.
    return _xml_escape(text, {"'": '&apos;', '"': '&quot;'})


class DataError(Exception):
    pass


def unescape(cell):
    out = []
    i = 0
    while i < len(cell):
        c = cell[i]
        if c == '\\' and i + 1 < len(cell):
            n = cell[i + 1]
            mapped = {'n': '\n', 't': '\t', 's': ' ', '\\': '\\'}.get(n)
            if mapped is None:
                raise DataError('unknown escape \\%s in %r' % (n, cell))
            out.append(mapped)
            i += 2
            continue
        out.append(c)
        i += 1
    return ''.join(out)


def read_tsv(path):
    """Rows as dicts by header name; '## ' lines become {'section': title} rows."""
    rows = []
    header = None
    with open(path, encoding='utf-8') as f:
        for lineno, line in enumerate(f, 1):
            line = line.rstrip('\r\n')
            if not line:
                continue
            if line.startswith('## '):
                rows.append({'section': line[3:].strip()})
                continue
            if line.startswith('#'):
                continue
            cells = line.split('\t')
            if header is None:
                header = cells
                continue
            if len(cells) > len(header):
                raise DataError('%s:%d: %d cells, expected at most %d' % (path, lineno, len(cells), len(header)))
            cells += [''] * (len(header) - len(cells))
            row = {name: unescape(cell) for name, cell in zip(header, cells)}
            row['_line'] = lineno
            rows.append(row)
    return rows


def tokens(text):
    return sorted(TOKEN_RE.findall(text))


def validate_messages(context, messages, problems):
    """messages: list of dicts with source and per-language texts (zh_cn may be empty)."""
    for m in messages:
        src = m['source']
        for lang in TRANSLATED:
            if m[lang] == '':
                problems.append('%s: %r has no %s text' % (context, src, lang))
        for lang in ['zh_cn'] + TRANSLATED:
            if m[lang] and tokens(m[lang]) != tokens(src):
                problems.append('%s: %s text %r of %r changes the slot tokens %s -> %s'
                                % (context, lang, m[lang], src, tokens(src), tokens(m[lang])))
        if CJK_RE.search(m['en']):
            problems.append('%s: English text %r of %r holds CJK characters' % (context, m['en'], src))


def load():
    problems = []
    table = read_tsv(TABLE_TSV)
    entries = [r for r in table if 'section' not in r]
    keys = [r['key'] for r in entries]
    if len(keys) != EXPECTED_KEYS:
        problems.append('trtext.tsv: %d keys, expected %d' % (len(keys), EXPECTED_KEYS))
    dup = [k for k, n in collections.Counter(keys).items() if n > 1]
    if dup:
        problems.append('trtext.tsv: duplicate keys %s' % dup)
    literals = [r for r in entries if r['literal'] == '1']
    if len(literals) != EXPECTED_LITERALS:
        problems.append('trtext.tsv: %d literals, expected %d' % (len(literals), EXPECTED_LITERALS))
    for r in entries:
        if r['literal'] not in ('0', '1'):
            problems.append('trtext.tsv:%d: literal must be 0 or 1' % r['_line'])
        if r['key'] == '':
            problems.append('trtext.tsv:%d: empty key' % r['_line'])
        if not r['key'].startswith('k_') and r['key'] != '!=' and r['source'] != r['key']:
            # The phrase keys are UI texts themselves; only "!=" has a source of its own ("不等于").
            problems.append('trtext.tsv:%d: a phrase key must be its own source text' % r['_line'])
        if r['literal'] == '1' and any(r[l] for l in ['en', 'zh_cn'] + TRANSLATED):
            problems.append('trtext.tsv:%d: a literal has no translations' % r['_line'])

    # One message per distinct source text, in the order of first use.
    messages = collections.OrderedDict()
    for r in entries:
        if r['literal'] == '1':
            continue
        m = messages.get(r['source'])
        if m is None:
            messages[r['source']] = dict((k, r[k]) for k in ['source', 'zh_cn'] + TRANSLATED)
            messages[r['source']]['keys'] = [r['key']]
            continue
        m['keys'].append(r['key'])
        for lang in ['zh_cn'] + TRANSLATED:
            if r[lang] != m[lang]:
                problems.append('trtext.tsv:%d: %s shares the source %r with %s but its %s text differs (%r, %r)'
                                % (r['_line'], r['key'], r['source'], m['keys'][0], lang, r[lang], m[lang]))
    validate_messages('TRText', list(messages.values()), problems)

    language = [r for r in read_tsv(LANGUAGE_TSV) if 'section' not in r]
    validate_messages('Language', language, problems)
    if problems:
        raise DataError('\n'.join(problems))
    return table, list(messages.values()), language


def c_string(text):
    return '"' + text.replace('\\', '\\\\').replace('"', '\\"').replace('\n', '\\n').replace('\t', '\\t') + '"'


def render_cpp(table):
    n_literal = sum(1 for r in table if r.get('literal') == '1')
    n_total = sum(1 for r in table if 'section' not in r)
    lines = [
        '// Generated by scripts/texts/generate.py from scripts/texts/trtext.tsv: edit the data file and',
        '// run the script, not this file.',
        '#include "app/core/TRText.h"',
        '',
        '#include <QtGlobal>',
        '',
        '// The text-key table in its order of definition: %d keys, %d translated in the context "TRText"'
        % (n_total, n_total - n_literal),
        '// (QT_TRANSLATE_NOOP marks each source text for lupdate) and %d fixed literals.' % n_literal,
        'namespace {',
        'const TRText::Entry kEntries[] = {',
    ]
    locations = {}
    first = True
    for r in table:
        if 'section' in r:
            if not first:
                lines.append('')
            lines.append('    // %s' % r['section'])
            first = False
            continue
        if r['literal'] == '1':
            lines.append('    {%s, %s, true},' % (c_string(r['key']), c_string(r['source'])))
        else:
            lines.append('    {%s, QT_TRANSLATE_NOOP("TRText", %s), false},' % (c_string(r['key']), c_string(r['source'])))
            locations.setdefault(r['source'], []).append(len(lines))
        first = False
    lines += [
        '};',
        'constexpr int kEntryCount = int(sizeof(kEntries) / sizeof(kEntries[0]));',
        'static_assert(kEntryCount == %d, "the text-key table holds %d keys");' % (n_total, n_total),
        '} // namespace',
        '',
        'const TRText::Entry *TRText::entries(int *count)',
        '{',
        '    *count = kEntryCount;',
        '    return kEntries;',
        '}',
        '',
    ]
    return '\n'.join(lines), locations


def language_locations(sources):
    found = {}
    try:
        with open(LANGUAGE_CPP, encoding='utf-8') as f:
            for lineno, line in enumerate(f, 1):
                for s in sources:
                    if ('tr("%s")' % s) in line:
                        found.setdefault(s, []).append(lineno)
    except OSError:
        pass
    return found


def render_ts(lang, messages, language, table_locations):
    out = ['<?xml version="1.0" encoding="utf-8"?>', '<!DOCTYPE TS>',
           '<TS version="2.1" language="%s" sourcelanguage="zh_CN">' % LANGUAGES[lang]]

    def context(name, items, filename, locs):
        out.append('<context>')
        out.append('    <name>%s</name>' % name)
        for m in items:
            text = m[lang] if lang != 'zh_cn' else (m['zh_cn'] or m['source'])
            out.append('    <message>')
            for line in locs.get(m['source'], []):
                out.append('        <location filename="%s" line="%d"/>' % (filename, line))
            out.append('        <source>%s</source>' % xml_escape(m['source']))
            out.append('        <translation>%s</translation>' % xml_escape(text))
            out.append('    </message>')
        out.append('</context>')

    context('Language', language, '../../app/core/Language.cpp', language_locations([m['source'] for m in language]))
    # The sources are simplified Chinese already: the simplified-Chinese catalogue repeats each
    # source, except where the Chinese UI text differs from it (column zh_cn), so that it stays
    # complete for lupdate and lrelease.
    context('TRText', messages, '../../app/core/TRTextTable.cpp', table_locations)
    out.append('</TS>')
    return '\n'.join(out) + '\n'


def outputs():
    table, messages, language = load()
    cpp, locations = render_cpp(table)
    files = {TABLE_CPP: cpp}
    for lang in LANGUAGES:
        files[os.path.join(TS_DIR, 'brikka_%s.ts' % lang)] = render_ts(lang, messages, language, locations)
    return files


def run_tools(ts_files, problems):
    xmllint = shutil.which('xmllint')
    if xmllint:
        for ts in ts_files:
            r = subprocess.run([xmllint, '--noout', ts], capture_output=True, text=True)
            if r.returncode != 0:
                problems.append('xmllint %s: %s' % (ts, r.stderr.strip()))
    lrelease = shutil.which('lrelease') or shutil.which('lrelease-qt5')
    if not lrelease and os.path.exists('/usr/lib/qt5/bin/lrelease'):
        lrelease = '/usr/lib/qt5/bin/lrelease'
    if lrelease:
        with tempfile.TemporaryDirectory() as tmp:
            for ts in ts_files:
                qm = os.path.join(tmp, os.path.basename(ts)[:-3] + '.qm')
                r = subprocess.run([lrelease, ts, '-qm', qm], capture_output=True, text=True)
                text = (r.stdout + r.stderr).strip()
                m = re.search(r'Generated (\d+) translation\(s\) \((\d+) finished and (\d+) unfinished\)', text)
                if r.returncode != 0 or not m or m.group(3) != '0' or 'untranslated' in text \
                        or 'rror' in text or 'arning' in text or not os.path.exists(qm):
                    problems.append('lrelease %s:\n%s' % (ts, text))
    return bool(xmllint), bool(lrelease)


def main():
    parser = argparse.ArgumentParser(description=__doc__.split('\n')[0])
    parser.add_argument('--check', action='store_true', help='verify instead of writing')
    args = parser.parse_args()
    try:
        files = outputs()
    except DataError as e:
        print('generate.py: invalid data:\n' + str(e), file=sys.stderr)
        return 1
    if not args.check:
        for path, content in files.items():
            with open(path, 'w', encoding='utf-8', newline='\n') as f:
                f.write(content)
            print('wrote', os.path.relpath(path, ROOT))
        return 0
    problems = []
    for path, content in files.items():
        try:
            with open(path, encoding='utf-8') as f:
                current = f.read()
        except OSError:
            current = None
        if current != content:
            problems.append('%s is not up to date: run scripts/texts/generate.py' % os.path.relpath(path, ROOT))
    ts_files = [p for p in files if p.endswith('.ts')]
    had_xmllint, had_lrelease = run_tools(ts_files, problems)
    if problems:
        print('\n'.join(problems), file=sys.stderr)
        return 1
    print('texts up to date: %d files checked%s%s' % (len(files), ', xmllint clean' if had_xmllint else '',
                                                      ', lrelease clean' if had_lrelease else ''))
    return 0


if __name__ == '__main__':
    sys.exit(main())
