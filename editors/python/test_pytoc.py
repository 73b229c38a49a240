"""Tests of the Python-to-C conversion script on its own, with Debian's python3:
    python3 -m unittest editors/python/test_pytoc.py
"""
import os
import shutil
import subprocess
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import pytoc  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
INCLUDE = os.path.join(HERE, '..', '..', 'firmware', 'include')
GCC = shutil.which('arm-none-eabi-gcc')

BLOCK_PROGRAM = '''from korvanite import *
var_speed = 0.0
var_n = 0.0
def _say( _text, _line, _ok):
    global var_speed,var_n
    show(1,"%.2f",(float)(_line))
    var_n = _ok
def user_task2():
    global var_speed,var_n
    var_n += 1
def user_task1():
    global var_speed,var_n
    while True:
        if touch_event(P1):
            if False:
                #remark
                pass
            wait(1)
for i in range(3):
    wait(1)
    if (var_n < 5) and not (var_speed == 2):
        var_n += 10
    elif var_n > 1:
        break
    else:
        pass
while not (touch_switch_pressed(P2)):
    pass
var_speed = random_number(1,10)
display_custom(P2,(0x01,0x02,0x0,0x0,0x0,0x0,0x0,0x0))
_say("a \\"b\\" \\\\",3,1)
show(2,"\u4f60\u597d 100%")
Volturn.set_light(P1,switch_on)
'''


class Convert(unittest.TestCase):
    def setUp(self):
        self.dir = tempfile.mkdtemp()

    def tearDown(self):
        shutil.rmtree(self.dir)

    def run_convert(self, source):
        path = os.path.join(self.dir, 'temp.py')
        with open(path, 'w', encoding='utf-8') as f:
            f.write(source)
        result = pytoc.convert(path)
        c_path = os.path.join(self.dir, 'temp.c')
        text = None
        if os.path.exists(c_path):
            with open(c_path, encoding='utf-8') as f:
                text = f.read()
        return result, text

    def test_block_program_compiles(self):
        result, c = self.run_convert(BLOCK_PROGRAM)
        self.assertEqual(result, [True, ''])
        for line in ('float var_speed = 0.0;', 'void user_task2(void)', 'void user_task1(void)',
                     'void _say(const char *_text, float _line, float _ok)', 'void user_main()',
                     'display_custom(P2,(LedMaritx){{1,2,0,0,0,0,0,0}});', 'set_light(P1,switch_on);',
                     'show(2,"\u4f60\u597d 100%");'):
            self.assertIn(line, c)
        if not GCC:
            self.skipTest('arm-none-eabi-gcc is not installed')
        c_path = os.path.join(self.dir, 'user_main.c')
        with open(c_path, 'w', encoding='utf-8') as f:
            f.write(c)
        r = subprocess.run([GCC, '-mcpu=cortex-m3', '-mthumb', '-std=gnu99', '-Werror=implicit-function-declaration',
                            '-fdiagnostics-color=never', '-fsyntax-only', '-I' + INCLUDE, c_path],
                           capture_output=True, text=True, env=dict(os.environ, LANG='C'))
        self.assertEqual(r.returncode, 0, r.stderr + '\n---\n' + c)

    def test_refused_constructs(self):
        rows = [
            ('import os\n', 'line 1: import os is not supported'),
            ('x = 1\nfrom os import path\n', 'line 2: from os import is not supported'),
            ('class A:\n    pass\n', 'line 1: class is not supported'),
            ('x = [1, 2]\n', 'line 1: a list is not supported'),
            ('for c in "abc":\n    pass\n', 'line 1: for over anything but range(...) is not supported'),
            ('x = 2 ** 3\n', 'line 1: the operator ** is not supported'),
            ('exec("x")\n', 'line 1: exec() is not supported'),
            ('try:\n    pass\nexcept:\n    pass\n', 'line 1: try is not supported'),
            ('def f(a=1):\n    pass\n', 'line 1: this form of def is not supported'),
        ]
        for source, message in rows:
            with self.subTest(source=source):
                result, c = self.run_convert(source)
                self.assertEqual(result, [False, message])
                self.assertIsNone(c)

    def test_syntax_error_names_the_line(self):
        result, _ = self.run_convert('x = 1\ny = 2\nif x >:\n    pass\n')
        self.assertFalse(result[0])
        self.assertTrue(result[1].startswith('line 3'), result[1])

    def test_program_is_not_run(self):
        marker = os.path.join(self.dir, 'made-by-the-program')
        result, _ = self.run_convert('open(%r, "w")\n' % marker)
        self.assertEqual(result, [False, 'line 1: open() is not supported'])
        result, _ = self.run_convert('def f():\n    pass\nf()\n')
        self.assertTrue(result[0])
        self.assertFalse(os.path.exists(marker))

    def test_loops_and_texts(self):
        result, c = self.run_convert('name = "robot"\nfor k in range(10, 0, -2):\n    name = "x"\nprint(name, 3)\n')
        self.assertTrue(result[0], result)
        self.assertIn('char name[100] = "robot";', c)
        self.assertIn('k > k_end', c)
        self.assertIn('strncpy(name, "x", 99); name[99] = 0;', c)
        self.assertIn('printf("%s %f\\n", name, (double)(3));', c)

    def test_unreadable_file(self):
        result = pytoc.convert(os.path.join(self.dir, 'missing.py'))
        self.assertFalse(result[0])
        self.assertIn('missing.py', result[1])


if __name__ == '__main__':
    unittest.main()
