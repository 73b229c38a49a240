// The frame every step dialog shares, with a small dialog class of its own: places of the
// buttons by size, title colours by step family, Return, Escape and the close button, and
// dragging only while a button is held.
#include "flow/dialogs/DialogStyles.h"
#include "flow/dialogs/superdialog.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QTest>
#include <QTimer>

using namespace flow;

namespace {

// The least dialog class: one check box whose state OK takes.
class TickDialog : public superdialog
{
public:
    // The tests read sizes and places straight after construction, without showing the dialog, so
    // the background, the frame and the widgets must all be set here. The button is asked for only
    // once setupFrame() has run.
    TickDialog(int typeId, DialogBackground background) : superdialog(typeId)
    {
        setBackground(background);
        setupFrame();
        box = new QCheckBox(QStringLiteral("tick"), this);
        box->setGeometry(100, 100, 80, 20);
        combo = new QComboBox(this);
        combo->setGeometry(100, 140, 80, 24);
        combo->addItems({QStringLiteral("a"), QStringLiteral("b")});
        connect(okButton(), &QPushButton::clicked, this, &TickDialog::OnOK);
    }
    // Counts its runs so that a press delivered twice shows up as 2. The box is read before
    // accept(), which ends exec() with 1.
    void OnOK() override
    {
        ++okRuns;
        ticked = box->isChecked();
        accept();
    }
    QCheckBox *box;
    QComboBox *combo;
    int okRuns = 0;
    // Stays false until OnOK runs, so a cancelled dialog reports false even when its box was
    // ticked.
    bool ticked = false;
};

} // namespace

// The slots share no state: each one that needs a dialog builds its own TickDialog on the stack.
// QTest runs a slot once for each row that the slot with the same name and "_data" adds.
class TestSuperDialog : public QObject
{
    Q_OBJECT
private slots:
    // The expected places follow one pattern: the buttons start 71 px above the lower edge (286 -
    // 71 = 215), and the pair, 90 + 60 + 90 = 240 px wide, is centred. A width of 480 gives x =
    // 120 and 270, a width of 540 gives 150 and 300.
    void buttonsStandBySize_data()
    {
        QTest::addColumn<int>("background");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QPoint>("ok");
        QTest::addColumn<QPoint>("cancel");
        QTest::newRow("286") << int(DialogBackground::Panel286) << QSize(480, 286) << QPoint(120, 215) << QPoint(270, 215);
        QTest::newRow("390") << int(DialogBackground::Panel390) << QSize(480, 390) << QPoint(120, 319) << QPoint(270, 319);
        QTest::newRow("452") << int(DialogBackground::Panel452) << QSize(480, 452) << QPoint(120, 381) << QPoint(270, 381);
        QTest::newRow("534") << int(DialogBackground::Panel534) << QSize(480, 534) << QPoint(120, 463) << QPoint(270, 463);
        QTest::newRow("wide") << int(DialogBackground::Wide534) << QSize(540, 534) << QPoint(150, 463) << QPoint(300, 463);
    }
    void buttonsStandBySize()
    {
        QFETCH(int, background);
        QFETCH(QSize, size);
        QFETCH(QPoint, ok);
        QFETCH(QPoint, cancel);
        TickDialog dialog(200, DialogBackground(background));
        QCOMPARE(dialog.size(), size);
        QCOMPARE(dialog.okButton()->geometry(), QRect(ok, QSize(90, 30)));
        QCOMPARE(dialog.cancelButton()->geometry(), QRect(cancel, QSize(90, 30)));
        // The close button sits at the right end of the title bar and ends where the title label
        // ends: at width 480 it spans 425 to 465, and the label spans 15 to 465.
        QCOMPARE(dialog.closeButton()->geometry(), QRect(size.width() - 55, 9, 40, 30));
        QCOMPARE(dialog.titleLabel()->geometry(), QRect(15, 9, size.width() - 30, 30));
        QCOMPARE(dialog.iconLabel()->geometry(), QRect(25, 49, 40, 40));
        // Qt's dialogs press their default button on Return, which the Return rows of
        // keysAndButtons() depend on.
        QVERIFY(dialog.okButton()->isDefault());
        QVERIFY(dialog.windowFlags() & Qt::FramelessWindowHint);
        QVERIFY(dialog.testAttribute(Qt::WA_TranslucentBackground));
    }

    // The type numbers probe the edges of the ranges: 215 has a colour and 216 none, 812 has one
    // and 813 none. 607 and 614 are gaps between coloured neighbours, and 433 has a shade of its
    // own although 403 lies in the same hundred.
    void titleColourFollowsFamily_data()
    {
        QTest::addColumn<int>("typeId");
        QTest::addColumn<QString>("colour");
        QTest::newRow("motion") << 100 << "rgb(255, 104, 129)";
        QTest::newRow("brightness") << 200 << "rgb(144, 125, 233)";
        QTest::newRow("recorder") << 215 << "rgb(144, 125, 233)";
        QTest::newRow("past sensors") << 216 << "";
        QTest::newRow("control") << 305 << "rgb(255, 187, 59)";
        QTest::newRow("task") << 403 << "rgb(0, 215, 207)";
        QTest::newRow("sub-program") << 433 << "rgb(0, 204, 197)";
        QTest::newRow("data") << 503 << "rgb(75, 217, 126)";
        QTest::newRow("advanced") << 606 << "rgb(91, 166, 255)";
        QTest::newRow("column break") << 607 << "";
        QTest::newRow("after the break") << 608 << "rgb(91, 166, 255)";
        QTest::newRow("614") << 614 << "";
        QTest::newRow("615") << 615 << "rgb(91, 166, 255)";
        QTest::newRow("patrol") << 707 << "rgb(255, 150, 104)";
        QTest::newRow("AI first") << 800 << "rgb(65, 205, 240)";
        QTest::newRow("AI last") << 812 << "rgb(65, 205, 240)";
        QTest::newRow("past AI") << 813 << "";
    }
    void titleColourFollowsFamily()
    {
        QFETCH(int, typeId);
        QFETCH(QString, colour);
        TickDialog dialog(typeId, DialogBackground::Panel286);
        const QString style = dialog.titleLabel()->styleSheet();
        // A row without a colour demands that the title has no style sheet at all. The other rows
        // only look for the background rule, so further rules in the sheet do not matter.
        if (colour.isEmpty())
            QVERIFY2(style.isEmpty(), qPrintable(style));
        else
            QVERIFY2(style.contains(QStringLiteral("background-color:") + colour), qPrintable(style));
    }

    void titleAndIcon()
    {
        TickDialog dialog(200, DialogBackground::Panel390);
        dialog.setTitle(QStringLiteral("亮度"));
        dialog.setIcon(QStringLiteral(":/huanjingguang40x40.png"));
        // The title label gets four leading spaces that the window title does not, so the two
        // texts must be compared separately.
        QCOMPARE(dialog.titleLabel()->text(), QStringLiteral("    亮度"));
        QCOMPARE(dialog.titleLabel()->font().pixelSize(), 16);
        QCOMPARE(dialog.windowTitle(), QStringLiteral("亮度"));
        QCOMPARE(dialog.iconPath(), QStringLiteral(":/huanjingguang40x40.png"));
    }

    // Return on a check box or a closed drop-down runs OK once; Escape, Cancel and the close
    // button end the run with 0 and OK never runs.
    void keysAndButtons_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<int>("result");
        QTest::addColumn<int>("okRuns");
        QTest::newRow("return on check box") << "return-box" << 1 << 1;
        QTest::newRow("return on combo") << "return-combo" << 1 << 1;
        QTest::newRow("escape") << "escape" << 0 << 0;
        QTest::newRow("close button") << "close" << 0 << 0;
        QTest::newRow("cancel") << "cancel" << 0 << 0;
        QTest::newRow("ok") << "ok" << 1 << 1;
    }
    // exec() blocks until the dialog ends, so the action is queued beforehand with a zero timer
    // and runs inside the dialog's own event loop. The lambda may hold references to the locals
    // because exec() returns only after the dialog has been ended.
    void keysAndButtons()
    {
        QFETCH(QString, how);
        QFETCH(int, result);
        QFETCH(int, okRuns);
        TickDialog dialog(200, DialogBackground::Panel390);
        QTimer::singleShot(0, &dialog, [&] {
            // The cast gives both branches of the conditional a common pointer type. Only the
            // "return-combo" row uses the drop-down; the other rows put the focus on the check
            // box.
            QWidget *focus = how == "return-combo" ? static_cast<QWidget *>(dialog.combo) : dialog.box;
            focus->setFocus();
            // The box is ticked in every row, so a false `ticked` afterwards means that OK did not
            // take the state, not that there was nothing to take.
            dialog.box->setChecked(true);
            if (how.startsWith("return"))
                QTest::keyClick(focus, Qt::Key_Return);
            else if (how == "escape")
                QTest::keyClick(focus, Qt::Key_Escape);
            else if (how == "close")
                dialog.closeButton()->click();
            else if (how == "cancel")
                dialog.cancelButton()->click();
            else
                dialog.okButton()->click();
            if (dialog.isVisible())
                dialog.reject(); // never hang the run
        });
        QCOMPARE(dialog.exec(), result);
        QCOMPARE(dialog.okRuns, okRuns);
        // Ties the taken state to the run of OnOK: true after exactly one run, false when it never
        // ran.
        QCOMPARE(dialog.ticked, okRuns == 1);
    }

    void dragsOnlyWhilePressed()
    {
        TickDialog dialog(200, DialogBackground::Panel286);
        dialog.move(100, 100);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        // Read only after the window is exposed, because a window manager may place it somewhere
        // other than the requested 100,100.
        const QPoint start = dialog.pos();
        // Sends a mouse event straight to the dialog, so its effect can be checked on the next
        // line. A move carries no button of its own, as Qt expects, and `buttons` tells which are
        // held. The global point is worked out from where the dialog stands at that moment.
        auto send = [&](QEvent::Type type, QPoint local, Qt::MouseButtons buttons) {
            QMouseEvent event(type, local, dialog.mapToGlobal(local), type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                              buttons, Qt::NoModifier);
            QApplication::sendEvent(&dialog, &event);
        };
        // Two moves are sent because the first could only set a starting point; a dialog that
        // dragged without a button would jump at the second.
        send(QEvent::MouseMove, QPoint(200, 150), Qt::NoButton);
        send(QEvent::MouseMove, QPoint(230, 170), Qt::NoButton);
        QCOMPARE(dialog.pos(), start);
        send(QEvent::MouseButtonPress, QPoint(200, 150), Qt::LeftButton);
        // The pointer goes from 200,150 to 230,170 while the dialog still stands at `start`, so
        // the dialog must follow by exactly 30,20.
        send(QEvent::MouseMove, QPoint(230, 170), Qt::LeftButton);
        QCOMPARE(dialog.pos(), start + QPoint(30, 20));
        send(QEvent::MouseButtonRelease, QPoint(230, 170), Qt::NoButton);
        // Taken after the release, so the check covers just the move that comes with no button
        // held.
        const QPoint released = dialog.pos();
        send(QEvent::MouseMove, QPoint(260, 200), Qt::NoButton);
        QCOMPARE(dialog.pos(), released);
    }

    // An exclusive group keeps its checked button for an unknown id; a free group gives up the
    // old one.
    void selectGroupButtonFollowsTheGroup()
    {
        // The holder owns the check boxes, as a button group does not own its buttons. Declared
        // first, it is destroyed after both groups.
        QWidget holder;
        QButtonGroup exclusive;
        QButtonGroup free;
        free.setExclusive(false);
        for (int i = 0; i < 3; ++i) {
            auto *a = new QCheckBox(&holder);
            exclusive.addButton(a, i);
            auto *b = new QCheckBox(&holder);
            free.addButton(b, i);
        }
        QCOMPARE(selectGroupButton(&exclusive, 1), exclusive.button(1));
        QCOMPARE(exclusive.checkedId(), 1);
        // No button has the id 7, so the result is null and button 1 stays checked.
        QCOMPARE(selectGroupButton(&exclusive, 7), nullptr);
        QCOMPARE(exclusive.checkedId(), 1);
        QCOMPARE(selectGroupButton(&exclusive, 2), exclusive.button(2));
        QVERIFY(!exclusive.button(1)->isChecked());

        free.button(0)->setChecked(true);
        // Qt leaves button 0 checked in a group that is not exclusive, so selectGroupButton() has
        // to uncheck it itself.
        selectGroupButton(&free, 2);
        QVERIFY(!free.button(0)->isChecked());
        QVERIFY(free.button(2)->isChecked());
    }
};

// The object has no parent, so whoever calls this must delete it.
QObject *makeSuperDialogTest()
{
    return new TestSuperDialog;
}

#include "test_superdialog.moc"
