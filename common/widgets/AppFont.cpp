#include "common/widgets/AppFont.h"

#include <QDebug>
#include <QFontDatabase>
#include <QStringList>

namespace {
// The first of the families the system has; false, with the font untouched, when none.
bool pickFamily(const QStringList &families, QFont *font)
{
    const QStringList available = QFontDatabase().families();
    for (const QString &family : families) {
        if (available.contains(family, Qt::CaseInsensitive)) {
            *font = QFont(family);
            return true;
        }
    }
    return false;
}
} // namespace

QFont applicationFont()
{
    QFont font;
    QStringList interfaceFaces = {QString::fromUtf8("微软雅黑"), QStringLiteral("Microsoft YaHei")};
#ifndef Q_OS_WIN
    // The same kind of CJK interface face on systems without the Windows one.
    interfaceFaces += {QStringLiteral("Noto Sans CJK SC"), QStringLiteral("WenQuanYi Micro Hei")};
#endif
    // The compiled-in face is read only when the system has none of those: reading and
    // registering it costs every start a few milliseconds.
    if (!pickFamily(interfaceFaces, &font)) {
        QStringList fallbacks;
        const int id = QFontDatabase::addApplicationFont(QStringLiteral(":/GameFont.TTF"));
        if (id >= 0)
            fallbacks += QFontDatabase::applicationFontFamilies(id);
        fallbacks += font.family();
        pickFamily(fallbacks, &font);
    }
    qDebug() << "current font " << font;
    return font;
}
