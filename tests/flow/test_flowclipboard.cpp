// Copy and paste of chains through the application clipboard, on the real main window: the
// clipboard document, the paste command with its undo, the copy mark, and the chain limits.
#include "flow/canvas/ModuleTypes.h"
#include "flow/canvas/ProgramModel.h"
#include "flow/canvas/StepFactory.h"
#include "flow/canvas/StepKinds.h"
#include "flow/canvas/TQProgramView.h"
#include "flow/canvas/collisionItem.h"
#include "flow/canvas/subProRootModule.h"
#include "flow/canvas/tqprogramscene.h"
#include "flow/core/ClipboardHelpers.h"
#include "flow/core/StaticTables.h"
#include "flow/dialogs/fordialog.h"
#include "flow/dialogs/waitdialog.h"
#include "flow/project/ProgramText.h"
#include "flow/project/ProjectFile.h"
#include "flow/window/MainWindow.h"

#include "../window/ModalDriver.h"
#include "PaletteDrop.h"
#include "StepDialogDriving.h"

#include <QDataStream>
#include <QDomDocument>
#include <QGraphicsSceneDragDropEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QRegularExpression>
#include <QTest>
#include <QTextBrowser>
#include <QTextStream>
#include <QUndoStack>

#include <memory>

using namespace flow;

namespace {

const QString kFormat = QStringLiteral("volturn/blocks");

struct Canvas
{
    std::unique_ptr<MainWindow> window;

    Canvas()
    {
        programModel() = ProgramModel();
        window.reset(new MainWindow);
        window->resize(1366, 768);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        clearClipboard();
    }
    ~Canvas()
    {
        window.reset();
        for (SubProgramEntry &entry : subProgramTable)
            entry.name = subProgramDefaultName(entry.id - 403);
    }
    TQProgramView *view() { return window->programView(); }
    supermodule *add(supermodule *after, int typeId, supermodule **link = nullptr)
    {
        supermodule *step = createModuleById(typeId);
        view()->programScene()->addItem(step);
        if (after) {
            (link ? *link : after->m_pNext) = step;
            step->m_pParent = after;
        }
        programModel().enter(programModel().takeKey(), step);
        return step;
    }
    QList<supermodule *> steps()
    {
        QList<supermodule *> all;
        for (QGraphicsItem *item : view()->programScene()->items())
            if (auto *step = dynamic_cast<supermodule *>(item))
                all << step;
        return all;
    }
    // A condition with a wait in its left branch, then a wait, after the main step.
    supermodule *drawChain()
    {
        supermodule *condition = add(view()->mainStep(), 300);
        add(condition, 305, &condition->m_pLeft);
        add(condition, 305);
        condition->relayoutAndRefresh();
        return condition;
    }
    void paste(const QString &text)
    {
        setClipboardText(kFormat, text);
        view()->OnPaste();
    }

    // The hand of a pupil on the canvas: a step dropped from the palette, a step clicked, two
    // releases at one place, a drag, keys, the cursor put over a scene point.
    supermodule *drop(int typeId, const QPointF &at) { return dropFromPalette(view(), typeId, at); }
    QPoint viewPoint(supermodule *step, const QPointF &offset = QPointF(70, 20))
    {
        return view()->mapFromScene(step->scenePos() + offset);
    }
    void mouse(QEvent::Type type, const QPoint &at)
    {
        const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent event(type, at, view()->viewport()->mapToGlobal(at), type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                          held, Qt::NoModifier);
        QApplication::sendEvent(view()->viewport(), &event);
    }
    // Away from where a drag lets go: two releases at one place open the dialog.
    void click(supermodule *step)
    {
        view()->centerOn(step);
        const QPoint at = viewPoint(step, QPointF(50, 25));
        mouse(QEvent::MouseButtonPress, at);
        mouse(QEvent::MouseButtonRelease, at);
    }
    void doubleRelease(supermodule *step)
    {
        click(step);
        click(step);
    }
    // Drags the step until its top left stands at the scene point.
    void drag(supermodule *step, const QPointF &to)
    {
        view()->centerOn(step);
        const QPoint from = viewPoint(step);
        const QPoint end = from + view()->mapFromScene(to) - view()->mapFromScene(step->scenePos());
        mouse(QEvent::MouseButtonPress, from);
        for (int i = 1; i <= 4; ++i)
            mouse(QEvent::MouseMove, from + (end - from) * i / 4);
        mouse(QEvent::MouseButtonRelease, end);
    }
    void key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        view()->setFocus();
        QTest::keyClick(view(), Qt::Key(key), modifiers);
    }
    void pointAt(const QPointF &scenePos)
    {
        view()->centerOn(scenePos);
        QCursor::setPos(view()->viewport()->mapToGlobal(view()->mapFromScene(scenePos)));
    }
};

// The dialog's field "lineEdit" typed over, then OK.
template <class Dialog>
ModalDriver::Step typeInto(const QString &text)
{
    return drive::on<Dialog>([text](Dialog *dialog) {
        auto *field = dialog->template findChild<QLineEdit *>(QStringLiteral("lineEdit"));
        field->selectAll();
        QTest::keyClicks(field, text);
        drive::clickLater(dialog->okButton());
    });
}

// The chart as its saved XML tells it, in an order of its own: the chains are written in the
// scene's stacking order, which a step made again changes.
QString savedChart(TQProgramView *view)
{
    QDomDocument doc;
    doc.setContent(ProjectFile::xmlPart(*view, nullptr));
    QStringList chains;
    for (QDomElement base = doc.documentElement().firstChildElement(QStringLiteral("basenode")); !base.isNull();
         base = base.nextSiblingElement(QStringLiteral("basenode"))) {
        QString text;
        QTextStream stream(&text);
        base.save(stream, 1);
        chains << text;
    }
    chains.sort();
    return chains.join(QLatin1Char('\n'));
}

// The program text with the counted loops' numbers taken out: each text asks for new ones.
QString withoutLoopNumbers(QString text)
{
    static const QRegularExpression loopNumber(QStringLiteral("\\bi_\\d+"));
    return text.replace(loopNumber, QStringLiteral("i_n"));
}

QString nestedChain(int levels)
{
    QString inner = QStringLiteral("<module id=\"305\"/>");
    for (int i = 0; i < levels; ++i)
        inner = QStringLiteral("<module id=\"303\"><left id=\"-1\">") + inner + QStringLiteral("</left></module>");
    return QStringLiteral("<volturn><basenode>") + inner + QStringLiteral("</basenode></volturn>");
}

} // namespace

class TestFlowClipboard : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { buildModuleTypeTables(); }

    void copyPutsTheChainDocument()
    {
        Canvas c;
        supermodule *condition = c.drawChain();
        programModel().pressedStep = condition;
        c.view()->OnCopy();
        const QString text = clipboardText(kFormat);
        QVERIFY2(text.startsWith(QLatin1String("<!DOCTYPE volturn>\n<volturn>\n <basenode>\n  <module ")), qPrintable(text));
        QDomDocument doc;
        QVERIFY(doc.setContent(text));
        const QDomElement base = doc.documentElement().firstChildElement(QStringLiteral("basenode"));
        QStringList ids;
        for (QDomElement e = base.firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
            ids << e.attribute(QStringLiteral("id"));
        QCOMPARE(ids, (QStringList{"300", "305"}));
        // The copy mark covers the chain, branches too, until Cancel copy.
        QVERIFY(condition->m_pLeft->selectionImage.isVisible());
        c.view()->OnUndoCopy();
        QVERIFY(!condition->m_pLeft->selectionImage.isVisible());
        QVERIFY(!clipboardHasFormat(kFormat));
    }

    void copyWithNothingPressed()
    {
        Canvas c;
        c.drawChain();
        programModel().pressedStep = nullptr;
        c.view()->OnCopy();
        QDomDocument doc;
        QVERIFY(doc.setContent(clipboardText(kFormat)));
        const QDomElement base = doc.documentElement().firstChildElement(QStringLiteral("basenode"));
        QVERIFY(!base.isNull());
        QVERIFY(base.firstChild().isNull());
        const int before = c.steps().size();
        c.view()->OnPaste();
        QCOMPARE(c.steps().size(), before);
        c.view()->currentUndoStack()->undo();
        QCOMPARE(c.steps().size(), before);
    }

    // Texts that paste nothing, and whose command's undo does nothing.
    void pastesNothing_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("not XML") << "volturn <basenode";
        QTest::newRow("plain text") << "";
        QTest::newRow("nested 65 deep") << nestedChain(65);
        QTest::newRow("sub-program head") << "<volturn><basenode><module id=\"404\" proroot=\"1\"/></basenode></volturn>";
    }
    void pastesNothing()
    {
        QFETCH(QString, text);
        Canvas c;
        c.drawChain();
        const int before = c.steps().size();
        c.paste(text);
        QCOMPARE(c.steps().size(), before);
        QCOMPARE(c.view()->currentUndoStack()->count(), 1);
        c.view()->currentUndoStack()->undo();
        QCOMPARE(c.steps().size(), before);
    }

    // A pasted chain stands loose in the program shown, with fresh keys; undo takes it away.
    void pasteIntoTheProgramShown()
    {
        Canvas c;
        supermodule *condition = c.drawChain();
        programModel().pressedStep = condition;
        c.view()->OnCopy();
        const QString text = clipboardText(kFormat);
        auto *head = subProRootModule::make(404, QStringLiteral("s"));
        c.view()->programScene()->addItem(head);
        programModel().programRoots.append(head);
        c.view()->OnSwitchProgram(404);
        const int before = c.steps().size();
        const int nextKey = programModel().moduleKeyCounter;
        c.paste(text);
        QCOMPARE(c.steps().size(), before + 3);
        supermodule *pasted = programModel().stepForKey(nextKey + 1);
        QVERIFY(pasted);
        QCOMPARE(pasted->typeId, 300);
        QVERIFY(!pasted->m_pParent);
        QCOMPARE(pasted->ownid, 404);
        QCOMPARE(pasted->m_pNext->ownid, 404);
        QCOMPARE(pasted->opacity(), 0.5);
        QVERIFY(pasted->isVisible());
        QVERIFY(programModel().projectModified);
        c.view()->currentUndoStack()->undo();
        QCOMPARE(c.steps().size(), before);
        c.view()->currentUndoStack()->redo();
        QCOMPARE(c.steps().size(), before + 3);
    }

    // Every kind of command on one chart, in the order a pupil might do them, with a step of
    // each kind the palette offers: after every undo and every redo, and after all of them
    // undone again, the chart saved is the one the same edits gave at that point, and the C
    // panel shows it. The copy pasted twice and its second copy deleted come back as they were
    // (a redone paste makes its steps under their first keys, which the delete names).
    void everyCommandUndoneAndRedone_data()
    {
        QTest::addColumn<int>("typeId");
        for (const ModuleTypeEntry &entry : qAsConst(kModuleTypes))
            if (entry.draggable && entry.typeId != kTaskHeadTypeId)
                QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(entry.typeId).arg(entry.name))) << entry.typeId;
        QTest::newRow("404 call of a sub-program") << 404;
    }
    void everyCommandUndoneAndRedone()
    {
        QFETCH(int, typeId);
        Canvas c;
        TQProgramView *view = c.view();
        if (typeId >= 404) {
            auto *head = subProRootModule::make(typeId, QStringLiteral("s"));
            view->programScene()->addItem(head);
            programModel().programRoots.append(head);
            view->OnSwitchProgram(0);
        }
        c.window->OnShowCode(1);
        ModalDriver driver;
        QStringList charts{savedChart(view)};
        QStringList texts{withoutLoopNumbers(buildCurrentProgramText(TextKind::C))};
        auto done = [&](const char *what) {
            charts << savedChart(view);
            texts << withoutLoopNumbers(buildCurrentProgramText(TextKind::C));
            QVERIFY2(charts.last() != charts.at(charts.size() - 2) || texts.last() != texts.at(texts.size() - 2),
                     qPrintable(QStringLiteral("%1 changed nothing").arg(what)));
        };
        // A counted loop with a wait in its body, then the step.
        supermodule *main = view->mainStep();
        supermodule *loop = c.drop(301, main->scenePos() + QPointF(70, 60));
        QVERIFY(loop && main->m_pNext == loop);
        done("the loop dropped");
        supermodule *wait = c.drop(305, loop->leftPoint->scenePos() + QPointF(10, 20));
        QVERIFY2(wait && loop->m_pLeft == wait, "the wait is not in the loop's body");
        done("the wait dropped");
        supermodule *step = c.drop(typeId, loop->nextPoint->scenePos() + QPointF(10, 20));
        QVERIFY2(step && loop->m_pNext == step, "the step is not after the loop");
        done("the step dropped");
        supermodule *task1 = c.drop(kTaskHeadTypeId, QPointF(3000, 3000));
        QVERIFY(task1);
        done("the first task dropped");
        QVERIFY(c.drop(kTaskHeadTypeId, QPointF(3000, 3000)));
        done("the second task dropped");
        driver.add(typeInto<waitdialog>(QStringLiteral("1.25")));
        c.doubleRelease(wait);
        QVERIFY(QTest::qWaitFor([&driver] { return driver.done(); }, 5000));
        done("the wait's time typed");
        // The loop's count: its body stays as it is through the undo and redo.
        driver.add(typeInto<fordialog>(QStringLiteral("7")));
        c.doubleRelease(loop);
        QVERIFY(QTest::qWaitFor([&driver] { return driver.done(); }, 5000));
        done("the loop's count typed");

        // Ctrl+C on the step, Ctrl+V with the cursor over the scene point; the first step pasted.
        auto copyAndPaste = [&c](supermodule *from, const QPointF &to) {
            c.click(from);
            c.key(Qt::Key_C, Qt::ControlModifier);
            c.pointAt(to);
            c.key(Qt::Key_V, Qt::ControlModifier);
            return programModel().stepForKey(programModel().moduleKeyCounter - 1);
        };
        supermodule *pasted = copyAndPaste(step, main->scenePos() + QPointF(600, 300));
        QVERIFY(pasted && pasted->typeId == typeId && !pasted->m_pParent);
        done("the step pasted");
        // Under the first task, whose chain then pushes the second task right.
        c.drag(pasted, task1->scenePos() + QPointF(0, 70));
        QCOMPARE(pasted->m_pParent, task1);
        done("the copy dragged under the first task");
        supermodule *second = copyAndPaste(pasted, main->scenePos() + QPointF(600, 700));
        QVERIFY(second && second != pasted && !second->m_pParent);
        done("the copy pasted again");
        c.click(second);
        c.key(Qt::Key_Delete);
        done("the second copy deleted");
        driver.add(typeInto<waitdialog>(QStringLiteral("2")));
        c.doubleRelease(wait);
        QVERIFY(QTest::qWaitFor([&driver] { return driver.done(); }, 5000));
        done("the wait's time typed again");
        QCOMPARE(driver.unexpected(), 0);

        const int last = charts.size() - 1;
        QCOMPARE(view->currentUndoStack()->count(), last);
        auto atPoint = [&](int point, const char *after) {
            const QString where = QStringLiteral("%1, at %2 of %3").arg(after).arg(point).arg(last);
            QVERIFY2(savedChart(view) == charts.at(point), qPrintable(where));
            QVERIFY2(withoutLoopNumbers(c.window->codeBrowser()->toPlainText()) == texts.at(point), qPrintable(where));
            // The call steps on the canvas are the ones counted, so a called sub-program stays.
            int calls = 0;
            for (supermodule *step : c.steps())
                calls += step->typeId == 404 && !programModel().programRoots.contains(step);
            QVERIFY2(subProgramUseCount.value(404) == calls, qPrintable(where));
        };
        for (int round = 0; round < 2; ++round) {
            for (int point = last - 1; point >= 0; --point) {
                c.key(Qt::Key_Z, Qt::ControlModifier);
                atPoint(point, "undo");
            }
            if (round)
                break;
            for (int point = 1; point <= last; ++point) {
                c.key(Qt::Key_Y, Qt::ControlModifier);
                atPoint(point, "redo");
            }
        }
    }

    // A left press anywhere but on a call step ends the copy and clears the step data.
    void leftPressEndsTheCopy()
    {
        Canvas c;
        supermodule *condition = c.drawChain();
        programModel().pressedStep = condition;
        c.view()->OnCopy();
        QVERIFY(clipboardHasFormat(kFormat));
        QTest::mouseClick(c.view()->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
        QVERIFY(!clipboardHasFormat(kFormat));
        QVERIFY(!condition->selectionImage.isVisible());
        QCOMPARE(programModel().copiedHead, nullptr);
    }
};

QObject *makeFlowClipboardTest()
{
    return new TestFlowClipboard;
}

#include "test_flowclipboard.moc"
