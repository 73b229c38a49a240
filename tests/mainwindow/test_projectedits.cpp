// The open project through the real main window: edits that are no undo step still bring the
// save question on close, the action document survives open and save, and a file that cannot
// be opened leaves the open project as it was and says which file failed and why.
#include "actions/ActionModel.h"
#include "actions/EditorBase.h"
#include "app/window/AppNameEdit.h"
#include "app/window/MainWindow.h"
#include "app/window/Startup.h"
#include "app/window/TQToolBar.h"
#include "blocks/BlockArgBase.h"
#include "blocks/BlockJson.h"
#include "blocks/KVBlock.h"
#include "blocks/Menu.h"
#include "blocks/MenuItem.h"
#include "blocks/QGraphicsTextField.h"
#include "app/core/CommonHelper.h"
#include "common/Config.h"
#include "catalogue/BlockCatalogue.h"
#include "catalogue/CommandList.h"
#include "tests/window/ModalDriver.h"
#include "workspace/BlockPalette.h"
#include "workspace/BrikkaComment.h"
#include "workspace/MakeVariable.h"
#include "workspace/ProcedureSpecEditor.h"
#include "workspace/ScriptModel.h"
#include "workspace/ScriptsPane.h"
#include "workspace/Variables.h"
#include "tests/window/ScriptedQuestions.h"

#include <QGraphicsProxyWidget>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QTimer>
#include <QFileDialog>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMessageBox>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {
KVBlockBase *makeWait()
{
    const QStringList row = BlockCatalogue::findRow(QStringLiteral("controlWait"));
    return KVBlock::create(row.at(0), row.at(1), BlockCatalogue::categoryColor(row.at(2)), row.at(3), row.mid(4));
}

QPoint viewPoint(QGraphicsView *view, const QPointF &scenePoint)
{
    return view->mapFromScene(scenePoint);
}

void clickAt(QGraphicsView *view, const QPoint &p, Qt::MouseButton button = Qt::LeftButton)
{
    QCursor::setPos(view->viewport()->mapToGlobal(p));
    QTest::mousePress(view->viewport(), button, Qt::NoModifier, p);
    QTest::mouseRelease(view->viewport(), button, Qt::NoModifier, p);
}

// Clicks the button of the view's scene (a widget on a proxy item) by its object name.
bool clickSceneButton(QGraphicsView *view, const QString &name)
{
    for (QGraphicsItem *item : view->scene()->items())
        if (auto *proxy = qgraphicsitem_cast<QGraphicsProxyWidget *>(item))
            if (proxy->widget() && proxy->widget()->objectName() == name) {
                clickAt(view, viewPoint(view, proxy->sceneBoundingRect().center()));
                return true;
            }
    return false;
}

// Clicks the row of the one open menu of the view that carries the value.
bool chooseMenuRow(QGraphicsView *view, const QString &value)
{
    const QList<Menu *> menus = Menu::openMenus(view);
    if (menus.size() != 1)
        return false;
    for (MenuItem *row : menus.first()->rows)
        if (row->value == value) {
            clickAt(view, viewPoint(view, row->sceneBoundingRect().center()));
            return true;
        }
    return false;
}

// Types into the custom-block editor's name field and presses OK, by mouse and keys.
ModalDriver::Step renameInEditor(const QString &name)
{
    return [name](QWidget *modal) {
        auto *editor = qobject_cast<ProcedureSpecEditor *>(modal);
        if (!editor || !editor->labelAt(0))
            return false;
        QGraphicsView *view = editor->view();
        clickAt(view, viewPoint(view, editor->labelAt(0)->sceneBoundingRect().center()));
        editor->labelAt(0)->setFocus();
        QTest::keyClick(view, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(view, name);
        QTest::mouseClick(editor->findChild<QPushButton *>(QStringLiteral("PSE_comfirmBtn")), Qt::LeftButton);
        return true;
    };
}

// Types the name into the variable dialog and presses OK.
ModalDriver::Step nameInVariableDialog(const QString &name)
{
    return [name](QWidget *modal) {
        auto *dialog = qobject_cast<MakeVariable *>(modal);
        if (!dialog)
            return false;
        dialog->edit()->selectAll();
        QTest::keyClicks(dialog->edit(), name);
        QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("MV_okBtn")), Qt::LeftButton);
        return true;
    };
}
} // namespace

class TestProjectEdits : public QObject
{
    Q_OBJECT
private:
    QTemporaryDir dir;
    ScriptedQuestions user;
    std::unique_ptr<MainWindow> window;

    // The palette page of the category kind (3 custom blocks, 7 variables).
    BlockPalette *showPage(int kind)
    {
        const QList<PaletteCategory> &categories = CommandList::instance()->categories;
        for (int i = 0; i < categories.size(); ++i)
            if (categories.at(i).category == kind) {
                window->onCategroyChanged(i);
                return window->palette();
            }
        return nullptr;
    }

    void save(const QString &name)
    {
        user.files << dir.filePath(name);
        QCOMPARE(window->saveScriptView(), 0);
        QVERIFY(!window->isProjectModified());
    }

    // A custom block "jump" made with the palette's button and the editor, by mouse and keys.
    void makeCustomBlock()
    {
        BlockPalette *palette = showPage(3);
        QVERIFY(palette);
        ModalDriver driver;
        driver.add(renameInEditor(QStringLiteral("jump")));
        QVERIFY(clickSceneButton(palette, QStringLiteral("BlockPalette_newBlockButton")));
        QTRY_VERIFY(driver.done());
        QTRY_VERIFY(window->scriptModel()->findProcDef(QStringLiteral("jump")));
        QCOMPARE(driver.unexpected(), 0);
    }

    void makeVariable(const QString &name)
    {
        BlockPalette *palette = showPage(7);
        QVERIFY(palette);
        ModalDriver driver;
        driver.add(nameInVariableDialog(name));
        QVERIFY(clickSceneButton(palette, QStringLiteral("BlockPalette_newVariableButton")));
        QTRY_VERIFY(driver.done());
        QTRY_VERIFY(Variables::instance()->names().contains(name));
        QCOMPARE(driver.unexpected(), 0);
    }

    QString writeArchive(const QString &name, const QByteArray &project, const QByteArray &action)
    {
        const QString path = dir.filePath(name);
        QFile::remove(path);
        QProcess python;
        python.start("/usr/bin/python3",
                     {"-c", "import zipfile,sys; z=zipfile.ZipFile(sys.argv[1],'w',zipfile.ZIP_DEFLATED); "
                            "z.writestr('brikka.json',sys.argv[2].encode()); "
                            "z.writestr('action.json',bytes.fromhex(sys.argv[3])); z.close()",
                      path, QString::fromUtf8(project), QString::fromLatin1(action.toHex())});
        python.waitForFinished(10000);
        return python.exitCode() == 0 ? path : QString();
    }

    QByteArray readEntry(const QString &path, const QString &entry)
    {
        QProcess python;
        python.start("/usr/bin/python3", {"-c",
                                          "import zipfile,sys; "
                                          "sys.stdout.write(zipfile.ZipFile(sys.argv[1]).read(sys.argv[2]).hex())",
                                          path, entry});
        python.waitForFinished(10000);
        return QByteArray::fromHex(python.readAllStandardOutput());
    }

    int stackCount() const { return window->canvas()->scripts().size(); }

private slots:
    void initTestCase()
    {
        QVERIFY(dir.isValid());
        QStandardPaths::setTestModeEnabled(true);
        Config::load();
        startBlockMode();
        startBlockModel();
    }

    void init()
    {
        window.reset(new MainWindow);
        window->resize(1200, 800);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        user.files.clear();
        user.errors.clear();
        user.details.clear();
        user.saveQuestions = 0;
        // Cancel: the window stays, so the test can see that it asked.
        user.saveAnswer = 2;
        window->setQuestions(&user);
        window->newFile();
        Variables::instance()->clear();
        QTest::qWait(10);
    }

    void cleanup()
    {
        user.saveAnswer = 1;
        window.reset();
        CommonHelper::instance()->setControllerType(4, false);
        Variables::instance()->clear();
    }

    // A file name longer than the file system takes: Save says why over the file dialog, which
    // stays open with the typed name; a shorter name then saves. Through the program's own
    // dialogs, as the toolbar's Save opens them.
    void tooLongFileNameOnSaveSaysWhy()
    {
        window->setQuestions(nullptr);
        // The scripted answers come back however the test ends, so closing never waits on a box.
        struct Restore {
            MainWindow *w;
            ProjectQuestions *q;
            ~Restore() { w->setQuestions(q); }
        } restore{window.get(), &user};
        const QString tooLong = dir.filePath(QString(279, QLatin1Char('n')) + QStringLiteral(".kvj"));
        QCOMPARE(QFileInfo(tooLong).fileName().size(), 283);
        const QString fits = dir.filePath(QStringLiteral("short.kvj"));
        QString boxText;
        QString keptText;
        bool boxOverDialog = false;
        ModalDriver driver;
        // Types the path and confirms it: by the Save button after the step, as the box it opens
        // must not wait inside the driver's poll, or by Enter at once when the dialog closes.
        auto typeInto = [](QFileDialog *dialog, const QString &path, bool byButton) {
            auto *edit = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
            auto *buttons = dialog->findChild<QDialogButtonBox *>();
            QPushButton *save = buttons ? buttons->button(QDialogButtonBox::Save) : nullptr;
            if (!edit || !save)
                return false;
            // In the file's folder, so that typing the name brings no completion list up.
            dialog->setDirectory(QFileInfo(path).path());
            edit->setFocus();
            edit->clear();
            QTest::keyClicks(edit, QFileInfo(path).fileName());
            if (byButton)
                QTimer::singleShot(0, save, [save] { QTest::mouseClick(save, Qt::LeftButton); });
            else
                QTest::keyClick(edit, Qt::Key_Return);
            return true;
        };
        driver.add([&](QWidget *modal) {
            auto *dialog = qobject_cast<QFileDialog *>(modal);
            return dialog && typeInto(dialog, tooLong, true);
        });
        QElapsedTimer sinceSave;
        driver.add([&](QWidget *modal) {
            if (!sinceSave.isValid())
                sinceSave.start();
            auto *box = qobject_cast<QMessageBox *>(modal);
            // A dialog that stays without a word is the fault: it is cancelled, and the test fails.
            if (!box && sinceSave.elapsed() > 3000) {
                modal->close();
                return true;
            }
            if (!box)
                return false;
            boxText = box->text();
            boxOverDialog = qobject_cast<QFileDialog *>(box->parentWidget()) != nullptr;
            box->button(QMessageBox::Ok)->click();
            return true;
        });
        driver.add([&](QWidget *modal) {
            auto *dialog = qobject_cast<QFileDialog *>(modal);
            if (!dialog)
                return false;
            keptText = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->text();
            return typeInto(dialog, fits, false);
        });
        QTest::mouseClick(window->toolBar()->saveButton, Qt::LeftButton);
        QTRY_VERIFY(driver.done());
        QCOMPARE(driver.unexpected(), 0);
        QCOMPARE(boxText, QCoreApplication::translate("ProjectFileDialog", "文件名太长，请改短后再保存"));
        QVERIFY(boxOverDialog);
        QCOMPARE(keptText, QFileInfo(tooLong).fileName());
        QVERIFY(QFile::exists(fits));
        QCOMPARE(window->currentFilePath(), fits);
        QVERIFY(!window->isProjectModified());
    }

    // Each of these changes what is saved without an undo step; closing must not lose it.
    void nonUndoEditsAskOnClose_data()
    {
        QTest::addColumn<QString>("edit");
        QTest::newRow("program name typed") << "name";
        QTest::newRow("new custom block") << "new block";
        QTest::newRow("custom block edited") << "edit block";
        QTest::newRow("variable renamed") << "rename variable";
        QTest::newRow("comment folded") << "fold comment";
    }
    void nonUndoEditsAskOnClose()
    {
        QFETCH(QString, edit);
        ScriptModel *model = window->scriptModel();
        if (edit == "name") {
            save("named.kvj");
            QLineEdit *field = window->toolBar()->appNameEdit->lineEdit();
            QVERIFY(field->isVisible());
            QTest::mouseClick(field, Qt::LeftButton);
            QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(field, QStringLiteral("robo1"));
            QCOMPARE(model->programName(), QStringLiteral("robo1"));
        } else if (edit == "new block") {
            save("block.kvj");
            makeCustomBlock();
        } else if (edit == "edit block") {
            makeCustomBlock();
            save("edited.kvj");
            KVBlockBase *def = model->findProcDef(QStringLiteral("jump"));
            QVERIFY(def);
            ScriptsPane *canvas = window->canvas();
            window->setPaletteVisible(false);
            canvas->centerOn(def);
            const QPoint p = viewPoint(canvas, def->sceneBoundingRect().topLeft() + QPointF(8, 8));
            clickAt(canvas, p, Qt::RightButton);
            ModalDriver driver;
            driver.add(renameInEditor(QStringLiteral("hop")));
            QTRY_COMPARE(Menu::openMenus(canvas).size(), 1);
            QVERIFY(chooseMenuRow(canvas, QStringLiteral("k_edit")));
            QTRY_VERIFY(driver.done());
            QTRY_VERIFY(model->findProcDef(QStringLiteral("hop")));
            QCOMPARE(driver.unexpected(), 0);
        } else if (edit == "fold comment") {
            ScriptsPane *canvas = window->canvas();
            model->createComment(nullptr, 200, 200);
            save("comment.kvj");
            BrikkaComment *comment = nullptr;
            for (QGraphicsItem *item : model->comments())
                comment = BrikkaComment::asComment(item);
            QVERIFY(comment && comment->isOpen());
            ExpandButton *fold = nullptr;
            for (QGraphicsItem *child : comment->childItems())
                if (auto *button = dynamic_cast<ExpandButton *>(child))
                    fold = button;
            QVERIFY(fold);
            canvas->centerOn(comment);
            clickAt(canvas, viewPoint(canvas, fold->sceneBoundingRect().center()));
            QTRY_VERIFY(!comment->isOpen());
        } else {
            makeVariable(QStringLiteral("speed"));
            save("variable.kvj");
            BlockPalette *palette = showPage(7);
            KVBlockBase *reporter = nullptr;
            for (KVBlockBase *b : palette->blocks())
                if (b->opcode == QLatin1String("readVariable") && b->spec == QLatin1String("speed"))
                    reporter = b;
            QVERIFY(reporter);
            clickAt(palette, viewPoint(palette, reporter->sceneBoundingRect().center()), Qt::RightButton);
            ModalDriver driver;
            driver.add(nameInVariableDialog(QStringLiteral("pace")));
            QTRY_COMPARE(Menu::openMenus(palette).size(), 1);
            QVERIFY(chooseMenuRow(palette, QStringLiteral("k_rename")));
            QTRY_VERIFY(driver.done());
            QCOMPARE(Variables::instance()->names(), QStringList{"pace"});
            QCOMPARE(driver.unexpected(), 0);
        }
        QTRY_VERIFY(window->isProjectModified());
        QVERIFY(window->isWindowModified());
        QVERIFY(!window->close());
        QCOMPARE(user.saveQuestions, 1);
        QVERIFY(window->isVisible());
    }

    // The custom-block editor as the palette's button opens it, used with mouse and keys only:
    // what is typed first names the block; an input or label added with its button shows its
    // text selected and takes what is typed next in its place, with no click into it; Escape
    // then closes the dialog as Cancel does, and no custom block is made.
    void newItemTakesTypingAndEscapeCancels_data()
    {
        QTest::addColumn<int>("option");
        QTest::addColumn<QString>("typed");
        QTest::newRow("number input") << 1 << "height";
        QTest::newRow("boolean input") << 3 << "fast";
        QTest::newRow("label") << 4 << "times";
    }
    void newItemTakesTypingAndEscapeCancels()
    {
        QFETCH(int, option);
        QFETCH(QString, typed);
        BlockPalette *palette = showPage(3);
        QVERIFY(palette);
        QString name;
        QString added;
        bool selectedFirst = false;
        int result = -1;
        ModalDriver driver;
        driver.add([&](QWidget *modal) {
            auto *editor = qobject_cast<ProcedureSpecEditor *>(modal);
            if (!editor || !editor->isVisible())
                return false;
            editor->activateWindow();
            if (!QTest::qWaitForWindowActive(editor))
                return false;
            connect(editor, &QDialog::finished, this, [&result](int r) { result = r; });
            // Keys go where the window's focus is, as they do from the keyboard.
            const auto type = [editor](const QString &text) {
                QTest::keyClicks(editor->focusWidget() ? editor->focusWidget() : editor, text);
            };
            type(QStringLiteral("jump"));
            QTest::mouseClick(editor->findChild<QPushButton *>(QStringLiteral("PSE_option_%1").arg(option)),
                              Qt::LeftButton);
            QGraphicsTextField *field = editor->labelAt(1);
            if (BlockArgBase *slot = editor->slotAt(1))
                field = slot->field();
            selectedFirst = field && field->textCursor().selectedText() == field->toPlainText();
            type(typed);
            name = editor->labelAt(0)->toPlainText();
            added = field ? field->toPlainText() : QString();
            QTest::keyClick(editor->focusWidget() ? editor->focusWidget() : editor, Qt::Key_Escape);
            return true;
        });
        QVERIFY(clickSceneButton(palette, QStringLiteral("BlockPalette_newBlockButton")));
        QTRY_VERIFY(driver.done());
        QCOMPARE(driver.unexpected(), 0);
        QCOMPARE(name, QStringLiteral("jump"));
        QVERIFY(selectedFirst);
        QCOMPARE(added, typed);
        QCOMPARE(result, int(QDialog::Rejected));
        QTRY_VERIFY(!QApplication::activeModalWidget());
        QVERIFY(window->scriptModel()->procedureNames().isEmpty());
        QVERIFY(!window->isProjectModified());
    }

    // A controller with program slots: the slot picked in the toolbar list is the saved name,
    // and picking one is a change of the project.
    void programSlotPickedAsksOnClose()
    {
        window.reset();
        CommonHelper::instance()->setControllerType(2, false);
        window.reset(new MainWindow);
        window->setQuestions(&user);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        AppNameEdit *field = window->toolBar()->appNameEdit;
        QVERIFY(field->showsSlotList());
        // The fresh project takes the slot the list shows, and is not modified by it.
        QCOMPARE(window->scriptModel()->programName(), field->text());
        QVERIFY(!window->isProjectModified());

        field->slotList()->setFocus();
        QTest::keyClick(field->slotList(), Qt::Key_Down);
        QCOMPARE(window->scriptModel()->programName(), field->text());
        QVERIFY(window->isProjectModified());
        QVERIFY(!window->close());
        QCOMPARE(user.saveQuestions, 1);
    }

    // The action document goes through the action editor: its pages open in the editor, and
    // the file gets the document as the editor writes it.
    void actionDocumentSurvivesOpenAndSave()
    {
        const QByteArray action = QByteArray("{\"actions\":[{\"name\":\"wave\",\"frames\":[1,2,3]}],\"\xe5\x8a\xa8\":1}\n");
        const QString path = writeArchive(
            "with-action.kvj", R"({"Version": "3", "Scripts": [[40, 40, [["controlWait", "", "2"]]]]})", action);
        QVERIFY(!path.isEmpty());
        // Start-up leaves the editor unbuilt; the opened document waits for it.
        QVERIFY(!window->actionEditorBuilt());
        window->openScript(path, false);
        QVERIFY2(user.errors.isEmpty(), qPrintable(user.errors.join('|')));
        QCOMPARE(window->currentFilePath(), path);
        QVERIFY(!window->actionEditorBuilt());
        // A save before the editor was ever shown writes what the editor writes.
        user.files << dir.filePath("early.kvj");
        QCOMPARE(window->onSaveAsScriptView(), 0);
        const QByteArray early = readEntry(dir.filePath("early.kvj"), "action.json");
        actions::ActionModel *actionModel = window->actionEditorWidget()->model();
        QCOMPARE(actionModel->pages.size(), 1);
        QCOMPARE(actionModel->pages.first().name, QStringLiteral("wave"));

        // Saved under another name, and again after an edit and save to the same file.
        user.files << dir.filePath("copy.kvj");
        QCOMPARE(window->onSaveAsScriptView(), 0);
        QByteArray saved;
        window->actionEditorWidget()->saveActions(saved);
        QCOMPARE(readEntry(dir.filePath("copy.kvj"), "action.json"), saved);
        QCOMPARE(early, saved);
        window->canvas()->addStackWithUndo(makeWait(), QPoint(300, 300));
        QCOMPARE(window->saveScriptView(), 0);
        QCOMPARE(readEntry(dir.filePath("copy.kvj"), "action.json"), saved);

        // A new project starts with the editor's one fresh page.
        window->newFile();
        user.files << dir.filePath("fresh.kvj");
        QCOMPARE(window->saveScriptView(), 0);
        const QByteArray fresh = readEntry(dir.filePath("fresh.kvj"), "action.json");
        actions::ActionModel reread;
        QVERIFY(reread.load(fresh));
        QCOMPARE(reread.pages.size(), 1);
        QCOMPARE(reread.pages.first().steps.size(), 0);
    }

    // A custom block of as many inputs as a block holds, and the counts just below: its
    // definition and two calls, one stored without its values (as a file may hold it), one
    // with every value. Opened, saved and opened again through the window, each call keeps all
    // its inputs and values, and the saved file, which holds every value of both, opens.
    void customBlockOfManyInputsSavedAndReopened_data()
    {
        QTest::addColumn<int>("inputs");
        for (int n : {BlockJson::kMaxValues - 3, BlockJson::kMaxValues - 2, BlockJson::kMaxValues})
            QTest::newRow(qPrintable(QStringLiteral("%1 inputs").arg(n))) << n;
    }
    void customBlockOfManyInputsSavedAndReopened()
    {
        QFETCH(int, inputs);
        QStringList slotTokens, names, defaults, values;
        for (int i = 0; i < inputs; ++i) {
            slotTokens << QStringLiteral("%n");
            names << QStringLiteral("n%1").arg(i);
            defaults << QStringLiteral("1");
            values << QString::number(i);
        }
        const QString spec = QStringLiteral("many ") + slotTokens.join(QLatin1Char(' '));
        const QJsonArray definition{"procDef", "d1", spec, QJsonArray::fromStringList(names),
                                    QJsonArray::fromStringList(defaults), false};
        QJsonArray full{"call", "c2", spec};
        for (const QString &v : values)
            full.append(v);
        // Not QJsonArray{QJsonArray{...}}: clang takes that for a copy of the inner array.
        auto stackOf = [](const QJsonArray &block) { return QJsonArray() << block; };
        const QJsonObject project{
            {"Version", "3"},
            {"Scripts", QJsonArray{QJsonArray{40, 40, stackOf(definition)},
                                   QJsonArray{40, 200, stackOf(QJsonArray{"call", "c1", spec})},
                                   QJsonArray{40, 300, stackOf(full)}}}};
        const QString path = writeArchive("many.kvj", QJsonDocument(project).toJson(QJsonDocument::Compact),
                                          R"({"version": 1, "actions": []})");
        QVERIFY(!path.isEmpty());
        auto inputsOf = [](const char *id) {
            KVBlockBase *b = KVBlockBase::findBlock(QString::fromLatin1(id));
            return b ? int(b->argItems().size()) : -1;
        };
        window->openScript(path, false);
        QVERIFY2(user.errors.isEmpty(), qPrintable(user.errors.join('|') + user.details.join('|')));
        QCOMPARE(inputsOf("c1"), inputs);
        QCOMPARE(inputsOf("c2"), inputs);

        const QString saved = dir.filePath("many-saved.kvj");
        user.files << saved;
        QCOMPARE(window->onSaveAsScriptView(), 0);
        // Each call is written with all its values after opcode, id and spec.
        int calls = 0;
        const QJsonObject written = QJsonDocument::fromJson(readEntry(saved, "brikka.json")).object();
        for (const QJsonValue &entry : written.value("Scripts").toArray()) {
            const QJsonArray block = entry.toArray().at(2).toArray().at(0).toArray();
            if (block.at(0).toString() == QLatin1String("call")) {
                QCOMPARE(block.size(), 3 + inputs);
                ++calls;
            }
        }
        QCOMPARE(calls, 2);

        window->openScript(saved, false);
        QVERIFY2(user.errors.isEmpty(), qPrintable(user.errors.join('|') + user.details.join('|')));
        QCOMPARE(inputsOf("c1"), inputs);
        QCOMPARE(inputsOf("c2"), inputs);
        KVBlockBase *call = KVBlockBase::findBlock(QStringLiteral("c2"));
        for (int i = 0; i < inputs; ++i)
            QCOMPARE(call->argAt(i)->value.toString(), values.at(i));
        QCOMPARE(window->scriptModel()->findProcDef(spec)->argNames, names);
    }

    // The custom-block editor makes no more inputs than a block holds: the click on "add a
    // number input" past them says so and adds none. The block made saves and opens again.
    void editorMakesNoMoreInputsThanABlockHolds()
    {
        BlockPalette *palette = showPage(3);
        QVERIFY(palette);
        int made = -1;
        QString said;
        ModalDriver driver;
        driver.add([&](QWidget *modal) {
            auto *editor = qobject_cast<ProcedureSpecEditor *>(modal);
            if (!editor)
                return false;
            QPushButton *addNumber = nullptr;
            for (QPushButton *button : editor->findChildren<QPushButton *>())
                if (button->property("PROPERTY_NAME_ID").toInt() == 1)
                    addNumber = button;
            if (!addNumber)
                return false;
            for (int i = 0; i <= BlockJson::kMaxValues; ++i)
                QTest::mouseClick(addNumber, Qt::LeftButton);
            made = 0;
            for (QGraphicsItem *item : editor->items())
                if (KVBlockBase::asSlot(item))
                    ++made;
            if (editor->messageLabel() && editor->messageLabel()->isVisible())
                said = editor->messageLabel()->text();
            return renameInEditor(QStringLiteral("many"))(modal);
        });
        QVERIFY(clickSceneButton(palette, QStringLiteral("BlockPalette_newBlockButton")));
        QTRY_VERIFY(driver.done());
        QCOMPARE(driver.unexpected(), 0);
        QCOMPARE(made, BlockJson::kMaxValues);
        QCOMPARE(said, QCoreApplication::translate("ProcedureSpecEditor", "一个函数最多可以有 %1 个参数")
                           .arg(BlockJson::kMaxValues));
        QTRY_VERIFY(!window->scriptModel()->procedureDefinitions().isEmpty());
        KVBlockBase *definition = nullptr;
        for (KVBlockBase *d : window->scriptModel()->procedureDefinitions())
            definition = d;
        QVERIFY(definition);
        QCOMPARE(definition->argNames.size(), BlockJson::kMaxValues);
        const QString spec = definition->spec;

        save("most-inputs.kvj");
        window->openScript(dir.filePath("most-inputs.kvj"), false);
        QVERIFY2(user.errors.isEmpty(), qPrintable(user.errors.join('|') + user.details.join('|')));
        QVERIFY(window->scriptModel()->findProcDef(spec));
        QCOMPARE(window->scriptModel()->findProcDef(spec)->argNames.size(), BlockJson::kMaxValues);
    }

    // A file that cannot be opened changes nothing: the scripts, the file name and the title
    // stay; the box names the file and the reason.
    void failedOpenKeepsProject_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("reason");
        QTest::newRow("missing file") << "missing" << QString::fromUtf8("打开文件失败") << "No such file";
        QTest::newRow("broken json") << "json" << QString::fromUtf8("加载文件失败") << "JSON";
        QTest::newRow("archive without action entry") << "zip" << QString::fromUtf8("打开文件失败")
                                                       << QString::fromUtf8("压缩包");
        QTest::newRow("newer version") << "version" << QString::fromUtf8("该版本软件不支持新版本文件,请升级软件")
                                       << "";
    }
    void failedOpenKeepsProject()
    {
        QFETCH(QString, kind);
        QFETCH(QString, message);
        QFETCH(QString, reason);
        const QString good = writeArchive("good.kvj", R"({"Scripts": [[40, 40, [["controlWait", "", "2"]]]]})",
                                         R"({"version": 1, "actions": []})");
        QVERIFY(!good.isEmpty());
        window->openScript(good, false);
        QCOMPARE(window->currentFilePath(), good);
        window->canvas()->addStackWithUndo(makeWait(), QPoint(300, 300));
        QTRY_VERIFY(window->isProjectModified());
        const int stacks = stackCount();
        const QString title = window->windowTitle();

        const QString bad = dir.filePath("bad-" + kind + ".kvj");
        QFile::remove(bad);
        if (kind == "json" || kind == "version") {
            QFile file(bad);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(kind == "json" ? "{\"Scripts\": [" : "{\"Version\": \"9\"}");
        } else if (kind == "zip") {
            QProcess python;
            python.start("/usr/bin/python3", {"-c", "import zipfile,sys; z=zipfile.ZipFile(sys.argv[1],'w'); "
                                                    "z.writestr('brikka.json','{}'); z.close()",
                                              bad});
            QVERIFY(python.waitForFinished(10000));
        }
        window->openScript(bad, false);

        QCOMPARE(user.errors, QStringList{message});
        QVERIFY2(user.details.first().contains(bad), qPrintable(user.details.first()));
        QVERIFY2(user.details.first().contains(reason, Qt::CaseInsensitive), qPrintable(user.details.first()));
        QCOMPARE(window->currentFilePath(), good);
        QCOMPARE(window->windowTitle(), title);
        QCOMPARE(stackCount(), stacks);
        QVERIFY(window->isProjectModified());
    }
};

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    TestProjectEdits test;
    return QTest::qExec(&test, argc, argv);
}
#include "test_projectedits.moc"
