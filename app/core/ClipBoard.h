#pragma once
// The clipboard facade: texts stored and read under a MIME type, so that copied blocks and LED
// pictures travel between canvases and between running instances of the program. The provider
// does the storing; the desktop provider uses the application's clipboard.

#include <QByteArray>
#include <QObject>
#include <QString>

class ClipBoardProviderBase : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

public slots:
    virtual void setData(const QString &mime, const QString &text) = 0;
    virtual bool hasData(const QString &mime) = 0;
    // The text under the type, read as UTF-8; "" when the clipboard holds no MIME data.
    virtual QString data(const QString &mime) = 0;
    // The stored bytes as they are: a paste tries older code pages on bytes that are no UTF-8.
    virtual QByteArray rawData(const QString &mime) = 0;
};

class ClipBoardProviderDesktop : public ClipBoardProviderBase
{
    Q_OBJECT
public:
    using ClipBoardProviderBase::ClipBoardProviderBase;

    void setData(const QString &mime, const QString &text) override;
    bool hasData(const QString &mime) override;
    QString data(const QString &mime) override;
    QByteArray rawData(const QString &mime) override;
};

class ClipBoard : public QObject
{
    Q_OBJECT
public:
    // The process's one facade, made on first use as a child of the application object.
    static ClipBoard *instance();

    void setData(const QString &mime, const QString &text) { m_provider->setData(mime, text); }
    bool hasData(const QString &mime) { return m_provider->hasData(mime); }
    QString data(const QString &mime) { return m_provider->data(mime); }
    QByteArray rawData(const QString &mime) { return m_provider->rawData(mime); }

private:
    explicit ClipBoard(QObject *parent);
    ClipBoardProviderBase *m_provider;
};
