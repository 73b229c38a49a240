#pragma once
// Runs of the block IDE as a user-flow test plays them: a command ends the event loop with the
// program's exit code, and the next run starts as the program starts after a restart, from the
// arguments and the configuration file the ended run left. Also what the user sees of the
// window's controller, message boxes answered by their object name, and the file and
// controller dialogs answered as a user answers them.

#include "app/core/CommonHelper.h"
#include "app/core/Constants.h"
#include "app/window/ControllerDialog.h"
#include "app/window/ControllerSelector.h"
#include "app/window/MainWindow.h"
#include "app/window/Startup.h"
#include "app/window/TQToolBar.h"
#include "catalogue/CommandList.h"
#include "common/Config.h"
#include "common/ControllerModel.h"
#include "common/ControllerTables.h"
#include "common/Setting.h"
#include "blocks/KVBlockBase.h"
#include "workspace/BlockPalette.h"
#include "workspace/ScriptModel.h"
#include "workspace/ScriptsPane.h"
#include "tests/window/ModalDriver.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDebug>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <functional>
#include <memory>

namespace program_runs {

// Runs the event loop until the program ends it (at most 15 s: -1), with the command queued.
inline int runUntilExit(QObject *context, const std::function<void()> &command)
{
    QTimer::singleShot(0, context, command);
    // The guard dies with the call: a late exit() would end a later dialog's exec() at once.
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(-1); });
    guard.start(15000);
    return QCoreApplication::exec();
}

// A window of the size the user's screen gives it, on screen.
inline bool showWindow(std::unique_ptr<MainWindow> &window)
{
    window.reset(new MainWindow);
    window->resize(1366, 768);
    window->show();
    return QTest::qWaitForWindowExposed(window.get());
}

// The next run after a restart, from the arguments the ended one leaves and the configuration
// it wrote: the controller it runs as, or -1 when its window did not come up.
inline int restartAs(std::unique_ptr<MainWindow> &window, const QStringList &arguments)
{
    window.reset();
    // A run of its own event loop: Qt keeps the ended run's quit until exec() runs again,
    // and ends every dialog's exec() at once meanwhile.
    QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
    QCoreApplication::exec();
    Setting::instance()->parseCommandLine(arguments);
    Config::load();
    const int type = applySavedControllerType();
    if (!showWindow(window))
        return -1;
    openStartupProject(*window);
    return type;
}

// The program started afresh with that controller in its configuration and no arguments.
inline bool startUnder(std::unique_ptr<MainWindow> &window, int type)
{
    window.reset();
    Config::setString(CONFIG_ID_CONTROLLER_TYPE, CommonHelper::controllerName(type));
    if (!Config::save())
        return false;
    Setting::instance()->parseCommandLine({QCoreApplication::applicationFilePath()});
    return applySavedControllerType() == type && showWindow(window);
}

// A box that no step of the test answers would hold the test until ctest ends it: after 30 s
// this answers each modal still up with its last button (or closes it), and the test fails on
// what follows.
class HangBreaker : public QObject
{
public:
    HangBreaker()
    {
        connect(&m_timer, &QTimer::timeout, this, [this] {
            if (m_clock.elapsed() < 30000)
                return;
            QWidget *modal = QApplication::activeModalWidget();
            if (auto *box = qobject_cast<QMessageBox *>(modal)) {
                qWarning() << "unanswered box:" << box->text();
                if (!box->buttons().isEmpty())
                    box->buttons().last()->click();
            } else if (modal) {
                qWarning() << "unanswered dialog:" << modal;
                modal->close();
            }
        });
        m_clock.start();
        m_timer.start(100);
    }

private:
    QTimer m_timer;
    QElapsedTimer m_clock;
};

// Types a file name into the file dialog and confirms it with Enter.
inline ModalDriver::Step typeFileName(const QString &name)
{
    return [name](QWidget *modal) {
        auto *dialog = qobject_cast<QFileDialog *>(modal);
        auto *edit = dialog ? dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit")) : nullptr;
        if (!edit)
            return false;
        edit->setFocus();
        edit->clear();
        QTest::keyClicks(edit, name);
        QTest::keyClick(edit, Qt::Key_Return);
        return true;
    };
}

// Chooses the controller type in the controller dialog and confirms it.
inline ModalDriver::Step pickController(int type)
{
    return [type](QWidget *modal) {
        auto *dialog = qobject_cast<ControllerDialog *>(modal);
        if (!dialog)
            return false;
        dialog->selector->setCurrentType(type);
        QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("ControllerSelector_ok")), Qt::LeftButton);
        return true;
    };
}

struct BoxSeen {
    QString text;
    QString details;
    QStringList buttons;
};

// Answers the message box of that object name with the button of that text (none: its only
// button), noting what it said.
inline ModalDriver::Step answerBox(const QString &objectName, const QString &button, BoxSeen *seen)
{
    return [=](QWidget *modal) {
        auto *box = qobject_cast<QMessageBox *>(modal);
        if (!box || box->objectName() != objectName)
            return false;
        seen->text = box->text();
        seen->details = box->informativeText();
        for (QAbstractButton *b : box->buttons())
            seen->buttons << b->text();
        if (button.isEmpty() && box->buttons().size() == 1) {
            box->buttons().first()->click();
            return true;
        }
        for (QAbstractButton *b : box->buttons())
            if (b->text() == button) {
                b->click();
                return true;
            }
        return false;
    };
}

inline QStringList paletteLabels(int type)
{
    QStringList out;
    for (const PaletteCategory &category : CommandList::compose(type))
        out << category.label;
    return out;
}

inline QStringList categoryButtons(MainWindow &window)
{
    QStringList out;
    for (QToolButton *button : window.categories()->findChildren<QToolButton *>())
        out << button->text();
    return out;
}

// The window is wholly the controller's: the program runs as it, the project is one of it, and
// title, controller entry, palette, run button and link icon are its own.
inline void verifyWindowOf(MainWindow &window, int type)
{
    QCOMPARE(CommonHelper::instance()->type, type);
    QCOMPARE(window.scriptModel()->controllerType(), type);
    const QString title = window.windowTitle();
    QVERIFY2(title.contains(QString::fromLatin1(ControllerModel::of(type).titleLabel)), qPrintable(title));
    const QString entry = window.toolBar()->controllerAction->text();
    QVERIFY2(entry.contains(controllerDisplayName(type)), qPrintable(entry));
    QCOMPARE(categoryButtons(window), paletteLabels(type));
    QCOMPARE(window.playButtonWidget() && !window.playButtonWidget()->isHidden(), MainWindow::hasPlayButton(type));
    QCOMPARE(!window.toolBar()->serialPortButton->isHidden(), kSerialControllerTypes.contains(type));
}

} // namespace program_runs
