// The Python-to-C token pairs applied to whole tokens of the code.
#include "app/core/PythonToCTokens.h"

#include <QTest>

// Feeds short pieces of Python to applyPythonToCTokens() and compares the whole result, spaces
// included. Tokens change only as whole words outside strings and comments; strings keep their
// text but get double quotes.
class TestPythonToC : public QObject
{
    Q_OBJECT
private slots:
    void rewrites_data()
    {
        QTest::addColumn<QString>("python");
        QTest::addColumn<QString>("c");
        // The spaces around "and" go with it, the one after "not" stays, and the colon is dropped.
        QTest::newRow("condition") << "if x and not y:" << "if x&&! y";
        QTest::newRow("print") << "print('hi')" << "Printf(\"hi\")";
        QTest::newRow("or") << "while a or b:" << "while a||b";
        QTest::newRow("def") << "def go():" << "void go()";
        QTest::newRow("elif") << "elif True:" << "else if true";
        QTest::newRow("module prefix") << "Volturn.move(1)" << "move(1)";
        QTest::newRow("import line") << "import Volturn" << "";
        QTest::newRow("tab") << "\tx = 1" << "    x = 1";
        QTest::newRow("comment kept") << "x = 1 # not True: and" << "x = 1 // not True: and";
        QTest::newRow("inside words") << "note = define + printer + nothing" << "note = define + printer + nothing";
        QTest::newRow("word with digits") << "not2 = False_" << "not2 = False_";
        QTest::newRow("string kept") << "show(\"True: not # x\")" << "show(\"True: not # x\")";
        // Double quotes inside a single-quoted string need a backslash, or they would end the new
        // string early.
        QTest::newRow("single quotes escape inner") << "show('say \"hi\"')" << "show(\"say \\\"hi\\\"\")";
        QTest::newRow("escaped quote") << "show('it\\'s')" << "show(\"it\\'s\")";
        // A string left open is closed at the end of its line, so the next line is read as code
        // again.
        QTest::newRow("unterminated string") << "show('abc\nx = 1" << "show(\"abc\"\nx = 1";
        QTest::newRow("colon in slice of code") << "a[1:2]" << "a[12]";
        QTest::newRow("and without spaces is a word") << "band = 1" << "band = 1";
    }
    void rewrites()
    {
        QFETCH(QString, python);
        QFETCH(QString, c);
        QCOMPARE(applyPythonToCTokens(python), c);
    }
};

QTEST_GUILESS_MAIN(TestPythonToC)
#include "test_pythontoc.moc"
