/*
 * Turns a project object into clipboard text and clipboard bytes back into a JSON document.
 * Copying runs encode and then setText; pasting passes what bytes returns to decode, which goes
 * through parseWithCodecs. Storage is left to the BlockClipboardStore service, asked under the one
 * MIME type.
 */
#include "blocks/BlockClipboard.h"

#include "blocks/BlockClipboardStore.h"
#include "app/core/StaticTables.h"

#include <QJsonObject>
#include <QTextCodec>

QString BlockClipboard::projectMimeType()
{
    // Other running instances read and write this very string.
    static const QString type = QString::fromLatin1(kProjectClipboardFormat);
    return type;
}

const QStringList &BlockClipboard::pasteCodecs()
{
    static const QStringList codecs{QStringLiteral("GB2312"),      QStringLiteral("GBK"),
                                    QStringLiteral("CP936"),       QStringLiteral("MS936"),
                                    QStringLiteral("windows-936"), QStringLiteral("GB18030"),
                                    QStringLiteral("UTF-8")};
    return codecs;
}

QJsonDocument BlockClipboard::parseWithCodecs(const QByteArray &bytes, const QStringList &codecs,
                                              QJsonParseError *error)
{
    QJsonDocument doc = QJsonDocument::fromJson(bytes, error);
    // Only illegal UTF-8 leads to the code pages; a plain syntax error is returned at once, since
    // decoding differently is no cure for it.
    if (error->error != QJsonParseError::IllegalUTF8String)
        return doc;
    for (const QString &name : codecs) {
        QTextCodec *codec = QTextCodec::codecForName(name.toLatin1());
        if (!codec)
            continue;
        // A fresh state for each codec, so invalid characters counted for one do not rule out the
        // next.
        QTextCodec::ConverterState state;
        const QString text = codec->toUnicode(bytes.constData(), bytes.size(), &state);
        if (state.invalidChars > 0)
            continue;
        // The first codec that fits decides: if its text is not valid JSON, later ones are not
        // tried.
        return QJsonDocument::fromJson(text.toUtf8(), error);
    }
    // error still holds IllegalUTF8String here, so decode returns false.
    return doc;
}

QString BlockClipboard::encode(const QJsonObject &project)
{
    return QString::fromUtf8(QJsonDocument(project).toJson(QJsonDocument::Indented));
}

bool BlockClipboard::decode(const QByteArray &bytes, QJsonDocument *document)
{
    QJsonParseError error;
    QJsonDocument doc = parseWithCodecs(bytes, pasteCodecs(), &error);
    if (error.error != QJsonParseError::NoError)
        return false;
    if (document)
        *document = doc;
    return true;
}

void BlockClipboard::setText(const QString &text)
{
    BlockClipboardStore::get().setData(projectMimeType(), text);
}

QByteArray BlockClipboard::bytes() { return BlockClipboardStore::get().data(projectMimeType()); }

bool BlockClipboard::hasData() { return BlockClipboardStore::get().hasData(projectMimeType()); }
