// The step-type registry, the factory, the step base and the step elements.
#include "flow/canvas/ModuleTypes.h"
#include "flow/canvas/ProgramModel.h"
#include "flow/canvas/ReleaseClock.h"
#include "flow/canvas/StepFactory.h"
#include "flow/canvas/StepKind.h"
#include "flow/canvas/StepKinds.h"
#include "flow/canvas/collisionItem.h"
#include "flow/steps/RecordAttributes.h"
#include "flow/steps/ifmodule.h"
#include "TranslationScope.h"
#include "../window/ModalDriver.h"

#include <QFontMetrics>
#include <QGraphicsScene>
#include <QImage>
#include <QPainter>
#include <QTest>

#include <algorithm>

#include <memory>

using namespace flow;

namespace {

// A clock the test sets by hand: the double-click rule is about milliseconds, which a real
// wait could not hit exactly.
class ManualClock : public ReleaseClock
{
public:
    qint64 nowMs() const override { return now; }
    // Moves only when a test changes it, so a gap between two releases is exact to the
    // millisecond.
    qint64 now = 100000;
};

// Points at the log of the running test and is null otherwise. The onRemove overrides below use it
// unchecked, so it must be set before a recording step is removed.
QStringList *removalLog = nullptr;

// A plain step that carries a tag as its name, so the log shows which steps were removed and in
// what order. It borrows type 101 and a built-in picture.
class RecordingStep : public plainmodule
{
public:
    explicit RecordingStep(const QString &tag)
        : plainmodule(101, QString(), QStringLiteral(":/fanzhuandianji140x40.png"), tag)
    {
        // This step is made with new and not by the factory, so it sets up its own attach points.
        initCollisionPoints();
    }
    void onRemove() override { removalLog->append(name); }
};

// The same recorder with the two branches of a condition, which lets a test hang steps on m_pLeft
// and m_pRight as well as on m_pNext.
class RecordingIf : public ifmodule
{
public:
    RecordingIf() : ifmodule(300, QString(), QStringLiteral(":/if140x40.png"), QStringLiteral("if"))
    {
        initCollisionPoints();
    }
    void onRemove() override { removalLog->append(name); }
};

// Counts the direct children that are attach points. The cast gives null for any other child item,
// and the comparison then adds 0.
int attachPointCount(const supermodule *step)
{
    int n = 0;
    for (QGraphicsItem *child : step->childItems())
        n += dynamic_cast<collisionItem *>(child) != nullptr;
    return n;
}

// Joins two steps in both directions: the slot names the child, and the child's m_pParent names
// the step it hangs on, whether by a branch or by m_pNext. It neither moves the child nor adds it
// to a scene, and a step already in the slot is simply overwritten.
void link(supermodule *parent, supermodule **slot, supermodule *child)
{
    *slot = child;
    child->m_pParent = parent;
}

// Finds the accepted ids by asking the factory about each number from 0 to 999, in rising order.
// An id of 1000 or more would go unnoticed by the tests that use this list.
QList<int> allFactoryIds()
{
    QList<int> ids;
    for (int id = 0; id < 1000; ++id)
        if (factoryAccepts(id))
            ids << id;
    return ids;
}

} // namespace

// The tests share global state: the type tables, the program model and the release clock. A test
// that changes the language or installs a clock puts it back, because the slots after it run in
// the same process.
class FlowStepsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The tables must be filled before any test looks up a type or walks the palette.
        buildModuleTypeTables();
        programModel() = ProgramModel();
    }

    // A float keeps its value through a file: the shortest text that reads back the same.
    void floatsKeepTheirValue_data()
    {
        QTest::addColumn<float>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("tenth") << 0.1f << "0.1";
        QTest::newRow("half") << 0.5f << "0.5";
        QTest::newRow("whole") << 2.0f << "2";
        // Six significant digits would give 1.23457e+06 here and lose the last digit, so this row
        // needs all seven.
        QTest::newRow("seven digits") << 1234567.0f << "1234567";
        QTest::newRow("negative") << -3.25f << "-3.25";
        QTest::newRow("small") << 1e-7f << "1e-07";
        QTest::newRow("zero") << 0.0f << "0";
    }
    void floatsKeepTheirValue()
    {
        QFETCH(float, value);
        QFETCH(QString, text);
        QCOMPARE(realText(value), text);
        // The text is read back as well, since a short text alone would not prove that the value
        // survived.
        QCOMPARE(realText(value).toFloat(), value);
    }

    void registryHoldsEveryPaletteType()
    {
        // The counts are fixed numbers, so adding or removing a palette type, a sub-program slot
        // or a category means changing them here too.
        QCOMPARE(kModuleTypes.size(), 86);
        QCOMPARE(kSubProgramTypes.size(), 30);
        QCOMPARE(kPaletteCategories.size(), 8);
        for (const ModuleTypeEntry &entry : kModuleTypes) {
            // The hundreds of an id give its category, counted from 1 in the id and from 0 in the
            // entry: 405 / 100 is 4, so category 3, and 800 falls in category 7, the last of the
            // eight.
            QCOMPARE(entry.typeId / 100, entry.category + 1);
            QVERIFY2(!QPixmap(entry.picturePath).isNull(), qPrintable(entry.picturePath));
            QVERIFY2(!QPixmap(entry.iconPath).isNull(), qPrintable(entry.iconPath));
            QCOMPARE(entry.draggable, entry.typeId != 400);
        }
        // No translation is loaded at this point, so the names are the source texts.
        QCOMPARE(findModuleType(405)->name, QStringLiteral("子程序二"));
        QCOMPARE(findModuleType(800)->name, QStringLiteral("AI初始化"));
        // The free LED picture is made from files only: no palette entry, an entry of its own.
        QVERIFY(std::none_of(kModuleTypes.cbegin(), kModuleTypes.cend(),
                             [](const ModuleTypeEntry &entry) { return entry.typeId == 108; }));
        QCOMPARE(findModuleType(108)->name, QStringLiteral("点阵屏图案"));
    }

    // Each kind is declared once, in its row: the registry, the palette order and the factory
    // are what the rows say, with no id made or offered that no row names.
    void registryAndFactoryAreTheKindRows()
    {
        QSet<int> ids;
        QMap<int, QList<int>> places;
        for (const StepKind &kind : installedStepKinds()) {
            // One row can stand for a run of ids, from typeId up to typeId + idCount() - 1. No id
            // may belong to two rows, and each id of a run must lead back to the very same row
            // object.
            for (int id = kind.typeId; id < kind.typeId + kind.idCount(); ++id) {
                QVERIFY2(!ids.contains(id), qPrintable(QString::number(id)));
                ids.insert(id);
                QCOMPARE(stepKindOf(id), &kind);
            }
            const ModuleTypeEntry *entry = findModuleType(kind.typeId);
            QVERIFY2(entry, qPrintable(QString::number(kind.typeId)));
            QCOMPARE(entry->category, int(kind.category));
            QCOMPARE(entry->iconPath, QString::fromLatin1(kind.icon));
            QCOMPARE(entry->picturePath, QString::fromLatin1(kind.picture));
            const bool inPalette = std::any_of(kModuleTypes.cbegin(), kModuleTypes.cend(),
                                               [&](const ModuleTypeEntry &e) { return e.typeId == kind.typeId; });
            QCOMPARE(inPalette, kind.offer == StepOffer::Drag || kind.offer == StepOffer::Click);
            // Kinds offered as slots or hidden are not in the palette, so they have no place to
            // collect and their draggable flag is not compared.
            if (kind.offer == StepOffer::Slots || kind.offer == StepOffer::Hidden)
                continue;
            QCOMPARE(entry->draggable, kind.offer == StepOffer::Drag);
            places[kind.category] << kind.place;
        }
        // Comparing the two sets checks both directions: an id in a row that the factory refuses
        // fails, and so does an id the factory accepts without a row.
        const QList<int> accepted = allFactoryIds();
        QCOMPARE(ids, QSet<int>(accepted.cbegin(), accepted.cend()));
        // The places of a category run 1, 2, … without a gap or a place taken twice, and the
        // palette shows them in that order.
        int at = 0;
        // The map runs through the categories in rising order, while the index at carries on from
        // one category to the next. If the first category held 10 kinds, place 1 of the second
        // would be palette entry 10.
        for (auto it = places.cbegin(); it != places.cend(); ++it) {
            QList<int> sorted = it.value();
            // The rows may list their places in any order. Once sorted, a repeated place or a gap
            // shows up as a mismatch: 1, 2, 2 fails at the third, where 3 is expected.
            std::sort(sorted.begin(), sorted.end());
            for (int i = 0; i < sorted.size(); ++i)
                QCOMPARE(sorted.at(i), i + 1);
            for (int place = 1; place <= sorted.size(); ++place, ++at) {
                const StepKind *kind = stepKindOf(kModuleTypes.at(at).typeId);
                QCOMPARE(int(kind->category), it.key());
                QCOMPARE(kind->place, place);
            }
        }
        // Entries left over at the end of the palette would not have been visited by the loop, so
        // the index must have reached the size.
        QCOMPARE(at, kModuleTypes.size());
    }

    // A kind's untranslated prefix stands apart from a name in Latin letters and joins one
    // that is not.
    void prefixedNameFollowsTheLanguage()
    {
        {
            TranslationScope english(QStringLiteral(":/volturn_en.qm"));
            QVERIFY(english.loaded());
            // The names are fixed when the tables are built, so they have to be built again after
            // the language changes.
            buildModuleTypeTables();
            QCOMPARE(findModuleType(800)->name, QStringLiteral("AI Initialization"));
            QCOMPARE(findModuleType(101)->name, QStringLiteral("Reverse motor"));
        }
        // The translation ends with the block above. Without this second build the English names
        // would stay in the tables, and later tests that compare the Chinese ones would fail.
        buildModuleTypeTables();
        QCOMPARE(findModuleType(800)->name, QStringLiteral("AI初始化"));
    }

    void factoryMakesEachAcceptedIdWithOneSetOfPoints()
    {
        const QList<int> ids = allFactoryIds();
        // This agrees with the registry counts: 86 palette types, 30 sub-program slots and the
        // file-only type 108 make 117.
        QCOMPARE(ids.size(), 117);
        QVERIFY(ids.contains(108));
        for (int id : ids) {
            const ModuleTypeEntry *entry = findModuleType(id);
            std::unique_ptr<supermodule> step(
                entry ? createModuleById(id)
                      : createModule(id, QString(), QStringLiteral(":/if140x40.png"), QString()));
            QVERIFY(step);
            QCOMPARE(step->typeId, id);
            // A condition (300) has a next point and two branch points, types 301 to 303 have a
            // next point and one more, and the rest have the next point alone.
            const int expected = id == 300 ? 3 : (id >= 301 && id <= 303) ? 2 : 1;
            QCOMPARE(attachPointCount(step.get()), expected);
            QVERIFY(step->nextPoint);
        }
        // An id no kind claims gives null instead of a step. The loading test below relies on 813
        // being such an id.
        QVERIFY(!createModuleById(813));
        QVERIFY(!createModuleById(0));
        QVERIFY(!createModule(813, QString(), QString(), QString()));

        std::unique_ptr<supermodule> reverse(createModuleById(101));
        QCOMPARE(reverse->name, QStringLiteral("反转电机"));
        QCOMPARE(reverse->iconPath, QStringLiteral(":/fanzhuandianji40x40.png"));
        QCOMPARE(reverse->picturePath, QStringLiteral(":/fanzhuandianji140x40.png"));
        QCOMPARE(reverse->boundingRect(), QRectF(0, 0, 140, 40));
    }

    void attachPointsSitWhereTheStepsSnap()
    {
        std::unique_ptr<supermodule> condition(createModuleById(300));
        QCOMPARE(condition->nextPoint->pos(), QPointF(40, 40));
        QCOMPARE(condition->leftPoint->pos(), QPointF(-60, -10));
        QCOMPARE(condition->rightPoint->pos(), QPointF(140, -10));
        QCOMPARE(condition->leftPoint->data(supermodule::kRoleKey).toString(), QStringLiteral("Left"));
        std::unique_ptr<supermodule> loop(createModuleById(301));
        // A loop keeps its body in the left slot, with the point under the step and not out to the
        // side as for a condition, and it has no right point at all.
        QCOMPARE(loop->leftPoint->kind(), int(collisionItem::BodyKind));
        QCOMPARE(loop->leftPoint->pos(), QPointF(40, 40));
        QVERIFY(!loop->rightPoint);
    }

    // Two releases at one place within a second open the dialog once (here the stop step's,
    // closed unanswered).
    void doubleClickRule_data()
    {
        QTest::addColumn<QList<int>>("gaps");
        QTest::addColumn<int>("opened");
        QTest::newRow("999 ms apart") << QList<int>{999} << 1;
        QTest::newRow("1000 ms apart") << QList<int>{1000} << 0;
        // The releases come at 0, 10 and 20 ms. The first two open the dialog; the third is only
        // 10 ms after the second but must not pair with it.
        QTest::newRow("a third release does not count again") << QList<int>{10, 10} << 1;
    }

    void doubleClickRule()
    {
        QFETCH(QList<int>, gaps);
        QFETCH(int, opened);
        ManualClock clock;
        installReleaseClock(&clock);
        std::unique_ptr<supermodule> step(createModuleById(102));
        // It has to exist before the releases, because a modal dialog holds up the call that opens
        // it until something closes it.
        ModalDriver driver;
        step->handleRelease(QPointF(5, 5));
        for (int gap : gaps) {
            clock.now += gap;
            step->handleRelease(QPointF(5, 5));
        }
        // Taken out before the comparison, since a failing QCOMPARE returns at once and would
        // leave the global clock pointing at a local that is gone.
        installReleaseClock(nullptr);
        QCOMPARE(driver.unexpected(), opened);
    }

    void theTimerIsSharedThePositionIsPerStep()
    {
        ManualClock clock;
        installReleaseClock(&clock);
        std::unique_ptr<supermodule> a(createModuleById(101)), b(createModuleById(102));
        // The stop step's dialog that the double-click opens is closed unanswered.
        ModalDriver driver;
        b->handleRelease(QPointF(7, 7));
        clock.now += 5000;
        a->handleRelease(QPointF(1, 1));
        // The second release on b comes 5100 ms after its first but 100 ms after the one on a. It
        // opens the dialog only if the time is shared, and only if b still remembers its own (7,
        // 7) and not the (1, 1) of a.
        clock.now += 100;
        b->handleRelease(QPointF(7, 7));
        installReleaseClock(nullptr);
        QCOMPARE(driver.unexpected(), 1);
    }

    void nameIsCentredRightOfTheIcon_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("short") << QStringLiteral("ii");
        QTest::newRow("reverse motor") << QStringLiteral("反转电机");
        QTest::newRow("long") << QStringLiteral("AI视觉 学习识别");
    }

    void nameIsCentredRightOfTheIcon()
    {
        QFETCH(QString, name);
        plainmodule step(101, QString(), QStringLiteral(":/fanzhuandianji140x40.png"), name);
        QImage image(140, 40, QImage::Format_ARGB32);
        image.fill(Qt::black);
        {
            QPainter painter(&image);
            step.paint(&painter, nullptr, nullptr);
        }
        QFont font;
        // The measuring font must have the pixel size the step paints with, or the expected start
        // would be off.
        font.setPixelSize(12);
        const QFontMetrics metrics(font);
        const int tw = metrics.horizontalAdvance(name);
        // The name is centred in the 100 pixels right of the 40-pixel icon.
        const int expected = 40 + (140 - 40 - tw) / 2;
        // Stays at 1000 if no bright pixel is found, which then fails the upper bound below.
        int leftmost = 1000;
        for (int y = 2; y < 2 + metrics.height(); ++y)
            for (int x = 38; x < 140; ++x)
                if (qGray(image.pixel(x, y)) > 240 && x < leftmost)
                    leftmost = x;
        // The first lit pixel can differ a little from the text's start, because glyphs have side
        // bearings and soft edges.
        QVERIFY2(leftmost >= expected - 1 && leftmost <= expected + 3,
                 qPrintable(QStringLiteral("%1 vs %2").arg(leftmost).arg(expected)));
        // The 60- and 120-pixel cases of the rule.
        QCOMPARE(40 + (140 - 40 - 60) / 2, 60);
        // A name wider than the 100 free pixels gets a negative margin: -20 / 2 is -10, so it
        // starts at 30, over the icon.
        QCOMPARE(40 + (140 - 40 - 120) / 2, 30);
    }

    void deleteChainRemovesTopDown()
    {
        QStringList log;
        removalLog = &log;
        QGraphicsScene scene;
        // The steps are made with new and never deleted here, because deleteChain destroys them.
        auto *condition = new RecordingIf;
        auto *thenStep = new RecordingStep(QStringLiteral("then"));
        auto *elseStep = new RecordingStep(QStringLiteral("else"));
        auto *next = new RecordingStep(QStringLiteral("next"));
        auto *afterNext = new RecordingStep(QStringLiteral("after"));
        for (supermodule *s : {static_cast<supermodule *>(condition), static_cast<supermodule *>(thenStep),
                               static_cast<supermodule *>(elseStep), static_cast<supermodule *>(next),
                               static_cast<supermodule *>(afterNext)})
            scene.addItem(s);
        link(condition, &condition->m_pLeft, thenStep);
        link(condition, &condition->m_pRight, elseStep);
        link(condition, &condition->m_pNext, next);
        link(next, &next->m_pNext, afterNext);
        // The model now refers to two of the steps, by key and as the last one pressed. Deleting
        // the chain must clear both, or they would dangle.
        programModel().enter(77, thenStep);
        programModel().lastPressedStep = elseStep;
        supermodule::deleteChain(condition);
        removalLog = nullptr;
        // A step goes first, then its left branch, its right branch, and last the steps that
        // follow it.
        QCOMPARE(log, (QStringList{"if", "then", "else", "next", "after"}));
        QVERIFY(scene.items().isEmpty());
        QVERIFY(!programModel().stepForKey(77));
        QVERIFY(!programModel().lastPressedStep);
    }

    void elementsWriteChildChainsByPosition()
    {
        // The steps are left in the scene at the end, and its destructor deletes them.
        QGraphicsScene scene;
        supermodule *condition = createModuleById(300);
        supermodule *e1 = createModuleById(101);
        supermodule *e2 = createModuleById(102);
        for (supermodule *s : {condition, e1, e2})
            scene.addItem(s);
        // Fractions are cut off when a place is written, so 300.9 becomes 300 and not 301.
        condition->setPos(300.9, 100.2);
        link(condition, &condition->m_pRight, e1);
        link(e1, &e1->m_pNext, e2);
        QDomDocument doc;
        QDomElement root = doc.createElement(QStringLiteral("node"));
        doc.appendChild(root);
        condition->saveElement(root, doc);
        const QDomElement module = root.firstChildElement();
        QCOMPARE(module.attribute("x"), QStringLiteral("300"));
        QCOMPARE(module.attribute("y"), QStringLiteral("100"));
        QCOMPARE(module.attribute("id"), QStringLiteral("300"));
        // The empty left branch is still written, since loading tells the branches apart by
        // position and a missing element would turn the right one into the left.
        const QDomElement left = module.firstChildElement();
        QCOMPARE(left.tagName(), QStringLiteral("left"));
        QCOMPARE(left.attribute("id"), QStringLiteral("-1"));
        QVERIFY(!left.hasChildNodes());
        const QDomElement right = left.nextSiblingElement();
        QCOMPARE(right.tagName(), QStringLiteral("right"));
        // The steps of a chain are written side by side in the branch element, although e2 hangs
        // on e1 in memory.
        QCOMPARE(right.elementsByTagName("module").size(), 2);
        QCOMPARE(right.firstChildElement().attribute("id"), QStringLiteral("101"));
        QCOMPARE(right.lastChildElement().attribute("id"), QStringLiteral("102"));
    }

    void childChainsLoadByPositionAndSkipUnknownIds()
    {
        QDomDocument doc;
        QVERIFY(doc.setContent(QStringLiteral(
            "<module x='300' y='100' id='300' ownid='0' moduleKey='9'>"
            "<then id='-1'><module x='1' y='1' id='101'/><!-- note --><module id='813'/>"
            "text<module id='102'/></then>"
            "<right id='-1'><module id='103' moduleKey='55'/></right></module>")));
        QGraphicsScene scene;
        supermodule *condition = createModuleById(300);
        scene.addItem(condition);
        // Read after the condition is made, so the difference below counts only the steps that
        // loading builds.
        const int keyBefore = programModel().moduleKeyCounter;
        condition->loadElement(doc.documentElement());
        QVERIFY(condition->m_pLeft);
        QCOMPARE(condition->m_pLeft->typeId, 101);
        // The first child element is the left branch even though it is called "then". The comment,
        // the text and the unknown id 813 are passed over, and 102 joins straight on to 101.
        QCOMPARE(condition->m_pLeft->m_pNext->typeId, 102);
        QCOMPARE(condition->m_pLeft->m_pNext->m_pParent, condition->m_pLeft);
        QVERIFY(!condition->m_pLeft->m_pNext->m_pNext);
        QCOMPARE(condition->m_pRight->typeId, 103);
        // Rebuilt steps take fresh keys, found in the step map.
        QCOMPARE(programModel().moduleKeyCounter, keyBefore + 3);
        QCOMPARE(programModel().stepForKey(condition->m_pRight->moduleKey), condition->m_pRight);
        QVERIFY(condition->m_pRight->moduleKey != 55);
        // The branch's first step is laid out 130 left of and 56 below the condition at (300,
        // 100), not at the 1, 1 its element gives.
        QCOMPARE(condition->m_pLeft->scenePos(), QPointF(170, 156));
        supermodule::deleteChain(condition);
    }

    // A place is read as it was written, however far the chart reached; only what no chart
    // reaches is held to the limit.
    void positionsReadAsNumbersWithinTheLimit_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("value");
        QTest::newRow("integer") << "250" << 250;
        QTest::newRow("real truncated") << "12.7" << 12;
        // Truncation goes towards zero, so -3.9 gives -3 where rounding down would give -4.
        QTest::newRow("negative real truncated") << "-3.9" << -3;
        QTest::newRow("negative integer") << "-40" << -40;
        QTest::newRow("missing") << "" << 0;
        QTest::newRow("not a number") << "abc" << 0;
        QTest::newRow("nan") << "nan" << 0;
        QTest::newRow("infinite") << "inf" << kPositionLimit;
        QTest::newRow("minus infinite") << "-inf" << -kPositionLimit;
        QTest::newRow("huge real") << "1e300" << kPositionLimit;
        QTest::newRow("past the old scroll range") << "25000" << 25000;
        QTest::newRow("a long chain's end") << "700000" << 700000;
        QTest::newRow("past the limit") << "2147483647" << kPositionLimit;
        // This number does not fit in 32 bits, so it must be read in a wider type and then
        // limited; a plain int conversion would fail and give 0.
        QTest::newRow("far below the limit") << "-99999999999" << -kPositionLimit;
    }

    void positionsReadAsNumbersWithinTheLimit()
    {
        QFETCH(QString, text);
        QFETCH(int, value);
        QCOMPARE(supermodule::readPosition(text), value);
        QDomDocument doc;
        QDomElement element = doc.createElement("module");
        element.setAttribute("x", text);
        // A fixed y shows that an odd x does not disturb the other coordinate.
        element.setAttribute("y", "12.7");
        std::unique_ptr<supermodule> step(createModuleById(101));
        step->loadElement(element);
        QCOMPARE(step->pos(), QPointF(value, 12));
    }

    void mainStepTexts()
    {
        mainModule main;
        main.initCollisionPoints();
        // The text opens the function and leaves its brace open, so the main step alone is not a
        // complete program.
        QCOMPARE(main.getCCode(), QStringLiteral("void user_main()\n{\n"));
        QVERIFY(main.getPythonCode().isEmpty());
        // The main step cannot be copied: clone returns null, which a caller has to expect.
        QVERIFY(!main.clone());
        QCOMPARE(main.boundingRect(), QRectF(0, 0, 140, 40));
        QVERIFY(main.selectionImage.pixmap().isNull());
        QCOMPARE(attachPointCount(&main), 1);
    }
};

// Hands out the test object as a plain QObject, so a caller can run it without knowing the class.
// Nothing here keeps or deletes it.
QObject *makeFlowStepsTest()
{
    return new FlowStepsTest;
}

#include "test_flowsteps.moc"
