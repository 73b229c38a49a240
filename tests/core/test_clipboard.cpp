// The clipboard facade on the application's clipboard: texts under a MIME type, nothing mixed
// up between types, and an empty answer when the clipboard holds no MIME data.
#include "app/core/ClipBoard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QTest>

class TestClipBoard : public QObject
{
    Q_OBJECT
private slots:
    void oneFacadeOwnedByTheApplication()
    {
        ClipBoard *clipboard = ClipBoard::instance();
        QVERIFY(clipboard);
        QCOMPARE(ClipBoard::instance(), clipboard);
        QCOMPARE(clipboard->parent(), QCoreApplication::instance());
        QVERIFY(clipboard->findChild<ClipBoardProviderDesktop *>());
    }

    void textsTravelUnderTheirType()
    {
        ClipBoard *clipboard = ClipBoard::instance();
        const QString text = QString::fromUtf8("{\"Scripts\": [], \"programName\": \"机器人\"}");
        clipboard->setData(QStringLiteral("/project"), text);
        QVERIFY(clipboard->hasData(QStringLiteral("/project")));
        QVERIFY(!clipboard->hasData(QStringLiteral("/led-matrix")));
        QCOMPARE(clipboard->data(QStringLiteral("/project")), text);
        // Stored as UTF-8 bytes on the desktop clipboard, where another program reads them.
        const QMimeData *data = QGuiApplication::clipboard()->mimeData();
        QVERIFY(data);
        QCOMPARE(data->data(QStringLiteral("/project")), text.toUtf8());

        // A new text replaces the old one, also of another type.
        clipboard->setData(QStringLiteral("/led-matrix"), QStringLiteral("0x0,0x1"));
        QVERIFY(!clipboard->hasData(QStringLiteral("/project")));
        QCOMPARE(clipboard->data(QStringLiteral("/project")), QString());
        QCOMPARE(clipboard->data(QStringLiteral("/led-matrix")), QStringLiteral("0x0,0x1"));
    }

    // Bytes that another program wrote in an older code page come back unchanged.
    void rawBytesStayAsWritten()
    {
        const QByteArray gbk("\xbb\xfa\xc6\xf7\xc8\xcb");  // "机器人" in GBK
        auto *data = new QMimeData;
        data->setData(QStringLiteral("/project"), gbk);
        QGuiApplication::clipboard()->setMimeData(data);
        QCOMPARE(ClipBoard::instance()->rawData(QStringLiteral("/project")), gbk);
    }

    void emptyClipboardGivesNothing()
    {
        QGuiApplication::clipboard()->clear();
        QVERIFY(!ClipBoard::instance()->hasData(QStringLiteral("/project")));
        QCOMPARE(ClipBoard::instance()->data(QStringLiteral("/project")), QString());
    }
};

QTEST_MAIN(TestClipBoard)
#include "test_clipboard.moc"
