/*
 * Stores and reads clipboard contents under a MIME type through Qt's application clipboard. Text
 * goes out as UTF-8, and data() decodes the bytes that rawData() fetches.
 */
#include "app/core/ClipBoard.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QMimeData>
#include <QPointer>

void ClipBoardProviderDesktop::setData(const QString &mime, const QString &text)
{
    auto *data = new QMimeData;
    data->setData(mime, text.toUtf8());
    // The clipboard owns the data from now on and drops what it held before.
    QGuiApplication::clipboard()->setMimeData(data);
}

bool ClipBoardProviderDesktop::hasData(const QString &mime)
{
    const QMimeData *data = QGuiApplication::clipboard()->mimeData();
    return data && data->hasFormat(mime);
}

QString ClipBoardProviderDesktop::data(const QString &mime)
{
    return QString::fromUtf8(rawData(mime));
}

QByteArray ClipBoardProviderDesktop::rawData(const QString &mime)
{
    const QMimeData *data = QGuiApplication::clipboard()->mimeData();
    // An absent type also gives an empty array; hasData tells that apart from empty content.
    return data ? data->data(mime) : QByteArray();
}

ClipBoard::ClipBoard(QObject *parent) : QObject(parent), m_provider(new ClipBoardProviderDesktop(this)) {}

ClipBoard *ClipBoard::instance()
{
    // The QPointer turns null when the application object deletes its child, so no dangling facade
    // is returned.
    static QPointer<ClipBoard> clipboard;
    if (!clipboard)
        clipboard = new ClipBoard(QCoreApplication::instance());
    return clipboard;
}
