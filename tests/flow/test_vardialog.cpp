// The variable chooser with its real widgets: layout, which types may be chosen, the marker
// and the result of OK and Cancel.
#include "flow/core/VariableDatabase.h"
#include "flow/core/varButton.h"
#include "flow/core/varDialog.h"

#include <QApplication>
#include <QHelpEvent>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolTip>

using namespace flow;

namespace {
// Finds the tiles at any depth, disabled ones included. layout() relies on the order of this list
// matching kVariableTypes.
QList<varButton *> typeButtons(varDialog &dialog)
{
    return dialog.findChildren<varButton *>();
}

// Compares the whole flag rather than testing bits, so a combined mask finds nothing. Returns null
// when no tile has the flag.
varButton *typeButton(varDialog &dialog, int flag)
{
    for (varButton *button : typeButtons(dialog))
        if (button->varType() == flag)
            return button;
    return nullptr;
}

QPushButton *nameButton(varDialog &dialog, int i)
{
    return dialog.findChild<QPushButton *>(QStringLiteral("nameButton%1").arg(i));
}

QLabel *marker(varDialog &dialog)
{
    return dialog.findChild<QLabel *>(QStringLiteral("selectionMarker"));
}

// Where the marker must lie to be centred on the button. A marker 40 px wide on a name button 140
// px wide at x = 81 would start at 81 + 50 = 131. Both positions are relative to the parent, so
// this holds only while marker and button share one.
QRect centredOn(const QWidget *button, const QWidget *marker)
{
    const QSize d = button->size() - marker->size();
    return QRect(button->pos() + QPoint(d.width() / 2, d.height() / 2), marker->size());
}

// Presses a dialog button once the dialog's own event loop runs.
void clickWhenShown(varDialog &dialog, const char *name)
{
    // Must be called before exec(), which blocks. The lambda keeps the bare `name` pointer, so the
    // string has to outlive the timer; the callers pass literals. With the dialog as context, the
    // click is dropped if the dialog is destroyed first.
    QTimer::singleShot(0, &dialog, [&dialog, name] {
        QTest::mouseClick(dialog.findChild<QPushButton *>(QString::fromLatin1(name)), Qt::LeftButton);
    });
}
} // namespace

class TestVarDialog : public QObject
{
    Q_OBJECT
private slots:
    // QTest runs this once before the other slots, so the tables are built before the first
    // varDialog is made.
    void initTestCase() { buildVariableTables(); }

    // A type tile's tool tip shows the type's name in dark text on a light, opaque ground.
    void typeTilesShowTheirNames()
    {
        varDialog dialog(nullptr, 0, kIntegerVariable, kUsualVariableMask);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        varButton *tile = typeButton(dialog, kFloatVariable);
        QVERIFY(tile);
        QCOMPARE(tile->toolTip(), variableTypeInfo(kFloatVariable).name);
        // Asks for the tool tip directly instead of resting the mouse on the tile and waiting for
        // the hover delay.
        QHelpEvent hover(QEvent::ToolTip, tile->rect().center(), tile->mapToGlobal(tile->rect().center()));
        QApplication::sendEvent(tile, &hover);
        QLabel *tip = nullptr;
        // Qt shows tool tips in a private top-level label class, so it can be found only by its
        // class name among the top-level widgets. The wait keeps the event loop running until the
        // label is visible.
        QVERIFY(QTest::qWaitFor([&tip] {
            for (QWidget *top : QApplication::topLevelWidgets())
                if (top->inherits("QTipLabel") && top->isVisible())
                    tip = qobject_cast<QLabel *>(top);
            return tip != nullptr;
        }));
        QCOMPARE(tip->text(), variableTypeInfo(kFloatVariable).name);
        const QImage shown = tip->grab().toImage();
        // Two pixels from the left edge at half height, where the ground is expected rather than a
        // letter.
        const QColor ground = shown.pixelColor(2, shown.height() / 2);
        QVERIFY2(ground.alpha() == 255 && ground.lightness() > 160, qPrintable(ground.name(QColor::HexArgb)));
        int darkest = 255;
        // The darkest pixel along the middle row stands for the text. It must be below 100, while
        // the ground must be above 160, so the ground itself cannot pass for text.
        for (int x = 0; x < shown.width(); ++x)
            darkest = qMin(darkest, shown.pixelColor(x, shown.height() / 2).lightness());
        QVERIFY2(darkest < 100, qPrintable(QString::number(darkest)));
        QToolTip::hideText();
    }

    void layout()
    {
        varDialog dialog(nullptr, 0, 1, kUsualVariableMask);
        QCOMPARE(dialog.size(), QSize(540, 534));
        const QList<varButton *> types = typeButtons(dialog);
        QCOMPARE(types.size(), 27);
        for (int p = 0; p < types.size(); ++p) {
            QCOMPARE(types.at(p)->varType(), kVariableTypes.at(p).flag);
            // Seven tiles to a row, 56 px apart across and 50 px down: tile 8 is in column 1 of
            // row 1, at 76,60. The 27 tiles fill four rows, the last ending at 10 + 150 + 40 =
            // 200, and 10 px below that give the height of 210 checked next.
            QCOMPARE(types.at(p)->geometry(), QRect(20 + 56 * (p % 7), 10 + 50 * (p / 7), 40, 40));
        }
        QCOMPARE(dialog.findChild<QWidget *>("scrollWidget")->height(), 210);
        for (int i = 0; i < 10; ++i) {
            QPushButton *button = nameButton(dialog, i);
            QVERIFY(button);
            // Two columns of five: name 7 is in column 1 of row 3, at 81 + 236 = 317 and 313 + 102
            // = 415.
            QCOMPARE(button->geometry(), QRect(81 + 236 * (i % 2), 313 + 34 * (i / 2), 140, 24));
        }
        QVERIFY(typeButton(dialog, 0x1)->isSelected());
        QCOMPARE(marker(dialog)->geometry(), centredOn(nameButton(dialog, 0), marker(dialog)));
    }

    void parameterTypeOnlyInSubPrograms()
    {
        varDialog dialog(nullptr, 0, 1, kUsualVariableMask);
        dialog.setSelection(0, 1, kUsualVariableMask, false);
        varButton *parameter = typeButton(dialog, kParameterVariable);
        QVERIFY(!parameter->isEnabled());
        // The disabled button is covered by the "not available" picture.
        QImage cover(":/weiyongbianliang-nol.png");
        // Makes sure the picture was loaded, since the comparisons below would mean nothing
        // against a null image.
        QVERIFY(!cover.isNull());
        const QImage shown = parameter->grab().toImage().convertToFormat(QImage::Format_ARGB32);
        // Both images are brought to the same format so that their pixel values can be compared
        // directly.
        QCOMPARE(shown.pixel(20, 5), cover.convertToFormat(QImage::Format_ARGB32).pixel(20, 5));
        QCOMPARE(shown.pixel(20, 20), cover.convertToFormat(QImage::Format_ARGB32).pixel(20, 20));
        QVERIFY(shown != typeButton(dialog, 0x1)->grab().toImage().convertToFormat(QImage::Format_ARGB32));

        // The mask allows only integers here, so it is the last argument, true inside a
        // sub-program, that enables the parameter type.
        dialog.setSelection(0, 1, 0x1, true);
        QVERIFY(parameter->isEnabled());
        QTest::mouseClick(parameter, Qt::LeftButton);
        int index = -1, type = -1;
        dialog.getSelection(&index, &type);
        QCOMPARE(type, kParameterVariable);
        // This type has four names, so the other six buttons must be hidden. The dialog is never
        // shown, so isVisible() would be false for all ten; isVisibleTo() tells which would appear
        // with it.
        for (int i = 0; i < 10; ++i)
            QCOMPARE(nameButton(dialog, i)->isVisibleTo(&dialog), i < 4);
    }

    void maskChoosesTheTypes_data()
    {
        QTest::addColumn<int>("mask");
        QTest::addColumn<bool>("inSubProgram");
        QTest::addColumn<QList<int>>("enabled");
        QTest::newRow("integers outside") << 0x1 << false << QList<int>{0x1};
        QTest::newRow("integers inside") << 0x1 << true << QList<int>{0x1, kParameterVariable};
        QTest::newRow("integers and remote") << 0x1000001 << false << QList<int>{0x1, 0x1000000};
    }
    void maskChoosesTheTypes()
    {
        QFETCH(int, mask);
        QFETCH(bool, inSubProgram);
        QFETCH(QList<int>, enabled);
        // The dialog starts with the usual mask and setSelection() then replaces it, so the tiles
        // have to be enabled afresh and not just once at construction.
        varDialog dialog(nullptr, 0, 1, kUsualVariableMask);
        dialog.setSelection(0, 1, mask, inSubProgram);
        QList<int> found;
        for (varButton *button : typeButtons(dialog))
            if (button->isEnabled())
                found << button->varType();
        // The tiles come in table order and the rows list their flags by hand, so both lists are
        // sorted before they are compared.
        std::sort(found.begin(), found.end());
        std::sort(enabled.begin(), enabled.end());
        QCOMPARE(found, enabled);
    }

    void changingTypeStartsAtFirstName()
    {
        varDialog dialog(nullptr, 0, 1, kUsualVariableMask);
        dialog.setSelection(6, 1, kUsualVariableMask, false);
        QCOMPARE(marker(dialog)->geometry(), centredOn(nameButton(dialog, 6), marker(dialog)));
        QTest::mouseClick(nameButton(dialog, 3), Qt::LeftButton);
        QCOMPARE(marker(dialog)->geometry(), centredOn(nameButton(dialog, 3), marker(dialog)));

        // The marker stands on name 3 at this point; changing the type must take it back to name 0
        // and not keep the old index.
        QTest::mouseClick(typeButton(dialog, 0x8000), Qt::LeftButton);
        QCOMPARE(marker(dialog)->geometry(), centredOn(nameButton(dialog, 0), marker(dialog)));
        QVERIFY(typeButton(dialog, 0x8000)->isSelected());
        QVERIFY(!typeButton(dialog, 0x1)->isSelected());
        QCOMPARE(nameButton(dialog, 2)->text(), QString::fromUtf8("随机数变量三"));

        clickWhenShown(dialog, "pushButton_OK");
        QCOMPARE(dialog.exec(), 1);
        // Started at -1, which is no valid index, so a getSelection() that wrote nothing would be
        // noticed.
        int index = -1, type = -1;
        dialog.getSelection(&index, &type);
        QCOMPARE(index, 0);
        QCOMPARE(type, 0x8000);
    }

    // A disabled type cannot be chosen by a click.
    void disabledTypeIgnoresClicks()
    {
        varDialog dialog(nullptr, 0, 1, 0x1);
        // Starts at index 2 rather than 0, so a click that wrongly changed the type and reset the
        // name would show in both values.
        dialog.setSelection(2, 1, 0x1, false);
        QTest::mouseClick(typeButton(dialog, 0x8000), Qt::LeftButton);
        int index = -1, type = -1;
        dialog.getSelection(&index, &type);
        QCOMPARE(type, 1);
        QCOMPARE(index, 2);
    }

    void cancelReturnsZero()
    {
        varDialog dialog(nullptr, 0, 1, kUsualVariableMask);
        clickWhenShown(dialog, "pushButton_cancel");
        QCOMPARE(dialog.exec(), 0);
    }

    // A name the type does not have puts the choice on its first name.
    void indexOutsideTheNames()
    {
        // The dialog has ten name buttons, 0 to 9, so 12 lies outside them and the choice falls
        // back to 0.
        varDialog dialog(nullptr, 12, 1, kUsualVariableMask);
        int index = -1, type = -1;
        dialog.getSelection(&index, &type);
        QCOMPARE(index, 0);
        // Index 7 is within the ten buttons, but the parameter type has only four names, so the
        // limit must come from the type and not from the number of buttons.
        dialog.setSelection(7, kParameterVariable, 0x1, true);
        dialog.getSelection(&index, &type);
        QCOMPARE(index, 0);
        QCOMPARE(marker(dialog)->geometry(), centredOn(nameButton(dialog, 0), marker(dialog)));
    }
};

// Hands over a new object without a parent, so the caller has to delete it.
QObject *makeVarDialogTest()
{
    return new TestVarDialog;
}

#include "test_vardialog.moc"
