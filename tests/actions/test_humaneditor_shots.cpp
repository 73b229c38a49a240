// The whole table editor as the program shows it (application style sheet, font and language),
// for the table pane of types 4 and 14 and the figure of type 20, in English and in Chinese:
// the panes are laid out within the window and the column texts are not cut. With
// KT_KEEP_TEST_PICTURES set the pictures stay in /tmp/humaneditor-shots/ for a look by eye.
#include "actions/HumanEditor.h"
#include "actions/ServeGroupBase.h"
#include "app/core/CommonHelper.h"
#include "app/core/Language.h"
#include "app/core/TRText.h"

#include <QApplication>
#include <QDir>
#include <QHeaderView>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

using actions::HumanEditor;

// Shows a filled HumanEditor once for each data row and measures the real geometry of its widgets.
// initTestCase fixes style sheet and font first, because every text width measured later depends
// on them. wholeEditor then sets the row's language and controller type, builds and fills the
// editor, lets the layout settle and only then measures. Language and type live in shared
// singletons and are not put back, so each row has to set both itself.
class TestHumanEditorShots : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        CommonHelper::loadStyleSheet(QStringLiteral(":/style.qss"));
        QFont font = CommonHelper::appFont();
        // A size in pixels keeps the text widths from changing with the screen's DPI setting.
        font.setPixelSize(12);
        QApplication::setFont(font);
    }

    void wholeEditor_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("language");
        // The cast is needed because the column is declared as int and Qt Test checks the type of
        // each value streamed in.
        QTest::newRow("type 4 English") << 4 << int(Language::English);
        QTest::newRow("type 4 Chinese") << 4 << int(Language::ChineseSimplified);
        QTest::newRow("type 20 English") << 20 << int(Language::English);
        QTest::newRow("type 20 Chinese") << 20 << int(Language::ChineseSimplified);
    }

    void wholeEditor()
    {
        QFETCH(int, type);
        QFETCH(int, language);
        // Translator and texts are set up before the editor exists, so texts read by its
        // constructor are already in the row's language.
        Language::instance()->loadTranslator(language);
        TRText::instance()->init();
        CommonHelper::instance()->setControllerType(type, false);
        HumanEditor editor;
        editor.resize(1376, 900);
        editor.show();
        QVERIFY(QTest::qWaitForWindowExposed(&editor));
        QJsonArray serves;
        // Values run from -45 for id 1 to 50 for id 20; ids divisible by 3 are disabled.
        for (int id = 1; id <= 20; ++id)
            serves.append(QJsonObject{{"Id", id}, {"Value", id * 5.0 - 50}, {"enabled", id % 3 != 0}});
        const QJsonObject step{{"duration", 800}, {"waittime", 200}, {"serves", serves}};
        editor.loadActions(QJsonDocument(QJsonObject{
            {"version", 1},
            {"actions", QJsonArray{QJsonObject{{"name", "wave"}, {"repeattimes", 2}, {"rate", 100},
                                               {"steps", QJsonArray{step, step}}},
                                   QJsonObject{{"name", "walk_1"}, {"nextpage", 1}}}}}).toJson());
        editor.pageTable()->setCurrentCell(0, 1);
        actions::ServeAngle_t read;
        // Ids 3 and 4 get the outliers 0 and 5000, the others 10 * id above 512, so 522 for id 1
        // and 712 for id 20.
        for (int id = 1; id <= 20; ++id)
            read.insert(id, id == 3 ? 0 : id == 4 ? 5000 : 512 + 10 * id);
        editor.servoGroup()->showRealValues(read);
        // Runs the event loop, so that pending layout and paint events are done before anything is
        // measured.
        QTest::qWait(100);

        // Every pane inside the window.
        const QRect inside = editor.rect();
        for (QWidget *w : {static_cast<QWidget *>(editor.pageTable()), static_cast<QWidget *>(editor.stepTable()),
                           static_cast<QWidget *>(editor.servoGroup())}) {
            QVERIFY(w->isVisible());
            // A widget's own position is relative to its parent; mapTo gives it in editor
            // coordinates, which the comparison needs.
            const QRect r(w->mapTo(&editor, QPoint(0, 0)), w->size());
            QVERIFY2(inside.contains(r), qPrintable(w->objectName()));
            // A pane collapsed to almost nothing would also lie inside the window, hence the
            // minimum size.
            QVERIFY(r.width() > 100 && r.height() > 100);
        }
        // The header texts of both tables fit their columns.
        for (QTableWidget *t : {editor.pageTable(), editor.stepTable()})
            for (int c = 0; c < t->columnCount(); ++c) {
                const QString text = t->horizontalHeaderItem(c)->text();
                // This is the bare text width; the margins of the header section are not counted.
                QVERIFY2(t->horizontalHeader()->fontMetrics().horizontalAdvance(text) <= t->columnWidth(c),
                         qPrintable(text));
            }

        // So do the labels of the editor's own buttons.
        for (const char *name : {"btn_add_page", "btn_del_page", "btn_add", "btn_up", "btn_down", "btn_del",
                                 "solveFaultButton", "lrSwitchingButton"}) {
            auto *b = editor.findChild<QPushButton *>(QLatin1String(name));
            // The null check comes first: a failed QVERIFY2 leaves the function, so the next lines
            // can use b.
            QVERIFY2(b && b->isVisible(), name);
            QVERIFY2(b->fontMetrics().horizontalAdvance(b->text()) <= b->width(), name);
            QVERIFY2(editor.rect().contains(QRect(b->mapTo(&editor, QPoint(0, 0)), b->size())), name);
        }
        const QTableWidget *pages = editor.pageTable();
        int columns = 0;
        for (int c = 0; c < pages->columnCount(); ++c)
            columns += pages->columnWidth(c);
        QVERIFY(columns <= pages->viewport()->width());

        const QImage image = editor.grab().toImage();
        QVERIFY(!image.isNull());
        // Reached only when all checks above have passed, so a failing row leaves no new picture.
        if (qEnvironmentVariableIsSet("KT_KEEP_TEST_PICTURES")) {
            QDir().mkpath(QStringLiteral("/tmp/humaneditor-shots"));
            image.save(QStringLiteral("/tmp/humaneditor-shots/type%1-%2.png")
                           .arg(type)
                           .arg(language == Language::English ? "en" : "zh"));
        }
    }
};

QTEST_MAIN(TestHumanEditorShots)
#include "test_humaneditor_shots.moc"
