#!/usr/bin/env python3
"""The include check on small planted trees (cycles, denied edges, the firmware's include
folders, git's file list) and on the real tree."""
import os
import subprocess
import sys
import tempfile
import unittest

TOP = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
SCRIPT = os.path.join(TOP, 'scripts', 'check-include-graph.py')

H = '#pragma once\n'


def inc(*headers):
    return ''.join('#include "%s"\n' % h for h in headers)


# name, files of the tree, exit code, lines the output must hold (each a list of fragments
# that one line holds together), fragments no line may hold
CASES = [
    ('one-way desktop folders pass',
     {'device/Link.h': H, 'app/core/Model.cpp': inc('device/Link.h', 'Model.h'),
      'app/core/Model.h': H},
     0, [['no cycle', 'no denied include']], ['include cycle:']),
    ('a desktop cycle fails, naming each hop\'s file and include',
     {'device/Link.h': H, 'device/Link.cpp': inc('workspace/Canvas.h'),
      'workspace/Canvas.h': H, 'workspace/Canvas.cpp': inc('device/Link.h')},
     1, [['include cycle:', 'device (device/Link.cpp: "workspace/Canvas.h")',
          'workspace (workspace/Canvas.cpp: "device/Link.h")']], ['no cycle']),
    ('an include relative to the including file is an edge',
     {'device/Link.cpp': inc('update/Client.h'), 'device/Link.h': H,
      'device/update/Client.h': H, 'device/update/Client.cpp': inc('device/Link.h')},
     1, [['include cycle:', 'device/update']], []),
    ('flow/ including the block canvas is denied',
     {'flow/X.cpp': inc('workspace/Y.h'), 'workspace/Y.h': H},
     1, [['denied include:', 'flow/X.cpp', '"workspace/Y.h"', 'block IDE']], []),
    ('flow/ including the block IDE core is denied, line per include',
     {'flow/chart/Chart.cpp': inc('app/core/CommonHelper.h', 'blocks/Block.h'),
      'app/core/CommonHelper.h': H, 'blocks/Block.h': H},
     1, [['denied include:', 'flow/chart/Chart.cpp', '"app/core/CommonHelper.h"'],
         ['denied include:', 'flow/chart/Chart.cpp', '"blocks/Block.h"']], []),
    ('flow/ including the block IDE\'s code editors or action editor is denied',
     {'flow/window/Main.cpp': inc('editors/CodeEdit.h', 'actions/EditorBase.h',
                                  'flow/actions/ActionImage.h', 'flow/editors/CEditor.h'),
      'editors/CodeEdit.h': H, 'actions/EditorBase.h': H, 'flow/actions/ActionImage.h': H,
      'flow/editors/CEditor.h': H},
     1, [['denied include:', 'flow/window/Main.cpp', '"editors/CodeEdit.h"', 'editors of its own'],
         ['denied include:', 'flow/window/Main.cpp', '"actions/EditorBase.h"']],
     ['"flow/actions/ActionImage.h"', '"flow/editors/CEditor.h"']),
    ('flow/ may use the shared libraries; the tests may use flow/',
     {'flow/Main.cpp': inc('common/Settings.h', 'device/Link.h', 'flow/chart/Chart.h'),
      'flow/chart/Chart.h': H, 'common/Settings.h': H, 'device/Link.h': H,
      'tests/flow/test_chart.cpp': inc('flow/chart/Chart.h', 'workspace/Y.h', 'editors/CodeEdit.h'),
      'workspace/Y.h': H, 'editors/CodeEdit.h': H},
     0, [['no denied include']], ['denied include:']),
    ('a library including flow/ is denied',
     {'device/Link.cpp': inc('flow/chart/Chart.h'), 'flow/chart/Chart.h': H},
     1, [['denied include:', 'device/Link.cpp', '"flow/chart/Chart.h"', 'flowchart IDE']], []),
    ('common/ including the block IDE is denied',
     {'common/Settings.cpp': inc('app/core/CommonHelper.h', 'common/widgets/kvButton.h'),
      'app/core/CommonHelper.h': H, 'common/widgets/kvButton.h': H},
     1, [['denied include:', 'common/Settings.cpp', '"app/core/CommonHelper.h"', 'floor']],
     ['kvButton']),
    ('common/ including device/ is denied',
     {'common/Log.cpp': inc('device/Link.h'), 'device/Link.h': H},
     1, [['denied include:', 'common/Log.cpp', '"device/Link.h"']], []),
    ('a firmware cycle between board folders fails',
     {'firmware/volturn/bsp.c': inc('firmware/zelrig/co_cpu.h'), 'firmware/volturn/eye.h': H,
      'firmware/zelrig/co_cpu.h': H, 'firmware/zelrig/korvan_sensor.c': inc('firmware/volturn/eye.h')},
     1, [['include cycle:', 'firmware/volturn (firmware/volturn/bsp.c: "firmware/zelrig/co_cpu.h")',
          'firmware/zelrig (firmware/zelrig/korvan_sensor.c: "firmware/volturn/eye.h")']], []),
    ('a firmware cycle through the runtime\'s include folder fails',
     {'firmware/include/korvanite.h': inc('korvanite_types.h', 'firmware/volturn/eye.h'),
      'firmware/include/korvanite_types.h': H,
      'firmware/volturn/eye.h': H, 'firmware/volturn/korvanite.c': inc('korvanite.h')},
     1, [['include cycle:', 'firmware/volturn/korvanite.c: "korvanite.h"', 'firmware/include']], []),
    ('firmware folders below one another pass; an example counts for examples/',
     {'firmware/platform/hal.h': H, 'firmware/colink/co_cpu.h': H,
      'firmware/colink/co_cpu_spi.c': inc('firmware/colink/co_cpu.h', 'firmware/platform/hal.h'),
      'firmware/volturn/bsp.c': inc('firmware/colink/co_cpu.h'), 'firmware/volturn/eye.h': H,
      'firmware/zelrig/korvan_sensor.c': inc('firmware/volturn/eye.h', 'firmware/colink/co_cpu.h'),
      'firmware/include/korvanite.h': H,
      'firmware/examples/demo/user_main.c': inc('korvanite.h'),
      'firmware/examples/demo/helper.c': inc('../other/helper.h'),
      'firmware/examples/demo/helper.h': H,
      'firmware/examples/other/user_main.c': inc('korvanite.h', '../demo/helper.h'),
      'firmware/examples/other/helper.h': H},
     0, [['no cycle', 'no denied include']], []),
    ('the including file\'s folder comes before the include folders',
     {'firmware/volturn/eye.h': H, 'firmware/volturn/eye.c': inc('eye.h'),
      'firmware/include/eye.h': inc('firmware/volturn/motion.h'), 'firmware/volturn/motion.h': H},
     0, [['no cycle']], ['include cycle:']),
    ('firmware including a desktop header is denied',
     {'firmware/volturn/bt_link.c': inc('device/DeviceFrames.h'), 'device/DeviceFrames.h': H},
     1, [['denied include:', 'firmware/volturn/bt_link.c', '"device/DeviceFrames.h"']], []),
    ('a desktop folder including a firmware header is denied; the tests may',
     {'codegen/Emit.cpp': inc('firmware/include/korvanite_codes.h'),
      'firmware/include/korvanite_codes.h': H,
      'tests/firmware/tst_api.cpp': inc('firmware/include/korvanite_codes.h')},
     1, [['denied include:', 'codegen/Emit.cpp', '"firmware/include/korvanite_codes.h"']],
     ['tests/firmware']),
    ('the desktop does not see the firmware\'s include folder',
     {'codegen/Emit.cpp': inc('korvanite.h'), 'firmware/include/korvanite.h': H},
     0, [['no denied include']], ['denied include:']),
]


def run_check(root):
    p = subprocess.run([sys.executable, SCRIPT, root], capture_output=True, text=True, timeout=120)
    return p.returncode, p.stdout + p.stderr


def plant(root, files):
    for path, text in files.items():
        full = os.path.join(root, path)
        os.makedirs(os.path.dirname(full), exist_ok=True)
        with open(full, 'w') as f:
            f.write(text)


class TestIncludeGraph(unittest.TestCase):
    def check_output(self, out, lines, absent):
        out_lines = out.splitlines()
        for fragments in lines:
            self.assertTrue(any(all(f in line for f in fragments) for line in out_lines),
                            'no line holds %r in:\n%s' % (fragments, out))
        for fragment in absent:
            self.assertNotIn(fragment, out)

    def test_planted_trees(self):
        for name, files, code, lines, absent in CASES:
            with self.subTest(name), tempfile.TemporaryDirectory() as root:
                plant(root, files)
                rc, out = run_check(root)
                self.assertEqual(rc, code, out)
                self.check_output(out, lines, absent)

    # In a git tree the files come from git's list: what it ignores (a left-over generated
    # source, here closing a cycle) is not read, an untracked file is.
    def test_git_tree_reads_what_git_lists(self):
        with tempfile.TemporaryDirectory() as root:
            plant(root, {'.gitignore': '*.gen.cpp\n', 'device/Link.h': H,
                         'workspace/Canvas.h': H, 'workspace/Canvas.cpp': inc('device/Link.h'),
                         'device/Stale.gen.cpp': inc('workspace/Canvas.h')})
            env = dict(os.environ, GIT_CONFIG_GLOBAL=os.devnull, GIT_CONFIG_NOSYSTEM='1')
            subprocess.run(['git', 'init', '-q', root], check=True, env=env)
            subprocess.run(['git', '-C', root, 'add', '.gitignore', 'device', 'workspace'],
                           check=True, env=env)
            rc, out = run_check(root)
            self.assertEqual(rc, 0, out)
            plant(root, {'device/Link.cpp': inc('workspace/Canvas.h')})  # untracked
            rc, out = run_check(root)
            self.assertEqual(rc, 1, out)
            self.check_output(out, [['include cycle:', 'device/Link.cpp']], ['Stale'])

    def test_missing_root_is_an_error(self):
        with tempfile.TemporaryDirectory() as root:
            rc, out = run_check(os.path.join(root, 'none'))
            self.assertNotEqual(rc, 0, out)
            self.assertNotIn('no cycle', out)

    def test_real_tree_passes(self):
        for argv in ([], [TOP]):
            with self.subTest(argv=argv):
                p = subprocess.run([sys.executable, SCRIPT] + argv, capture_output=True,
                                   text=True, timeout=120)
                self.assertEqual(p.returncode, 0, p.stdout + p.stderr)
                self.assertIn('no cycle, no denied include', p.stdout)


if __name__ == '__main__':
    unittest.main()
