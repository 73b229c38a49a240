#pragma once
// One sensor port of the hardware debugger: a checkable port button and, under it, the value
// label. Checking the button asks which sensor is plugged in; a click on the label shows the
// next value line when the sensor gives more than one.

#include <QStringList>
#include <QWidget>

class QLabel;
class QPushButton;

class PortWidget : public QWidget
{
    Q_OBJECT
public:
    PortWidget(int portNumber, const QString &text, QWidget *parent = nullptr);

    int portNumber() const { return m_portNumber; }
    int sensorType() const { return m_sensorType; }
    QPushButton *button() const { return m_button; }
    QLabel *valueLabel() const { return m_label; }
    const QStringList &values() const { return m_values; }

    void setValues(const QString &name, const QStringList &values);
    void updateText(bool advance);

signals:
    void toggled(bool checked);

public slots:
    void onToggled(bool checked);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void updateTooltip();

    QPushButton *m_button;
    QLabel *m_label;
    int m_sensorType = 0;
    int m_portNumber;
    QStringList m_values;
    QString m_name;
    int m_valueIndex = 0;
};
