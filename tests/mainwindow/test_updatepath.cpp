// The update road through the program's own start-up wiring: the main window makes its
// update dialog shortly after it is shown, which asks the local https update service and
// shows itself for a newer release; the toolbar's update entry checks again; a controller
// in its upgrade state opens the firmware dialog, which asks for that model's firmware; and
// a build that met another controller runs the firmware part once more.
#include "UpdateServer.h"
#include "app/core/CommonHelper.h"
#include "common/Config.h"
#include "app/core/StaticTables.h"
#include "device/update/UpdateTables.h"
#include "common/TEvent.h"
#include "app/core/TRText.h"
#include "common/USBListener.h"
#include "app/window/MainWindow.h"
#include "app/window/Startup.h"
#include "device/update/Hotfix.h"
#include "device/updateui/FWUpgradeDialog.h"
#include "device/updateui/UpgradeDialog.h"

#include <QDesktopServices>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QPushButton>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTimer>
#include <QTest>

namespace {
QByteArray json(const QJsonObject &o)
{
    return QJsonDocument(o).toJson(QJsonDocument::Compact);
}

// Takes the addresses the dialog opens instead of a browser.
class UrlRecorder : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> opened;
public slots:
    void open(const QUrl &url) { opened << url; }
};
} // namespace

class TestUpdatePath : public QObject
{
    Q_OBJECT
    UpdateServer *server = nullptr;
    const QString appQuery = "/app/version?appid=com.korvanite.brikka.pro";

    int count(const QString &path) const { return server->requests().count(path); }

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        server = new UpdateServer;
        QVERIFY2(server->isReady(), qPrintable(server->error()));
        Config::load();
        Config::setString(CONFIG_ID_UPDATE_SERVICE_BASE, server->base());
        Config::setString(update::Hotfix::kUpdaterPathKey, QStringLiteral("/nonexistent/updater"));
        startBlockIdeServices();
        USBListener::setPortLister([] { return QStringList(); });
    }

    void cleanupTestCase() { delete server; }

    void updateRoadFromTheMainWindow()
    {
        server->setBody(appQuery, json({{"state", 1}, {"appversion", "9.9.9"}, {"appurl", server->url("/r")},
                                        {"content", "新版本说明"}, {"en_content", "release notes"},
                                        {"ftzw_content", "說明"}}));
        MainWindow window;
        window.show();
        QTRY_VERIFY_WITH_TIMEOUT(window.findChild<UpgradeDialog *>(), 5000);
        auto *dialog = window.findChild<UpgradeDialog *>();
        QTRY_VERIFY_WITH_TIMEOUT(dialog->isVisible(), 10000);
        QCOMPARE(count(appQuery), 1);
        QCOMPARE(update::Hotfix::current(), dialog->hotfix());
        // The firmware of the controllers and of the K210 programs is asked for as well.
        QTRY_VERIFY_WITH_TIMEOUT(count("/app/version?appid=K210_CARD") == 1, 5000);

        // The toolbar's update entry: a hidden dialog shows and checks again.
        dialog->close();
        QVERIFY(QMetaObject::invokeMethod(&window, "onAppUpgrade"));
        QVERIFY(dialog->isVisible());
        QTRY_COMPARE_WITH_TIMEOUT(count(appQuery), 2, 10000);

        // A build that identified another controller: the firmware part runs again. The check
        // at start and the one just made ask for each firmware once; on a busy machine their
        // questions may still be on their way.
        QTRY_COMPARE_WITH_TIMEOUT(count("/app/version?appid=K210_FACE"), 2, 10000);
        const int before = count("/app/version?appid=K210_FACE");
        QCoreApplication::postEvent(&window, new QEvent(QEvent::Type(event_types::kControllerIdentified)));
        QTRY_COMPARE_WITH_TIMEOUT(count("/app/version?appid=K210_FACE"), before + 1, 10000);

        // A controller waiting in its upgrade state opens the firmware dialog for its model.
        QVERIFY(QMetaObject::invokeMethod(&window, "onServiceOTAStateChanged", Q_ARG(QString, "02")));
        auto *firmware = window.findChild<FWUpgradeDialog *>();
        QVERIFY(firmware && firmware->isVisible());
        QTRY_COMPARE_WITH_TIMEOUT(count("/app/version?appid=TN7753"), 1, 10000);
        QCOMPARE(FWUpgradeDialog::firmwareType(), QString("TN7753"));
        dialog->close();
        firmware->close();
    }

    // A forced release offered at start: the dialog the main window makes opens the release
    // page at once and can neither be put off nor be asked a second time: OK and Cancel are
    // both off, and a click on either does nothing.
    void forcedReleaseFromTheMainWindow()
    {
        server->setBody(appQuery, json({{"state", 1}, {"appversion", "9.9.9"}, {"appurl", server->url("/forced")},
                                        {"content", "必须更新"}, {"en_content", "must update"},
                                        {"ftzw_content", "必須更新"}, {"update", "1"}}));
        UrlRecorder urls;
        QDesktopServices::setUrlHandler(QStringLiteral("https"), &urls, "open");
        MainWindow window;
        window.show();
        QTRY_VERIFY_WITH_TIMEOUT(window.findChild<UpgradeDialog *>(), 5000);
        auto *dialog = window.findChild<UpgradeDialog *>();
        QTRY_VERIFY_WITH_TIMEOUT(dialog->isVisible(), 10000);
        QTRY_COMPARE_WITH_TIMEOUT(urls.opened.size(), 1, 5000);
        auto *ok = dialog->findChild<QPushButton *>(QStringLiteral("UpgradeDialog_ok"));
        auto *cancel = dialog->findChild<QPushButton *>(QStringLiteral("UpgradeDialog_cancel"));
        QVERIFY(ok && cancel);
        QVERIFY(ok->isVisible() && cancel->isVisible());
        QVERIFY(!ok->isEnabled());
        QVERIFY(!cancel->isEnabled());
        QTest::mouseClick(ok, Qt::LeftButton);
        QTest::mouseClick(cancel, Qt::LeftButton);
        QCOMPARE(urls.opened.size(), 1);
        QVERIFY(dialog->isVisible());
        QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
        dialog->close();
    }

    // Every query failing at once (nothing listens at the service's address): the check the
    // user asked for ends with its failure instead of searching for ever, and the dialog
    // opens over the main window, not at the screen's corner.
    void failedQueryShowsItsFailure()
    {
        QTcpServer probe;
        QVERIFY(probe.listen(QHostAddress::LocalHost));
        const QString refused = QStringLiteral("https://127.0.0.1:%1").arg(probe.serverPort());
        probe.close();
        const QString before = Config::getString(CONFIG_ID_UPDATE_SERVICE_BASE);
        Config::setString(CONFIG_ID_UPDATE_SERVICE_BASE, refused);

        MainWindow window;
        window.setGeometry(300, 200, 900, 600);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTRY_VERIFY_WITH_TIMEOUT(window.findChild<UpgradeDialog *>(), 5000);
        auto *dialog = window.findChild<UpgradeDialog *>();
        QVERIFY(QMetaObject::invokeMethod(&window, "onAppUpgrade"));
        QVERIFY(dialog->isVisible());
        const QString failure = UpgradeDialog::tr("检测新版本失败：%1").arg(QString());
        const auto notes = [dialog] {
            QStringList texts;
            for (QLabel *label : dialog->findChildren<QLabel *>())
                if (label->isVisibleTo(dialog))
                    texts << label->text();
            return texts.join(QLatin1Char('|'));
        };
        QTRY_VERIFY2_WITH_TIMEOUT(notes().contains(failure), qPrintable(notes()), 10000);
        QVERIFY2(!notes().contains(TRText::instance()->text("k_upgrade_detecting")), qPrintable(notes()));
        QVERIFY(dialog->retryTimer() && !dialog->retryTimer()->isActive());

        const QPoint offset = dialog->frameGeometry().center() - window.frameGeometry().center();
        QVERIFY2(qAbs(offset.x()) <= 4 && qAbs(offset.y()) <= 4, qPrintable(QStringLiteral("%1,%2").arg(offset.x()).arg(offset.y())));
        dialog->close();
        Config::setString(CONFIG_ID_UPDATE_SERVICE_BASE, before);
    }
};

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    TestUpdatePath test;
    return QTest::qExec(&test, argc, argv);
}
#include "test_updatepath.moc"
