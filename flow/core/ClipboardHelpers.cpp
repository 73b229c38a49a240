/*
 * Reads and writes the application clipboard as UTF-8 text stored under a caller's MIME type.
 */
#include "flow/core/ClipboardHelpers.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

namespace flow {

void clearClipboard()
{
    QGuiApplication::clipboard()->clear(QClipboard::Clipboard);
}

QString clipboardText(const QString &mimeType)
{
    const QMimeData *data = QGuiApplication::clipboard()->mimeData(QClipboard::Clipboard);
    if (!data)
        return QString();
    // A type that is absent gives empty bytes, the same result as an empty text;
    // clipboardHasFormat tells the two apart.
    return QString::fromUtf8(data->data(mimeType));
}

bool clipboardHasFormat(const QString &mimeType)
{
    const QMimeData *data = QGuiApplication::clipboard()->mimeData(QClipboard::Clipboard);
    return data && data->hasFormat(mimeType);
}

void setClipboardText(const QString &mimeType, const QString &text)
{
    // The clipboard takes the data over.
    auto *data = new QMimeData;
    data->setData(mimeType, text.toUtf8());
    // This replaces the whole clipboard content, including formats set earlier.
    QGuiApplication::clipboard()->setMimeData(data, QClipboard::Clipboard);
}

} // namespace flow
