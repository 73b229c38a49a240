/*
 * Keeps the preferences in one static map and moves them between that map and a JSON file. A text
 * is stored as a JSON string and a list as an array, so the kind of each item can be told again on
 * loading. Setters change only the map; save() writes it out.
 */
#include "common/Config.h"
#include "common/JsonHelpers.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonArray>
#include <QJsonObject>
#include <QStandardPaths>

QMap<QString, ConfigItem> &Config::items()
{
    // Built at the first call, so it exists whenever another static object asks for it.
    static QMap<QString, ConfigItem> store;
    return store;
}

QString Config::folderPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) + "/configs";
}

QString Config::filePath()
{
    return folderPath() + "/config.json";
}

void Config::load()
{
    // The folder is made even when there is no file yet, so a later save() has a place to write.
    QDir().mkpath(folderPath());
    const QString path = filePath();
    qInfo() << "Config file path" << path;

    QFile file(path);
    if (file.open(QIODevice::ReadOnly))
        loadFrom(file.readAll());
}

void Config::loadFrom(const QByteArray &json)
{
    // Anything but a JSON object reads as no values.
    const QJsonObject object = QJsonDocument::fromJson(json).object();
    // Merges into the map: a key in the file replaces its item, other keys stay.
    for (auto it = object.begin(); it != object.end(); ++it) {
        ConfigItem item;
        if (it.value().isArray()) {
            item.type = ConfigItem::TextList;
            item.list = jsonArrayToStringList(it.value().toArray());
        } else {
            item.type = ConfigItem::Text;
            // A number or boolean reads as empty text.
            item.text = it.value().toString();
        }
        items().insert(it.key(), item);
    }
}

bool Config::save()
{
    QJsonObject object;
    for (auto it = items().cbegin(); it != items().cend(); ++it) {
        if (it->type == ConfigItem::Text)
            object.insert(it.key(), it->text);
        else
            object.insert(it.key(), QJsonArray::fromStringList(it->list));
    }
    const bool written = jsonToFile(object, filePath());
    if (!written)
        qWarning() << "Config file could not be written" << filePath();
    return written;
}

QString Config::getString(const QString &key)
{
    return items().value(key).text;
}

QStringList Config::getStringList(const QString &key)
{
    return items().value(key).list;
}

void Config::setString(const QString &key, const QString &text)
{
    // Replaces the whole item, so a list kept under this key is gone.
    items()[key] = ConfigItem{ConfigItem::Text, text, {}};
}

void Config::setStringList(const QString &key, const QStringList &list)
{
    items()[key] = ConfigItem{ConfigItem::TextList, {}, list};
}

QStringList Config::keys()
{
    return items().keys();
}

void Config::clear()
{
    items().clear();
}
