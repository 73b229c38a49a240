#pragma once
// Tables of the flowchart IDE built by static initialisation, before start-up runs.

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QVector>

namespace flow {

// The translation context of the flowchart IDE's general texts.
extern const char kTranslationContext[];

struct SubProgramEntry
{
    int id;
    QString name;
};

constexpr int kSubProgramCount = 30;
constexpr int kFirstSubProgramId = 404;

// Sub-program n (1 to 30) has the id 403 + n. The canvas renames entries and restores
// subProgramDefaultName when a sub-program goes.
extern QVector<SubProgramEntry> subProgramTable;
// Every entry back to its default name in the interface language. The table is first built
// before any translator is installed, so the canvas calls this once the language is set.
void resetSubProgramNames();
// Use count per sub-program id, 0 at start.
extern QMap<int, int> subProgramUseCount;
// The translated default name of sub-program n (1 to 30); empty outside that range.
QString subProgramDefaultName(int n);

// Python text → C text, for the Python editor's translation to C.
extern const QMap<QString, QString> kPythonToCTokens;

// An 8 x 8 LED picture: eight rows, top to bottom, as C hex values, leftmost LED the top bit.
struct LedSymbol
{
    QString id;
    QString name;
    QString rows;
};
extern const QList<LedSymbol> kLedSymbols;
// The symbol of an id ("0" to "52"), or none.
const LedSymbol *findLedSymbol(const QString &id);

// Controller type → model name.
extern const QMap<int, QString> kModelNames;
extern const QStringList kK210FirmwareNames;
extern const QList<int> kK210ControllerTypes;
// Language id (Language::systemLanguage) → language code.
extern const QMap<int, QString> kLanguageCodes;

} // namespace flow
