#pragma once
// A number box (-100 to 100) with a drop-down slider: the slider pops up under the box, twice
// its width, and goes away when it loses the activation.

#include <QTime>
#include <QWidget>

class QLineEdit;
class QPushButton;
class QSlider;

class KvComboBox : public QWidget
{
    Q_OBJECT
public:
    explicit KvComboBox(QWidget *parent = nullptr);
    ~KvComboBox() override;

    int value() const;
    QLineEdit *lineEdit() const { return m_edit; }
    QSlider *slider() const { return m_slider; }
    QPushButton *dropdownButton() const { return m_dropdown; }

    virtual void showPopup();
    virtual void hidePopup();

signals:
    void valueChanged(int value);

public slots:
    void onDropdownPressed();
    void onEditTextChanged(const QString &text);
    void onSliderValueChanged(int p_value);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void moveEvent(QMoveEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QSlider *m_slider;
    QTime m_popupTime;
    QLineEdit *m_edit;
    QPushButton *m_dropdown;
};
