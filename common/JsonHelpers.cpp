/*
 * Converts between JSON objects and bytes, files, texts, sizes and string lists. Reading is
 * lenient: input that does not parse, a file that cannot be opened or a top level that is not an
 * object gives an empty object. Writing a file reports success or failure instead.
 */
#include "common/JsonHelpers.h"

#include <QDebug>
#include <QFile>
#include <QJsonDocument>
#include <QSaveFile>

QJsonObject jsonFromByteArray(const QByteArray &bytes)
{
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError) {
        qWarning() << "jsonFromByteArray " << error.errorString() << QString::fromUtf8(bytes);
        return {};
    }
    return doc.object();
}

QJsonObject jsonFromFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // Unlike jsonFromByteArray(), a parse error here logs no warning.
    return QJsonDocument::fromJson(file.readAll()).object();
}

bool jsonToFile(const QJsonObject &object, const QString &path)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    const QByteArray bytes = QJsonDocument(object).toJson(QJsonDocument::Indented);
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

QString jsonToString(const QJsonObject &object)
{
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Indented));
}

QString jsonString(const QJsonObject &object, const QString &key)
{
    return object.value(key).toString();
}

QJsonObject jsonFromSize(const QSize &size)
{
    return QJsonObject{{"w", size.width()}, {"h", size.height()}};
}

QSize sizeFromJson(const QJsonObject &object)
{
    // A missing or non-numeric side reads as 0, so an empty object gives 0 by 0, not QSize's
    // default of -1 by -1.
    return QSize(object.value("w").toInt(), object.value("h").toInt());
}

QStringList jsonArrayToStringList(const QJsonArray &array)
{
    QStringList list;
    list.reserve(array.size());
    // An element that is not a string becomes an empty text, so positions still match the array.
    for (const QJsonValue &value : array)
        list.append(value.toString());
    return list;
}
