// Programs that use every block of the palettes of types 4, 14 and 16 compile for the
// controller with the runtime's headers; those of the Volturn types 4 and 14 link with the
// Volturn runtime into an image without undefined symbols.
#include "catalogue/BlockCatalogue.h"
#include "catalogue/CommandList.h"
#include "codegen/blockCode.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

using code_gen::TopScript;
using code_gen::TopScriptList;

namespace {
constexpr int kEventCategory = 21;

class PaletteEnv : public code_gen::GenEnvironment
{
public:
    QStringList variableCodeNames() const override { return {"var_speed", "var_n"}; }
    QString variableCodeName(const QString &name) const override
    {
        return name == QLatin1String("speed") ? QStringLiteral("var_speed")
               : name == QLatin1String("n")   ? QStringLiteral("var_n")
                                              : QString();
    }
    bool isEventOpcode(const QString &opcode) const override
    {
        return BlockCatalogue::categoryOf(opcode) == kEventCategory;
    }
};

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
} // namespace

class TestCPalette : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { BlockCatalogue::init(); }

    void palettesCompile_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("links");
        QTest::newRow("type 4") << 4 << true;
        QTest::newRow("type 14") << 14 << true;
        QTest::newRow("type 16") << 16 << false;
    }
    void palettesCompile()
    {
        QFETCH(int, type);
        QFETCH(bool, links);
        const QString compiler = QStandardPaths::findExecutable("arm-none-eabi-gcc");
        if (compiler.isEmpty())
            QSKIP("arm-none-eabi-gcc is not installed");

        CommandList::instance()->load(type);
        QStringList opcodes;
        for (const PaletteCategory &category : qAsConst(CommandList::instance()->categories))
            for (const QString &opcode : category.opcodes)
                if (!opcode.startsWith(QLatin1String("separator")))
                    opcodes << opcode;
        QVERIFY(opcodes.size() > 20);

        // Commands go into the main script inside a loop and a condition, reporters into an
        // assignment, a condition and a display, hats start scripts of their own.
        QJsonArray loopBody;
        TopScriptList scripts;
        int blocks = 0;
        for (const QString &opcode : qAsConst(opcodes)) {
            const QStringList row = BlockCatalogue::findRow(opcode);
            if (row.size() < 4)
                continue;
            const QString shape = row.at(1);
            QJsonArray block{opcode, QStringLiteral("b%1").arg(++blocks)};
            const int slotTotal = slotCount(row.at(0));
            for (int i = 0; i < slotTotal; ++i)
                block.append(4 + i < row.size() ? row.at(4 + i) : QStringLiteral("1"));
            const QJsonArray body{QJsonArray{"controlWait", "w", "1"}};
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
                scripts << TopScript{QPointF(0, 100 + blocks), QJsonArray{block, QJsonArray{"controlWait", "w", "1"}}};
            } else if (opcode == QLatin1String("controlBreak")) {
                loopBody.append(QJsonArray{"controlForever", "f", QJsonArray{block}});
            } else if (opcode != QLatin1String("call") && opcode != QLatin1String("getParam")) {
                loopBody.append(QJsonArray{"controlIf", "i", QJsonArray{"<", "l", QJsonArray{"readVariable", "v", "n"}, "5"},
                                           QJsonArray{block}});
            }
        }
        scripts << TopScript{QPointF(0, 0), QJsonArray{QJsonArray{"main", "m"},
                                                       QJsonArray{"controlFor", "f", "3", loopBody}}};
        scripts << TopScript{QPointF(0, 50), json(R"([["procDef","p","say %s at %n ok %b",["text","line","ok"],[],false],
            ["actionDisplay","d","k_line1",["getParam","g","line","n"]],["setVar:to:","s","n",["getParam","g","ok","b"]]])")};
        scripts << TopScript{QPointF(0, 60), json(R"([["sub_task_2","s"],["changeVar:by:","c","n","1"]])")};

        PaletteEnv env;
        blockCode gen;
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
        gcc.start(compiler, {"-mcpu=cortex-m3", "-mthumb", "-std=gnu99", "-Werror=implicit-function-declaration",
                             "-fdiagnostics-color=never", "-fsyntax-only", "-I" KT_FIRMWARE_INCLUDE_DIR,
                             file.fileName()});
        QVERIFY(gcc.waitForFinished(60000));
        const QByteArray output = gcc.readAll();
        QVERIFY2(gcc.exitCode() == 0, qPrintable(QString::fromUtf8(output).left(6000)));

        if (!links)
            return;
        const QString arm = QStringLiteral(KT_FIRMWARE_ARM_DIR);
        const QString platform = QStringLiteral(KT_FIRMWARE_SOURCE_DIR "/platform");
        if (!QFile::exists(arm + "/libvolturn.a"))
            QSKIP("the Volturn runtime library was not built");
        const QString elf = dir.filePath("user.elf");
        QProcess link;
        link.setProcessEnvironment(penv);
        link.setProcessChannelMode(QProcess::MergedChannels);
        link.start(compiler, {"-mcpu=cortex-m3", "-mthumb", "-std=gnu99", "-Os", "-fdiagnostics-color=never",
                              "--specs=nano.specs", "--specs=nosys.specs", "-Wl,--gc-sections",
                              "-I" KT_FIRMWARE_INCLUDE_DIR, "-T" + platform + "/volturn.ld", "-L" + platform,
                              file.fileName(), platform + "/startup.c", platform + "/syscalls.c",
                              "-Wl,--whole-archive", arm + "/libvolturn.a", "-Wl,--no-whole-archive",
                              arm + "/libkv_hal.a", arm + "/libkv_rtos.a", "-lm", "-o", elf});
        QVERIFY(link.waitForFinished(120000));
        const QByteArray linkOutput = link.readAll();
        QVERIFY2(link.exitCode() == 0, qPrintable(QString::fromUtf8(linkOutput).left(8000)));
        QProcess nm;
        nm.start(QStandardPaths::findExecutable("arm-none-eabi-nm"), {"-u", elf});
        QVERIFY(nm.waitForFinished(30000));
        QCOMPARE(QString::fromUtf8(nm.readAllStandardOutput()).trimmed(), QString());
    }
};

QTEST_GUILESS_MAIN(TestCPalette)
#include "tst_cpalette.moc"
