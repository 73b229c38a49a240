// The monitor panels as a user sees them over the canvas of the main window, in the interface
// language of KT_UI_LANG (English by default): the column, the debug panel, the chart list
// with a chart and the servo panel, with their texts whole and, in English, no Chinese. With
// KT_SHOT_DIR set, the canvas is saved there as a picture.
#include "app/core/CommonHelper.h"
#include "common/Config.h"
#include "app/core/Constants.h"
#include "app/core/Language.h"
#include "app/core/OpcodeMap.h"
#include "common/TEvent.h"
#include "app/window/MainWindow.h"
#include "app/window/Startup.h"
#include "blocks/KVBlock.h"
#include "catalogue/BlockCatalogue.h"
#include "panels/ChartBar.h"
#include "panels/ChartView.h"
#include "panels/DebugView.h"
#include "panels/ServeInfoItem.h"
#include "panels/ServeInfoView.h"
#include "panels/ToolBox.h"
#include "workspace/LiveRun.h"
#include "workspace/ScriptsPane.h"
#include "../window/ModalDriver.h"

#include <QLabel>
#include <QScreen>
#include <QRegularExpression>
#include <QTest>
#include <memory>

namespace {
const QRegularExpression kChinese(QStringLiteral("[\\x{3400}-\\x{9fff}]"));

int uiLanguage()
{
    const int lang = qEnvironmentVariableIntValue("KT_UI_LANG");
    return lang > 0 ? lang : Language::English;
}

KVBlockBase *makeBlock(int opcodeId)
{
    const QString opcode = OpcodeMap::nameOf(opcodeId);
    const QStringList row = BlockCatalogue::findRow(opcode);
    if (row.size() < 4)
        return nullptr;
    return KVBlock::create(row.at(0), row.at(1), BlockCatalogue::categoryColor(row.at(2)), opcode, row.mid(4));
}

// The label shows its whole text on one line.
bool whole(const QLabel *label)
{
    return label->fontMetrics().horizontalAdvance(label->text()) <= label->contentsRect().width();
}
} // namespace

class MonitorShotsTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        Config::load();
        Config::setString(CONFIG_ID_LANG, QString::number(uiLanguage()));
        Config::save();
        startBlockIdeServices();
        // The servo controller, whose canvas has all three panels; it is no choice of the
        // controller selector, so it is set here.
        CommonHelper::instance()->type = 19;
    }

    void panelsOverTheCanvas()
    {
        MainWindow window;
        window.resize(1600, 900);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        ScriptsPane *canvas = window.canvas();
        auto *column = canvas->findChild<ToolBox *>(QString(), Qt::FindDirectChildrenOnly);
        auto *servos = canvas->findChild<ServeInfoView *>(QString(), Qt::FindDirectChildrenOnly);
        QVERIFY(column && servos);
        QVERIFY(column->isVisible());

        QList<KVBlockBase *> blocks;
        for (const char *name : {"speed", "distance"}) {
            KVBlockBase *d = makeBlock(2000);
            QVERIFY(d);
            d->setArgValue(0, QString::fromLatin1(name));
            canvas->addToCanvas(d);
            d->setPos(canvas->mapToScene(QPoint(320, 120 + 60 * blocks.size())));
            canvas->setupDebugListener(d);
            blocks << d;
        }
        KVBlockBase *c = makeBlock(2001);
        QVERIFY(c);
        c->setArgValue(0, QStringLiteral("light"));
        canvas->addToCanvas(c);
        c->setPos(canvas->mapToScene(QPoint(320, 260)));
        canvas->setupDebugListener(c);
        auto *debug = canvas->findChild<DebugView *>(QString(), Qt::FindDirectChildrenOnly);
        auto *charts = canvas->findChild<ChartBar *>(QString(), Qt::FindDirectChildrenOnly);
        QVERIFY(debug && charts);
        debug->setItemValue(blocks.at(0), QStringLiteral("37"));
        debug->setItemValue(blocks.at(1), QStringLiteral("-12.5"));
        ChartView *chart = charts->chartOf(c);
        QVERIFY(chart);
        for (float v : {20.0f, 45.0f, 30.0f, 80.0f, 60.0f}) {
            charts->addValue(c, v);
            QTest::qWait(300);
        }
        // The servo panel as it lists the servos that answer.
        QByteArray reply = newReply();
        servos->onReadServeValueReceive(reply);
        QCOMPARE(servos->ids(), (QList<int>{1, 3, 7}));
        servos->onAnimationShowFinished();
        servos->move(debug->x(), debug->y() + debug->height() + 20);
        // Shown, the panel links; none of this machine's own ports (a built-in ttyS0) is a
        // controller, so the port chooser asks, and is turned down: the picture has no link.
        ModalDriver declines;
        servos->show();
        chart->move(canvas->width() - 560 - charts->width() - debug->width(), canvas->height() - 430);
        QTest::qWait(400);

        // The rows are sized by the screen (6 % of its height): on a screen of a user's size,
        // such as the 1080 lines of the pictures, every text fits.
        const bool userScreen = QGuiApplication::primaryScreen()->availableGeometry().height() >= 1000;
        QStringList texts;
        for (QLabel *label : canvas->findChildren<QLabel *>()) {
            if (!label->isVisible() || label->text().isEmpty())
                continue;
            texts << label->text();
            if (userScreen)
                QVERIFY2(whole(label), qPrintable(label->text()));
        }
        for (QAbstractButton *b : charts->findChildren<QAbstractButton *>())
            if (!b->text().isEmpty()) {
                texts << b->text();
                QVERIFY2(b->fontMetrics().horizontalAdvance(b->text()) <= b->width(), qPrintable(b->text()));
            }
        texts << chart->title();
        QVERIFY(texts.size() >= 6);
        for (int id : servos->ids())
            QCOMPARE(servos->itemOf(id)->keyLabel()->font().pointSize(), 16);
        if (uiLanguage() == Language::English)
            for (const QString &t : qAsConst(texts))
                QVERIFY2(!t.contains(kChinese), qPrintable(t));

        const QString shots = qEnvironmentVariable("KT_SHOT_DIR");
        if (!shots.isEmpty())
            window.grab().save(QStringLiteral("%1/monitor-%2.png").arg(shots).arg(uiLanguage()));
        for (KVBlockBase *b : qAsConst(blocks))
            delete b;
        delete c;
    }

private:
    static QByteArray newReply()
    {
        QByteArray r(20, '\0');
        r[0] = 'q';
        r[1] = 'z';
        r[2] = char(0x65);
        const int values[8] = {512, 172, -35, 172, 172, 172, 1003, 172};
        for (int i = 0; i < 8; ++i) {
            r[3 + 2 * i] = char(values[i] & 0xFF);
            r[4 + 2 * i] = char((values[i] >> 8) & 0xFF);
        }
        quint8 sum = 0;
        for (int i = 2; i <= 18; ++i)
            sum = quint8(sum + quint8(r.at(i)));
        r[19] = char(~sum);
        return r;
    }
};

QTEST_MAIN(MonitorShotsTest)
#include "test_monitorshots.moc"
