/*
 * Tests the about dialog and the resource version it shows, which counts only when the checksum in
 * a JSON file matches the file's other fields. The dialog looks for that file and for an updater
 * beside the running program, so the tests create and delete real files there. Each row starts
 * with both files gone and writes just what it needs before the dialog or the version is read.
 * Controller type and interface language are shared by the whole process and are put back
 * afterwards.
 */
#include "app/window/ToolbarCommands.h"
#include "app/window/aboutDialog.h"
#include "app/core/Constants.h"
#include "TestSupport.h"
#include "app/core/Language.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QSysInfo>
#include <QTest>
#include <QTimer>

namespace {
QString infoPath()
{
    return besideProgram(QStringLiteral("UpdateInfo.json"));
}

// The name follows the CPU architecture: "x86_64" and "arm64" both contain "64" and give the x64
// name, while "i386" gives x32. It has to agree with the name updaterExists() looks for, which
// resourceLine() checks.
QString updaterPath()
{
    QString name = QSysInfo::currentCpuArchitecture().contains(QLatin1String("64"))
                       ? QStringLiteral("KorvaniteUpdater-x64")
                       : QStringLiteral("KorvaniteUpdater-x32");
#ifdef Q_OS_WIN
    name += QStringLiteral(".exe");
#endif
    return besideProgram(name);
}

// A failed open marks the test as failed but returns from this helper only, so the caller runs on.
// The file is closed when the helper ends, so the bytes are written out before anyone reads them.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

// A null checkSum leaves the key out altogether, while an empty but non-null one would be written
// as "". The version is stored as a JSON number, the other checked fields as strings.
QByteArray infoJson(int version, const QString &appVersion, const QString &hash, const QString &checkSum)
{
    QJsonObject object{{"Version", version}, {"AppVersion", appVersion}, {"Hash", hash},
                       {"Description", QJsonObject{{"zh", "x"}}}, {"Updater", QJsonObject{}}};
    if (!checkSum.isNull())
        object.insert(QStringLiteral("CheckSum"), checkSum);
    return QJsonDocument(object).toJson();
}

// MD5 of 03 00 00 00 "2.5.7" "ab" and of 00 00 00 00 "2.5.7" "h".
const char kDigestV3[] = "1bcbb31dfd0c3f90177e4f82616949a0";
const char kDigestV0[] = "2fc41b8b977cfe926fa28e8c8cfa19dc";
} // namespace

class TestAboutDialog : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls this before each test function and again before each data row, so a file
    // written for one row can't satisfy the next.
    void init()
    {
        QFile::remove(infoPath());
        QFile::remove(updaterPath());
    }
    void cleanupTestCase()
    {
        // No further row follows to clear the files of the last one, so they are removed here. The
        // type goes back to 4 because the other test classes run in the same process.
        init();
        setControllerType(4);
    }

    // The expected digests are fixed text, not computed here, so a change in field order, integer
    // width or byte order fails even if writer and reader change together.
    void checkSumIsByteExact()
    {
        QCOMPARE(aboutDialog::computeCheckSum(3, QStringLiteral("2.5.7"), QStringLiteral("ab")),
                 QString::fromLatin1(kDigestV3));
        QCOMPARE(aboutDialog::computeCheckSum(0, QStringLiteral("2.5.7"), QStringLiteral("h")),
                 QString::fromLatin1(kDigestV0));
    }

    void resourceVersion_data()
    {
        QTest::addColumn<QByteArray>("file");  // null: no file
        QTest::addColumn<QString>("version");
        // This digest fits version 3, "2.5.7" and "ab" only. The rows for another version or hash
        // keep it and change one field, so the mismatch alone makes them fail.
        const QString good = QString::fromLatin1(kDigestV3);
        QTest::newRow("good") << infoJson(3, "2.5.7", "ab", good) << "3";
        // Zero is a real version and comes back as "0"; only the empty string means that no
        // version could be confirmed.
        QTest::newRow("version 0") << infoJson(0, "2.5.7", "h", QString::fromLatin1(kDigestV0)) << "0";
        // The digest is compared case by case: the same hex digits in upper case don't match.
        QTest::newRow("upper-case digest") << infoJson(3, "2.5.7", "ab", good.toUpper()) << "";
        QTest::newRow("other version") << infoJson(4, "2.5.7", "ab", good) << "";
        QTest::newRow("other hash") << infoJson(3, "2.5.7", "ac", good) << "";
        QTest::newRow("no checksum") << infoJson(3, "2.5.7", "ab", QString()) << "";
        QTest::newRow("missing file") << QByteArray() << "";
        QTest::newRow("invalid JSON") << QByteArray("{\"Version\": 3,") << "";
        QTest::newRow("empty object") << QByteArray("{}") << "";
        QTest::newRow("array") << QByteArray("[1,2]") << "";
    }
    void resourceVersion()
    {
        QFETCH(QByteArray, file);
        QFETCH(QString, version);
        // Null and empty differ here: a null array writes nothing, whereas an empty one would
        // create a file of no bytes.
        if (!file.isNull())
            writeFile(infoPath(), file);
        QCOMPARE(aboutDialog::resourceVersion(), version);
    }

    void texts_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("version");
        // The %1 stays in the expected text and is filled with the build date in the test, so the
        // rows don't change from build to build.
        QTest::newRow("RV157 English") << 4 << int(Language::English) << "Name: Korvanite Tessera (RV157)"
                                       << "Version: 2.5.7 (%1)";
        QTest::newRow("RV153 English") << 14 << int(Language::English) << "Name: Korvanite Tessera (RV157)"
                                       << "Version: 2.5.7 (%1)";
        QTest::newRow("RV457 Chinese") << 16 << int(Language::ChineseSimplified) << "名称: 柯梵积木编程(RV457)"
                                       << "版本: 2.5.7 (%1)";
    }
    void texts()
    {
        QFETCH(int, type);
        QFETCH(int, language);
        QFETCH(QString, name);
        QFETCH(QString, version);
        setControllerType(type);
        const int before = Language::instance()->current();
        Language::instance()->loadTranslator(language);
        // The key texts are loaded again after the language change, so that keyText() and the
        // dialog agree on the new language.
        TRText::instance()->init();
        // A failing QCOMPARE returns from the function at once. The guard still runs then, so one
        // failed row doesn't leave its language to the rows after it.
        const auto restore = qScopeGuard([before] {
            Language::instance()->loadTranslator(before);
            TRText::instance()->init();
        });
        aboutDialog dialog;
        QCOMPARE(dialog.size(), QSize(400, 210));
        QVERIFY(dialog.windowFlags() & Qt::FramelessWindowHint);
        QCOMPARE(dialog.findChild<QLabel *>(QStringLiteral("aboutDialog_TitleBar"))->text(), keyText("k_about"));
        QCOMPARE(dialog.findChild<QLabel *>(QStringLiteral("appName"))->text(), name);
        const QString date = CommonHelper::buildDate();
        // Checked on its own, because the version label is compared with this same string and
        // would match even if it were no date. The pattern takes months and days without a leading
        // zero, such as 2024-3-7.
        QVERIFY(QDate::fromString(date, QStringLiteral("yyyy-M-d")).isValid());
        QCOMPARE(dialog.findChild<QLabel *>(QStringLiteral("appVersion"))->text(), version.arg(date));
        QVERIFY(dialog.findChild<QPushButton *>(QStringLiteral("aboutDialog_CloseBtn")));
        QVERIFY(dialog.findChild<QLabel *>(QStringLiteral("aboutDialog_icon")));
    }

    void resourceLine_data()
    {
        QTest::addColumn<bool>("updater");
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("line");
        const QByteArray good = infoJson(3, "2.5.7", "ab", QString::fromLatin1(kDigestV3));
        // Without an updater the line stays empty even though the file is good; the file matters
        // only once the updater exists.
        QTest::newRow("no updater") << false << good << "";
        // The texts in the interface language.
        const QString resource = QCoreApplication::translate("aboutDialog", "资源") + QStringLiteral(": ");
        const QString error = QCoreApplication::translate("aboutDialog", "资源错误");
        QTest::newRow("verified") << true << good << resource + "3";
        QTest::newRow("mismatch") << true << infoJson(3, "2.5.7", "zz", QString::fromLatin1(kDigestV3))
                                  << resource + error;
        QTest::newRow("no file") << true << QByteArray() << resource + error;
    }
    void resourceLine()
    {
        QFETCH(bool, updater);
        QFETCH(QByteArray, file);
        QFETCH(QString, line);
        if (updater)
            writeFile(updaterPath(), "updater");
        if (!file.isNull())
            writeFile(infoPath(), file);
        // Checked before the dialog is built, so that a wrong updater name or folder shows up here
        // and not as a puzzling label text.
        QCOMPARE(toolbarcommands::updaterExists(), updater);
        aboutDialog dialog;
        QCOMPARE(dialog.findChild<QLabel *>(QStringLiteral("resVersion"))->text(), line);
    }

    void closeButtonEndsTheDialog()
    {
        aboutDialog dialog;
        // exec() blocks until the dialog closes, so the click is queued first and delivered by the
        // dialog's own event loop. With the dialog as context object, the click is dropped if the
        // dialog is already gone.
        QTimer::singleShot(0, &dialog, [&dialog] {
            QTest::mouseClick(dialog.findChild<QPushButton *>(QStringLiteral("aboutDialog_CloseBtn")), Qt::LeftButton);
        });
        QCOMPARE(dialog.exec(), int(QDialog::Rejected));
    }
};

QObject *makeAboutDialogTest()
{
    // The caller owns the object; main() deletes it after its run.
    return new TestAboutDialog;
}

#include "test_aboutdialog.moc"
