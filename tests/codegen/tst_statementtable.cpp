// The statement table both generators write from: every row must be one that the generators
// can write, so that a mistyped row fails here instead of writing nothing in the program.
#include "codegen/PythonCode.h"
#include "codegen/StatementTable.h"
#include "codegen/TemplateText.h"
#include "codegen/blockCode.h"

#include "app/core/OpcodeIds.h"
#include "app/core/OpcodeMap.h"
#include "args/MenuTable.h"

#include <QJsonArray>
#include <QTest>

using code_gen::Form;
using code_gen::StatementRow;
using code_gen::StatementTable;

namespace {

// Runs the rows of the statement table through the generators' own checks, then tests the id
// constants and the template checker. For the first, rowsAreWritable passes the C and the Python
// form of each row to formProblem, whose result is empty for a good form and otherwise becomes
// part of the failure message. The two data-driven tests take their cases from the slot of the
// same name ending in _data, which Qt Test calls first. The label made here uses only the first id
// of a row.
QString rowName(const StatementRow &row)
{
    return OpcodeMap::nameOf(StatementTable::ids(row).value(0));
}

// What is wrong with one form of a row; empty when nothing is.
QString formProblem(CodeGen &gen, const Form &form)
{
    switch (form.type) {
    case Form::Statement:
    case Form::Value: {
        // The pointer is tested before it is read, so a null name and an empty one give the same
        // message.
        if (!form.text || !*form.text)
            return QStringLiteral("call without a name");
        // Empty parts are skipped, so null or blank args yield no tokens and pass, as for a call
        // without arguments.
        for (const QString &token : QString::fromLatin1(form.args).split(' ', Qt::SkipEmptyParts)) {
            if (!gen.knownArgToken(token))
                return QStringLiteral("unknown argument token ") + token;
        }
        return QString();
    }
    case Form::Text:
        return code_gen::templateProblem(gen, form.text);
    case Form::Emit:
        return form.emitter ? QString() : QStringLiteral("no function");
    // Nothing to check inside these two; rowsAreWritable decides where they may stand.
    case Form::None:
    case Form::AsC:
        return QString();
    }
    // Reached only by a type without a case above, so a new form type fails here until it gets
    // one.
    return QStringLiteral("unknown form type");
}

}  // namespace

class TestStatementTable : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { MenuTable::init(); }

    void rowsAreWritable();
    void eachOpcodeHasOneRule();
    void namedIdsMatchTheMap_data();
    void namedIdsMatchTheMap();
    void templateProblems_data();
    void templateProblems();
};

void TestStatementTable::rowsAreWritable()
{
    // Argument tokens are looked up in the generator, so each form is checked by the one for its
    // own language.
    blockCode c;
    PythonCode python;
    for (int i = 0; i < StatementTable::kRowCount; ++i) {
        const StatementRow &row = StatementTable::kRows[i];
        const QString where = QStringLiteral("row %1 (%2)").arg(i).arg(rowName(row));
        const code_gen::OpcodeIds &opcodes = row.opcodes;
        // A nonzero last must lie above the first id, with the other two slots zero: 5, 0, 0 with
        // last 9 passes, last 5 fails.
        if (opcodes.last)
            QVERIFY2(opcodes.last > opcodes.ids[0] && !opcodes.ids[1] && !opcodes.ids[2], qPrintable(where));
        QVERIFY2(row.count == code_gen::kAnyCount || row.count >= 0, qPrintable(where));
        QVERIFY2(row.c.type != Form::AsC, qPrintable(where + ": the C form cannot be the C form"));
        QVERIFY2(row.c.type != Form::None || row.python.type != Form::None, qPrintable(where + ": no form at all"));
        QString problem = formProblem(c, row.c);
        QVERIFY2(problem.isEmpty(), qPrintable(where + ", C: " + problem));
        problem = formProblem(python, row.python);
        QVERIFY2(problem.isEmpty(), qPrintable(where + ", Python: " + problem));
    }
}

void TestStatementTable::eachOpcodeHasOneRule()
{
    // A second row, or a module that knows the id, would leave a row that never writes.
    blockCode gen;
    // Maps each id to the row that claimed it, so a duplicate's message can name both rows.
    QHash<int, int> rowOf;
    for (int i = 0; i < StatementTable::kRowCount; ++i) {
        for (int id : StatementTable::ids(StatementTable::kRows[i])) {
            const QString name = OpcodeMap::nameOf(id);
            // kDigitronClearId is the one id allowed to have no name in the map.
            QVERIFY2(!name.isEmpty() || id == OpcodeMap::kDigitronClearId, qPrintable(QString("id %1 has no opcode").arg(id)));
            QVERIFY2(!rowOf.contains(id), qPrintable(QString("%1 in rows %2 and %3").arg(name).arg(rowOf.value(id)).arg(i)));
            rowOf.insert(id, i);
            QString text;
            QVERIFY2(!gen.moduleStatement(id, QJsonArray(), text), qPrintable(name + " is also a module's"));
            // Compares addresses: find must return this very row, not one with equal content.
            QCOMPARE(StatementTable::find(id), &StatementTable::kRows[i]);
        }
    }
    QVERIFY(!StatementTable::find(-1));
}

// The column names must match those given to QFETCH. Several cases, such as && and setVar:to:, are
// names that cannot be C++ identifiers, so their constants are spelt differently.
void TestStatementTable::namedIdsMatchTheMap_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("name");
    QTest::newRow("main hat") << op::main << "main";
    QTest::newRow("plain name") << op::controlIfElse << "controlIfElse";
    QTest::newRow("operator") << op::logicalAnd << "&&";
    QTest::newRow("colons") << op::setVar_to << "setVar:to:";
    QTest::newRow("keyword") << op::true_ << "true";
    QTest::newRow("last row") << op::ai_light_r4 << "ai_light_r4";
}

void TestStatementTable::namedIdsMatchTheMap()
{
    QFETCH(int, id);
    QFETCH(QString, name);
    QCOMPARE(OpcodeMap::idOf(name), id);
}

// The sound column holds the expected verdict: true means that templateProblem must return an
// empty text.
void TestStatementTable::templateProblems_data()
{
    QTest::addColumn<QString>("form");
    QTest::addColumn<bool>("sound");
    QTest::newRow("literal braces") << "while(1)\n{\n}\n" << true;
    QTest::newRow("parts and a section") << "if(${cond:0})\n{\n${body:1}${?blocks:2}}\nelse\n{\n${body:2}${/}}\n" << true;
    QTest::newRow("section with else") << "${?reporter:1}(float)${stmt:1}${|}${format:1}${/}" << true;
    QTest::newRow("embedded call") << "if(${touch_event(port:0 1..)})" << true;
    QTest::newRow("lookup with menu") << "show(${pos+1/lines:0})" << true;
    QTest::newRow("unclosed part") << "x${value:0" << false;
    QTest::newRow("unclosed section") << "${?arg:1}x" << false;
    QTest::newRow("stray end") << "x${/}" << false;
    QTest::newRow("stray else") << "x${|}y" << false;
    QTest::newRow("unknown test") << "${?maybe:1}x${/}" << false;
    QTest::newRow("unknown part") << "${colour:0}" << false;
    QTest::newRow("unknown token in call") << "${f(0 colour:1)}" << false;
    QTest::newRow("part without index") << "${value}" << false;
}

void TestStatementTable::templateProblems()
{
    QFETCH(QString, form);
    QFETCH(bool, sound);
    blockCode gen;
    // The bytes from toUtf8 live only until the end of this statement, so the pointer must not be
    // kept for later use.
    const QString problem = code_gen::templateProblem(gen, form.toUtf8().constData());
    // Only the presence of a problem is compared, so its wording can change freely.
    QVERIFY2(problem.isEmpty() == sound, qPrintable(problem));
}

// Supplies main; the moc output is included after it because the Q_OBJECT class is defined in a
// .cpp file.
QTEST_MAIN(TestStatementTable)
#include "tst_statementtable.moc"
