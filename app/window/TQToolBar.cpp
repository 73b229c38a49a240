/*
 * Builds the main window's button strip once, in the constructor, and turns each press or menu
 * choice into a signal for the main window or a call into toolbarcommands. State flows back
 * through a few entry points: setAppName and setSerialPortConnected from outside,
 * OnBleStateChanged from the device channel, and onControllerTypeChanged from CommonHelper. The
 * child widgets are made in the order in which later steps use them, so moving a block in the
 * constructor can leave a slot with a null pointer. The firmware tip is apart from the rest: its
 * time goes through Config, so one run decides whether a later start shows it.
 */
#include "app/window/TQToolBar.h"
#include "common/SiblingPrograms.h"
#include "app/window/AppNameEdit.h"
#include "app/core/CommonHelper.h"
#include "common/Config.h"
#include "app/core/Constants.h"
#include "app/window/ControllerSwitch.h"
#include "common/ControllerModel.h"
#include "common/ControllerTables.h"
#include "app/core/Language.h"
#include "app/core/TRText.h"
#include "app/window/ToolbarCommands.h"
#include "app/window/aboutDialog.h"

#include <QApplication>
#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QShortcut>

// Null before a toolbar is built and after the one it points to is destroyed, so readers must
// check it.
TQToolBar *sCurrentToolBar = nullptr;

namespace {
// Writes and parses the stored tip time alike. After a change here, times saved in the old form no
// longer parse and count as shown today.
const char kFwTimeFormat[] = "yyyy-MM-dd HH:mm:ss";

// The texts are looked up while the toolbar is built and are not refreshed afterwards, so the
// language must be loaded first.
QString trText(const char *key)
{
    return TRText::instance()->text(QString::fromUtf8(key));
}
} // namespace

TQToolBar::TQToolBar(QWidget *parent) : QWidget(parent)
{
    // Set before the children exist: appName() and setAppName() work only once appNameEdit has
    // been made further down.
    sCurrentToolBar = this;
    connect(CommonHelper::instance(), &CommonHelper::controllerTypeChanged, this,
            &TQToolBar::onControllerTypeChanged);

    // Read once. The serial button's visibility, the vision module entry and the start-up tip are
    // decided from this value, and onControllerTypeChanged does not revisit them.
    const int type = CommonHelper::instance()->type;
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    fileButton = makeButton(QStringLiteral("TQToolBar_File"));
    fileButton->setToolTip(trText("k_file"));
    buildFileMenu();
    // setMenu does not take ownership: the menus are members of the toolbar and are destroyed with
    // it.
    fileButton->setMenu(&fileMenu);
    layout->addWidget(fileButton);

    saveButton = makeButton(QStringLiteral("TQToolBar_Save"));
    saveButton->setToolTip(trText("k_save"));
    connect(saveButton, &QPushButton::clicked, this, &TQToolBar::OnSave);
    layout->addWidget(saveButton);

    undoButton = makeButton(QStringLiteral("TQToolBar_undo"));
    undoButton->setShortcut(QKeySequence::Undo);
    undoButton->setToolTip(trText("k_undo"));
    connect(undoButton, &QPushButton::clicked, this, &TQToolBar::undoSignal);
    layout->addWidget(undoButton);

    redoButton = makeButton(QStringLiteral("TQToolBar_redo"));
    redoButton->setShortcut(QKeySequence::Redo);
    redoButton->setToolTip(trText("k_redo"));
    connect(redoButton, &QPushButton::clicked, this, &TQToolBar::redoSignal);
    // Must follow setShortcut, because it reads the button's own key to know which ones to leave
    // out.
    addRedoKeys();
    layout->addWidget(redoButton);

    codeButton = makeButton(QStringLiteral("TQToolBar_Code"));
    codeButton->setToolTip(trText("k_code"));
    buildCodeMenu();
    codeButton->setMenu(&codeMenu);
    layout->addWidget(codeButton);

    actionButton = makeButton(QStringLiteral("TQToolBar_Action"));
    actionButton->setToolTip(trText("k_action"));
    connect(actionButton, &QPushButton::clicked, this, [] { CommonHelper::switchMainView(2); });
    layout->addWidget(actionButton);

    downloadButton = makeButton(QStringLiteral("TQToolBar_Download"));
    downloadButton->setToolTip(trText("k_download"));
    connect(downloadButton, &QPushButton::clicked, this, [this] { OnDownload(); });
    layout->addWidget(downloadButton);

    programNameLabel.setObjectName(QStringLiteral("TQToolBar_Run_Label"));
    QFont captionFont = programNameLabel.font();
    captionFont.setPixelSize(14);
    programNameLabel.setFont(captionFont);
    programNameLabel.setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    programNameLabel.setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    programNameLabel.setText(trText("k_program_name") + QLatin1Char(' '));
    // The layout makes this member a child of the toolbar. Members are destroyed before QWidget
    // deletes its children, so the label has left the child list by then and is not deleted twice.
    layout->addWidget(&programNameLabel);

    appNameEdit = new AppNameEdit(this);
    appNameEdit->setFixedSize(140, 28);
    appNameEdit->resetEditMode();
    layout->addWidget(appNameEdit);

    // Takes up the spare width, which keeps the tip area and the buttons after it at the right
    // end.
    layout->addStretch(100);

    // Stays empty until addFirmwareTip puts a panel into infoLayout.
    auto *infoArea = new QWidget(this);
    infoLayout = new QHBoxLayout(infoArea);
    infoLayout->setContentsMargins(2, 2, 2, 2);
    layout->addWidget(infoArea, 0, Qt::AlignRight);

    serialPortButton = makeButton(QString());
    // Narrows the 68 pixels that makeButton fixed to 40.
    serialPortButton->setMinimumWidth(40);
    serialPortButton->setMaximumWidth(40);
    // A click flips the checked state by itself, and clicked carries the new state to
    // serialPortButtonClicked. The picture then follows the link through setSerialPortConnected.
    serialPortButton->setCheckable(true);
    serialPortButton->setChecked(false);
    serialPortButton->setStyleSheet(QStringLiteral(
        "QPushButton {border-image:url(:/ios_navi_port_disconnect.png);}"
        "QPushButton::hover {background-color:rgba(255,255,255,10%);}"
        "QPushButton::checked {border-image:url(:/ios_navi_port_connected.png);}"));
    connect(serialPortButton, &QPushButton::clicked, this, &TQToolBar::serialPortButtonClicked);
    serialPortButton->setToolTip(tr("串口"));
    layout->addWidget(serialPortButton, 0, Qt::AlignRight);
    serialPortButton->setVisible(kSerialControllerTypes.contains(type));
    // Only after serialPortButton exists, since a reported link state ends in
    // setSerialPortConnected, which uses it.
    toolbarcommands::connectDeviceChannel(this);

    flowchartButton = makeButton(QStringLiteral("TQToolBar_GotoVolturn"));
    connect(flowchartButton, &QPushButton::clicked, this, &TQToolBar::OnGotoVolturn);
    flowchartButton->setToolTip(tr("打开 Nerivo"));
    flowchartButton->setVisible(QFileInfo::exists(flowchartProgramPath()));
    layout->addWidget(flowchartButton, 0, Qt::AlignRight);

    moreButton = makeButton(QStringLiteral("TQToolBar_More"));
    // Needs moreButton, to which it attaches the finished menu.
    buildMoreMenu();
    layout->addWidget(moreButton, 0, Qt::AlignRight);

    setAutoFillBackground(true);
    setObjectName(QStringLiteral("TQToolBar"));

    // Comes after infoLayout has been made, because the tip is added to it.
    if (ControllerModel::of(type).has(ControllerModel::StartupFirmwareTip))
        showStartupFirmwareTip();
}

// If another toolbar was built in the meantime, the pointer is already that one's and must stay,
// hence the comparison before clearing.
TQToolBar::~TQToolBar()
{
    // Readers of the program name find no toolbar rather than a deleted one.
    if (sCurrentToolBar == this)
        sCurrentToolBar = nullptr;
}

// Equal minimum and maximum widths fix the button at 68 pixels, while its height fills the bar. As
// pressed comes before clicked, listeners of activatedSignal hear of the press before the button's
// own command runs.
QPushButton *TQToolBar::makeButton(const QString &objectName)
{
    auto *button = new QPushButton(this);
    if (!objectName.isEmpty())
        button->setObjectName(objectName);
    button->setMinimumWidth(68);
    button->setMaximumWidth(68);
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    connect(button, &QPushButton::pressed, this, &TQToolBar::activatedSignal);
    return button;
}

void TQToolBar::addRedoKeys()
{
    // The platform's redo key is the button's own, and on some platforms it is not Ctrl+Y,
    // which users of every platform press to redo: each redo key the button lacks presses it
    // too. A key given twice would be ambiguous and do nothing, so none is added twice.
    QList<QKeySequence> keys{QKeySequence(Qt::CTRL + Qt::Key_Y)};
    // With Ctrl+Shift+Z as the button's key, for example, Ctrl+Y is added first, and Ctrl+Shift+Z
    // is then skipped when the platform's list repeats it.
    keys += QKeySequence::keyBindings(QKeySequence::Redo);
    QList<QKeySequence> taken{redoButton->shortcut()};
    for (const QKeySequence &key : keys) {
        if (key.isEmpty() || taken.contains(key))
            continue;
        taken << key;
        // Owned by the button: a key that works only where the button does (shown, enabled).
        auto *shortcut = new QShortcut(key, redoButton);
        // click() emits pressed and clicked like the mouse does, so activatedSignal and redoSignal
        // both follow, and it does nothing while the button is disabled.
        connect(shortcut, &QShortcut::activated, redoButton, &QPushButton::click);
    }
}

void TQToolBar::buildFileMenu()
{
    fileMenu.addAction(trText("k_new_file"), this, &TQToolBar::OnNew, QKeySequence(QStringLiteral("Ctrl+N")));
    fileMenu.addAction(trText("k_open"), this, &TQToolBar::OnOpen, QKeySequence(QStringLiteral("Ctrl+O")));
    // The save key sits only here. Giving saveButton the same shortcut would make it ambiguous,
    // and neither would act.
    fileMenu.addAction(trText("k_save"), this, &TQToolBar::OnSave, QKeySequence(QStringLiteral("Ctrl+S")));
    fileMenu.addAction(trText("k_save_as_file"), this, &TQToolBar::OnSaveAs, QKeySequence(QStringLiteral("Ctrl+Shift+S")));
    fileMenu.addSeparator();
    fileMenu.addAction(trText("k_routine"), this, &TQToolBar::OnExample, QKeySequence(QStringLiteral("Ctrl+E")));
    fileMenu.addSeparator();
    fileMenu.addAction(trText("k_close"), this, &TQToolBar::OnQuit, QKeySequence(QStringLiteral("Ctrl+Q")));
}

void TQToolBar::buildCodeMenu()
{
    codeMenu.addAction(trText("k_c_comparison"), this, &TQToolBar::OnShowCode);
    codeMenu.addAction(trText("k_switch_c_edit"), this, &TQToolBar::OnEditCode);
    codeMenu.addAction(trText("k_Python_comparison"), this, &TQToolBar::OnShowPythonCode);
    codeMenu.addAction(trText("k_switch_Python_edit"), this, &TQToolBar::OnEditPython);
}

void TQToolBar::buildMoreMenu()
{
    const int type = CommonHelper::instance()->type;
    // Runs first, so whatever it adds to the menu stands above the entries below.
    Language::instance()->buildMenu(&moreMenu);

    controllerAction = moreMenu.addAction(
        tr("%1(%2)").arg(tr("选择控制器"), controllerDisplayName(type)), this,
        &TQToolBar::onControllerType);
    toolsAction = moreMenu.addAction(QStringLiteral("Tools"), this, &TQToolBar::onToolsDialog);
    toolsAction->setVisible(false);
    debuggerAction = moreMenu.addAction(tr("调试器"), this, &TQToolBar::onDebugger);
    settingsAction = moreMenu.addAction(tr("设置"), this, &TQToolBar::onSettingsDialog);
    for (QAction *action : {debuggerAction, settingsAction})
        action->setVisible(false);
    // The main window switches only the Tools entry, and the other two follow. The changed signal
    // comes for any property and has no argument, so the visibility is read afresh. The handler
    // writes only to the other two actions and so cannot set itself off again. It is connected
    // after the entries are first hidden, which is why the loop above hides them itself.
    connect(toolsAction, &QAction::changed, this, [this] {
        debuggerAction->setVisible(toolsAction->isVisible());
        settingsAction->setVisible(toolsAction->isVisible());
    });
    moreMenu.addSeparator();
    moreMenu.addAction(trText("k_firmware_update"), this, &TQToolBar::OnControlUpdate);
    // The entry is added only if the type current at construction has the capability; a later
    // change of type neither adds nor removes it.
    if (ControllerModel::of(type).has(ControllerModel::VisionModuleUpgrade))
        moreMenu.addAction(tr("AI视觉模组") + tr("升级"), this, &TQToolBar::onKFlashClicked);
    QAction *upgrade = moreMenu.addAction(trText("k_app_upgrade"));
    connect(upgrade, &QAction::triggered, this, &TQToolBar::appUpgradeSignal);
    moreMenu.addSeparator();
    moreMenu.addAction(trText("k_about"), this, &TQToolBar::OnAbout);

    moreButton->setMenu(&moreMenu);
    moreMenu.setObjectName(QStringLiteral("TQToolBar_More_Menu"));
    const int lang = Language::instance()->current();
    const bool chinese = lang == Language::ChineseSimplified || lang == Language::ChineseTraditional;
    // Both Chinese variants get 160 pixels and every other language 260. The width is fixed, so a
    // longer translation does not widen the menu.
    moreMenu.setFixedWidth(chinese ? 160 : 260);
}

QString TQToolBar::appName() const
{
    return appNameEdit->text();
}

void TQToolBar::setAppName(const QString &name)
{
    appNameEdit->setText(name);
}

void TQToolBar::setSerialPortConnected(bool connected, const QString &portName)
{
    qDebug() << Q_FUNC_INFO << portName;
    // setChecked does not emit clicked, so reporting a link state here does not come back as a
    // request through serialPortButtonClicked.
    serialPortButton->setChecked(connected);
    serialPortButton->setToolTip(tr("串口") + QLatin1Char(' ') + portName);
}

// Appends a panel without clearing the area. A second call would put two side by side, so
// showFirmwareUpdateTip empties the layout first and the constructor calls this on an empty one.
void TQToolBar::addFirmwareTip()
{
    auto *panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("infoBg"));
    // The selector with the object name keeps the background on the panel itself and off the
    // widgets inside it.
    panel->setStyleSheet(QStringLiteral(
        "QWidget#infoBg{border: none; border-radius:5px;background-color: rgba(0, 0, 0, 20%);}"));
    auto *panelLayout = new QHBoxLayout(panel);
    panelLayout->setContentsMargins(3, 3, 3, 3);

    auto *label = new QLabel(tr("控制器固件有新的版本，请更新"), panel);
    label->setStyleSheet(QStringLiteral("color:rgb(255,255,255)"));
    panelLayout->addWidget(label);

    auto *container = new QWidget(panel);
    auto *containerLayout = new QHBoxLayout(container);
    containerLayout->setContentsMargins(0, 0, 0, 0);
    auto *button = new QPushButton(container);
    button->setObjectName(QStringLiteral("info_button"));
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    button->setText(QLatin1Char(' ') + tr("更新") + QLatin1Char(' '));
    button->setStyleSheet(QStringLiteral(
        "QPushButton#info_button {border-radius:3px;color:rgb(255,255,255);border: 1px solid rgba(0, 0, 0, 20%); background-color: rgba(100, 100, 100, 20%);}"
        "QPushButton#info_button:hover {border: 1px solid rgba(0, 0, 0, 20%);background-color: rgba(255, 255, 255, 20%);}"
        "QPushButton#info_button:pressed {border: 1px solid rgba(0, 0, 0, 20%);background-color: rgba(0, 0, 0, 20%);}"));
    connect(button, &QPushButton::released, this, &TQToolBar::onInfoButtonClicked);
    containerLayout->addWidget(button);
    panelLayout->addWidget(container);

    infoLayout->addWidget(panel);
}

void TQToolBar::showFirmwareUpdateTip()
{
    // takeAt hands the item over but not its widget, so both are released here, until it returns
    // null for an empty layout. The widget is hidden at once because deleteLater removes it only
    // when control is back in the event loop.
    while (QLayoutItem *item = infoLayout->takeAt(0)) {
        if (QWidget *widget = item->widget()) {
            widget->hide();
            widget->deleteLater();
        }
        delete item;
    }
    addFirmwareTip();
    // Only this path writes the time. A tip repeated at start-up does not renew it.
    Config::setString(CONFIG_ID_FW_UPDATE_TIME,
                      QDateTime::currentDateTime().toString(QLatin1String(kFwTimeFormat)));
    Config::save();
}

// Repeats the tip on starts that fall on the calendar day it was recorded. Recorded at 23:50, it
// comes back at 23:55 (daysTo gives 0) but not at 00:05, when daysTo gives 1 after only 15
// minutes. With no time stored there is nothing to repeat.
void TQToolBar::showStartupFirmwareTip()
{
    const QString stored = Config::getString(CONFIG_ID_FW_UPDATE_TIME);
    if (stored.isEmpty())
        return;
    // A text that does not parse gives an invalid time, whose distance counts as 0 days.
    const QDateTime shown = QDateTime::fromString(stored, QLatin1String(kFwTimeFormat));
    qDebug() << "firmware tip shown at" << shown;
    if (shown.daysTo(QDateTime::currentDateTime()) == 0)
        addFirmwareTip();
}

QString TQToolBar::flowchartProgramPath()
{
    // The same file the update dialog asks for its version.
    return flowchartIdeProgramPath();
}

void TQToolBar::OnNew() { emit newFileSignal(); }
void TQToolBar::OnOpen() { emit openFileSignal(); }
void TQToolBar::OnSave() { emit saveSignal(); }
void TQToolBar::OnSaveAs() { emit saveAsSignal(); }

void TQToolBar::OnExample() { emit exampleSignal(); }

void TQToolBar::OnQuit()
{
    // Each window gets its close event and may refuse it, which stops the closing of the rest, so
    // the program is not simply ended.
    QApplication::closeAllWindows();
}

// The argument tells the two comparison views apart: 1 for the C entry of the code menu, 2 for the
// Python entry. The edit entries have a signal each instead.
void TQToolBar::OnShowCode() { emit showCodeSignal(1); }
void TQToolBar::OnEditCode() { emit chgToCodeSignal(); }
void TQToolBar::OnShowPythonCode() { emit showCodeSignal(2); }
void TQToolBar::OnEditPython() { emit chgToPyhtonSignal(); }

void TQToolBar::OnDownload()
{
    // The name is read at the moment of the click, so an edit made just before is included.
    emit downloadSignal(appNameEdit->text());
}

void TQToolBar::OnControlUpdate()
{
    toolbarcommands::runFirmwareUpgrade();
}

void TQToolBar::onInfoButtonClicked()
{
    OnControlUpdate();
}

void TQToolBar::onKFlashClicked()
{
    toolbarcommands::runKFlashDialog();
}

void TQToolBar::onToolsDialog()
{
    toolbarcommands::runToolsDialog();
}

void TQToolBar::onDebugger()
{
    toolbarcommands::runDebugger(this);
}

void TQToolBar::onSettingsDialog()
{
    toolbarcommands::runSettingsDialog();
}

void TQToolBar::OnAbout()
{
    aboutDialog dialog(nullptr);
    dialog.exec();
}

void TQToolBar::OnGotoVolturn()
{
    const QString path = flowchartProgramPath();
    qDebug() << "open " << path;
    // Checked again although the button is hidden when the program is absent at start-up: the file
    // can disappear while the toolbar is shown.
    if (!QFileInfo::exists(path)) {
        QMessageBox::warning(this, tr("提示"), tr("未找到 Nerivo 程序：%1").arg(QDir::toNativeSeparators(path)));
        return;
    }
    // Detached, so the started program keeps running after this one closes.
    QProcess::startDetached(path, QStringList());
}

// In spite of the name, Bluetooth (kind 1) is the case left out: the serial button then keeps its
// state. Otherwise true checks the button and puts the port name in its tooltip, and false
// unchecks it and passes an empty name.
void TQToolBar::OnBleStateChanged(bool state)
{
    if (toolbarcommands::deviceChannelKind() == 1)
        return;
    setSerialPortConnected(state, state ? toolbarcommands::openedSerialPortName() : QString());
}

// Runs for later changes of type only; the constructor uses resetEditMode for the first one.
void TQToolBar::onControllerTypeChanged(int type)
{
    appNameEdit->setEditMode(ControllerModel::of(type).has(ControllerModel::SlotsAfterSwitch) ? 2 : 1);
    controllerAction->setText(tr("%1(%2)").arg(tr("选择控制器"), controllerDisplayName(type)));
}

// The menu text is not updated here: that happens in onControllerTypeChanged when CommonHelper
// reports a new type.
void TQToolBar::onControllerType()
{
    ControllerSwitch::run(this);
}

// Qt does not draw a style sheet background for a QWidget subclass on its own, so the class has to
// paint it.
void TQToolBar::paintEvent(QPaintEvent *event)
{
    Q_UNUSED(event)
    CommonHelper::drawStyledBackground(this);
}
