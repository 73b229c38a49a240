// The raw-code block under a custom block's hat shows the head of the function the generated
// program writes: the head shown is the head written, and code typed against it builds.
#include "WorkspaceTestUtil.h"
#include "blocks/QGraphicsTextField.h"
#include "blocks/RawCode.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {
// The parameter names of a shown head "void _go(const char* _a,float _b) {".
QStringList parameters(const QString &head)
{
    // Takes what lies between the first opening and the last closing bracket, splits it at commas
    // and keeps the last word of each part: "const char* _a" gives "_a". Empty parts are skipped,
    // so "void _jump() {" gives an empty list.
    const int open = head.indexOf(QLatin1Char('('));
    const int close = head.lastIndexOf(QLatin1Char(')'));
    QStringList names;
    for (const QString &param : head.mid(open + 1, close - open - 1).split(QLatin1Char(','), Qt::SkipEmptyParts))
        names << param.split(QLatin1Char(' ')).last();
    return names;
}
} // namespace

class TestRawCodeHead : public QObject
{
    Q_OBJECT
private slots:
    void shownHeadIsWrittenAndBuilds_data()
    {
        // In a spec %s becomes const char*, %n float and %b bool. The function name comes from the
        // first word alone, and names get a leading underscore.
        QTest::addColumn<QString>("spec");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QString>("head");
        QTest::newRow("text then number") << "go %s %n" << QStringList({"a", "b"}) << "void _go(const char* _a,float _b) {";
        QTest::newRow("number and boolean") << "walk %n %b" << QStringList({"steps", "fast"})
                                            << "void _walk(float _steps,bool _fast) {";
        QTest::newRow("texts around a label") << "say %s and %s ok %b" << QStringList({"t", "u", "ok"})
                                              << "void _say(const char* _t,const char* _u,bool _ok) {";
        QTest::newRow("no parameters") << "jump" << QStringList() << "void _jump() {";
        // The second slot has no name in the list, so it is named after its position: _p2.
        QTest::newRow("a slot without a name") << "go %n %s" << QStringList({"a"}) << "void _go(float _a,const char* _p2) {";
        // C forbids two parameters of one name, so the repeated one gets a suffix.
        QTest::newRow("same name twice") << "p %n %n" << QStringList({"a", "a"}) << "void _p(float _a,float _a_2) {";
        // A character not allowed in an identifier is written as _x and its hexadecimal code: 走 is
        // _x8d70 and a space is _x0020.
        QTest::newRow("names that are no identifiers")
            << QStringLiteral("走 %n %s") << QStringList({QStringLiteral("速度"), "my text"})
            << "void __x8d70(float __x901f_x5ea6,const char* _my_x0020text) {";
    }
    // The custom block is called from the main script and its body is a raw-code block that
    // uses every parameter the head shows.
    void shownHeadIsWrittenAndBuilds()
    {
        QFETCH(QString, spec);
        QFETCH(QStringList, names);
        QFETCH(QString, head);
        QJsonArray call{"call", "c1", spec};
        // The definition carries the same spec text as the call, plus the parameter names.
        QJsonArray definition{"procDef", "d1", spec, QJsonArray::fromStringList(names), QJsonArray(), false};
        for (const QString &word : spec.split(QLatin1Char(' ')))
            if (word.startsWith(QLatin1Char('%')))
                call.append(word == QLatin1String("%s") ? QStringLiteral("hi \"there\"") : QStringLiteral("1"));
        const QJsonArray body{"proc_code", "r1", 220, 80, "", "", ""};
        QJsonArray defStack;
        defStack << definition << body;
        QJsonArray mainStack;
        mainStack << QJsonArray{"main", "m1"} << call;
        QJsonArray scripts;
        scripts << QJsonArray{20, 20, mainStack} << QJsonArray{20, 300, defStack};

        Canvas c;
        // Version 3 makes the loader keep the ids, which is how the raw-code block is found as
        // "r1".
        QVERIFY(c.load(QJsonDocument(QJsonObject{{"Version", "3"}, {"Scripts", scripts}}).toJson()));
        KVBlockBase *code = KVBlockBase::findBlock(QStringLiteral("r1"));
        QVERIFY(code);
        auto *raw = qobject_cast<RawCode *>(code->items.value(0)->toGraphicsObject());
        QVERIFY(raw);
        QCOMPARE(raw->header->toPlainText(), head);

        // Code typed against the shown head.
        QStringList uses;
        for (const QString &name : parameters(head))
            uses << QStringLiteral("(void)%1;").arg(name);
        // Each parameter is used once in a statement that does nothing; a name that differed from
        // the written head would be undeclared and stop the build. Without parameters the code
        // stays empty.
        code->setRawCodeText(uses.join(QLatin1Char('\n')), 0);

        const QString source = c->sourceCode(1);
        QString written = head;
        // Drops the closing " {", so the same text can be sought first as a prototype and then as
        // a definition with its brace on the next line.
        written.chop(2);
        QVERIFY2(source.contains(written + QStringLiteral(";\n")), qPrintable(source));
        QVERIFY2(source.contains(written + QStringLiteral("\n{\n")), qPrintable(source));

        const QString compiler = QStandardPaths::findExecutable("arm-none-eabi-gcc");
        // The comparisons above need no compiler and have already run; just the build is skipped.
        if (compiler.isEmpty())
            QSKIP("arm-none-eabi-gcc is not installed");
        QTemporaryDir dir;
        QFile file(dir.filePath("user_main.c"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(source.toUtf8());
        file.close();
        QProcess gcc;
        gcc.setProcessChannelMode(QProcess::MergedChannels);
        // The code is only checked, no object file is written. In gnu99 a call to an undeclared
        // function may be a mere warning, so it is raised to an error.
        gcc.start(compiler, {"-mcpu=cortex-m3", "-mthumb", "-std=gnu99", "-Werror=implicit-function-declaration",
                             "-fdiagnostics-color=never", "-fsyntax-only", "-I" KT_FIRMWARE_INCLUDE_DIR, file.fileName()});
        QVERIFY(gcc.waitForFinished(60000));
        // On failure the whole program is printed with the compiler's messages, which the merged
        // channels deliver in one stream.
        QVERIFY2(gcc.exitCode() == 0, qPrintable(source + QString::fromUtf8(gcc.readAll())));
    }
};

QObject *makeRawCodeHeadTest() { return new TestRawCodeHead; }
#include "test_rawcodehead.moc"
