// Every step's dialog in the program as it starts: a chart of every step kind, made and written
// by the program's own writer here, is opened by a child of this test program through the
// program's own start-up, and each step's dialog is opened by two releases on the step, as a
// pupil opens it, in every program of the chart. Cancel leaves every step as it was; OK stores
// what the dialog shows, so that OK again changes nothing; the chart's text and its save follow.
// The chart is written with its numbers as a save writes them, and with every number at the
// ends of the int range and past the float range, as only an edited file holds them: whatever
// a file holds, each dialog shows and stores numbers in its own range (run under the
// sanitizers, any arithmetic on a number past its range ends the child).
#include "EveryDialogWalk.h"
#include "EveryStepChart.h"
#include "NerivoHand.h"
#include "StepDialogDriving.h"

#include "flow/canvas/StepKinds.h"
#include "flow/core/VariableDatabase.h"
#include "flow/dialogs/superdialog.h"
#include "flow/steps/StepClasses.h"
#include "flow/steps/forevermodule.h"
#include "flow/window/MainWindow.h"
#include "flow/window/ProjectFiles.h"
#include "flow/window/Startup.h"
#include "flow/window/TQToolBar.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QDoubleValidator>
#include <QIntValidator>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <algorithm>

using namespace flow;
using namespace nerivo_driver;
using namespace every_dialog;

namespace {

const char *const kSweepVariable = "NV_DIALOG_SWEEP";

// --- the child: the program's start-up with the hand on it ------------------------------------

// An element with its attributes in name order and its children, as one line; the place is
// left out, which the layout gives after an edit.
QString canonical(const QDomElement &element)
{
    QStringList attributes;
    const QDomNamedNodeMap map = element.attributes();
    for (int i = 0; i < map.count(); ++i) {
        const QDomAttr attribute = map.item(i).toAttr();
        if (attribute.name() != QLatin1String("x") && attribute.name() != QLatin1String("y"))
            attributes << QStringLiteral("%1=\"%2\"").arg(attribute.name(), attribute.value());
    }
    attributes.sort();
    QString text = QStringLiteral("<%1 %2>").arg(element.tagName(), attributes.join(QLatin1Char(' ')));
    for (QDomElement child = element.firstChildElement(); !child.isNull(); child = child.nextSiblingElement())
        text += canonical(child);
    return text + QStringLiteral("</%1>").arg(element.tagName());
}

// The step's own element with what it holds; the steps after it, which it writes as its
// siblings, left out.
QString elementText(supermodule *step)
{
    QDomDocument doc;
    QDomElement parent = doc.createElement(QStringLiteral("basenode"));
    doc.appendChild(parent);
    step->saveElement(parent, doc);
    return canonical(parent.firstChildElement());
}

enum class Press { Cancel, Ok };

// The fields of the dialog that show what their own range does not hold: a number its number
// range refuses, a list that shows no entry. Fields the dialog has switched off (a value taken
// from a variable) and lists it hides are left alone, and so are the fields of a pattern (a
// fraction a whole-number field shows as the file holds it).
QStringList outOfRange(QWidget *dialog)
{
    QStringList fields;
    for (QLineEdit *edit : dialog->findChildren<QLineEdit *>()) {
        const QValidator *range = edit->validator();
        if (!edit->isVisible() || !edit->isEnabled() ||
            !(qobject_cast<const QIntValidator *>(range) || qobject_cast<const QDoubleValidator *>(range)))
            continue;
        QString text = edit->text();
        int position = 0;
        if (range->validate(text, position) != QValidator::Acceptable)
            fields << QStringLiteral("%1 shows %2").arg(edit->objectName(), edit->text());
    }
    for (QComboBox *list : dialog->findChildren<QComboBox *>())
        if (list->isVisible() && list->currentIndex() < 0)
            fields << QStringLiteral("%1 shows no entry").arg(list->objectName());
    return fields;
}

// Opens the step's dialog as a pupil does and presses Cancel or OK once it is up (each click
// after the poll, since it may run a box of its own). A box that OK brings is said and
// answered; a dialog still up after OK is then cancelled, and any other window it opens is
// said and closed. What happened, empty when the press closed the dialog.
QString openAndPress(MainWindow &window, supermodule *step, Press press, bool *opened)
{
    QWidget *dialog = nullptr;
    bool pressedOk = false;
    int pollsSinceOk = 0;
    QStringList happened;
    auto buttonOf = [](QWidget *widget, const char *name) {
        return widget->findChild<QPushButton *>(QLatin1String(name));
    };
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible())
            return;
        if (!dialog) {
            dialog = modal;
            const QStringList fields = outOfRange(dialog);
            if (!fields.isEmpty())
                happened << QStringLiteral("out of range: %1").arg(fields.join(QStringLiteral(", ")));
            QPushButton *button = buttonOf(dialog, press == Press::Ok ? "okButton" : "cancelButton");
            if (!button) {
                happened << QStringLiteral("a %1 without its buttons").arg(modal->metaObject()->className());
                modal->close();
                return;
            }
            pressedOk = press == Press::Ok;
            drive::clickLater(button);
            return;
        }
        if (auto *box = qobject_cast<QMessageBox *>(modal)) {
            happened << QStringLiteral("box \"%1\"").arg(box->text());
            drive::clickLater(box->buttons().first());
            return;
        }
        if (modal != dialog) {
            happened << QStringLiteral("a %1 came up").arg(modal->metaObject()->className());
            modal->close();
            return;
        }
        if (pressedOk && ++pollsSinceOk > 5) {
            happened << QStringLiteral("OK left it open");
            drive::clickLater(buttonOf(dialog, "cancelButton"));
            pressedOk = false;
        }
    });
    poll.start(20);
    doubleRelease(window, step);
    // The dialog runs inside the second release; nothing is left up once it returns.
    *opened = dialog != nullptr;
    return happened.join(QStringLiteral(", "));
}

// One pass over every step of every program, each dialog opened and pressed; every step the
// press changed, and every field shown out of its range, is said. Whether there was neither.
bool pressEverywhere(MainWindow &window, Press press, const char *pass)
{
    bool kept = true;
    forEachStepWithADialog(window, [&](supermodule *step) {
        const QString before = elementText(step);
        bool opened = false;
        const QString happened = openAndPress(window, step, press, &opened);
        if (!opened)
            say(QStringLiteral("%1: %2 opened no dialog").arg(QLatin1String(pass), stepName(step)));
        if (!happened.isEmpty())
            say(QStringLiteral("%1: %2: %3").arg(QLatin1String(pass), stepName(step), happened));
        if (happened.contains(QLatin1String("out of range")))
            kept = false;
        const QString after = elementText(step);
        if (after != before) {
            say(QStringLiteral("%1: %2 changed\n  was %3\n  now %4").arg(QLatin1String(pass), stepName(step), before, after));
            kept = false;
        }
        // The step's own texts, as the code panel and the download ask for them.
        step->getCCode();
        step->getPythonCode();
    });
    return kept;
}

void sweep(MainWindow &window)
{
    say(QStringLiteral("opened %1").arg(window.fileName()));
    // Cancel changes nothing; OK stores what the dialog shows, which it shows again as it is.
    const bool cancelKept = pressEverywhere(window, Press::Cancel, "cancel");
    say(QStringLiteral("modified after cancel: %1").arg(programModel().projectModified ? "yes" : "no"));
    pressEverywhere(window, Press::Ok, "ok");
    const bool okKept = pressEverywhere(window, Press::Ok, "ok again");
    sayProgramText();
    ModalDriver driver;
    driver.add(chooseFile(qEnvironmentVariable("NV_DRIVE_FILE")));
    window.projectFiles()->OnSaveAsFile();
    say(QStringLiteral("saved as %1").arg(window.projectFiles()->fileName()));
    finish(driver, cancelKept && okKept ? 0 : 5);
}

void actWhenShown()
{
    MainWindow *window = mainWindowInstance;
    if (!window || !window->isVisible() || QApplication::activeModalWidget()) {
        QTimer::singleShot(100, actWhenShown);
        return;
    }
    sweep(*window);
}

void startHand()
{
    QTimer::singleShot(0, actWhenShown);
}

// --- the parent: the charts, and the child's run of each ----------------------------------------

struct Run
{
    int exitCode = -1;
    QString out;
    QString err;
    // What the child said, then the sanitizer's finding (its first lines) and the end of its
    // error output.
    QString report() const
    {
        const int finding = err.indexOf(QRegularExpression(QStringLiteral("runtime error|ERROR: AddressSanitizer")));
        return out + (finding < 0 ? QString() : err.mid(qMax(0, err.lastIndexOf('\n', finding)), 3000) + "\n...\n") +
               err.right(2000);
    }
};

} // namespace

class TestNerivoDialogs : public QObject
{
    Q_OBJECT
private:
    QTemporaryDir home;
    QByteArray savedXml;

    Run runChild(const QString &chart, const QString &saveAs, const QString &locale)
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("HOME", home.path());
        env.insert("XDG_CONFIG_HOME", home.path() + "/config");
        env.insert("XDG_DATA_HOME", home.path() + "/data");
        env.insert("QT_QPA_PLATFORM", "offscreen");
        env.insert("LANG", locale);
        env.insert("LC_ALL", locale);
        env.insert(kSweepVariable, "1");
        env.insert("NV_DRIVE_FILE", saveAs);
        Run run;
        QProcess child;
        child.setProcessEnvironment(env);
        child.start(QCoreApplication::applicationFilePath(), {chart});
        if (!child.waitForFinished(600000)) {
            child.kill();
            child.waitForFinished(5000);
        }
        run.exitCode = child.exitStatus() == QProcess::NormalExit ? child.exitCode() : -1;
        run.out = QString::fromUtf8(child.readAllStandardOutput());
        run.err = QString::fromUtf8(child.readAllStandardError());
        return run;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(home.isValid());
        installStepClasses();
        buildModuleTypeTables();
        buildVariableTables();
        TQProgramView view;
        const every_step_chart::Chart chart = every_step_chart::build(view, QStringLiteral("sweep"));
        QVERIFY(chart.speakerId != 0);
        savedXml = chart.xml;
    }

    void everyDialogHoldsTheChartsNumbers_data()
    {
        QTest::addColumn<QString>("numbers");
        QTest::addColumn<QString>("locale");
        // As the program saved them.
        QTest::newRow("as saved") << QString() << "zh_CN.UTF-8";
        QTest::newRow("int max") << "2147483647" << "zh_CN.UTF-8";
        QTest::newRow("int min") << "-2147483648" << "en_US.UTF-8";
        QTest::newRow("past the float range") << "3.4e39" << "zh_CN.UTF-8";
        QTest::newRow("past the negative float range") << "-3.4e39" << "en_US.UTF-8";
    }

    void everyDialogHoldsTheChartsNumbers()
    {
        QFETCH(QString, numbers);
        QFETCH(QString, locale);
        const QByteArray unchecked = every_step_chart::withoutChecksum(savedXml);
        const QByteArray xml = numbers.isEmpty() ? savedXml : every_step_chart::numbersAt(unchecked, numbers);
        const QString chart = home.path() + "/chart.kqf";
        const QString saved = home.path() + "/saved.kqf";
        QFile::remove(saved);
        {
            QFile file(chart);
            QVERIFY(file.open(QIODevice::WriteOnly));
            QCOMPARE(file.write(xml), qint64(xml.size()));
        }
        const Run run = runChild(chart, saved, locale);
        // What the dialogs did besides closing (a refused OK and its box), for the log.
        for (const QString &line : run.out.split(QLatin1Char('\n')))
            if (line.startsWith("cancel: ") || line.startsWith("ok: ") || line.startsWith("ok again: "))
                qInfo().noquote() << line;
        QVERIFY2(run.exitCode == 0, qPrintable(run.report()));
        QVERIFY2(run.out.contains("opened " + chart), qPrintable(run.out));
        QVERIFY2(!run.out.contains("opened no dialog"), qPrintable(run.out));
        QVERIFY2(!run.out.contains("out of range"), qPrintable(run.out));
        QVERIFY2(run.out.contains("modified after cancel: no"), qPrintable(run.out));
        QVERIFY2(run.out.contains("saved as " + saved), qPrintable(run.out));
        QVERIFY2(run.out.contains("0 modal dialogs unexpected, none left"), qPrintable(run.out));
        QVERIFY(QFile::exists(saved));
    }
};

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsSet(kSweepVariable)) {
        qAddPreRoutine(startHand);
        return runNerivo(argc, argv);
    }
    QApplication app(argc, argv);
    TestNerivoDialogs test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "test_nerivo_dialogs.moc"
