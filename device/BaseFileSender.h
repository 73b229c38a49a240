#pragma once
// What the build dialog needs of a file sender: start it with the file and two numbers,
// follow its progress and take its one outcome.

#include <QObject>
#include <QString>

class BaseFileSender : public QObject
{
    Q_OBJECT
public:
    explicit BaseFileSender(QObject *parent = nullptr) : QObject(parent) {}

    virtual void start(const QString &path, int id, int flag) = 0;
    QString filePath() const { return m_path; }

signals:
    // p_error is true on failure; the message is empty on success.
    void completed(bool p_error, QString p_errorMsg);
    void progress(int value);

protected:
    QString m_path;
};
