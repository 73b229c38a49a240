#pragma once
// The program's interface language as the shared dialogs see it: which language is shown and
// the texts of the short keys ("k_cancel") the dialogs label themselves with. Each program
// installs its own at start-up; the block IDE's answers from its text-key table.

#include <QString>

class InterfaceLanguage
{
public:
    enum Id { ChineseSimplified = 1, English = 2, ChineseTraditional = 3, French = 4, Korean = 5 };

    virtual ~InterfaceLanguage() = default;
    // One of Id.
    virtual int current() const = 0;
    // Empty key: empty text. A key the program does not know: the key itself.
    virtual QString text(const QString &key) const = 0;
};

// Installs the language for the rest of the run (not owned); null uninstalls.
void installInterfaceLanguage(const InterfaceLanguage *language);
// The installed language; ends the program when none is installed.
const InterfaceLanguage &interfaceLanguage();
