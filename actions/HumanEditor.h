#pragma once
// The table editor of the humanoid and table controllers (types 20, 4 and 14): a page table,
// the step table of the selected page (at most eight steps) and a servo pane for the selected
// step. Every user change is a command on the undo stack that calls one of the undo targets
// below, which change the model and the tables together. It also drives the robot over the
// USB HID link and plays pages online.

#include "actions/ActionUndoTarget.h"
#include "actions/EditorBase.h"

#include <QList>
#include <QMap>
#include <QVariant>

class QDoubleSpinBox;
class QGroupBox;
class QPushButton;
class QSpinBox;
class QSplitter;
class QTableWidget;
class QUndoStack;
class QLabel;

class editactionstoolbar;
class ServeEnableWidget;
class ServeGroupBase;

namespace actions {

class ActionPlayer;
class TableRobotLink;
enum class ActionEdit;
struct EditPlace;
// Raw positions read back from the robot, by servo id.
using ServeAngle_t = QMap<int, int>;

class HumanEditor : public EditorBase, public ActionUndoTarget
{
    Q_OBJECT
public:
    static constexpr int kMaxSteps = 8;

    explicit HumanEditor(QWidget *parent = nullptr);
    ~HumanEditor() override;

    void loadActions(const QByteArray &json) override;
    void saveActions(QByteArray &out) override;
    void clearActions() override;
    bool isModified() override;

    // What the tests and the main window look at.
    QUndoStack *undoStack() const { return m_undoStack; }
    QTableWidget *pageTable() const { return m_pageTable; }
    QTableWidget *stepTable() const { return m_stepTable; }
    ServeGroupBase *servoGroup() const { return m_servoGroup; }
    ServeEnableWidget *enableWidget() const { return m_enableWidget; }
    editactionstoolbar *toolbar() const { return m_toolbar; }
    TableRobotLink *robotLink() const { return m_link; }
    QSpinBox *repeatBox() const { return m_spinRepeat; }
    QDoubleSpinBox *rateBox() const { return m_spinRate; }
    bool isPlaying() const { return m_playing; }
    int controllerType() const { return m_type; }

    // A page as the editor makes it: empty name, repeat 1, rate 100, no steps.
    static ActionPage_t defaultPage();
    // The step of an empty page: 500 ms, no wait, servos 1 to 20 at 0 degrees and enabled
    // (type 20: the head servos 17 and 18 at 90 degrees).
    static ActionStep_t defaultStep(int controllerType);

public slots:
    void insertPage(int p_page, const ActionPage_t &value) override;
    void OnAddPage();
    void removePage(int p_page) override;
    void OnDelPage();
    void updatePage(int p_page, const QVariant &value) override;
    void updatePageProperties(int p_page, int p_porpertyId, const QVariant &value) override;
    void showPage(const ActionPage_t &page);
    void insertStep(int p_page, int p_step, const ActionStep_t &value) override;
    void OnAddAction();
    void removeStep(int p_page, int p_step) override;
    void OnRemoveAction();
    void stepMoveUp(int p_page, int p_step) override;
    void OnUpAction();
    void stepMoveDown(int p_page, int p_step) override;
    void OnbtndownAction();
    void updateStepProperties(int p_page, int p_step, int p_porpertyId, const QVariant &value) override;
    void OnSlideValueChanged(int value);
    void OnToFlowSignal();
    void OndownloadSignal();
    void OnuploadSignal();
    void OnconnectSignal();
    void OndisconnectSignal();
    void OnsetmotorsSignal();
    void OngetmotorSignal();
    void OnRunOnlineSignal(bool bPlaying);
    void OnRecvDataSignal(const QByteArray &data, int p_page, int p_step);
    void OnPageWidgetSelChged(int, int, int, int);
    void OnActionWidgetSelChged(int, int, int, int);
    void OnPageItemDataChged(int row, int col);
    void OnActionItemDataChged(int row, int col);
    void OnSpinRateChanged(double value);
    void OnSpinRepeatChanged(int value);
    void OnCheckBoxtorque();
    void OnCheckBoxUntorque();
    void onPlayerStarted();
    void onPlayerStoped();
    void onPlayerStepChanged(int p_page, int p_step);
    void onMotorValueChange(int motor, double angleVal);
    void onMotorEnableChange(int motor, bool enabled);
    void setServeValue(int p_page, int p_step, const Serve_t &p_serve) override;
    void setServeRealValue(int p_page, int p_step, const ActionStep_t &p_value, ServeAngle_t p_realValue,
                           bool p_hasRealValue);
    void setAllServeValue(int p_page, int p_step, const ActionStep_t &p_value) override;
    void setServeEnable(int p_page, int p_step, int p_serveId, bool p_enable) override;
    void onDataChanged();
    void onSolveFaultButtonClicked();
    void onSwitchingButtonClicked();

    void onReadServeResponse(const QByteArray &data, int p_page, int p_step);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void buildForm();
    void connectAll();
    bool validPage(int page) const;
    bool validStep(int page, int step) const;
    int selectedPage() const;
    int selectedStep() const;
    // Makes the page (and step) current and brings the tables and the pane up to date.
    void selectPage(int page);
    void setActionLocation(int p_page, int p_step);
    void refreshShownPage();
    void refreshShownStep();
    void writePageRow(int row, const ActionPage_t &page);
    void writeStepRow(int row, const ActionStep_t &step, bool secondsAsShown);
    void renumberPages();
    void renumberSteps();
    void clearStepRows();
    void showStepInPane(const ActionStep_t &step);
    void clearPane();
    void setPaneEnabled(bool on);
    void fillRepeatAndRate(const ActionPage_t &page);
    // A model change made here: the action file read at load time is no longer what is kept.
    void changed();
    void syncServe();
    void requestServeRead();
    void sendPose(const ActionStep_t &step);
    void stopPlaying();
    bool handleTableKey(QTableWidget *table, QKeyEvent *key);
    void pushEdit(ActionEdit edit, const EditPlace &place, const QVariant &before, const QVariant &after);
    void pushFromPane(ActionEdit edit, const EditPlace &place, const QVariant &before, const QVariant &after);

    int m_type = 4;
    QSplitter *m_splitter = nullptr;
    editactionstoolbar *m_toolbar = nullptr;
    ServeGroupBase *m_servoGroup = nullptr;
    ServeEnableWidget *m_enableWidget = nullptr;
    ActionPlayer *m_player = nullptr;
    TableRobotLink *m_link = nullptr;
    QUndoStack *m_undoStack = nullptr;
    bool m_playing = false;
    QList<ActionPage_t> m_pageClipboard;
    QList<ActionStep_t> m_stepClipboard;

    QGroupBox *m_pageGroup = nullptr;
    QGroupBox *m_stepGroup = nullptr;
    QGroupBox *m_commandGroup = nullptr;
    QGroupBox *m_paramGroup = nullptr;
    QPushButton *m_btnAddPage = nullptr;
    QPushButton *m_btnDelPage = nullptr;
    QPushButton *m_btnAdd = nullptr;
    QPushButton *m_btnUp = nullptr;
    QPushButton *m_btnDown = nullptr;
    QPushButton *m_btnDel = nullptr;
    QPushButton *m_solveFaultButton = nullptr;
    QPushButton *m_lrSwitchingButton = nullptr;
    QTableWidget *m_pageTable = nullptr;
    QTableWidget *m_stepTable = nullptr;
    QLabel *m_labelRepeat = nullptr;
    QLabel *m_labelRate = nullptr;
    QSpinBox *m_spinRepeat = nullptr;
    QDoubleSpinBox *m_spinRate = nullptr;

    // The page and step whose contents the tables and the pane show (-1: none).
    int m_shownPage = -1;
    int m_shownStep = -1;
    // Set while cells are written here, so the edits are not taken for the user's.
    bool m_writingPages = false;
    bool m_writingSteps = false;
    bool m_fillingPane = false;
    bool m_paneEditing = false;
    bool m_quietSelection = false;
    // The action file of a rejected load, handed back on save until the actions change.
    QByteArray m_keptFile;
};

} // namespace actions
