#pragma once
// One motor control of the hardware debugger: its title and the speed box.

#include <QWidget>

class KvComboBox;
class QLabel;

class MotorWidget : public QWidget
{
    Q_OBJECT
public:
    MotorWidget(int motorNumber, const QString &title, QWidget *parent = nullptr);

    int motorNumber() const { return m_motorNumber; }
    KvComboBox *comboBox() const { return m_box; }
    QLabel *titleLabel() const { return m_title; }

signals:
    void valueChanged(int p_value);

private:
    QLabel *m_title;
    KvComboBox *m_box;
    int m_motorNumber;
};
