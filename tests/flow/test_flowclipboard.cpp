// Copy and paste of chains through the application clipboard, on the real main window: the
// clipboard document, the paste command with its undo, the copy mark, and the chain limits.
#include "flow/canvas/ModuleTypes.h"
#include "flow/canvas/ProgramModel.h"
#include "flow/canvas/StepFactory.h"
#include "flow/canvas/StepKinds.h"
#include "flow/canvas/TQProgramView.h"
#include "flow/canvas/subProRootModule.h"
#include "flow/canvas/tqprogramscene.h"
#include "flow/core/ClipboardHelpers.h"
#include "flow/core/StaticTables.h"
#include "flow/window/MainWindow.h"

#include <QDomDocument>
#include <QTest>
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
};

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
