// The drop-down lists of the step dialogs on a real X server with a window manager (openbox)
// placing the frameless dialogs; run by dropdowns_xvfb.sh. The pointer is the X pointer
// (xdotool) and positions are the server's (xwininfo), not Qt's own record of them.
#include "flow/canvas/StepKinds.h"
#include "flow/canvas/TQProgramView.h"
#include "flow/canvas/supermodule.h"
#include "flow/dialogs/SensorDialog.h"
#include "flow/steps/StepClasses.h"
#include "flow/window/MainWindow.h"
#include "../window/ModalDriver.h"
#include "NerivoHand.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTest>

using namespace flow;

namespace {
QString run(const QString &tool, const QStringList &args)
{
    QProcess process;
    process.start(tool, args);
    process.waitForFinished(10000);
    return QString::fromLatin1(process.readAllStandardOutput());
}

QString xwininfo(const QStringList &args)
{
    return run(QStringLiteral("xwininfo"), args);
}

// Where the server has the window's top-left corner.
QPoint serverPosition(WId window)
{
    const QString info = xwininfo({QStringLiteral("-id"), QString::number(window)});
    const auto x = QRegularExpression(QStringLiteral("Absolute upper-left X:\\s+(-?\\d+)")).match(info);
    const auto y = QRegularExpression(QStringLiteral("Absolute upper-left Y:\\s+(-?\\d+)")).match(info);
    return x.hasMatch() && y.hasMatch() ? QPoint(x.captured(1).toInt(), y.captured(1).toInt())
                                        : QPoint(-100000, -100000);
}

// The window the window manager framed the client in; none without a window manager.
QString frameOf(WId window)
{
    const QString tree = xwininfo({QStringLiteral("-id"), QString::number(window), QStringLiteral("-tree")});
    const auto parent = QRegularExpression(QStringLiteral("Parent window id: (0x[0-9a-f]+)( \\(the root)?")).match(tree);
    return parent.hasMatch() && parent.captured(2).isEmpty() ? parent.captured(1) : QString();
}

void pointerClick(const QPoint &at)
{
    run(QStringLiteral("xdotool"), {QStringLiteral("mousemove"), QString::number(at.x()), QString::number(at.y()),
                                    QStringLiteral("click"), QStringLiteral("1")});
}

} // namespace

class TestDropDowns : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            QSKIP("needs an X server: run by dropdowns_xvfb.sh");
        flow::installStepClasses();
    }

    // placed: the window manager places the dialog as it maps it; moved: the framed dialog is
    // moved afterwards through the window manager, which is how it reaches its place when the
    // manager places it after the program asked for a position.
    void listOpensUnderItsBox_data()
    {
        QTest::addColumn<QPoint>("moveBy");
        QTest::newRow("placed") << QPoint();
        QTest::newRow("moved by the window manager") << QPoint(-260, -90);
    }
    void listOpensUnderItsBox()
    {
        QFETCH(QPoint, moveBy);
        // The wrapper runs the program once on the bare server and once with openbox.
        const bool managed = qEnvironmentVariable("NV_WINDOW_MANAGER") != QLatin1String("none");
        if (!managed && !moveBy.isNull())
            QSKIP("no window manager moves the dialog");
        MainWindow window;
        window.showMaximized();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // A brightness step (its dialog has the variable list) from the sensor page, opened as
        // a pupil opens it.
        supermodule *step = nerivo_driver::dropFromPalette(window, 1, 200,
                                                           window.programView()->mainStep()->scenePos() + QPointF(70, 60));
        QVERIFY(step && step->typeId == 200);

        ModalDriver modals;
        QRect box;
        QPoint popup;
        QString framed;
        bool shown = false;
        modals.add([&](QWidget *modal) {
            auto *dialog = dynamic_cast<SensorDialog *>(modal);
            if (!dialog)
                return false;
            QTest::qWaitForWindowExposed(dialog);
            QTest::qWait(300);
            framed = frameOf(dialog->winId());
            if (!moveBy.isNull() && !framed.isEmpty()) {
                const QPoint to = serverPosition(dialog->winId()) + moveBy;
                run(QStringLiteral("xdotool"), {QStringLiteral("windowmove"), framed, QString::number(to.x()),
                                                QString::number(to.y())});
                QTest::qWait(300);
            }
            QComboBox *list = dialog->variableList();
            box = QRect(serverPosition(dialog->winId()) + list->mapTo(dialog, QPoint(0, 0)), list->size());
            pointerClick(box.center());
            QTest::qWait(600);
            QWidget *container = list->view()->window();
            shown = container->isVisible();
            if (shown)
                popup = serverPosition(container->winId());
            list->hidePopup();
            dialog->reject();
            return true;
        });
        nerivo_driver::doubleRelease(window, step);
        QTRY_VERIFY(modals.done());
        QVERIFY2(framed.isEmpty() != managed, managed ? "no window manager framed the dialog" : "framed without a manager");
        QVERIFY(shown);
        const QString where = QStringLiteral("list at %1,%2, box at %3,%4 to %5,%6")
                                  .arg(popup.x()).arg(popup.y()).arg(box.left()).arg(box.top())
                                  .arg(box.right()).arg(box.bottom());
        QVERIFY2(qAbs(popup.x() - box.left()) <= 2, qPrintable(where));
        QVERIFY2(popup.y() >= box.bottom() - 1 && popup.y() <= box.bottom() + 4, qPrintable(where));
    }
};

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    TestDropDowns test;
    return QTest::qExec(&test, argc, argv);
}
#include "test_dropdowns.moc"
