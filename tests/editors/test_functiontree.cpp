// The function help tree of each controller type in the English interface: categories and
// entry counts, the whole tree against its golden dump (category, name, tool tip, C and
// Python example), the composed tool tips, and what a double-click hands to the editor.
#include "app/core/CommonHelper.h"
#include "common/Config.h"
#include "app/core/Constants.h"
#include "app/core/Language.h"
#include "app/window/Startup.h"
#include "editors/FunctionTree.h"
#include "editors/codeEditView.h"
#include "editors/CodeEditor.h"

#include <QStandardItemModel>
#include <QSignalSpy>
#include <QTest>

namespace {
// Backslashes are doubled first. In the other order, the backslash added for a newline would
// itself be doubled. This way a real newline becomes \n and a literal backslash followed by n
// becomes \\n, so the two stay distinct in a dump.
QString escaped(QString s)
{
    return s.replace(QLatin1Char('\\'), QLatin1String("\\\\")).replace(QLatin1Char('\n'), QLatin1String("\\n"));
}

// One line per entry: category, name, tool tip, C example, Python example.
QString dump(int type)
{
    // The tree constructor takes only the mode, so the controller type has to be in the shared
    // helper before either tree is built.
    CommonHelper::instance()->type = type;
    FunctionTree c(0);
    FunctionTree py(1);
    QString out;
    auto *cm = qobject_cast<QStandardItemModel *>(c.model());
    auto *pm = qobject_cast<QStandardItemModel *>(py.model());
    // The C tree drives both loops and the Python tree is read at the same row and child. Both
    // must therefore have the same categories and entries in the same order for a given type.
    for (int r = 0; r < cm->rowCount(); ++r) {
        QStandardItem *category = cm->item(r);
        for (int e = 0; e < category->rowCount(); ++e) {
            QStandardItem *entry = category->child(e);
            // Tool tips contain newlines, and golden() splits the dump at newlines, so they are
            // escaped to keep each entry on one line.
            out += QStringList{category->text(), entry->text(), escaped(entry->toolTip()),
                               entry->data(Qt::UserRole).toString(),
                               pm->item(r)->child(e)->data(Qt::UserRole).toString()}
                       .join(QLatin1Char('\t'))
                + QLatin1Char('\n');
        }
    }
    return out;
}

// Searches in tree order and returns the first entry with exactly this text, or nullptr. The item
// belongs to the tree's model, so it must not be used after the tree is gone.
QStandardItem *findEntry(FunctionTree &tree, const QString &name)
{
    auto *m = qobject_cast<QStandardItemModel *>(tree.model());
    for (int r = 0; r < m->rowCount(); ++r)
        for (int e = 0; e < m->item(r)->rowCount(); ++e)
            if (m->item(r)->child(e)->text() == name)
                return m->item(r)->child(e);
    return nullptr;
}
} // namespace

// Qt Test runs the private slots in declaration order. A slot ending in _data fills the table for
// the slot of the same name, which then runs once per row.
class TestFunctionTree : public QObject
{
    Q_OBJECT
private slots:
    // Runs once before the tests. The expected names and tool tips are English, so the language is
    // stored before the services start and before any tree exists.
    void initTestCase()
    {
        Config::load();
        Config::setString(CONFIG_ID_LANG, QString::number(Language::English));
        Config::save();
        startBlockIdeServices();
    }
    // Runs after each test row, so a type set by one row can't leak into the next. The last test
    // sets no type itself and relies on the 4 left here.
    void cleanup() { CommonHelper::instance()->type = 4; }

    void categories_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QStringList>("expected");
        // Each string is a category name and its entry count, in display order. The lists are
        // compared whole, so a moved category fails just as a wrong count does.
        const QStringList big{"Motion 17", "Sound & Light 17", "Sensors 22", "Maths 16", "AI 2", "Patrol 11", "Advanced 5"};
        QTest::newRow("4") << 4 << big;
        QTest::newRow("14") << 14 << big;
        QTest::newRow("2") << 2 << QStringList{"Motion 15", "Sound & Light 15", "Sensors 21", "Maths 16", "AI 10", "Patrol 13"};
        QTest::newRow("20") << 20 << QStringList{"Motion 5", "Sound & Light 10", "Sensors 12", "Maths 16"};
        const QStringList plain{"Motion 10", "Sound & Light 11", "Sensors 18", "Maths 16", "Patrol 11"};
        QTest::newRow("1") << 1 << plain;
        QTest::newRow("21") << 21 << plain;
        QTest::newRow("7") << 7 << QStringList{"Motion 9", "Sound & Light 4", "Sensors 2", "Maths 16", "Patrol 7"};
        QTest::newRow("16") << 16 << QStringList{"Motion 9", "Sound & Light 13", "Sensors 28", "Maths 16", "Patrol 7"};
        QTest::newRow("19") << 19 << QStringList{"Motion 14", "Sound & Light 8", "Sensors 16", "Maths 16", "Patrol 7"};
    }
    void categories()
    {
        QFETCH(int, type);
        QFETCH(QStringList, expected);
        CommonHelper::instance()->type = type;
        FunctionTree tree(0);
        QStringList got;
        // Joins name and count as in the expected rows: "Motion" with 17 entries gives "Motion
        // 17".
        for (const FunctionHelpCategory &c : tree.categories())
            got << QStringLiteral("%1 %2").arg(c.name).arg(c.entries.size());
        QCOMPARE(got, expected);
        QVERIFY(tree.isHeaderHidden());
        QCOMPARE(tree.font().pixelSize(), 18);
        // With no edit triggers, a double-click can't open an inline editor on the entry, which
        // leaves it free for handing over the example.
        QCOMPARE(tree.editTriggers(), QAbstractItemView::NoEditTriggers);
    }

    void golden_data()
    {
        QTest::addColumn<int>("type");
        // Each type here needs its own golden file, such as type4.tsv. Type 21 has no dump;
        // categories() holds it to the same list as type 1.
        for (int type : {1, 2, 4, 7, 14, 16, 19, 20})
            QTest::newRow(qPrintable(QString::number(type))) << type;
    }
    void golden()
    {
        QFETCH(int, type);
        const QString text = dump(type);
        const QString name = QStringLiteral("type%1.tsv").arg(type);
        const QString writeTo = qEnvironmentVariable("KT_WRITE_GOLDEN");
        // The variable names an existing directory that receives the fresh dump. Writing comes
        // before the comparison, so the dump is there even when the test fails. The inner scope
        // closes the file, and so flushes it, before the golden file is opened, which matters if
        // both paths are the same.
        if (!writeTo.isEmpty()) {
            QFile out(writeTo + QLatin1Char('/') + name);
            QVERIFY(out.open(QIODevice::WriteOnly));
            out.write(text.toUtf8());
        }
        QFile file(QStringLiteral(KT_HELP_GOLDEN_DIR "/") + name);
        QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
        const QStringList expected = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
        const QStringList got = text.split(QLatin1Char('\n'));
        // The shared lines are compared first, so a failure points at the first entry that
        // differs. The size check afterwards catches missing or extra entries. The dump ends with
        // a newline, so n entries split into n+1 parts, and the golden file needs that final
        // newline too.
        for (int i = 0; i < qMin(expected.size(), got.size()); ++i)
            QCOMPARE(got.at(i), expected.at(i));
        QCOMPARE(got.size(), expected.size());
    }

    void composedToolTips_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("toolTip");
        QTest::newRow("single patrol init, 4") << 4 << "patrol_single_initialization"
            << "\npatrol initialization single grayscale.\nParameter1 : left motor port (A/B/C/D)\n"
               "Parameter2 : left motor power (-100~100)\nParameter3 : right motor port (A/B/C/D)\n"
               "Parameter4 : right motor power (-100~100)\nParameter5~9 : single grayscale sensor port(P1~P12)\n";
        QTest::newRow("single patrol init, 2") << 2 << "patrol_omni_wheel_single_init"
            << "\nline patrol initialization omni-wheel single grayscale.\nParameter1 : motor A power (- 100 ~ 100)\n"
               "Parameter2 : motor B power (- 100 ~ 100)\nParameter3 : motor C power (- 100 ~ 100)\n"
               "Parameter4 : motor D power (- 100 ~ 100)\nParameter5~9 : single grayscale sensor port(P1~P5)\n";
        QTest::newRow("show") << 4 << "show"
            << "\ndisplay string at line n.\nParameter1 : displayed target line numbers (1-8)\n"
               "Parameter2 : string display format\nParameter3~n : displayed content (optional parameters)\n";
        QTest::newRow("display_text") << 19 << "display_text"
            << "\ndisplay text.\nParameter1 : string display format\nParameter2~n : displayed content (optional parameters)\n";
        // Without parameters the tool tip is just the description between two newlines, with no
        // Parameter line.
        QTest::newRow("no parameters") << 4 << "play_record" << "\nplay recorded audio\n";
        QTest::newRow("joined labels") << 4 << "servo_id_change"
            << "\nModify the steering ID.\nParameter1 : originalservo ID (1-18)\nParameter2 : newservo ID (1-18)\n";
        // The range here ends at P5, while portRangeSuffix() gives (P1~P4) for the same type 2, so
        // the two suffixes must stay separate.
        QTest::newRow("wide suffix, 2") << 2 << "set_magnet" << "\nset electromagnet.\nParameter1 : sensor port(P1~P5)\nParameter2 : status\n";
        QTest::newRow("key button, 16") << 16 << "key_button"
            << "\nCheck whether the key switch is pressed\nParameter1 : port(1/2/3/4/5/6)\nParameter2 : Key(1/2/3/4)\n";
        QTest::newRow("plain second parameter, 19") << 19 << "patrol_speed"
            << "\npatrol advance\nParameter1 : patrol power (0-100)\nParameter2 : 1\n";
    }
    void composedToolTips()
    {
        QFETCH(int, type);
        QFETCH(QString, name);
        QFETCH(QString, toolTip);
        CommonHelper::instance()->type = type;
        FunctionTree tree(0);
        QStandardItem *entry = findEntry(tree, name);
        QVERIFY(entry);
        QCOMPARE(entry->toolTip(), toolTip);
    }

    // The function is static and follows the helper's current type on each call, so no tree is
    // needed.
    void portRangeSuffix()
    {
        const QList<QPair<int, QString>> rows{{14, "(P2~P11)"}, {4, "(P2~P11)"}, {2, "(P1~P4)"}, {16, "(P1~P4)"}};
        for (const auto &row : rows) {
            CommonHelper::instance()->type = row.first;
            QCOMPARE(FunctionTree::portRangeSuffix(), row.second);
        }
    }

    void doubleClick_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("example");
        // Mode 0 is C and mode 1 is Python. The same entry gives a struct literal in C and a plain
        // tuple in Python.
        QTest::newRow("C led, 4") << 4 << 0 << "display_custom"
                                  << "display_custom(P2,(LedMaritx){{0x0,0x0,0x0,0x0,0x0,0x0,0x0,0x0}})";
        QTest::newRow("Python led, 4") << 4 << 1 << "display_custom" << "display_custom(P2,(0x0,0x0,0x0,0x0,0x0,0x0,0x0,0x0))";
        QTest::newRow("Python led, 19") << 19 << 1 << "display_custom" << "display_custom(A,(0x0,0x0,0x0,0x0,0x0,0x0,0x0,0x0))";
        QTest::newRow("one example serves Python") << 4 << 1 << "set_motor" << "set_motor(A,40)";
        // The text handed over is the entry's example, not its name: button_pressed yields a call
        // to button_state.
        QTest::newRow("button_state") << 4 << 0 << "button_pressed" << "button_state(key_enter)";
        QTest::newRow("narrow port, 2") << 2 << 0 << "color_detected" << "color_detected(P1,0)";
        QTest::newRow("k7 patrol") << 7 << 1 << "patrol_road_k7" << "patrol_road_k7(30,0)";
    }
    void doubleClick()
    {
        QFETCH(int, type);
        QFETCH(int, mode);
        QFETCH(QString, name);
        QFETCH(QString, example);
        CommonHelper::instance()->type = type;
        FunctionTree tree(mode);
        QSignalSpy spy(&tree, &FunctionTree::itemDoubleClicked);
        QStandardItem *entry = findEntry(tree, name);
        QVERIFY(entry);
        // Emitting the view's own signal tests the handler without showing a window or simulating
        // a mouse.
        emit tree.doubleClicked(entry->index());
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0).toString(), example);
        // A category row has no example to hand over, so the count must stay at 1.
        emit tree.doubleClicked(entry->parent()->index());
        QCOMPARE(spy.count(), 1);
    }

    void doubleClickInTheCWindowInserts()
    {
        codeEditView view;
        view.initLayout();
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        auto *tree = qobject_cast<FunctionTree *>(view.functionTree());
        view.setCode(QStringLiteral("first\nlast"));
        view.editor()->setCursorPosition(1, 0);
        QStandardItem *entry = findEntry(*tree, QStringLiteral("set_motor"));
        // A collapsed or scrolled-out entry has no usable rectangle to click, so the tree is
        // expanded and scrolled, and pending events are processed, before the rectangle is read.
        tree->expandAll();
        tree->scrollTo(entry->index());
        QCoreApplication::processEvents();
        const QRect rect = tree->visualRect(entry->index());
        // The view reports a double-click only on the index that was pressed before it, so a
        // single click comes first.
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier, rect.center());
        QTest::mouseDClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier, rect.center());
        QCOMPARE(view.editor()->text(), QStringLiteral("first\nset_motor(A,40);\nlast"));
        int line, index;
        view.editor()->getCursorPosition(&line, &index);
        QCOMPARE(QList<int>({line, index}), QList<int>({2, 0}));
    }
};

QTEST_MAIN(TestFunctionTree)
#include "test_functiontree.moc"
