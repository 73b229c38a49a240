#pragma once
// The flowchart IDE's servo action editor: up to 128 pages of at most eight steps, each a pose
// of 20 servos with an execution and a waiting time. Every edit goes straight into the
// project's action image. The right-hand panel shows the pose of the current step, poses the
// robot through the controller link, reads angles back from a limp robot and plays pages.

#include "flow/actions/ActionEditorForm.h"

#include <QByteArray>
#include <QMainWindow>
#include <QSet>
#include <QTimer>

class QTableWidgetItem;

namespace flow {

class ActionEditorHost;
class ActionImage;
class editactionstoolbar;
class hidCommuncation;

class editActionWindow : public QMainWindow
{
    Q_OBJECT
public:
    static constexpr int kPollInterval = 500;

    // The image is the project's; it, the host and the link stay with the caller and outlive
    // the window.
    editActionWindow(ActionImage *image, ActionEditorHost *host, hidCommuncation *link, QWidget *parent = nullptr);
    ~editActionWindow() override;

    // The project's action block from the file at `path` (its last 57,472 bytes), shown from
    // page 1; a file that does not open or is shorter changes nothing.
    void loadActionBlock(const QString &path);
    // A new project's actions: the reset image, empty tables, every lock box clear.
    void resetActionBlock();
    // Appends the block to the file; false when it could not be written.
    bool appendActionBlock(const QString &path);
    // The image was replaced under the window (a project opened or made): the tables show it
    // again from page 1.
    void refillPageTable();

    const ActionImage &image() const { return *m_image; }
    bool isModified() const;
    bool isPlaying() const { return m_playing; }
    bool torqueOn() const { return m_torqueOn; }
    int currentMotor() const { return m_currentMotor; }
    const Ui_editActionWindow &form() const { return m_ui; }
    editactionstoolbar *toolbar() const { return m_toolbar; }
    const QTimer &pollTimer() const { return m_pollTimer; }

    // The text of an angle in hundredths: two decimals, a leading minus when negative.
    static QString angleText(int hundredths);
    // A shown or typed angle in hundredths, rounded.
    static int angleOf(const QString &text);

    void setMotorAngle(int hundredths);
    void setMotorControlsEnabled(bool on);

public slots:
    void OnAddAction();
    void OnRemoveAction();
    void OnUpAction();
    void OnbtndownAction();
    void OnSlideValueChanged(int value);
    void OnToFlowSignal();
    void OndownloadSignal();
    void OnuploadSignal();
    void OnconnectSignal();
    void OndisconnectSignal();
    void OnsetmotorsSignal();
    void OngetmotorSignal();
    void OnRunOnlineSignal(bool bPlaying);
    void OnRecvDataSignal();
    void OnRunOnlineStateSignal(int pagerow, int actionrow);
    void OnHidnotConnectSignal();
    void OnPlayEndSignal();
    void OnDialValueChanged(int value);
    void OnDuojiValueChanged(int value);
    void OnEditAngle();
    void OnAddAngle();
    void OnReduceAngle();
    void OnMotorWidgetSelChged(int row, int column, int previousRow, int previousColumn);
    void OnPageWidgetSelChged(int row, int column, int previousRow, int previousColumn);
    void OnActionWidgetSelChged(int row, int column, int previousRow, int previousColumn);
    void OnMotorItemDataChged(int row, int col);
    void OnPageItemDataChged(int row, int col);
    void OnActionItemDataChged(int row, int col);
    void OnSpinRateChanged(double value);
    void OnSpinRepeatChanged(int value);
    void OnBtnMin();
    void OnBtnZero();
    void OnBtnMax();
    void OnCheckBoxtorque();
    void OnCheckBoxUntorque();
    void OnNewFile();
    void OnOpenFile();
    void OnSaveFile();
    void OnSelectAll(int logicalIndex);
    void OnCheckBoxCheck();
    void OnTimerGetMotorsAngel();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void connectSignals();
    // Copy and paste of a step; false when the key is not one of them.
    bool copyOrPaste(QKeyEvent *event);
    void showStep(int stepRow, bool sendPose);
    void sendPose(int stepRow);
    // Puts an angle on one servo: its cell, its dial, its position in the current step and a
    // set-angle command; the current servo's big dial and field follow.
    void applyAngle(int servo, int hundredths);
    void setSmallDial(int servo, int hundredths);
    void markSelectedDial(int servo);
    void addStepRow(int row, int record);
    void renumberSteps();
    int pageRow() const;
    int stepRow() const;
    int stepCount() const;
    // Page number (1-based) and slot of the current step, false when there is none.
    bool currentStep(int *page, int *slot) const;
    void copyRecord(int toSlot, int fromSlot);
    void swapRecords(int slot, int otherSlot);
    void setAllMasks(quint32 mask);
    void torqueOnAction();
    QTableWidgetItem *angleCell(int servo) const;

    Ui_editActionWindow m_ui;
    editactionstoolbar *m_toolbar = nullptr;
    QList<duojiWidget *> m_motorDials;
    int m_currentMotor = 0;
    ActionImage *m_image;
    bool m_handlersActive = true;
    bool m_playing = false;
    bool m_torqueOn = true;
    // Set while an angle goes out to the widgets that show it, whose own change signals would
    // come back for the same angle.
    bool m_applying = false;
    QByteArray m_copiedStep;
    // The servos the last read list asked for: a reply for any other is a late one.
    QSet<int> m_askedServos;
    QTimer m_pollTimer;
    ActionEditorHost *m_host;
    hidCommuncation *m_link;
};

} // namespace flow
