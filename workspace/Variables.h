#pragma once
// The program's numeric variables, shared by all scripts: the names the user sees and the
// code names under which the generated programs declare them.

#include <QJsonArray>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

class KVBlockBase;
class ScriptModel;

class Variables : public QObject
{
    Q_OBJECT
public:
    struct Entry {
        QString name;
        QString codeName;
    };

    static Variables *instance();

    // "var_" + the name when it holds only ASCII letters and digits, otherwise "var_" + the
    // hexadecimal UTF-8 bytes: always a valid C and Python identifier.
    static QString makeCodeName(const QString &name);

    bool addVariable(const QString &name);
    // Also removes the model's blocks that use the variable (model may be null).
    void removeVariable(ScriptModel *model, const QString &name);
    // Also renames the model's blocks that use the variable (model may be null).
    bool renameVariable(ScriptModel *model, const QString &oldName, const QString &newName);
    bool validateName(const QString &name, QString &cleaned);

    QStringList names() const;
    QString codeNameOf(const QString &name) const;
    QList<Entry> entries() const { return m_entries; }
    int indexOf(const QString &name) const;
    // Puts an entry back as it was (undo of a removal): same place, same code name. Refused
    // when the name or the code name is taken.
    bool restoreEntry(int index, const Entry &entry);
    void clear() { m_entries.clear(); }

    void toJson(QJsonArray &out) const;
    // Appends the names of a project file; a name or code name that is already taken is
    // dropped, so code names stay unique.
    void fromJson(const QJsonArray &names);

    // The blocks of the model that read, set or change the variable.
    static QList<KVBlockBase *> findUsages(ScriptModel *model, const QString &name);

    QString lastError;

private:
    Variables() = default;
    bool isTaken(const QString &name) const;

    QList<Entry> m_entries;
};
