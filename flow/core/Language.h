#pragma once
// The flowchart IDE's interface language: chosen once at start-up from the system locale.

#include "common/InterfaceLanguage.h"

#include <QLocale>
#include <QObject>
#include <QString>

namespace flow {

enum LanguageId { SimplifiedChinese = 1, English = 2, TraditionalChinese = 3 };

// What start-up sets for a language: the font size and the compiled-in translation.
struct LanguageSetup
{
    int pointSize;
    QString translation;
    // Qt's own texts (standard buttons, file dialogs) in the language; empty for English.
    QString qtCatalogue;
};

// Also the interface language of the dialogs both programs share: their short keys
// ("k_download_fail") are translated in the context "InterfaceLanguage" of the flowchart IDE's
// own catalogues.
class Language : public QObject, public InterfaceLanguage
{
    Q_OBJECT
public:
    static Language *instance();
    // Nothing in the flowchart IDE switches the language while it runs.
    int current() const override { return m_current; }
    // Start-up sets it once, with the catalogue of that language.
    void setCurrent(int language) { m_current = language; }
    QString text(const QString &key) const override;

    // The language of the system locale.
    static int systemLanguage();
    // Not Chinese: English; Chinese of Taiwan, Hong Kong, Singapore or Macau: traditional;
    // any other Chinese: simplified.
    static int languageOf(const QLocale &locale);
    // English has 8-point text and the English translation; both Chinese languages 10-point
    // text and the simplified-Chinese one (there is no traditional translation).
    static LanguageSetup setupFor(int language);

private:
    Language() = default;
    int m_current = English;
};

} // namespace flow
