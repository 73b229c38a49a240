/*
 * Checks the Python text that PythonCode generates, from single blocks up to whole programs, and
 * lets a real python3 judge the programs. Blocks are written as JSON and handed to a generator,
 * mostly with a TestEnv that supplies the variables and tells event hats apart. The text of one
 * block encloses bodies in lines holding a single brace; indentMarkers() indents what lies between
 * them, and the program from generate() has no such lines left. Texts are compared exactly,
 * programs go through compileError(), and one is run against a stub library. initTestCase() has to
 * come first, since it fills the shared tables and m_env.
 */
#include "codegen/PythonCode.h"

#include "catalogue/BlockCatalogue.h"
#include "catalogue/CommandList.h"
#include "args/MenuTable.h"
#include "app/core/TRText.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonValue>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

using code_gen::TopScript;
using code_gen::TopScriptList;

namespace {

// An absolute path, so the interpreter does not depend on PATH; initTestCase() checks that it
// exists.
const char kPython[] = "/usr/bin/python3";

// An environment that a test sets up before generating. Left as constructed, it has no variables
// and knows event hats by their prefix.
class TestEnv : public code_gen::GenEnvironment
{
public:
    // The order counts: the code names are handed out in this order, and the expected "global
    // var_speed,var_n" lines follow it.
    QList<QPair<QString, QString>> vars;  // name, code name
    bool catalogueEvents = false;         // event hats from the palette, else the "event_" opcodes

    QStringList variableCodeNames() const override
    {
        QStringList names;
        for (const auto &v : vars)
            names << v.second;
        return names;
    }
    QString variableCodeName(const QString &name) const override
    {
        // The first match wins, and an unknown name gives a null string. The "set unknown" row
        // relies on this and expects no text for such an assignment.
        for (const auto &v : vars) {
            if (v.first == name)
                return v.second;
        }
        return QString();
    }
    bool isEventOpcode(const QString &opcode) const override
    {
        // The prefix rule needs no catalogue row for the hat. The category rule is for programs
        // built from a palette, where the opcodes are not chosen by hand.
        return catalogueEvents ? BlockCatalogue::categoryOf(opcode) == 21 : opcode.startsWith(QLatin1String("event_"));
    }
};

// Malformed JSON ends the test run through qFatal(), so a typo in a row cannot pass as an empty
// script. A block and a stack are both arrays, so one helper serves both.
QJsonArray json(const QString &text)
{
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(text.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError)
        qFatal("bad test JSON: %s", qPrintable(text));
    return doc.array();
}

// The position is not decoration: y decides the order of event hats and which of several main
// scripts is used.
TopScript script(double x, double y, const char *stack)
{
    return TopScript{QPointF(x, y), json(QString::fromUtf8(stack))};
}

// Runs python3 with code on stdin; returns the exit code, output in *output.
int runPython(const QStringList &args, const QByteArray &input, QByteArray *output, const QString &dir = QString())
{
    // Negative results stand for trouble with the process itself: -1 it did not start, -2 it ran
    // for over a minute and was killed, -3 it ended abnormally. *output is written only after the
    // process has finished, so it keeps its old value for -1 and -2.
    QProcess python;
    // Python writes tracebacks and syntax errors to standard error; merging brings them into
    // *output.
    python.setProcessChannelMode(QProcess::MergedChannels);
    if (!dir.isEmpty())
        python.setWorkingDirectory(dir);
    python.start(QString::fromLatin1(kPython), args);
    if (!python.waitForStarted(10000))
        return -1;
    python.write(input);
    // Closing the channel gives Python its end of input. Without it both sys.stdin.read() and
    // "python3 -" would wait until the time limit.
    python.closeWriteChannel();
    if (!python.waitForFinished(60000)) {
        python.kill();
        // Waits for the killed process to go away before the QProcess object is destroyed.
        python.waitForFinished();
        return -2;
    }
    *output = python.readAll();
    return python.exitStatus() == QProcess::NormalExit ? python.exitCode() : -3;
}

// Empty text when source compiles, else the compiler's message.
QString compileError(const QString &source)
{
    QByteArray output;
    // The source is compiled but not executed, so its import of korvanite need not resolve here.
    const int code = runPython({"-c", "import sys; compile(sys.stdin.read(), 'x', 'exec')"}, source.toUtf8(), &output);
    // The source follows the message, so a failed comparison with the empty string shows the
    // program along with its error.
    return code == 0 ? QString() : QString::fromUtf8(output) + QStringLiteral("\n---\n") + source;
}

// The stub library: every name the program may import is a number 0 that can also be
// called, returning 0; __all__ lists the identifiers of the program that are not Python's.
QString writeStubModule(const QString &dir, const QString &program)
{
    // The scan does not tell code from text, so words inside string literals are collected too;
    // they only become further stubs.
    QSet<QString> names;
    static const QRegularExpression identifier(QStringLiteral("[A-Za-z_][A-Za-z_0-9]*"));
    auto it = identifier.globalMatch(program);
    while (it.hasNext())
        names.insert(it.next().captured(0));
    QStringList sorted = names.values();
    // A QSet has no fixed order; sorting keeps the module text the same from run to run.
    sorted.sort();
    // "import *" fetches each name in __all__ as an attribute. The module does not define them, so
    // its __getattr__ answers with _Stub(0). Builtins and keywords are filtered out because a stub
    // named range or float would hide the real one. Names with two leading underscores raise
    // AttributeError, so Python's own lookups of special attributes see an ordinary module.
    // Program variables such as var_n also arrive as stubs and are then overwritten by the
    // program's first lines.
    QString module = QStringLiteral(
        "import builtins, keyword\n"
        "class _Stub(int):\n"
        "    def __call__(self, *args, **kwargs):\n"
        "        return 0\n"
        "_names = %1\n"
        "__all__ = [n for n in _names if not hasattr(builtins, n) and not keyword.iskeyword(n)]\n"
        "def __getattr__(name):\n"
        "    if name.startswith('__'):\n"
        "        raise AttributeError(name)\n"
        "    return _Stub(0)\n");
    QStringList quoted;
    // The pattern above admits only letters, digits and underscores, so the names need no escaping
    // inside the quotes.
    for (const QString &name : sorted)
        quoted << QLatin1Char('\'') + name + QLatin1Char('\'');
    module = module.arg(QLatin1Char('[') + quoted.join(QLatin1Char(',')) + QLatin1Char(']'));
    QFile file(dir + QStringLiteral("/korvanite.py"));
    if (!file.open(QIODevice::WriteOnly))
        return QStringLiteral("cannot write the stub module");
    file.write(module.toUtf8());
    return QString();
}

// Number of argument slots of a catalogue spec.
int slotCount(const QString &spec)
{
    int count = 0;
    for (const QString &word : spec.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        // "forward %n steps %b" counts 2; a word that is just % is text.
        if (word.startsWith(QLatin1Char('%')) && word.size() >= 2)
            ++count;
    }
    return count;
}

}  // namespace

class TestPythonCode : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void formatCall();
    void statements_data();
    void statements();
    void wrongCountIsHandledByModule();

    void indentMarkers_data();
    void indentMarkers();

    void files_data();
    void files();
    void bracesInTextStayText();
    void functionsDeclareGlobals();
    void unknownBlocksLeaveNoEmptyBody_data();
    void unknownBlocksLeaveNoEmptyBody();

    void paletteProgramsCompile_data();
    void paletteProgramsCompile();
    void variablesInFunctionsRun();

private:
    // Filled in initTestCase() and only read afterwards. Tests that need other settings make their
    // own TestEnv and copy vars from here.
    TestEnv m_env;
};

void TestPythonCode::initTestCase()
{
    TRText::instance()->init();
    BlockCatalogue::init();
    // A skip in initTestCase() makes Qt Test skip all test functions of the class, including those
    // that need no interpreter.
    if (!QFileInfo::exists(QString::fromLatin1(kPython)))
        QSKIP("python3 is not installed");
    m_env.vars = {{"speed", "var_speed"}, {"n", "var_n"}};
}

void TestPythonCode::formatCall()
{
    PythonCode gen;
    QCOMPARE(gen.language(), int(CodeGen::LanguagePython));
    // The last argument chooses between a statement, which ends in a line break, and an expression
    // that can stand inside another one.
    QCOMPARE(gen.formatCall("f", QJsonArray(), true), QString("f()\n"));
    QCOMPARE(gen.formatCall("f", QJsonArray(), false), QString("f()"));
    // Python rejects a decimal number with a leading zero, so " 090" has to come out as 90.
    QCOMPARE(gen.formatCall("set_servo_angle", QJsonArray{"S1", " 090", "500"}, true), QString("set_servo_angle(S1,90,500)\n"));
    // An argument whose reporter has no form would leave "f(,1)".
    QCOMPARE(gen.formatCall("f", QJsonArray{json(R"([["contentsOfList:","c"]])").at(0), "1"}, false), QString("f(0,1)"));
}

void TestPythonCode::statements_data()
{
    // The expected texts are those before indentation, so bodies still stand between lines holding
    // a single brace.
    QTest::addColumn<QString>("block");
    QTest::addColumn<QString>("expected");
    auto row = [](const char *name, const char *block, const char *expected) {
        QTest::newRow(name) << QString::fromUtf8(block) << QString::fromUtf8(expected);
    };
    // compound statements
    row("if empty", R"(["controlIf","i","x",[]])", "if x:\n{\npass\n}\n");
    // A condition that is neither text nor a block becomes False, and so does a blank slot in the
    // next row; the header stays valid Python either way.
    row("if not string", R"(["controlIf","i",5,[]])", "if False:\n{\npass\n}\n");
    row("if empty slot", R"(["controlIf","i"," ",[]])", "if False:\n{\npass\n}\n");
    // Operators bring their own parentheses, so nesting one in another cannot change the order of
    // evaluation.
    row("if body", R"(["controlIf","i",["<","l","1","2"],[["controlBreak","b"]]])", "if (1 < 2):\n{\nbreak\n}\n");
    row("if else", R"(["controlIfElse","i","c",[["controlBreak","b"]],[["controlWait","w","1"]]])",
        "if c:\n{\nbreak\n}\nelse:\n{\nwait(1)\n}\n");
    // An empty else body drops the whole branch, while an empty if body keeps its header and gets
    // pass, as the next row shows.
    row("if else empty else", R"(["controlIfElse","i","c",[["controlBreak","b"]],[]])", "if c:\n{\nbreak\n}\n");
    row("if else both empty", R"(["controlIfElse","i","c",[],[]])", "if c:\n{\npass\n}\n");
    // The count keeps its blank, unlike the arguments in formatCall(); range( 5) is valid Python.
    row("for", R"(["controlFor","f"," 5",[["controlWait","w","1"]]])", "for i in range( 5):\n{\nwait(1)\n}\n");
    // Both loops use i. That does not change the number of passes, because each range() holds its
    // own count and the outer loop assigns i anew on each pass.
    row("nested for", R"(["controlFor","f","2",[["controlFor","g","3",[]]]])",
        "for i in range(2):\n{\nfor i in range(3):\n{\npass\n}\n}\n");
    row("forever", R"(["controlForever","f",[]])", "while True:\n{\npass\n}\n");
    row("while", R"(["controlWhile","w",["sensorTouch","t","2"],[]])", "while touch_switch_pressed(P2):\n{\npass\n}\n");
    // Plain text is not taken as a condition here, although controlIf accepts it. The loop gets
    // False and the wait below gets 0, which Python also treats as false.
    row("until plain", R"(["controlUntil","u","x",[]])", "while not (False):\n{\npass\n}\n");
    row("wait until plain", R"(["controlWaitUntil","u","x"])", "while not (0):\n{\npass\n}\n");
    row("wait until reporter", R"(["controlWaitUntil","u",["sensorTouch","t","1"]])", "while not (touch_switch_pressed(P1)):\n{\npass\n}\n");
    row("break", R"(["controlBreak","b"])", "break\n");
    row("wait", R"(["controlWait","w","0.5"])", "wait(0.5)\n");
    // The block has a condition but no body, and the answer is no text at all instead of half a
    // statement.
    row("if count", R"(["controlIf","i","x"])", "");
    // a library reporter ends in a line break, which must not split a header
    row("if image reporter", R"(["controlIf","i",["ml_img_get_size_W","w","1"],[]])", "if getshape_x(1):\n{\npass\n}\n");
    // operators and maths
    row("not", R"(["!","n",["sensorTouch","t","1"]])", "(not touch_switch_pressed(P1))");
    row("and", R"(["&&","a","a","b"])", "(a and b)");
    row("or", R"(["||","a","a","b"])", "(a or b)");
    // The operand 02 is cleaned to 2 because Python would refuse it as a number.
    row("equal", R"(["==","a","1","02"])", "(1 == 2)");
    row("true", R"(["true","t"])", "True");
    row("mathOp", R"(["math_mathOp","m","k_sqrt","9"])", "math_sqrt(9)");
    row("mathOp outside", R"(["math_mathOp","m","k_nothing","9"])", "");
    row("random", R"(["dataRandom","r","1","10"])", "random_number(1,10)");
    // variables
    row("read", R"(["readVariable","v","speed"])", "var_speed");
    row("set", R"(["setVar:to:","s","speed",["dataRandom","r","1","10"]])", "var_speed = random_number(1,10)\n");
    row("change", R"(["changeVar:by:","s","speed","2"])", "var_speed += 2\n");
    // m_env has no variable nobody, so the assignment vanishes. In the next row it is the value
    // that has no form, and there 0 takes its place to keep the statement complete.
    row("set unknown", R"(["setVar:to:","s","nobody","2"])", "");
    row("set unknown reporter", R"(["setVar:to:","s","speed",["contentsOfList:","c"]])", "var_speed = 0\n");
    // hats and procedures
    row("main", R"(["main","m"])", "");
    // A hat leaves its body open: the text ends after the opening brace, and the closing one is
    // not part of the block's own text.
    row("subtask", R"(["sub_task_2","s"])", "def user_task2():\n{\n");
    row("touch event", R"(["event_sensor_touch","e","2"])", "if touch_event(P2):\n{\n");
    row("touch event pro", R"(["event_sensor_touch_pro","e","1"])", "if touch_event(P1):\n{\n");
    // The hat has no form for downloaded programs, as the Chinese remark says. It still opens a
    // body, under a condition that is never true, so the blocks below it have a place to go.
    row("press start", R"(["event_press_start","e"])", "if False:\n{\n#该模块不支持下载模式\n");
    // Parameters get a leading underscore here and in getParam, and the function name gets one
    // here and in call, so these rows have to change together.
    row("proc header", R"(["procDef","p","forward %n steps %b",["speed","fast"],[],false])", "def _forward( _speed, _fast):\n{\n");
    row("proc no params", R"(["procDef","p","jump",[],[],false])", "def _jump():\n{\n");
    // every slot takes a parameter, as every call passes one value per slot
    row("proc text slot", R"(["procDef","p","go %s then %n",["text","speed"],[],false])", "def _go( _text, _speed):\n{\n");
    // The call finds its function through the spec alone: "forward %n steps %b" leads to _forward
    // in both the definition and the call.
    row("proc call", R"(["call","c","forward %n steps %b","50","1"])", "_forward(50,1)\n");
    // After JSON decoding the text is: say "hi" \. The quotes and the backslash are escaped so
    // that Python reads back the same text. The value of a %s slot is quoted, that of a %n slot
    // stays bare.
    row("proc call text", R"(["call","c","go %s then %n","say \"hi\" \\","5"])", "_go(\"say \\\"hi\\\" \\\\\",5)\n");
    row("param", R"(["getParam","g","speed","n"])", "_speed");
    row("raw code", R"(["proc_code","r","100","50","","x = 1",""])", "");
    // entries that differ from C
    row("display plain", R"(["actionDisplay","d","k_line2","hello"])", "show(2,\"hello\")\n");
    // (float)(x) looks like a C cast but is also valid Python: float in parentheses is still the
    // type, and it is called with x.
    row("display reporter", R"(["actionDisplay","d","k_line2",["readVariable","v","speed"]])", "show(2,\"%.2f\",(float)(var_speed))\n");
    row("display bad line", R"(["actionDisplay","d","k_nothing","hi"])", "show(0,\"hi\")\n");
    row("display escapes", R"(["actionDisplay","d","k_line1","say \"x\" C:\\ 100%"])", "show(1,\"say \\\"x\\\" C:\\\\ 100%\")\n");
    // The parentheses keep the picture together as one tuple; without them 0x01 and 0x02 would be
    // two separate arguments. The port comes last in the block but first in the call.
    row("led picture", R"(["action_led_custom_pro","c","0x01,0x02","1"])", "display_custom(P1,(0x01,0x02))\n");
    row("led picture so", R"(["action_led_custom_so","c","0x01","2"])", "display_custom(P2,(0x01))\n");
    row("reset", R"(["sensorReset","s"])", "reset_timer()\n");
    row("timer", R"(["sensorTimer","s"])", "timer()");
    row("encoder", R"(["sensor_motor_encoder_std","s","1"])", "(int)(motor_encoder(1))");
    row("color value", R"(["sensor_color_pro","s","3"])", "color_value(3)");
    // k_color_green is looked up as 3; a colour the lookup does not know, such as pink in the next
    // row, gives 0.
    row("color detected", R"(["sensor_color_detected_std","s","3","k_color_green"])", "color_detected(3,3)");
    row("color detected missing", R"(["sensor_color_detected_pro","s","3","pink"])", "color_detected(3,0)");
    row("patrol button", R"(["patrollineButton","p"])", "patrol_button()\n");
    row("patrol environment", R"(["patrollineEnvironment","p"])", "patrol_ambient_detection()\n");
    row("stop r5", R"(["action_stop_r5","s","1","2"])", "");
    // entries that follow C
    row("move", R"(["action_move","m","1","2","k_direction_up","60"])", "move(move_forward,60)\n");
    row("servo all", R"(["actionSteeringengine","s","k_all","50","90"])", "set_servo_angle(S_ALL,50,90)\n");
    row("light on", R"(["actionLight","l","2","k_on"])", "set_light(P2,switch_on)\n");
    // The colour is split into its hex pairs: FF is 255, 80 is 128 and 00 is 0.
    row("color led", R"(["action_color_led","c","1","#FF8000"])", "set_RGB(P1,255,128,0)\n");
    row("sensor light", R"(["sensorLight","s","3"])", "get_ambient_light(P3)");
    row("image bool", R"(["advance_image_reco_bool","s",["advance_image_reco","r","2"],"k_images_apple"])",
        "((int)(get_AI_image(P2)) == AI_image_apple)");
    row("face name", R"(["pi_face_reg_strat","s","1","a\"b","3"])", "pi_face_reg_strat(1,\"a\\\"b\",3)\n");
    // controller modules write through the Python formatter
    row("f7 touch", R"(["sensor_touch_f7","s","3"])", "touch_switch_pressed(P3)");
    // This block writes its port as a bare 2, where the led picture rows above write P2.
    row("f7 custom", R"(["action_led_custom_f7","s","0x01","2"])", "display_custom(2,(0x01))\n");
    row("ai light", R"(["ai_light","s","1","k_on"])", "AI_set(1,127,2)\n");
    row("r2 event", R"(["event_sensor_touch_r2","s","1"])", "if touch_switch_pressed(1):\n{\n");
    row("r2 text", R"(["action_dispaly_text_r2","s","say \"hi\" 5%"])", "display_text(\"say \\\"hi\\\" 5%\")\n");
    row("r2 line reporter", R"(["action_display_line_r2","s","k_line1",["sensor_touch_r2","t","1"]])",
        "display_line(1,\"%.2f\",(float)(touch_switch_pressed(1)))\n");
    // image processing and machine learning
    row("color show", R"(["ml_color_show","c","k_color_filter_purple"])", "colorShow(2)\n");
    // The fallback for an unknown entry depends on the block: -1 here, 0 in color_detected.
    row("color show missing", R"(["ml_color_show","c","pink"])", "colorShow(-1)\n");
    // In a file path backslashes become forward slashes, whereas the camera ip rows below double
    // them. The nested getimage() keeps its line break, which Python allows between parentheses.
    row("save image", R"(["ml_save_image","s",["ml_load_image","l","a.png"],"C:\\pics\\a.png"])",
        "saveimage(\"C:/pics/a.png\",getimage(\"a.png\")\n)\n");
    // A reporter in the path slot is an expression, so it is written without quotes.
    row("save image reporter path", R"(["ml_save_image","s","1",["readVariable","v","speed"]])", "saveimage(var_speed,1)\n");
    row("load image quote", R"(["ml_load_image","l","my \"pic\".png"])", "getimage(\"my \\\"pic\\\".png\")\n");
    row("camera ip", R"(["ml_set_camera_ip","c","192.168.1.2"])", "cameraIP(\"192.168.1.2\")\n");
    row("camera ip backslash", R"(["ml_set_camera_ip","c","a\\"])", "cameraIP(\"a\\\\\")\n");
    row("yData no", R"(["ml_yData","y","k_no"])", "yData(0)\n");
    row("yData yes", R"(["ml_yData","y","k_yes"])", "yData(1)\n");
    row("output matrix purple", R"(["ml_output_matrix","o","3000","30","k_yes","k_color_purple","5"])",
        "output_matrix(3000,30,1,\"m\",5)\n");
    // A known colour becomes its letter, purple giving "m" in the row above; an unknown one falls
    // back to "c".
    row("output matrix missing colour", R"(["ml_output_matrix","o","3000","30","k_no","pink","5"])",
        "output_matrix(3000,30,0,\"c\",5)\n");
    row("thickness of width", R"(["ml_draw_set_thickness","t",["ml_img_get_size_W","w","1"]])", "setthickness(getshape_x(1)\n)\n");
    row("put text", R"(["ml_draw_putText","p","1","A\"B","0","0","14"])", "pt_draw_putText(1,\"A\\\"B\",0,0,14)\n");
    row("window open", R"(["ml_window_open","w","main",["ml_img_add","a","1","2"]])", "openwindow(\"main\",add(1,2)\n)\n");
    row("video", R"(["ml_read_image_from_video","v","d:\\v.mp4","3"])", "video_getimage(\"d:/v.mp4\",3)\n");
    row("split", R"(["ml_img_split","s","1","k_img_chn_r"])", "split(1,0)\n");
    row("gesture train", R"(["ml_gesture_train","t"])", "train()\n");
    row("recognition count", R"(["ml_recognize_qrcode","q",""])", "");
    row("gesture count", R"(["ml_gesture_acquisition","g"])", "");
}

void TestPythonCode::statements()
{
    QFETCH(QString, block);
    QFETCH(QString, expected);
    PythonCode gen;
    gen.setEnvironment(&m_env);
    QCOMPARE(gen.statement(json(block)), expected);
}

void TestPythonCode::wrongCountIsHandledByModule()
{
    // The result true means that the module has claimed the block, even though two values do not
    // fit it. Starting from "untouched" shows that the empty text was written by the call and is
    // not merely the initial value.
    PythonCode gen;
    QString text = QStringLiteral("untouched");
    QVERIFY(gen.moduleStatement(2486, QJsonArray{"1", "2"}, text));
    QCOMPARE(text, QString());
}

void TestPythonCode::indentMarkers_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("expected");
    // The brace lines stay in the text at this stage; what lies between them moves in by four
    // blanks per level.
    QTest::newRow("one level") << "def f():\n{\nwait(1)\n}\n" << "def f():\n{\n    wait(1)\n}\n";
    // A brace is a marker only when it stands alone on its line, so the quoted ones change neither
    // the level nor the text.
    QTest::newRow("braces in text are text") << "def f():\n{\nshow(1,\"{\")\nshow(1,\"}\")\n}\n"
                                             << "def f():\n{\n    show(1,\"{\")\n    show(1,\"}\")\n}\n";
    // Two blanks of its own plus four for the level make six.
    QTest::newRow("leading blanks kept") << "if x:\n{\n  a()\n}\n" << "if x:\n{\n      a()\n}\n";
    QTest::newRow("empty level gets pass") << "if x:\n{\n}\n" << "if x:\n{\n    pass\n}\n";
    // A remark is no statement for Python, so a body of remarks alone still needs pass.
    QTest::newRow("comment only gets pass") << "if False:\n{\n#remark\n}\n" << "if False:\n{\n    #remark\n    pass\n}\n";
    // The header b: already fills the outer level, so only the inner one gets pass, at two levels
    // or eight blanks.
    QTest::newRow("nested header counts") << "a:\n{\nb:\n{\n}\n}\n" << "a:\n{\n    b:\n    {\n        pass\n    }\n}\n";
    // The last line also gains the line break it lacked.
    QTest::newRow("empty lines dropped") << "a\n\n\nb" << "a\nb\n";
}

void TestPythonCode::indentMarkers()
{
    QFETCH(QString, input);
    QFETCH(QString, expected);
    // The text is changed in place, so input holds the result from here on.
    PythonCode::indentMarkers(input);
    QCOMPARE(input, expected);
}

void TestPythonCode::files_data()
{
    QTest::addColumn<bool>("withVariables");
    QTest::addColumn<QString>("scripts");  // JSON: [[x, y, stack], ...]
    QTest::addColumn<QString>("expected");
    auto row = [](const char *name, bool vars, const char *scripts, const char *expected) {
        QTest::newRow(name) << vars << QString::fromUtf8(scripts) << QString::fromUtf8(expected);
    };
    const char *header = "from korvanite import *\n";
    row("empty canvas", false, "[]", header);
    // Variables are created at module level with 0.0, so functions can read them before the main
    // code assigns anything.
    row("variables only", true, "[]", "from korvanite import *\nvar_speed = 0.0\nvar_n = 0.0\n");
    row("empty definition", false, R"([[0,0,[["procDef","p","jump",[],[],false]]]])", "from korvanite import *\ndef _jump():\n    pass\n");
    row("empty subtask", false, R"([[0,0,[["sub_task_3","s"]]]])", "from korvanite import *\ndef user_task3():\n    pass\n");
    // Event hats have no function of their own. They share user_task1, which polls their
    // conditions in an endless loop.
    row("empty event", false, R"([[0,0,[["event_sensor_touch","e","1"]]]])",
        "from korvanite import *\ndef user_task1():\n    while True:\n        if touch_event(P1):\n            pass\n");
    // The hat at y 300 comes first in the list, yet the one at y 100 is polled first, so position
    // decides and not list order.
    row("events in position order", false,
        R"([[0,300,[["event_sensor_touch","e2","3"],["controlWait","w","2"]]],
            [0,100,[["event_sensor_touch","e1","2"],["controlWait","w","1"]]]])",
        "from korvanite import *\ndef user_task1():\n    while True:\n"
        "        if touch_event(P2):\n            wait(1)\n        if touch_event(P3):\n            wait(2)\n");
    // A hat without a Python form takes its stack with it: wait(1) is missing from the result, and
    // the other hat is unaffected.
    row("event without form left out", false,
        R"([[0,0,[["event_device_shake","e"],["controlWait","w","1"]]],[0,50,[["event_sensor_touch","t","1"],["controlBreak","b"]]]])",
        "from korvanite import *\ndef user_task1():\n    while True:\n        if touch_event(P1):\n            break\n");
    row("press start", false, R"([[0,0,[["event_press_start","e"],["controlWait","w","1"]]]])",
        "from korvanite import *\ndef user_task1():\n    while True:\n        if False:\n"
        "            #该模块不支持下载模式\n            wait(1)\n");
    // The main code stands at the margin and runs as soon as the file is read, so the functions
    // have to be defined above it; otherwise a call to _jump() would meet an unknown name.
    row("main last at margin", false,
        R"([[0,0,[["main","m"],["controlFor","f","3",[["controlWait","w","1"]]],["sensorReset","r"]]],
            [0,100,[["procDef","p","jump",[],[],false],["controlWait","w","2"]]],
            [0,200,[["sub_task_2","s"],["controlWait","w","3"]]]])",
        "from korvanite import *\ndef _jump():\n    wait(2)\ndef user_task2():\n    wait(3)\n"
        "for i in range(3):\n    wait(1)\nreset_timer()\n");
    // The lists are in the reverse order of their positions, so the row shows that the main script
    // with the greater y, 200 against 10, is the one kept.
    row("later main wins", false, R"([[0,200,[["main","m2"],["controlWait","w","2"]]],[0,10,[["main","m1"],["controlWait","w","1"]]]])",
        "from korvanite import *\nwait(2)\n");
    row("loose stack skipped", false, R"([[0,0,[["controlWait","w","1"]]]])", header);
    // Sub-tasks follow their number and not their position: sub_task_3 lies higher but comes
    // second.
    row("subtasks by number", false, R"([[0,0,[["sub_task_3","a"]]],[0,50,[["sub_task_2","b"]]]])",
        "from korvanite import *\ndef user_task2():\n    pass\ndef user_task3():\n    pass\n");
    // The global line names all variables, although only n is changed here. The parameter _by is
    // local and stays out of it.
    row("definition with globals", true, R"([[0,0,[["procDef","p","inc %n",["by"],[],false],["changeVar:by:","c","n",["getParam","g","by","n"]]]]])",
        "from korvanite import *\nvar_speed = 0.0\nvar_n = 0.0\ndef _inc( _by):\n    global var_speed,var_n\n    var_n += _by\n");
    // global stands ahead of the loop because Python refuses the declaration once the name has
    // been used in the same function.
    row("event task with globals", true, R"([[0,0,[["event_sensor_touch","e","1"],["setVar:to:","s","speed","5"]]]])",
        "from korvanite import *\nvar_speed = 0.0\nvar_n = 0.0\ndef user_task1():\n    global var_speed,var_n\n"
        "    while True:\n        if touch_event(P1):\n            var_speed = 5\n");
    // Assignments at module level already reach the globals, so no declaration is needed.
    row("main has no global", true, R"([[0,0,[["main","m"],["setVar:to:","s","speed","5"]]]])",
        "from korvanite import *\nvar_speed = 0.0\nvar_n = 0.0\nvar_speed = 5\n");
}

void TestPythonCode::files()
{
    QFETCH(bool, withVariables);
    QFETCH(QString, scripts);
    QFETCH(QString, expected);
    // A fresh environment for each row, because rows without variables expect neither assignments
    // nor a global line.
    TestEnv env;
    if (withVariables)
        env.vars = m_env.vars;
    TopScriptList list;
    for (const QJsonValue &entry : json(scripts)) {
        const QJsonArray e = entry.toArray();
        list << TopScript{QPointF(e.at(0).toDouble(), e.at(1).toDouble()), e.at(2).toArray()};
    }
    PythonCode gen;
    gen.setEnvironment(&env);
    const QString text = gen.generate(list);
    // The exact comparison comes first. Equal texts alone would not reveal an expected text that
    // is itself invalid Python, which is why the result is compiled too.
    QCOMPARE(text, expected);
    QCOMPARE(compileError(text), QString());
}

void TestPythonCode::bracesInTextStayText()
{
    PythonCode gen;
    // The braces appear in the middle of a text, alone in a text at the margin and alone in a text
    // inside an if body. Taking any of them for a marker would shift the indentation or lose the
    // character.
    const QString text = gen.generate({script(0, 0, R"([["main","m"],["actionDisplay","d","k_line1","{a} }{"],
        ["ml_set_camera_ip","c","{"],["controlIf","i","x",[["actionDisplay","d","k_line2","}"]]]])")});
    QCOMPARE(text, QString("from korvanite import *\nshow(1,\"{a} }{\")\ncameraIP(\"{\")\nif x:\n    show(2,\"}\")\n"));
}

void TestPythonCode::functionsDeclareGlobals()
{
    // Without the declaration the first assignment inside a def makes the name local, and
    // reading it before (+=) raises UnboundLocalError.
    PythonCode gen;
    gen.setEnvironment(&m_env);
    const QString text = gen.generate({script(0, 0, R"([["sub_task_2","s"],["changeVar:by:","c","n","1"]])")});
    // The value of the declaration shows in the += that follows it, which both reads and writes
    // var_n.
    QVERIFY2(text.contains("def user_task2():\n    global var_speed,var_n\n    var_n += 1\n"), qPrintable(text));
}

void TestPythonCode::unknownBlocksLeaveNoEmptyBody_data()
{
    // In each stack some body ends up without a Python statement, because its blocks yield no text
    // or it holds only a remark. A header without a body is a syntax error, so pass has to fill
    // it.
    QTest::addColumn<QString>("stack");
    QTest::newRow("definition") << R"([["procDef","p","jump",[],[],false],["contentsOfList:","c"]])";
    QTest::newRow("subtask") << R"([["sub_task_2","s"],["proc_code","r","1","2","","x",""]])";
    QTest::newRow("event") << R"([["event_sensor_touch","e","1"],["contentsOfList:","c"]])";
    QTest::newRow("press start") << R"([["event_press_start","e"]])";
    QTest::newRow("if body") << R"([["main","m"],["controlIf","i","x",[["contentsOfList:","c"]]]])";
    QTest::newRow("else body") << R"([["main","m"],["controlIfElse","i","x",[],[["action_stop_r5","s","1","2"]]]])";
    QTest::newRow("loop body") << R"([["main","m"],["controlForever","f",[["debugger","d","a","b"]]]])";
}

void TestPythonCode::unknownBlocksLeaveNoEmptyBody()
{
    QFETCH(QString, stack);
    TestEnv env;  // no variables, so no global line fills the body
    PythonCode gen;
    gen.setEnvironment(&env);
    const QString text = gen.generate({TopScript{QPointF(), json(stack)}});
    QVERIFY2(text.contains("pass\n"), qPrintable(text));
    QCOMPARE(compileError(text), QString());
}

void TestPythonCode::paletteProgramsCompile_data()
{
    QTest::addColumn<int>("type");
    QTest::newRow("type 4") << 4;
    QTest::newRow("type 14") << 14;
    QTest::newRow("type 16") << 16;
    QTest::newRow("image processing") << 0;  // category 22 is on no palette
}

void TestPythonCode::paletteProgramsCompile()
{
    QFETCH(int, type);
    QStringList opcodes;
    // Type 0 stands for no controller: the opcodes then come straight from the catalogue rows,
    // with the category in column 2 and the opcode in column 3.
    if (type) {
        CommandList::instance()->load(type);
        for (const PaletteCategory &category : qAsConst(CommandList::instance()->categories)) {
            for (const QString &opcode : category.opcodes) {
                if (!opcode.startsWith(QLatin1String("separator")))
                    opcodes << opcode;
            }
        }
    } else {
        // The command list is shared and would otherwise still hold the type of the row that ran
        // before.
        CommandList::instance()->load(4);
        for (const QStringList &row : qAsConst(BlockCatalogue::rows())) {
            if (row.size() > 3 && row.at(2) == QLatin1String("22"))
                opcodes << row.at(3);
        }
    }
    QVERIFY(opcodes.size() > 20);

    // Each block with its catalogue defaults: commands and C-blocks go into the main
    // script, reporters into an assignment and an if header, hats start scripts of their own.
    // Appended, not braced: with one element, QJsonArray{inner} is a copy of inner for clang.
    QJsonArray mainStack = QJsonArray() << QJsonArray{"main", "m"};
    TopScriptList scripts;
    int blocks = 0;
    for (const QString &opcode : qAsConst(opcodes)) {
        const QStringList row = BlockCatalogue::findRow(opcode);
        if (row.size() < 4)
            continue;
        const QString shape = row.at(1);
        QJsonArray block{opcode, QStringLiteral("b%1").arg(++blocks)};
        const int slotTotal = slotCount(row.at(0));
        // A slot without a default stays empty, so the handling of blank values is tried as well.
        for (int i = 0; i < slotTotal; ++i)
            block.append(4 + i < row.size() ? row.at(4 + i) : QString());
        const QJsonArray body = QJsonArray() << QJsonArray{"controlWait", "w", "1"};
        if (shape == QLatin1String("c") || shape == QLatin1String("f"))
            block.append(body);
        if (shape == QLatin1String("e")) {
            block.append(body);
            block.append(body);
        }
        if (shape == QLatin1String("r") || shape == QLatin1String("b")) {
            mainStack.append(QJsonArray{"setVar:to:", "s", "speed", block});
            mainStack.append(QJsonArray{"controlIf", "i", block, body});
            mainStack.append(QJsonArray{"actionDisplay", "d", "k_line1", block});
        } else if (shape == QLatin1String("h")) {
            scripts << TopScript{QPointF(0, 100 + blocks), QJsonArray{block, QJsonArray{"controlWait", "w", "1"}}};
        } else if (opcode == QLatin1String("controlBreak")) {
            // Python refuses a break outside a loop, and the main script stands at the margin, so
            // the block is given a loop of its own.
            mainStack.append(QJsonArray{"controlForever", "f", QJsonArray() << block});
        } else {
            mainStack.append(block);
        }
    }
    // The main script may be added after the hats, as generate() places it last in the text
    // whatever its place in the list.
    scripts << TopScript{QPointF(0, 0), mainStack};
    scripts << script(0, 50, R"([["procDef","p","say %s at %n ok %b",["text","line","ok"],[],false],
        ["actionDisplay","d","k_line1",["getParam","g","line","n"]],["setVar:to:","s","n",["getParam","g","ok","b"]]])");

    TestEnv env;
    env.vars = m_env.vars;
    // The hats come from the palette here, so the catalogue's category has to decide which of them
    // are events.
    env.catalogueEvents = true;
    PythonCode gen;
    gen.setEnvironment(&env);
    const QString text = gen.generate(scripts);
    // An empty program would compile too; the line count shows that the blocks did produce text.
    QVERIFY(text.count(QLatin1Char('\n')) > 40);
    QCOMPARE(compileError(text), QString());
}

void TestPythonCode::variablesInFunctionsRun()
{
    PythonCode gen;
    TestEnv env;
    env.vars = m_env.vars;
    env.catalogueEvents = true;
    CommandList::instance()->load(4);
    gen.setEnvironment(&env);
    // The scripts change the variables from a procedure, the main code, a sub-task and an event
    // hat, so a missing global line would show up as an exception or a wrong final number.
    const QString program = gen.generate({
        script(0, 0, R"([["procDef","p","step %n by %s",["times","label"],[],false],
            ["controlFor","f",["getParam","g","times","n"],[["changeVar:by:","c","n","1"]]],
            ["actionDisplay","d","k_line1",["readVariable","v","n"]],
            ["setVar:to:","s","speed",["+","a",["readVariable","v","speed"],["getParam","g","times","n"]]]])"),
        script(0, 100, R"([["main","m"],["call","c","step %n by %s","3","a \"b\" \\"],
            ["controlIf","i",["<","l",["readVariable","v","n"],"5"],[["changeVar:by:","c","n","10"]]],
            ["actionDisplay","d","k_line2","{done}"]])"),
        script(0, 200, R"([["sub_task_2","s"],["changeVar:by:","c","speed","1"],["controlIf","i",["sensorTouch","t","1"],[]]])"),
        script(0, 300, R"([["event_sensor_touch_pro","e","1"],["changeVar:by:","c","n","100"]])"),
    });
    // The driver below starts user_task1 by name, so the event hat must have produced it.
    QVERIFY2(program.contains("user_task1"), qPrintable(program));

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QCOMPARE(writeStubModule(dir.path(), program), QString());
    // The main code runs at import; then the sub-task once and the polling loop briefly on
    // a thread (it never ends by itself), reporting any exception.
    const QString driver = program + QStringLiteral(
        "import threading, time, sys\n"
        "_errors = []\n"
        "threading.excepthook = lambda a: _errors.append(repr(a.exc_value))\n"
        "user_task2()\n"
        "threading.Thread(target=user_task1, daemon=True).start()\n"
        "time.sleep(0.3)\n"
        "if _errors:\n"
        "    print(_errors); sys.exit(3)\n"
        "print('n=%g speed=%g' % (var_n, var_speed))\n");
    QByteArray output;
    // With "-" Python reads the program from standard input and searches the working directory for
    // modules, so korvanite.py is found in dir.
    const int code = runPython({"-"}, driver.toUtf8(), &output, dir.path());
    QVERIFY2(code == 0, qPrintable(QString::fromUtf8(output) + "\n---\n" + program));
    // step(3) adds 3 to n and speed; n < 5 adds 10; the sub-task adds 1 to speed.
    QVERIFY2(output.trimmed() == "n=13 speed=4", output.constData());
}

QTEST_MAIN(TestPythonCode)
#include "tst_pythoncode.moc"
