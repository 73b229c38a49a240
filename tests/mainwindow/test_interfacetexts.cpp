// The English interface of the program as a user meets it: menus, the controller selector and
// its restart question, the variable dialog, the custom-block editor, file error boxes and the
// not-yet-available notices hold no Chinese text. With KT_SHOT_DIR set, every window and
// dialog on the way is saved there as a picture; KT_UI_LANG picks another interface language
// for those pictures (the check for Chinese text runs in English only).
#include "app/core/CommonHelper.h"
#include "common/Config.h"
#include "app/core/Constants.h"
#include "app/core/Language.h"
#include "app/core/TRText.h"
#include "app/window/ControllerDialog.h"
#include "app/window/DialogPlacement.h"
#include "app/window/PortOpenDailog.h"
#include "app/window/ControllerSelector.h"
#include "app/window/CodeWindows.h"
#include "app/window/MainWindow.h"
#include "app/window/Startup.h"
#include "app/window/TQToolBar.h"
#include "blocks/BlockArgBase.h"
#include "blocks/KVBlockBase.h"
#include "blocks/QGraphicsLabel.h"
#include "blocks/QGraphicsTextField.h"
#include "catalogue/CommandList.h"
#include "workspace/BlockPalette.h"
#include "workspace/ScriptsPane.h"
#include "../window/ModalDriver.h"

#include <QAbstractButton>
#include <QGraphicsProxyWidget>
#include <QGraphicsSimpleTextItem>
#include <QGraphicsTextItem>
#include <QGraphicsView>
#include <QGroupBox>
#include <QTableWidget>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QRegularExpression>
#include <QScreen>
#include <QTemporaryDir>
#include <QToolButton>
#include <QTest>
#include "device/DeviceInfo.h"
#include "device/downloadui/buildDialog.h"
#include "editors/codeEditView.h"
#include <memory>

namespace {
const QRegularExpression kChinese(QStringLiteral("[\\x{3400}-\\x{9fff}\\x{3000}-\\x{303f}\\x{ff00}-\\x{ffef}]"));

int uiLanguage()
{
    const int lang = qEnvironmentVariableIntValue("KT_UI_LANG");
    return lang > 0 ? lang : Language::English;
}

void collectMenu(const QMenu *menu, const QString &where, QStringList &out)
{
    for (QAction *action : menu->actions()) {
        if (!action->isVisible() || action->isSeparator())
            continue;
        // The language entries name each language in its own writing, on purpose.
        static const QStringList ownNames{QStringLiteral("简体中文"), QStringLiteral("繁體中文")};
        if (action->text().contains(kChinese) && !ownNames.contains(action->text()))
            out << where + ": " + action->text();
        if (action->menu())
            collectMenu(action->menu(), where + " > " + action->text(), out);
    }
}

// The visible texts of a window holding Chinese characters, each with where it is.
QStringList chineseTexts(QWidget *window)
{
    QStringList out;
    const QString name = window->objectName().isEmpty() ? window->metaObject()->className() : window->objectName();
    if (window->windowTitle().contains(kChinese))
        out << name + " title: " + window->windowTitle();
    QList<QWidget *> widgets = window->findChildren<QWidget *>();
    widgets.prepend(window);
    for (QWidget *w : widgets) {
        if (!w->isVisibleTo(window) && w != window)
            continue;
        const QString where = name + "/" + (w->objectName().isEmpty() ? w->metaObject()->className() : w->objectName());
        QString text;
        if (auto *label = qobject_cast<QLabel *>(w))
            text = label->text();
        else if (auto *button = qobject_cast<QAbstractButton *>(w))
            text = button->text();
        else if (auto *edit = qobject_cast<QLineEdit *>(w))
            text = edit->placeholderText();
        else if (auto *box = qobject_cast<QGroupBox *>(w))
            text = box->title();
        if (text.contains(kChinese))
            out << where + ": " + text;
        if (auto *menu = qobject_cast<QMenu *>(w))
            collectMenu(menu, where, out);
        if (auto *view = qobject_cast<QGraphicsView *>(w)) {
            if (!view->scene())
                continue;
            for (QGraphicsItem *item : view->scene()->items()) {
                if (!item->isVisible())
                    continue;
                QString itemText;
                // A field holds its text itself until it is edited; a label always does.
                if (auto *f = dynamic_cast<QGraphicsTextField *>(item))
                    itemText = f->toPlainText();
                else if (auto *l = dynamic_cast<QGraphicsLabel *>(item))
                    itemText = l->text();
                else if (auto *t = dynamic_cast<QGraphicsTextItem *>(item))
                    itemText = t->toPlainText();
                else if (auto *s = dynamic_cast<QGraphicsSimpleTextItem *>(item))
                    itemText = s->text();
                else if (auto *proxy = dynamic_cast<QGraphicsProxyWidget *>(item))
                    if (auto *b = qobject_cast<QAbstractButton *>(proxy->widget()))
                        itemText = b->text();
                if (itemText.contains(kChinese))
                    out << where + " item: " + itemText;
                // A slot draws its text, and a block its words, itself until they are edited;
                // they are no items of the scene.
                if (auto *slot = qobject_cast<BlockArgBase *>(item->toGraphicsObject()))
                    if (QGraphicsTextField *f = slot->field())
                        if (f->host() == slot && f->toPlainText().contains(kChinese))
                            out << where + " slot text: " + f->toPlainText();
                if (auto *block = KVBlockBase::asBlock(item))
                    for (QGraphicsItem *part : qAsConst(block->items))
                        if (auto *l = dynamic_cast<QGraphicsLabel *>(part))
                            if (l->host() == block && l->text().contains(kChinese))
                                out << where + " block word: " + l->text();
            }
        }
    }
    return out;
}
} // namespace

class TestInterfaceTexts : public QObject
{
    Q_OBJECT
private:
    QTemporaryDir dir;
    std::unique_ptr<MainWindow> window;
    QStringList found;  // Chinese texts seen so far, with where

    void shoot(QWidget *w, const QString &name)
    {
        const QString shots = qEnvironmentVariable("KT_SHOT_DIR");
        if (shots.isEmpty())
            return;
        QDir().mkpath(shots);
        w->grab().save(QStringLiteral("%1/%2-%3.png").arg(shots).arg(uiLanguage()).arg(name));
    }

    void look(QWidget *w, const QString &name)
    {
        QApplication::processEvents();
        shoot(w, name);
        found << chineseTexts(w);
        // A framed dialog shows its whole title (with the name the title bar adds).
        if (qobject_cast<QDialog *>(w) && !w->windowFlags().testFlag(Qt::FramelessWindowHint)
            && !w->windowTitle().isEmpty()) {
            const int needed = DialogPlacement::titleWidth(w, w->windowTitle());
            QVERIFY2(w->width() >= needed, qPrintable(QStringLiteral("%1: title \"%2\" needs %3 px, has %4")
                                                          .arg(name, w->windowTitle()).arg(needed).arg(w->width())));
        }
    }

    // Looks at the modal window it finds and closes it with the button of that text (the
    // window's own close when empty).
    ModalDriver::Step lookAndClose(const QString &name, const QString &button = QString())
    {
        return [this, name, button](QWidget *modal) {
            look(modal, name);
            if (auto *box = qobject_cast<QMessageBox *>(modal)) {
                for (QAbstractButton *b : box->buttons())
                    if (button.isEmpty() || b->text() == button) {
                        b->click();
                        return true;
                    }
            }
            modal->close();
            return true;
        };
    }

    int categoryIndex(int category) const
    {
        const QList<PaletteCategory> &cats = CommandList::instance()->categories;
        for (int i = 0; i < cats.size(); ++i)
            if (cats.at(i).category == category)
                return i;
        return -1;
    }

    void clickCategory(int index)
    {
        QList<QToolButton *> buttons = window->categories()->findChildren<QToolButton *>();
        QVERIFY(index >= 0 && index < buttons.size());
        QTest::mouseClick(buttons.at(index), Qt::LeftButton);
        QVERIFY(window->palette()->isVisible());
    }

    // Clicks the button that the palette page shows in its scene.
    void clickPageButton(const QString &objectName)
    {
        BlockPalette *palette = window->palette();
        for (QGraphicsItem *item : palette->scene()->items()) {
            auto *proxy = dynamic_cast<QGraphicsProxyWidget *>(item);
            if (!proxy || !proxy->widget() || proxy->widget()->objectName() != objectName)
                continue;
            const QPoint at = palette->mapFromScene(proxy->sceneBoundingRect().center());
            QTest::mouseClick(palette->viewport(), Qt::LeftButton, Qt::NoModifier, at);
            return;
        }
        QFAIL(qPrintable("no page button " + objectName));
    }

    void expectNoChinese()
    {
        if (uiLanguage() == Language::English)
            QVERIFY2(found.isEmpty(), qPrintable(found.join('\n')));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(dir.isValid());
        Config::load();
        Config::setString(CONFIG_ID_LANG, QString::number(uiLanguage()));
        Config::save();
        startBlockIdeServices();
    }

    void init()
    {
        found.clear();
        window.reset(new MainWindow);
        window->resize(1366, 768);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    }

    void cleanup()
    {
        window.reset();
    }

    void mainWindowAndMenus()
    {
        look(window.get(), "main-window");
        if (!qEnvironmentVariableIsEmpty("KT_SHOT_DIR")) {
            // The whole screen with the window maximised, as a user sees it.
            window->showMaximized();
            QTest::qWait(300);
            if (QScreen *screen = QGuiApplication::primaryScreen())
                screen->grabWindow(0).save(QStringLiteral("%1/%2-screen.png")
                                               .arg(qEnvironmentVariable("KT_SHOT_DIR"))
                                               .arg(uiLanguage()));
        }
        TQToolBar *toolbar = window->toolBar();
        for (QMenu *menu : {&toolbar->fileMenu, &toolbar->codeMenu, &toolbar->moreMenu}) {
            menu->popup(window->mapToGlobal(QPoint(400, 40)));
            QVERIFY(QTest::qWaitForWindowExposed(menu));
            look(menu, "menu-" + menu->objectName());
            menu->hide();
        }
        expectNoChinese();
    }

    // The controller entry, the selector and the restart question.
    void controllerSelectorAndRestartQuestion()
    {
        ModalDriver driver;
        driver.add([this](QWidget *modal) {
            auto *dialog = qobject_cast<ControllerDialog *>(modal);
            if (!dialog)
                return false;
            look(dialog, "controller-selector");
            dialog->selector->setCurrentType(16);
            QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("ControllerSelector_ok")),
                              Qt::LeftButton);
            return true;
        });
        driver.add(lookAndClose("restart-question", TRText::instance()->text(QStringLiteral("k_No"))));
        window->toolBar()->controllerAction->trigger();
        QVERIFY(driver.done());
        QCOMPARE(driver.unexpected(), 0);
        Config::setString(CONFIG_ID_CONTROLLER_TYPE, CommonHelper::controllerName(CommonHelper::instance()->type));
        Config::save();
        expectNoChinese();
    }

    // The new-variable dialog from the variable page, and its refusal of an empty name.
    void newVariableDialog()
    {
        clickCategory(categoryIndex(7));
        ModalDriver driver;
        driver.add([this](QWidget *modal) {
            auto *ok = modal->findChild<QPushButton *>(QStringLiteral("MV_okBtn"));
            if (!ok)
                return false;
            look(modal, "new-variable");
            QTest::mouseClick(ok, Qt::LeftButton);  // an empty name is refused with a message
            look(modal, "new-variable-refused");
            QTest::mouseClick(modal->findChild<QPushButton *>(QStringLiteral("MV_cancelBtn")), Qt::LeftButton);
            return true;
        });
        clickPageButton(QStringLiteral("BlockPalette_newVariableButton"));
        QTRY_VERIFY(driver.done());
        look(window->palette(), "variable-page");
        expectNoChinese();
    }

    // The My Blocks page and its make-a-block button, which opens the custom-block editor.
    void customBlockEditor()
    {
        clickCategory(categoryIndex(3));
        look(window->palette(), "my-blocks-page");
        ModalDriver driver;
        driver.add([this](QWidget *modal) {
            if (!modal->findChild<QPushButton *>(QStringLiteral("PSE_comfirmBtn")))
                return false;
            look(modal, "custom-block-editor");
            modal->close();
            return true;
        });
        clickPageButton(QStringLiteral("BlockPalette_newBlockButton"));
        QTRY_VERIFY(driver.done());
        expectNoChinese();
    }

    // What a user sees when a project cannot be opened.
    void fileErrorBoxes_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("not a project") << QByteArray("PK\x03\x04 broken archive");
        QTest::newRow("newer version") << QByteArray(R"({"Version": "9", "Scripts": []})");
        QTest::newRow("no JSON") << QByteArray("{{{");
    }
    void fileErrorBoxes()
    {
        QFETCH(QByteArray, content);
        const QString path = dir.filePath(QString::fromLatin1(QTest::currentDataTag()).replace(' ', '-') + ".kvj");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
        file.close();
        ModalDriver driver;
        QPoint at;
        driver.add([&at, close = lookAndClose(QStringLiteral("open-error-%1").arg(QString::fromLatin1(QTest::currentDataTag())))](
                       QWidget *modal) {
            at = modal->pos();
            return close(modal);
        });
        window->openScript(path, false);
        QVERIFY(driver.done());
        // Placed over the window by Qt, not left at the screen's corner by its widening.
        QVERIFY2(at.x() > 0 && at.y() > 0, qPrintable(QStringLiteral("%1,%2").arg(at.x()).arg(at.y())));
        expectNoChinese();
    }

    // More > About: the program's name and version lines.
    void aboutDialog()
    {
        ModalDriver driver;
        driver.add(lookAndClose(QStringLiteral("about")));
        window->toolBar()->moreMenu.actions().last()->trigger();
        QVERIFY(driver.done());
        QCOMPARE(driver.unexpected(), 0);
        expectNoChinese();
    }

    // Download opens the build dialog, which waits for the controller.
    void notAvailableNotices()
    {
        QTemporaryDir noDrives;
        device::DeviceInfo::setSources(noDrives.path(), noDrives.filePath(QStringLiteral("mountinfo")));
        ModalDriver driver;
        driver.add(lookAndClose(QStringLiteral("download-dialog")));
        QTest::mouseClick(window->toolBar()->downloadButton, Qt::LeftButton);
        device::DeviceInfo::setSources(QString(), QString());
        QVERIFY(driver.done());
        QCOMPARE(driver.unexpected(), 0);
        expectNoChinese();
    }

    // The firmware update with no controller disk: the build dialog, not shown yet, asks its
    // box, which opens over the middle of the main window (not at the screen's corner).
    void noControllerBoxOverTheWindow()
    {
        QTemporaryDir noDrives;
        device::DeviceInfo::setSources(noDrives.path(), noDrives.filePath(QStringLiteral("mountinfo")));
        ModalDriver driver;
        QPoint offset(-1000, -1000);
        driver.add([this, &offset, close = lookAndClose(QStringLiteral("no-controller-box"))](QWidget *modal) {
            if (!qobject_cast<QMessageBox *>(modal))
                return false;
            offset = modal->frameGeometry().center() - window->frameGeometry().center();
            return close(modal);
        });
        QAction *firmware = nullptr;
        for (QAction *action : window->toolBar()->moreMenu.actions())
            if (action->text() == TRText::instance()->text(QStringLiteral("k_firmware_update")))
                firmware = action;
        QVERIFY(firmware);
        firmware->trigger();
        device::DeviceInfo::setSources(QString(), QString());
        QVERIFY(driver.done());
        QCOMPARE(driver.unexpected(), 0);
        QVERIFY2(qAbs(offset.x()) <= 4 && qAbs(offset.y()) <= 4, qPrintable(QStringLiteral("%1,%2").arg(offset.x()).arg(offset.y())));
        expectNoChinese();
    }

    // The serial-port chooser, a small dialog of fixed size: as wide as its title needs, and
    // over the main window.
    void portChooser()
    {
        ModalDriver driver;
        QPoint offset(-1000, -1000);
        driver.add([this, &offset](QWidget *modal) {
            look(modal, "port-chooser");
            offset = modal->frameGeometry().center() - window->frameGeometry().center();
            modal->close();
            return true;
        });
        PortOpenDailog::selectPort({SerialPortDetails::named(QStringLiteral("ttyUSB0")),
                                    SerialPortDetails::named(QStringLiteral("ttyUSB1"))});
        QVERIFY(driver.done());
        QCOMPARE(driver.unexpected(), 0);
        QVERIFY2(qAbs(offset.x()) <= 4 && qAbs(offset.y()) <= 4, qPrintable(QStringLiteral("%1,%2").arg(offset.x()).arg(offset.y())));
        expectNoChinese();
    }

    // The table action editor of the default controller: its titles, buttons and labels in
    // the interface language, and the page its steps belong to marked in the page table.
    void actionEditor()
    {
        window->switchMainView(2);
        QWidget *page = window->actionEditorPage();
        QVERIFY(page->isVisible());
        look(window.get(), "action-editor");
        auto *pages = page->findChild<QTableWidget *>(QStringLiteral("tableWidget_page"));
        QVERIFY(pages);
        QTest::mouseClick(page->findChild<QPushButton *>(QStringLiteral("btn_add_page")), Qt::LeftButton);
        QCOMPARE(pages->rowCount(), 2);
        QCOMPARE(pages->currentRow(), 1);
        // The chosen page's row shows as chosen, whichever pane has the focus.
        page->findChild<QTableWidget *>(QStringLiteral("tableWidget_action"))->setFocus();
        const QList<QTableWidgetItem *> marked = pages->selectedItems();
        QVERIFY(!marked.isEmpty());
        for (QTableWidgetItem *item : marked)
            QCOMPARE(item->row(), 1);
        look(window.get(), "action-editor-second-page");
        expectNoChinese();
    }

    // The internal tools dialog (the window's hidden key chord): in the interface language, its
    // battery tool takes its place (the tools dialog does not stay open behind it), and Escape
    // closes it.
    void toolsDialog()
    {
        QVERIFY(QMetaObject::invokeMethod(window.get(), "onToolAction", Q_ARG(bool, false)));
        auto *tools = window->findChild<QDialog *>(QStringLiteral("ToolsDialog"));
        QVERIFY(tools && tools->isVisible());
        look(tools, "tools-dialog");
        ModalDriver driver;
        QWidget *owner = nullptr;
        bool toolsHidden = false;
        driver.add([this, &owner, &toolsHidden, tools,
                    close = lookAndClose(QStringLiteral("battery-dialog"))](QWidget *modal) {
            owner = modal->parentWidget();
            toolsHidden = !tools->isVisible();
            return close(modal);
        });
        QTest::mouseClick(tools->findChild<QPushButton *>(QStringLiteral("batterySetting")), Qt::LeftButton);
        QVERIFY(driver.done());
        QCOMPARE(owner, window.get());
        QVERIFY(toolsHidden);
        QVERIFY(!tools->isVisible());
        QVERIFY(QMetaObject::invokeMethod(window.get(), "onToolAction", Q_ARG(bool, false)));
        QVERIFY(tools->isVisible());
        tools->activateWindow();
        QTest::keyClick(tools, Qt::Key_Escape);
        QVERIFY(!tools->isVisible());
        expectNoChinese();
    }

    // Texts a teacher reads as plain English: capitalised labels, the ways back to the blocks
    // named so, the action editor's button not named after a category, sentences apart.
    void plainEnglishTexts()
    {
        if (uiLanguage() != Language::English)
            QSKIP("English texts");
        window->toolBar()->codeMenu.actions().at(1)->trigger();
        codeEditView *editor = window->codeEditors()->cWindow();
        QVERIFY(editor);
        auto *back = editor->findChild<QWidget *>(QStringLiteral("codeedittoolbar_Switch"));
        window->switchMainView(2);
        QWidget *actions = window->actionEditorPage();
        QAbstractButton *actionsBack = nullptr;
        for (QAbstractButton *b : actions->findChildren<QAbstractButton *>())
            if (b->toolTip() == QLatin1String("Back to the blocks"))
                actionsBack = b;
        const QList<QPair<QString, QString>> texts = {
            {back ? back->toolTip() : QString(), QStringLiteral("Back to the blocks")},
            {actionsBack ? actionsBack->toolTip() : QString(), QStringLiteral("Back to the blocks")},
            {window->toolBar()->actionButton->toolTip(), QStringLiteral("Action")},
            {TRText::instance()->text(QStringLiteral("k_switch_c_edit")), QStringLiteral("Switch to the C code editor")},
            {TRText::instance()->text(QStringLiteral("k_switch_Python_edit")), QStringLiteral("Switch to the Python code editor")},
            {TRText::instance()->text(QStringLiteral("k_debug")), QStringLiteral("Debug")},
            {TRText::instance()->text(QStringLiteral("k_bluetooth_stick")), QStringLiteral("Bluetooth handle")},
            {QCoreApplication::translate("FunctionTree", "传感器"), QStringLiteral("Sensors")},
            {device::buildDialog::connectionFailedText(), QStringLiteral("Controller connection failed! Please check the device!")},
        };
        for (const auto &text : texts)
            QCOMPARE(text.first, text.second);
    }

    // The code menu's C editor window, in the interface language.
    void cEditorWindow()
    {
        window->toolBar()->codeMenu.actions().at(1)->trigger();
        codeEditView *editor = window->codeEditors()->cWindow();
        QVERIFY(editor && editor->isVisible());
        look(editor, "c-editor");
        expectNoChinese();
    }
};

QTEST_MAIN(TestInterfaceTexts)
#include "test_interfacetexts.moc"
