#pragma once
// The user's preferences between runs: one process-wide map from key to a text or a text
// list, read from a JSON file at start-up and written back by whoever changes a value.

#include <QMap>
#include <QString>
#include <QStringList>

struct ConfigItem
{
    enum Kind { Text = 1, TextList = 2 };
    int type = Text;
    QString text;
    QStringList list;
};

class Config
{
public:
    static void load();
    // Adds the values of the file's bytes (a JSON object; anything else holds none).
    static void loadFrom(const QByteArray &json);
    // Returns whether the file was written; a failed write leaves the old file whole.
    static bool save();

    static QString getString(const QString &key);
    static QStringList getStringList(const QString &key);
    static void setString(const QString &key, const QString &text);
    static void setStringList(const QString &key, const QStringList &list);

    static QStringList keys();

    static QString folderPath();
    static QString filePath();

    // Empties the store; for tests that load several files in one process.
    static void clear();

private:
    static QMap<QString, ConfigItem> &items();
};
