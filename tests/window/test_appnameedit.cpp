/*
 * Tests the program-name field, which shows either a free text or a list of program slots.
 * Building a field fills the shared map sProgramSlots for the current controller type, so the
 * tests set the type first and build the field after it. The page shown is a separate matter:
 * resetEditMode() picks it from the type, setEditMode() from a number. One table of names is run
 * through both the field and isValidProgramName(), so that the two can't drift apart.
 */
#include "app/window/AppNameEdit.h"
#include "ProgramNameCases.h"
#include "TestSupport.h"
#include "common/ProgramName.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>

using SlotRows = QList<QStringList>;  // key, label, code, index
// Lets a Qt Test column hold these rows. The macro has to stand at global scope, which is why it
// comes before the unnamed namespace.
Q_DECLARE_METATYPE(SlotRows)

namespace {
// Flattens the slot structs into strings that QCOMPARE can compare. Rows come in the map's own
// order, and the lists from slotRows() have to match that order too.
SlotRows rowsOf(const ProgramSlotMap &map)
{
    SlotRows rows;
    for (auto it = map.cbegin(); it != map.cend(); ++it)
        rows << QStringList{it.key(), it->label, it->code, QString::number(it->index)};
    return rows;
}

QStringList itemsOf(const QComboBox *box)
{
    QStringList items;
    for (int i = 0; i < box->count(); ++i)
        items << box->itemText(i);
    return items;
}

// Builds the expected rows, counted from 1: slotRows(2) gives P1, P1, APP_1, 1 and P2, P2, APP_2,
// 2.
SlotRows slotRows(int count)
{
    SlotRows rows;
    for (int i = 1; i <= count; ++i)
        rows << QStringList{QStringLiteral("P%1").arg(i), QStringLiteral("P%1").arg(i),
                            QStringLiteral("APP_%1").arg(i), QString::number(i)};
    return rows;
}
} // namespace

class TestAppNameEdit : public QObject
{
    Q_OBJECT
private slots:
    void cleanupTestCase() { setControllerType(4); }

    void slotListsPerControllerType_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<SlotRows>("rows");
        QTest::addColumn<bool>("slotList");
        QTest::newRow("2: three slots") << 2 << slotRows(3) << true;
        QTest::newRow("16: two slots") << 16 << slotRows(2) << true;
        QTest::newRow("19: six slots") << 19 << slotRows(6) << true;
        // Types 4 and 14 have no builder of their own, yet their map and hidden list still hold
        // three slots; only the page shown differs.
        QTest::newRow("4: free name") << 4 << slotRows(3) << false;
        QTest::newRow("14: free name") << 14 << slotRows(3) << false;
    }
    void slotListsPerControllerType()
    {
        QFETCH(int, type);
        QFETCH(SlotRows, rows);
        QFETCH(bool, slotList);
        setControllerType(type);
        AppNameEdit field(nullptr);
        QCOMPARE(rowsOf(sProgramSlots), rows);
        QStringList keys;
        for (const QStringList &row : rows)
            keys << row.first();
        QCOMPARE(itemsOf(field.slotList()), keys);
        QCOMPARE(field.slotList()->currentText(), QStringLiteral("P1"));
        QCOMPARE(kProgramSlotBuilders.contains(type), slotList);

        QVERIFY(!field.showsSlotList());  // the free name shows until the mode is reset
        field.resetEditMode();
        QCOMPARE(field.showsSlotList(), slotList);
        QCOMPARE(field.text(), slotList ? QStringLiteral("P1") : QStringLiteral("RizI"));
    }

    void buildersFollowTheSlotCodes()
    {
        QCOMPARE(kProgramSlotBuilders.keys(), (QList<int>{2, 16, 19}));
        ProgramSlotMap map;
        // An entry that no builder makes: it has to be gone afterwards, which shows that a builder
        // empties the map before filling it.
        map.insert(QStringLiteral("stale"), AppNameEdit::NameItem_t{});
        kProgramSlotBuilders.value(19)(map);
        QCOMPARE(rowsOf(map), slotRows(6));
        // value() returns a default-constructed builder for a missing key, so that default has to
        // be callable. It must also clear the six rows left by the call before.
        kProgramSlotBuilders.value(7)(map);  // no builder of its own: the three-slot builder
        QCOMPARE(rowsOf(map), slotRows(3));
    }

    // The map is shared by all fields while each combo box keeps its own items. After the second
    // field is built the map holds 3 slots and the first list still 6, so an older list may offer
    // keys the map no longer has.
    void laterFieldRefillsTheMapButNotEarlierLists()
    {
        setControllerType(19);
        AppNameEdit first(nullptr);
        QCOMPARE(sProgramSlots.size(), 6);
        setControllerType(4);
        AppNameEdit second(nullptr);
        QCOMPARE(sProgramSlots.size(), 3);
        QCOMPARE(first.slotList()->count(), 6);
    }

    void freeNameAcceptsOnlySixLettersOrDigits_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");
        QTest::newRow("letters and digits") << "Ab3x9" << "Ab3x9";
        QTest::newRow("six at most") << "abcdefg" << "abcdef";
        // A refused character is dropped alone and typing goes on: of "a_b" the "a" and the "b"
        // stay.
        QTest::newRow("underscore") << "a_b" << "ab";
        QTest::newRow("blank") << "a b" << "ab";
        QTest::newRow("non-ASCII letter") << QString::fromUtf8("aé中b") << "ab";
        QTest::newRow("punctuation") << "x.y-z" << "xyz";
    }
    void freeNameAcceptsOnlySixLettersOrDigits()
    {
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        setControllerType(4);
        AppNameEdit field(nullptr);
        field.resetEditMode();
        QCOMPARE(field.text(), QStringLiteral("RizI"));
        // The default name would otherwise use up four of the six places, and only two typed
        // characters would fit.
        field.lineEdit()->clear();
        // Typed one character at a time, as the keyboard delivers text.
        for (const QChar ch : typed) {
            // The line edit takes the character from the event's text, so key code 0 will do.
            // Sending the event straight to it needs neither focus nor a visible window.
            QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(ch));
            QApplication::sendEvent(field.lineEdit(), &press);
        }
        QCOMPARE(field.text(), kept);
    }

    // Typed into the field, a name the build takes stays as typed and is acceptable input;
    // any other does not end up in the field as an acceptable name.
    void freeNameFollowsTheBuildRule_data() { addProgramNameRows(); }
    void freeNameFollowsTheBuildRule()
    {
        QFETCH(QString, name);
        QFETCH(bool, valid);
        setControllerType(4);
        AppNameEdit field(nullptr);
        field.resetEditMode();
        field.lineEdit()->clear();
        for (const QChar ch : name) {
            QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(ch));
            QApplication::sendEvent(field.lineEdit(), &press);
        }
        // Both halves are needed. Typing "a_b" leaves "ab", which is acceptable but not the name
        // typed; an empty name equals the empty field but must not be acceptable input.
        QCOMPARE(field.text() == name && field.lineEdit()->hasAcceptableInput(), valid);
        QCOMPARE(isValidProgramName(name), valid);
    }

    // The README states the rule the field and the build hold names to.
    void readmeStatesTheRule()
    {
        QFile readme(QStringLiteral(KT_SOURCE_DIR "/README.md"));
        QVERIFY(readme.open(QIODevice::ReadOnly));
        // Runs of white space, line breaks included, become single blanks, so the sentence is
        // found even where the README wraps it.
        const QString text = QString::fromUtf8(readme.readAll()).simplified();
        // The limit comes from the constant, so changing it fails this test until the README says
        // the same number.
        QVERIFY(text.contains(QStringLiteral("Program names are 1 to %1 ASCII letters or digits").arg(kProgramNameMaxLength)));
    }

    void setTextPerPage_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("result");
        QTest::newRow("slot list: known key") << 2 << "P2" << "P2";
        QTest::newRow("slot list: free name ignored") << 2 << "RizI" << "P1";
        // Type 16 has only P1 and P2, so P3 is unknown and the list stays on P1.
        QTest::newRow("slot list: key of no slot") << 0 << "P3" << "P1";
        // Setting text from code passes by the limits on typing: this name has seven characters
        // and a blank and is kept whole.
        QTest::newRow("free name: set as given") << 1 << "my prog" << "my prog";
    }
    void setTextPerPage()
    {
        QFETCH(int, mode);
        QFETCH(QString, text);
        QFETCH(QString, result);
        setControllerType(16);
        AppNameEdit field(nullptr);
        field.setEditMode(mode);
        field.setText(text);
        QCOMPARE(field.text(), result);
    }

    void editModeChoosesThePage_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("slotList");
        QTest::newRow("1") << 1 << false;
        QTest::newRow("2") << 2 << true;
        // Mode 0 shows the list just as 2 does, even for type 4, which has no slot builder:
        // setEditMode() doesn't look at the controller type, whereas resetEditMode() does.
        QTest::newRow("0") << 0 << true;
    }
    void editModeChoosesThePage()
    {
        QFETCH(int, mode);
        QFETCH(bool, slotList);
        setControllerType(4);
        AppNameEdit field(nullptr);
        field.setEditMode(mode);
        QCOMPARE(field.showsSlotList(), slotList);
        QCOMPARE(field.slotList()->objectName(), QStringLiteral("TQToolBar_App_Name"));
        QCOMPARE(field.lineEdit()->objectName(), QStringLiteral("TQToolBar_Run_Edit"));
    }
};

QObject *makeAppNameEditTest()
{
    return new TestAppNameEdit;
}

#include "test_appnameedit.moc"
