#!/usr/bin/python3
"""Writes block project archives and reads rolled-back projects, as outside programs see them.

  kvj_peer.py write PATH VERSION   a project archive (brikka.json and action.json) whose
                                   "Version" is the JSON value VERSION, with 32-character
                                   ids on its blocks and comments
  kvj_peer.py read PATH            the plain JSON file at PATH, printed compactly; fails when
                                   it is no JSON (an archive, for instance)
"""
import json
import sys
import zipfile

ID = ['%032x' % n for n in range(1, 8)]

PROJECT = {
    'Scripts': [
        [10, 20, [
            ['whenGreenFlag', ID[0]],
            ['doForever', ID[1], [
                ['turnLeft', ID[2], 10, ['add', ID[3], 1, 2]],
                ['say', 'a text of thirty-one characters'],
            ]],
            ['wait', 5],
        ]],
        [300, 40, [['doIf', ID[4], ['touching', ID[5]], [['stop', ID[6]]]]]],
    ],
    'scriptComments': [
        [ID[0], 40, 60, 150, 80, True, 2, 'note'],
        ['short id', 1],
    ],
    'controller': 'demo',
}


def main():
    command, path = sys.argv[1:3]
    if command == 'write':
        document = dict(PROJECT, Version=json.loads(sys.argv[3]))
        with zipfile.ZipFile(path, 'w', zipfile.ZIP_DEFLATED) as archive:
            archive.writestr('brikka.json', json.dumps(document, ensure_ascii=False))
            archive.writestr('action.json', json.dumps({'actions': []}))
    elif command == 'read':
        with open(path, encoding='utf-8') as f:
            print(json.dumps(json.load(f), separators=(',', ':')))
    else:
        sys.exit('unknown command ' + command)


main()
