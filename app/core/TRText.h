#pragma once
// The text-key table: maps a short key (such as "k_motion") to its text in the current
// interface language. Filled at start-up after the translators are installed, read-only
// afterwards, and read without locks from the GUI and live-run threads.

#include <QHash>
#include <QObject>
#include <QString>

class TRText : public QObject
{
    Q_OBJECT
public:
    static TRText *instance();
    // The table under the translators installed now: a table made before is filled again, one
    // not made yet is made (and so filled) once.
    static void reload();

    // Assigns every entry again under the translators installed now; the keys stay the same.
    void init();
    // Empty key: empty text. Unknown key: the key itself.
    QString text(const QString &key) const;
    int size() const { return texts.size(); }
    bool contains(const QString &key) const { return texts.contains(key); }
    // In ascending order.
    QList<QString> keys() const;

    struct Entry {
        const char *key;
        const char *source;  // UTF-8; translated in the context "TRText" unless literal
        bool literal;
    };
    // The table, in the order of definition.
    static const Entry *entries(int *count);

private:
    TRText() = default;
    // Looked up for every label of every block made: hashed, not searched.
    QHash<QString, QString> texts;
};
