#pragma once
// The picture-button strip across the top of the flowchart IDE's action editor: new, import,
// save, then download, play, connect and disconnect, the way back to the flowchart and the
// more menu. It opens and closes the controller link itself and keeps the device buttons
// enabled only while the link is open.

#include <QMenu>
#include <QVector>
#include <QWidget>

class QPushButton;

namespace flow {

class ActionEditorHost;
class hidCommuncation;

class editactionstoolbar : public QWidget
{
    Q_OBJECT
public:
    editactionstoolbar(hidCommuncation *link, ActionEditorHost *host, QWidget *parent = nullptr);
    ~editactionstoolbar() override;

    // In creation order: new, import, save, download, play, connect, disconnect.
    const QVector<QPushButton *> &buttons() const { return m_buttons; }
    QPushButton *toFlowButton() const { return m_toFlowButton; }
    QPushButton *moreButton() const { return m_moreButton; }
    QMenu *moreMenu() { return &m_menu; }
    bool isPlaying() const { return m_playing; }

signals:
    void newFileSignal();
    void downloadSignal();
    void uploadSignal();
    void saveSignal();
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
    void addButton(QPushButton *&slot, int index);
    void showPlayLook(bool stop);
    void setDeviceButtonsEnabled(bool on);

    QPushButton *m_newButton = nullptr;
    QPushButton *m_importButton = nullptr;
    QPushButton *m_saveButton = nullptr;
    QPushButton *m_downloadButton = nullptr;
    QPushButton *m_playButton = nullptr;
    QPushButton *m_connectButton = nullptr;
    QPushButton *m_disconnectButton = nullptr;
    QPushButton *m_toFlowButton = nullptr;
    QPushButton *m_moreButton = nullptr;
    QVector<QPushButton *> m_buttons;
    QMenu m_menu;
    bool m_playing = false;
    hidCommuncation *m_link;
    ActionEditorHost *m_host;
};

} // namespace flow
