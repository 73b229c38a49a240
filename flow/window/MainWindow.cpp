#include "flow/window/MainWindow.h"
#include "flow/core/CommonHelper.h"
#include "flow/core/RecognitionLabels.h"
#include "flow/core/VariableDatabase.h"

#include <QDebug>
#include <QStatusBar>

namespace flow {

MainWindow *mainWindowInstance = nullptr;

MainWindow::MainWindow() : QMainWindow(nullptr)
{
    buildVariableTables();
    setupForm();
    setWindowTitle(CommonHelper::windowTitle(QStringLiteral("untitled")));
    setWindowModified(false);
    mainWindowInstance = this;
    fillRecognitionLabels();
}

MainWindow::~MainWindow()
{
    if (mainWindowInstance == this)
        mainWindowInstance = nullptr;
}

void MainWindow::setupForm()
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("MainWindow"));
    resize(1309, 669);
    auto *central = new QWidget(this);
    central->setObjectName(QStringLiteral("centralWidget"));
    setCentralWidget(central);
    auto *status = new QStatusBar(this);
    status->setObjectName(QStringLiteral("statusBar"));
    setStatusBar(status);
    setWindowTitle(QStringLiteral("MainWindow"));
    QMetaObject::connectSlotsByName(this);
}

MainWindow::FileKind MainWindow::fileKind(const QString &path)
{
    if (path.endsWith(QLatin1String("kqf")))
        return FileKind::Project;
    if (path.endsWith(QLatin1String("kqc")))
        return FileKind::CSource;
    if (path.endsWith(QLatin1String("kqpy")))
        return FileKind::PythonSource;
    return FileKind::None;
}

MainWindow::FileKind MainWindow::openFile(const QString &path)
{
    const FileKind kind = fileKind(path);
    if (kind == FileKind::Project) {
        qInfo() << "open project" << path;
        emit projectFileRequested(path);
    }
    return kind;
}

} // namespace flow
