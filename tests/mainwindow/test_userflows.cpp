// The block IDE as a user drives it: the program's own services and window, real dialogs,
// synthetic mouse and key events.
#include "FakeHid.h"
#include "RobotPeer.h"
#include "actions/ActionEditor.h"
#include "actions/ActionList.h"
#include "actions/HumanEditor.h"
#include "actions/MainWidget.h"
#include "actions/editactionstoolbar.h"
#include "app/core/Application.h"
#include "app/core/CommonHelper.h"
#include "app/core/Constants.h"
#include "app/core/Language.h"
#include "common/Config.h"
#include "common/Setting.h"
#include "app/core/TRText.h"
#include "app/window/ControllerDialog.h"
#include "app/window/ControllerSelector.h"
#include "device/DownloadService.h"
#include "device/LinkServices.h"
#include "app/window/MainWindow.h"
#include "app/window/Startup.h"
#include "app/window/TQToolBar.h"
#include "blocks/BlockArgBase.h"
#include "blocks/BlockMetrics.h"
#include "blocks/KVBlock.h"
#include "blocks/KVBlockBase.h"
#include "blocks/KVBlockShapeBase.h"
#include "blocks/Menu.h"
#include "blocks/MenuItem.h"
#include "blocks/QGraphicsTextField.h"
#include "catalogue/BlockCatalogue.h"
#include "device/CommChannelInstance.h"
#include "device/CommChannelTCP.h"
#include "device/hidCommuncation.h"
#include "panels/ChartBar.h"
#include "panels/ChartView.h"
#include "panels/DebugView.h"
#include "workspace/BlockPalette.h"
#include "workspace/MakeVariable.h"
#include "workspace/ProcedureSpecEditor.h"
#include "workspace/ProjectIO.h"
#include "workspace/ScriptModel.h"
#include "catalogue/CommandList.h"
#include "workspace/LiveRun.h"
#include "workspace/RunMarker.h"
#include "tests/peers/InterpreterSwap.h"
#include "workspace/ScriptsPane.h"
#include "workspace/Variables.h"
#include "../window/ModalDriver.h"
#include "../window/ViewportMouse.h"
#include "ProgramRuns.h"

#include <QDir>
#include <QFileDialog>
#include <QGraphicsProxyWidget>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QNetworkInterface>
#include <QPushButton>
#include <QScrollArea>
#include <QScopeGuard>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QSignalSpy>
#include <QTest>
#include <atomic>
#include <memory>

namespace {
KVBlockBase *makeBlock(const QString &opcode)
{
    const QStringList row = BlockCatalogue::findRow(opcode);
    if (row.size() < 4)
        return nullptr;
    return KVBlock::create(row.at(0), row.at(1), BlockCatalogue::categoryColor(row.at(2)), opcode, row.mid(4));
}

QString keyText(const char *key)
{
    return TRText::instance()->text(QString::fromLatin1(key));
}

void sendMove(QWidget *target, const QPoint &global)
{
    QCursor::setPos(global);
    QMouseEvent move(QEvent::MouseMove, target->mapFromGlobal(global), global, Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(target, &move);
}

// Moves the pointer without a button in a few steps, as a hand does; the moves that pass over
// the palette reach it.
void hoverTo(QPoint &pointer, const QPoint &to)
{
    BlockPalette *palette = BlockPalette::instance();
    QWidget *vp = palette ? palette->viewport() : nullptr;
    for (int i = 1; i <= 8; ++i) {
        const QPoint at = pointer + (to - pointer) * i / 8;
        QCursor::setPos(at);
        if (vp && vp->isVisible() && vp->rect().contains(vp->mapFromGlobal(at))) {
            QMouseEvent move(QEvent::MouseMove, vp->mapFromGlobal(at), at, Qt::NoButton, Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(vp, &move);
        }
    }
    pointer = to;
}

// The block's own rectangle in the canvas's viewport coordinates.
QRect viewRect(ScriptsPane *canvas, KVBlockBase *block)
{
    return canvas->mapFromScene(block->sceneBoundingRect()).boundingRect();
}

using program_runs::pickController;
using program_runs::typeFileName;
} // namespace

// Stands in for the live-run interpreter, which this program does not have yet: it walks its
// script's blocks until it is asked to stop, as the interpreter does.
class WalkingThread : public LiveRunThread
{
public:
    void runScript(KVBlockBase *top, const QList<KVBlockBase *> &) override
    {
        m_top = top;
        start();
    }
    void requestStop() override { m_stop = true; }
    static QAtomicInt running;

protected:
    void run() override
    {
        running.ref();
        while (!m_stop) {
            for (KVBlockBase *b = m_top; b; b = b->next)
                m_seen += b->opcode.size();
            msleep(1);
        }
        running.deref();
    }

private:
    KVBlockBase *m_top = nullptr;
    std::atomic<bool> m_stop{false};
    int m_seen = 0;
};
QAtomicInt WalkingThread::running;

class TestUserFlows : public QObject
{
    Q_OBJECT
private:
    QTemporaryDir dir;
    std::unique_ptr<MainWindow> window;
    QString m_boxSaid;

    QList<QToolButton *> categoryButtons() const
    {
        return window->categories()->findChildren<QToolButton *>();
    }

    // Opens the first category with a click on its button; returns the button.
    QToolButton *openFirstCategory()
    {
        QToolButton *button = categoryButtons().value(0);
        if (!button)
            return nullptr;
        QTest::mouseClick(button, Qt::LeftButton);
        return button;
    }

    // Presses on a palette block, drags it over the canvas and lets go there.
    void dragFromPalette(KVBlockBase *block, const QPoint &canvasPoint)
    {
        BlockPalette *palette = window->palette();
        QWidget *vp = palette->viewport();
        const QPoint start = palette->mapFromScene(block->sceneBoundingRect().topLeft() + QPointF(6, 6));
        QCursor::setPos(vp->mapToGlobal(start));
        QTest::mousePress(vp, Qt::LeftButton, Qt::NoModifier, start);
        sendMove(vp, vp->mapToGlobal(start + QPoint(5, 5)));
        const QPoint target = window->canvas()->viewport()->mapToGlobal(canvasPoint);
        sendMove(vp, target - QPoint(10, 0));
        sendMove(vp, target);
        QMouseEvent release(QEvent::MouseButtonRelease, vp->mapFromGlobal(target), target, Qt::LeftButton,
                            Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(vp, &release);
    }

    // A quick flick from a palette block to the canvas point, as the window system delivers
    // it: the pointer is already at the end when the first move arrives 40 pixels from the
    // press, a handful of moves are merged on the way, and the button is let go beyond the
    // last one. Returns the point of the block that was grabbed (its top-left corner + 6, 6).
    QPoint flickFromPalette(KVBlockBase *block, const QPoint &canvasPoint)
    {
        BlockPalette *palette = window->palette();
        QWidget *vp = palette->viewport();
        const QPoint grab(6, 6);
        const QPoint start = palette->mapFromScene(block->sceneBoundingRect().topLeft()) + grab;
        const QPoint from = vp->mapToGlobal(start);
        const QPoint to = window->canvas()->viewport()->mapToGlobal(canvasPoint);
        QCursor::setPos(from);
        QTest::mousePress(vp, Qt::LeftButton, Qt::NoModifier, start);
        QCursor::setPos(to);
        const QPoint steps[] = {from + QPoint(40, 12), from + (to - from) / 3, from + (to - from) * 2 / 3,
                                to - QPoint(25, 10)};
        for (const QPoint &at : steps) {
            QMouseEvent move(QEvent::MouseMove, vp->mapFromGlobal(at), at, Qt::NoButton, Qt::LeftButton,
                             Qt::NoModifier);
            QApplication::sendEvent(vp, &move);
        }
        QMouseEvent release(QEvent::MouseButtonRelease, vp->mapFromGlobal(to), to, Qt::LeftButton, Qt::NoButton,
                            Qt::NoModifier);
        QApplication::sendEvent(vp, &release);
        return grab;
    }

    // A project whose main hat, with a block under it, lies far from the scene's corner, saved
    // by the window; then a new project.
    QString saveFarAwayProject(const QString &name)
    {
        ScriptsPane *canvas = window->canvas();
        KVBlockBase *hat = canvas->mainHat();
        KVBlockBase *wait = makeBlock(QStringLiteral("controlWait"));
        if (!hat || !wait)
            return QString();
        hat->setPos(3000, 2400);
        hat->setNextBlock(wait);
        const QString path = dir.filePath(name);
        if (!window->writeProjectFile(path))
            return QString();
        window->newFile();
        return path;
    }

    // The folder the file dialog of a file menu entry starts in (the dialog is cancelled).
    QString folderShownBy(int entry)
    {
        QString shown;
        ModalDriver driver;
        driver.add([&](QWidget *modal) {
            auto *dialog = qobject_cast<QFileDialog *>(modal);
            if (!dialog)
                return false;
            shown = dialog->directory().absolutePath();
            dialog->reject();
            return true;
        });
        window->toolBar()->fileMenu.actions().at(entry)->trigger();
        return driver.done() ? shown : QStringLiteral("(no file dialog)");
    }

    // The palette page that holds the block, opened with a click on its category; returns the
    // block as the page shows it.
    KVBlockBase *paletteBlock(const QString &opcode)
    {
        const QList<PaletteCategory> &categories = CommandList::instance()->categories;
        const QVector<QToolButton *> buttons = window->categories()->buttons();
        for (int i = 0; i < categories.size() && i < buttons.size(); ++i) {
            if (!categories.at(i).opcodes.contains(opcode))
                continue;
            QTest::mouseClick(buttons.at(i), Qt::LeftButton);
            QApplication::processEvents();
            for (KVBlockBase *b : window->palette()->blocks())
                if (b->opcode == opcode)
                    return b;
        }
        return nullptr;
    }

    // Drags the block from its palette page so that its top-left corner lands on the scene
    // point; returns the block that arrived on the canvas.
    KVBlockBase *dropFromPalette(const QString &opcode, const QPointF &scenePoint)
    {
        KVBlockBase *shown = paletteBlock(opcode);
        if (!shown)
            return nullptr;
        ScriptsPane *canvas = window->canvas();
        const QList<KVBlockBase *> before = KVBlockBase::collectBlocks(canvas->scripts());
        // The grab point is 6 pixels into the block's corner, as dragFromPalette takes it.
        dragFromPalette(shown, canvas->mapFromScene(scenePoint) + QPoint(6, 6));
        for (KVBlockBase *b : KVBlockBase::collectBlocks(canvas->scripts()))
            if (!before.contains(b) && b->opcode == opcode)
                return b;
        return nullptr;
    }

    // A block dragged from the first category onto the canvas: the project is modified.
    void dropOneBlock()
    {
        QVERIFY(openFirstCategory());
        QVERIFY(window->palette()->isVisible());
        const QList<KVBlockBase *> blocks = window->palette()->blocks();
        QVERIFY(!blocks.isEmpty());
        dragFromPalette(blocks.first(), QPoint(700, 300));
        QTRY_VERIFY(window->isProjectModified());
    }

    // Puts back what a test under another controller and language changed when it ends: the
    // window goes, the program's own HID link comes back, the type and the language are as
    // they were.
    auto restoreControllerAndLanguage()
    {
        const int typeBefore = CommonHelper::instance()->type;
        const int languageBefore = Language::instance()->current();
        return qScopeGuard([this, typeBefore, languageBefore] {
            window.reset();
            device::hidCommuncation::release();
            device::hidCommuncation::create();
            CommonHelper::instance()->type = typeBefore;
            Language::instance()->loadTranslator(languageBefore);
            TRText::instance()->init();
        });
    }

    // The window of that controller in that language, with its action editor shown by the
    // toolbar's action button; null when it does not show.
    QWidget *showActionEditor(int type, int language)
    {
        Language::instance()->loadTranslator(language);
        TRText::instance()->init();
        CommonHelper::instance()->type = type;
        window.reset(new MainWindow);
        window->resize(1366, 768);
        window->show();
        if (!QTest::qWaitForWindowExposed(window.get()))
            return nullptr;
        QTest::mouseClick(window->toolBar()->actionButton, Qt::LeftButton);
        QWidget *page = window->actionEditorPage();
        return page && page->isVisible() ? page : nullptr;
    }

    // What the one-button box that a click on the button shows says, read and closed; empty
    // when no box came. The text is read into the test's own field, which outlives a box that
    // comes too late.
    QString boxAfterClicking(ModalDriver &driver, QPushButton *button)
    {
        m_boxSaid.clear();
        driver.add(ModalDriver::readOneButtonBox(&m_boxSaid));
        QTest::mouseClick(button, Qt::LeftButton);
        return QTest::qWaitFor([&driver] { return driver.done(); }) ? m_boxSaid : QString();
    }

    // A controller plugged in behind the program's HID link: a fake device, as no real one
    // exists on a test machine, answering every command.
    static void plugInAController()
    {
        auto controller = std::make_shared<FakeHidState>();
        controller->replies[FakeHidState::kAny] = QByteArray(65, '\0');
        device::hidCommuncation::release();
        device::hidCommuncation::create(makeFakeHidBackend(controller));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(dir.isValid());
        Config::load();
        // As start-up does: the projects folder is made before the window.
        CommonHelper::instance()->initProjectsPath();
        startBlockIdeServices();
    }

    void init()
    {
        CommonHelper::setLastOpenPath(dir.path());
        window.reset(new MainWindow);
        window->resize(1366, 768);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    }

    void cleanup()
    {
        window.reset();
    }

    // A name typed without suffix is saved as a project file, which Open then lists.
    void saveAddsTheProjectSuffix()
    {
        ModalDriver driver;
        driver.add(typeFileName(QStringLiteral("proj1")));
        QTest::mouseClick(window->toolBar()->saveButton, Qt::LeftButton);
        QVERIFY(driver.done());
        QCOMPARE(driver.unexpected(), 0);
        QVERIFY(QFile::exists(dir.filePath("proj1.kvj")));
        QVERIFY(!QFile::exists(dir.filePath("proj1")));
        QCOMPARE(window->currentFilePath(), dir.filePath("proj1.kvj"));

        // A name that has the suffix already keeps it as it is.
        driver.add(typeFileName(QStringLiteral("proj2.kvj")));
        window->toolBar()->fileMenu.actions().at(3)->trigger();  // Save as
        QVERIFY(driver.done());
        QVERIFY(QFile::exists(dir.filePath("proj2.kvj")));
        QVERIFY(!QFile::exists(dir.filePath("proj2.kvj.kvj")));
    }

    // In a fresh home the first Save and the first Open start in the projects folder the
    // program made; after a save elsewhere, the next one starts in that folder. So does
    // Example in a copy of the program without its examples folder (as this test program is).
    void fileDialogsStartInTheProjectsFolder_data()
    {
        QTest::addColumn<int>("entry");
        QTest::newRow("save") << 2;
        QTest::newRow("open") << 1;
        QTest::newRow("example without examples") << 5;
    }
    void fileDialogsStartInTheProjectsFolder()
    {
        QFETCH(int, entry);
        QVERIFY(!QFileInfo::exists(QCoreApplication::applicationDirPath() + QStringLiteral("/examples")));
        Config::setString(CONFIG_ID_FILE_OPEN_PATH, QString());
        const QString projects = CommonHelper::instance()->projectsPath;
        QVERIFY(!projects.isEmpty() && QFileInfo(projects).isDir());
        QVERIFY(!QDir::current().absolutePath().startsWith(projects));
        QCOMPARE(folderShownBy(entry), QDir(projects).absolutePath());

        // A project saved in a folder of the user's choice: the next dialog starts there.
        const QString elsewhere = dir.filePath(QStringLiteral("class-%1").arg(entry));
        QVERIFY(QDir().mkpath(elsewhere));
        {
            ModalDriver driver;
            driver.add(typeFileName(QDir(elsewhere).filePath(QStringLiteral("lesson"))));
            window->toolBar()->fileMenu.actions().at(3)->trigger();  // Save as
            QVERIFY(driver.done());
        }
        QVERIFY(QFile::exists(QDir(elsewhere).filePath(QStringLiteral("lesson.kvj"))));
        window->newFile();
        QCOMPARE(folderShownBy(entry), QDir(elsewhere).absolutePath());
    }

    void canvasPressHidesThePalette()
    {
        QToolButton *button = openFirstCategory();
        QVERIFY(button);
        QVERIFY(window->palette()->isVisible());
        QVERIFY(button->isChecked());
        QWidget *vp = window->canvas()->viewport();
        QTest::mousePress(vp, Qt::LeftButton, Qt::NoModifier, QPoint(vp->width() - 200, vp->height() - 150));
        QVERIFY(!window->palette()->isVisible());
        QVERIFY(!button->isChecked());
        QTest::mouseRelease(vp, Qt::LeftButton, Qt::NoModifier, QPoint(vp->width() - 200, vp->height() - 150));
        QVERIFY(!window->palette()->isVisible());
    }

    // The palette makes way for the drag and comes back with its category at the drop; a press
    // on the canvas then puts it away.
    void dropBringsThePaletteBack()
    {
        const int before = window->canvas()->scripts().size();
        dropOneBlock();
        QCOMPARE(window->canvas()->scripts().size(), before + 1);
        QVERIFY(window->palette()->isVisible());
        int checked = 0;
        for (QToolButton *button : categoryButtons())
            checked += button->isChecked() ? 1 : 0;
        QCOMPARE(checked, 1);
        QWidget *vp = window->canvas()->viewport();
        const QPoint empty(vp->width() - 200, vp->height() - 150);
        QTest::mousePress(vp, Qt::LeftButton, Qt::NoModifier, empty);
        QTest::mouseRelease(vp, Qt::LeftButton, Qt::NoModifier, empty);
        QVERIFY(!window->palette()->isVisible());
        for (QToolButton *button : categoryButtons())
            QVERIFY(!button->isChecked());
    }

    // Switching the controller with unsaved work: Yes to the restart, No to saving. The
    // question about the unsaved work comes once, and the program ends with the restart code.
    // (The block dropped is one RV457 lacks: the switch names it first, and goes on.)
    void controllerSwitchAsksAboutUnsavedWorkOnce()
    {
        dropOneBlock();
        QString restartText;
        QString saveText;
        ModalDriver driver;
        driver.add(pickController(16));
        driver.add(ModalDriver::clickBoxButton(QCoreApplication::translate("MissingBlocks", "仍然切换")));
        driver.add(ModalDriver::clickBoxButton(keyText("k_yes"), &restartText));
        driver.add(ModalDriver::clickBoxButton(keyText("k_No"), &saveText));
        QTimer::singleShot(0, window.get(), [this] { window->toolBar()->controllerAction->trigger(); });
        // A second question would be answered by the driver's fallback; never hang on it. The
        // guard dies with this test: a late exit() would end every later dialog's exec() at once.
        QTimer guard;
        guard.setSingleShot(true);
        connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(-1); });
        guard.start(15000);
        const int code = QCoreApplication::exec();
        QVERIFY(driver.done());
        QCOMPARE(driver.unexpected(), 0);
        QCOMPARE(saveText, keyText("k_ismodify_save"));
        QCOMPARE(code, 100);
        QCOMPARE(Config::getString(QStringLiteral("controller_type")), QStringLiteral("Nerivo4"));
        Config::setString(QStringLiteral("controller_type"), QStringLiteral("Nerivo1"));
        Config::save();
    }

    // A switch from RV157 to RV457 with a project open, started with the file among options or
    // opened from the file menu: the restart the program asks for brings the project back under
    // RV457, and RV457 holds everywhere (the file's own controller does not switch it back).
    void controllerSwitchBringsTheProjectBack_data()
    {
        QTest::addColumn<bool>("fromCommandLine");
        QTest::newRow("started with the file") << true;
        QTest::newRow("opened by File > Open") << false;
    }
    void controllerSwitchBringsTheProjectBack()
    {
        QFETCH(bool, fromCommandLine);
        const auto restore = qScopeGuard([this] {
            window.reset();
            Config::setString(QStringLiteral("controller_type"), QStringLiteral("Nerivo1"));
            Config::save();
            applySavedControllerType();
            Setting::instance()->parseCommandLine({QCoreApplication::applicationFilePath()});
        });
        KVBlockBase *wait = makeBlock(QStringLiteral("controlWait"));
        QVERIFY(wait && window->canvas()->mainHat());
        window->canvas()->mainHat()->setNextBlock(wait);
        const QString path = dir.filePath(QStringLiteral("lesson-%1.kvj").arg(int(fromCommandLine)));
        QVERIFY(window->writeProjectFile(path));
        window->newFile();
        QCOMPARE(window->canvas()->mainHat()->next, nullptr);

        if (fromCommandLine) {
            Setting::instance()->parseCommandLine(
                {QCoreApplication::applicationFilePath(), QStringLiteral("--tcp"), QStringLiteral("x"), path});
            openStartupProject(*window);
        } else {
            ModalDriver driver;
            driver.add(typeFileName(path));
            window->toolBar()->fileMenu.actions().at(1)->trigger();  // Open
            QVERIFY(driver.done());
        }
        QTRY_COMPARE(window->currentFilePath(), path);

        ModalDriver driver;
        driver.add(pickController(16));
        driver.add(ModalDriver::clickBoxButton(keyText("k_yes")));
        QTimer::singleShot(0, window.get(), [this] { window->toolBar()->controllerAction->trigger(); });
        QTimer guard;
        guard.setSingleShot(true);
        connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(-1); });
        guard.start(15000);
        QCOMPARE(QCoreApplication::exec(), 100);
        guard.stop();
        QVERIFY(driver.done());
        QCOMPARE(driver.unexpected(), 0);

        // The next run, started with the arguments this one leaves for it.
        const QStringList arguments = restartArguments(*window);
        QVERIFY2(arguments.contains(path), qPrintable(arguments.join(' ')));
        QCOMPARE(arguments.contains(QStringLiteral("--tcp")), fromCommandLine);
        window.reset();
        Setting::instance()->parseCommandLine(arguments);
        QCOMPARE(Setting::instance()->commTcp, fromCommandLine);
        QCOMPARE(applySavedControllerType(), 16);
        window.reset(new MainWindow);
        window->resize(1366, 768);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        openStartupProject(*window);
        QTRY_COMPARE(window->currentFilePath(), path);
        QTest::qWait(20);

        QCOMPARE(CommonHelper::instance()->type, 16);
        QCOMPARE(window->canvas()->model()->controllerType(), 16);
        QVERIFY2(window->windowTitle().contains(QStringLiteral("RV457")), qPrintable(window->windowTitle()));
        KVBlockBase *hat = window->canvas()->mainHat();
        QVERIFY(hat && hat->next);
        QCOMPARE(hat->next->opcode, QStringLiteral("controlWait"));
        QVERIFY(window->canvas()->viewport()->rect().contains(viewRect(window->canvas(), hat)));
        // Converted: the project differs from its RV157 file until it is saved under RV457.
        QVERIFY(window->isProjectModified());
        QVERIFY(window->writeProjectFile(path));
        ProjectFile saved;
        QVERIFY(!ProjectIO::open(path, &saved));
        QCOMPARE(saved.project.value(QStringLiteral("Controller")).toString(), ProjectIO::controllerNameOf(16));
    }

    // On a 1366x768 screen a maximised window has about 700 pixels below its title bar and
    // above the task bar: the window takes that height, and the category column scrolls so
    // that the last category can still be reached with the wheel and opened with a click.
    void fitsA1366x768Screen()
    {
        window->resize(1366, 700);
        QTest::qWait(20);
        QCOMPARE(window->height(), 700);
        QVERIFY2(window->minimumSizeHint().height() <= 700,
                 qPrintable(QString::number(window->minimumSizeHint().height())));
        QWidget *canvas = window->canvas();
        QVERIFY(canvas->mapTo(window.get(), QPoint(0, canvas->height())).y() <= 700);

        auto *scroll = window->categories()->findChild<QScrollArea *>();
        QVERIFY(scroll);
        QToolButton *last = categoryButtons().last();
        auto visibleInColumn = [&] {
            const QRect r(last->mapTo(scroll->viewport(), QPoint(0, 0)), last->size());
            return scroll->viewport()->rect().contains(r);
        };
        QVERIFY(!visibleInColumn());  // a dozen categories do not fit in 660 pixels
        for (int i = 0; i < 20 && !visibleInColumn(); ++i) {
            const QPoint at = scroll->viewport()->rect().center();
            QWheelEvent wheel(at, scroll->viewport()->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton,
                              Qt::NoModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(scroll->viewport(), &wheel);
        }
        QVERIFY(visibleInColumn());
        // The buttons keep their full width beside the scroll bar.
        QVERIFY(scroll->verticalScrollBar()->isVisible());
        const int barLeft = scroll->verticalScrollBar()->mapTo(scroll, QPoint(0, 0)).x();
        QVERIFY2(last->mapTo(scroll, QPoint(last->width(), 0)).x() <= barLeft,
                 qPrintable(QStringLiteral("%1 %2").arg(last->mapTo(scroll, QPoint(last->width(), 0)).x()).arg(barLeft)));
        QTest::mouseClick(last, Qt::LeftButton);
        QVERIFY(window->palette()->isVisible());
        QVERIFY(last->isChecked());
    }

    // Typing the name of another debugger (chart) block into a debugger (chart) block's name
    // slot is refused with a message, and the slot keeps a name of its own; the same name in a
    // block of the other kind is no clash.
    void debuggerNamesStayUnique_data()
    {
        QTest::addColumn<QString>("opcode");
        QTest::newRow("debugger") << "debugger";
        QTest::newRow("chart") << "chart";
    }
    void debuggerNamesStayUnique()
    {
        QFETCH(QString, opcode);
        ScriptsPane *canvas = window->canvas();
        KVBlockBase *first = makeBlock(opcode);
        KVBlockBase *second = makeBlock(opcode);
        QVERIFY(first && second);
        canvas->addStackWithUndo(first, QPoint(300, 250));
        canvas->addStackWithUndo(second, QPoint(300, 400));
        // A block of the other kind with the name is no clash.
        KVBlockBase *other = makeBlock(opcode == QLatin1String("chart") ? QStringLiteral("debugger")
                                                                        : QStringLiteral("chart"));
        QVERIFY(other);
        canvas->addStackWithUndo(other, QPoint(300, 550));
        other->setArgValue(0, QStringLiteral("abd"));
        first->setArgValue(0, QStringLiteral("abc"));
        second->setArgValue(0, QStringLiteral("x"));
        QApplication::processEvents();

        BlockArgBase *slot = second->argAt(0);
        QVERIFY(slot);
        QTest::mouseClick(canvas->viewport(), Qt::LeftButton, Qt::NoModifier,
                          canvas->mapFromScene(slot->sceneBoundingRect().center()));
        QTest::keyClicks(canvas, QStringLiteral("abc"));
        QTest::qWait(50);
        QVERIFY2(slot->value.toString() != QLatin1String("abc"), qPrintable(slot->value.toString()));
        auto *message = canvas->findChild<QLabel *>(QStringLiteral("toolTip"));
        QVERIFY(message);
        QTRY_VERIFY(message->isVisible());
        QCOMPARE(message->text(), TRText::instance()->text(QStringLiteral("ID不能相同")));
        QTest::keyClick(canvas, Qt::Key_Escape);

        // A name of its own is taken (a new click, not the second half of a double click).
        QTest::qWait(QApplication::doubleClickInterval() + 50);
        QTest::mouseClick(canvas->viewport(), Qt::LeftButton, Qt::NoModifier,
                          canvas->mapFromScene(slot->sceneBoundingRect().center()));
        QTest::keyClicks(canvas, QStringLiteral("abd"));
        QTest::keyClick(canvas, Qt::Key_Return);
        QTRY_COMPARE(slot->value.toString(), QStringLiteral("abd"));
    }

    // Tab moves the edit to the next slot and leaves nothing chosen in the first; Escape ends
    // editing altogether.
    void slotEditsEndCleanly()
    {
        ScriptsPane *canvas = window->canvas();
        KVBlockBase *block = makeBlock(QStringLiteral("debugger"));
        QVERIFY(block);
        canvas->addStackWithUndo(block, QPoint(300, 250));
        QApplication::processEvents();
        BlockArgBase *name = block->argAt(0);
        BlockArgBase *value = block->argAt(1);
        QVERIFY(name && value && name->field() && value->field());
        QTest::mouseClick(canvas->viewport(), Qt::LeftButton, Qt::NoModifier,
                          canvas->mapFromScene(name->sceneBoundingRect().center()));
        QVERIFY(name->field()->hasFocus());
        QVERIFY(name->field()->hasSelection());  // the whole text, ready to be typed over
        QVERIFY(name->editFrame && name->editFrame->isVisible());

        QTest::keyClick(canvas, Qt::Key_Tab);
        QTRY_VERIFY(value->field()->hasFocus());
        QVERIFY(value->editFrame && value->editFrame->isVisible());
        QVERIFY(!name->editFrame->isVisible());
        QVERIFY(!name->field()->hasSelection());

        QTest::keyClicks(canvas, QStringLiteral("7"));
        QTest::keyClick(canvas, Qt::Key_Escape);
        QVERIFY(!value->field()->hasFocus());
        QVERIFY(!canvas->scene()->focusItem());
        QVERIFY(!value->editFrame->isVisible());
        QVERIFY(!value->field()->hasSelection());
        QCOMPARE(value->value.toString(), QStringLiteral("7"));
    }

    // File > New while the scripts run: the run ends before the blocks it reads are gone.
    void newProjectStopsTheRun()
    {
        InterpreterSwap<WalkingThread> walking;
        ScriptsPane *canvas = window->canvas();
        QSignalSpy status(canvas, &ScriptsPane::runStatusChanged);
        canvas->runScripts();
        QCOMPARE(status.count(), 1);
        QTRY_COMPARE(WalkingThread::running.loadAcquire(), 1);
        window->toolBar()->fileMenu.actions().at(0)->trigger();  // New
        QCOMPARE(WalkingThread::running.loadAcquire(), 0);
        QCOMPARE(status.count(), 2);
        QCOMPARE(status.last().at(0).toBool(), false);
        QCOMPARE(canvas->scripts().size(), 1);
    }

    void liveRunShowsItsValuesAndEnds_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("picture");
        QTest::newRow("Chinese") << int(Language::ChineseSimplified) << "live_run_zh";
        QTest::newRow("English") << int(Language::English) << "live_run_en";
    }
    // A lesson with a debug and a chart block, opened and played over TCP against the robot on
    // loopback: the panels, under their titles, show the blocks' names and values; the block
    // that runs is outlined; the run ends by itself, and then Play is Play again and nothing is
    // outlined. With KT_KEEP_TEST_PICTURES set the window during and after the run is kept in
    // /tmp/live-shots/.
    void liveRunShowsItsValuesAndEnds()
    {
        QFETCH(int, language);
        QFETCH(QString, picture);
        const int typeBefore = CommonHelper::instance()->type;
        const int languageBefore = Language::instance()->current();
        const QString hostBefore = CommChannelTCP::hostAddress();
        const quint16 portBefore = CommChannelTCP::port();
        RobotPeer robot;
        QVERIFY(robot.listenTcp(0));
        const auto restore = qScopeGuard([&] {
            window.reset();
            CommChannelInstance::instance()->unlink();
            CommChannelTCP::setHostAddress(hostBefore);
            CommChannelTCP::setPort(portBefore);
            Setting::instance()->commTcp = false;
            CommonHelper::instance()->type = typeBefore;
            Language::instance()->loadTranslator(languageBefore);
            TRText::instance()->init();
        });
        Language::instance()->loadTranslator(language);
        TRText::instance()->init();
        CommonHelper::instance()->type = 16;
        CommChannelTCP::setPort(robot.tcpPort());
        Setting::instance()->commTcp = true;
        window.reset(new MainWindow);
        window->resize(1366, 768);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));

        ScriptsPane *canvas = window->canvas();
        KVBlockBase *debug = makeBlock(QStringLiteral("debugger"));
        KVBlockBase *chart = makeBlock(QStringLiteral("chart"));
        KVBlockBase *wait = makeBlock(QStringLiteral("controlWait"));
        QVERIFY(debug && chart && wait && canvas->mainHat());
        debug->setArgValue(0, QStringLiteral("speed"));
        debug->setArgValue(1, QStringLiteral("42"));
        chart->setArgValue(0, QStringLiteral("light"));
        chart->setArgValue(1, QStringLiteral("21.5"));
        wait->setArgValue(0, QStringLiteral("1"));
        canvas->mainHat()->setNextBlock(debug);
        debug->setNextBlock(chart);
        chart->setNextBlock(wait);
        const QString path = dir.filePath(QStringLiteral("lesson-%1.kvj").arg(language));
        QVERIFY(window->writeProjectFile(path));
        window->newFile();
        window->openFileByKind(path);
        KVBlockBase *hat = canvas->mainHat();
        QVERIFY(hat && hat->next && hat->next->next && hat->next->next->next);
        debug = hat->next;
        chart = debug->next;
        wait = chart->next;

        DebugView *panel = DebugView::instance();
        QVERIFY(panel && panel->parentWidget() == canvas);
        QVERIFY(panel->isVisible());
        QCOMPARE(panel->title(), keyText("k_debug"));
        QVERIFY(panel->findChild<QLabel *>(QStringLiteral("kvDialog_title"))->isVisible());
        DebugView::ItemView *row = panel->itemOf(debug);
        QVERIFY(row && row->isVisible());
        QCOMPARE(row->keyLabel->text(), keyText("k_data") + QStringLiteral("speed:"));
        ChartBar *charts = ChartBar::instance();
        QVERIFY(charts && charts->isVisible());
        QCOMPARE(charts->title(), keyText("k_chart"));
        QCOMPARE(charts->buttonOf(chart)->text(), keyText("k_chart") + QStringLiteral("light"));
        ChartView *plot = charts->chartOf(chart);
        QVERIFY(plot && plot->isVisible());
        QCOMPARE(plot->title(), keyText("k_chart") + QStringLiteral("light"));
        QCOMPARE(plot->kvDialog::title(), plot->title());

        // The robot is linked already (the address prompt has its own test).
        CommChannelTCP::setHostAddress(QStringLiteral("127.0.0.1"));
        CommChannelInstance::instance()->link();
        QTRY_VERIFY(CommChannelInstance::instance()->isLinked() && robot.hasClient());
        auto *play = qobject_cast<QPushButton *>(window->playButtonWidget());
        QVERIFY(play && !play->isChecked());
        QSignalSpy status(canvas, &ScriptsPane::runStatusChanged);
        ModalDriver driver;
        QTest::mouseClick(play, Qt::LeftButton);
        QCOMPARE(driver.unexpected(), 0);
        QVERIFY(play->isChecked());
        QCOMPARE(status.count(), 1);

        QTRY_COMPARE(row->valueLabel->text(), QStringLiteral("42.00"));
        QTRY_COMPARE(plot->samples().size(), 1);
        QCOMPARE(plot->samples().first().value, 21.5f);
        RunMarker *marker = RunMarker::of(canvas);
        QTRY_COMPARE(marker->markedBlocks(), QList<KVBlockBase *>{wait});
        const auto keepPicture = [this](const QString &name) {
            if (!qEnvironmentVariableIsSet("KT_KEEP_TEST_PICTURES"))
                return true;
            const QString shots = QStringLiteral("/tmp/live-shots");
            return QDir().mkpath(shots) && window->grab().save(QDir(shots).filePath(name));
        };
        QVERIFY(keepPicture(picture + QStringLiteral(".png")));
        QVERIFY(play->isChecked());

        QTRY_VERIFY_WITH_TIMEOUT(!play->isChecked(), 5000);
        QVERIFY(keepPicture(picture + QStringLiteral("_end.png")));
        QCOMPARE(status.count(), 2);
        QCOMPARE(status.last().at(0).toBool(), false);
        QVERIFY(marker->markedBlocks().isEmpty());
        QCOMPARE(row->valueLabel->text(), QStringLiteral("42.00"));
    }

    // The zoom column sits at the canvas's right edge; its buttons zoom the canvas.
    void zoomButtonsOnTheCanvas()
    {
        ScriptsPane *canvas = window->canvas();
        canvas->setZoom(1.0);
        QWidget *zoomIn = canvas->findChild<QWidget *>(QStringLiteral("ZoomButton_1"));
        QVERIFY(zoomIn);
        QWidget *column = zoomIn->parentWidget();
        QVERIFY(column->isVisible());
        QCOMPARE(column->geometry(), QRect(canvas->width() - 50, 10, 30, 90));
        QTest::mouseClick(zoomIn, Qt::LeftButton);
        QCOMPARE(canvas->transform().m11(), 1.35);
        QTest::mouseClick(canvas->findChild<QWidget *>(QStringLiteral("ZoomButton_3")), Qt::LeftButton);
        QCOMPARE(canvas->transform().m11(), 1.25);
        window->resize(1200, 700);
        QTest::qWait(10);
        QCOMPARE(column->geometry(), QRect(canvas->width() - 50, 10, 30, 90));
    }

    // A download builds the C text of the canvas; other code ids give nothing.
    void downloadBuildsTheCanvasSource()
    {
        dropOneBlock();
        ScriptsPane *canvas = window->canvas();
        const QString c = canvas->sourceCode(1);
        QVERIFY(c.contains(QStringLiteral("user_main")));
        QCOMPARE(canvas->sourceCode(2), QString());
        QCOMPARE(canvas->sourceCode(0), QString());
        // The build dialog is not part of the program yet: record what it would be given.
        struct Recorder : device::LinkServices {
            QString built;
            void startDownload(const QString &, const QString &code, int, const QByteArray &) override { built = code; }
        } recorder;
        device::DownloadService::install(&recorder);
        QTest::mouseClick(window->toolBar()->downloadButton, Qt::LeftButton);
        device::LinkServices::install();
        QCOMPARE(recorder.built, c);
    }

    // An opened project shows its scripts, whichever way it was opened: the file menu, or the
    // file-open request that the command line and the restart after a controller switch
    // send. After scrolling away, the reset-zoom button brings them back.
    void openedProjectIsInView_data()
    {
        QTest::addColumn<bool>("fromMenu");
        QTest::newRow("file menu") << true;
        QTest::newRow("command line") << false;
    }
    void openedProjectIsInView()
    {
        QFETCH(bool, fromMenu);
        const QString path = saveFarAwayProject(QStringLiteral("far.kvj"));
        QVERIFY(!path.isEmpty());
        if (fromMenu) {
            ModalDriver driver;
            driver.add(typeFileName(path));
            window->toolBar()->fileMenu.actions().at(1)->trigger();  // Open
            QVERIFY(driver.done());
            QCOMPARE(driver.unexpected(), 0);
        } else {
            window->openFileByKind(path);
        }
        QCOMPARE(window->currentFilePath(), path);
        ScriptsPane *canvas = window->canvas();
        KVBlockBase *hat = canvas->mainHat();
        QVERIFY(hat && hat->next);
        QCOMPARE(hat->scenePos(), QPointF(3000, 2400));
        QApplication::processEvents();
        const QRect shown = canvas->viewport()->rect();
        QVERIFY2(shown.contains(viewRect(canvas, hat)), qPrintable(QStringLiteral("hat at %1,%2")
                                                                         .arg(viewRect(canvas, hat).x())
                                                                         .arg(viewRect(canvas, hat).y())));
        QVERIFY(shown.contains(viewRect(canvas, hat->next)));

        canvas->horizontalScrollBar()->setValue(0);
        canvas->verticalScrollBar()->setValue(0);
        QVERIFY(!shown.intersects(viewRect(canvas, hat)));
        QTest::mouseClick(canvas->findChild<QWidget *>(QStringLiteral("ZoomButton_3")), Qt::LeftButton);
        QCOMPARE(canvas->transform().m11(), 1.25);
        QVERIFY(shown.contains(viewRect(canvas, hat)));
    }

    // A quick drag from the palette puts one block exactly where it was let go, held at the
    // point where it was grabbed; nothing stays behind under the palette, and one undo takes
    // the block away again.
    void quickPaletteDragDropsOneBlock()
    {
        ScriptsPane *canvas = window->canvas();
        canvas->setZoom(1.0);
        QVERIFY(openFirstCategory());
        const QList<KVBlockBase *> page = window->palette()->blocks();
        QVERIFY(!page.isEmpty());
        const QString opcode = page.first()->opcode;
        const QList<KVBlockBase *> before = canvas->scripts();
        const int steps = canvas->undoStack()->count();
        const QPoint release(700, 320);
        const QPoint grab = flickFromPalette(page.first(), release);

        QList<KVBlockBase *> added;
        for (KVBlockBase *b : canvas->scripts())
            if (!before.contains(b))
                added << b;
        QCOMPARE(added.size(), 1);
        KVBlockBase *dropped = added.first();
        QCOMPARE(dropped->opcode, opcode);
        QVERIFY(dropped->isVisible());
        const QPoint at = canvas->mapFromScene(dropped->scenePos());
        QVERIFY2((at - (release - grab)).manhattanLength() <= 2,
                 qPrintable(QStringLiteral("dropped at %1,%2").arg(at.x()).arg(at.y())));
        QCOMPARE(canvas->undoStack()->count(), steps + 1);
        QVERIFY(window->isProjectModified());

        QPushButton *undo = window->toolBar()->undoButton;
        QTRY_VERIFY(undo->isEnabled());
        QTest::mouseClick(undo, Qt::LeftButton);
        QCOMPARE(canvas->scripts(), before);
        QCOMPARE(canvas->undoStack()->index(), steps);
    }

    // A save marks the project saved and keeps what can be undone: the Undo button stays on,
    // and an undo after the save takes the last edit back and makes the project differ from
    // its file again.
    void saveKeepsTheUndoHistory()
    {
        const int before = window->canvas()->scripts().size();
        dropOneBlock();
        QCOMPARE(window->canvas()->scripts().size(), before + 1);
        ModalDriver driver;
        driver.add(typeFileName(QStringLiteral("kept")));
        QTest::mouseClick(window->toolBar()->saveButton, Qt::LeftButton);
        QVERIFY(driver.done());
        QVERIFY(QFile::exists(dir.filePath("kept.kvj")));
        QVERIFY(!window->isProjectModified());
        QApplication::processEvents();
        QPushButton *undo = window->toolBar()->undoButton;
        QVERIFY(undo->isEnabled());
        QTest::mouseClick(undo, Qt::LeftButton);
        QCOMPARE(window->canvas()->scripts().size(), before);
        QVERIFY(window->isProjectModified());
    }

    // Keys on the canvas: Ctrl+Z takes a drop back, and Ctrl+Y, as well as the platform's own
    // redo keys, bring it again; a second undo then finds the history where the redo left it.
    void redoKeysRedoOnTheCanvas_data()
    {
        QTest::addColumn<QKeySequence>("redo");
        QTest::newRow("Ctrl+Y") << QKeySequence(Qt::CTRL + Qt::Key_Y);
        for (const QKeySequence &key : QKeySequence::keyBindings(QKeySequence::Redo))
            if (key != QKeySequence(Qt::CTRL + Qt::Key_Y))
                QTest::newRow(qPrintable(QStringLiteral("platform ") + key.toString())) << key;
    }
    void redoKeysRedoOnTheCanvas()
    {
        QFETCH(QKeySequence, redo);
        const int before = window->canvas()->scripts().size();
        dropOneBlock();
        QCOMPARE(window->canvas()->scripts().size(), before + 1);
        // The toolbar follows the history once the change has been taken in.
        QTRY_VERIFY(window->toolBar()->undoButton->isEnabled());
        // A press on the canvas, as the user puts the palette away before the keys.
        QWidget *vp = window->canvas()->viewport();
        const QPoint empty(vp->width() - 200, vp->height() - 150);
        QTest::mouseClick(vp, Qt::LeftButton, Qt::NoModifier, empty);
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        const auto press = [this](const QKeySequence &key) {
            QWidget *focus = QApplication::focusWidget();
            const int combined = key[0];
            QTest::keyClick(focus ? focus : window.get(), Qt::Key(combined & ~Qt::KeyboardModifierMask),
                            Qt::KeyboardModifiers(combined & Qt::KeyboardModifierMask));
        };
        press(QKeySequence(Qt::CTRL + Qt::Key_Z));
        QTRY_COMPARE(window->canvas()->scripts().size(), before);
        QTRY_VERIFY(window->toolBar()->redoButton->isEnabled());
        press(redo);
        QTRY_COMPARE(window->canvas()->scripts().size(), before + 1);
        QTRY_VERIFY(!window->toolBar()->redoButton->isEnabled());
        QVERIFY(window->isProjectModified());
        press(QKeySequence(Qt::CTRL + Qt::Key_Z));
        QTRY_COMPARE(window->canvas()->scripts().size(), before);
    }

    // A chosen category shows its white label inside its pill picture: a label of two lines
    // ("Light\nSpeaker") too, whose lines would otherwise run over the pill's edges.
    void chosenCategoryLabelFitsItsPill()
    {
        const QList<PaletteCategory> &categories = CommandList::instance()->categories;
        const QVector<QToolButton *> buttons = window->categories()->buttons();
        for (int i = 0; i < categories.size(); ++i) {
            QToolButton *button = buttons.at(i);
            QTest::mouseClick(button, Qt::LeftButton);
            QVERIFY(button->isChecked());
            QApplication::processEvents();
            const QImage pill = QImage(categories.at(i).pressedIcon).convertToFormat(QImage::Format_ARGB32);
            QVERIFY(!pill.isNull());
            const QImage shown = button->grab().toImage().convertToFormat(QImage::Format_ARGB32);
            int outside = 0;
            for (int y = 0; y < shown.height(); ++y)
                for (int x = 0; x < shown.width(); ++x) {
                    const bool onPill = x < pill.width() && y < pill.height() && qAlpha(pill.pixel(x, y)) > 0;
                    const QRgb c = shown.pixel(x, y);
                    if (!onPill && qRed(c) > 250 && qGreen(c) > 250 && qBlue(c) > 250)
                        ++outside;
                }
            QVERIFY2(outside == 0, qPrintable(QStringLiteral("%1: %2 white pixels off the pill")
                                                  .arg(button->text().simplified()).arg(outside)));
        }
    }

    // Escape answers the save question as Cancel: the question closes and the work stays.
    void escapeClosesTheSaveQuestion()
    {
        dropOneBlock();
        const int scripts = window->canvas()->scripts().size();
        QString asked;
        ModalDriver driver;
        driver.add([&asked](QWidget *modal) {
            auto *box = qobject_cast<QMessageBox *>(modal);
            if (!box)
                return false;
            asked = box->text();
            QTest::keyClick(box, Qt::Key_Escape);
            return true;
        });
        window->toolBar()->fileMenu.actions().at(0)->trigger();  // New
        QVERIFY(driver.done());
        QCOMPARE(driver.unexpected(), 0);
        QCOMPARE(asked, keyText("k_ismodify_save"));
        QVERIFY(!QApplication::activeModalWidget());
        QCOMPARE(window->canvas()->scripts().size(), scripts);
        QVERIFY(window->isProjectModified());
    }

    // With the TCP link, Play asks for the robot's address first; while the prompt is open it
    // stays Play (the red Stop square means scripts are running), and a cancelled prompt runs
    // nothing.
    void playStaysPlayWhileTheAddressIsAsked()
    {
        const int typeBefore = CommonHelper::instance()->type;
        const auto restore = qScopeGuard([&] {
            window.reset();
            Setting::instance()->commTcp = false;
            CommonHelper::instance()->type = typeBefore;
        });
        CommonHelper::instance()->type = 16;
        Setting::instance()->commTcp = true;
        window.reset(new MainWindow);
        window->resize(1366, 768);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        auto *play = qobject_cast<QPushButton *>(window->playButtonWidget());
        QVERIFY(play && !play->isChecked());
        bool checkedWhileAsked = true;
        ModalDriver driver;
        driver.add([&](QWidget *modal) {
            auto *prompt = qobject_cast<QInputDialog *>(modal);
            if (!prompt)
                return false;
            checkedWhileAsked = play->isChecked();
            prompt->reject();
            return true;
        });
        QTest::mouseClick(play, Qt::LeftButton);
        QVERIFY(driver.done());
        QVERIFY(!checkedWhileAsked);
        QVERIFY(!play->isChecked());
    }

    // The TCP host prompt first proposes the machine's own address.
    void tcpPromptProposesTheLocalAddress()
    {
        QString expected;
        for (const QHostAddress &address : QNetworkInterface::allAddresses())
            if (address.protocol() == QAbstractSocket::IPv4Protocol && !address.isLoopback()) {
                expected = address.toString();
                break;
            }
        if (expected.isEmpty())
            QSKIP("this machine has no IPv4 address besides the loopback one");
        Setting::instance()->commTcp = true;
        QString proposed;
        ModalDriver driver;
        driver.add([&](QWidget *modal) {
            auto *dialog = qobject_cast<QInputDialog *>(modal);
            if (!dialog)
                return false;
            proposed = dialog->textValue();
            dialog->reject();
            return true;
        });
        window->onSerialPort(false);
        Setting::instance()->commTcp = false;
        QVERIFY(driver.done());
        QCOMPARE(proposed, expected);
    }

    // For every category of the controller: the page is opened and its first three blocks are
    // pressed where they stood on screen when the page came up and dragged onto the canvas,
    // each from a page just built (opened from a closed palette, or switched to from another
    // page), the pointer travelling over the palette between the drags as a hand does. Each
    // time exactly the block pressed arrives, held where it was grabbed, and the page never
    // moves under the pointer.
    void paletteGivesTheBlockUnderThePointer_data()
    {
        QTest::addColumn<int>("category");
        const QList<PaletteCategory> &categories = CommandList::instance()->categories;
        for (int i = 0; i < categories.size(); ++i)
            QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(i).arg(categories.at(i).label).simplified())) << i;
    }
    void paletteGivesTheBlockUnderThePointer()
    {
        QFETCH(int, category);
        ScriptsPane *canvas = window->canvas();
        canvas->setZoom(1.0);
        // The variable and procedure pages hold blocks once there is a variable and a procedure.
        QVERIFY(Variables::instance()->addVariable(QStringLiteral("speed")));
        const auto dropVariable = qScopeGuard([] { Variables::instance()->removeVariable(nullptr, QStringLiteral("speed")); });
        canvas->createProcedure(QStringLiteral("turn"), {}, {}, false);
        BlockPalette *palette = window->palette();
        QWidget *vp = palette->viewport();
        const QVector<QToolButton *> buttons = window->categories()->buttons();
        QVERIFY(category < buttons.size());
        QPoint pointer = canvas->viewport()->mapToGlobal(QPoint(600, 400));
        for (int k = 0; k < 3; ++k) {
            // A fresh page: from a closed palette first, then switched to from another page.
            QToolButton *button = buttons.at(category);
            if (k == 0) {
                window->setPaletteVisible(false);
            } else {
                QToolButton *other = buttons.at((category + 1) % buttons.size());
                hoverTo(pointer, other->mapToGlobal(other->rect().center()));
                QTest::mouseClick(other, Qt::LeftButton);
                QVERIFY(palette->isVisible());
            }
            hoverTo(pointer, button->mapToGlobal(button->rect().center()));
            QTest::mouseClick(button, Qt::LeftButton);
            QVERIFY(palette->isVisible());
            QCOMPARE(palette->currentCategory(), category);
            QApplication::processEvents();
            const QList<KVBlockBase *> page = palette->blocks();
            QVERIFY2(k < page.size() || k > 0, "the page holds no block");
            if (k >= page.size())
                break;
            KVBlockBase *pressed = page.at(k);
            const QString opcode = pressed->opcode;
            const QString spec = pressed->spec;
            // A point of the block's own outline, not of a slot, in its first row, as the page
            // shows it now.
            const QRectF r = pressed->sceneBoundingRect();
            QPointF grabScene;
            for (qreal y = r.top() + 4; y < r.bottom() && grabScene.isNull(); y += 2)
                for (qreal x = r.left() + 4; x < r.left() + 40 && grabScene.isNull(); x += 2)
                    if (palette->blockAt(palette->mapFromScene(QPointF(x, y))) == pressed)
                        grabScene = QPointF(x, y);
            QVERIFY(!grabScene.isNull());
            const QPoint start = vp->mapToGlobal(palette->mapFromScene(grabScene));
            const QPoint shown(palette->horizontalScrollBar()->value(), palette->verticalScrollBar()->value());

            // The hand goes from the category button to the block, over the page.
            hoverTo(pointer, start);
            QCOMPARE(QPoint(palette->horizontalScrollBar()->value(), palette->verticalScrollBar()->value()), shown);
            const QList<KVBlockBase *> before = canvas->scripts();
            const QPoint release(700, 150 + 200 * k);
            const QPoint to = canvas->viewport()->mapToGlobal(release);
            QTest::mousePress(vp, Qt::LeftButton, Qt::NoModifier, vp->mapFromGlobal(start));
            sendMove(vp, start + QPoint(4, 3));
            sendMove(vp, to - QPoint(30, 0));
            sendMove(vp, to);
            QMouseEvent up(QEvent::MouseButtonRelease, vp->mapFromGlobal(to), to, Qt::LeftButton, Qt::NoButton,
                           Qt::NoModifier);
            QApplication::sendEvent(vp, &up);
            pointer = to;

            QList<KVBlockBase *> added;
            for (KVBlockBase *b : canvas->scripts())
                if (!before.contains(b))
                    added << b;
            QVERIFY2(added.size() == 1, qPrintable(QStringLiteral("block %1 (%2): %3 blocks arrived")
                                                      .arg(k).arg(opcode).arg(added.size())));
            KVBlockBase *dropped = added.first();
            // The generic sub-task hat arrives as the first free numbered one.
            const QString expected = opcode == QLatin1String("sub_task") ? QStringLiteral("sub_task_2") : opcode;
            QVERIFY2(dropped->opcode == expected && (dropped->spec == spec || opcode != expected),
                     qPrintable(QStringLiteral("pressed %1, got %2").arg(opcode, dropped->opcode)));
            // Held at the point where it was grabbed: that point of the block is under the release.
            const QPointF grabOffset = (grabScene - r.topLeft()) * palette->transform().m11();
            const QPoint at = canvas->mapFromScene(dropped->sceneBoundingRect().topLeft());
            QVERIFY2((at + grabOffset.toPoint() - release).manhattanLength() <= 3,
                     qPrintable(QStringLiteral("block %1 at %2,%3").arg(k).arg(at.x()).arg(at.y())));
            QVERIFY(palette->isVisible());
            QCOMPARE(palette->currentCategory(), category);
            // The page reaches no further than its last block.
            const int bottom = palette->mapFromScene(QPointF(0, page.last()->sceneBoundingRect().bottom())).y();
            palette->verticalScrollBar()->setValue(palette->verticalScrollBar()->maximum());
            const int blank = vp->height() - (bottom - palette->verticalScrollBar()->value());
            QVERIFY2(blank <= 40 || palette->verticalScrollBar()->maximum() == 0,
                     qPrintable(QStringLiteral("%1 px blank below the last block").arg(blank)));
        }
    }

    // One click on "New variable" or "Make a block" opens its dialog: on the page opened
    // first, on one opened after a long page was scrolled, and on one opened after a block was
    // dragged from another page and the hand came back over the palette; the page stays where
    // it was.
    void pageButtonOpensAtTheFirstClick_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("before");
        for (int kind : {7, 3}) {
            const char *name = kind == 7 ? "New variable" : "Make a block";
            for (const char *before : {"nothing", "a long page", "a drag"})
                QTest::newRow(qPrintable(QStringLiteral("%1 after %2").arg(QLatin1String(name), QLatin1String(before))))
                    << kind << QString::fromLatin1(before);
        }
    }
    void pageButtonOpensAtTheFirstClick()
    {
        QFETCH(int, kind);
        QFETCH(QString, before);
        const QList<PaletteCategory> &categories = CommandList::instance()->categories;
        int page = -1;
        int longest = -1;
        for (int i = 0; i < categories.size(); ++i) {
            if (categories.at(i).category == kind)
                page = i;
            else if (longest < 0 || categories.at(i).opcodes.size() > categories.at(longest).opcodes.size())
                longest = i;
        }
        QVERIFY(page >= 0 && longest >= 0);
        BlockPalette *palette = window->palette();
        QWidget *vp = palette->viewport();
        QToolButton *longButton = window->categories()->buttons().at(longest);
        QToolButton *pageButton = window->categories()->buttons().at(page);
        QPoint pointer = window->canvas()->viewport()->mapToGlobal(QPoint(600, 400));
        if (before != QLatin1String("nothing")) {
            hoverTo(pointer, longButton->mapToGlobal(longButton->rect().center()));
            QTest::mouseClick(longButton, Qt::LeftButton);
            QVERIFY(palette->isVisible());
        }
        if (before == QLatin1String("a long page")) {
            palette->verticalScrollBar()->setValue(palette->verticalScrollBar()->maximum());
        } else if (before == QLatin1String("a drag")) {
            KVBlockBase *first = palette->blocks().value(0);
            QVERIFY(first);
            const QPoint start = vp->mapToGlobal(palette->mapFromScene(first->sceneBoundingRect().topLeft() + QPointF(6, 6)));
            hoverTo(pointer, start);
            QTest::mousePress(vp, Qt::LeftButton, Qt::NoModifier, vp->mapFromGlobal(start));
            const QPoint to = window->canvas()->viewport()->mapToGlobal(QPoint(700, 300));
            sendMove(vp, start + QPoint(5, 5));
            sendMove(vp, to);
            QMouseEvent up(QEvent::MouseButtonRelease, vp->mapFromGlobal(to), to, Qt::LeftButton, Qt::NoButton,
                           Qt::NoModifier);
            QApplication::sendEvent(vp, &up);
            pointer = to;
        }
        hoverTo(pointer, pageButton->mapToGlobal(pageButton->rect().center()));
        QTest::mouseClick(pageButton, Qt::LeftButton);
        QVERIFY(palette->isVisible());
        QCOMPARE(palette->pageKind(), kind);
        QApplication::processEvents();

        const QString name = kind == 7 ? QStringLiteral("BlockPalette_newVariableButton")
                                       : QStringLiteral("BlockPalette_newBlockButton");
        QGraphicsProxyWidget *proxy = nullptr;
        for (QGraphicsItem *item : palette->scene()->items())
            if (auto *p = qgraphicsitem_cast<QGraphicsProxyWidget *>(item))
                if (p->widget() && p->widget()->objectName() == name)
                    proxy = p;
        QVERIFY(proxy);
        const QPoint at = palette->mapFromScene(proxy->sceneBoundingRect().center());
        QVERIFY(vp->rect().contains(at));
        // The button's rounded picture lies on the page: its corners show the page round it.
        const QImage seen = vp->grab().toImage();
        const QRect shown = palette->mapFromScene(proxy->sceneBoundingRect()).boundingRect();
        QCOMPARE(QColor(seen.pixel(shown.topLeft() + QPoint(1, 1))).name(),
                 QColor(seen.pixel(shown.topLeft() + QPoint(-3, 1))).name());
        // Its words are white on the coloured pill, not dark: right of the plus sign, inside
        // the rounded ends, no pixel is darker than the pill and some are near white.
        const QColor pill(seen.pixel(shown.left() + 34, shown.top() + 4));
        int dark = 0;
        int light = 0;
        for (int y = shown.top() + 5; y < shown.bottom() - 4; ++y)
            for (int x = shown.left() + 32; x < shown.right() - 14; ++x) {
                const QColor c(seen.pixel(x, y));
                if (c.lightness() < pill.lightness() - 20)
                    ++dark;
                else if (c.lightness() > 235)
                    ++light;
            }
        QVERIFY2(dark == 0, qPrintable(QStringLiteral("%1 pixels darker than the pill %2").arg(dark).arg(pill.name())));
        QVERIFY(light > 20);
        const int scrolled = palette->verticalScrollBar()->value();
        hoverTo(pointer, vp->mapToGlobal(at));
        QCOMPARE(palette->verticalScrollBar()->value(), scrolled);

        ModalDriver driver;
        QString title;
        driver.add([&](QWidget *modal) {
            if (!qobject_cast<MakeVariable *>(modal) && !qobject_cast<ProcedureSpecEditor *>(modal))
                return false;
            title = modal->windowTitle();
            modal->close();
            return true;
        });
        QTest::mouseClick(vp, Qt::LeftButton, Qt::NoModifier, at);
        QTRY_VERIFY(driver.done());
        QCOMPARE(driver.unexpected(), 0);
        QVERIFY(title.contains(kind == 7 ? MakeVariable::tr("新建变量") : ProcedureSpecEditor::tr("新建函数")));
        QCOMPARE(palette->verticalScrollBar()->value(), scrolled);
        QCOMPARE(palette->pageKind(), kind);
    }

    // Make a block's OK puts the definition where the user looks: inside what the canvas shows,
    // beside the palette page that stays open over it and clear of a stack lying in that
    // corner, wherever the view was scrolled. Making it is one step of the history: the
    // toolbar's Undo takes the definition and its palette block away, Redo brings both back
    // where they were.
    void newCustomBlockLandsInSightAndUndoes_data()
    {
        QTest::addColumn<QPoint>("scrolled");
        QTest::addColumn<bool>("stackInTheCorner");
        QTest::newRow("fresh canvas") << QPoint() << false;
        QTest::newRow("view scrolled right and down") << QPoint(1500, 1100) << false;
        QTest::newRow("a stack where it would go") << QPoint() << true;
        QTest::newRow("scrolled, a stack where it would go") << QPoint(900, 700) << true;
    }
    void newCustomBlockLandsInSightAndUndoes()
    {
        QFETCH(QPoint, scrolled);
        QFETCH(bool, stackInTheCorner);
        ScriptsPane *canvas = window->canvas();
        ScriptModel *model = window->scriptModel();
        QWidget *vp = canvas->viewport();
        if (!scrolled.isNull()) {
            canvas->ensureSceneSize(4000, 3000);
            canvas->horizontalScrollBar()->setValue(scrolled.x());
            canvas->verticalScrollBar()->setValue(scrolled.y());
            QCOMPARE(QPoint(canvas->horizontalScrollBar()->value(), canvas->verticalScrollBar()->value()), scrolled);
        }
        const QList<PaletteCategory> &categories = CommandList::instance()->categories;
        int page = -1;
        for (int i = 0; i < categories.size(); ++i)
            if (categories.at(i).category == 3)
                page = i;
        QVERIFY(page >= 0);
        QToolButton *pageButton = window->categories()->buttons().at(page);
        QTest::mouseClick(pageButton, Qt::LeftButton);
        BlockPalette *palette = window->palette();
        QVERIFY(palette->isVisible());
        QApplication::processEvents();
        const QRect pageOnCanvas(vp->mapFromGlobal(palette->mapToGlobal(QPoint(0, 0))), palette->size());
        QVERIFY(pageOnCanvas.intersects(vp->rect()));
        if (stackInTheCorner) {
            KVBlockBase *wait = makeBlock(QStringLiteral("controlWait"));
            QVERIFY(wait);
            const QPointF corner = canvas->mapToScene(QPoint(pageOnCanvas.right() + 20, 20));
            model->addStackWithUndo(wait, model->root()->mapFromScene(corner).toPoint());
            QTRY_VERIFY(canvas->scripts().contains(wait));
        }
        const QList<KVBlockBase *> before = canvas->scripts();
        QApplication::processEvents();
        const QPoint scroll(canvas->horizontalScrollBar()->value(), canvas->verticalScrollBar()->value());

        QGraphicsProxyWidget *proxy = nullptr;
        for (QGraphicsItem *item : palette->scene()->items())
            if (auto *p = qgraphicsitem_cast<QGraphicsProxyWidget *>(item))
                if (p->widget() && p->widget()->objectName() == QLatin1String("BlockPalette_newBlockButton"))
                    proxy = p;
        QVERIFY(proxy);
        ModalDriver driver;
        driver.add([](QWidget *modal) {
            auto *editor = qobject_cast<ProcedureSpecEditor *>(modal);
            if (!editor || !editor->isVisible())
                return false;
            editor->activateWindow();
            if (!QTest::qWaitForWindowActive(editor))
                return false;
            QTest::keyClicks(editor->focusWidget() ? editor->focusWidget() : editor, QStringLiteral("jump"));
            QTest::mouseClick(editor->findChild<QPushButton *>(QStringLiteral("PSE_comfirmBtn")), Qt::LeftButton);
            return true;
        });
        QTest::mouseClick(palette->viewport(), Qt::LeftButton, Qt::NoModifier,
                          palette->mapFromScene(proxy->sceneBoundingRect().center()));
        QTRY_VERIFY(driver.done());
        QCOMPARE(driver.unexpected(), 0);
        QTRY_VERIFY(model->findProcDef(QStringLiteral("jump")));
        KVBlockBase *def = model->findProcDef(QStringLiteral("jump"));
        // It went where the view was: the view did not go looking for it.
        QCOMPARE(QPoint(canvas->horizontalScrollBar()->value(), canvas->verticalScrollBar()->value()), scroll);
        QVERIFY(palette->isVisible());
        const QRectF shown = canvas->mapToScene(vp->rect()).boundingRect();
        const QRectF covered = canvas->mapToScene(pageOnCanvas).boundingRect();
        const QRectF at = def->sceneBoundingRect();
        QVERIFY2(shown.contains(at), qPrintable(QStringLiteral("definition at %1,%2, view from %3,%4")
                                                    .arg(at.x()).arg(at.y()).arg(shown.x()).arg(shown.y())));
        QVERIFY(!at.intersects(covered));
        for (KVBlockBase *top : before)
            QVERIFY2(!top->stackSceneRect().intersects(at), qPrintable(top->opcode));
        const auto pageHasJump = [palette] {
            for (KVBlockBase *b : palette->blocks())
                if (b->opcode == QLatin1String("call") && b->spec == QLatin1String("jump"))
                    return true;
            return false;
        };
        QTRY_VERIFY(pageHasJump());

        QPushButton *undo = window->toolBar()->undoButton;
        QPushButton *redo = window->toolBar()->redoButton;
        QTRY_VERIFY(undo->isEnabled());
        QTest::mouseClick(undo, Qt::LeftButton);
        QVERIFY(!model->findProcDef(QStringLiteral("jump")));
        QCOMPARE(canvas->scripts().size(), before.size());
        QTRY_VERIFY(!pageHasJump());
        QTRY_VERIFY(redo->isEnabled());
        QTest::mouseClick(redo, Qt::LeftButton);
        def = model->findProcDef(QStringLiteral("jump"));
        QVERIFY(def);
        QCOMPARE(def->sceneBoundingRect(), at);
        QTRY_VERIFY(pageHasJump());
        QVERIFY(window->isProjectModified());
    }

    void tableEditorConnectSaysWhyItFailed_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("said");
        QTest::newRow("Chinese") << int(Language::ChineseSimplified)
                                 << QString::fromUtf8("连接: 没有机器人应答。请检查控制器是否已用 USB 线连接到电脑并已开机，"
                                                      "然后再点“连接”。");
        QTest::newRow("English") << int(Language::English)
                                 << QStringLiteral("Connect: No robot answered. Check that the controller is connected "
                                                   "to the computer with its USB cable and switched on, then press "
                                                   "Connect again.");
    }
    // RV 157's actions in the table editor, opened by the toolbar's action button: Connect with
    // no robot, through the program's own HID library, says in the interface language that no
    // robot answered and what to check, and Download and Play stay grey. A controller plugged
    // in then (a fake HID device behind the link: no real one exists on a test machine) is
    // linked by the next Connect, with nothing said.
    void tableEditorConnectSaysWhyItFailed()
    {
        QFETCH(int, language);
        QFETCH(QString, said);
        const auto restore = restoreControllerAndLanguage();
        auto *editor = qobject_cast<actions::HumanEditor *>(showActionEditor(4, language));
        QVERIFY(editor);
        editactionstoolbar *bar = editor->toolbar();
        QPushButton *download = bar->buttons().at(5);
        QPushButton *play = bar->buttons().at(6);
        QPushButton *connectButton = bar->buttons().at(7);

        ModalDriver driver;
        QCOMPARE(boxAfterClicking(driver, connectButton), said);
        QVERIFY(!download->isEnabled());
        QVERIFY(!play->isEnabled());
        QVERIFY(!device::hidCommuncation::instance()->isConnected());

        plugInAController();
        QTest::mouseClick(connectButton, Qt::LeftButton);
        QVERIFY(download->isEnabled());
        QVERIFY(play->isEnabled());
        QVERIFY(device::hidCommuncation::instance()->isConnected());
        QTest::qWait(100);
        QCOMPARE(driver.unexpected(), 0);
        bar->OnDisConnect();
    }

    // The same words as the table editor's, in the same two languages.
    void listEditorConnectSaysWhyItFailed_data() { tableEditorConnectSaysWhyItFailed_data(); }
    // RV 457's actions in the list-and-step editor, opened by the toolbar's action button:
    // Connect with no robot, through the program's own HID library, says in the interface
    // language that no robot answered and what to check, and says it again at the next try.
    // Meanwhile the editor goes on taking edits, and Record and Play stay grey. A controller
    // plugged in then (a fake HID device behind the link: no real one exists on a test
    // machine) is linked by the next Connect, with nothing said.
    void listEditorConnectSaysWhyItFailed()
    {
        QFETCH(int, language);
        QFETCH(QString, said);
        const auto restore = restoreControllerAndLanguage();
        auto *editor = qobject_cast<actions::MainWidget *>(showActionEditor(16, language));
        QVERIFY(editor);
        const auto button = [editor](const char *name) {
            return editor->toolBar()->findChild<QPushButton *>(QLatin1String(name));
        };
        QPushButton *link = button("actionToolBar_link");
        QPushButton *unlink = button("actionToolBar_unlink");
        QPushButton *record = button("actionToolBar_record");
        QPushButton *play = button("actionToolBar_play");
        QVERIFY(link && unlink && record && play);
        const auto linked = [&] {
            return !link->isEnabled() && unlink->isEnabled() && record->isEnabled() && play->isEnabled();
        };
        const auto unlinked = [&] {
            return link->isEnabled() && !unlink->isEnabled() && !record->isEnabled() && !play->isEnabled();
        };
        QVERIFY(unlinked());

        ModalDriver driver;
        QCOMPARE(boxAfterClicking(driver, link), said);
        QVERIFY(unlinked());
        QVERIFY(!device::hidCommuncation::instance()->isConnected());

        // The editor takes the next edit: a new action, shown in the list and the step editor.
        auto *newAction = editor->actionList()->findChild<QPushButton *>(QStringLiteral("actionList_newAction"));
        QVERIFY(newAction);
        QTest::mouseClick(newAction, Qt::LeftButton);
        QCOMPARE(editor->model()->rowCount(), 2);
        QTRY_COMPARE(editor->stepEditor()->currentPage(), 1);
        QVERIFY(window->isProjectModified());

        QCOMPARE(boxAfterClicking(driver, link), said);
        QVERIFY(unlinked());

        plugInAController();
        QTest::mouseClick(link, Qt::LeftButton);
        QVERIFY(linked());
        QVERIFY(device::hidCommuncation::instance()->isConnected());
        QTest::qWait(100);
        QCOMPARE(driver.unexpected(), 0);
        QTest::mouseClick(unlink, Qt::LeftButton);
        QVERIFY(unlinked());
    }

    // A lesson built as a new user builds it, from the program's start-up on RV 157: "repeat
    // forever" under main, an if-else inside it and the indicator light in the else branch,
    // each dragged from the palette; the main hat dragged by its hat, with its whole stack, to
    // the top of the canvas; "off" chosen by mouse in the light's on/off drop-down; then a
    // click on a palette category, which repaints the canvas under the palette. The program
    // lives on and the light reads off.
    void lessonBuiltAndEditedStaysAlive()
    {
        QCOMPARE(CommonHelper::instance()->type, 4);
        ScriptsPane *canvas = window->canvas();
        QWidget *vp = canvas->viewport();
        KVBlockBase *hat = canvas->mainHat();
        QVERIFY(hat && hat->outline);

        KVBlockBase *loop =
            dropFromPalette(QStringLiteral("controlForever"), hat->mapToScene(QPointF(0, hat->outline->nextBlockY())));
        QVERIFY(loop);
        QCOMPARE(hat->next, loop);
        KVBlockBase *ifElse = dropFromPalette(QStringLiteral("controlIfElse"),
                                              loop->mapToScene(QPointF(kShapeMouthInset, loop->outline->firstMouthY())));
        QVERIFY(ifElse);
        QCOMPARE(loop->subStack1, ifElse);
        KVBlockBase *light = dropFromPalette(QStringLiteral("actionLight"),
                                             ifElse->mapToScene(QPointF(kShapeMouthInset, ifElse->outline->secondMouthY())));
        QVERIFY(light);
        QCOMPARE(ifElse->subStack2, light);
        QCOMPARE(ifElse->subStack1, nullptr);

        // By the hat, where its words are, up towards the canvas's top edge: as far as puts the
        // light's drop-down, which opens under its slot, just below the scene's middle line. The
        // scene's item index cuts the scene there, and the drop-down's shadow reaches across.
        window->setPaletteVisible(false);
        BlockArgBase *onOff = light->argAt(1);
        QVERIFY(onOff);
        const qreal middle = canvas->sceneRect().center().y();
        const qreal rise = onOff->sceneBoundingRect().bottom() - (middle - 4);
        QVERIFY(rise > 0);
        const QPoint grab = canvas->mapFromScene(hat->mapToScene(QPointF(12, hat->outline->nextBlockY() - 10)));
        const QPoint to = grab - QPoint(0, qRound(rise * canvas->transform().m22()));
        sendMouse(vp, QEvent::MouseButtonPress, grab, Qt::LeftButton, Qt::LeftButton);
        for (int i = 1; i <= 8; ++i)
            sendMouse(vp, QEvent::MouseMove, grab + (to - grab) * i / 8, Qt::NoButton, Qt::LeftButton);
        sendMouse(vp, QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
        QVERIFY(canvas->scripts().contains(hat));
        QCOMPARE(hat->next, loop);
        QVERIFY2(canvas->mapFromScene(hat->scenePos()).y() < grab.y() - 20,
                 qPrintable(QStringLiteral("the hat is at %1").arg(canvas->mapFromScene(hat->scenePos()).y())));
        QCOMPARE(light->parentItem(), ifElse);

        QCOMPARE(onOff->value.toString(), QStringLiteral("k_on"));
        const QPoint slotPoint = canvas->mapFromScene(onOff->sceneBoundingRect().center());
        sendMouse(vp, QEvent::MouseButtonPress, slotPoint, Qt::LeftButton, Qt::LeftButton);
        sendMouse(vp, QEvent::MouseButtonRelease, slotPoint, Qt::LeftButton, Qt::NoButton);
        QTRY_COMPARE(Menu::openMenus(canvas).size(), 1);
        // Once it has slid into place.
        QTest::qWait(200);
        MenuItem *off = nullptr;
        for (MenuItem *row : Menu::openMenus(canvas).first()->rows)
            if (row->value == QLatin1String("k_down"))
                off = row;
        QVERIFY(off);
        const QPoint offPoint = canvas->mapFromScene(off->sceneBoundingRect().center());
        sendMouse(vp, QEvent::MouseButtonPress, offPoint, Qt::LeftButton, Qt::LeftButton);
        sendMouse(vp, QEvent::MouseButtonRelease, offPoint, Qt::LeftButton, Qt::NoButton);
        QTRY_VERIFY(Menu::openMenus(canvas).isEmpty());

        QToolButton *category = window->categories()->buttons().value(0);
        QVERIFY(category);
        QTest::mouseClick(category, Qt::LeftButton);
        QVERIFY(window->palette()->isVisible());
        // The canvas repaints under the palette and round it.
        QTest::qWait(100);
        vp->repaint();
        QCOMPARE(light->argAt(1), onOff);
        QCOMPARE(onOff->value.toString(), QStringLiteral("k_down"));
        QCOMPARE(onOff->field()->toPlainText(), keyText("k_down"));
        QCOMPARE(ifElse->subStack2, light);
        QVERIFY(window->isProjectModified());
    }
};

// The program's own application object: what the window posts to run after the current
// handler (the refresh after an undo step among it) runs here as it does in the program.
int main(int argc, char **argv)
{
    Application app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    TestUserFlows test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "test_userflows.moc"
