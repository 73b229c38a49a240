// The pictures start-up decodes on a worker thread: once installed, a QPixmap read from the
// same file is the installed one (Qt finds it in its cache under the key start-up computes)
// and shows the same pixels as a picture read the ordinary way; each picture the block IDE
// decodes so is one it has.
#include "app/window/Startup.h"
#include "common/widgets/StartupPictures.h"

#include <QFile>
#include <QImageReader>
#include <QPixmap>
#include <QPixmapCache>
#include <QTest>

class TestStartupPictures : public QObject
{
    Q_OBJECT
private slots:
    void init() { QPixmapCache::clear(); }

    // First, before anything here reads a picture the ordinary way: the worker reads each
    // picture with the handler its file name gives and loads none of Qt's image plugins, which
    // would only be asked and refuse a PNG.
    void readsThroughNoImagePlugin()
    {
        StartupPictures pictures(firstWindowPictures());
        QCOMPARE(pictures.install(), firstWindowPictures().size());
        QFile maps(QStringLiteral("/proc/self/maps"));
        QVERIFY(maps.open(QIODevice::ReadOnly));
        const QList<QByteArray> mapped = maps.readAll().split('\n');
        QVERIFY(!mapped.isEmpty());
        for (const QByteArray &line : mapped)
            QVERIFY2(!line.contains("/imageformats/"), line.constData());
    }

    void installedPictureIsTheOneQtReads_data()
    {
        QTest::addColumn<QString>("file");
        QTest::newRow("category button") << QStringLiteral(":/action_nol_std.png");
        QTest::newRow("toolbar button in a folder") << QStringLiteral(":/icons/toolbar_file_hov.png");
        QTest::newRow("canvas background") << QStringLiteral(":/bg_logo_pro.png");
    }

    void installedPictureIsTheOneQtReads()
    {
        QFETCH(QString, file);
        QPixmap ordinary(file);
        QVERIFY(!ordinary.isNull());
        const QImage expected = ordinary.toImage();
        // Qt itself keeps what it read under the key start-up computes.
        QPixmap cached;
        QVERIFY(QPixmapCache::find(StartupPictures::cacheKey(file), &cached));
        QCOMPARE(cached.cacheKey(), ordinary.cacheKey());

        QPixmapCache::clear();
        StartupPictures pictures(QStringList{file});
        QCOMPARE(pictures.install(), 1);
        QVERIFY(QPixmapCache::find(StartupPictures::cacheKey(file), &cached));
        const QPixmap read(file);
        QCOMPARE(read.cacheKey(), cached.cacheKey());
        QCOMPARE(read.devicePixelRatio(), ordinary.devicePixelRatio());
        QCOMPARE(read.toImage(), expected);
    }

    void onlyPicturesGoIn()
    {
        StartupPictures pictures(QStringList{QStringLiteral(":/no-such-picture.png"), QStringLiteral(":/style.qss"),
                                             QStringLiteral(":/close.png")});
        QCOMPARE(pictures.install(), 1);
        QPixmap found;
        QVERIFY(!QPixmapCache::find(StartupPictures::cacheKey(QStringLiteral(":/style.qss")), &found));
        // A second call has nothing left to put in.
        QCOMPARE(pictures.install(), 0);
    }

    void firstWindowPicturesAreThere()
    {
        const QStringList files = firstWindowPictures();
        QVERIFY(!files.isEmpty());
        for (const QString &file : files)
            QVERIFY2(QImageReader(file).canRead(), qPrintable(file));
        StartupPictures pictures(files);
        QCOMPARE(pictures.install(), files.size());
    }

    void neverInstalledEndsCleanly()
    {
        // Destroyed while its worker may still be reading: the destructor waits for it.
        StartupPictures pictures(QStringList{QStringLiteral(":/bg_logo_pro.png"), QStringLiteral(":/close.png")});
    }
};

QTEST_MAIN(TestStartupPictures)
#include "test_startuppictures.moc"
