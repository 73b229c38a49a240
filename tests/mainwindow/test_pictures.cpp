// The pictures a user sees on blocks and buttons are there and show something: every icon a
// block spec asks for, the run button of the controllers that run live, and the custom-block
// editor's delete button. With KT_SHOT_DIR set, the icons are saved there as one sheet.
#include "app/core/CommonHelper.h"
#include "common/Config.h"
#include "app/window/MainWindow.h"
#include "app/window/Startup.h"
#include "catalogue/SpecIconMap.h"
#include "workspace/ProcedureSpecEditor.h"

#include <QPainter>
#include <QPushButton>
#include <QSvgRenderer>
#include <QTest>
#include <memory>

namespace {
// How many pixels of the picture differ from its top-left corner.
int drawnPixels(const QImage &image)
{
    const QRgb corner = image.pixel(0, 0);
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != corner)
                ++n;
    return n;
}

// How many pixels are close to the colour.
int pixelsOf(const QImage &image, const QColor &colour)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (qAbs(c.red() - colour.red()) + qAbs(c.green() - colour.green()) + qAbs(c.blue() - colour.blue()) < 30)
                ++n;
        }
    return n;
}

// The widget as it is drawn, on the grey of the canvas.
QImage drawn(QWidget *w)
{
    QImage image(w->size(), QImage::Format_ARGB32);
    image.fill(QColor(245, 245, 245));
    w->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}
} // namespace

class TestPictures : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        Config::load();
        startBlockIdeServices();
    }

    void specIconsShowSomething_data()
    {
        QTest::addColumn<QString>("resource");
        for (auto it = SpecIconMap::entries().constBegin(); it != SpecIconMap::entries().constEnd(); ++it)
            if (!it.value().isEmpty())
                QTest::newRow(qPrintable(it.key())) << it.value();
    }
    void specIconsShowSomething()
    {
        QFETCH(QString, resource);
        QVERIFY2(QFile::exists(resource), qPrintable(resource));
        QSvgRenderer renderer(resource);
        QVERIFY(renderer.isValid());
        // White strokes on the block's colour: drawn on a block colour, a fair share changes.
        QImage image(40, 40, QImage::Format_ARGB32);
        image.fill(QColor(0, 175, 204));
        QPainter painter(&image);
        renderer.render(&painter);
        painter.end();
        QVERIFY2(drawnPixels(image) > 40 * 40 / 10, qPrintable(QString::number(drawnPixels(image))));
    }

    void iconSheet()
    {
        const QString shots = qEnvironmentVariable("KT_SHOT_DIR");
        if (shots.isEmpty())
            QSKIP("no KT_SHOT_DIR");
        const QMap<QString, QString> &icons = SpecIconMap::entries();
        QImage sheet(icons.size() * 70, 70, QImage::Format_ARGB32);
        sheet.fill(QColor(0, 175, 204));
        QPainter painter(&sheet);
        int x = 0;
        for (const QString &resource : icons) {
            QSvgRenderer(resource).render(&painter, QRectF(x + 5, 5, 60, 60));
            x += 70;
        }
        painter.end();
        QDir().mkpath(shots);
        sheet.save(shots + "/icons.png");
    }

    // Controller type 16 runs live: its run button is a picture, play and then stop.
    void runButtonIsDrawn()
    {
        const int type = CommonHelper::instance()->type;
        CommonHelper::instance()->setControllerType(16, false);
        MainWindow window;
        CommonHelper::instance()->setControllerType(type, false);
        window.resize(1366, 700);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto *play = qobject_cast<QPushButton *>(window.playButtonWidget());
        QVERIFY(play);
        // A round button in the toolbar's colour; red with a stop square while a run goes on.
        const QImage idle = drawn(play);
        QVERIFY(pixelsOf(idle, QColor(0, 175, 204)) > idle.width() * idle.height() / 4);
        QVERIFY(pixelsOf(idle, Qt::white) > 100);
        play->setChecked(true);
        const QImage running = drawn(play);
        QVERIFY(pixelsOf(running, QColor(255, 89, 117)) > running.width() * running.height() / 4);
        play->setChecked(false);
        if (!qEnvironmentVariableIsEmpty("KT_SHOT_DIR")) {
            idle.save(qEnvironmentVariable("KT_SHOT_DIR") + "/play.png");
            running.save(qEnvironmentVariable("KT_SHOT_DIR") + "/stop.png");
        }
    }

    // The small button that deletes the chosen item of a custom block.
    void editorDeleteButtonIsDrawn()
    {
        ProcedureSpecEditor editor(QStringLiteral("jump %n"), {QStringLiteral("height")}, nullptr);
        editor.show();
        QVERIFY(QTest::qWaitForWindowExposed(&editor));
        auto *button = editor.findChild<QPushButton *>(QStringLiteral("PSE_deleteButton"));
        QVERIFY(button);
        const QImage image = drawn(button);
        QVERIFY2(pixelsOf(image, QColor(255, 89, 117)) > image.width() * image.height() / 3,
                 qPrintable(QString::number(pixelsOf(image, QColor(255, 89, 117)))));
        for (const char *name : {"PSE_comfirmBtn", "PSE_cancelBtn"}) {
            auto *b = editor.findChild<QPushButton *>(QString::fromLatin1(name));
            QVERIFY(b);
            QImage drawnButton(b->size(), QImage::Format_ARGB32);
            drawnButton.fill(Qt::white);
            b->render(&drawnButton);
            // Drawn by their pictures, not as plain grey buttons.
            QVERIFY2(pixelsOf(drawnButton, QColor(0, 215, 207)) > 20, name);
        }
    }
};

QTEST_MAIN(TestPictures)
#include "test_pictures.moc"
