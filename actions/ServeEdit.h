#pragma once
// One servo's angle editor of the humanoid pane: a field with two spin buttons, the servo id,
// the angle read back from the robot and a frame in the servo's group colour (grey while
// disabled). Every accepted angle is reported, limited to -150 … 150 degrees.

#include "actions/PositionConversion.h"

#include <QColor>
#include <QFrame>

class QLabel;
class QLineEdit;
class QPushButton;
class QSvgWidget;
class QTimer;

class ServeEdit : public QFrame
{
    Q_OBJECT
public:
    enum Orientation { Horizontal = 1, Vertical = 2 };

    explicit ServeEdit(QWidget *parent = nullptr);
    ~ServeEdit() override;

    void setMotorId(int id);
    int motorId() const { return m_motorId; }
    // One of the three group colours; any other colour changes nothing.
    void setColor(const QColor &color);
    void setFrameImage(const QString &path);
    QString frameImage() const { return m_frameImagePath; }
    // The frame picture loaded now (the grey one while disabled).
    QString shownFrame() const { return m_shownFrame; }
    void setButtonsOrientation(int orientation);
    // The read-back: the angle, "--- " without a reading, the fault text for a fault.
    void setRealValue(double angle, PositionError state);
    void setAngle(double degrees);
    double value() const;

    QLineEdit *field() const { return m_lineEdit; }
    QLabel *realValueLabel() const { return m_realLabel; }
    QLabel *idLabel() const { return m_idLabel; }
    QPushButton *upButton() const { return m_upButton; }
    QPushButton *downButton() const { return m_downButton; }

signals:
    // motor: servo id - 1; the angle in degrees.
    void motorValueChange(int motor, double angleVal);
    void undo();
    void redo();

public slots:
    void onLineEditEditingFinished();
    void onLineEditTextChanged(const QString &text);
    void onIncreaseTick();
    void onDecreaseTick();

protected:
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void loadFrame();
    void stepBy(double delta);
    void layoutButtons();

    QString m_frameImagePath;
    QString m_shownFrame;
    QSvgWidget *m_frame;
    QWidget *m_buttons;
    QWidget *m_buttonsContainer;
    QLineEdit *m_lineEdit;
    QLabel *m_idLabel;
    QTimer *m_increaseTimer;
    QTimer *m_decreaseTimer;
    QPushButton *m_upButton;
    QPushButton *m_downButton;
    QLabel *m_realLabel;
    int m_motorId = 0;
    PositionError m_realState = PositionError::None;
};
