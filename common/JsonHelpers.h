#pragma once
#include <QByteArray>
#include <QJsonArray>
#include <QJsonObject>
#include <QSize>
#include <QString>
#include <QStringList>

QJsonObject jsonFromByteArray(const QByteArray &bytes);
QJsonObject jsonFromFile(const QString &path);
// Writes indented JSON through a temporary file that replaces the target only when the
// whole write succeeded. Returns whether it did.
bool jsonToFile(const QJsonObject &object, const QString &path);
QString jsonToString(const QJsonObject &object);
QString jsonString(const QJsonObject &object, const QString &key);
QJsonObject jsonFromSize(const QSize &size);
QSize sizeFromJson(const QJsonObject &object);
QStringList jsonArrayToStringList(const QJsonArray &array);
