#pragma once
// The block clipboard: a copied stack travels as the indented text of a small project under
// the block MIME type. Pasted text that is not valid UTF-8 is tried in the Chinese code pages
// older copies were written in.

#include <QJsonDocument>
#include <QString>
#include <QStringList>

class KVBlockBase;

class BlockClipboard
{
public:
    static QString projectMimeType();
    static const QStringList &pasteCodecs();

    // The clipboard text of a project object.
    static QString encode(const QJsonObject &project);
    // The document of clipboard bytes; false when no decoding gives valid JSON.
    static bool decode(const QByteArray &bytes, QJsonDocument *document);
    // Parses JSON bytes; bytes that are not UTF-8 are decoded with the first of codecs that
    // takes them without invalid characters. error tells how the last parse went.
    static QJsonDocument parseWithCodecs(const QByteArray &bytes, const QStringList &codecs, QJsonParseError *error);

    static void setText(const QString &text);
    // The raw clipboard bytes of the block format, so that text in other code pages survives.
    static QByteArray bytes();
    static bool hasData();
};
