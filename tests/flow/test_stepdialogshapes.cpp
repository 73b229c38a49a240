// Every step's dialog as a pupil sees it on an X desktop without a compositing manager (Xvfb at
// 1366x768 with openbox; run by stepdialogshapes_xvfb.sh): a chart of every step kind, written by
// the program's own writer, is opened by a child of this test program through the program's own
// start-up, and each step's dialog is opened by two releases on the step. There the dialog is an
// opaque window shaped from what it draws: once it is on the screen, everything it draws (its
// panel, border, title bar, buttons and fields) lies inside its shape, its corners let the
// desktop through, and the screen shows nothing of it black that it does not draw black itself.
// In English and in Chinese, every caption, box and list shows its words whole.
#include "../window/XScreenPlace.h"
#include "EveryDialogWalk.h"
#include "EveryStepChart.h"
#include "NerivoHand.h"
#include "StepDialogDriving.h"

#include "flow/canvas/StepKinds.h"
#include "flow/core/VariableDatabase.h"
#include "flow/steps/StepClasses.h"
#include "flow/steps/forevermodule.h"
#include "flow/window/MainWindow.h"
#include "flow/window/Startup.h"
#include "flow/window/TQToolBar.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTextDocument>
#include <QWindow>

#include <algorithm>
#include <xcb/xcb.h>

using namespace flow;
using namespace nerivo_driver;
using namespace every_dialog;

namespace {

const char *const kLookVariable = "NV_DIALOG_SHAPES";

// --- the child: the program's start-up with the hand on it ------------------------------------

// A widget of the dialog as the report names it.
QString widgetName(QWidget *widget)
{
    QString text;
    if (auto *button = qobject_cast<QAbstractButton *>(widget))
        text = button->text();
    else if (auto *label = qobject_cast<QLabel *>(widget))
        text = label->text();
    return QStringLiteral("%1 %2 \"%3\"")
        .arg(QLatin1String(widget->metaObject()->className()), widget->objectName(), text.left(30));
}

// The part of the widget that shows, in the dialog's coordinates: its rectangle cut by each
// widget it lies in.
QRect shownPart(QWidget *widget, QWidget *dialog)
{
    QRect part(widget->mapTo(dialog, QPoint(0, 0)), widget->size());
    for (QWidget *outer = widget->parentWidget(); outer && outer != dialog; outer = outer->parentWidget())
        part &= QRect(outer->mapTo(dialog, QPoint(0, 0)), outer->size());
    return part & dialog->rect();
}

// The dialog's words that do not fit the widget showing them: a caption wider than its label,
// a check box or radio button whose box and word need more than it has, a list whose widest
// entry it cannot show whole.
QStringList clippedTexts(QWidget *dialog)
{
    QStringList clipped;
    for (QWidget *widget : dialog->findChildren<QWidget *>()) {
        if (!widget->isVisibleTo(dialog))
            continue;
        int needed = 0;
        int room = 0;
        if (auto *label = qobject_cast<QLabel *>(widget)) {
            if (label->text().isEmpty() || label->wordWrap() || Qt::mightBeRichText(label->text()))
                continue;
            // A mnemonic's ampersand is not drawn.
            QString shown = label->text();
            shown.remove(QRegularExpression(QStringLiteral("&(?!&)")));
            needed = label->fontMetrics().horizontalAdvance(shown);
            room = label->contentsRect().width() - 2 * label->margin();
        } else if (qobject_cast<QCheckBox *>(widget) || qobject_cast<QRadioButton *>(widget)) {
            auto *button = static_cast<QAbstractButton *>(widget);
            if (button->text().isEmpty())
                continue;
            needed = button->sizeHint().width();
            room = button->width();
        } else if (auto *list = qobject_cast<QComboBox *>(widget)) {
            // Its widest entry, with the drop-down button and the padding its style gives it.
            if (list->count() == 0)
                continue;
            needed = list->sizeHint().width();
            room = list->width();
        } else {
            continue;
        }
        // A size hint holds a pixel or two to spare.
        if (needed > room + 2)
            clipped << QStringLiteral("%1 needs %2 px, has %3").arg(widgetName(widget)).arg(needed).arg(room);
    }
    return clipped;
}

// What is wrong with the dialog on the screen; empty when nothing is. The shot of it, with the
// desktop round it, goes into `shot`.
QStringList lookAt(QWidget *dialog, QImage *shot)
{
    QStringList faults;
    const QRegion shape = dialog->mask();
    if (shape.isEmpty())
        return {QStringLiteral("not shaped (drawn as a whole rectangle)")};
    // What the dialog draws now, on nothing: its panel and its widgets.
    QImage drawn(dialog->size(), QImage::Format_ARGB32_Premultiplied);
    drawn.fill(Qt::transparent);
    dialog->render(&drawn, QPoint(), QRegion(), QWidget::DrawChildren);
    int outside = 0;
    QRect outsideBox;
    for (int y = 0; y < drawn.height(); ++y)
        for (int x = 0; x < drawn.width(); ++x)
            if (qAlpha(drawn.pixel(x, y)) >= 128 && !shape.contains(QPoint(x, y))) {
                ++outside;
                outsideBox |= QRect(x, y, 1, 1);
            }
    if (outside)
        faults << QStringLiteral("%1 drawn pixels outside the shape, within (%2,%3 %4x%5)")
                      .arg(outside)
                      .arg(outsideBox.x())
                      .arg(outsideBox.y())
                      .arg(outsideBox.width())
                      .arg(outsideBox.height());
    for (QWidget *widget : dialog->findChildren<QWidget *>()) {
        // A plain container draws nothing of its own: what it holds is looked at.
        if (!widget->isVisibleTo(dialog) || widget->isWindow() || widget->metaObject() == &QWidget::staticMetaObject)
            continue;
        const QRect part = shownPart(widget, dialog);
        if (!part.isEmpty() && !QRegion(part).subtracted(shape).isEmpty())
            faults << QStringLiteral("%1 cut by the shape").arg(widgetName(widget));
    }
    const QRect local = dialog->rect();
    for (const QPoint &corner : {local.topLeft(), local.topRight(), local.bottomLeft(), local.bottomRight()})
        if (shape.contains(corner))
            faults << QStringLiteral("corner %1,%2 inside the shape").arg(corner.x()).arg(corner.y());
    // The screen as the X server holds it, where the window manager put the dialog.
    const QPoint place = placeOnScreen(dialog->winId());
    const QImage screen =
        QGuiApplication::primaryScreen()->grabWindow(0).toImage().convertToFormat(QImage::Format_RGB32);
    const QImage own = dialog->grab().toImage().convertToFormat(QImage::Format_RGB32);
    int black = 0;
    QRect blackBox;
    for (int y = 0; y < local.height(); ++y)
        for (int x = 0; x < local.width(); ++x) {
            const QPoint at = place + QPoint(x, y);
            // Outside the shape the desktop shows, black or not.
            if (shape.contains(QPoint(x, y)) && screen.rect().contains(at) && screen.pixel(at) == qRgb(0, 0, 0) &&
                own.pixel(x, y) != qRgb(0, 0, 0)) {
                ++black;
                blackBox |= QRect(x, y, 1, 1);
            }
        }
    if (black)
        faults << QStringLiteral("%1 pixels black on the screen that it does not draw black, within (%2,%3 %4x%5)")
                      .arg(black)
                      .arg(blackBox.x())
                      .arg(blackBox.y())
                      .arg(blackBox.width())
                      .arg(blackBox.height());
    *shot = screen.copy(QRect(place, local.size()).adjusted(-12, -12, 12, 12));
    return faults;
}

// Opens the step's dialog as a pupil does, looks at it once the window manager has placed it
// and it has drawn itself, and presses Cancel. What was wrong, empty when nothing was.
QStringList openAndLook(MainWindow &window, supermodule *step, bool *opened)
{
    QWidget *dialog = nullptr;
    bool looked = false;
    QElapsedTimer since;
    QStringList faults;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible() || looked)
            return;
        if (!dialog)
            dialog = modal;
        if (modal != dialog) {
            faults << QStringLiteral("a %1 came up").arg(QLatin1String(modal->metaObject()->className()));
            modal->close();
            return;
        }
        if (!dialog->windowHandle() || !dialog->windowHandle()->isExposed())
            return;
        if (!since.isValid())
            since.start();
        if (since.elapsed() < 500)
            return;
        looked = true;
        QImage shot;
        faults << lookAt(dialog, &shot);
        for (const QString &text : clippedTexts(dialog))
            faults << QStringLiteral("clipped: %1").arg(text);
        const QString shots = qEnvironmentVariable("KEEP_SHOTS");
        if (!shots.isEmpty())
            shot.save(QDir(shots).filePath(QStringLiteral("dialog-%1.png").arg(step->typeId)));
        auto *cancel = dialog->findChild<QAbstractButton *>(QStringLiteral("cancelButton"));
        if (cancel)
            drive::clickLater(cancel);
        else
            dialog->close();
    });
    poll.start(20);
    doubleRelease(window, step);
    *opened = dialog != nullptr;
    return faults;
}

void lookEverywhere(MainWindow &window)
{
    say(QStringLiteral("opened %1").arg(window.fileName()));
    int dialogs = 0;
    bool whole = true;
    forEachStepWithADialog(window, [&](supermodule *step) {
        bool opened = false;
        const QStringList faults = openAndLook(window, step, &opened);
        if (!opened) {
            say(QStringLiteral("%1 opened no dialog").arg(stepName(step)));
            whole = false;
            return;
        }
        ++dialogs;
        for (const QString &fault : faults)
            say(QStringLiteral("%1: %2").arg(stepName(step), fault));
        whole = whole && faults.isEmpty();
    });
    say(QStringLiteral("looked at %1 dialogs").arg(dialogs));
    QCoreApplication::exit(whole ? 0 : 5);
}

void actWhenShown()
{
    MainWindow *window = mainWindowInstance;
    if (!window || !window->isVisible() || QApplication::activeModalWidget() ||
        !window->windowHandle()->isExposed()) {
        QTimer::singleShot(100, actWhenShown);
        return;
    }
    // A text cursor that blinks would differ between the screen and the dialog's own picture.
    QApplication::setCursorFlashTime(0);
    lookEverywhere(*window);
}

void startHand()
{
    QTimer::singleShot(0, actWhenShown);
}

} // namespace

class TestStepDialogShapes : public QObject
{
    Q_OBJECT
private:
    QTemporaryDir home;
    QByteArray chartXml;

private slots:
    void initTestCase()
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            QSKIP("needs the X platform (run by stepdialogshapes_xvfb.sh)");
        QVERIFY(home.isValid());
        installStepClasses();
        buildModuleTypeTables();
        buildVariableTables();
        TQProgramView view;
        chartXml = every_step_chart::build(view, QStringLiteral("shapes")).xml;
    }

    void everyDialogShowsWholeWithoutACompositor_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::newRow("English") << "en_US.UTF-8";
        QTest::newRow("Chinese") << "zh_CN.UTF-8";
    }
    void everyDialogShowsWholeWithoutACompositor()
    {
        QFETCH(QString, locale);
        const QString chart = home.path() + "/chart.kqf";
        {
            QFile file(chart);
            QVERIFY(file.open(QIODevice::WriteOnly));
            QCOMPARE(file.write(chartXml), qint64(chartXml.size()));
        }
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("HOME", home.path());
        env.insert("XDG_CONFIG_HOME", home.path() + "/config");
        env.insert("XDG_DATA_HOME", home.path() + "/data");
        env.insert("QT_QPA_PLATFORM", "xcb");
        env.insert("LANG", locale);
        env.insert("LC_ALL", locale);
        env.insert("LANGUAGE", locale.left(5));
        env.insert(kLookVariable, "1");
        QProcess child;
        child.setProcessEnvironment(env);
        child.start(QCoreApplication::applicationFilePath(), {chart});
        if (!child.waitForFinished(600000)) {
            child.kill();
            child.waitForFinished(5000);
        }
        const QString out = QString::fromUtf8(child.readAllStandardOutput());
        const QString err = QString::fromUtf8(child.readAllStandardError());
        QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0,
                 qPrintable(out + "\n--- errors\n" + err.right(2000)));
        QVERIFY2(out.contains("opened " + chart), qPrintable(out));
        QVERIFY2(out.contains("looked at"), qPrintable(out));
    }
};

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsSet(kLookVariable)) {
        qAddPreRoutine(startHand);
        return runNerivo(argc, argv);
    }
    QApplication app(argc, argv);
    TestStepDialogShapes test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "test_stepdialogshapes.moc"
