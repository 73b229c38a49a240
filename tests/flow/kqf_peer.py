#!/usr/bin/env python3
"""An outside reader and writer of flowchart project files, written from the file's description
alone: the XML part (document type "volturn", 4-blank indentation, a checksum over its bytes),
then the 57,472-byte action block.

  kqf_peer.py read FILE        prints a JSON summary of the file, fails on a malformed layout
  kqf_peer.py write FILE NAME  writes the reference chart with download name NAME
  kqf_peer.py checksum FILE    prints the checksum of the XML text in FILE
"""
import json
import sys
import xml.etree.ElementTree as ET

BLOCK = 57472


def checksum(text: bytes) -> int:
    s = sum(b - 256 if b > 127 else b for b in text)
    return (~(s + 1)) & 0xFFFFFFFF


def serialize(element, level=0):
    pad = ' ' * (4 * level)
    attrs = ''.join(' %s="%s"' % (k, v) for k, v in element['attrs'])
    children = element.get('children', [])
    if not children:
        return '%s<%s%s/>\n' % (pad, element['tag'], attrs)
    inner = ''.join(serialize(c, level + 1) for c in children)
    return '%s<%s%s>\n%s%s</%s>\n' % (pad, element['tag'], attrs, inner, pad, element['tag'])


def module(type_id, x, y, key, own=0, extra=(), children=()):
    attrs = [('x', x), ('y', y), ('id', type_id), ('ownid', own), ('moduleKey', key)] + list(extra)
    return {'tag': 'module', 'attrs': attrs, 'children': list(children)}


def branch(tag, steps):
    return {'tag': tag, 'attrs': [('id', -1)], 'children': steps}


def reference_chart(downname):
    # Keys are deliberately far from 1: the reader numbers steps afresh.
    loop = module(301, 300, 200, 71, extra=[('bVar', 0), ('times', 3), ('type', 0), ('index', 0)],
                  children=[branch('left', [module(305, 300, 260, 72)])])
    condition = module(300, 300, 140, 70, extra=[('b2', 0), ('sensor1_1', 1), ('operate_1', '>'),
                                                 ('value2_1', 40)],
                       children=[branch('left', [loop]), branch('right', [module(305, 420, 200, 73)])])
    chains = [
        [module(0, 300, 50, 1), condition, module(404, 300, 400, 74)],
        [module(401, 700, 50, 80), module(305, 700, 110, 81)],
        [module(401, 900, 50, 82), module(305, 900, 110, 83), module(305, 900, 170, 84)],
        [module(404, 300, 50, 90, own=404, extra=[('proname', 'alpha'), ('proroot', 1)]),
         module(305, 300, 110, 91, own=404)],
        [module(305, 1500, 600, 95)],
    ]
    root = {'tag': 'volturn',
            'attrs': [('version', '1.5.19'), ('company', 'Korvanite'), ('app', 'volturn.exe'),
                      ('downname', downname)],
            'children': [{'tag': 'basenode', 'attrs': [], 'children': c} for c in chains]}
    check = {'tag': 'tagCheck', 'attrs': [('value', '0')]}
    root['children'].append(check)
    text = ('<!DOCTYPE volturn>\n' + serialize(root)).encode('utf-8')
    check['attrs'] = [('value', '%x' % checksum(text))]
    return ('<!DOCTYPE volturn>\n' + serialize(root)).encode('utf-8')


def chain_summary(parent):
    steps = []
    for m in parent.findall('module'):
        entry = {'id': int(m.get('id', '0'))}
        kids = [c for c in m if c.tag in ('left', 'right')]
        if kids:
            entry['branches'] = [chain_summary(c) for c in kids]
        steps.append(entry)
    return steps


def read(path):
    data = open(path, 'rb').read()
    if len(data) <= BLOCK:
        raise SystemExit('no action block after the XML part')
    xml_part, block = data[:-BLOCK], data[-BLOCK:]
    root = ET.fromstring(xml_part)
    checks = root.findall('tagCheck')
    stored = int(checks[0].get('value'), 16) if checks else None
    zeroed = xml_part.replace(('value="%s"' % checks[0].get('value')).encode(), b'value="0"', 1) if checks else None
    print(json.dumps({
        'root': root.tag, 'attrs': dict(root.attrib),
        'basenodes': [chain_summary(b) for b in root.findall('basenode')],
        'children': [c.tag for c in root],
        'checksumOk': stored == checksum(zeroed) if checks else None,
        'blockSize': len(block), 'xmlStartsWith': xml_part[:19].decode('latin-1'),
        'modules': [dict(m.attrib) for m in root.iter('module')],
    }))


def main():
    if sys.argv[1] == 'read':
        read(sys.argv[2])
    elif sys.argv[1] == 'write':
        open(sys.argv[2], 'wb').write(reference_chart(sys.argv[3]))
    elif sys.argv[1] == 'checksum':
        print('%x' % checksum(open(sys.argv[2], 'rb').read()))


if __name__ == '__main__':
    main()
