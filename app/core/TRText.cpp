/*
 * Keeps one table from key to translated text, created on first use and refilled in place by a
 * reload. Creation takes no lock, so the first call belongs before other threads start reading.
 */
#include "app/core/TRText.h"

#include <QCoreApplication>

#include <algorithm>

namespace {
TRText *sInstance = nullptr;
} // namespace

TRText *TRText::instance()
{
    if (!sInstance) {
        sInstance = new TRText;
        sInstance->init();
    }
    return sInstance;
}

void TRText::reload()
{
    if (sInstance)
        sInstance->init();
    else
        instance();
}

void TRText::init()
{
    int count = 0;
    const Entry *table = entries(&count);
    for (int i = 0; i < count; ++i) {
        const Entry &entry = table[i];
        // Assignment replaces the text of an existing key, so running this again leaves no old
        // translation behind.
        texts[QString::fromUtf8(entry.key)] = entry.literal
                                                  ? QString::fromUtf8(entry.source)
                                                  : QCoreApplication::translate("TRText", entry.source);
    }
}

QString TRText::text(const QString &key) const
{
    if (key.isEmpty())
        return QString();
    auto it = texts.constFind(key);
    return it == texts.cend() ? key : it.value();
}

QList<QString> TRText::keys() const
{
    QList<QString> out = texts.keys();
    // QHash keeps no order, hence the sort.
    std::sort(out.begin(), out.end());
    return out;
}
