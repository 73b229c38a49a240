#include "common/widgets/AppFont.h"

#include <QDebug>
#include <QFontDatabase>
#include <QStringList>

QFont applicationFont()
{
    QFont font;
    QStringList candidates = {QString::fromUtf8("微软雅黑"), QStringLiteral("Microsoft YaHei")};
#ifndef Q_OS_WIN
    // The same kind of CJK interface face on systems without the Windows one.
    candidates += {QStringLiteral("Noto Sans CJK SC"), QStringLiteral("WenQuanYi Micro Hei")};
#endif
    const int id = QFontDatabase::addApplicationFont(QStringLiteral(":/GameFont.TTF"));
    if (id >= 0)
        candidates += QFontDatabase::applicationFontFamilies(id);
    candidates += font.family();

    const QStringList available = QFontDatabase().families();
    for (const QString &family : qAsConst(candidates)) {
        if (available.contains(family, Qt::CaseInsensitive)) {
            font = QFont(family);
            break;
        }
    }
    qDebug() << "current font " << font;
    return font;
}
