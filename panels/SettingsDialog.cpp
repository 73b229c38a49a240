/*
 * Reads and writes three controller settings over HID. A finished connection enables the radio
 * buttons and sends the battery read, and the battery and debug mode handlers each send the next
 * read. Every setting has one request object for reading and one for writing, and a reply handler
 * picks its answer out of its own request by byte position. Clicks send a write whose reply is
 * reported as a tip; for the battery type the reply also sets the selection.
 */
#include "panels/SettingsDialog.h"
#include "common/widgets/TranslucentWindow.h"
#include "device/HidJobs.h"
#include "panels/HidRequest.h"
#include "common/widgets/WidgetMover.h"
#include "common/widgets/ButtonStyle.h"
#include "common/widgets/TipsBar.h"

#include <QButtonGroup>
#include <QDebug>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace {
const QByteArray kBatteryRead = QByteArray::fromHex("050002");
const QByteArray kModeRead = QByteArray::fromHex("080000");
const QByteArray kLangRead = QByteArray::fromHex("060002");

// Appends the value as one raw byte to the message prefix: withValue("050001", 2) gives 05 00 01
// 02.
QByteArray withValue(const char *hex, int value)
{
    return QByteArray::fromHex(hex) + char(value);
}

struct LookPictures {
    const char *normal;
    const char *hover;
    const char *pressed;
};
// Indexed by StatusLook, so the order has to stay Failed, Ok, Warning.
const LookPictures kLooks[] = {
    {":/delete.png", ":/delete_hover.png", ":/delete_pressed.png"},
    {":/accept.png", ":/accept_hover.png", ":/accept_pressed.png"},
    {":/warning.png", ":/warning_hover.png", ":/warning_pressed.png"},
};
} // namespace

SettingsDialog::SettingsDialog(QWidget *parent) : QDialog(parent)
{
    new WidgetMover(this);
    buildForm();

    m_lithiumCell->setEnabled(false);
    m_debugMode->setEnabled(false);
    m_chinese->setEnabled(false);

    // The battery group is left out here: setBatteryType() connects it after the first reading, so
    // battery clicks write nothing before that.
    connect(m_modeGroup, &QButtonGroup::idReleased, this, &SettingsDialog::onModeButtonReleased);
    connect(m_langGroup, &QButtonGroup::idReleased, this, &SettingsDialog::onLangButtonReleased);

    m_tips = new TipsBar(this);
    setStatusLook(StatusLook::Warning);

    m_batteryRead = makeRequest(&SettingsDialog::onGetBatteryTypeResponse);
    m_batteryWrite = makeRequest(&SettingsDialog::onSetBatteryTypeResponse);
    m_modeRead = makeRequest(&SettingsDialog::onGetDebugModeResponse);
    m_modeWrite = makeRequest(&SettingsDialog::onSetDebugModeResponse);
    m_langRead = makeRequest(&SettingsDialog::onGetLangResponse);
    m_langWrite = makeRequest(&SettingsDialog::onSetLangResponse);

    // Connects on_m_status_released() by finding the child named "m_status". It must therefore run
    // after buildForm(), and renaming either the button or the slot breaks the retry click.
    QMetaObject::connectSlotsByName(this);

    m_connecting = new device::HidConnecting(this, 1000, 60);
    connect(m_connecting, &device::HidConnecting::connectCompleted, this, &SettingsDialog::onConnectCompleted);
    // Started last, so that the request objects, the tips bar and the status button exist when the
    // result comes in.
    m_connecting->start();
}

void SettingsDialog::buildForm()
{
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    new TranslucentWindow(this);
    setFixedSize(400, 364);

    auto *background = new QWidget(this);
    background->setObjectName(QStringLiteral("SettingsDialog_bg"));
    // rect() is already the final 400 x 364 here because the fixed size was set first.
    background->setGeometry(rect());

    m_title = new QLabel(tr("设置"), this);
    m_title->setObjectName(QStringLiteral("m_Title"));
    m_title->setGeometry(13, 10, 371, 26);
    m_close = new QPushButton(this);
    m_close->setObjectName(QStringLiteral("m_close"));
    m_close->setGeometry(350, 10, 36, 26);
    connect(m_close, &QPushButton::released, this, &QDialog::close);

    auto *batteryBox = new QGroupBox(tr("电池设置"), this);
    batteryBox->setObjectName(QStringLiteral("groupBox"));
    batteryBox->setGeometry(30, 50, 301, 81);
    m_lithiumCell = addRadio(batteryBox, "m_lithiumCell", tr("使用锂电池"), 23);
    m_dryBattery = addRadio(batteryBox, "m_dry_battery", tr("使用干电池"), 50);

    auto *modeBox = new QGroupBox(tr("调试模式设置"), this);
    modeBox->setObjectName(QStringLiteral("groupBox_2"));
    modeBox->setGeometry(30, 140, 301, 81);
    m_debugMode = addRadio(modeBox, "m_debugMode", tr("打开"), 23);
    m_normalMode = addRadio(modeBox, "m_normalMode", tr("关闭"), 50);

    m_status = new QPushButton(this);
    m_status->setObjectName(QStringLiteral("m_status"));
    m_status->setGeometry(340, 170, 32, 31);

    auto *langBox = new QGroupBox(tr("控制器语言设置"), this);
    langBox->setObjectName(QStringLiteral("groupBox_3"));
    langBox->setGeometry(30, 230, 301, 81);
    m_chinese = addRadio(langBox, "m_chinses", tr("中文"), 23);
    m_english = addRadio(langBox, "m_english", tr("英语"), 50);

    auto *decoration = new QLabel(this);
    decoration->setObjectName(QStringLiteral("label"));
    decoration->setGeometry(14, 260, 81, 71);
    decoration->setPixmap(QPixmap(QStringLiteral(":/dialog_bg_decorate.png")));
    decoration->setScaledContents(true);
    // Order matters: the background is lowered last and so ends up at the very bottom, with the
    // decoration just above it. The other way round the decoration would lie behind the
    // background.
    decoration->lower();
    background->lower();

    // The button ids are the value bytes exchanged with the controller, both in the writes and in
    // the replies, so changing an id changes the message.
    m_batteryGroup = new QButtonGroup(this);
    m_batteryGroup->addButton(m_dryBattery, 1);
    m_batteryGroup->addButton(m_lithiumCell, 2);
    m_modeGroup = new QButtonGroup(this);
    m_modeGroup->addButton(m_debugMode, 1);
    m_modeGroup->addButton(m_normalMode, 0);
    m_langGroup = new QButtonGroup(this);
    m_langGroup->addButton(m_chinese, 1);
    m_langGroup->addButton(m_english, 2);

    // These replace the object names set above; style sheets and lookups by name have to use the
    // later ones.
    m_title->setObjectName(QStringLiteral("SettingsDialog_TitleBar"));
    m_close->setObjectName(QStringLiteral("SettingsDialog_CloseBtn"));
}

QRadioButton *SettingsDialog::addRadio(QGroupBox *box, const char *name, const QString &text, int y)
{
    auto *radio = new QRadioButton(text, box);
    radio->setObjectName(QString::fromLatin1(name));
    radio->setGeometry(30, y, 181, 16);
    return radio;
}

// The reply handler gets no arguments, so it must read the bytes from the same member this request
// is stored in. The timeout handler shows a tip and sends nothing, so the chain of reads does not
// go on from it.
HidRequest *SettingsDialog::makeRequest(void (SettingsDialog::*onReply)())
{
    auto *request = new HidRequest(this);
    connect(request, &HidRequest::replied, this, onReply);
    // No reply of its own in time: the setting is not known to be read or written.
    connect(request, &HidRequest::timedOut, this, [this] { showTip(tr("设置失败")); });
    return request;
}

void SettingsDialog::showTip(const QString &text)
{
    // In the 400 x 364 dialog this gives x 15, y 304, width 370 and height 40, which leaves 20 px
    // below the tip.
    m_tips->showTipAt(text, QRect(15, height() - 60, width() - 30, 40));
}

void SettingsDialog::setStatusLook(StatusLook look)
{
    m_look = look;
    const LookPictures &p = kLooks[int(look)];
    m_status->setStyleSheet(buttonStyleSheet(QString::fromLatin1(p.normal), QString::fromLatin1(p.hover),
                                             QString::fromLatin1(p.pressed), QStringLiteral("rgb(0,0,0)")));
}

// Checks a button for a value that came from the controller. setChecked() would make the group
// emit its toggled signals, which are held back here; the exclusive group still unchecks the other
// button. The earlier blocking state is put back, so a caller that had already blocked the group
// keeps it blocked. An id without a button changes nothing.
void SettingsDialog::checkSilently(QButtonGroup *group, int id)
{
    if (QAbstractButton *button = group->button(id)) {
        const bool blocked = group->blockSignals(true);
        button->setChecked(true);
        group->blockSignals(blocked);
    }
}

void SettingsDialog::setBatteryType(int type)
{
    // Dropping the old connection first keeps repeated calls from stacking up, which would send
    // several writes for one click. On the first call m_batteryWire is empty and the disconnect
    // has no effect.
    disconnect(m_batteryWire);
    // 2 selects lithium; any other value, 0 included, falls back to the dry battery.
    checkSilently(m_batteryGroup, type == 2 ? 2 : 1);
    m_batteryWire = connect(m_batteryGroup, &QButtonGroup::idClicked, this, &SettingsDialog::onBatteryButtonReleased);
}

void SettingsDialog::onConnectCompleted(bool p_success)
{
    // On failure no read is sent, and the status button stays as the way to try again.
    if (!p_success) {
        setStatusLook(StatusLook::Failed);
        const QString text = tr("连接控制器失败,请重新连接");
        m_status->setToolTip(text);
        showTip(text);
        return;
    }
    for (QRadioButton *radio : {m_lithiumCell, m_dryBattery, m_debugMode, m_normalMode, m_chinese, m_english})
        radio->setEnabled(true);
    setStatusLook(StatusLook::Ok);
    m_batteryRead->send(kBatteryRead);
}

void SettingsDialog::onGetBatteryTypeResponse()
{
    // A reply of another length is no battery reading: the chain ends here.
    if (m_batteryRead->byte(3) != 5)
        return;
    setBatteryType(m_batteryRead->byte(7));
    // Byte 8 tells whether the type may be changed. With byte 7 at 2 and byte 8 at 0, lithium is
    // shown as selected but both battery buttons are locked. The debug mode read follows in either
    // case.
    if (m_batteryRead->byte(8) != 0) {
        setStatusLook(StatusLook::Ok);
        m_status->setToolTip(QString());
        m_lithiumCell->setEnabled(true);
        m_dryBattery->setEnabled(true);
    } else {
        setStatusLook(StatusLook::Warning);
        const QString text = tr("电池类型不能设置");
        m_status->setToolTip(text);
        showTip(text);
        m_lithiumCell->setEnabled(false);
        m_dryBattery->setEnabled(false);
    }
    m_modeRead->send(kModeRead);
}

void SettingsDialog::onGetDebugModeResponse()
{
    // The mode sits in byte 6, while battery type and language are in byte 7. A value other than 0
    // or 1 leaves the selection alone, and the chain still moves on to the language.
    const int mode = m_modeRead->byte(6);
    qDebug() << "SettingsDialog::onGetDebugModeResponse" << mode;
    if (mode == 0 || mode == 1)
        checkSilently(m_modeGroup, mode);
    m_langRead->send(kLangRead);
}

void SettingsDialog::onGetLangResponse()
{
    // Last link of the chain. Values other than 1 and 2 leave the selection as it was.
    const int lang = m_langRead->byte(7);
    qDebug() << "lang:" << lang;
    if (lang == 1 || lang == 2)
        checkSilently(m_langGroup, lang);
}

void SettingsDialog::onBatteryButtonReleased(int id)
{
    m_batteryWrite->send(withValue("050001", id));
}

void SettingsDialog::onSetBatteryTypeResponse()
{
    // A valid write reply carries 4 in byte 3, where the read reply carries 5.
    if (m_batteryWrite->byte(3) != 4) {
        showTip(tr("设置失败"));
        return;
    }
    // Zero means the controller refused. Any other value is taken as the type now in force, so the
    // selection follows the reply and not the click.
    const int type = m_batteryWrite->byte(7);
    if (type == 0) {
        setStatusLook(StatusLook::Failed);
        const QString text = tr("设置失败");
        m_status->setToolTip(text);
        showTip(text);
        return;
    }
    setStatusLook(StatusLook::Ok);
    m_status->setToolTip(QString());
    setBatteryType(type);
    showTip(tr("设置成功"));
}

void SettingsDialog::onModeButtonReleased(int id)
{
    // Id 1 sends 07 00 01, any other id 07 00 00.
    m_modeWrite->send(withValue("0700", id == 1 ? 1 : 0));
}

void SettingsDialog::onSetDebugModeResponse()
{
    // Here the arrival of a reply counts as success and byte 6 is just logged; a missing reply
    // ends in the timeout tip from makeRequest().
    qDebug() << "SettingsDialog::onSetDebugModeResponse" << m_modeWrite->byte(6);
    showTip(tr("设置成功"));
}

void SettingsDialog::onLangButtonReleased(int id)
{
    m_langWrite->send(withValue("060001", id));
}

void SettingsDialog::onSetLangResponse()
{
    const int result = m_langWrite->byte(7);
    qDebug() << "new lang :" << result;
    showTip(result == 0 ? tr("设置失败") : tr("设置成功"));
}

// A new attempt that succeeds runs the whole chain of reads again.
void SettingsDialog::on_m_status_released()
{
    m_connecting->start();
}
