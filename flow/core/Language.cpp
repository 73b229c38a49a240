/*
 * Maps a locale to a language id and that id to the font size and catalogues start-up needs, while
 * one shared object remembers the current id and translates short keys.
 */
#include "flow/core/Language.h"

#include <QCoreApplication>

namespace flow {

Language *Language::instance()
{
    // Built on the first call and kept until exit, so callers must not delete it.
    static Language language;
    return &language;
}

QString Language::text(const QString &key) const
{
    if (key.isEmpty())
        return QString();
    const QByteArray source = key.toUtf8();
    return QCoreApplication::translate("InterfaceLanguage", source.constData());
}

int Language::systemLanguage()
{
    return languageOf(QLocale::system());
}

int Language::languageOf(const QLocale &locale)
{
    if (locale.language() != QLocale::Chinese)
        return English;
    // From here the country alone decides: zh_HK gives TraditionalChinese, zh_CN
    // SimplifiedChinese.
    switch (locale.country()) {
    case QLocale::Taiwan:
    case QLocale::HongKong:
    case QLocale::Singapore:
    case QLocale::Macau:
        return TraditionalChinese;
    default:
        return SimplifiedChinese;
    }
}

LanguageSetup Language::setupFor(int language)
{
    if (language == English)
        return {8, QStringLiteral(":/volturn_en.qm"), QString()};
    if (language == TraditionalChinese)
        return {10, QStringLiteral(":/volturn_zh_cn.qm"), QStringLiteral("qtbase_zh_TW")};
    // Any id other than the two tested above ends here.
    return {10, QStringLiteral(":/volturn_zh_cn.qm"), QStringLiteral("qtbase_zh_CN")};
}

} // namespace flow
