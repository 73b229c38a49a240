// Every text the flowchart IDE shows is in its interface language and fits its place, walked
// through the window as start-up makes it, with the language start-up sets: the main window
// with its toolbar and menus, each page of the palette, the about box, the AI vision module's
// flashing dialog, the new sub-program dialog, the update dialog after a failed check, every
// step's dialog, the canvas's menu, the C and Python editors with their help on each call, and
// the action editor. In English no text holds a Chinese character; in
// Chinese the words that stayed English ("untitled", "version:", ON and OFF, the toolbar's
// words) are gone.
#include "../window/ModalDriver.h"
#include "NerivoHand.h"
#include "common/Config.h"
#include "device/update/Hotfix.h"
#include "device/update/UpdateTables.h"
#include "flow/actions/editActionWindow.h"
#include "flow/canvas/TQBlockWidget.h"
#include "flow/canvas/tqlabel.h"
#include "flow/core/Language.h"
#include "flow/hid/hidCommuncation.h"
#include "flow/steps/StepClasses.h"
#include "flow/canvas/ModuleTypes.h"
#include "flow/canvas/ProgramModel.h"
#include "flow/canvas/StepKinds.h"
#include "flow/canvas/TQProgramView.h"
#include "flow/canvas/supermodule.h"
#include "flow/editors/codeEditView.h"
#include "flow/editors/pythonEditView.h"
#include "flow/window/EditorWindows.h"
#include "flow/window/MainWindow.h"
#include "flow/window/NerivoDeviceHost.h"
#include "flow/window/Startup.h"
#include "flow/window/TQToolBar.h"
#include "flow/window/UpdateMenu.h"
#include "flow/window/UpgradeDialog.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QRegularExpression>
#include <QTableWidget>
#include <QTcpServer>
#include <QTest>
#include <QProcess>
#include <QStandardPaths>
#include <QTextEdit>
#include <QTreeView>
#include <QTranslator>

using namespace flow;

namespace {

bool hasCjk(const QString &text)
{
    for (const QChar c : text) {
        const ushort u = c.unicode();
        // The yen sign is one of the LED matrix's symbols, a sign in every language.
        if (u == 0xFFE5)
            continue;
        if ((u >= 0x3000 && u <= 0x303F) || (u >= 0x3400 && u <= 0x4DBF) || (u >= 0x4E00 && u <= 0x9FFF) ||
            (u >= 0xF900 && u <= 0xFAFF) || (u >= 0xFF00 && u <= 0xFFEF))
            return true;
    }
    return false;
}

void collectItems(const QAbstractItemModel *model, const QModelIndex &parent, const QString &at, QStringList &texts)
{
    for (int row = 0; row < model->rowCount(parent); ++row) {
        const QModelIndex index = model->index(row, 0, parent);
        texts << at + index.data(Qt::DisplayRole).toString();
        const QString tip = index.data(Qt::ToolTipRole).toString();
        if (!tip.isEmpty())
            texts << at + tip;
        collectItems(model, index, at, texts);
    }
}

// Every text a visible widget of the window shows or names: captions, tool tips, list
// entries, table headers, group titles, menu entries, and the window's title. Each is
// prefixed with where it stands.
void collect(QWidget *window, QStringList &texts)
{
    const QString where = window->objectName().isEmpty() ? QString::fromLatin1(window->metaObject()->className())
                                                         : window->objectName();
    texts << where + QStringLiteral(" title\t") + window->windowTitle();
    QList<QWidget *> widgets = window->findChildren<QWidget *>();
    widgets.prepend(window);
    for (QWidget *w : qAsConst(widgets)) {
        if (!w->isVisibleTo(window) && w != window)
            continue;
        const QString at = QString::fromLatin1(w->metaObject()->className()) + QLatin1Char(' ') + w->objectName() +
                           QLatin1Char('\t');
        if (!w->toolTip().isEmpty())
            texts << at + w->toolTip();
        if (auto *label = qobject_cast<QLabel *>(w))
            texts << at + label->text();
        if (auto *button = qobject_cast<QAbstractButton *>(w)) {
            texts << at + button->text();
            if (QPushButton *push = qobject_cast<QPushButton *>(w); push && push->menu())
                for (QAction *action : push->menu()->actions())
                    texts << at.chopped(1) + QStringLiteral(" menu\t") + action->text();
        }
        if (auto *group = qobject_cast<QGroupBox *>(w))
            texts << at + group->title();
        if (auto *edit = qobject_cast<QTextEdit *>(w))
            texts << at + edit->toPlainText();
        if (auto *box = qobject_cast<QComboBox *>(w))
            for (int i = 0; i < box->count(); ++i)
                texts << at + box->itemText(i);
        if (auto *table = qobject_cast<QTableWidget *>(w))
            for (int c = 0; c < table->columnCount(); ++c)
                if (QTableWidgetItem *item = table->horizontalHeaderItem(c))
                    texts << at.chopped(1) + QStringLiteral(" header\t") + item->text();
        // A tree's entries and their tool tips (the editors' help on each call).
        if (auto *tree = qobject_cast<QTreeView *>(w); tree && tree->model())
            collectItems(tree->model(), QModelIndex(), at, texts);
    }
}

// The captions of the window that do not fit their label, and the table headers that do not
// fit their column: each is prefixed with where it stands.
void collectCut(QWidget *window, QStringList &cut)
{
    for (QLabel *label : window->findChildren<QLabel *>()) {
        if (!label->isVisibleTo(window) || label->wordWrap() || label->text().isEmpty() ||
            Qt::mightBeRichText(label->text()))
            continue;
        // A caption with a buddy shows its mnemonic's "&" as an underline.
        QString shown = label->text();
        if (label->buddy())
            shown.remove(QRegularExpression(QStringLiteral("&(?=[^&])")));
        int widest = 0;
        for (const QString &line : shown.split(QLatin1Char('\n')))
            widest = qMax(widest, label->fontMetrics().horizontalAdvance(line));
        if (widest > label->contentsRect().width())
            cut << QStringLiteral("%1 %2\t%3 (%4 > %5)").arg(window->objectName(), label->objectName(), label->text())
                       .arg(widest).arg(label->contentsRect().width());
    }
    for (QTableWidget *table : window->findChildren<QTableWidget *>()) {
        if (!table->isVisibleTo(window))
            continue;
        QHeaderView *header = table->horizontalHeader();
        for (int c = 0; c < table->columnCount(); ++c) {
            QTableWidgetItem *item = table->horizontalHeaderItem(c);
            if (!item)
                continue;
            int widest = 0;
            for (const QString &line : item->text().split(QLatin1Char('\n')))
                widest = qMax(widest, header->fontMetrics().horizontalAdvance(line));
            // The visible part of the column: the last one ends at the viewport's edge.
            const int shown = qMin(header->sectionViewportPosition(c) + header->sectionSize(c), header->width()) -
                              qMax(0, header->sectionViewportPosition(c));
            if (widest + 4 > shown)
                cut << QStringLiteral("%1 header\t%2 (%3 > %4)").arg(table->objectName(), item->text())
                           .arg(widest + 4).arg(shown);
        }
    }
}

QStringList withCjk(const QStringList &texts)
{
    QStringList found;
    for (const QString &text : texts)
        if (hasCjk(text.section(QLatin1Char('\t'), 1)))
            found << text;
    return found;
}

QAction *moreAction(MainWindow &window, int index)
{
    return window.toolBar()->updateMenu()->moreMenu()->actions().value(index);
}

// A modal dialog's texts once it is up, then it is closed.
ModalDriver::Step take(QStringList &texts, QStringList &cut, const char *className)
{
    return [&texts, &cut, className](QWidget *modal) {
        if (!modal->inherits(className))
            return false;
        QTest::qWait(50);
        collect(modal, texts);
        collectCut(modal, cut);
        modal->close();
        return true;
    };
}
} // namespace

// The language as start-up sets it (its font, its catalogue, the shared dialogs' language)
// for the life of the scope.
class StartupLanguage
{
public:
    explicit StartupLanguage(int language) : m_font(QApplication::font())
    {
        applyQtLanguage(language, m_qtTranslator);
        applyLanguage(language, m_translator);
    }
    ~StartupLanguage()
    {
        QCoreApplication::removeTranslator(&m_translator);
        QCoreApplication::removeTranslator(&m_qtTranslator);
        QApplication::setFont(m_font);
        Language::instance()->setCurrent(Language::systemLanguage());
    }
    bool loaded() const { return !m_translator.isEmpty(); }

private:
    QFont m_font;
    QTranslator m_qtTranslator;
    QTranslator m_translator;
};

class TestFlowTexts : public QObject
{
    Q_OBJECT

    // The texts of every window the walk opens, in the language of the catalogue installed.
    void walk(QStringList &texts, QStringList &cut)
    {
        MainWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTRY_VERIFY_WITH_TIMEOUT(window.upgradeDialog(), 3000);
        collect(&window, texts);
        collectCut(&window, cut);
        // Each category page of the palette, opened as a pupil opens it.
        TQBlockWidget *palette = window.palette();
        for (tqlabel *category : palette->categoryLabels()) {
            QTest::mouseClick(category, Qt::LeftButton);
            for (QLabel *label : palette->findChildren<QLabel *>())
                if (label->isVisibleTo(palette) && !label->text().isEmpty())
                    texts << QStringLiteral("palette\t") + label->text();
        }
        for (QMenu *menu : {window.toolBar()->fileMenu(), window.toolBar()->codeMenu(), window.toolBar()->moreMenu()})
            for (QAction *action : menu->actions())
                texts << QStringLiteral("toolbar menu\t") + action->text();
        window.toolBar()->OnUpdateFunMenu();
        for (QAction *action : window.toolBar()->subProgramMenu()->actions())
            texts << QStringLiteral("toolbar sub-program menu\t") + action->text();
        window.toolBar()->subProgramMenu()->hide();

        {
        ModalDriver modals;
        modals.add(take(texts, cut, "flow::aboutDialog"));
        QTimer::singleShot(0, [&] { moreAction(window, 0)->trigger(); });
        QTRY_VERIFY_WITH_TIMEOUT(modals.done(), 5000);
        modals.add(take(texts, cut, "KFlashDialog"));
        QTimer::singleShot(0, [&] { moreAction(window, 2)->trigger(); });
        QTRY_VERIFY_WITH_TIMEOUT(modals.done(), 5000);
        modals.add(take(texts, cut, "flow::newSubProgram"));
        QTimer::singleShot(0, [&] { window.toolBar()->OnNewSub(); });
        QTRY_VERIFY_WITH_TIMEOUT(modals.done(), 5000);

        // The update dialog after its check failed: nothing listens at the service's address.
        UpgradeDialog *update = window.upgradeDialog();
        moreAction(window, 3)->trigger();
        QVERIFY(update->isVisible());
        auto *content = update->findChild<QLabel *>(QStringLiteral("UpgradeDialog_content"));
        const QString checking = UpgradeDialog::tr("正在检测新版本...");
        QTRY_VERIFY_WITH_TIMEOUT(content->text() != checking, 10000);
        collect(update, texts);
        collectCut(update, cut);
        update->close();

        QCOMPARE(modals.unexpected(), 0);
        }

        // Every step's dialog, the step dropped under the main step from its palette page.
        const QPointF at = window.programView()->mainStep()->scenePos() + QPointF(70, 60);
        for (const ModuleTypeEntry &entry : QList<ModuleTypeEntry>(kModuleTypes)) {
            if (!entry.draggable)
                continue;
            supermodule *step = nerivo_driver::dropFromPalette(window, entry.category, entry.typeId, at);
            if (!step)
                continue;
            bool opened = false;
            ModalDriver modals;
            modals.add([&](QWidget *modal) {
                opened = true;
                texts << QStringLiteral("step %1\t").arg(entry.typeId);
                QTest::qWait(20);
                collect(modal, texts);
                collectCut(modal, cut);
                modal->close();
                return true;
            });
            QTimer::singleShot(0, [step] { step->openDialog(); });
            QTest::qWait(10);
            // A step without a dialog opens nothing.
            QTest::qWait(opened ? 0 : 200);
            QTRY_VERIFY_WITH_TIMEOUT(!QApplication::activeModalWidget(), 3000);
            QCOMPARE(modals.unexpected(), 0);
        }

        // The canvas's context menu, which is no child shown with it.
        for (QMenu *menu : window.programView()->findChildren<QMenu *>())
            for (QAction *action : menu->actions())
                texts << QStringLiteral("canvas menu\t") + action->text();

        // The code editors in place of the window, with their help on the calls.
        window.OnEditCode();
        collect(window.editorWindows()->codeEditor(), texts);
        window.editorWindows()->codeEditor()->hide();
        window.OnEditPython();
        collect(window.editorWindows()->pythonEditor(), texts);
        window.editorWindows()->pythonEditor()->hide();
        window.show();

        window.OnEditActions();
        editActionWindow *actions = window.actionEditor();
        QVERIFY(actions && actions->isVisible());
        collect(actions, texts);
        collectCut(actions, cut);
        actions->hide();
    }

    // The walk in the language as start-up sets it; every caption fits its place.
    void walkIn(int language, QStringList &texts)
    {
        StartupLanguage scope(language);
        QVERIFY(scope.loaded());
        QStringList cut;
        walk(texts, cut);
        if (QTest::currentTestFailed())
            return;
        QVERIFY(texts.size() > 100);
        QVERIFY2(cut.isEmpty(), qPrintable(QStringLiteral("cut:\n") + cut.join(QLatin1Char('\n'))));
    }

private slots:
    void initTestCase()
    {
        NerivoDeviceHost::install();
        // The program's own HID link, as start-up makes it; no controller is plugged in.
        hidCommuncation::create();
        QTcpServer probe;
        QVERIFY(probe.listen(QHostAddress::LocalHost));
        m_refused = QStringLiteral("https://127.0.0.1:%1").arg(probe.serverPort());
        probe.close();
        m_serviceBefore = Config::getString(CONFIG_ID_UPDATE_SERVICE_BASE);
        Config::setString(CONFIG_ID_UPDATE_SERVICE_BASE, m_refused);
        Config::setString(update::Hotfix::kUpdaterPathKey, QStringLiteral("/nonexistent/updater"));
    }

    void cleanupTestCase()
    {
        hidCommuncation::release();
        Config::setString(CONFIG_ID_UPDATE_SERVICE_BASE, m_serviceBefore);
    }

    void englishHasNoChineseText()
    {
        QStringList texts;
        walkIn(English, texts);
        if (QTest::currentTestFailed())
            return;
        const QStringList chinese = withCjk(texts);
        QVERIFY2(chinese.isEmpty(), qPrintable(chinese.join(QLatin1Char('\n'))));
        // The failed check says so in English.
        QVERIFY2(texts.filter(QStringLiteral("Checking for a new version failed: ")).size() == 1,
                 qPrintable(texts.filter(QStringLiteral("UpgradeDialog")).join(QLatin1Char('\n'))));
        QVERIFY(texts.contains(QStringLiteral("MainWindow title\tKorvanite Nerivo v1.5.19 2022-11-25:  untitled[*]")));
        if (qEnvironmentVariableIsSet("NV_SHOW_TEXTS"))
            qInfo().noquote() << texts.join(QLatin1Char('\n'));
    }

    void chineseKeepsNoEnglishWords()
    {
        QStringList texts;
        walkIn(SimplifiedChinese, texts);
        if (QTest::currentTestFailed())
            return;
        QStringList english;
        static const QRegularExpression words(QStringLiteral("\\buntitled\\b|version:|^ON$|^OFF$"),
                                              QRegularExpression::CaseInsensitiveOption);
        for (const QString &text : texts) {
            const QString shown = text.section(QLatin1Char('\t'), 1);
            if (words.match(shown).hasMatch())
                english << text;
            // The toolbar's captions, tool tips and menus hold no English word; the names of
            // the two products and the language names C and Python are names, not words.
            if (text.startsWith(QLatin1String("toolbar")) || text.startsWith(QLatin1String("QPushButton"))) {
                QString rest = shown;
                rest.remove(QRegularExpression(QStringLiteral("Korvanite Tessera|\\bC\\b|Python|\\bAI\\b")));
                if (rest.contains(QRegularExpression(QStringLiteral("[A-Za-z]{2,}"))))
                    english << text;
            }
        }
        QVERIFY2(english.isEmpty(), qPrintable(english.join(QLatin1Char('\n'))));
        QVERIFY(texts.contains(QString::fromUtf8("MainWindow title\t柯梵流程图编程 v1.5.19 2022-11-25:  未命名[*]")));
    }

private:
    QString m_refused;
    QString m_serviceBefore;
};

// Each language in a process of its own (this program again, with the test function and
// "--child"), since the program fills its lists in the language it starts with.
int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    flow::installStepClasses();
    if (argc > 1 && qstrcmp(argv[argc - 1], "--child") == 0) {
        TestFlowTexts test;
        return QTest::qExec(&test, argc - 1, argv);
    }
    int failed = 0;
    for (const char *function : {"englishHasNoChineseText", "chineseKeepsNoEnglishWords"}) {
        QProcess child;
        child.setProcessChannelMode(QProcess::ForwardedChannels);
        child.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(function), QStringLiteral("--child")});
        // A child that did not end (or start) has a code of 0 too.
        failed += !child.waitForFinished(240000) || child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0;
    }
    return failed;
}

#include "test_flowtexts.moc"
