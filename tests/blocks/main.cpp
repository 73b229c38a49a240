// Runs every block test class in one program.
#include "blocks/ArgLinkage.h"
#include "BlockTestUtil.h"
#include "blocks/led/PickerCanvas.h"

#include <QApplication>
#include <QTest>

QObject *makeBlockIdMapTest();
QObject *makeBlockLinksTest();
QObject *makeBlockSpecTest();
QObject *makeOutlinesTest();
QObject *makeSlotsTest();
QObject *makeArgValuesTest();
QObject *makeReportersTest();
QObject *makeLinkageTest();
QObject *makeRawCodeTest();
QObject *makeTextItemsTest();
QObject *makeBlockJsonTest();
QObject *makeMenusTest();
QObject *makeArgBoundsTest();
QObject *makeOutlinePicturesTest();

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    ArgLinkage::init();
    // Blocks here stand alone: every neighbour is a stand-in that the tests fill.
    resetBlockServices();
    PickerCanvas::install(NoPickerCanvas::instance());
    using Maker = QObject *(*)();
    const Maker makers[] = {makeBlockIdMapTest, makeBlockLinksTest, makeBlockSpecTest, makeOutlinesTest,
                            makeSlotsTest,      makeArgValuesTest,  makeReportersTest, makeLinkageTest,
                            makeRawCodeTest,    makeTextItemsTest,  makeBlockJsonTest,
                            makeMenusTest,
                            // These two fill the process-wide catalogue: keep them last.
                            makeArgBoundsTest,  makeOutlinePicturesTest};
    int failures = 0;
    for (Maker make : makers) {
        QObject *test = make();
        failures += QTest::qExec(test, argc, argv);
        delete test;
    }
    return failures == 0 ? 0 : 1;
}
