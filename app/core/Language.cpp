/*
 * Chooses the interface language at start-up, loads its translations and runs the language menu.
 * init() takes the stored setting first, then the installer's record, then the system locale, and
 * hands the id to loadTranslator(). A menu choice goes through its slot to changeLanguage(), which
 * saves the id and offers a restart; the loaded translators stay as they are until then.
 * kLanguageRows drives the catalogue lookup and the menu alike.
 */
#include "app/core/Language.h"
#include "app/core/CommonHelper.h"
#include "app/core/TRText.h"
#include "common/Config.h"
#include "app/core/Constants.h"
#include "common/WindowRequests.h"

#include <QAction>
#include <QCoreApplication>
#include <QDebug>
#include <QLibraryInfo>
#include <QMenu>
#include <QMessageBox>
#include <QSettings>
#include <QTranslator>

namespace {
struct LanguageRow {
    int id;
    const char *resource;
    // Empty for English, because Qt's built-in texts are already English and need no catalogue.
    const char *qtLocale;  // suffix of Qt's own catalogue (file dialogs, message box buttons, parse errors)
    const char *menuText;  // UTF-8
    // Each menu entry connects to its own slot, so a new language needs a slot as well as a row.
    void (Language::*slot)();
};

// Menu order; the resource of any id not listed is the English one.
const LanguageRow kLanguageRows[] = {
    {Language::ChineseSimplified, ":/languages/brikka_zh_cn.qm", "zh_CN", "简体中文", &Language::onChineseS},
    {Language::ChineseTraditional, ":/languages/brikka_zh_tw.qm", "zh_TW", "繁體中文", &Language::onChineseT},
    {Language::English, ":/languages/brikka_en.qm", "", "English", &Language::onEnglish},
    {Language::French, ":/languages/brikka_fr.qm", "fr", "Français", &Language::onFrench},
    {Language::Korean, ":/languages/brikka_ko.qm", "ko", "한국어", &Language::onKorean},
};

struct InstallerCode {
    int code;
    // Has to equal an id used in kLanguageRows, since init() passes it to loadTranslator(). 0 is
    // not free for a language: fromInstallerCode() returns it for no match.
    int lang;
};
constexpr InstallerCode kInstallerCodes[] = {{2052, 1}, {1033, 2}, {1028, 3}, {1036, 4}, {1042, 5}};
} // namespace

Language *Language::instance()
{
    static Language language;
    return &language;
}

// Gives "qtbase_zh_CN" for simplified Chinese, and an empty name for English or an unknown id, in
// which case loadTranslator() installs no Qt catalogue.
QString Language::qtCatalogueFor(int lang)
{
    for (const LanguageRow &row : kLanguageRows)
        if (row.id == lang && *row.qtLocale)
            return QStringLiteral("qtbase_") + QLatin1String(row.qtLocale);
    return QString();
}

QString Language::resourceFor(int lang)
{
    for (const LanguageRow &row : kLanguageRows)
        if (row.id == lang)
            return QString::fromLatin1(row.resource);
    return QStringLiteral(":/languages/brikka_en.qm");
}

// Chinese is divided by the locale's country, so zh_TW gives ChineseTraditional and zh_CN
// ChineseSimplified. A language without a case, such as German, gives English.
int Language::fromLocale(const QLocale &locale)
{
    switch (locale.language()) {
    case QLocale::Chinese:
        switch (locale.country()) {
        case QLocale::Taiwan:
        case QLocale::HongKong:
        case QLocale::Singapore:
        case QLocale::Macau:
            return ChineseTraditional;
        default:
            return ChineseSimplified;
        }
    case QLocale::French:
        return French;
    case QLocale::Korean:
        return Korean;
    default:
        return English;
    }
}

int Language::fromInstallerCode(int code)
{
    for (const InstallerCode &row : kInstallerCodes)
        if (row.code == code)
            return row.lang;
    return 0;
}

int Language::installerLanguageCode()
{
#ifdef Q_OS_WIN
    QSettings registry(QStringLiteral("HKEY_CURRENT_USER\\Software\\Nerivo"), QSettings::NativeFormat);
    // A missing or non-numeric value becomes 0, which fromInstallerCode() does not list, so init()
    // goes on to the system locale.
    const int code = registry.value(QStringLiteral("Installer Language")).toString().toInt();
    qInfo() << "Installer Language:" << code;
    return code;
#else
    return 0;  // no installer record on this platform: the system locale decides
#endif
}

void Language::init()
{
    const QString stored = Config::getString(CONFIG_ID_LANG);
    qDebug() << "CONFIG_ID_LANG :" << stored;
    int lang = 0;
    if (!stored.isEmpty()) {
        // Text that is not a number becomes 0. The installer and locale are not asked then, and
        // resourceFor() supplies the English catalogue.
        lang = stored.toInt();
    } else {
        lang = fromInstallerCode(installerLanguageCode());
        if (lang == 0)
            lang = fromLocale(QLocale::system());
    }
    loadTranslator(lang);
}

void Language::loadTranslator(int lang)
{
    m_current = lang;
    const QString resource = resourceFor(lang);
    if (m_translator) {
        QCoreApplication::removeTranslator(m_translator);
        delete m_translator;
    }
    if (m_qtTranslator) {
        QCoreApplication::removeTranslator(m_qtTranslator);
        delete m_qtTranslator;
        // Has to be cleared, because a language without a Qt catalogue sets no new pointer and the
        // next call would delete the old one twice. m_translator needs no clearing, as it is
        // always replaced below.
        m_qtTranslator = nullptr;
    }
    // Qt's own texts first, so that the program's catalogue, installed after it, wins where
    // both know a text. Beside the program (an installed copy) or where Qt keeps them.
    const QString qtCatalogue = qtCatalogueFor(lang);
    if (!qtCatalogue.isEmpty()) {
        auto *qt = new QTranslator(this);
        const QStringList folders{QCoreApplication::applicationDirPath() + QStringLiteral("/translations"),
                                  QLibraryInfo::location(QLibraryInfo::TranslationsPath)};
        for (const QString &folder : folders)
            if (qt->load(qtCatalogue, folder))
                break;
        // Still empty means that neither folder had the catalogue; the program then runs with Qt's
        // built-in texts.
        if (qt->isEmpty()) {
            qWarning() << "Qt's own translations not found:" << qtCatalogue << folders;
            delete qt;
        } else {
            QCoreApplication::installTranslator(qt);
            m_qtTranslator = qt;
        }
    }
    m_translator = new QTranslator(this);
    if (!m_translator->load(resource))
        qDebug() << "load translator file error";
    // Installed even when loading failed: an empty translator finds nothing, so the source texts
    // are shown.
    QCoreApplication::installTranslator(m_translator);
}

// Run init() first, since the menu title is translated here and the tick is set from m_current.
// The language names come untranslated from the table, so users can find their own language
// whatever the current one is.
void Language::buildMenu(QMenu *parent)
{
    QMenu *menu = parent->addMenu(tr("选择语言"));
    for (const LanguageRow &row : kLanguageRows) {
        QAction *action = menu->addAction(QString::fromUtf8(row.menuText));
        connect(action, &QAction::triggered, this, row.slot);
        m_actions.insert(row.id, action);
    }
    updateMenuChecks(m_current);
}

void Language::updateMenuChecks(int lang)
{
    for (auto it = m_actions.cbegin(); it != m_actions.cend(); ++it) {
        // Must come before setChecked(), which an action that is not checkable ignores.
        it.value()->setCheckable(true);
        it.value()->setChecked(it.key() == lang);
    }
}

// The choice is saved before the question, so answering No only delays it until the next start.
void Language::changeLanguage(int lang)
{
    Config::setString(CONFIG_ID_LANG, QString::number(lang));
    Config::save();
    // A click on a checkable action toggles its tick, so the ticks are set again here; choosing
    // the current language leaves it ticked.
    updateMenuChecks(lang);
    const auto answer = QMessageBox::information(sPopupParent, tr("提示"), tr("切换语言需要重启软件,现在重启"),
                                                 QMessageBox::Yes | QMessageBox::No);
    if (answer == QMessageBox::Yes)
        CommonHelper::restartApplication();
}

void Language::onChineseS() { changeLanguage(ChineseSimplified); }
void Language::onChineseT() { changeLanguage(ChineseTraditional); }
void Language::onEnglish() { changeLanguage(English); }
void Language::onFrench() { changeLanguage(French); }
void Language::onKorean() { changeLanguage(Korean); }

QString Language::text(const QString &key) const
{
    return TRText::instance()->text(key);
}
