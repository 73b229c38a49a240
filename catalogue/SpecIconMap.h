#pragma once
// The pictures behind the "@" tokens of catalogue specs: icon key (without "@") to resource.

#include <QMap>
#include <QString>

class SpecIconMap
{
public:
    static void init();
    // The resource of a key; empty for an unknown key, which is not added.
    static QString path(const QString &key);
    static const QMap<QString, QString> &entries() { return map(); }

private:
    static QMap<QString, QString> &map();
};
