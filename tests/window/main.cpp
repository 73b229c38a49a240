// Runs the test classes of the main window's widgets in one program.
#include "app/core/Language.h"
#include "app/core/TRText.h"
#include "app/host/BlockIdeDeviceHost.h"
#include "device/LinkServices.h"
#include "device/downloadui/BuildDialogsImpl.h"

#include <QApplication>
#include <QFile>
#include <QStandardPaths>
#include <QTest>

QObject *makeToolbarTest();
QObject *makeAppNameEditTest();
QObject *makeControllerSelectorTest();
QObject *makeControllerSwitchTest();
QObject *makeAboutDialogTest();

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    // Set before the start-up calls below, so that any standard path asked for from here on lies
    // in Qt's test directories instead of the user's own.
    QStandardPaths::setTestModeEnabled(true);
    QCoreApplication::setApplicationName(QStringLiteral("test_toolbar"));
    TRText::instance()->init();
    BlockIdeDeviceHost::install();
    // The device dialogs read their key texts through the language the program installs.
    installInterfaceLanguage(Language::instance());
    device::LinkServices::install();
    device::downloadui::BuildDialogsImpl::install();
    QFile sheet(QStringLiteral(":/style.qss"));
    if (sheet.open(QIODevice::ReadOnly))
        app.setStyleSheet(QString::fromUtf8(sheet.readAll()));

    int failed = 0;
    // The braced list builds all five objects before the first one runs, so a test constructor
    // can't count on what another class sets up or cleans up.
    for (QObject *test : {makeToolbarTest(), makeAppNameEditTest(), makeControllerSelectorTest(),
                          makeControllerSwitchTest(), makeAboutDialogTest()}) {
        failed += QTest::qExec(test, argc, argv);
        delete test;
    }
    // The sum is folded to 0 or 1 because Unix keeps only the low eight bits of an exit status: a
    // sum of 256 would read as success.
    return failed ? 1 : 0;
}
