#pragma once
// A file written so that a crash or a power cut at any moment leaves either the old file or
// the whole new one: the bytes go to a staged copy beside it, reach the disk (fsync), and the
// copy is renamed over the old file, whose folder then reaches the disk too.

#include <QByteArray>
#include <QList>
#include <QString>

// The parts, one after the other, as the file's whole content. False with the reason when the
// old file stays as it was.
bool writeDurably(const QString &path, const QList<QByteArray> &parts, QString *error);
