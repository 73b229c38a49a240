/*
 * Runs the block-to-C generator on scripts written as JSON arrays and compares the C text with
 * exact expected strings. The tests go from small parts to whole programs: single expressions and
 * menu lookups first, then one block through statement(), then complete canvases through
 * generate(), which also orders, wraps and indents the output. Variable names and event hats reach
 * the generator through a small environment stub set before generating. The last test gives a
 * large generated program to the ARM compiler, so the text is also checked against the firmware
 * headers. Menu tables must be set up before any of this runs.
 */
#include "codegen/CodeGen.h"
#include "codegen/blockCode.h"

#include "args/MenuTable.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonValue>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using code_gen::TopScript;
using code_gen::TopScriptList;

namespace {

// Stands in for the program's variable list and event rules. The generator gets a pointer to it,
// so in each test the environment is declared before the generator and therefore outlives it.
class TestEnv : public code_gen::GenEnvironment
{
public:
    // Order matters: variableCodeNames() returns the code names in this order, and variablesOnly()
    // expects the declarations to follow it, unsorted.
    QList<QPair<QString, QString>> vars;  // name, code name
    QStringList variableCodeNames() const override
    {
        QStringList names;
        for (const auto &v : vars)
            names << v.second;
        return names;
    }
    QString variableCodeName(const QString &name) const override
    {
        // Linear search in which the first match wins, so a second entry with the same name would
        // never be reached.
        for (const auto &v : vars) {
            if (v.first == name)
                return v.second;
        }
        // An empty string stands for an unknown variable. The "unknown var" row relies on it:
        // setting "nobody" writes no statement at all.
        return QString();
    }
    // The prefix alone decides, so an opcode counts as an event even if the generator has no C
    // text for it. eventHatWithoutCForm() depends on that.
    bool isEventOpcode(const QString &opcode) const override { return opcode.startsWith(QLatin1String("event_")); }
};

// Parses a script literal. The outermost value must be an array, because array() returns an empty
// one for an object and the test would then run on no blocks.
QJsonArray json(const char *text)
{
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(QByteArray(text), &error);
    // A typing mistake in a literal aborts the whole run here, instead of showing up later as a
    // puzzling difference in generated text.
    if (error.error != QJsonParseError::NoError)
        qFatal("bad test JSON: %s", text);
    return doc.array();
}

// Builds one canvas script: the position of its top block and its blocks as a JSON array, each
// block being [opcode, id, arguments...].
TopScript script(double x, double y, const char *stack)
{
    return TopScript{QPointF(x, y), json(stack)};
}

}  // namespace

// Qt Test runs the private slots in declaration order. A slot ending in _data is not a test
// itself: it fills the table for the slot of the same name, which then runs once per row.
class TestCodeGen : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this slot once before the first test, so the menu tables are ready for the
    // lookups that turn menu keys into indexes and constants.
    void initTestCase() { MenuTable::init(); }

    void expression_data();
    void expression();
    void formatCall();
    void indentBraces_data();
    void indentBraces();
    void menuIndexMissing();
    void lookups();
    void sortByPosition();

    void statements_data();
    void statements();
    void wrongCountIsHandledByModule();

    void emptyCanvas();
    void variablesOnly();
    void laterMainWins();
    void looseStackNotWritten();
    void writesScript_data();
    void writesScript();
    void eventScripts();
    void eventHatWithoutCForm();
    void procedureBeforeMain();
    void subtasksLast();

    void customBlockTextParameter();
    void displayTextEscapes_data();
    void displayTextEscapes();

    void compilesForCortexM3();

private:
    // Shared by the two event tests. The other tests that need an environment build their own.
    TestEnv m_env;  // no variables; event hats are the "event_" opcodes
};

void TestCodeGen::expression_data()
{
    QTest::addColumn<QJsonValue>("value");
    QTest::addColumn<QString>("expected");
    // Integers are trimmed and lose their leading zeros, since C would read 012 as octal 10 rather
    // than 12.
    QTest::newRow("leading zeros and blanks") << QJsonValue(" 012 ") << "12";
    QTest::newRow("decimal stays") << QJsonValue("1.50") << "1.50";
    QTest::newRow("empty") << QJsonValue("") << "0";
    // Slots carry their values as strings or nested arrays. A bare JSON number is neither and
    // gives the same 0 as an empty slot.
    QTest::newRow("json number") << QJsonValue(5) << "0";
    QTest::newRow("identifier") << QJsonValue("P1") << "P1";
    QTest::newRow("signed") << QJsonValue("-007") << "-7";
    // 99999999999 is above the 32-bit maximum of 2147483647, so a conversion through int would
    // fail. The digits must come through unchanged.
    QTest::newRow("beyond int") << QJsonValue("99999999999") << "99999999999";
    QTest::newRow("plus sign") << QJsonValue("+05") << "5";
    QTest::newRow("sign alone") << QJsonValue("-") << "-";
    QTest::newRow("inner blank") << QJsonValue("1 2") << "1 2";
    // QChar::isDigit() accepts these characters as digits although C does not. The row and the one
    // below pin that only ASCII digits are normalised and other text passes unchanged.
    QTest::newRow("non-ASCII digits") << QJsonValue(QString::fromUtf8("\u0663\u0664")) << QString::fromUtf8("\u0663\u0664");
    QTest::newRow("fullwidth digit") << QJsonValue(QString::fromUtf8("\uff17")) << QString::fromUtf8("\uff17");
    // json() returns the outer array, so the reporter is wrapped once more and taken out with
    // at(0). A nested block becomes a bare call without a semicolon, ready to sit inside another
    // expression.
    QTest::newRow("reporter") << QJsonValue(json(R"([["dataRandom","r","1","10"]])").at(0)) << "random_number(1,10)";
}

void TestCodeGen::expression()
{
    QFETCH(QJsonValue, value);
    QFETCH(QString, expected);
    blockCode gen;
    QCOMPARE(gen.expression(value), expected);
}

// The last argument chooses between a statement, ending in a semicolon and line feed, and a bare
// call that can be nested. Arguments are cleaned on the way: " 90" comes out as 90.
void TestCodeGen::formatCall()
{
    blockCode gen;
    QCOMPARE(gen.formatCall("f", QJsonArray(), true), QString("f();\n"));
    QCOMPARE(gen.formatCall("f", QJsonArray(), false), QString("f()"));
    QCOMPARE(gen.formatCall("set_servo_angle", QJsonArray{"S1", " 90", "500"}, true), QString("set_servo_angle(S1,90,500);\n"));
}

void TestCodeGen::indentBraces_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("expected");
    // Four spaces are added per open brace, and the last line gains a line feed even if the input
    // had none.
    QTest::newRow("one level") << "a{\nb\n}" << "a{\n    b\n}\n";
    // A line that both closes and opens a block leaves the depth as it was, so "} else {" is
    // printed at the depth of the body, four spaces in.
    QTest::newRow("else line keeps depth") << "if(x)\n{\na;\n} else {\nb;\n}\n" << "if(x)\n{\n    a;\n    } else {\n    b;\n}\n";
    // Surplus closing braces are carried over, not reset to zero. Two of them bring the depth to
    // -2 and the later opening brace only to -1, so b gets no indent.
    QTest::newRow("surplus closing") << "}\n}\na\n{\nb\n" << "}\n}\na\n{\nb\n";
    QTest::newRow("empty lines dropped") << "a\n\n\nb" << "a\nb\n";
}

void TestCodeGen::indentBraces()
{
    QFETCH(QString, input);
    QFETCH(QString, expected);
    // Rewrites the string in place, so the fetched copy of the input is what gets compared
    // afterwards.
    CodeGen::indentBraces(input);
    QCOMPARE(input, expected);
}

void TestCodeGen::menuIndexMissing()
{
    // The expected warning has to be announced before the call that prints it. Qt Test also fails
    // the test if the message never appears, so the warning itself is being checked.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("not found menu item"));
    QCOMPARE(CodeGen::menuIndex("pitch", "no-such-note"), -1);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("not found menu "));
    QCOMPARE(CodeGen::menuIndex("no-such-menu", "x"), -1);
    // Indexes count from zero, so the third line is 2. The display blocks write one more than
    // that: k_line1 becomes show(1,...).
    QCOMPARE(CodeGen::menuIndex("lines", "k_line3"), 2);
}

// Unlike menuIndex() with its -1, these lookups fall back to a usable value: an unlisted colour
// becomes white, an unknown buzzer group 0 and an unknown animal sound 5. The generated call
// therefore still has a valid argument.
void TestCodeGen::lookups()
{
    QCOMPARE(CodeGen::colorName("#ff0000"), QString("color_red"));
    QCOMPARE(CodeGen::colorName("#123456"), QString("color_white"));
    QCOMPARE(CodeGen::colorNameK7("#123456"), QString("color_white_k7"));
    QCOMPARE(CodeGen::ledSymbolName("20"), QString("LED_symbol_A"));
    QCOMPARE(CodeGen::buzzerSoundIndex("k_alarm", "k_fire_engine"), 3);
    QCOMPARE(CodeGen::buzzerSoundIndex("k_music", "k_castle_sky"), 2);
    QCOMPARE(CodeGen::buzzerSoundIndex("nothing", "k_castle_sky"), 0);
    QCOMPARE(CodeGen::soundIndex("k_animal", "no-such-animal"), 5);
    QCOMPARE(CodeGen::soundIndex("elsewhere", "k_pressKey"), 46);
    QCOMPARE(CodeGen::codeConstant("k_images_pig"), 20);
    // The language object starts in English: greetings use their English recordings.
    QCOMPARE(CodeGen::soundIndex("k_hello", "k_bye"), 58);
    QCOMPARE(CodeGen::soundIndexPro("k_hello", "k_bye"), 5);
}

// The order is top to bottom, then left to right: y is compared first and x only decides between
// equal y values. So (10,50) and (30,50) both come before (0,100), despite its smaller x.
void TestCodeGen::sortByPosition()
{
    TopScriptList list{script(0, 100, "[]"), script(30, 50, "[]"), script(10, 50, "[]")};
    CodeGen::sortByPosition(list);
    QCOMPARE(list.at(0).position, QPointF(10, 50));
    QCOMPARE(list.at(1).position, QPointF(30, 50));
    QCOMPARE(list.at(2).position, QPointF(0, 100));
}

// Each row holds one block and the C text that statement() returns for it. The text is not
// indented yet, as that happens later for the whole program. An empty expected string means that
// the block writes nothing.
void TestCodeGen::statements_data()
{
    QTest::addColumn<QString>("block");
    QTest::addColumn<QString>("expected");
    auto row = [](const char *name, const char *block, const char *expected) {
        QTest::newRow(name) << QString::fromUtf8(block) << QString::fromUtf8(expected);
    };
    // control, operators, maths, variables
    row("if empty", R"(["controlIf","i","x",[]])", "if(x)\n{\n}\n");
    // An empty slot becomes 0, as in expression(), so the condition stays valid C.
    row("if empty slot", R"(["controlIf","i","",[]])", "if(0)\n{\n}\n");
    row("if else", R"(["controlIfElse","i",["<","o","1","2"],[["controlBreak","b"]],[["controlBreak","c"]]])",
        "if((1 < 2))\n{\nbreak;\n}\nelse\n{\nbreak;\n}\n");
    // An empty else branch drops the whole else part, while an empty if body keeps its braces, as
    // the first row shows.
    row("if else empty", R"(["controlIfElse","i","c",[["controlBreak","b"]],[]])", "if(c)\n{\nbreak;\n}\n");
    // The repeat count is copied as it stands, blank included, unlike the arguments that
    // formatCall() trims.
    row("for untrimmed", R"(["controlFor","f"," 5",[]])", "for(int i=0;i< 5;++i)\n{\n}\n");
    row("until plain", R"(["controlUntil","u","x",[]])", "while(!(0))\n{\n}\n");
    row("wait until", R"(["controlWaitUntil","u","x"])", "while(!(0))\n{\n}\n");
    row("forever", R"(["controlForever","f",[["controlWait","w","1"]]])", "while(1)\n{\nwait(1);\n}\n");
    row("not", R"(["!","n",["readVariable","v","speed"]])", "(!var_speed)");
    row("and nested", R"(["&&","a",["<","l","1","2"],"b"])", "((1 < 2) && b)");
    row("mathOp", R"(["math_mathOp","m","k_sqrt","9"])", "math_sqrt(9)");
    row("mathOp outside", R"(["math_mathOp","m","k_nothing","9"])", "");
    row("setVar random", R"(["setVar:to:","s","speed",["dataRandom","r","1","10"]])", "var_speed = random_number(1,10);\n");
    row("changeVar", R"(["changeVar:by:","s","speed","2"])", "var_speed += 2;\n");
    row("unknown var", R"(["setVar:to:","s","nobody","2"])", "");
    row("raw code", R"(["proc_code","r","100","50","","x = 1;",""])", "x = 1;\n");
    // The code text is the fourth of five arguments. With any other count the position cannot be
    // relied on, and this row expects nothing to be written.
    row("raw code count", R"(["proc_code","r","x = 1;"])", "");
    row("unmapped opcode", R"(["contentsOfList:","c","x"])", "");
    row("no C entry", R"(["debugger","d","a","b"])", "");
    row("true", R"(["true","t"])", "true");
    // hats
    row("main", R"(["main","m"])", "void user_main()\n{\n");
    // A hat opens its brace but does not close it. generate() adds the body and the closing brace,
    // so the text of a hat alone is deliberately unbalanced.
    row("subtask", R"(["sub_task_2","s"])", "void user_task2()\n{\n");
    row("touch event", R"(["event_sensor_touch","e","2"])", "if(touch_event(P2))\n{\n");
    // motion, servos, patrol
    row("move", R"(["action_move","m","1","2","k_direction_up","60"])", "move(move_forward,60);\n");
    // An unlisted direction turns into 0 and the call is still written, whereas a wrong number of
    // arguments, as in "stop_move count", removes the statement.
    row("move bad dir", R"(["action_move","m","1","2","k_up","50"])", "move(0,50);\n");
    row("move_time", R"(["action_move_time","m","1","2","k_direction_down","60","2"])", "move_time(move_backward,60,2);\n");
    // Only the second and fourth arguments, the speeds 50 and -50, reach the call. The motor
    // numbers 1 and 2 are dropped.
    row("motor two k7", R"(["action_motor_two_k7","m","1","50","2","-50"])", "set_dual_motor_k7(50,-50);\n");
    row("stop all", R"(["actionStopMotor","m","k_all"])", "off_motor(MotorAll);\n");
    row("stop A", R"(["actionStopMotor","m","A"])", "off_motor(A);\n");
    row("stop_move", R"(["action_stop_move","m","1","2"])", "stop_move();\n");
    // Speed first, then the heading, the order the runtime takes.
    row("mecanum move", R"(["action_mecanum_wheel_move","m","40","90"])", "mecanum_wheel_ctrl(40,90);\n");
    row("stop_move count", R"(["action_stop_move","m","1"])", "");
    row("servo all", R"(["actionSteeringengine","s","k_all","50","90"])", "set_servo_angle(S_ALL,50,90);\n");
    row("servo 19", R"(["actionSteeringengine","s","19","50","90"])", "set_servo_angle(0,50,90);\n");
    row("patrol turn", R"(["patrollineTurn","p","k_middle","30","30"])", "patrol_turn(turn_center,30,30);\n");
    row("patrol road", R"(["patrollineInterroad","p","k_T_intersection","30","1"])", "patrol_road(intersection_T,30,1);\n");
    // Each argument here equals its own position from 0 to 12, so the expected call shows directly
    // which are kept: 0, 2, 4 and 6 are left out.
    row("omni single", R"(["patrolline_omni_single_init_std","p","0","1","2","3","4","5","6","7","8","9","10","11","12"])",
        "patrol_omni_wheel_single_init(1,3,5,7,8,9,10,11,12);\n");
    row("integ init", R"(["patrolline_init_integ_gray_pro","p","1","2","3","4","5"])", "patrol_integrated_initialization(1,2,3,4);\n");
    row("environment", R"(["patrollineEnvironment","p"])", "patrol_ambient_detection();\n");
    row("environment arg", R"(["patrollineEnvironment","p","1"])", "");
    row("start sensor", R"(["patrollineStartmotorSensor","p","30","30","3","<","500"])", "start_motor_sensor(30,30,P3,compare_less_than,500);\n");
    // lights, sound, displays
    row("emoticon", R"(["action_led_emoticon_pro","e","k_emoticon_smile","1","2"])", "display_emotion(P1,P2,LED_emoji_smile);\n");
    // The port comes last in the block but first in the call. Symbol codes are not the characters
    // themselves: 10 gives LED_symbol_0, and lookups() has 20 giving A.
    row("symbol", R"(["action_led_symbol_so","e","10","3"])", "display_symbol(P3,LED_symbol_0);\n");
    row("light on", R"(["actionLight","l","2","k_on"])", "set_light(P2,switch_on);\n");
    // Only k_on switches the light on. Both other values tested, the listed k_down and an
    // arbitrary x, give switch_off.
    row("light off", R"(["actionLight","l","2","k_down"])", "set_light(P2,switch_off);\n");
    row("light other", R"(["actionLight","l","2","x"])", "set_light(P2,switch_off);\n");
    row("buzzer alarm", R"(["action_buzzer_r5","b","k_alarm","k_fire_engine"])", "beep_play(2,3);\n");
    row("buzzer music", R"(["action_buzzer_r5","b","k_music","k_castle_sky"])", "beep_play(1,2);\n");
    row("buzzer note", R"(["action_buzzer_note_r5","b","C5","1/8"])", "beep_tone(1,1);\n");
    // The colour is split into hexadecimal pairs: FF is 255, 80 is 128 and 00 is 0. Text that is
    // no such colour, as in the next row, gives black, not a missing call.
    row("color led", R"(["action_color_led","c","1","#FF8000"])", "set_RGB(P1,255,128,0);\n");
    row("color led bad", R"(["action_color_led","c","1","red"])", "set_RGB(P1,0,0,0);\n");
    row("led picture", R"(["action_led_custom_pro","c","0x01,0x02","1"])", "display_custom(P1,(LedMaritx){{0x01,0x02}});\n");
    row("main light", R"(["action_main_light_k7","c","#123456"])", "set_control_light_k7(color_white_k7);\n");
    row("play record count", R"(["action_play_record","c","1"])", "");
    row("tube clear", R"(["","c","4"])", "off_digital_tube(P4);\n");
    row("display plain", R"(["actionDisplay","d","k_line1","hello"])", "show(1,\"hello\");\n");
    // A plain text is written as the string itself, but a reporter is a number known only at run
    // time. It is passed through "%.2f", and the cast to float makes the argument match the format
    // whatever type the reporter returns.
    row("display reporter", R"(["actionDisplay","d","k_line2",["readVariable","v","speed"]])", "show(2,\"%.2f\",(float)var_speed);\n");
    row("sound so", R"(["action_sound_so","s","k_animal","k_duck"])", "play_sound(sound_duck);\n");
    // sensors and AI
    row("light sensor", R"(["sensorLight","s","3"])", "get_ambient_light(P3)");
    // A port outside the known ones becomes 0, not P13, which would be an undeclared name in C.
    row("light sensor bad port", R"(["sensorLight","s","13"])", "get_ambient_light(0)");
    row("button", R"(["sensorButton","s","k_left_button"])", "button_pressed(key_left)");
    row("integ detect", R"(["sensor_integ_gray_detect_pro","s","1","2","k_white_line"])", "integrated_grayscale_detected(2,white_line)");
    row("encoder", R"(["sensor_motor_encoder_std","s","1"])", "(int)motor_encoder(1)");
    row("timer", R"(["sensorTimer","s"])", "timer()");
    row("reset", R"(["sensorReset","s"])", "reset_timer();\n");
    // The inner reporter is generated first and placed in the comparison. The outer parentheses
    // let the result be nested in a larger condition.
    row("image bool", R"(["advance_image_reco_bool","s",["advance_image_reco","r","2"],"k_images_apple"])", "((int)(get_AI_image(P2)) == AI_image_apple)");
    row("emotion default", R"(["pi_emotion_item","s",["pi_emotion_reco_result","r"],"x"])", "((int)(pi_emotion_reco_result()) == pi_emotion_angry)");
    row("face name", R"(["pi_face_reg_strat","s","1","face1","3"])", "pi_face_reg_strat(1,\"face1\",3);\n");
    row("face name quoted", R"(["pi_face_reg_strat","s","1","a\"b\\","3"])", "pi_face_reg_strat(1,\"a\\\"b\\\\\",3);\n");
    row("digital out", R"(["advanceMathOutput","s","1","k_on"])", "set_digital_output(P1,switch_on);\n");
    // controller modules
    row("f7 touch", R"(["sensor_touch_f7","s","3"])", "touch_switch_pressed(P3)");
    row("f7 custom", R"(["action_led_custom_f7","s","0x01","2"])", "display_custom(2,(LedMaritx){{0x01}});\n");
    row("f7 volume", R"(["sensor_volume_f7","s"])", "get_sound_volume()");
    row("f7 volume count", R"(["sensor_volume_f7","s","1"])", "");
    row("ai light", R"(["ai_light","s","1","k_on"])", "AI_set(1,127,2);\n");
    row("ai crosswalk 2", R"(["ai_patrol_road1","s","k_crosswalk_2","30","1"])", "patr_road1(0,30,1);\n");
    row("ai crosswalk 1", R"(["ai_patrol_road1","s","k_crosswalk_1","30","1"])", "patr_road1(1,30,1);\n");
    row("ai card", R"(["ai_card_recognition_r4","s","2"])", "AI_read_value(2,1)");
    row("r4 beep", R"(["looks_beep_r4","s","C5","1/4"])", "beep_play(1,2);\n");
    // The choice k_all is sent as 0, while a single LED keeps its own number, as the next row
    // shows with 4.
    row("r4 led all", R"(["looks_integrated_led_r4","s","1","k_all","1","2","3"])", "set_rgb_led_module(1,0,1,2,3);\n");
    row("r4 led one", R"(["looks_integrated_led_r4","s","1","4","1","2","3"])", "set_rgb_led_module(1,4,1,2,3);\n");
    row("r4 image item", R"(["sensing_image_reco_item_r4","s",["sensing_image_reco_r4","r","2"],"x","k_images_up"])", "((int)(get_AI_image(2)) == AI_image_up)");
    // Arguments equal their positions again, this time from 0 to 8, and only 2, 5, 7 and 8 are
    // passed on.
    row("r4 init", R"(["patrolline_init_integ_gray_r4","s","0","1","2","3","4","5","6","7","8"])", "patrol_integrated_init_r4(2,5,7,8);\n");
    row("r4 touch switch", R"(["sensing_touch_switch_r4","s","1"])", "touch_button(1)");
    row("r2 move", R"(["action_move_r2","s","1","2","k_direction_up","40"])", "move(move_forward,40);\n");
    row("r2 double cycles", R"(["action_move_double_cycles_r2","s","0","1","2","3","4"])", "move_double_cycles(1,3,4);\n");
    row("r2 stop all", R"(["action_stopmoto_r2","s","k_all"])", "off_motor(MotorAll);\n");
    row("r2 stop A", R"(["action_stopmoto_r2","s","A"])", "off_motor(A);\n");
    row("r2 text", R"(["action_dispaly_text_r2","s","say \"hi\" \\"])", "display_text(\"say \\\"hi\\\" \\\\\");\n");
    row("r2 line", R"(["action_display_line_r2","s","k_line2","ok"])", "display_line(2,\"ok\");\n");
    row("r2 line reporter", R"(["action_display_line_r2","s","k_line1",["sensor_touch_r2","t","1"]])", "display_line(1,\"%.2f\",(float)touch_switch_pressed(1));\n");
    row("r2 event", R"(["event_sensor_touch_r2","s","1"])", "if(touch_switch_pressed(1))\n{\n");
    row("f7 page falls through", R"(["action_play_page_f7","s","1"])", "");
    // custom blocks
    row("proc header", R"(["procDef","p","forward %n steps %b",["speed","fast"],[],false])", "void _forward(float _speed,bool _fast)\n{\n");
    // The function is named after the first word of the label, with an underscore in front. The
    // header row and the call must derive it alike, or the C program would call an undeclared
    // function.
    row("proc call", R"(["call","c","forward %n steps %b","50","1"])", "_forward(50,1);\n");
    row("proc no params", R"(["procDef","p","jump",[],[],false])", "void _jump()\n{\n");
    row("proc call plain", R"(["call","c","jump"])", "_jump();\n");
    row("param", R"(["getParam","g","speed","n"])", "_speed");
}

void TestCodeGen::statements()
{
    QFETCH(QString, block);
    QFETCH(QString, expected);
    QJsonParseError error;
    const QJsonArray array = QJsonDocument::fromJson(block.toUtf8(), &error).array();
    QCOMPARE(error.error, QJsonParseError::NoError);
    TestEnv env;
    // The one known variable. Rows using "speed" expect var_speed, and a row with another name
    // tests the unknown case.
    env.vars = {{"speed", "var_speed"}};
    blockCode gen;
    gen.setEnvironment(&env);
    QCOMPARE(gen.statement(array), expected);
}

// The return value tells whether the module took the block, not whether it wrote something. True
// with an empty text means handled but nothing to write; false must leave the text untouched so
// that the caller can go on with it.
void TestCodeGen::wrongCountIsHandledByModule()
{
    blockCode gen;
    QString text = "untouched";
    QVERIFY(gen.moduleStatement(2486, QJsonArray{"1", "2"}, text));
    QCOMPARE(text, QString());
    text = "untouched";
    QVERIFY(!gen.moduleStatement(2473, QJsonArray{"1"}, text));
    QCOMPARE(text, QString("untouched"));
}

void TestCodeGen::emptyCanvas()
{
    blockCode gen;
    // Works without an environment too: the include line and a blank line are written even for an
    // empty canvas.
    QCOMPARE(gen.generate({}), QString("#include \"korvanite.h\"\n\n"));
}

void TestCodeGen::variablesOnly()
{
    TestEnv env;
    env.vars = {{"b", "var_b"}, {"a", "var_a"}};
    blockCode gen;
    gen.setEnvironment(&env);
    QCOMPARE(gen.generate({}), QString("#include \"korvanite.h\"\nfloat var_b = 0.0;\nfloat var_a = 0.0;\n\n"));
}

void TestCodeGen::laterMainWins()
{
    blockCode gen;
    // The list order is the reverse of the canvas order. After sorting, the script at y 10 comes
    // first and the one at y 200 last, so wait(2) shows that canvas position decides and that only
    // one user_main is written.
    const QString text = gen.generate({script(0, 200, R"([["main","m2"],["controlWait","w","2"]])"),
                                       script(0, 10, R"([["main","m1"],["controlWait","w","1"]])")});
    QCOMPARE(text, QString("#include \"korvanite.h\"\n\nvoid user_main()\n{\n    wait(2);\n}\n"));
}

void TestCodeGen::looseStackNotWritten()
{
    blockCode gen;
    QCOMPARE(gen.generate({script(0, 0, R"([["controlWait","w","1"]])")}), QString("#include \"korvanite.h\"\n\n"));
}

void TestCodeGen::writesScript_data()
{
    QTest::addColumn<QString>("opcode");
    QTest::addColumn<bool>("written");
    QTest::newRow("main") << "main" << true;
    QTest::newRow("custom block") << "procDef" << true;
    QTest::newRow("first sub-task") << "sub_task_1" << true;
    QTest::newRow("last sub-task") << "sub_task_15" << true;
    // Sub-tasks run from 1 to 15. Number 16 and the bare name look similar but are not hats the
    // generator writes.
    QTest::newRow("sub-task beyond") << "sub_task_16" << false;
    QTest::newRow("sub-task without number") << "sub_task" << false;
    QTest::newRow("event hat") << "event_sensor_touch" << true;
    QTest::newRow("loose statement") << "controlWait" << false;
}

// The canvas hands the generator only the scripts this rule names: each one the rule
// leaves out must add nothing to the program, each one it names must be written.
void TestCodeGen::writesScript()
{
    QFETCH(QString, opcode);
    QFETCH(bool, written);
    TestEnv env;
    blockCode gen;
    gen.setEnvironment(&env);
    QCOMPARE(gen.writesScript(opcode), written);
    // The opcode under test becomes the hat of a tiny script. The 7 serves as a marker: wait(7)
    // appears in the program only if the script's body was written.
    const QString stack = QStringLiteral(R"([["%1","h"],["controlWait","w","7"]])").arg(opcode);
    const QString text = gen.generate({TopScript{QPointF(), json(stack.toUtf8().constData())}});
    QCOMPARE(text.contains(QLatin1String("wait(7)")), written);
}

void TestCodeGen::eventScripts()
{
    blockCode gen;
    gen.setEnvironment(&m_env);
    // All event hats share one polling loop in user_task1, each as an if inside while(1). They
    // follow canvas order, so the hat at y 100 is tested before the one at y 300 although it is
    // listed second.
    const QString text = gen.generate({script(0, 300, R"([["event_sensor_touch","e2","3"],["controlWait","w","2"]])"),
                                       script(0, 100, R"([["event_sensor_touch","e1","2"],["controlWait","w","1"]])")});
    QCOMPARE(text, QString("#include \"korvanite.h\"\n\n"
                           "void user_task1()\n{\n    while(1)\n    {\n"
                           "        if(touch_event(P2))\n        {\n            wait(1);\n        }\n"
                           "        if(touch_event(P3))\n        {\n            wait(2);\n        }\n"
                           "    }\n}\n"));
}

void TestCodeGen::eventHatWithoutCForm()
{
    // An event hat the C table lacks must not close the polling loop early.
    blockCode gen;
    gen.setEnvironment(&m_env);
    // The body disappears together with the hat: without a condition, wait(1) would run on every
    // pass of the loop.
    const QString text = gen.generate({script(0, 0, R"([["event_device_shake","e"],["controlWait","w","1"]])")});
    QCOMPARE(text, QString("#include \"korvanite.h\"\n\nvoid user_task1()\n{\n    while(1)\n    {\n    }\n}\n"));
}

void TestCodeGen::procedureBeforeMain()
{
    blockCode gen;
    // The custom block lies below main on the canvas, yet its prototype and body are written
    // first, because C needs a declaration before the call in user_main.
    const QString text = gen.generate({script(0, 0, R"([["main","m"],["call","c","jump"]])"),
                                       script(0, 100, R"([["procDef","p","jump",[],[],false],["controlWait","w","1"]])")});
    QCOMPARE(text, QString("#include \"korvanite.h\"\nvoid _jump();\n\nvoid _jump()\n{\n    wait(1);\n}\n"
                           "void user_main()\n{\n    _jump();\n}\n"));
}

void TestCodeGen::subtasksLast()
{
    blockCode gen;
    // Sub-tasks are ordered by number, not position: 3 lies above 2 and both lie above main, but
    // the program has main, then task 2, then task 3.
    const QString text = gen.generate({script(0, 0, R"([["sub_task_3","s3"]])"), script(0, 50, R"([["sub_task_2","s2"]])"),
                                       script(0, 100, R"([["main","m"]])")});
    QCOMPARE(text, QString("#include \"korvanite.h\"\n\nvoid user_main()\n{\n}\nvoid user_task2()\n{\n}\nvoid user_task3()\n{\n}\n"));
}

void TestCodeGen::customBlockTextParameter()
{
    blockCode gen;
    // %s makes the parameter a const char*, and a text passed in the call is quoted and escaped.
    // Its percent sign stays single here, while displayTextEscapes() expects text written straight
    // into a display call to have it doubled.
    const QString text = gen.generate({script(0, 0, R"([["procDef","p","go %s then %n",["text","speed"],[],false]])"),
                                       script(0, 100, R"([["main","m"],["call","c","go %s then %n","say \"x\" 100%","5"]])")});
    QVERIFY2(text.contains("void _go(const char* _text,float _speed);\n"), qPrintable(text));
    QVERIFY2(text.contains("void _go(const char* _text,float _speed)\n{\n"), qPrintable(text));
    QVERIFY2(text.contains("    _go(\"say \\\"x\\\" 100%\",5);\n"), qPrintable(text));
}

void TestCodeGen::displayTextEscapes_data()
{
    QTest::addColumn<QString>("block");
    QTest::addColumn<QString>("expected");
    // Display calls treat the text as a printf format, so a literal percent must be doubled. Left
    // single, "%d" would read an argument that was never passed.
    QTest::newRow("show percent") << R"(["actionDisplay","d","k_line1","100% \"ok\" %d"])" << "show(1,\"100%% \\\"ok\\\" %%d\");\n";
    QTest::newRow("r2 text percent") << R"(["action_dispaly_text_r2","s","50%"])" << "display_text(\"50%%\");\n";
    QTest::newRow("r2 line percent") << R"(["action_display_line_r2","s","k_line3","%s"])" << "display_line(3,\"%%s\");\n";
    // JSON turns \n into a real line feed. It has to be written as an escape again, since a C
    // string literal cannot run over the end of a line.
    QTest::newRow("line feed") << R"(["actionDisplay","d","k_line1","a\nb"])" << "show(1,\"a\\nb\");\n";
}

void TestCodeGen::displayTextEscapes()
{
    QFETCH(QString, block);
    QFETCH(QString, expected);
    blockCode gen;
    QCOMPARE(gen.statement(QJsonDocument::fromJson(block.toUtf8()).array()), expected);
}

void TestCodeGen::compilesForCortexM3()
{
    // Searches the PATH and gives an empty string if nothing is found. The test is then skipped,
    // so machines without the cross compiler can still run the rest.
    const QString compiler = QStandardPaths::findExecutable("arm-none-eabi-gcc");
    if (compiler.isEmpty())
        QSKIP("arm-none-eabi-gcc is not installed");

    TestEnv env;
    // The raw code block further down uses var_n directly, so this code name must match the text
    // there or the program will not compile.
    env.vars = {{"speed", "var_speed"}, {"n", "var_n"}};
    blockCode gen;
    gen.setEnvironment(&env);
    // One program that mixes a custom block, main, three event hats and a sub-task. The hats end
    // up in user_task1, so the sub-task with number 2 gets a function of its own.
    const TopScriptList scripts{
        script(0, 0, R"([["procDef","p","say %s at %n ok %b",["text","line","ok"],[],false],
            ["actionDisplay","d","k_line1",["getParam","g","line","n"]],
            ["controlIf","i",["getParam","g","ok","b"],[["actionDisplay","d","k_line2","100% \"done\" \\ %d"]]]])"),
        script(0, 100, R"([["main","m"],
            ["setVar:to:","s","speed",["dataRandom","r","1","10"]],
            ["call","c","say %s at %n ok %b","50% \"q\" \\","2","1"],
            ["controlFor","f","3",[["action_move","m","1","2","k_direction_up",["readVariable","v","speed"]],
                                   ["controlWait","w","0.5"]]],
            ["controlIfElse","i",["&&","a",["<","l",["sensorLight","s","3"],"50"],["!","n",["sensorTouch","t","2"]]],
                [["actionLight","l","2","k_on"],["action_led_emoticon_pro","e","k_emoticon_smile","1","2"]],
                [["action_led_custom_pro","c","0x00,0x18,0x3C,0x7E,0x7E,0x3C,0x18,0x00","2"]]],
            ["controlWhile","w",["<","l",["readVariable","v","n"],"10"],[["changeVar:by:","c","n","1"],
                ["actionDisplay","d","k_line3",["math_mathOp","o","k_sqrt",["readVariable","v","n"]]]]],
            ["controlUntil","u",["==","e",["sensorButton","b","k_enter_button"],"1"],[["controlBreak","b"]]],
            ["controlWaitUntil","u",["advance_image_reco_bool","r",["advance_image_reco","i","2"],"k_images_apple"]],
            ["action_color_led","c","1","#FF8000"],
            ["action_buzzer_r5","b","k_alarm","k_fire_engine"],
            ["action_sound_so","s","k_animal","k_duck"],
            ["actionStopMotor","m","k_all"],
            ["actionSteeringengine","s","k_all","50","90"],
            ["patrollineTurn","p","k_middle","30","30"],
            ["patrollineInterroad","p","k_T_intersection","30","1"],
            ["patrollineStartmotorSensor","p","30","30","3","<","500"],
            ["action_light_9_color_pro","c","1","#FF0000"],
            ["action_led_symbol_so","e","10","3"],
            ["pi_face_reg_strat","s","1","a\"b","3"],
            ["looks_beep_r4","s","C5","1/4"],
            ["looks_custom_led_matrix_r4","s","0x00,0x18,0x3C,0x7E,0x7E,0x3C,0x18,0x00","2"],
            ["set_symbol_placeholder","x"],
            ["action_dispaly_text_r2","s","say \"hi\" 5%"],
            ["action_display_line_r2","s","k_line2",["sensor_touch_r2","t","1"]],
            ["action_led_custom_r2","s","0x01,0x02","3"],
            ["ai_light","s","1","k_on"],
            ["ai_patrol_road1","s","k_crosswalk_1","30","1"],
            ["sensing_reset_timer_r4","s"],
            ["setVar:to:","s","speed",["sensing_timer_value_r4","t"]],
            ["setVar:to:","s","speed",["sensing_image_reco_item_r4","s",["sensing_image_reco_r4","r","2"],"x","k_images_up"]],
            ["proc_code","r","100","50","","var_n = var_n * 2;",""]])"),
        script(0, 200, R"([["event_sensor_touch","e","2"],["action_sound_so","s","k_hello","k_hi"]])"),
        script(0, 300, R"([["event_press_start","e"],["controlWait","w","1"]])"),
        script(0, 400, R"([["event_sensor_touch_r2","e","1"],["action_stop_move","s","1","2"]])"),
        script(0, 500, R"([["sub_task_2","s"],["controlForever","f",[["controlWait","w","1"]]]])"),
    };
    const QString source = gen.generate(scripts);
    // Checked before compiling, as it pins the exact text: the percent signs are doubled and the
    // quotes and backslash escaped even for a display block nested in an if.
    QVERIFY(source.contains("show(2,\"100%% \\\"done\\\" \\\\ %%d\");"));

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // The .c ending makes gcc treat the source as C. The directory object is declared before the
    // file and so is destroyed after it, removing both.
    QFile file(dir.filePath("user_main.c"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(source.toUtf8());
    // Closing flushes the buffered text to disk. Without it gcc could read an incomplete file.
    file.close();

    QProcess gcc;
    QProcessEnvironment penv = QProcessEnvironment::systemEnvironment();
    penv.insert("LANG", "C");
    gcc.setProcessEnvironment(penv);
    // gcc reports errors on the error channel. Merging the channels lets readAll() return them for
    // the failure message.
    gcc.setProcessChannelMode(QProcess::MergedChannels);
    // Only the syntax and types are checked, no object file is made. Format mismatches and calls
    // to undeclared functions are raised to errors, while other -Wall warnings do not fail the
    // test. The include path macro must be a string literal, as it is joined to "-I" at compile
    // time.
    gcc.start(compiler, {"-mcpu=cortex-m3", "-mthumb", "-Os", "-std=gnu11", "-Wall", "-Werror=format",
                         "-Werror=implicit-function-declaration", "-fdiagnostics-color=never", "-fsyntax-only",
                         "-I" KT_FIRMWARE_INCLUDE_DIR, file.fileName()});
    QVERIFY(gcc.waitForFinished(60000));
    const QByteArray output = gcc.readAll();
    // On failure the compiler output is printed along with the whole generated program, because
    // the temporary file is gone once the test ends.
    QVERIFY2(gcc.exitCode() == 0, qPrintable(QString::fromUtf8(output) + "\n---\n" + source));
}

// Provides main(), which runs every test slot. The class with Q_OBJECT is defined in a source
// file, not a header, so its generated moc code has to be included after it.
QTEST_MAIN(TestCodeGen)
#include "tst_codegen.moc"
