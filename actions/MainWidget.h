#pragma once

#include "actions/EditorBase.h"

#include <QElapsedTimer>
#include <QMap>
#include <QModelIndex>

class QPushButton;
class QTimer;

namespace actions {

class ActionEditor;
class ActionList;
class ActionPlayer;

// The list-and-step action editor: a tool bar over the list of pages and the step editor of
// the current page. It moves the robot's servos while the user turns them, records poses set
// by hand on the robot, and plays the current page live.
class MainWidget : public EditorBase
{
    Q_OBJECT
public:
    explicit MainWidget(QWidget *parent = nullptr);

    void loadActions(const QByteArray &json) override;
    void saveActions(QByteArray &out) override;
    void clearActions() override;
    bool isModified() override;

    ActionList *actionList() const { return m_list; }
    ActionEditor *stepEditor() const { return m_editor; }
    ActionPlayer *player() const { return m_player; }
    QWidget *toolBar() const { return m_toolBar; }

public slots:
    void currentPageChanged(int p_idx);
    void onFileNew();
    void onFileOpen();
    void onFileSave();
    void onFileSaveAs();
    void onDownload();
    void onLink();
    void onUnlink();
    void onPlay();
    void onRecord();
    void onAddPage(QString p_pageName);
    void onDataChanged(QModelIndex topLeft, QModelIndex bottomRight);
    void onEditorDataChanged();
    void onPlayerStarted();
    void onPlayerStoped();
    void onPlayerStepChanged(int p_page, int p_step);

private slots:
    void onServeRotateChanged(int serveId, int p_angle);
    void onDelaySetServeValue();
    void onPagesInserted(const QModelIndex &parent, int first, int last);
    void onPagesRemoved(const QModelIndex &parent, int first, int last);

private:
    QWidget *createToolBar();
    QPushButton *createToolButton(const QString &name, QWidget *parent);
    void setLinked(bool linked);
    void updateRobotButtons();
    void setAllServeTorque(bool on);
    void captureStep();
    void markModified();

    bool m_modified = false;
    // Set while the editor itself fills the list (start, load, clear): no change of the user.
    bool m_settingUp = false;
    // Set while torque switching or a capture runs: they let events through between their
    // commands, and nothing else may talk to the robot meanwhile.
    bool m_busy = false;
    bool m_linked = false;
    ActionList *m_list = nullptr;
    ActionEditor *m_editor = nullptr;
    ActionPlayer *m_player = nullptr;
    QWidget *m_toolBar = nullptr;
    QPushButton *m_linkButton = nullptr;
    QPushButton *m_unlinkButton = nullptr;
    QPushButton *m_recordButton = nullptr;
    QPushButton *m_playButton = nullptr;
    QTimer *m_posingTimer = nullptr;
    QElapsedTimer m_posingClock;
    QMap<int, int> m_pendingAngles;
};

} // namespace actions
