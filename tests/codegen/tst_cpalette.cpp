// Programs that use every block of the palettes of types 4, 14 and 16 compile for the
// controller with the runtime's headers and build through the SDK folder of their type
// (Volturn runtime for 4 and 14, zelrig runtime for 16) into an image without undefined
// symbols; every SDK folder of the build step builds a generated program with `make`.
#include "common/ControllerModel.h"
#include "catalogue/BlockCatalogue.h"
#include "catalogue/CommandList.h"
#include "codegen/blockCode.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using code_gen::TopScript;
using code_gen::TopScriptList;

namespace {
// Blocks of this catalogue category count as event hats for PaletteEnv::isEventOpcode().
constexpr int kEventCategory = 21;

// Answers the generator's questions about variables and events without a project behind it. The
// two lookups have to agree: the code names that variableCodeName() can return are the ones
// variableCodeNames() lists.
class PaletteEnv : public code_gen::GenEnvironment
{
public:
    QStringList variableCodeNames() const override { return {"var_speed", "var_n"}; }
    QString variableCodeName(const QString &name) const override
    {
        // Any other name gives a null string, so test programs may use only speed and n as
        // variables.
        return name == QLatin1String("speed") ? QStringLiteral("var_speed")
               : name == QLatin1String("n")   ? QStringLiteral("var_n")
                                              : QString();
    }
    bool isEventOpcode(const QString &opcode) const override
    {
        return BlockCatalogue::categoryOf(opcode) == kEventCategory;
    }
};

// Counts the argument slots of a block spec: the space-separated words that start with % and have
// at least one more character. "say %s at %n ok %b" gives 3, while a lone % counts as text.
int slotCount(const QString &spec)
{
    int count = 0;
    for (const QString &word : spec.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        if (word.startsWith(QLatin1Char('%')) && word.size() >= 2)
            ++count;
    return count;
}

QJsonArray json(const char *text)
{
    return QJsonDocument::fromJson(QByteArray(text)).array();
}

// Copies a folder recursively and stops at the first failure, leaving behind what was copied so
// far. QFile::copy() does not overwrite, so the target must not already hold files of the same
// name.
bool copyTree(const QString &from, const QString &to)
{
    QDir().mkpath(to);
    for (const QFileInfo &entry : QDir(from).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot)) {
        const QString target = to + '/' + entry.fileName();
        if (entry.isDir() ? !copyTree(entry.filePath(), target) : !QFile::copy(entry.filePath(), target))
            return false;
    }
    return true;
}

// exitCode stays -1 and errors stays empty when the copy, the opening of the source file or the
// wait for make fails, so a comparison with 0 reports those cases as well.
struct MakeResult {
    int exitCode = -1;
    QString errors;
};

// Copies the SDK example folder of the type beside the test, writes the program and runs
// the build step's make there, as the build dialog does.
MakeResult makeInSdk(const QString &example, const QString &work, const QString &source, int tasks)
{
    MakeResult result;
    if (!copyTree(example, work))
        return result;
    // Truncate matters if the copied example already has a user_main.c: the generated program then
    // replaces it completely.
    QFile file(work + "/user_main.c");
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return result;
    file.write(source.toUtf8());
    // Closed before make starts, so that the buffered text is on disk when the compiler reads it.
    file.close();
    QProcess make;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("LANG", "C");
    make.setProcessEnvironment(env);
    // Variables given on the command line win over plain assignments in a makefile. TARGET_NAME=T
    // is what gives the results the names objects/T.* that the tests look for afterwards.
    make.start("make", {"-C", work + "/build/gcc", "TARGET_NAME=T", QStringLiteral("USER_TASK_NUMBER=%1").arg(tasks)});
    if (!make.waitForFinished(180000))
        return result;
    result.exitCode = make.exitCode();
    result.errors = QString::fromUtf8(make.readAllStandardError());
    return result;
}

// Keeps the model's example path from its 12th character on and puts KT_SDK_DIR, a string literal
// from the build, in front of it.
QString sdkExample(int type) { return QStringLiteral(KT_SDK_DIR) + ControllerModel::of(type).sdkExampleDir().mid(11); }

QString tool(const QString &name, const QStringList &args)
{
    QProcess p;
    p.start(QStandardPaths::findExecutable(name), args);
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput());
}
} // namespace

class TestCPalette : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { BlockCatalogue::init(); }

    void palettesCompile_data()
    {
        // The links column decides whether a row goes on from the syntax check to the full SDK
        // build.
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("links");
        QTest::newRow("type 4") << 4 << true;
        QTest::newRow("type 14") << 14 << true;
        QTest::newRow("type 16") << 16 << true;
    }
    void palettesCompile()
    {
        QFETCH(int, type);
        QFETCH(bool, links);
        const QString compiler = QStandardPaths::findExecutable("arm-none-eabi-gcc");
        if (compiler.isEmpty())
            QSKIP("arm-none-eabi-gcc is not installed");

        // The list is shared by the whole process, so each row loads its own type before it reads
        // the categories.
        CommandList::instance()->load(type);
        QStringList opcodes;
        for (const PaletteCategory &category : qAsConst(CommandList::instance()->categories))
            for (const QString &opcode : category.opcodes)
                if (!opcode.startsWith(QLatin1String("separator")))
                    opcodes << opcode;
        // Guards against a palette that is nearly empty, with which the rest would pass while
        // checking next to nothing.
        QVERIFY(opcodes.size() > 20);

        // Commands go into the main script inside a loop and a condition, reporters into an
        // assignment, a condition and a display, hats start scripts of their own.
        QJsonArray loopBody;
        TopScriptList scripts;
        int blocks = 0;
        for (const QString &opcode : qAsConst(opcodes)) {
            const QStringList row = BlockCatalogue::findRow(opcode);
            // Column 0 holds the spec, column 1 the shape, and the slot defaults begin at column
            // 4.
            if (row.size() < 4)
                continue;
            const QString shape = row.at(1);
            // A block is its opcode, an id, one value per slot and then its nested stacks. The
            // counter makes the ids unique and later also spreads the hats over the canvas.
            QJsonArray block{opcode, QStringLiteral("b%1").arg(++blocks)};
            const int slotTotal = slotCount(row.at(0));
            // With a row of 5 columns and two slots, the first slot gets column 4 and the second
            // falls back to "1".
            for (int i = 0; i < slotTotal; ++i)
                block.append(4 + i < row.size() ? row.at(4 + i) : QStringLiteral("1"));
            // Appended, not braced: with one element, QJsonArray{inner} is a copy of inner for clang.
            const QJsonArray body = QJsonArray() << QJsonArray{"controlWait", "w", "1"};
            if (shape == QLatin1String("c") || shape == QLatin1String("f"))
                block.append(body);
            if (shape == QLatin1String("e")) {
                block.append(body);
                block.append(body);
            }
            if (shape == QLatin1String("r") || shape == QLatin1String("b")) {
                loopBody.append(QJsonArray{"setVar:to:", "s", "speed", block});
                loopBody.append(QJsonArray{"controlIf", "i", block, body});
                loopBody.append(QJsonArray{"actionDisplay", "d", "k_line1", block});
            } else if (shape == QLatin1String("h")) {
                // blocks has just been raised for this block, so no two hats share a y position.
                scripts << TopScript{QPointF(0, 100 + blocks), QJsonArray{block, QJsonArray{"controlWait", "w", "1"}}};
            } else if (opcode == QLatin1String("controlBreak")) {
                // The break gets a loop of its own, so it leaves that one and not the controlFor
                // that holds the other blocks.
                loopBody.append(QJsonArray{"controlForever", "f", QJsonArray() << block});
            } else if (opcode != QLatin1String("call") && opcode != QLatin1String("getParam")) {
                loopBody.append(QJsonArray{"controlIf", "i", QJsonArray{"<", "l", QJsonArray{"readVariable", "v", "n"}, "5"},
                                           QJsonArray() << block});
            }
        }
        // The whole of loopBody lands in one program, so a single block that the compiler rejects
        // fails the row.
        scripts << TopScript{QPointF(0, 0), QJsonArray{QJsonArray{"main", "m"},
                                                       QJsonArray{"controlFor", "f", "3", loopBody}}};
        scripts << TopScript{QPointF(0, 50), json(R"([["procDef","p","say %s at %n ok %b",["text","line","ok"],[],false],
            ["actionDisplay","d","k_line1",["getParam","g","line","n"]],["setVar:to:","s","n",["getParam","g","ok","b"]]])")};
        // Gives the program a second task, in line with the task count of 2 passed to makeInSdk().
        scripts << TopScript{QPointF(0, 60), json(R"([["sub_task_2","s"],["changeVar:by:","c","n","1"]])")};

        PaletteEnv env;
        blockCode gen;
        // The generator is handed the address of env, so env is declared before gen and outlives
        // it.
        gen.setEnvironment(&env);
        const QString source = gen.generate(scripts);
        QVERIFY(source.contains("void user_main()"));

        QTemporaryDir dir;
        QFile file(dir.filePath("user_main.c"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(source.toUtf8());
        file.close();
        QProcess gcc;
        QProcessEnvironment penv = QProcessEnvironment::systemEnvironment();
        penv.insert("LANG", "C");
        gcc.setProcessEnvironment(penv);
        gcc.setProcessChannelMode(QProcess::MergedChannels);
        // The implicit-declaration option turns a call to a function that no header declares into
        // an error, where gnu99 can let it pass with a warning. -fsyntax-only stops before any
        // object file is written.
        gcc.start(compiler, {"-mcpu=cortex-m3", "-mthumb", "-std=gnu99", "-Werror=implicit-function-declaration",
                             "-fdiagnostics-color=never", "-fsyntax-only", "-I" KT_FIRMWARE_INCLUDE_DIR,
                             file.fileName()});
        QVERIFY(gcc.waitForFinished(60000));
        const QByteArray output = gcc.readAll();
        QVERIFY2(gcc.exitCode() == 0, qPrintable(QString::fromUtf8(output).left(6000)));

        if (!links)
            return;
        const QString example = sdkExample(type);
        if (!QFile::exists(example + "/build/gcc/Makefile"))
            QSKIP("the SDK tree was not built");
        // The build runs in a copy inside the temporary folder, so rows share no object files and
        // the SDK tree is left as it was.
        const MakeResult made = makeInSdk(example, dir.filePath("example"), source, 2);
        QVERIFY2(made.exitCode == 0, qPrintable(made.errors.left(8000)));
        const QString image = dir.filePath("example/build/gcc/objects/T.") + ControllerModel::of(type).imageSuffix;
        // QFileInfo reports size 0 for a missing file, so this covers an image that was not
        // written as well as one that is nearly empty.
        QVERIFY(QFileInfo(image).size() > 1000);
        // nm -u prints undefined symbols only, weak references included, so any name left in its
        // output fails the comparison.
        QCOMPARE(tool("arm-none-eabi-nm", {"-u", dir.filePath("example/build/gcc/objects/T.elf")}).trimmed(), QString());
    }

    // Every folder of the build step builds a generated program at its family's base, and
    // a compiler message names user_main.c with line and column.
    void sdkFolders_data()
    {
        QTest::addColumn<int>("type");
        // The base is written the way objdump prints an address: eight hex digits without 0x.
        QTest::addColumn<QString>("base");
        for (int type : {1, 2, 3, 4, 5, 6, 7, 8, 14, 16, 17, 18, 19, 20})
            QTest::newRow(ControllerModel::of(type).sdkFolder) << type << (type == 16 ? "08019000" : "08050000");
    }
    void sdkFolders()
    {
        QFETCH(int, type);
        QFETCH(QString, base);
        if (QStandardPaths::findExecutable("arm-none-eabi-gcc").isEmpty() || QStandardPaths::findExecutable("make").isEmpty())
            QSKIP("arm-none-eabi-gcc or make is not installed");
        const QString example = sdkExample(type);
        if (!QFile::exists(example + "/build/gcc/Makefile"))
            QSKIP("the SDK tree was not built");
        PaletteEnv env;
        blockCode gen;
        gen.setEnvironment(&env);
        const QString source = gen.generate(TopScriptList{
            TopScript{QPointF(0, 0), json(R"([["main","m"],["controlFor","f","3",[["changeVar:by:","c","n","1"],["controlWait","w","1"]]]])")},
            TopScript{QPointF(0, 60), json(R"([["sub_task_2","s"],["changeVar:by:","c","n","1"]])")}});
        QTemporaryDir dir;
        const MakeResult made = makeInSdk(example, dir.filePath("example"), source, 2);
        QVERIFY2(made.exitCode == 0, qPrintable(made.errors.left(4000)));
        const QString elf = dir.filePath("example/build/gcc/objects/T.elf");
        QVERIFY(QFile::exists(dir.filePath("example/build/gcc/objects/T.") + ControllerModel::of(type).imageSuffix));
        // In a section row of objdump -h the name is followed by size and address; \S+ steps over
        // the size so that base is compared with the address.
        QVERIFY(tool("arm-none-eabi-objdump", {"-h", elf}).contains(QRegularExpression(".isr_vector +\\S+ +" + base)));
        // T marks a global symbol in the code section. The line end in the pattern keeps a longer
        // name, such as user_task20, from matching.
        QVERIFY(tool("arm-none-eabi-nm", {elf}).contains(QRegularExpression(" T user_task2\\n")));

        QString broken = source;
        // The search text has to match the generator's layout exactly, with the brace on its own
        // line. If it did not, broken would equal source, the build would succeed and the exit
        // code check below would fail.
        broken.replace("void user_main()\n{\n", "void user_main()\n{\nint x = ;\n");
        const MakeResult failed = makeInSdk(example, dir.filePath("broken"), broken, 2);
        // A failed setup gives -1 here too, but with empty errors, so the message check below
        // tells it apart from a real compiler error.
        QVERIFY(failed.exitCode != 0);
        const int line = source.left(source.indexOf("void user_main()")).count('\n') + 3;
        QVERIFY2(failed.errors.contains(QRegularExpression(QStringLiteral("(^|\\n)user_main\\.c:%1:\\d+: error").arg(line))),
                 qPrintable(failed.errors.left(2000)));
    }
};

QTEST_GUILESS_MAIN(TestCPalette)
#include "tst_cpalette.moc"
