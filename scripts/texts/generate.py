#!/usr/bin/env python3
"""Generates the text-key table and the translation catalogues from the data files beside it.

    scripts/texts/trtext.tsv    the 711 entries of TRText with their translations
    scripts/texts/language.tsv  the texts of the class Language (context "Language")
    scripts/texts/ui.tsv        every other tr() text of the sources, by translation context
    scripts/texts/fixed.tsv     Chinese literals of the sources that are no interface text ("*": all of
                                the file's)

  writes

    app/core/TRTextTable.cpp                     the table, in the order of definition
    resources/languages/brikka_<lang>.ts         Qt Linguist catalogues (zh_cn, en, zh_tw, fr, ko)

Usage:
    generate.py            validate the data and (re)write the generated files
    generate.py --check    validate the data, fail when a generated file is not up to date, and,
                           when the tools are installed, run xmllint and lrelease on the catalogues
                           (no errors, no unfinished or untranslated messages); then read the
                           sources: every text that lupdate finds (tr, translate, QT_TR_NOOP) needs
                           its row in a data file, every row its text in the sources, and every
                           string literal with Chinese characters must be such a text, a text-table
                           key, or listed in fixed.tsv

Validation (both modes): 711 distinct keys, 13 literals, every translated source has a non-empty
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
UI_TSV = os.path.join(HERE, 'ui.tsv')
FIXED_TSV = os.path.join(HERE, 'fixed.tsv')
TABLE_CPP = os.path.join(ROOT, 'app', 'core', 'TRTextTable.cpp')
LANGUAGE_CPP = os.path.join(ROOT, 'app', 'core', 'Language.cpp')
TS_DIR = os.path.join(ROOT, 'resources', 'languages')

# Catalogue file suffix -> value of the TS element's language attribute.
LANGUAGES = collections.OrderedDict([
    ('zh_cn', 'zh_CN'), ('en', 'en'), ('zh_tw', 'zh_TW'), ('fr', 'fr'), ('ko', 'ko'),
])
TRANSLATED = ['en', 'zh_tw', 'fr', 'ko']  # every translated source needs a text in these
EXPECTED_KEYS = 711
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

    ui = collections.OrderedDict()
    for r in read_tsv(UI_TSV):
        if 'section' in r:
            continue
        if not r['context'] or not r['source']:
            problems.append('ui.tsv:%d: a row needs a context and a source' % r['_line'])
            continue
        if r['context'] in ('TRText', 'Language'):
            problems.append('ui.tsv:%d: the context %s has a data file of its own' % (r['_line'], r['context']))
        key = (r['context'], r['source'])
        if key in ui:
            problems.append('ui.tsv:%d: %s %r is listed twice' % (r['_line'], r['context'], r['source']))
        ui[key] = r
    for (context, _), r in ui.items():
        validate_messages('ui.tsv:%d (%s)' % (r['_line'], context), [r], problems)
    if problems:
        raise DataError('\n'.join(problems))
    return table, list(messages.values()), language, ui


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


def render_ts(lang, messages, language, table_locations, ui):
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
    # The window, workspace and block texts, one context per class, in the order of ui.tsv.
    by_context = collections.OrderedDict()
    for (name, _), m in ui.items():
        by_context.setdefault(name, []).append(m)
    for name, items in by_context.items():
        context(name, items, '', {})
    # The sources are simplified Chinese already: the simplified-Chinese catalogue repeats each
    # source, except where the Chinese UI text differs from it (column zh_cn), so that it stays
    # complete for lupdate and lrelease.
    context('TRText', messages, '../../app/core/TRTextTable.cpp', table_locations)
    out.append('</TS>')
    return '\n'.join(out) + '\n'


def outputs():
    table, messages, language, ui = load()
    cpp, locations = render_cpp(table)
    files = {TABLE_CPP: cpp}
    for lang in LANGUAGES:
        files[os.path.join(TS_DIR, 'brikka_%s.ts' % lang)] = render_ts(lang, messages, language, locations, ui)
    return files


# Sources ---------------------------------------------------------------------------------------

# The flowchart IDE (flow/) keeps its own catalogues, flow/resources/volturn_*.ts.
SKIP_DIRS = ('tests/', 'bench/', 'firmware/', 'build', 'resources/', 'scripts/', 'flow/')


def source_files():
    """The block IDE's C++ sources (tests, benchmarks and the firmware are not interface code)."""
    try:
        out = subprocess.run(['git', 'ls-files', '--cached', '--others', '--exclude-standard'],
                             cwd=ROOT, capture_output=True, text=True, check=True).stdout.split()
    except (OSError, subprocess.CalledProcessError):
        out = []
        for base, dirs, names in os.walk(ROOT):
            dirs[:] = [d for d in dirs if not d.startswith('.')]
            out += [os.path.relpath(os.path.join(base, n), ROOT) for n in names]
    return sorted(f for f in out if f.endswith(('.cpp', '.h')) and not f.startswith(SKIP_DIRS)
                  and os.path.isfile(os.path.join(ROOT, f)))


def string_literals(text):
    """(line, text) of every string literal outside comments; escapes are resolved."""
    out = []
    i, n, line = 0, len(text), 1
    while i < n:
        c = text[i]
        if c == '\n':
            line += 1
            i += 1
        elif text.startswith('//', i):
            while i < n and text[i] != '\n':
                i += 1
        elif text.startswith('/*', i):
            end = text.find('*/', i + 2)
            end = n if end < 0 else end + 2
            line += text.count('\n', i, end)
            i = end
        elif c == 'R' and text.startswith('R"', i) and (i == 0 or not (text[i - 1].isalnum() or text[i - 1] == '_')):
            open_paren = text.find('(', i + 2)
            delim = text[i + 2:open_paren]
            end = text.find(')' + delim + '"', open_paren)
            end = n if end < 0 else end
            out.append((line, text[open_paren + 1:end]))
            line += text.count('\n', i, end)
            i = end + len(delim) + 2
        elif c == "'" and not (i > 0 and (text[i - 1].isalnum())):
            j = i + 1
            while j < n and text[j] != "'" and text[j] != '\n':
                j += 2 if text[j] == '\\' else 1
            i = j + 1
        elif c == '"':
            j = i + 1
            chars = []
            while j < n and text[j] != '"' and text[j] != '\n':
                if text[j] == '\\' and j + 1 < n:
                    chars.append({'n': '\n', 't': '\t', '"': '"', '\\': '\\', "'": "'"}.get(text[j + 1], '\\' + text[j + 1]))
                    j += 2
                else:
                    chars.append(text[j])
                    j += 1
            out.append((line, ''.join(chars)))
            i = j + 1
        else:
            i += 1
    return out


def find_lupdate():
    for name in ('lupdate', 'lupdate-qt5'):
        path = shutil.which(name)
        if path:
            return path
    return '/usr/lib/qt5/bin/lupdate' if os.path.exists('/usr/lib/qt5/bin/lupdate') else None


def lupdate_messages(lupdate, files):
    """{(context, source): [(file, line), ...]} of every translatable text lupdate finds."""
    import xml.etree.ElementTree as ET
    found = collections.OrderedDict()
    with tempfile.TemporaryDirectory() as tmp:
        ts = os.path.join(tmp, 'sources.ts')
        listing = os.path.join(tmp, 'files.lst')
        with open(listing, 'w', encoding='utf-8') as f:
            f.write('\n'.join(os.path.join(ROOT, p) for p in files) + '\n')
        r = subprocess.run([lupdate, '-silent', '-no-obsolete', '-locations', 'absolute', '-I', ROOT,
                            '@' + listing, '-ts', ts], capture_output=True, text=True)
        if r.returncode != 0 or not os.path.exists(ts):
            raise DataError('lupdate failed:\n' + (r.stdout + r.stderr).strip())
        for context in ET.parse(ts).getroot().findall('context'):
            name = context.findtext('name')
            for message in context.findall('message'):
                source = message.findtext('source') or ''
                locations = []
                for loc in message.findall('location'):
                    path = os.path.normpath(os.path.join(tmp, loc.get('filename')))
                    locations.append((os.path.relpath(path, ROOT), int(loc.get('line', '0'))))
                found.setdefault((name, source), []).extend(locations)
    return found


def check_sources(problems):
    """The sources against the data: nothing shown untranslated, nothing translated in vain."""
    table, messages, language, ui = load()
    lupdate = find_lupdate()
    if not lupdate:
        return False
    files = source_files()
    found = lupdate_messages(lupdate, files)
    table_texts = set()
    for r in table:
        if 'section' not in r:
            table_texts.add(r['key'])
            table_texts.add(r['source'])
    language_sources = set(m['source'] for m in language)
    for (context, source), locations in found.items():
        where = '%s:%d' % locations[0] if locations else context
        if context == 'TRText':
            continue
        if context == 'Language':
            if source not in language_sources:
                problems.append('%s: %r of Language has no row in language.tsv' % (where, source))
        elif (context, source) not in ui:
            problems.append('%s: %s::tr(%r) has no translations: add a row to scripts/texts/ui.tsv'
                            % (where, context, source))
    for (context, source), r in ui.items():
        if (context, source) not in found:
            problems.append('ui.tsv:%d: %s %r is not used by the sources any more' % (r['_line'], context, source))

    fixed = {}
    for r in read_tsv(FIXED_TSV):
        if 'section' not in r:
            fixed.setdefault(r['file'], set()).add(r['text'])
    used_fixed = set()
    near = {}
    for (context, source), locations in found.items():
        for path, line in locations:
            near.setdefault((path, source), []).append(line)
    for path in files:
        if path == os.path.relpath(TABLE_CPP, ROOT):
            continue
        with open(os.path.join(ROOT, path), encoding='utf-8', errors='replace') as f:
            text = f.read()
        for line, literal in string_literals(text):
            if not CJK_RE.search(literal):
                continue
            if literal in table_texts:
                continue
            if any(abs(line - l) <= 3 for l in near.get((path, literal), [])):
                continue
            if literal in fixed.get(path, ()) or '*' in fixed.get(path, ()):
                used_fixed.add((path, literal if literal in fixed.get(path, ()) else '*'))
                continue
            problems.append('%s:%d: "%s" is shown untranslated: pass it through tr() with a row in '
                            'scripts/texts/ui.tsv, or through the text table; a text that is never shown '
                            'goes into scripts/texts/fixed.tsv' % (path, line, literal))
    for r in read_tsv(FIXED_TSV):
        if 'section' not in r and (r['file'], r['text']) not in used_fixed:
            problems.append('fixed.tsv:%d: %s holds no literal %r' % (r['_line'], r['file'], r['text']))
    return True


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
    try:
        had_lupdate = check_sources(problems)
    except DataError as e:
        problems.append(str(e))
        had_lupdate = True
    if problems:
        print('\n'.join(problems), file=sys.stderr)
        return 1
    print('texts up to date: %d files checked%s%s%s' % (len(files), ', xmllint clean' if had_xmllint else '',
                                                        ', lrelease clean' if had_lrelease else '',
                                                        ', every source text translated' if had_lupdate else ''))
    return 0


if __name__ == '__main__':
    sys.exit(main())
