/*
 * Carries a button press through a chain of asynchronous steps: the slot notes the wanted
 * permission and starts the connect job, the finished connection sends the request, and the reply
 * or its timeout ends in a short tip along the bottom edge. m_permission holds the latest choice,
 * m_sentPermission the one that the awaited reply is checked against.
 */
#include "panels/ToolBatteryDialog.h"
#include "app/core/CommonHelper.h"
#include "device/HidJobs.h"
#include "panels/HidRequest.h"

#include <QDebug>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

namespace {
// The object name is what connectSlotsByName later matches with the on_..._released slots, so it
// must equal the middle part of the slot's name.
QPushButton *makeBigButton(QWidget *parent, const char *name, const QString &text, const QRect &geometry)
{
    auto *button = new QPushButton(text, parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(geometry);
    QFont font = CommonHelper::appFont();
    font.setPointSize(20);
    button->setFont(font);
    return button;
}
} // namespace

ToolBatteryDialog::ToolBatteryDialog(QWidget *parent) : QDialog(parent)
{
    setWindowTitle(tr("电池设置"));
    resize(603, 505);
    m_allow = makeBigButton(this, "AllowSetting", tr("可设置\n电池类型"), QRect(60, 110, 221, 201));
    m_unallow = makeBigButton(this, "UnallowSetting", tr("不可设置\n电池类型"), QRect(310, 110, 221, 201));

    m_tip = new QLabel(this);
    m_tip->hide();
    m_tip->setAlignment(Qt::AlignCenter);
    QFont tipFont = m_tip->font();
    tipFont.setPixelSize(18);
    m_tip->setFont(tipFont);
    m_tip->setStyleSheet(QStringLiteral("QLabel{background-color:rgb(0, 175, 204);  border-width: 10px; "
                                        "border-color:rgb(0, 155, 184) ;border-radius: 5px;}"));
    m_tipTimer = new QTimer(this);
    m_tipTimer->setSingleShot(true);
    connect(m_tipTimer, &QTimer::timeout, this, &ToolBatteryDialog::onTipsHide);

    m_connecting = new device::HidConnecting(this, 100, 60);
    connect(m_connecting, &device::HidConnecting::connectCompleted, this, &ToolBatteryDialog::onConnectCompleted);
    m_request = new HidRequest(this);
    connect(m_request, &HidRequest::replied, this, &ToolBatteryDialog::onSetBatteryResponse);
    connect(m_request, &HidRequest::timedOut, this, &ToolBatteryDialog::onSetBatteryTimeout);

    // Has to follow the creation of both buttons, because it connects only children that already
    // exist.
    QMetaObject::connectSlotsByName(this);
}

void ToolBatteryDialog::showTip(const QString &text)
{
    m_tip->setText(text);
    // The label is in no layout, so it is placed anew at each call from the current size: at a
    // height of 505 its top is at 465.
    m_tip->setGeometry(0, height() - 40, width(), 40);
    m_tip->show();
    m_tip->raise();
    // Starting a running timer restarts it, so a tip that replaces another still gets its full two
    // seconds.
    m_tipTimer->start(2000);
}

void ToolBatteryDialog::on_AllowSetting_released()
{
    m_permission = 1;
    m_connecting->start();
}

void ToolBatteryDialog::on_UnallowSetting_released()
{
    m_permission = 0;
    m_connecting->start();
}

void ToolBatteryDialog::onConnectCompleted(bool p_success)
{
    if (!p_success) {
        showTip(tr("连接控制器失败"));
        return;
    }
    // Kept apart from m_permission, which another button press may change before the reply
    // arrives.
    m_sentPermission = m_permission;
    // The length 3 is given explicitly because the second byte is zero and would end a C string.
    // Allowing sends 05 00 03 01, forbidding 05 00 03 00.
    m_request->send(QByteArray::fromRawData("\x05\x00\x03", 3) + char(m_sentPermission));
}

void ToolBatteryDialog::onSetBatteryResponse()
{
    qDebug() << "ToolBatteryDialog::onSetBatteryResponse" << m_request->byte(7);
    // Both conditions must hold: byte 3 equal to 4 and byte 7 repeating the value sent. Every
    // other reply is shown as a failure.
    const bool stored = m_request->byte(3) == 4 && m_request->byte(7) == m_sentPermission;
    showTip(stored ? tr("设置成功") : tr("设置失败"));
}

void ToolBatteryDialog::onSetBatteryTimeout()
{
    showTip(tr("设置失败"));
}

void ToolBatteryDialog::onTipsHide()
{
    m_tip->hide();
}
