"""Converts a controller program written in Python into C for the controller's runtime.

convert(path) reads the Python file, writes the C text as temp.c beside it (UTF-8) and
returns [True, ""] on success or [False, message] when the program uses something the
controller cannot run. The program is only parsed (ast.parse); nothing of it is imported,
executed or evaluated here.
"""
import ast
import os

# Modules whose import only names the controller API; any other import is refused.
API_MODULES = ("korvanite", "Volturn")
API_PREFIX = "Volturn"
# Python names that stand for C values of the runtime.
CONSTANTS = {"True": "1", "False": "0"}
CASTS = ("int", "float")
TEXT_SIZE = 100


class Unsupported(Exception):
    def __init__(self, node, what):
        Exception.__init__(self, "line %d: %s is not supported" % (getattr(node, "lineno", 0), what))


def _c_string(text):
    out = []
    for ch in text:
        if ch == "\\":
            out.append("\\\\")
        elif ch == '"':
            out.append('\\"')
        elif ch == "\n":
            out.append("\\n")
        elif ch == "\t":
            out.append("\\t")
        elif ch == "\r":
            out.append("\\r")
        elif ord(ch) < 32:
            out.append("\\%03o" % ord(ch))
        else:
            out.append(ch)
    return '"' + "".join(out) + '"'


def _number(value):
    if isinstance(value, bool):
        return "1" if value else "0"
    if isinstance(value, int):
        return str(value)
    text = repr(float(value))
    if "inf" in text or "nan" in text:
        raise ValueError(text)
    return text


class Function:
    def __init__(self, name, params):
        self.name = name
        self.params = params          # names in order
        self.param_types = {}         # name -> "float" or "text"
        self.globals = set()
        self.locals = {}              # name -> "float"
        self.loop_vars = set()


class Converter:
    def __init__(self, tree):
        self.tree = tree
        self.globals = {}             # name -> ("float"|"text", initial C text)
        self.global_order = []
        self.functions = {}
        self.includes = set()

    # --- Pass 1: what the program declares ----------------------------------------------

    def scan(self):
        body = self.tree.body
        for node in body:
            if isinstance(node, ast.FunctionDef):
                self._scan_def(node)
        # Top-level assignments declare globals: a constant first value becomes the
        # initialiser, anything else starts at 0 and is assigned in user_main.
        for node in body:
            for target, value in self._assignments(node):
                if target not in self.globals:
                    kind = "text" if self._is_text(value, None) else "float"
                    self.globals[target] = (kind, None)
                    self.global_order.append(target)
        for fn in self.functions.values():
            for node in ast.walk(fn.node):
                for target, value in self._assignments(node):
                    if target in fn.globals or target in fn.params:
                        continue
                    if target in self.globals and target not in fn.globals:
                        # Python makes it a local; so does C.
                        pass
                    fn.locals.setdefault(target, "text" if self._is_text(value, fn) else "float")
        # Parameters that receive text at a call site are texts.
        for node in ast.walk(self.tree):
            if isinstance(node, ast.Call) and isinstance(node.func, ast.Name) and node.func.id in self.functions:
                fn = self.functions[node.func.id]
                for name, arg in zip(fn.params, node.args):
                    if isinstance(arg, ast.Constant) and isinstance(arg.value, str):
                        fn.param_types[name] = "text"

    def _scan_def(self, node):
        a = node.args
        if a.vararg or a.kwarg or a.kwonlyargs or a.defaults or a.posonlyargs or node.decorator_list:
            raise Unsupported(node, "this form of def")
        fn = Function(node.name, [arg.arg for arg in a.args])
        fn.node = node
        for inner in ast.walk(node):
            if isinstance(inner, ast.Global):
                fn.globals.update(inner.names)
        if node.name in self.functions:
            raise Unsupported(node, "a second def of %s" % node.name)
        self.functions[node.name] = fn

    @staticmethod
    def _assignments(node):
        if isinstance(node, ast.Assign) and len(node.targets) == 1 and isinstance(node.targets[0], ast.Name):
            yield node.targets[0].id, node.value
        elif isinstance(node, ast.AugAssign) and isinstance(node.target, ast.Name):
            yield node.target.id, node.value
        elif isinstance(node, ast.For) and isinstance(node.target, ast.Name):
            return

    def _is_text(self, value, fn):
        if isinstance(value, ast.Constant) and isinstance(value.value, str):
            return True
        if isinstance(value, ast.Name):
            return self._kind(value.id, fn) == "text"
        return False

    def _kind(self, name, fn):
        if fn is not None:
            if name in fn.params:
                return fn.param_types.get(name, "float")
            if name in fn.locals and name not in fn.globals:
                return fn.locals[name]
        if name in self.globals:
            return self.globals[name][0]
        return None

    # --- Pass 2: the C text ------------------------------------------------------------------

    def convert(self):
        self.scan()
        main = []
        decls = []
        initialised = set()
        for node in self.tree.body:
            if isinstance(node, (ast.Import, ast.ImportFrom)):
                self._check_import(node)
                continue
            if isinstance(node, ast.FunctionDef):
                continue
            if isinstance(node, ast.Assign) and len(node.targets) == 1 and isinstance(node.targets[0], ast.Name):
                name = node.targets[0].id
                if name not in initialised and isinstance(node.value, ast.Constant) \
                        and isinstance(node.value.value, (int, float, str)) and not main:
                    initialised.add(name)
                    kind = self.globals[name][0]
                    self.globals[name] = (kind, self.expr(node.value, None))
                    continue
            main.extend(self.statement(node, None, 1))
        for name in self.global_order:
            kind, init = self.globals[name]
            if kind == "text":
                decls.append("char %s[%d] = %s;" % (name, TEXT_SIZE, init if init else '""'))
            else:
                decls.append("float %s = %s;" % (name, init if init else "0"))
        out = ['#include "korvanite.h"']
        for inc in sorted(self.includes):
            out.append("#include <%s>" % inc)
        out.append("")
        out.extend(decls)
        if decls:
            out.append("")
        protos = []
        bodies = []
        for fn in self.functions.values():
            header = self._header(fn)
            protos.append(header + ";")
            bodies.append(header)
            bodies.append("{")
            for name in sorted(fn.locals):
                if name in fn.globals or name in fn.params:
                    continue
                if fn.locals[name] == "text":
                    bodies.append("    char %s[%d] = \"\";" % (name, TEXT_SIZE))
                else:
                    bodies.append("    float %s = 0;" % name)
            for stmt in fn.node.body:
                bodies.extend(self.statement(stmt, fn, 1))
            bodies.append("}")
            bodies.append("")
        out.extend(protos)
        if protos:
            out.append("")
        out.extend(bodies)
        out.append("void user_main()")
        out.append("{")
        out.extend(main)
        out.append("}")
        return "\n".join(out) + "\n"

    def _check_import(self, node):
        if isinstance(node, ast.ImportFrom):
            if node.module in API_MODULES and node.level == 0:
                return
            raise Unsupported(node, "from %s import" % (node.module or "."))
        for alias in node.names:
            if alias.name not in API_MODULES:
                raise Unsupported(node, "import %s" % alias.name)

    def _header(self, fn):
        params = []
        for name in fn.params:
            if fn.param_types.get(name) == "text":
                params.append("const char *%s" % name)
            else:
                params.append("float %s" % name)
        return "void %s(%s)" % (fn.name, ", ".join(params) if params else "void")

    # --- Statements -------------------------------------------------------------------------------

    def statement(self, node, fn, depth):
        pad = "    " * depth
        if isinstance(node, ast.Expr):
            if isinstance(node.value, ast.Constant) and isinstance(node.value.value, str):
                return []  # a docstring or a bare text does nothing
            return [pad + self.expr(node.value, fn) + ";"]
        if isinstance(node, ast.Pass):
            return [pad + ";"]
        if isinstance(node, ast.Break):
            return [pad + "break;"]
        if isinstance(node, ast.Continue):
            return [pad + "continue;"]
        if isinstance(node, ast.Global):
            if fn is None:
                return []
            for name in node.names:
                if name not in self.globals:
                    raise Unsupported(node, "global %s without a top-level value" % name)
            return []
        if isinstance(node, ast.Return):
            if fn is None:
                raise Unsupported(node, "return outside a def")
            if node.value is not None:
                raise Unsupported(node, "return with a value")
            return [pad + "return;"]
        if isinstance(node, ast.Assign):
            if len(node.targets) != 1 or not isinstance(node.targets[0], ast.Name):
                raise Unsupported(node, "this assignment")
            return [pad + self._assign(node.targets[0].id, node.value, fn, node)]
        if isinstance(node, ast.AugAssign):
            if not isinstance(node.target, ast.Name):
                raise Unsupported(node, "this assignment")
            op = self._binop(node.op, node)
            name = self._name(node.target.id, fn, node)
            if self._kind(node.target.id, fn) == "text":
                raise Unsupported(node, "changing a text with %s=" % op)
            if op == "%":
                self.includes.add("math.h")
                return [pad + "%s = fmodf(%s, %s);" % (name, name, self.expr(node.value, fn))]
            return [pad + "%s %s= %s;" % (name, op, self.expr(node.value, fn))]
        if isinstance(node, ast.If):
            return self._if(node, fn, depth, "if")
        if isinstance(node, ast.While):
            if node.orelse:
                raise Unsupported(node, "while ... else")
            lines = [pad + "while (%s)" % self.expr(node.test, fn), pad + "{"]
            lines += self.block(node.body, fn, depth + 1)
            lines.append(pad + "}")
            return lines
        if isinstance(node, ast.For):
            return self._for(node, fn, depth)
        if isinstance(node, ast.FunctionDef):
            raise Unsupported(node, "a def inside a block")
        names = {ast.Import: "import", ast.ImportFrom: "import", ast.Try: "try", ast.With: "with",
                 ast.ClassDef: "class", ast.Raise: "raise", ast.Delete: "del", ast.Assert: "assert",
                 ast.Lambda: "lambda"}
        raise Unsupported(node, names.get(type(node), type(node).__name__))

    def block(self, body, fn, depth):
        lines = []
        for stmt in body:
            lines.extend(self.statement(stmt, fn, depth))
        return lines

    def _if(self, node, fn, depth, word):
        pad = "    " * depth
        lines = [pad + "%s (%s)" % (word, self.expr(node.test, fn)), pad + "{"]
        lines += self.block(node.body, fn, depth + 1)
        lines.append(pad + "}")
        orelse = node.orelse
        if len(orelse) == 1 and isinstance(orelse[0], ast.If):
            lines += self._if(orelse[0], fn, depth, "else if")
        elif orelse:
            lines += [pad + "else", pad + "{"]
            lines += self.block(orelse, fn, depth + 1)
            lines.append(pad + "}")
        return lines

    def _for(self, node, fn, depth):
        pad = "    " * depth
        if node.orelse:
            raise Unsupported(node, "for ... else")
        it = node.iter
        if not (isinstance(node.target, ast.Name) and isinstance(it, ast.Call) and isinstance(it.func, ast.Name)
                and it.func.id == "range" and 1 <= len(it.args) <= 3 and not it.keywords):
            raise Unsupported(node, "for over anything but range(...)")
        var = node.target.id
        args = [self.expr(a, fn) for a in it.args]
        start, end, step = "0", args[0], "1"
        if len(args) >= 2:
            start, end = args[0], args[1]
        if len(args) == 3:
            step = args[2]
        test = "<"
        if len(it.args) == 3:
            s = it.args[2]
            negative = (isinstance(s, ast.UnaryOp) and isinstance(s.op, ast.USub)) or \
                (isinstance(s, ast.Constant) and isinstance(s.value, (int, float)) and s.value < 0)
            if negative:
                test = ">"
            elif not isinstance(s, ast.Constant):
                raise Unsupported(node, "range with a step that is not a number")
        # The loop counter lives in the loop, as in the block programs; its end is computed once.
        lines = [pad + "for (int %s = (int)(%s), %s_end = (int)(%s); %s %s %s_end; %s += (int)(%s))"
                 % (var, start, var, end, var, test, var, var, step), pad + "{"]
        saved = None
        if fn is not None:
            saved = var in fn.loop_vars
            fn.loop_vars.add(var)
        else:
            self._main_loop_vars = getattr(self, "_main_loop_vars", set()) | {var}
        lines += self.block(node.body, fn, depth + 1)
        lines.append(pad + "}")
        return lines

    def _assign(self, name, value, fn, node):
        target = self._name(name, fn, node)
        if self._kind(name, fn) == "text":
            if not self._is_text(value, fn):
                raise Unsupported(node, "a number put into the text %s" % name)
            self.includes.add("string.h")
            return "strncpy(%s, %s, %d); %s[%d] = 0;" % (target, self.expr(value, fn), TEXT_SIZE - 1, target, TEXT_SIZE - 1)
        if self._is_text(value, fn):
            raise Unsupported(node, "a text put into the number %s" % name)
        return "%s = %s;" % (target, self.expr(value, fn))

    def _name(self, name, fn, node):
        if name in CONSTANTS:
            return CONSTANTS[name]
        return name

    # --- Expressions -----------------------------------------------------------------------------

    def expr(self, node, fn):
        if isinstance(node, ast.Constant):
            v = node.value
            if isinstance(v, str):
                return _c_string(v)
            if v is None:
                raise Unsupported(node, "None")
            if isinstance(v, (bool, int, float)):
                try:
                    return _number(v)
                except ValueError:
                    raise Unsupported(node, "the number %r" % v)
            raise Unsupported(node, type(v).__name__)
        if isinstance(node, ast.Name):
            return self._name(node.id, fn, node)
        if isinstance(node, ast.UnaryOp):
            operand = self.expr(node.operand, fn)
            if isinstance(node.op, ast.Not):
                return "(!%s)" % operand
            if isinstance(node.op, ast.USub):
                return "(-%s)" % operand
            if isinstance(node.op, ast.UAdd):
                return "(+%s)" % operand
            raise Unsupported(node, "the operator ~")
        if isinstance(node, ast.BinOp):
            op = self._binop(node.op, node)
            left, right = self.expr(node.left, fn), self.expr(node.right, fn)
            if op == "/":
                return "((float)(%s) / (float)(%s))" % (left, right)
            if op == "%":
                self.includes.add("math.h")
                return "fmodf(%s, %s)" % (left, right)
            return "(%s %s %s)" % (left, op, right)
        if isinstance(node, ast.BoolOp):
            op = " && " if isinstance(node.op, ast.And) else " || "
            return "(" + op.join(self.expr(v, fn) for v in node.values) + ")"
        if isinstance(node, ast.Compare):
            parts = []
            left = node.left
            for op, right in zip(node.ops, node.comparators):
                parts.append("(%s %s %s)" % (self.expr(left, fn), self._cmpop(op, node), self.expr(right, fn)))
                left = right
            return parts[0] if len(parts) == 1 else "(" + " && ".join(parts) + ")"
        if isinstance(node, ast.Call):
            return self._call(node, fn)
        if isinstance(node, ast.Attribute):
            raise Unsupported(node, "the attribute %s" % node.attr)
        if isinstance(node, ast.Tuple):
            return "(LedMaritx){{%s}}" % ",".join(self.expr(e, fn) for e in node.elts)
        names = {ast.List: "a list", ast.Dict: "a dict", ast.Set: "a set", ast.Lambda: "lambda",
                 ast.ListComp: "a list comprehension", ast.Subscript: "indexing", ast.IfExp: "if ... else in an expression",
                 ast.JoinedStr: "an f-string", ast.Await: "await", ast.Starred: "*"}
        raise Unsupported(node, names.get(type(node), type(node).__name__))

    def _binop(self, op, node):
        table = {ast.Add: "+", ast.Sub: "-", ast.Mult: "*", ast.Div: "/", ast.Mod: "%"}
        for kind, text in table.items():
            if isinstance(op, kind):
                return text
        names = {ast.Pow: "**", ast.FloorDiv: "//", ast.LShift: "<<", ast.RShift: ">>", ast.BitAnd: "&",
                 ast.BitOr: "|", ast.BitXor: "^", ast.MatMult: "@"}
        raise Unsupported(node, "the operator %s" % names.get(type(op), "?"))

    def _cmpop(self, op, node):
        table = {ast.Eq: "==", ast.NotEq: "!=", ast.Lt: "<", ast.LtE: "<=", ast.Gt: ">", ast.GtE: ">="}
        for kind, text in table.items():
            if isinstance(op, kind):
                return text
        raise Unsupported(node, "the comparison %s" % type(op).__name__)

    def _call(self, node, fn):
        if node.keywords:
            raise Unsupported(node, "keyword arguments")
        func = node.func
        if isinstance(func, ast.Attribute) and isinstance(func.value, ast.Name) and func.value.id == API_PREFIX:
            name = func.attr
        elif isinstance(func, ast.Name):
            name = func.id
        else:
            raise Unsupported(node, "calling %s" % ast.unparse(func))
        # (float)(x) and (int)(x) are casts, as the block programs write them.
        if name in CASTS:
            if len(node.args) != 1:
                raise Unsupported(node, "%s() with %d arguments" % (name, len(node.args)))
            return "(%s)(%s)" % (name, self.expr(node.args[0], fn))
        if name == "print":
            return self._print(node, fn)
        if name in ("eval", "exec", "open", "compile", "__import__", "input", "globals", "locals", "getattr",
                    "setattr", "range"):
            raise Unsupported(node, "%s()" % name)
        args = [self.expr(a, fn) for a in node.args]
        return "%s(%s)" % (name, ",".join(args))

    def _print(self, node, fn):
        self.includes.add("stdio.h")
        fmt = []
        args = []
        for a in node.args:
            if isinstance(a, ast.Constant) and isinstance(a.value, str):
                fmt.append(a.value.replace("%", "%%"))
                continue
            if isinstance(a, ast.Name) and self._kind(a.id, fn) == "text":
                fmt.append("%s")
            else:
                fmt.append("%f")
                args.append("(double)(%s)" % self.expr(a, fn))
                continue
            args.append(self.expr(a, fn))
        text = _c_string(" ".join(fmt) + "\n")
        return "printf(%s)" % ", ".join([text] + args)


def translate(source, filename="<program>"):
    """Returns the C text of the Python source; raises Unsupported or SyntaxError."""
    tree = ast.parse(source, filename=filename)
    return Converter(tree).convert()


def convert(path):
    try:
        with open(path, "r", encoding="utf-8") as f:
            source = f.read()
    except (OSError, UnicodeDecodeError) as e:
        return [False, "%s: %s" % (path, e)]
    try:
        text = translate(source, path)
    except SyntaxError as e:
        return [False, "line %s: %s" % (e.lineno, e.msg)]
    except Unsupported as e:
        return [False, str(e)]
    except RecursionError:
        return [False, "the program is nested too deeply"]
    out = os.path.join(os.path.dirname(os.path.abspath(path)), "temp.c")
    try:
        with open(out, "w", encoding="utf-8") as f:
            f.write(text)
    except OSError as e:
        return [False, "%s: %s" % (out, e)]
    return [True, ""]
