// The shared dialogs read texts and the language through what the program installed; with
// nothing installed the program ends with a message instead of showing empty labels.
#include "common/InterfaceLanguage.h"

#include <QCoreApplication>
#include <QProcess>
#include <QTest>

namespace {
// Checks that texts and the language number come from the one installed object, and that the
// program ends when none is installed. KeyEcho wraps a key in angle brackets, so the answer shows
// which object gave it. The second case would end the test itself, so it starts this executable
// again with a flag that main handles before any test runs.
class KeyEcho : public InterfaceLanguage
{
public:
    int current() const override { return ChineseTraditional; }
    QString text(const QString &key) const override { return QStringLiteral("<%1>").arg(key); }
};
} // namespace

class TestInterfaceLanguage : public QObject
{
    Q_OBJECT

private slots:
    void answersThroughTheInstalledLanguage()
    {
        KeyEcho language;
        installInterfaceLanguage(&language);
        QCOMPARE(interfaceLanguage().text("k_cancel"), QString("<k_cancel>"));
        QCOMPARE(interfaceLanguage().current(), int(InterfaceLanguage::ChineseTraditional));
        // The language lives on this stack frame, so it must not stay installed after the return.
        installInterfaceLanguage(nullptr);
    }

    void missingLanguageEndsTheProgram()
    {
        QProcess child;
        child.setProcessChannelMode(QProcess::MergedChannels);
        child.start(QCoreApplication::applicationFilePath(), {"--read-uninstalled"});
        QVERIFY(child.waitForFinished(20000));
        QVERIFY(child.exitStatus() == QProcess::CrashExit || child.exitCode() != 0);
        // Exit codes 3 and 4 from main would also pass the check above; the message proves that
        // the lookup ended the child.
        QVERIFY(child.readAll().contains("The interface language was not installed at start-up"));
    }
};

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (app.arguments().contains(QStringLiteral("--read-uninstalled")))
        return interfaceLanguage().text(QStringLiteral("k_cancel")).isEmpty() ? 3 : 4;
    TestInterfaceLanguage test;
    return QTest::qExec(&test, argc, argv);
}
#include "test_interfacelanguage.moc"
