// A program that forgets part of the block model's wiring, for test_unwired. "block": nothing
// installed, then a block is made. "paste": everything but the notices installed, then a
// paste that must be refused with a notice.
#include "blocks/BlockClipboard.h"
#include "blocks/BlockMenus.h"
#include "blocks/KVBlock.h"
#include "blocks/NullBlockServices.h"

#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <cstdio>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const QString mode = app.arguments().value(1);
    if (mode == QLatin1String("block")) {
        delete KVBlock::create(QStringLiteral("move %n"), QStringLiteral(" "), QColor(Qt::blue),
                               QStringLiteral("tj_move"), {QStringLiteral("1")});
    } else if (mode == QLatin1String("paste")) {
        static NullBlockArgTables tables;
        static NullBlockCatalogueMaps maps;
        static NullBlockLedTables leds;
        static NullBlockWorkspace workspace;
        static SystemBlockClipboard clipboard;
        BlockArgTables::install(&tables);
        BlockCatalogueMaps::install(&maps);
        BlockLedTables::install(&leds);
        BlockCanvas::install(noBlockCanvas());
        BlockEdits::install(noBlockEdits());
        BlockWorkspace::install(&workspace);
        BlockClipboardStore::install(&clipboard);
        auto *data = new QMimeData;
        data->setData(BlockClipboard::projectMimeType(), "{not json");
        QGuiApplication::clipboard()->setMimeData(data);
        BlockMenus::pasteBlocks();
    }
    std::puts("finished");
    return 0;
}
