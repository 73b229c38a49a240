#include "MainWindow.h"
#include "CommonHelper.h"
#include "Constants.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDebug>
#include <QFileInfo>

MainWindow::MainWindow(QWidget *parent) : MainWindowBase(parent)
{
    sMainWindow = this;
    sPopupParent = this;
    setObjectName(QStringLiteral("MainWindow"));
    setWindowTitle(CommonHelper::windowTitle(QString(), false));
    resize(1280, 800);
}

MainWindow::~MainWindow()
{
    if (sMainWindow == this)
        sMainWindow = nullptr;
    if (sPopupParent == this)
        sPopupParent = nullptr;
}

void MainWindow::openFileByKind(const QString &path)
{
    const QString suffix = QFileInfo(path).suffix();
    if (suffix != kProjectFileSuffix) {
        qInfo() << "not a project file, ignored:" << path;
        return;
    }
    qInfo() << "open project" << path;
}

void MainWindow::restart()
{
    m_exitCode = kRestartExitCode;
    QApplication::closeAllWindows();
}

void MainWindow::refreshBlockPalette() {}

void MainWindow::switchMainView(int view)
{
    Q_UNUSED(view)
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    event->accept();
    QCoreApplication::exit(m_exitCode);
}
