#!/usr/bin/env python3
"""Writes the seed inputs of the fuzz targets into <folder>/{project,clipboard,config}.

The seeds are small well-formed inputs of each reader, so that fuzzing starts from the shapes
real files have: a saved project archive, the same project as plain JSON and in GB2312, a copied
stack as the clipboard holds it, and a configuration file.
"""
import io
import json
import os
import sys
import zipfile

PROJECT = {
    "Version": "3", "Company": "Korvanite", "App": "柯梵积木编程", "Edition": "professional",
    "Controller": "Nerivo1", "programName": "robot1", "sceneSize": {"w": 10000, "h": 10000},
    "variables": ["speed", "速度"],
    "Scripts": [
        [40, 40, [["main", "m1"], ["controlWait", "w1", "2"],
                  ["controlFor", "f1", 3, [["changeVariable", "c1", "speed", "setVar:to:", 5],
                                           ["controlWait", "w2", ["readVariable", "r1", "speed"]]]],
                  ["controlIfElse", "i1", None, [["controlBreak", "b1"]], []], ["getParam", "g1", "h", "r"], ["arg_block", "a1", "n", "", 3]]],
        [400, 40, [["procDef", "d1", "jump %n", ["h"], ["1"], False],
                   ["proc_code", "p1", 200, 73, "void jump(int h) {", "h = h + 1;", "}"]]],
        [600, 300, [["call", "k1", "jump %n", 4]]],
        [700, 500, [["noSuchBlock", "u1", 1, "two", [["x", "y"]]]]],
    ],
    "scriptComments": [["c1", 30, 40, 200, 120, True, 1, "wait here"],
                       ["c2", 300, 600, 200, 19, False, -1, "free\nsecond line"]],
}

CONFIG = {"controllerType": "Nerivo1", "lang": "1", "fileOpenPath": "/tmp/robot.kvj",
          "scriptspane.zoom": "1.000000", "recentFiles": ["/tmp/a.kvj", "/tmp/b.kvj"],
          "updateServiceBase": "https://example.invalid/api"}


# A flowchart: a condition holding a loop, a task, a sub-program with its head and a call.
FLOW_CHAIN = b'''<!DOCTYPE volturn>
<volturn>
 <basenode>
  <module x="300" y="140" id="300" ownid="0" moduleKey="2" b2="1" operate_1="&gt;" value2_1="40">
   <left id="-1">
    <module x="300" y="200" id="301" ownid="0" moduleKey="3" times="3">
     <left id="-1">
      <module x="300" y="260" id="305" ownid="0" moduleKey="4"/>
     </left>
    </module>
   </left>
   <right id="-1"/>
  </module>
  <module x="300" y="400" id="404" ownid="0" moduleKey="5"/>
 </basenode>
</volturn>
'''
FLOW_CHART = (b'<!DOCTYPE volturn>\n<volturn version="1.5.19" company="Korvanite" app="volturn.exe" downname="RizI">\n'
              b'    <basenode>\n        <module x="300" y="50" id="0" ownid="0" moduleKey="1"/>\n'
              b'        <module x="300" y="110" id="303" ownid="0" moduleKey="2">\n'
              b'            <left id="-1">\n                <module x="300" y="170" id="404" ownid="0" moduleKey="3"/>\n'
              b'            </left>\n        </module>\n    </basenode>\n'
              b'    <basenode>\n        <module x="700" y="50" id="401" ownid="0" moduleKey="4"/>\n    </basenode>\n'
              b'    <basenode>\n        <module x="300" y="50" id="404" ownid="404" moduleKey="5" proname="a" proroot="1"/>\n'
              b'    </basenode>\n</volturn>\n')


def archive(project, action=b'{"actions":[]}', method=zipfile.ZIP_DEFLATED):
    out = io.BytesIO()
    with zipfile.ZipFile(out, 'w', method) as z:
        z.writestr('brikka.json', project)
        z.writestr('action.json', action)
    return out.getvalue()


def main():
    root = sys.argv[1]
    text = json.dumps(PROJECT, ensure_ascii=False, indent=4)
    seeds = {
        'project': {
            'archive.kvj': archive(text.encode('utf-8')),
            'stored.kvj': archive(text.encode('utf-8'), b'', zipfile.ZIP_STORED),
            'plain.kvj': text.encode('utf-8'),
            'gb2312.kvj': json.dumps({"variables": ["速度"], "programName": "car"},
                                     ensure_ascii=False).encode('gb2312'),
            'version2.kvj': json.dumps({"Version": "2", "scriptComments": [[30, 40, 200, 19, False, -1, "old"]]})
                                .encode(),
        },
        'clipboard': {
            'stack.json': json.dumps({k: PROJECT[k] for k in ("Version", "Edition", "Controller", "Scripts",
                                                           "scriptComments")}, indent=4).encode(),
            'gb2312.json': json.dumps({"Scripts": [[0, 0, [["controlWait", "", "等待"]]]]},
                                      ensure_ascii=False).encode('gb2312'),
        },
        'flowproject': {
            'chart.kqf': FLOW_CHART,
            'chart-with-block.kqf': FLOW_CHART + bytes(57472),
        },
        'flowpaste': {
            'chain.xml': FLOW_CHAIN,
        },
        'config': {
            'config.json': json.dumps(CONFIG, indent=4).encode(),
        },
    }
    for kind, files in seeds.items():
        folder = os.path.join(root, kind)
        os.makedirs(folder, exist_ok=True)
        for name, data in files.items():
            with open(os.path.join(folder, name), 'wb') as f:
                f.write(data)


if __name__ == '__main__':
    main()
