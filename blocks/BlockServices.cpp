/*
 * Keeps one pointer per block service interface and serves the fallback services and the system
 * clipboard. The get(), install() and installed() of an interface all go through the same
 * slotOf(), so they see one shared pointer. Start-up must call install() before the first get(),
 * which otherwise ends the program; installed() can be asked at any time and may return null. The
 * clipboard methods hand straight over to the ClipBoard singleton.
 */
#include "blocks/BlockServices.h"

#include "blocks/BlockArgTables.h"
#include "blocks/BlockCanvas.h"
#include "blocks/BlockCatalogueMaps.h"
#include "blocks/BlockClipboardStore.h"
#include "blocks/BlockEdits.h"
#include "blocks/BlockLedTables.h"
#include "blocks/BlockNotices.h"
#include "blocks/BlockWorkspace.h"
#include "app/core/ClipBoard.h"
#include "blocks/NullBlockServices.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QtGlobal>

namespace {
// Each interface instantiates its own function and so its own static pointer, null at first. It is
// returned by reference so that install() can assign through it.
template <class Interface> Interface *&slotOf()
{
    static Interface *implementation = nullptr;
    return implementation;
}

template <class Interface> Interface &required(const char *name)
{
    Interface *implementation = slotOf<Interface>();
    if (!implementation)
        qFatal("%s is not installed: the start-up wiring (or the test) must install it before blocks use it",
               name);
    return *implementation;
}
} // namespace

// #Interface turns the class name into the text that the fatal message prints.
#define KT_DEFINE_BLOCK_SERVICE(Interface)                                                         \
    Interface &Interface::get() { return required<Interface>(#Interface); }                       \
    void Interface::install(Interface *implementation) { slotOf<Interface>() = implementation; }  \
    Interface *Interface::installed() { return slotOf<Interface>(); }

KT_DEFINE_BLOCK_SERVICE(BlockArgTables)
KT_DEFINE_BLOCK_SERVICE(BlockCatalogueMaps)
KT_DEFINE_BLOCK_SERVICE(BlockLedTables)
KT_DEFINE_BLOCK_SERVICE(BlockCanvas)
KT_DEFINE_BLOCK_SERVICE(BlockEdits)
KT_DEFINE_BLOCK_SERVICE(BlockWorkspace)
KT_DEFINE_BLOCK_SERVICE(BlockNotices)
KT_DEFINE_BLOCK_SERVICE(BlockClipboardStore)

BlockCanvas *noBlockCanvas()
{
    // Built at the first call and shared by later callers, so it must not be deleted.
    static NullBlockCanvas none;
    return &none;
}

BlockEdits *noBlockEdits()
{
    static NullBlockEdits none;
    return &none;
}

void SystemBlockClipboard::setData(const QString &mimeType, const QString &text)
{
    ClipBoard::instance()->setData(mimeType, text);
}

QByteArray SystemBlockClipboard::data(const QString &mimeType)
{
    return ClipBoard::instance()->rawData(mimeType);
}

bool SystemBlockClipboard::hasData(const QString &mimeType)
{
    return ClipBoard::instance()->hasData(mimeType);
}
