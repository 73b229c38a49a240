// The condition and loop steps: clause and sensor texts, the loop counter, child chains in the
// texts, elements and their round trip, what a loaded operator may hold, and the dialog runs.
#include "flow/canvas/ModuleTypes.h"
#include "flow/canvas/ProgramModel.h"
#include "flow/canvas/StepFactory.h"
#include "flow/canvas/StepKinds.h"
#include "flow/canvas/TQProgramView.h"
#include "flow/canvas/tqprogramscene.h"
#include "flow/core/VariableDatabase.h"
#include "flow/dialogs/conditionSheet.h"
#include "flow/dialogs/fordialog.h"
#include "flow/dialogs/ifdialog.h"
#include "flow/dialogs/whiledialog.h"
#include "flow/dialogs/SensorExpression.h"
#include "flow/steps/forevermodule.h"
#include "flow/steps/formodule.h"
#include "flow/steps/ifmodule.h"
#include "flow/steps/whilemodule.h"
#include "flow/window/MainWindow.h"
#include "StepDialogDriving.h"
#include "TranslationScope.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QDataStream>
#include <QFontMetrics>
#include <QGraphicsSceneDragDropEvent>
#include <QImage>
#include <QMimeData>
#include <QPainter>
#include <QRegularExpression>
#include <QTest>

#include <memory>

using namespace flow;

// QFETCH and addColumn carry these records in a QVariant, which needs the metatype declared at
// global scope and before its first use with the type.
Q_DECLARE_METATYPE(flow::conditionData)
Q_DECLARE_METATYPE(flow::ifParam)
Q_DECLARE_METATYPE(flow::forParam)

namespace {

// Variable types as the clauses store them: 0x4000 gives logic_ names, 0x2 gives gf_ names, and
// the plain 1 used below gives gi_ names.
constexpr int kLogic = 0x4000;
constexpr int kFloat = 0x2;

// Indices count from 0 and the names from 1, so compare(1, 0, ">", 5) is written gi_1>5. Fields
// not set here keep the record's defaults, among them no sensors, a constant on the right and the
// join &&.
conditionData compare(int type1, int index1, const char *op, float value)
{
    conditionData clause;
    clause.type1 = type1;
    clause.index1 = index1;
    clause.operate = QLatin1String(op);
    clause.value2 = value;
    return clause;
}

// The join matters only when the clause stands second; in a first clause it has no effect on the
// text.
conditionData logicVariable(int index, const char *join = "&&")
{
    conditionData clause;
    clause.type1 = kLogic;
    clause.index1 = index;
    clause.logicType = QLatin1String(join);
    return clause;
}

ifParam one(const conditionData &clause)
{
    ifParam param;
    param.first = clause;
    return param;
}

ifParam two(const conditionData &first, const conditionData &second)
{
    ifParam param;
    param.first = first;
    param.second = second;
    param.b2 = true;
    return param;
}

forParam counted(int times)
{
    forParam param;
    param.times = times;
    return param;
}

// bVar decides between the variable and times; the one not chosen is stored but not written into
// the text.
forParam onVariable(int type, int index)
{
    forParam param;
    param.bVar = true;
    param.type = type;
    param.index = index;
    return param;
}

// The fields are compared one by one, so a field added to the record has to be added here as well,
// or a difference in it would go unnoticed. Floats are compared exactly, which holds for the
// values these tests use, such as 8 and 0.
bool same(const conditionData &a, const conditionData &b)
{
    return a.type1 == b.type1 && a.index1 == b.index1 && a.type2 == b.type2 && a.index2 == b.index2
           && a.value2 == b.value2 && a.bvar2 == b.bvar2 && a.operate == b.operate
           && a.sensor1 == b.sensor1 && a.sensor2 == b.sensor2 && a.sensor1type == b.sensor1type
           && a.sensor1index == b.sensor1index && a.sensor2type == b.sensor2type
           && a.sensor2index == b.sensor2index && a.logicType == b.logicType;
}

// The second clause is compared even when b2 is false, because a step must keep a clause that is
// switched off.
bool same(const ifParam &a, const ifParam &b)
{
    return same(a.first, b.first) && same(a.second, b.second) && a.b2 == b.b2;
}

bool same(const forParam &a, const forParam &b)
{
    return a.bVar == b.bVar && a.times == b.times && a.type == b.type && a.index == b.index;
}

template <class Step>
std::unique_ptr<Step> make(int typeId)
{
    // If the id leads to another class, the cast gives null, the step is deleted and the caller
    // gets an empty pointer. A step that is returned does not free its branches: what is hung on
    // it has to go through deleteChain.
    supermodule *step = createModuleById(typeId);
    Step *typed = dynamic_cast<Step *>(step);
    if (!typed)
        delete step;
    return std::unique_ptr<Step>(typed);
}

// The step owns what hangs below it only through deleteChain.
struct Chain
{
    supermodule *head = nullptr;
    // Runs also when a QCOMPARE fails, as that returns from the test function early.
    ~Chain() { supermodule::deleteChain(head); }
};

void hang(supermodule *parent, supermodule **slot, const QList<int> &typeIds)
{
    supermodule *prev = parent;
    // The first step goes into the given slot and each later one into the m_pNext of the step
    // before: with {303, 302} on m_pLeft, 303 becomes the branch's head and 302 its follower. The
    // head's parent is the step that owns the branch. An empty list leaves the slot as it was.
    for (int id : typeIds) {
        supermodule *step = createModuleById(id);
        *slot = step;
        step->m_pParent = prev;
        prev = step;
        slot = &step->m_pNext;
    }
}

// A QMap sorts by name, so two elements compare equal whatever order their attributes were written
// in. Child elements are not part of the result.
QMap<QString, QString> attributesOf(const QDomElement &element)
{
    QMap<QString, QString> map;
    const QDomNamedNodeMap attributes = element.attributes();
    for (int i = 0; i < attributes.count(); ++i)
        map.insert(attributes.item(i).nodeName(), attributes.item(i).nodeValue());
    return map;
}

QDomElement saved(supermodule *step, QDomDocument &doc)
{
    // saveElement appends to a parent, so a throwaway root is made for it and the step's element
    // is that root's first child. The element is a node of doc, which the caller keeps for as long
    // as it reads from it.
    QDomElement root = doc.createElement(QStringLiteral("node"));
    doc.appendChild(root);
    step->saveElement(root, doc);
    return root.firstChildElement();
}

QDomElement parsed(const QString &xml, QDomDocument &doc)
{
    doc.setContent(xml);
    return doc.documentElement();
}

QByteArray payload(int typeId)
{
    const ModuleTypeEntry *entry = findModuleType(typeId);
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    // The stream carries no field names, so the order and the types are the format: three strings,
    // then the id in a fixed 32 bits. The drop on the scene has to read them back in this same
    // order.
    stream << entry->iconPath << entry->picturePath << entry->name << qint32(entry->typeId);
    return bytes;
}

// The leftmost column in rows [top, bottom) of the image where a pixel passes the test, or -1.
template <class Test>
int leftmost(const QImage &image, int top, int bottom, int from, Test test)
{
    for (int x = from; x < image.width(); ++x)
        for (int y = top; y < bottom; ++y)
            if (test(image.pixelColor(x, y)))
                return x;
    return -1;
}

QImage painted(supermodule *step)
{
    QImage image(step->boundingRect().size().toSize(), QImage::Format_ARGB32);
    // A new QImage holds undefined pixels; once cleared to transparent, the ones the step paints
    // can be told by their alpha.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    step->paint(&painter, nullptr, nullptr);
    return image;
}

} // namespace

class FlowLoopsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        buildModuleTypeTables();
        buildVariableTables();
        programModel() = ProgramModel();
    }

    void sensorReadings_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("portIndex");
        QTest::addColumn<QString>("expression");
        QTest::newRow("timer takes no port") << 14 << 3 << "seconds()";
        // Port numbers are derived from the index by kind: temperature adds 2, so index 0 is port
        // 2, while the tact switch adds 1 and index 0 is port 1. The timer drops the index
        // altogether.
        QTest::newRow("temperature from port 2") << 8 << 0 << "get_temperature(2)";
        QTest::newRow("humidity") << 9 << 1 << "get_humidity(3)";
        QTest::newRow("ultrasonic") << 10 << 0 << "get_ultra_distance(2)";
        QTest::newRow("colour on the last port") << 15 << 11 << "color_value(13)";
        QTest::newRow("tact switch from port 1") << 6 << 0 << "switch_state(1)";
        QTest::newRow("controller button") << 11 << 2 << "button_state(3)";
        QTest::newRow("brightness") << 0 << 2 << "TQ_AI(3)";
        QTest::newRow("ground grey") << 1 << 0 << "TQ_AI(1)";
        QTest::newRow("magnetic") << 7 << 4 << "TQ_AI(5)";
        QTest::newRow("analog input") << 13 << 11 << "TQ_AI(12)";
        // 2147483647 + 2 no longer fits an int, so the sum has to be formed in a wider type.
        QTest::newRow("index at the top of the int range") << 8 << 2147483647 << "get_temperature(2147483649)";
        // Kinds run from 0 to 15. One outside them, on either side, gives an empty expression and
        // an empty name.
        QTest::newRow("kind 16") << 16 << 0 << "";
        QTest::newRow("negative kind") << -1 << 0 << "";
    }

    void sensorReadings()
    {
        QFETCH(int, kind);
        QFETCH(int, portIndex);
        QFETCH(QString, expression);
        QCOMPARE(sensorExpression(kind, portIndex), expression);
        QCOMPARE(sensorKindName(kind).isEmpty(), expression.isEmpty());
    }

    void sensorKindsAreListedInTheSheetsOrder_data()
    {
        QTest::addColumn<QString>("translation");
        QTest::addColumn<QStringList>("names");
        // A kind's number is its position in this list, and clauses are saved with that number, so
        // the order must not change: 14 is the timer and 15 the colour, as in the readings above.
        QTest::newRow("Chinese") << ":/volturn_zh_cn.qm"
                                 << QStringList{"亮度", "地面灰度", "火焰", "麦克风", "红外测距", "电位器",
                                                "触动开关", "磁敏", "温度", "湿度", "超声", "控制器按钮",
                                                "数字输入", "模拟输入", "计时器", "颜色"};
        QTest::newRow("English") << ":/volturn_en.qm"
                                 << QStringList{"Brightness", "Ground grayscale", "Flame", "Microphone",
                                                "Infrared ranging", "Potentiometer", "Tact switch",
                                                "Magnetic sensing", "Temperature", "Humidity", "Ultrasonic",
                                                "Controller button", "Digital input", "Analog input", "Timer",
                                                "Color"};
    }

    void sensorKindsAreListedInTheSheetsOrder()
    {
        QFETCH(QString, translation);
        QFETCH(QStringList, names);
        TranslationScope scope(translation);
        QVERIFY(scope.loaded());
        QStringList listed;
        for (int kind = 0; kind < kSensorKindCount; ++kind)
            listed << sensorKindName(kind);
        QCOMPARE(listed, names);
    }

    // Each row is the header of the condition step; the conditional loop writes the same
    // condition after "while". Python reads the sensors through the controller's module.
    void conditionTexts_data()
    {
        QTest::addColumn<ifParam>("param");
        QTest::addColumn<QString>("cHeader");
        QTest::addColumn<QString>("pythonHeader");
        // A record nobody has touched compares gi_1 with 0. The Python text keeps the braces
        // around its blocks, just like the C text.
        QTest::newRow("fresh") << ifParam() << "if(gi_1==0)\n{\n" << "if gi_1==0:\n{\n";
        QTest::newRow("gi_1 > 5") << one(compare(1, 0, ">", 5)) << "if(gi_1>5)\n{\n" << "if gi_1>5:\n{\n";
        // With two clauses, C puts each in its own brackets and an outer pair round both, while
        // Python writes the bare clauses with the word between them.
        QTest::newRow("joined by || to logic_1")
            << two(compare(1, 0, ">", 5), logicVariable(0, "||")) << "if((gi_1>5)||(logic_1))\n{\n"
            << "if gi_1>5 or logic_1:\n{\n";
        conditionData firstJoinIgnored = compare(1, 0, ">", 5);
        firstJoinIgnored.logicType = QStringLiteral("||");
        QTest::newRow("the second clause's join, not the first's")
            << two(firstJoinIgnored, compare(1, 1, "<=", 3.5f)) << "if((gi_1>5)&&(gi_2<=3.5))\n{\n"
            << "if gi_1>5 and gi_2<=3.5:\n{\n";
        QTest::newRow("a logic variable alone") << one(logicVariable(0)) << "if(logic_1)\n{\n"
                                                << "if logic_1:\n{\n";
        // The fields that could add an operator and a right side are set on purpose, to show that
        // a logic variable on the left makes them irrelevant: the text is logic_3 alone.
        conditionData logicLeft = logicVariable(2);
        logicLeft.operate = QStringLiteral(">");
        logicLeft.bvar2 = true;
        logicLeft.type2 = 1;
        logicLeft.index2 = 3;
        logicLeft.sensor2 = true;
        logicLeft.sensor2type = 10;
        QTest::newRow("logic variable left: no operator even with bvar2 and sensor2")
            << one(logicLeft) << "if(logic_3)\n{\n" << "if logic_3:\n{\n";
        // The left sensor is decided before type1 is looked at. Tested the other way round, 0x4000
        // would turn the clause into a bare logic_1 and lose the comparison with 100.
        conditionData sensorLeft = compare(kLogic, 0, ">", 100);
        sensorLeft.sensor1 = true;
        sensorLeft.sensor1type = 0;
        sensorLeft.sensor1index = 2;
        QTest::newRow("left sensor whose type1 is 0x4000 still compares")
            << one(sensorLeft) << "if(TQ_AI(3)>100)\n{\n" << "if Volturn.TQ_AI(3)>100:\n{\n";
        // The right side has an order of precedence: sensor2 first, then the variable if bvar2 is
        // set, then value2. Here all three are filled and the sensor is the one written.
        conditionData sensorRight = compare(1, 0, "<", 7);
        sensorRight.bvar2 = true;
        sensorRight.sensor2 = true;
        sensorRight.sensor2type = 10;
        QTest::newRow("right sensor wins over the right variable")
            << one(sensorRight) << "if(gi_1<get_ultra_distance(2))\n{\n" << "if gi_1<Volturn.get_ultra_distance(2):\n{\n";
        conditionData variableRight = compare(1, 0, "!=", 7);
        variableRight.bvar2 = true;
        variableRight.type2 = kFloat;
        variableRight.index2 = 2;
        QTest::newRow("right variable") << one(variableRight) << "if(gi_1!=gf_3)\n{\n" << "if gi_1!=gf_3:\n{\n";
        conditionData timer = compare(1, 0, ">=", 2);
        timer.sensor1 = true;
        timer.sensor1type = 14;
        QTest::newRow("timer on the left") << one(timer) << "if(seconds()>=2)\n{\n" << "if Volturn.seconds()>=2:\n{\n";
        conditionData tact = compare(1, 0, "==", 1);
        tact.sensor1 = true;
        tact.sensor1type = 6;
        QTest::newRow("tact switch pressed") << one(tact) << "if(switch_state(1)==1)\n{\n"
                                             << "if Volturn.switch_state(1)==1:\n{\n";
        QTest::newRow("2.0 is 2") << one(compare(1, 0, "<", 2.0f)) << "if(gi_1<2)\n{\n" << "if gi_1<2:\n{\n";
        // Six significant digits, the usual default, would turn this into 1.23457e+06. The next
        // row starts from a float, whose exact value has a long tail of digits, and still has to
        // read 1e-07.
        QTest::newRow("1234567") << one(compare(1, 0, "<", 1234567)) << "if(gi_1<1234567)\n{\n"
                                 << "if gi_1<1234567:\n{\n";
        QTest::newRow("0.0000001") << one(compare(1, 0, "<", 0.0000001f)) << "if(gi_1<1e-07)\n{\n"
                                   << "if gi_1<1e-07:\n{\n";
        QTest::newRow("negative half") << one(compare(kFloat, 9, ">", -0.5f)) << "if(gf_10>-0.5)\n{\n"
                                       << "if gf_10>-0.5:\n{\n";
        ifParam secondKept = two(compare(1, 0, ">", 5), logicVariable(0, "||"));
        secondKept.b2 = false;
        QTest::newRow("b2 false: the second clause enters no text")
            << secondKept << "if(gi_1>5)\n{\n" << "if gi_1>5:\n{\n";
    }

    void conditionTexts()
    {
        QFETCH(ifParam, param);
        QFETCH(QString, cHeader);
        QFETCH(QString, pythonHeader);
        auto condition = make<ifmodule>(300);
        // Both steps take the same record, so one row serves both: mid(2) cuts the leading if, and
        // "if(gi_1>5)" becomes "while(gi_1>5)". The condition's Python text has an else part with
        // pass even when nothing hangs there; the loop's has none.
        condition->setParam(param);
        QCOMPARE(condition->getCCode(), cHeader + "\n}\n");
        QCOMPARE(condition->getPythonCode(), pythonHeader + "\npass\n}\nelse:{\n\npass\n\n}\n");
        auto loop = make<whilemodule>(302);
        loop->setParam(param);
        QCOMPARE(loop->getCCode(), "while" + cHeader.mid(2) + "\n}\n");
        QCOMPARE(loop->getPythonCode(), "while" + pythonHeader.mid(2) + "\npass\n\n}\n");
    }

    void onlyTheVariablesInTheTextAreUsed_data()
    {
        QTest::addColumn<bool>("b2");
        QTest::addColumn<int>("secondUses");
        QTest::newRow("two clauses") << true << 1;
        QTest::newRow("second clause kept aside") << false << 0;
    }

    void onlyTheVariablesInTheTextAreUsed()
    {
        QFETCH(bool, b2);
        QFETCH(int, secondUses);
        // The clause reads gi_5>gf_2, so both sides count once. The second clause is logic_7,
        // which counts only while b2 puts it into the text.
        conditionData first = compare(1, 4, ">", 0);
        first.bvar2 = true;
        first.type2 = kFloat;
        first.index2 = 1;
        ifParam param = two(first, logicVariable(6));
        param.b2 = b2;
        auto condition = make<ifmodule>(300);
        condition->setParam(param);
        // Cleared after setParam and right before the text is made, so the counts show what
        // getCCode itself records.
        resetVariableUseCounts();
        condition->getCCode();
        QCOMPARE(variableUseCount(1, 4), 1);
        QCOMPARE(variableUseCount(kFloat, 1), 1);
        QCOMPARE(variableUseCount(kLogic, 6), secondUses);
        // A logic variable's right operand is no use either.
        auto logic = make<ifmodule>(300);
        // This is logic_2 with gi_9 as its unused right side. The first half touched neither, so
        // the counts need no second reset.
        conditionData alone = logicVariable(1);
        alone.bvar2 = true;
        alone.type2 = 1;
        alone.index2 = 8;
        logic->setParam(one(alone));
        logic->getPythonCode();
        QCOMPARE(variableUseCount(kLogic, 1), 1);
        QCOMPARE(variableUseCount(1, 8), 0);
    }

    void branchesInTheTexts_data()
    {
        QTest::addColumn<QList<int>>("thenSteps");
        QTest::addColumn<QList<int>>("elseSteps");
        QTest::addColumn<QString>("c");
        QTest::addColumn<QString>("python");
        QTest::newRow("then only: no else part in C, pass in Python's")
            << QList<int>{303} << QList<int>{}
            << "if(gi_1==0)\n{\nwhile(1)\n{\n\n}\n\n}\n"
            << "if gi_1==0:\n{\nwhile(1):\n{\n\npass\n\n}\n}\nelse:{\n\npass\n\n}\n";
        QTest::newRow("else only") << QList<int>{} << QList<int>{303}
                                   << "if(gi_1==0)\n{\n\n}\nelse\n{\nwhile(1)\n{\n\n}\n\n}\n"
                                   << "if gi_1==0:\n{\n\npass\n}\nelse:{\nwhile(1):\n{\n\npass\n\n}\n\n}\n";
        QTest::newRow("both, in chain order")
            << QList<int>{303, 302} << QList<int>{302}
            << "if(gi_1==0)\n{\nwhile(1)\n{\n\n}\nwhile(gi_1==0)\n{\n\n}\n\n}\nelse\n{\nwhile(gi_1==0)\n{\n\n}\n\n}\n"
            << "if gi_1==0:\n{\nwhile(1):\n{\n\npass\n\n}\nwhile gi_1==0:\n{\n\npass\n\n}\n}\nelse:{\n"
               "while gi_1==0:\n{\n\npass\n\n}\n\n}\n";
        QTest::newRow("a condition in the then-branch")
            << QList<int>{300} << QList<int>{}
            << "if(gi_1==0)\n{\nif(gi_1==0)\n{\n\n}\n\n}\n"
            << "if gi_1==0:\n{\nif gi_1==0:\n{\n\npass\n}\nelse:{\n\npass\n\n}\n}\nelse:{\n\npass\n\n}\n";
    }

    void branchesInTheTexts()
    {
        QFETCH(QList<int>, thenSteps);
        QFETCH(QList<int>, elseSteps);
        QFETCH(QString, c);
        QFETCH(QString, python);
        Chain chain;
        chain.head = createModuleById(300);
        hang(chain.head, &chain.head->m_pLeft, thenSteps);
        hang(chain.head, &chain.head->m_pRight, elseSteps);
        QCOMPARE(chain.head->getCCode(), c);
        QCOMPARE(chain.head->getPythonCode(), python);
    }

    void infiniteLoopTexts_data()
    {
        QTest::addColumn<QList<int>>("body");
        QTest::addColumn<QString>("c");
        QTest::addColumn<QString>("python");
        // pass stands in for an empty body only; with the conditional loop inside, the outer block
        // has none of its own.
        QTest::newRow("empty body") << QList<int>{} << "while(1)\n{\n\n}\n" << "while(1):\n{\n\npass\n\n}\n";
        QTest::newRow("a conditional loop inside")
            << QList<int>{302} << "while(1)\n{\nwhile(gi_1==0)\n{\n\n}\n\n}\n"
            << "while(1):\n{\nwhile gi_1==0:\n{\n\npass\n\n}\n\n}\n";
    }

    void infiniteLoopTexts()
    {
        QFETCH(QList<int>, body);
        QFETCH(QString, c);
        QFETCH(QString, python);
        Chain chain;
        chain.head = createModuleById(303);
        hang(chain.head, &chain.head->m_pLeft, body);
        QCOMPARE(chain.head->getCCode(), c);
        QCOMPARE(chain.head->getPythonCode(), python);
    }

    // The C text is written first with the counter at counterBefore, the Python text next.
    void countedLoopTexts_data()
    {
        QTest::addColumn<forParam>("param");
        QTest::addColumn<int>("counterBefore");
        QTest::addColumn<QString>("c");
        QTest::addColumn<QString>("python");
        QTest::addColumn<QString>("badge");
        // Uses of the count variable recorded by the two texts.
        QTest::addColumn<int>("uses");
        // Each text takes a fresh number: the counter is raised first and then used, so 0 gives
        // i_1 to the C text and i_2 to the Python text that follows.
        QTest::newRow("fresh, the first of the process")
            << forParam() << 0 << "for(int i_1 = 0; i_1 < 0; ++i_1)\n{\n\n}\n"
            << "i_2 = 0\nfor i_2 in range (0):\n{\n\npass\n\n}\n" << "0" << 0;
        QTest::newRow("N = 3, five times") << counted(5) << 2 << "for(int i_3 = 0; i_3 < 5; ++i_3)\n{\n\n}\n"
                                           << "i_4 = 0\nfor i_4 in range (5):\n{\n\npass\n\n}\n" << "5" << 0;
        // Index 1 of type 1 is gi_2. Its two uses are one for the C text and one for the Python
        // text.
        QTest::newRow("second integer variable")
            << onVariable(1, 1) << 7 << "for(int i_8 = 0; i_8 < gi_2; ++i_8)\n{\n\n}\n"
            << "i_9 = 0\nfor i_9 in range (gi_2):\n{\n\npass\n\n}\n" << "gi_2" << 2;
        QTest::newRow("tenth float variable")
            << onVariable(kFloat, 9) << 40 << "for(int i_41 = 0; i_41 < gf_10; ++i_41)\n{\n\n}\n"
            << "i_42 = 0\nfor i_42 in range (gf_10):\n{\n\npass\n\n}\n" << "gf_10" << 2;
        forParam ignored = onVariable(kFloat, 4);
        ignored.bVar = false;
        ignored.times = 9;
        QTest::newRow("the variable counts only with bVar")
            << ignored << 0 << "for(int i_1 = 0; i_1 < 9; ++i_1)\n{\n\n}\n"
            << "i_2 = 0\nfor i_2 in range (9):\n{\n\npass\n\n}\n" << "9" << 0;
        // A count below zero is neither refused nor raised to 0. The comparison i_1 < -3 fails at
        // once, so the loop's body would not run.
        QTest::newRow("negative count as it stands")
            << counted(-3) << 0 << "for(int i_1 = 0; i_1 < -3; ++i_1)\n{\n\n}\n"
            << "i_2 = 0\nfor i_2 in range (-3):\n{\n\npass\n\n}\n" << "-3" << 0;
        // The name needs index + 1 = 2147483648, which is beyond an int. The number still appears
        // in both texts, but the use count for that index stays at 0.
        QTest::newRow("an index from a file at the top of the int range")
            << onVariable(1, 2147483647) << 0 << "for(int i_1 = 0; i_1 < gi_2147483648; ++i_1)\n{\n\n}\n"
            << "i_2 = 0\nfor i_2 in range (gi_2147483648):\n{\n\npass\n\n}\n" << "gi_2147483648" << 0;
    }

    void countedLoopTexts()
    {
        QFETCH(forParam, param);
        QFETCH(int, counterBefore);
        QFETCH(QString, c);
        QFETCH(QString, python);
        QFETCH(QString, badge);
        QFETCH(int, uses);
        auto loop = make<formodule>(301);
        loop->setParam(param);
        resetVariableUseCounts();
        // The badge shows the variable's name on the canvas, which is no use in the program, so
        // asking for it must leave the count at 0.
        QCOMPARE(loop->badgeText(), badge);
        QCOMPARE(variableUseCount(param.type, param.index), 0);
        forLoopCounter = counterBefore;
        QCOMPARE(loop->getCCode(), c);
        QCOMPARE(loop->getPythonCode(), python);
        QCOMPARE(variableUseCount(param.type, param.index), uses);
    }

    // An outer loop takes its number before its body is written. From 10 the outer loop becomes
    // i_11, the first inner one i_12, the one inside the condition i_13 and the last i_14, so no
    // inner loop shares a variable with the loop around it.
    void nestedLoopsTakeTheirNumbersOuterFirst()
    {
        Chain chain;
        chain.head = createModuleById(301);
        auto *outer = static_cast<formodule *>(chain.head);
        outer->setParam(counted(2));
        hang(outer, &outer->m_pLeft, {301, 300, 301});
        auto *inner = static_cast<formodule *>(outer->m_pLeft);
        inner->setParam(counted(3));
        // Hangs a loop in the then-branch of the condition, the second step of the body, so that
        // the numbering has to pass through a step that is no loop.
        hang(outer->m_pLeft->m_pNext, &outer->m_pLeft->m_pNext->m_pLeft, {301});
        forLoopCounter = 10;
        QCOMPARE(outer->getCCode(),
                 QStringLiteral("for(int i_11 = 0; i_11 < 2; ++i_11)\n{\n"
                                "for(int i_12 = 0; i_12 < 3; ++i_12)\n{\n\n}\n"
                                "if(gi_1==0)\n{\nfor(int i_13 = 0; i_13 < 0; ++i_13)\n{\n\n}\n\n}\n"
                                "for(int i_14 = 0; i_14 < 0; ++i_14)\n{\n\n}\n\n}\n"));
        // The counter is not set back, so the Python text goes on at 15. Its first six lines are
        // enough to see the order of the outer two loops.
        QCOMPARE(outer->getPythonCode().section('\n', 0, 5),
                 QStringLiteral("i_15 = 0\nfor i_15 in range (2):\n{\ni_16 = 0\nfor i_16 in range (3):\n{"));
    }

    void elementsCarryTheirOwnAttributeNames_data()
    {
        QTest::addColumn<int>("typeId");
        QTest::addColumn<QStringList>("own");
        const QStringList clause{"type1", "index1", "type2", "index2", "value2", "bvar2", "operate",
                                 "sensor1", "sensor2", "sensor1type", "sensor1index", "sensor2type",
                                 "sensor2index", "logicType"};
        QStringList conditions{"b2=0"};
        // These stand in the order of the names above, one value for each of the 14. The loop
        // below adds them twice, with _1 and _2, after b2, which belongs to the condition as a
        // whole.
        const QStringList defaults{"1", "0", "1", "0", "0", "0", "==", "0", "0", "0", "0", "0", "0", "&&"};
        for (const char *suffix : {"_1", "_2"})
            for (int i = 0; i < clause.size(); ++i)
                conditions << clause.at(i) + suffix + "=" + defaults.at(i);
        QTest::newRow("condition") << 300 << conditions;
        QTest::newRow("conditional loop") << 302 << conditions;
        QTest::newRow("counted loop") << 301 << QStringList{"bVar=0", "times=0", "type=1", "index=0"};
        QTest::newRow("infinite loop") << 303 << QStringList{};
    }

    void elementsCarryTheirOwnAttributeNames()
    {
        QFETCH(int, typeId);
        QFETCH(QStringList, own);
        std::unique_ptr<supermodule> step(createModuleById(typeId));
        // Coordinates are cut to whole numbers, not rounded: 12.9 is saved as 12.
        step->setPos(12.9, 30.2);
        step->moduleKey = 7;
        QDomDocument doc;
        const QDomElement element = saved(step.get(), doc);
        QStringList expected{"x=12", "y=30", QStringLiteral("id=%1").arg(typeId), "ownid=0", "moduleKey=7"};
        expected += own;
        QStringList written;
        const QMap<QString, QString> attributes = attributesOf(element);
        for (auto it = attributes.cbegin(); it != attributes.cend(); ++it)
            written << it.key() + "=" + it.value();
        written.sort();
        expected.sort();
        QCOMPARE(written, expected);
        // A left element is written for each of these types, even with nothing hanging there.
        QCOMPARE(element.firstChildElement().tagName(), QStringLiteral("left"));
    }

    // Load the element, save it: the same attributes come back; load that into a fresh step:
    // the same text and the same attributes again.
    void elementsRoundTrip_data()
    {
        QTest::addColumn<QString>("xml");
        QTest::addColumn<QString>("c");
        // times is 7 although the loop counts by a variable: the value that is not in use has to
        // survive the round trip too.
        QTest::newRow("counted loop on a variable")
            << "<module x='10' y='20' id='301' ownid='405' moduleKey='3' bVar='1' times='7' type='2' index='3'/>"
            << "for(int i_1 = 0; i_1 < gf_4; ++i_1)\n{\n\n}\n";
        QTest::newRow("counted loop, 9999 times")
            << "<module x='0' y='0' id='301' ownid='0' moduleKey='4' bVar='0' times='9999' type='1' index='0'/>"
            << "for(int i_1 = 0; i_1 < 9999; ++i_1)\n{\n\n}\n";
        // The first clause is a sensor of kind 8 at index 0, so get_temperature(2), and its type1
        // and index1 lie unused. The second compares gi_3 with gf_6; its value2 of 1e-07 does not
        // enter the text but has to come back spelled the same.
        const QString clauses =
            "type1_1='2' index1_1='1' type2_1='1' index2_1='4' value2_1='2.5' bvar2_1='0' operate_1='&gt;=' "
            "sensor1_1='1' sensor2_1='0' sensor1type_1='8' sensor1index_1='0' sensor2type_1='3' sensor2index_1='2' "
            "logicType_1='||' "
            "type1_2='1' index1_2='2' type2_2='2' index2_2='5' value2_2='1e-07' bvar2_2='1' operate_2='!=' "
            "sensor1_2='0' sensor2_2='0' sensor1type_2='0' sensor1index_2='0' sensor2type_2='0' sensor2index_2='0' "
            "logicType_2='||'";
        QTest::newRow("condition, two clauses")
            << "<module x='1' y='2' id='300' ownid='0' moduleKey='5' b2='1' " + clauses + "/>"
            << "if((get_temperature(2)>=2.5)||(gi_3!=gf_6))\n{\n\n}\n";
        QTest::newRow("conditional loop keeps a second clause it does not write")
            << "<module x='1' y='2' id='302' ownid='0' moduleKey='6' b2='0' " + clauses + "/>"
            << "while(get_temperature(2)>=2.5)\n{\n\n}\n";
        // attributesOf sees the outer element only, so the branches are checked through the C
        // text, which has to hold the steps of both in their order.
        QTest::newRow("condition with both branches")
            << "<module x='300' y='100' id='300' ownid='0' moduleKey='8' b2='0' " + clauses + ">"
               "<left id='-1'><module x='0' y='0' id='301' ownid='0' moduleKey='9' bVar='0' times='2' type='1' index='0'/>"
               "<module x='0' y='0' id='303' ownid='0' moduleKey='10'><left id='-1'/></module></left>"
               "<right id='-1'><module x='0' y='0' id='302' ownid='0' moduleKey='11' b2='1' " + clauses + "><left id='-1'/></module></right>"
               "</module>"
            << "if(get_temperature(2)>=2.5)\n{\nfor(int i_1 = 0; i_1 < 2; ++i_1)\n{\n\n}\nwhile(1)\n{\n\n}\n"
               "\n}\nelse\n{\nwhile((get_temperature(2)>=2.5)||(gi_3!=gf_6))\n{\n\n}\n\n}\n";
        QTest::newRow("infinite loop with a counted loop inside")
            << "<module x='5' y='5' id='303' ownid='0' moduleKey='12'><left id='-1'>"
               "<module x='0' y='0' id='301' ownid='0' moduleKey='13' bVar='1' times='0' type='1' index='9'/></left></module>"
            << "while(1)\n{\nfor(int i_1 = 0; i_1 < gi_10; ++i_1)\n{\n\n}\n\n}\n";
    }

    void elementsRoundTrip()
    {
        QFETCH(QString, xml);
        QFETCH(QString, c);
        QDomDocument input;
        const QDomElement original = parsed(xml, input);
        const int typeId = original.attribute("id").toInt();
        std::unique_ptr<supermodule> first(createModuleById(typeId));
        first->loadElement(original);
        QDomDocument once;
        const QDomElement firstSaved = saved(first.get(), once);
        QCOMPARE(attributesOf(firstSaved), attributesOf(original));
        // Reset before each text, so that both steps number their loops from i_1 and one expected
        // text fits both.
        forLoopCounter = 0;
        QCOMPARE(first->getCCode(), c);

        std::unique_ptr<supermodule> second(createModuleById(typeId));
        // Loads what the first step wrote instead of the hand-written XML, which shows that the
        // step's own output is complete, branches included.
        second->loadElement(firstSaved);
        QDomDocument twice;
        QCOMPARE(attributesOf(saved(second.get(), twice)), attributesOf(original));
        forLoopCounter = 0;
        QCOMPARE(second->getCCode(), c);
        // A copy takes the parameters along.
        std::unique_ptr<supermodule> copy(second->clone());
        QDomDocument copied;
        // Position and key are set by hand, as the comparison is about the parameters the clone
        // brings along and needs these attributes equal.
        copy->setPos(second->pos());
        copy->moduleKey = second->moduleKey;
        const QMap<QString, QString> copiedAttributes = attributesOf(saved(copy.get(), copied));
        QCOMPARE(copiedAttributes, attributesOf(original));
        // The unique_ptrs delete the head steps alone, so the loaded branches are freed here.
        supermodule::deleteChain(first->m_pLeft);
        supermodule::deleteChain(first->m_pRight);
        supermodule::deleteChain(second->m_pLeft);
        supermodule::deleteChain(second->m_pRight);
    }

    void flagsAndNumbersReadAsTheyStand_data()
    {
        QTest::addColumn<QString>("bVar");
        QTest::addColumn<QString>("times");
        QTest::addColumn<QString>("c");
        QTest::newRow("flag 2 is false") << "2" << "4" << "for(int i_1 = 0; i_1 < 4; ++i_1)\n{\n\n}\n";
        // With the flag on, the count comes from type 1 and a missing index, which reads as 0:
        // gi_1. The times of 4 is ignored.
        QTest::newRow("flag 1 is true") << "1" << "4" << "for(int i_1 = 0; i_1 < gi_1; ++i_1)\n{\n\n}\n";
        // 4.5 is not a whole number, so its conversion fails and gives 0, not 4.
        QTest::newRow("a real count reads as 0") << "0" << "4.5" << "for(int i_1 = 0; i_1 < 0; ++i_1)\n{\n\n}\n";
        QTest::newRow("missing reads as 0") << "" << "" << "for(int i_1 = 0; i_1 < 0; ++i_1)\n{\n\n}\n";
        // A count past the dialog's 9999 reads as 9999.
        QTest::newRow("huge count held to the dialog's") << "0" << "2147483647"
                                                         << "for(int i_1 = 0; i_1 < 9999; ++i_1)\n{\n\n}\n";
    }

    void flagsAndNumbersReadAsTheyStand()
    {
        QFETCH(QString, bVar);
        QFETCH(QString, times);
        QFETCH(QString, c);
        QDomDocument doc;
        QDomElement element = doc.createElement("module");
        if (!bVar.isEmpty())
            element.setAttribute("bVar", bVar);
        if (!times.isEmpty())
            element.setAttribute("times", times);
        element.setAttribute("type", "1");
        auto loop = make<formodule>(301);
        loop->loadElement(element);
        forLoopCounter = 0;
        QCOMPARE(loop->getCCode(), c);
    }

    // An operator or a join goes into the built program as it stands: only the dialog's own
    // are taken from a file or the clipboard.
    void loadedOperatorsAndJoins_data()
    {
        QTest::addColumn<QString>("operate");
        QTest::addColumn<QString>("join");
        QTest::addColumn<QString>("c");
        QTest::addColumn<int>("warnings");
        for (const char *op : {"==", "!=", ">", ">=", "<", "<="})
            QTest::addRow("operator %s", op) << op << "||" << "if((gi_1" + QString(op) + "5)||(gi_2<3))\n{\n\n}\n" << 0;
        QTest::newRow("join &&") << ">" << "&&" << "if((gi_1>5)&&(gi_2<3))\n{\n\n}\n" << 0;
        QTest::newRow("code after the operator")
            << "==5)system(\"rm -rf /\");if(1" << "||" << "if((gi_1==5)||(gi_2<3))\n{\n\n}\n" << 1;
        // The match is exact, without trimming: one blank is enough to fall back to ==.
        QTest::newRow("a blank before it") << " >" << "||" << "if((gi_1==5)||(gi_2<3))\n{\n\n}\n" << 1;
        QTest::newRow("single =") << "=" << "||" << "if((gi_1==5)||(gi_2<3))\n{\n\n}\n" << 1;
        QTest::newRow("empty operator") << "" << "||" << "if((gi_1==5)||(gi_2<3))\n{\n\n}\n" << 1;
        // A null string makes the test leave the attribute out, and a missing operator warns in
        // the same way as a wrong one.
        QTest::newRow("missing operator") << QString() << "||" << "if((gi_1==5)||(gi_2<3))\n{\n\n}\n" << 1;
        // A join that is not taken becomes &&. The file has to hold the C spelling, although the
        // Python text writes the word.
        QTest::newRow("join as a word") << ">" << "and" << "if((gi_1>5)&&(gi_2<3))\n{\n\n}\n" << 1;
        QTest::newRow("join with code") << ">" << "||1);abort();(" << "if((gi_1>5)&&(gi_2<3))\n{\n\n}\n" << 1;
        QTest::newRow("single |") << ">" << "|" << "if((gi_1>5)&&(gi_2<3))\n{\n\n}\n" << 1;
        QTest::newRow("empty join") << ">" << "" << "if((gi_1>5)&&(gi_2<3))\n{\n\n}\n" << 1;
        QTest::newRow("both bad") << "<>" << "OR" << "if((gi_1==5)&&(gi_2<3))\n{\n\n}\n" << 2;
    }

    void loadedOperatorsAndJoins()
    {
        QFETCH(QString, operate);
        QFETCH(QString, join);
        QFETCH(QString, c);
        QFETCH(int, warnings);
        // Both kinds of step are fed the same clauses, and their expected texts differ in the
        // leading word only.
        for (int typeId : {300, 302}) {
            QDomDocument doc;
            QDomElement element = doc.createElement("module");
            element.setAttribute("id", typeId);
            element.setAttribute("b2", "1");
            element.setAttribute("type1_1", "1");
            element.setAttribute("type1_2", "1");
            element.setAttribute("value2_1", "5");
            if (!operate.isNull())
                element.setAttribute("operate_1", operate);
            // A valid join on the first clause keeps it from adding a warning of its own to the
            // number in the row.
            element.setAttribute("logicType_1", "&&");
            element.setAttribute("index1_2", "1");
            element.setAttribute("value2_2", "3");
            element.setAttribute("operate_2", "<");
            element.setAttribute("logicType_2", join);
            // Each call expects one message, and a message that does not come fails the test, so
            // the row with two bad values needs two calls.
            for (int i = 0; i < warnings; ++i)
                QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^attribute \"(operate_1|logicType_2)\" holds"));
            std::unique_ptr<supermodule> step(createModuleById(typeId));
            step->loadElement(element);
            QCOMPARE(step->getCCode(), typeId == 300 ? c : "while" + c.mid(2));
        }
    }

    void aBadOperatorDeepInAChainLoadsAsTheDefault()
    {
        QDomDocument doc;
        // The bad operator stands in a step inside the outer loop's body, so it is met while a
        // branch is being loaded. It carries braces that would close the surrounding blocks; the
        // text below has == in its place and both loops intact.
        const QDomElement element = parsed(
            "<module id='303'><left id='-1'>"
            "<module id='302' b2='0' operate_1='&lt;0){}}void user_task9(){while(1' logicType_1='&amp;&amp;' "
            "operate_2='==' logicType_2='&amp;&amp;' value2_1='0'><left id='-1'/></module>"
            "</left></module>", doc);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^attribute \"operate_1\" holds \"<0\\)\\{\\}\\}void"));
        std::unique_ptr<supermodule> loop(createModuleById(303));
        loop->loadElement(element);
        QCOMPARE(loop->getCCode(), QStringLiteral("while(1)\n{\nwhile(gi_1==0)\n{\n\n}\n\n}\n"));
        supermodule::deleteChain(loop->m_pLeft);
    }

    void namesAreCentredRightOfTheIcon_data()
    {
        QTest::addColumn<int>("typeId");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("full14Pixels");
        QTest::newRow("condition") << 300 << "条件判断" << true;
        QTest::newRow("conditional loop") << 302 << "条件循环" << true;
        // At 14 pixels this name does not fit the 100 pixels right of the icon, so its start
        // cannot be worked out from a font of that size. For such rows just the bounds are
        // checked.
        QTest::newRow("English condition, too wide at 14 pixels") << 300 << "Conditional judgment" << false;
        QTest::newRow("English conditional loop") << 302 << "Conditional loop" << false;
    }

    // Painted 30 pixels into a wider image, so a name spilling past the step would show.
    void namesAreCentredRightOfTheIcon()
    {
        QFETCH(int, typeId);
        QFETCH(QString, name);
        QFETCH(bool, full14Pixels);
        std::unique_ptr<supermodule> step(createModuleById(typeId));
        step->name = name;
        // The name's pixels are those that differ from the bare picture.
        const auto render = [&](bool withName) {
            // Both renderings share size, background and offset, so a pixel that differs was put
            // there by the name.
            QImage image(200, 40, QImage::Format_ARGB32);
            image.fill(Qt::black);
            QPainter painter(&image);
            painter.translate(30, 0);
            if (withName)
                step->paint(&painter, nullptr, nullptr);
            else
                painter.drawPixmap(0, 0, QPixmap(step->picturePath));
            return image;
        };
        const QImage image = render(true), bare = render(false);
        int first = -1, last = -1;
        for (int x = 0; x < image.width(); ++x)
            for (int y = 0; y < 40; ++y)
                if (image.pixel(x, y) != bare.pixel(x, y)) {
                    // Columns are walked from left to right, so first keeps the first differing
                    // column and last is overwritten up to the final one.
                    if (first < 0)
                        first = x;
                    last = x;
                }
        QVERIFY(first >= 0);
        // The step spans columns 30 to 169 and its icon takes the first 40 of them, which leaves
        // 70 to 169 for the name.
        QVERIFY2(first >= 30 + 40 && last < 30 + 140, qPrintable(QStringLiteral("%1 to %2").arg(first).arg(last)));
        if (full14Pixels) {
            QFont font;
            font.setPixelSize(14);
            // The name is centred in the 100 pixels after the icon. With an advance of 56 it
            // starts at 30 + (140 - 56 - 40) / 2 + 40 = 92. The few pixels of tolerance below
            // allow for the blank at a glyph's left side.
            const int expected = 30 + (140 - QFontMetrics(font).horizontalAdvance(name) - 40) / 2 + 40;
            QVERIFY2(first >= expected - 1 && first <= expected + 3,
                     qPrintable(QStringLiteral("%1 vs %2").arg(first).arg(expected)));
        }
    }

    void theCountedLoopWritesItsCountOnTheBadge()
    {
        auto loop = make<formodule>(301);
        loop->setParam(onVariable(1, 1));
        const QImage loopImage = painted(loop.get());
        const QPixmap badge(QStringLiteral(":/kongzhimokuai-32x14.png"));
        QCOMPARE(badge.size(), QSize(32, 14));
        // Centred across the 140 pixel step and 4 above its bottom edge: left 54, top 22.
        const QRect badgeRect((140 - 32) / 2, 40 - 14 - 4, 32, 14);
        // The badge's own middle left of the text is white, its count black and centred.
        QCOMPARE(loopImage.pixelColor(badgeRect.left() + 2, badgeRect.center().y()), QColor(Qt::white));
        QFont small;
        small.setPixelSize(10);
        const int countX = (140 - QFontMetrics(small).horizontalAdvance(QStringLiteral("gi_2"))) / 2;
        // A pixel counts as text when it is opaque and darker than grey 80, so the white of the
        // badge and the faint edges of glyphs are passed over.
        const int black = leftmost(loopImage, badgeRect.top(), badgeRect.bottom(), badgeRect.left(),
                                   [](const QColor &c) { return qGray(c.rgb()) < 80 && c.alpha() == 255; });
        QVERIFY2(black >= countX - 1 && black <= countX + 3, qPrintable(QStringLiteral("%1 vs %2").arg(black).arg(countX)));
    }

    void dialogRuns_data()
    {
        QTest::addColumn<int>("typeId");
        QTest::addColumn<bool>("inSubProgram");
        QTest::newRow("counted loop") << 301 << false;
        QTest::newRow("counted loop in a sub-program") << 301 << true;
        QTest::newRow("condition") << 300 << false;
        QTest::newRow("condition in a sub-program") << 300 << true;
        QTest::newRow("conditional loop") << 302 << false;
    }

    // The step's own dialog, driven through its widgets: OK takes the record, Cancel leaves
    // it, and a reopened dialog shows the stored values.
    void dialogRuns()
    {
        QFETCH(int, typeId);
        QFETCH(bool, inSubProgram);
        programModel() = ProgramModel();
        mainModule mainRoot;
        plainmodule subRoot(404, QString(), QStringLiteral(":/if140x40.png"), QStringLiteral("sub"));
        // The root the step hangs from decides what the variable chooser offers: parameters are
        // offered below the sub-program's root and not below main.
        programModel().programRoots = {&mainRoot, &subRoot};
        supermodule *root = inSubProgram ? static_cast<supermodule *>(&subRoot) : &mainRoot;
        std::unique_ptr<supermodule> step(createModuleById(typeId));
        root->m_pNext = step.get();
        step->m_pParent = root;
        const ModuleTypeEntry *entry = findModuleType(typeId);
        const bool counted = typeId == 301;

        // The user picks the fourth float variable as the count, or writes gi_1 <= 8 joined
        // by || to a second clause gi_1 != 0.
        bool parametersOffered = !inSubProgram;
        {
            // The answers are queued before openDialog, as the dialogs are up while that call
            // runs. Their order is that of the user's actions: the step's dialog, the chooser it
            // opens, then OK in the step's dialog.
            ModalDriver driver;
            if (counted) {
                driver.add(drive::on<fordialog>([](fordialog *d) {
                    // Clicks that open or close a dialog go through clickLater as a handler's last
                    // act, so the handler is done before the chooser comes up and the next answer
                    // can deal with it.
                    drive::clickLater(d->findChild<QCheckBox *>("checkBox"));
                }));
                driver.add(drive::chooseVariable(kFloat, 3, &parametersOffered));
            } else {
                driver.add(drive::on<TwoClauseDialog>([](TwoClauseDialog *d) {
                    d->firstSheet()->findChild<QComboBox *>("operate")->setCurrentText("<=");
                    d->firstSheet()->findChild<QLineEdit *>("lineEdit")->setText("8");
                    // The button adds the second sheet, so it has to be pressed before secondSheet
                    // is used. That sheet's value field is not touched and stays at 0.
                    QTest::mouseClick(d->findChild<QPushButton *>("addCondition"), Qt::LeftButton);
                    d->secondSheet()->findChild<QComboBox *>("operate")->setCurrentText("!=");
                    d->secondSheet()->findChild<QComboBox *>("condition")->setCurrentText("||");
                    drive::clickLater(d->secondSheet()->findChild<QPushButton *>("param1"));
                }));
                driver.add(drive::chooseVariable(1, 0, &parametersOffered));
            }
            driver.add(drive::press<superdialog>("okButton"));
            // The conditional loop prints its C text to the debug log once its dialog has run,
            // after Cancel as well as after OK, so each of the three runs expects the text of the
            // clauses then stored.
            if (typeId == 302)
                QTest::ignoreMessage(QtDebugMsg, "while((gi_1<=8)||(gi_1!=0))\n{\n\n}\n");
            step->openDialog();
            QTRY_VERIFY(driver.done());
            QCOMPARE(driver.unexpected(), 0);
        }
        // The flag started at the opposite of what is expected here, so this also proves that the
        // chooser was reached and set it.
        QCOMPARE(parametersOffered, inSubProgram);
        auto *dialog = dynamic_cast<superdialog *>(counted ? static_cast<formodule *>(step.get())->keptDialog()
                                                   : typeId == 300 ? static_cast<ifmodule *>(step.get())->keptDialog()
                                                                   : static_cast<whilemodule *>(step.get())->keptDialog());
        QVERIFY(dialog);
        QCOMPARE(dialog->typeId(), typeId);
        QCOMPARE(dialog->iconPath(), entry->iconPath);
        QCOMPARE(dialog->windowTitle(), entry->name);
        QCOMPARE(dialog->inSubProgram() || counted, inSubProgram || counted);
        const forParam forTaken = onVariable(kFloat, 3);
        const ifParam ifTaken = two(compare(1, 0, "<=", 8), compare(1, 0, "!=", 0));
        ifParam withJoin = ifTaken;
        // The join belongs to the second clause, so the user's || is expected there while the
        // first clause keeps &&.
        withJoin.second.logicType = QStringLiteral("||");
        const auto storedIf = [&] {
            return typeId == 300 ? static_cast<ifmodule *>(step.get())->param()
                                 : static_cast<whilemodule *>(step.get())->param();
        };
        if (auto *loop = dynamic_cast<formodule *>(step.get())) {
            QVERIFY(same(loop->param(), forTaken));
            // A copy takes the parameters but no dialog: the kept one stays with the step it was
            // made for.
            std::unique_ptr<formodule> copy(static_cast<formodule *>(loop->clone()));
            QVERIFY(same(copy->param(), forTaken));
            QVERIFY(!copy->keptDialog());
        } else {
            QVERIFY(same(storedIf(), withJoin));
        }

        // Cancel after changing things: the step keeps what it had; the same dialog is used.
        {
            ModalDriver driver;
            driver.add(drive::on<superdialog>([](superdialog *d) {
                for (QLineEdit *edit : d->findChildren<QLineEdit *>())
                    edit->setText("99");
                // With a second sheet present the same button removes it, so Cancel has to undo a
                // deleted clause as well as the changed fields.
                if (auto *two = qobject_cast<TwoClauseDialog *>(d))
                    QTest::mouseClick(two->findChild<QPushButton *>("addCondition"), Qt::LeftButton);
                drive::clickLater(d->cancelButton());
            }));
            if (typeId == 302)
                QTest::ignoreMessage(QtDebugMsg, "while((gi_1<=8)||(gi_1!=0))\n{\n\n}\n");
            step->openDialog();
            QTRY_VERIFY(driver.done());
        }
        if (counted)
            QVERIFY(same(static_cast<formodule *>(step.get())->param(), forTaken));
        else
            QVERIFY(same(storedIf(), withJoin));

        // Reopened: the stored values are shown, not the cancelled ones. The user then deletes
        // the second condition: b2 goes, the second clause stays as it was.
        {
            ModalDriver driver;
            driver.add(drive::on<superdialog>([counted](superdialog *d) {
                if (counted) {
                    QCOMPARE(d->findChild<QLineEdit *>("lineEdit")->text(), variableDisplayName(kFloat, 3));
                    QVERIFY(d->findChild<QCheckBox *>("checkBox")->isChecked());
                } else {
                    auto *two = qobject_cast<TwoClauseDialog *>(d);
                    QCOMPARE(two->firstSheet()->findChild<QLineEdit *>("lineEdit")->text(), QStringLiteral("8"));
                    // The sheet removed before Cancel is back, so the reopened dialog shows the
                    // step's record and not its own last state.
                    QVERIFY(two->secondSheet());
                    QCOMPARE(two->secondSheet()->findChild<QComboBox *>("condition")->currentText(),
                             QStringLiteral("||"));
                    QTest::mouseClick(two->findChild<QPushButton *>("addCondition"), Qt::LeftButton);
                    two->firstSheet()->findChild<QComboBox *>("operate")->setCurrentText(">");
                    two->firstSheet()->findChild<QLineEdit *>("lineEdit")->setText("1");
                }
                drive::clickLater(d->okButton());
            }));
            if (typeId == 302)
                QTest::ignoreMessage(QtDebugMsg, "while(gi_1>1)\n{\n\n}\n");
            step->openDialog();
            QTRY_VERIFY(driver.done());
        }
        if (!counted) {
            const ifParam stored = storedIf();
            QVERIFY(!stored.b2);
            QVERIFY(same(stored.first, compare(1, 0, ">", 1)));
            // Deleting the condition clears b2 alone; the clause stays in the record, its join
            // included.
            QVERIFY(same(stored.second, withJoin.second));
        }
        // The step is deleted before the roots at the end of the function, so the root must not
        // keep pointing to it. The model in turn must not keep pointers to roots that live on this
        // function's stack.
        root->m_pNext = nullptr;
        programModel() = ProgramModel();
    }

    // The real window: a counted loop dropped under the main step, double-clicked, takes the
    // dialog's count and shows it.
    void aDoubleClickOnTheCanvasRunsTheDialog()
    {
        programModel() = ProgramModel();
        MainWindow window;
        window.resize(1366, 768);
        window.show();
        // Mapping between scene and viewport needs a window that is laid out and shown, so the
        // test waits for it.
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        TQProgramView *view = window.programView();
        supermodule *main = view->mainStep();
        QMimeData data;
        data.setData(QLatin1String(tqprogramscene::kPaletteFormat), payload(301));
        // The next step made gets the counter's present value as its key, so it is read before the
        // drop and used to find the new step after it.
        const int key = programModel().moduleKeyCounter;
        QGraphicsSceneDragDropEvent drop(QEvent::GraphicsSceneDrop);
        // A step's Next point lies in the gap below it, around (70, 70) in its own coordinates, so
        // a drop at (70, 60) hangs the loop from main.
        drop.setScenePos(main->scenePos() + QPointF(70, 60));
        drop.setMimeData(&data);
        drop.setPossibleActions(Qt::CopyAction);
        drop.setProposedAction(Qt::CopyAction);
        QCoreApplication::sendEvent(view->programScene(), &drop);
        auto *loop = dynamic_cast<formodule *>(programModel().stepForKey(key));
        QVERIFY(loop);
        QCOMPARE(main->m_pNext, loop);
        // Cleared after the drop, so that the check further down shows the dialog's OK marking the
        // project as changed.
        programModel().projectModified = false;

        view->centerOn(loop);
        const QPoint at = view->mapFromScene(loop->scenePos() + QPointF(70, 10));
        ModalDriver driver;
        QString title;
        driver.add(drive::on<fordialog>([&title](fordialog *d) {
            title = d->windowTitle();
            d->findChild<QLineEdit *>("lineEdit")->setText("12");
            drive::clickLater(d->okButton());
        }));
        // Two plain press and release pairs go to the viewport and no double-click event, so the
        // canvas has to recognise the second click itself.
        for (int i = 0; i < 2; ++i) {
            QMouseEvent press(QEvent::MouseButtonPress, at, view->viewport()->mapToGlobal(at), Qt::LeftButton,
                              Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(view->viewport(), &press);
            QMouseEvent release(QEvent::MouseButtonRelease, at, view->viewport()->mapToGlobal(at), Qt::LeftButton,
                                Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(view->viewport(), &release);
        }
        QTRY_VERIFY(driver.done());
        QCOMPARE(title, QStringLiteral("多次循环"));
        QVERIFY(!static_cast<fordialog *>(loop->keptDialog())->inSubProgram());
        QVERIFY(same(loop->param(), counted(12)));
        QCOMPARE(loop->badgeText(), QStringLiteral("12"));
        QVERIFY(programModel().projectModified);
        forLoopCounter = 0;
        // The main step's text is just the opening of its function: it neither follows m_pNext nor
        // closes the brace, so the loop's text is added by hand.
        QCOMPARE(main->getCCode() + loop->getCCode(),
                 QStringLiteral("void user_main()\n{\nfor(int i_1 = 0; i_1 < 12; ++i_1)\n{\n\n}\n"));
    }
};

// The returned object has no parent, so it belongs to the caller.
QObject *makeFlowLoopsTest()
{
    return new FlowLoopsTest;
}

#include "test_flowloops.moc"
