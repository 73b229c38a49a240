#pragma once
// The user-interface language: chosen at start-up, installed as a Qt translator, offered as a
// menu, and changed by storing the choice and restarting.

#include "common/InterfaceLanguage.h"

#include <QLocale>
#include <QMap>
#include <QObject>

class QAction;
class QMenu;
class QTranslator;

// The block IDE's language; its ids are InterfaceLanguage::Id and its key texts those of TRText.
class Language : public QObject, public InterfaceLanguage
{
    Q_OBJECT
public:

    static Language *instance();

    void init();
    void loadTranslator(int lang);
    int current() const override { return m_current; }
    QString text(const QString &key) const override;
    void buildMenu(QMenu *parent);
    void changeLanguage(int lang);
    void updateMenuChecks(int lang);

    // The translation resource of a language id; English for any other id.
    static QString resourceFor(int lang);
    // The base name of Qt's own catalogue for a language ("qtbase_zh_CN"); empty for English.
    static QString qtCatalogueFor(int lang);
    // The language of a system locale.
    static int fromLocale(const QLocale &locale);
    // The language of an installer's Windows language code; 0 when it is none of ours.
    static int fromInstallerCode(int code);
    // The installer's language code, where the platform keeps one (0 otherwise).
    static int installerLanguageCode();

public slots:
    void onChineseS();
    void onChineseT();
    void onEnglish();
    void onFrench();
    void onKorean();

private:
    Language() = default;
    QTranslator *m_translator = nullptr;
    QTranslator *m_qtTranslator = nullptr;
    int m_current = English;
    QMap<int, QAction *> m_actions;
};
