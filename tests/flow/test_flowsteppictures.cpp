// The step pictures as the program has them built in: every step kind the palette offers has a
// palette and dialog icon and a chart body of its own, at the sizes drawn, with "@2x" files, and
// a condition's two branch starts say yes and no in the interface language.
#include <QApplication>
#include <QDomDocument>
#include <QGraphicsScene>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTest>

#include "StepPictureProbes.h"
#include "TranslationScope.h"
#include "flow/canvas/ModuleTypes.h"
#include "flow/canvas/StepFactory.h"
#include "flow/canvas/collisionItem.h"
#include "flow/canvas/supermodule.h"
#include "flow/dialogs/superdialog.h"
#include "flow/steps/StepClasses.h"

using namespace flow;

namespace {

struct StepKind
{
    QString label;
    const ModuleTypeEntry *entry;
};

// The palette's step kinds and the sub-program call, whose thirty slots are one kind.
QList<StepKind> offeredKinds()
{
    QList<StepKind> kinds;
    for (const ModuleTypeEntry &entry : qAsConst(kModuleTypes))
        kinds.append({QStringLiteral("%1 %2").arg(entry.typeId).arg(entry.name), &entry});
    kinds.append({QStringLiteral("sub-program call"), &kSubProgramTypes.first()});
    return kinds;
}

QString doubled(const QString &path)
{
    return path.chopped(4) + QStringLiteral("@2x.png");
}

// The colour of the title bar of the type's dialog, from its style sheet.
QColor titleColour(int typeId)
{
    static const QRegularExpression rgb(QStringLiteral("background-color:rgb\\((\\d+), *(\\d+), *(\\d+)\\)"));
    const QRegularExpressionMatch match = rgb.match(superdialog::titleStyleSheet(typeId));
    return match.hasMatch()
        ? QColor(match.captured(1).toInt(), match.captured(2).toInt(), match.captured(3).toInt())
        : QColor();
}

QImage renderScene(QGraphicsScene &scene)
{
    QImage image(scene.sceneRect().size().toSize(), QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    scene.render(&painter, QRectF(image.rect()), scene.sceneRect());
    return image;
}

supermodule *stepFromElement(int typeId, const QString &attributes)
{
    QDomDocument doc;
    doc.setContent(QStringLiteral("<module id=\"%1\" %2/>").arg(typeId).arg(attributes));
    supermodule *step = createModuleById(typeId);
    if (step)
        step->loadElement(doc.documentElement());
    return step;
}

} // namespace

class FlowStepPicturesTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { buildModuleTypeTables(); }

    void everyKindHasItsOwnPictures()
    {
        QHash<QString, QString> byName;
        QHash<QByteArray, QString> byContent;
        const QList<StepKind> kinds = offeredKinds();
        QVERIFY(kinds.size() > 80);
        for (const StepKind &kind : kinds) {
            struct Shape
            {
                QString path;
                QSize size;
            };
            for (const Shape &shape : {Shape{kind.entry->iconPath, QSize(40, 40)},
                                       Shape{kind.entry->picturePath, QSize(140, 40)}}) {
                for (int scale : {1, 2}) {
                    const QString path = scale == 1 ? shape.path : doubled(shape.path);
                    const QImage image(path);
                    QVERIFY2(!image.isNull(), qPrintable(kind.label + ": no picture " + path));
                    QVERIFY2(image.size() == shape.size * scale,
                             qPrintable(QStringLiteral("%1: %2 is %3x%4").arg(kind.label, path)
                                            .arg(image.width()).arg(image.height())));
                    const QString owner = byName.value(path);
                    QVERIFY2(owner.isEmpty(), qPrintable(path + " is both " + owner + "'s and " + kind.label + "'s"));
                    byName.insert(path, kind.label);
                    const QByteArray hash = pictureHash(image);
                    const QString same = byContent.value(hash);
                    QVERIFY2(same.isEmpty(), qPrintable(kind.label + " draws " + path + " as " + same + " does"));
                    byContent.insert(hash, kind.label + " (" + path + ")");
                }
            }
            // The tile, the body and the dialog's title bar tell one family by one colour: the
            // tile's left edge, beside its glyph, and the body's right end, where no name reaches
            // (the kinds without a dialog have no title bar).
            const QColor family = titleColour(kind.entry->typeId);
            if (family.isValid()) {
                QCOMPARE(QImage(kind.entry->iconPath).pixelColor(3, 20), family);
                QCOMPARE(QImage(kind.entry->picturePath).pixelColor(137, 20), family);
            }
        }
        // Every slot calls a sub-program and looks so.
        for (const ModuleTypeEntry &slot : qAsConst(kSubProgramTypes)) {
            QCOMPARE(slot.iconPath, kSubProgramTypes.first().iconPath);
            QCOMPARE(slot.picturePath, kSubProgramTypes.first().picturePath);
        }
    }

    // The step the factory makes shows its kind's body and hands its icon to its dialog.
    void madeStepsCarryTheirPictures()
    {
        for (const StepKind &kind : offeredKinds()) {
            QScopedPointer<supermodule> step(createModuleById(kind.entry->typeId));
            QVERIFY2(step, qPrintable(kind.label));
            QCOMPARE(step->iconPath, kind.entry->iconPath);
            QCOMPARE(step->picturePath, kind.entry->picturePath);
            QCOMPARE(step->boundingRect(), QRectF(0, 0, 140, 40));
        }
    }

    // A condition, and a recognition step in its condition form, mark the branch that runs
    // when the condition holds (left) and the one that runs when it does not (right): above the
    // line across to a branch's steps, beside the step; inside an empty branch's stub, under the
    // step's corner.
    void branchStartsSayYesAndNo_data()
    {
        QTest::addColumn<QString>("translation");
        QTest::addColumn<int>("typeId");
        QTest::addColumn<QString>("attributes");
        QTest::addColumn<QString>("yes");
        QTest::addColumn<QString>("no");
        QTest::addColumn<bool>("filled");
        const QString condition = QStringLiteral("operate_1=\">\" logicType_1=\"&amp;&amp;\" operate_2=\"==\" "
                                                 "logicType_2=\"&amp;&amp;\"");
        for (bool filled : {false, true}) {
            const char *branches = filled ? "a step in each branch" : "empty branches";
            QTest::newRow(qPrintable(QStringLiteral("condition, English, %1").arg(branches)))
                << ":/volturn_en.qm" << 300 << condition << "yes" << "no" << filled;
            QTest::newRow(qPrintable(QStringLiteral("condition, Chinese, %1").arg(branches)))
                << ":/volturn_zh_cn.qm" << 300 << condition << QString::fromUtf8("是") << QString::fromUtf8("否")
                << filled;
            QTest::newRow(qPrintable(QStringLiteral("image form, English, %1").arg(branches)))
                << ":/volturn_en.qm" << 608 << "conditionType=\"1\" operation=\"==\"" << "yes" << "no" << filled;
        }
    }
    void branchStartsSayYesAndNo()
    {
        QFETCH(QString, translation);
        QFETCH(int, typeId);
        QFETCH(QString, attributes);
        QFETCH(QString, yes);
        QFETCH(QString, no);
        QFETCH(bool, filled);
        TranslationScope scope(translation);
        QVERIFY(scope.loaded());
        QCOMPARE(collisionItem::branchWord(collisionItem::ThenKind), yes);
        QCOMPARE(collisionItem::branchWord(collisionItem::ElseKind), no);

        QGraphicsScene scene(0, 0, 500, 200);
        supermodule *condition = stepFromElement(typeId, attributes);
        QVERIFY(condition);
        scene.addItem(condition);
        condition->setPos(180, 80);
        if (filled) {
            for (supermodule **branch : {&condition->m_pLeft, &condition->m_pRight}) {
                supermodule *step = createModuleById(101);
                scene.addItem(step);
                step->m_pParent = condition;
                *branch = step;
            }
            condition->layoutNext();
        }
        condition->updateConnector();
        supermodule *plain = createModuleById(100);
        scene.addItem(plain);
        plain->setPos(180, 10);
        const QImage image = renderScene(scene);
        // Above the connector's first stretch, clear of the arrowheads at the step's sides.
        const QRect besideLeft(180 - 60, 80 + 2, 60 - 16, 20 - 4);
        const QRect besideRight(180 + 140 + 16, 80 + 2, 60 - 16, 20 - 4);
        // Inside the stubs, which run down 16 out from the step's sides, under its picture.
        const QRect underLeft(180 - 14, 80 + 40 + 1, 44, 20);
        const QRect underRight(180 + 140 + 14 - 44, 80 + 40 + 1, 44, 20);
        const QRect left = filled ? besideLeft : underLeft;
        const QRect right = filled ? besideRight : underRight;
        QVERIFY2(branchWordPixels(image, left) > 10, "no word at the then-branch");
        QVERIFY2(branchWordPixels(image, right) > 10, "no word at the else-branch");
        // Each word stands once, in one of its two places.
        QCOMPARE(branchWordPixels(image, filled ? underLeft : besideLeft), 0);
        QCOMPARE(branchWordPixels(image, filled ? underRight : besideRight), 0);
        // A step without branches writes nothing beside itself.
        QCOMPARE(branchWordPixels(image, QRect(180 - 60, 10, 60, 40)), 0);
        QCOMPARE(branchWordPixels(image, QRect(180 + 140, 10, 60, 40)), 0);
        supermodule::deleteChain(condition);
        supermodule::deleteChain(plain);
    }
};

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    installStepClasses();
    FlowStepPicturesTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_flowsteppictures.moc"
