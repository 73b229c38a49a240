/*
 * Ties the page list, the step editor and the player to one action model and to the robot's servo
 * channel. List selections open pages in the step editor, and edits or page changes set the
 * modified flag and are signalled on. Servo turns in the step editor are gathered into short
 * batches before they go to the channel. Recording loosens the servos, then reads their angles and
 * appends them as a step. The step editor holds its page by index, so it is committed before a
 * save or a play, and its index is corrected when pages come or go.
 */
#include "actions/MainWidget.h"

#include "actions/ActionChannel.h"
#include "actions/ActionEditor.h"
#include "common/WindowRequests.h"
#include "actions/ActionList.h"
#include "actions/ActionModel.h"
#include "actions/ActionPlayer.h"
#include "actions/NoRobotNotice.h"
#include "app/core/CommonHelper.h"
#include "app/core/TRText.h"

#include <QCoreApplication>
#include <QDebug>
#include <QHBoxLayout>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace actions {

namespace {
// Serves twice: as the quiet time after the last turn, and as the age above which a batch is sent
// although turning goes on.
constexpr int kPosingIntervalMs = 200;
// The servos a pose is recorded from, and whose torque the record button switches.
constexpr int kFirstRecordedServe = 1;
constexpr int kLastRecordedServe = 16;
constexpr int kRecordedStepMs = 200;

QString trText(const char *key)
{
    return TRText::instance()->text(QString::fromLatin1(key));
}
} // namespace

MainWidget::MainWidget(QWidget *parent) : EditorBase(parent)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    // Comes before setLinked, which switches the buttons that createToolBar makes.
    m_toolBar = createToolBar();
    m_toolBar->setFixedHeight(40);
    layout->addWidget(m_toolBar);
    setLinked(false);

    m_posingTimer = new QTimer(this);
    m_posingTimer->setInterval(kPosingIntervalMs);
    // Started afresh by each accepted turn, so it fires once the turns pause.
    m_posingTimer->setSingleShot(true);
    connect(m_posingTimer, &QTimer::timeout, this, &MainWidget::onDelaySetServeValue);

    auto *content = new QWidget(this);
    auto *row = new QHBoxLayout(content);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    layout->addWidget(content);

    m_player = new ActionPlayer(this);
    connect(m_player, &ActionPlayer::started, this, &MainWidget::onPlayerStarted);
    connect(m_player, &ActionPlayer::stoped, this, &MainWidget::onPlayerStoped);
    connect(m_player, &ActionPlayer::stepChanged, this, &MainWidget::onPlayerStepChanged);

    m_list = new ActionList(content);
    m_list->setMaximumWidth(240);
    row->addWidget(m_list, 3);
    connect(m_list, &ActionList::currentChanged, this, &MainWidget::currentPageChanged);

    m_editor = new ActionEditor(content);
    row->addWidget(m_editor, 7);
    connect(m_editor, &ActionEditor::addPage, this, &MainWidget::onAddPage);
    connect(m_editor, &ActionEditor::dataChanged, this, &MainWidget::onEditorDataChanged);
    connect(m_editor, &ActionEditor::serveRotateChanged, this, &MainWidget::onServeRotateChanged);

    // Both views get the model before this class connects to its row signals. Qt runs directly
    // connected slots in the order of connection, so whatever the views connect here runs ahead of
    // onPagesInserted and onPagesRemoved.
    m_editor->setModel(model());
    m_list->setModel(model());
    connect(model(), &QAbstractItemModel::rowsInserted, this, &MainWidget::onPagesInserted);
    connect(model(), &QAbstractItemModel::rowsRemoved, this, &MainWidget::onPagesRemoved);
    // The first page belongs to a blank document, so its insertion must not count as a user's
    // change.
    m_settingUp = true;
    m_list->appendPage();
    m_settingUp = false;

    // onDataChanged does not look at m_settingUp, so it is connected after the first page is in.
    connect(model(), &QAbstractItemModel::dataChanged, this, &MainWidget::onDataChanged);
}

// Tool bar ------------------------------------------------------------------------------------

QPushButton *MainWidget::createToolButton(const QString &name, QWidget *parent)
{
    auto *button = new QPushButton(parent);
    button->setObjectName(name);
    button->setMinimumWidth(68);
    button->setMaximumWidth(68);
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    return button;
}

QWidget *MainWidget::createToolBar()
{
    auto *bar = new QWidget(this);
    bar->setObjectName(QStringLiteral("actionEditor_toolbar"));
    bar->setAttribute(Qt::WA_StyledBackground);
    auto *layout = new QHBoxLayout(bar);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    QPushButton *file = createToolButton(QStringLiteral("TQToolBar_File"), bar);
    auto *fileMenu = new QMenu(file);
    fileMenu->addAction(trText("k_new_file"), this, &MainWidget::onFileNew, QKeySequence(QStringLiteral("Ctrl+N")));
    fileMenu->addAction(trText("k_open"), this, &MainWidget::onFileOpen, QKeySequence(QStringLiteral("Ctrl+O")));
    fileMenu->addAction(trText("k_save"), this, &MainWidget::onFileSave, QKeySequence(QStringLiteral("Ctrl+S")));
    fileMenu->addAction(trText("k_save_as_file"), this, &MainWidget::onFileSaveAs,
                        QKeySequence(QStringLiteral("Ctrl+A")));
    file->setMenu(fileMenu);
    layout->addWidget(file);

    QPushButton *save = createToolButton(QStringLiteral("TQToolBar_Save"), bar);
    connect(save, &QPushButton::clicked, this, &EditorBase::fileSave);
    layout->addWidget(save);

    QPushButton *download = createToolButton(QStringLiteral("TQToolBar_Download"), bar);
    connect(download, &QPushButton::clicked, this, &MainWidget::onDownload);
    layout->addWidget(download);

    m_linkButton = createToolButton(QStringLiteral("actionToolBar_link"), bar);
    connect(m_linkButton, &QPushButton::clicked, this, &MainWidget::onLink);
    layout->addWidget(m_linkButton);

    m_unlinkButton = createToolButton(QStringLiteral("actionToolBar_unlink"), bar);
    connect(m_unlinkButton, &QPushButton::clicked, this, &MainWidget::onUnlink);
    layout->addWidget(m_unlinkButton);

    m_recordButton = createToolButton(QStringLiteral("actionToolBar_record"), bar);
    // A click flips the checked state before clicked is emitted, so onRecord reads the new state:
    // checked starts the posing, unchecked ends it with a capture.
    m_recordButton->setCheckable(true);
    connect(m_recordButton, &QPushButton::clicked, this, &MainWidget::onRecord);
    layout->addWidget(m_recordButton);

    m_playButton = createToolButton(QStringLiteral("actionToolBar_play"), bar);
    m_playButton->setCheckable(true);
    connect(m_playButton, &QPushButton::clicked, this, &MainWidget::onPlay);
    layout->addWidget(m_playButton);

    QPushButton *blocks = createToolButton(QStringLiteral("actionToolBar_brikka"), bar);
    connect(blocks, &QPushButton::clicked, this, [] { CommonHelper::switchMainView(1); });
    layout->addWidget(blocks);

    layout->addStretch(100);

    QPushButton *more = createToolButton(QStringLiteral("TQToolBar_More"), bar);
    auto *moreMenu = new QMenu(more);
    moreMenu->addAction(trText("k_about"), this, [] {
        if (sMainWindow)
            sMainWindow->showAboutBox();
    });
    more->setMenu(moreMenu);
    layout->addWidget(more, 0, Qt::AlignRight);
    return bar;
}

void MainWidget::setLinked(bool linked)
{
    m_linked = linked;
    updateRobotButtons();
}

// Linking needs an idle, unlinked channel; the other three buttons need an idle, linked one. A
// change of m_busy or m_linked has to be followed by this call, or the buttons show the old state.
void MainWidget::updateRobotButtons()
{
    m_linkButton->setEnabled(!m_busy && !m_linked);
    m_unlinkButton->setEnabled(!m_busy && m_linked);
    m_recordButton->setEnabled(!m_busy && m_linked);
    m_playButton->setEnabled(!m_busy && m_linked);
}

// Editor base ---------------------------------------------------------------------------------

void MainWidget::loadActions(const QByteArray &json)
{
    m_settingUp = true;
    // The editor drops its page before the model's pages are replaced; rows inserted by the load
    // are not counted as changes.
    m_editor->clear();
    const bool loaded = model()->load(json);
    m_settingUp = false;
    // Reset before the result is looked at, so a failed load also ends with the flag down.
    m_modified = false;
    if (!loaded) {
        QMessageBox box(QMessageBox::Critical, trText("k_error"), model()->errorString, QMessageBox::Ok, window());
        box.exec();
        return;
    }
    if (!model()->pages.isEmpty()) {
        m_editor->loadPage(0);
        m_list->showCurrentRow(0);
    }
}

void MainWidget::saveActions(QByteArray &out)
{
    // Edits still held by the editor have to reach the model before it is written.
    m_editor->commitPage();
    const int shown = m_editor->currentPage();
    model()->save(out);
    // Saving resets the model's views: the list marks the shown page again.
    m_list->showCurrentRow(shown);
    // Lowered last, because the commit can itself raise a change that sets the flag.
    m_modified = false;
}

void MainWidget::clearActions()
{
    m_settingUp = true;
    m_editor->clear();
    model()->clear();
    // The cleared document gets one page again, as at the start.
    m_list->appendPage();
    m_settingUp = false;
    m_modified = false;
}

bool MainWidget::isModified()
{
    return m_modified;
}

void MainWidget::markModified()
{
    // Set before the signal, so a listener that asks isModified is told true.
    m_modified = true;
    emit dataChanged();
}

// Slots ---------------------------------------------------------------------------------------

void MainWidget::currentPageChanged(int p_idx)
{
    // -1 means the list has no current row.
    if (p_idx == -1)
        m_editor->clear();
    else
        m_editor->setPage(p_idx);
}

void MainWidget::onFileNew()
{
    emit fileNew();
}

void MainWidget::onFileOpen()
{
    emit fileOpen();
}

void MainWidget::onFileSave()
{
    emit fileSave();
}

void MainWidget::onFileSaveAs()
{
    emit fileSaveAs();
}

void MainWidget::onDownload()
{
    emit download();
}

void MainWidget::onLink()
{
    if (m_busy)
        return;
    ActionChannel *channel = ActionChannel::instance();
    channel->link();
    // The outcome of link() is read from the channel's state, and the buttons follow it on success
    // and failure alike.
    const bool linked = channel->isConnected();
    setLinked(linked);
    if (!linked && !channel->linksThroughPortDialog())
        showNoRobotAnswered(window());
}

void MainWidget::onUnlink()
{
    // The button is disabled while busy, but the slot is public and can be called without it.
    if (m_busy)
        return;
    ActionChannel::instance()->unlink();
    setLinked(false);
}

void MainWidget::onPlay()
{
    if (m_busy || !ActionChannel::instance()->isConnected())
        return;
    // The same button starts and stops, so a click during play ends it.
    if (m_player->isPlaying()) {
        m_player->stop();
        return;
    }
    // The player is handed the model, not the editor, so open edits have to be in the model first.
    m_editor->commitPage();
    m_player->play(model(), m_editor->currentPage());
}

void MainWidget::onRecord()
{
    if (m_busy || !ActionChannel::instance()->isConnected())
        return;
    const bool checked = m_recordButton->isChecked();
    // Raised before the first command: the loops below process events, and a click delivered there
    // must find the robot taken.
    m_busy = true;
    updateRobotButtons();
    if (checked) {
        setAllServeTorque(false);
    } else {
        // The pose is read while the servos are still loose, before the torque comes back on.
        captureStep();
        setAllServeTorque(true);
    }
    m_busy = false;
    updateRobotButtons();
}

// Sends one command each for ids 1 to 16. Events are processed before each command to keep the
// window responsive, so the caller has to hold m_busy throughout.
void MainWidget::setAllServeTorque(bool on)
{
    for (int id = kFirstRecordedServe; id <= kLastRecordedServe; ++id) {
        QCoreApplication::processEvents();
        ActionChannel::instance()->setServeTorque(id, on);
    }
}

void MainWidget::captureStep()
{
    // A servo without an answer gets no entry, so the step leaves it out instead of giving it an
    // angle of 0. Angles lose their fraction: 12.9 becomes 12 and -12.9 becomes -12.
    QMap<int, int> angles;
    for (int id = kFirstRecordedServe; id <= kLastRecordedServe; ++id) {
        QCoreApplication::processEvents();
        float degrees = 0;
        // Only an answer about this servo: a late one of another must not stand for it.
        if (ActionChannel::instance()->readServeDegrees(id, &degrees, 1000))
            angles.insert(id, int(degrees));
    }
    ActionModel::ActionStep_t step;
    step.duration = kRecordedStepMs;
    step.waittime = 0;
    // QMap iterates by key, so the servos enter the step in rising id order.
    for (auto it = angles.cbegin(); it != angles.cend(); ++it) {
        ActionModel::Serve_t serve;
        serve.Id = it.key();
        serve.Value = it.value();
        serve.enabled = true;
        step.serves.append(serve);
    }
    m_editor->appendStep(step);
}

void MainWidget::onAddPage(QString)
{
    // The inserted row leads to onPagesInserted, which marks the document modified.
    m_list->appendPage();
}

void MainWidget::onDataChanged(QModelIndex, QModelIndex)
{
    markModified();
}

void MainWidget::onEditorDataChanged()
{
    markModified();
}

void MainWidget::onPagesInserted(const QModelIndex &, int first, int last)
{
    const int count = last - first + 1;
    const int shown = m_editor->currentPage();
    // The model already counts the new rows, so rowCount() - count is the former number of pages.
    // With 3 pages, page 1 shown and one page inserted at 0, 1 < 4 - 1 holds and the index becomes
    // 2. For the very first page 0 < 1 - 1 fails, so an editor already showing it keeps index 0.
    if (shown >= first && shown < model()->rowCount() - count)
        m_editor->setCurrentPageIndex(shown + count);
    if (!m_settingUp)
        markModified();
}

void MainWidget::onPagesRemoved(const QModelIndex &, int first, int last)
{
    // The list has already moved its current row, and the step editor may have switched to
    // it under its old index: follow the page that is current now, under its new index.
    const int count = last - first + 1;
    const int shown = m_editor->currentPage();
    // The new index of the page in the editor, or -1 if that page was removed. Removing page 1
    // turns 2 into 1 and 1 into -1, and leaves 0 alone.
    const int moved = shown > last ? shown - count : (shown >= first ? -1 : shown);
    const int current = m_list->currentRow();
    if (current < 0) {
        m_editor->clear();
    } else if (moved == current) {
        // The right page is already open, so just its number is changed.
        m_editor->setCurrentPageIndex(current);
    } else if (moved >= 0) {
        // The index is corrected first, so that the switch leaves the old page under its present
        // number.
        m_editor->setCurrentPageIndex(moved);
        m_editor->setPage(current);
    } else {
        // The shown page no longer exists, so the editor is emptied first instead of being
        // switched away from it.
        m_editor->clear();
        m_editor->loadPage(current);
    }
    if (!m_settingUp)
        markModified();
}

void MainWidget::onPlayerStarted()
{
    // setChecked emits no clicked signal, so onPlay is not entered again.
    m_playButton->setChecked(true);
}

void MainWidget::onPlayerStoped()
{
    m_playButton->setChecked(false);
    m_editor->clearPlayingStep();
}

void MainWidget::onPlayerStepChanged(int, int p_step)
{
    m_editor->setPlayingStep(p_step);
}

// Posing --------------------------------------------------------------------------------------

void MainWidget::onServeRotateChanged(int serveId, int p_angle)
{
    // Turns made while the player runs are dropped, not kept for later.
    if (m_player->isPlaying())
        return;
    ActionChannel *channel = ActionChannel::instance();
    if (!channel->isConnected()) {
        qInfo() << Q_FUNC_INFO << "s_ActionChannel.isConnected" << false;
        return;
    }
    // The timer alone would wait for as long as turns keep coming, so an old batch goes out here.
    // With turns every 50 ms from 0, the one at 250 finds the clock above 200: the angles gathered
    // up to 200 are sent, and the turn at 250 opens a new batch.
    if (m_posingClock.isValid() && m_posingClock.elapsed() > kPosingIntervalMs)
        onDelaySetServeValue();
    // A newer angle replaces the servo's waiting one, so a batch holds at most one command per
    // servo.
    m_pendingAngles.insert(serveId, p_angle);
    m_posingTimer->start(kPosingIntervalMs);
    // Runs from the first turn of a batch, not the latest, and thus gives the batch's age.
    if (!m_posingClock.isValid())
        m_posingClock.start();
}

void MainWidget::onDelaySetServeValue()
{
    // Taken out first: each command waits for its reply, and turns meanwhile start a new batch.
    const QMap<int, int> batch = m_pendingAngles;
    // The copy above keeps its contents when the member is cleared, and the invalid clock marks
    // that no batch is open.
    m_pendingAngles.clear();
    m_posingClock.invalidate();
    for (auto it = batch.cbegin(); it != batch.cend(); ++it)
        ActionChannel::instance()->setServeAngle(it.key(), float(it.value()));
}

} // namespace actions
