#pragma once
// The button row of the table editor: file, undo and redo, the robot buttons (download, play,
// connect, disconnect), the switch back to the block editor and the More menu. It opens and
// closes the USB HID link itself and enables the robot buttons only while it is open.

#include <QList>
#include <QWidget>

class QMenu;
class QPushButton;

class editactionstoolbar : public QWidget
{
    Q_OBJECT
public:
    explicit editactionstoolbar(QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~editactionstoolbar() override;

    // The editor enables these from its undo stack.
    QPushButton *undoButton = nullptr;
    QPushButton *redoButton = nullptr;

    bool isPlaying() const { return m_playing; }
    // In creation order: new, open, save, undo, redo, download, play, connect, disconnect.
    const QList<QPushButton *> &buttons() const { return m_buttons; }
    QPushButton *switchButton() const { return m_switchButton; }
    QPushButton *moreButton() const { return m_moreButton; }
    QMenu *moreMenu() const { return m_moreMenu; }

signals:
    void newFileSignal();
    void downloadSignal();
    void uploadSignal();
    void saveSignal();
    void undoSignal();
    void redoSignal();
    void openFileSignal();
    void toFlowSignal();
    void connectSignal();
    void disconnectSignal();
    void setmotorsSignal();
    void getmotorSignal();
    void runOnlineSignal(bool playing);

public slots:
    void OnNew();
    void OnOpen();
    void OnSave();
    void OnDownload();
    void OnAbout();
    void OnToFlow();
    void OnOline();
    void OnConncet();
    void OnDisConnect();
    void OnGetMotorsInfo();
    void OnSetMotorsInfo();
    void OnHidnotconnectSignal();
    void OnPlayEndSignal();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    enum ButtonIndex { New, Open, Save, Undo, Redo, Download, Play, Connect, Disconnect, ButtonCount };

    void setupUi();
    void createButton(QPushButton *&button, int index);
    void setPlayLook(bool stop);
    void setRobotButtonsEnabled(bool on);

    QList<QPushButton *> m_buttons;
    QPushButton *m_newButton = nullptr;
    QPushButton *m_openButton = nullptr;
    QPushButton *m_saveButton = nullptr;
    QPushButton *m_downloadButton = nullptr;
    QPushButton *m_playButton = nullptr;
    QPushButton *m_connectButton = nullptr;
    QPushButton *m_disconnectButton = nullptr;
    QPushButton *m_switchButton = nullptr;
    QPushButton *m_moreButton = nullptr;
    QMenu *m_moreMenu = nullptr;
    bool m_playing = false;
};
