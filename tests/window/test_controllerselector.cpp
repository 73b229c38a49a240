/*
 * Tests the controller picker and the dialog around it. The selector shows one tile for each entry
 * of a shared table, and each list item carries its controller type as data; a current type of 0
 * means that nothing is selected. The dialog tests run exec(), which blocks, so what the user
 * would do is handed to a ModalDriver beforehand. Result and selection are then read after the
 * dialog has ended.
 */
#include "app/window/ControllerDialog.h"
#include "app/window/ControllerSelector.h"
#include "ModalDriver.h"
#include "TestSupport.h"

#include <QLabel>
#include <QListWidget>
#include <QSignalSpy>
#include <QTest>

namespace {
// A real double click arrives as a click followed by a double-click event, so both are sent. The
// item's rectangle is in viewport coordinates, hence the events go to the viewport and not to the
// list itself.
void doubleClickTile(QListWidget *list, int row)
{
    const QRect rect = list->visualItemRect(list->item(row));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, rect.center());
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, rect.center());
}
} // namespace

class TestControllerSelector : public QObject
{
    Q_OBJECT
private slots:
    void entriesAndTiles()
    {
        ControllerSelector selector;
        QCOMPARE(sControllerEntries.size(), 2);
        QCOMPARE(sControllerEntries.at(0)->type, 4);
        QCOMPARE(sControllerEntries.at(0)->name, QStringLiteral("RV 157"));
        QCOMPARE(sControllerEntries.at(1)->type, 16);
        QCOMPARE(sControllerEntries.at(1)->iconPath, QStringLiteral(":/cs_ctrl_icon_nerivo_4.png"));
        QCOMPARE(selector.list->count(), 2);
        const QStringList names{QStringLiteral("RV 157"), QStringLiteral("RV 457")};
        for (int row = 0; row < selector.list->count(); ++row) {
            QListWidgetItem *item = selector.list->item(row);
            QCOMPARE(item->data(ControllerSelector::kTypeRole).toInt(), sControllerEntries.at(row)->type);
            // The name is shown by the label in the tile, so the item itself carries no text that
            // the list would paint as well.
            QVERIFY(item->text().isEmpty());
            QWidget *tile = selector.list->itemWidget(item);
            QVERIFY(tile);
            // The tile covers its item. Letting mouse events through to the list underneath is
            // what makes a click on the tile select the row.
            QVERIFY(tile->testAttribute(Qt::WA_TransparentForMouseEvents));
            QCOMPARE(tile->findChild<QLabel *>(QStringLiteral("ItemWidget_label"))->text(), names.at(row));
        }
        // A second selector reuses the table.
        ControllerSelector again;
        QCOMPARE(sControllerEntries.size(), 2);
    }

    void currentType_data()
    {
        QTest::addColumn<int>("preset");
        QTest::addColumn<int>("current");
        QTest::newRow("nothing chosen") << 0 << 0;
        QTest::newRow("RV 157") << 4 << 4;
        QTest::newRow("RV 457") << 16 << 16;
        // A type without a tile leaves the selector as it was, here with nothing chosen, so 0
        // comes back and not 14.
        QTest::newRow("no tile for 14") << 14 << 0;
    }
    void currentType()
    {
        QFETCH(int, preset);
        QFETCH(int, current);
        ControllerSelector selector;
        QCOMPARE(selector.currentType(), 0);
        selector.setCurrentType(preset);
        QCOMPARE(selector.currentType(), current);
    }

    // An unknown type is ignored and does not clear the selection: after 16 and then 14, the
    // current type is still 16.
    void unknownTypeKeepsTheSelection()
    {
        ControllerSelector selector;
        selector.setCurrentType(16);
        selector.setCurrentType(14);
        QCOMPARE(selector.currentType(), 16);
    }

    void closeButtonStaysInTheCorner_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::newRow("dialog size") << QSize(510, 560);
        QTest::newRow("wider") << QSize(800, 600);
    }
    void closeButtonStaysInTheCorner()
    {
        QFETCH(QSize, size);
        ControllerSelector selector;
        selector.resize(size);
        selector.show();
        // Geometry is read only once the window is up, when the resize has been delivered and the
        // button has been placed.
        QVERIFY(QTest::qWaitForWindowExposed(&selector));
        const QRect button = selector.closeButton->geometry();
        QCOMPARE(button.size(), QSize(34, 34));
        // QRect::right() is the last column inside the rectangle, so one more is taken off. At
        // width 510 the button covers columns 446 to 479, and 510 - 479 - 1 leaves the gap of 30.
        QCOMPARE(selector.width() - button.right() - 1, 30);
        QCOMPARE(button.top(), 20);
    }

    void dialogResults_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<int>("result");
        QTest::addColumn<int>("type");
        QTest::newRow("double click RV 157") << "double click" << int(QDialog::Accepted) << 4;
        QTest::newRow("OK") << "ok" << int(QDialog::Accepted) << 16;
        // The three rejecting rows still report 16, the preset: rejecting doesn't reset the
        // selection, so a caller has to look at the dialog's result before using the type.
        QTest::newRow("Cancel") << "cancel" << int(QDialog::Rejected) << 16;
        QTest::newRow("close button") << "close" << int(QDialog::Rejected) << 16;
        QTest::newRow("Escape") << "escape" << int(QDialog::Rejected) << 16;
    }
    void dialogResults()
    {
        QFETCH(QString, how);
        QFETCH(int, result);
        QFETCH(int, type);
        ControllerDialog dialog;
        QCOMPARE(dialog.size(), QSize(530, 580));
        QVERIFY(dialog.windowFlags() & Qt::FramelessWindowHint);
        // Starts on the tile that isn't double-clicked, so that a result of 4 can only come from
        // the double click.
        dialog.selector->setCurrentType(16);
        ModalDriver driver;
        // The step returns false for any other modal widget and true once it has acted on this
        // dialog. It holds references to local variables, which stay alive because exec() returns
        // before they go out of scope.
        driver.add([&](QWidget *modal) {
            if (modal != &dialog)
                return false;
            if (how == QLatin1String("double click"))
                doubleClickTile(dialog.selector->list, 0);
            else if (how == QLatin1String("ok"))
                QTest::mouseClick(dialog.findChild<QPushButton *>(QStringLiteral("ControllerSelector_ok")), Qt::LeftButton);
            else if (how == QLatin1String("cancel"))
                QTest::mouseClick(dialog.findChild<QPushButton *>(QStringLiteral("ControllerSelector_cancel")), Qt::LeftButton);
            else if (how == QLatin1String("close"))
                QTest::mouseClick(dialog.selector->closeButton, Qt::LeftButton);
            else
                QTest::keyClick(&dialog, Qt::Key_Escape);
            return true;
        });
        QCOMPARE(dialog.exec(), result);
        QCOMPARE(dialog.selector->currentType(), type);
    }
};

QObject *makeControllerSelectorTest()
{
    return new TestControllerSelector;
}

#include "test_controllerselector.moc"
