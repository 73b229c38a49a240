#pragma once
// One row of the servo panel: the servo's id and value, and the buttons that switch its
// holding torque off (release) and on (restore).

#include <QFrame>

class QLabel;
class kvButton;

class ServeInfoItem : public QFrame
{
    Q_OBJECT
public:
    ServeInfoItem(const QString &key, const QString &value, int rowHeight, QWidget *parent);

    QString key() const { return m_key; }
    QString value() const { return m_value; }
    void setValue(const QString &value);
    void updateTexts();
    QLabel *keyLabel() const { return m_keyLabel; }
    QLabel *valueLabel() const { return m_valueLabel; }
    kvButton *releaseButton() const { return m_release; }
    kvButton *restoreButton() const { return m_restore; }

signals:
    void releaseClicked();
    void restoreClicked();

private:
    QString m_key;
    QString m_value;
    QLabel *m_keyLabel;
    QLabel *m_valueLabel;
    kvButton *m_release;
    kvButton *m_restore;
};
