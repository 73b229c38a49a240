#include "common/InterfaceLanguage.h"

#include <QtGlobal>

#include <atomic>

namespace {
// Read from the GUI and the link threads, installed once at start-up.
std::atomic<const InterfaceLanguage *> sLanguage{nullptr};
} // namespace

void installInterfaceLanguage(const InterfaceLanguage *language)
{
    sLanguage.store(language);
}

const InterfaceLanguage &interfaceLanguage()
{
    const InterfaceLanguage *language = sLanguage.load();
    if (!language)
        qFatal("The interface language was not installed at start-up");
    return *language;
}
