#include "app/window/PortOpenDailog.h"
#include "common/widgets/NotificationWidget.h"
#include "device/SerialLinkService.h"

#include <QComboBox>
#include <QDebug>
#include <QHBoxLayout>
#include <QListView>
#include <QPushButton>
#include <QVBoxLayout>

PortOpenDailog::PortOpenDailog(QWidget *parent) : QDialog(parent)
{
    setWindowFlags(Qt::Window | Qt::WindowCloseButtonHint);
    setMinimumWidth(200);
    setWindowTitle(tr("选择串口"));
    setFixedSize(200, 120);

    auto *column = new QVBoxLayout(this);
    m_ports = new QComboBox(this);
    m_ports->setView(new QListView(m_ports));
    column->addWidget(m_ports);

    auto *buttons = new QWidget(this);
    auto *row = new QHBoxLayout(buttons);
    auto *ok = new QPushButton(tr("确定"), buttons);
    ok->setObjectName(QStringLiteral("PortOpenDailog_ok"));
    auto *cancel = new QPushButton(tr("取消"), buttons);
    cancel->setObjectName(QStringLiteral("PortOpenDailog_cancel"));
    row->addStretch(30);
    row->addWidget(ok);
    row->addWidget(cancel);
    row->addStretch(30);
    column->addWidget(buttons);

    connect(ok, &QPushButton::released, this, &QDialog::accept);
    connect(cancel, &QPushButton::released, this, &QDialog::reject);
}

QString PortOpenDailog::selectPort(const QStringList &ports)
{
    PortOpenDailog dialog;
    dialog.m_ports->addItems(ports);
    if (dialog.exec() == QDialog::Accepted)
        return dialog.m_ports->currentText();
    return QString();
}

void PortOpenDailog::showOpenFailed(const QString &name)
{
    NotificationWidget::notify(tr("提示"), tr("打开串口失败") + QStringLiteral(" (%1)").arg(name), 1, nullptr);
}

bool PortOpenDailog::openSerialPort(bool showTips)
{
    device::SerialLinkService &port = device::serialLinkService();
    port.closeSerialPort();
    const QStringList ports = port.availablePorts();
    if (ports.isEmpty()) {
        if (showTips)
            NotificationWidget::notify(tr("提示"), tr("请插入设备"), 1, nullptr);
        return false;
    }
    QString name = ports.first();
    if (ports.size() > 1) {
        name = selectPort(ports);
        if (name.isEmpty())
            return false;
    }
    if (port.openSerialPort(name, kBaudRate, kOpenTimeoutMs)) {
        qInfo() << QString::fromUtf8("打开串口成功") << name;
        return true;
    }
    qWarning() << QString::fromUtf8("打开串口失败") << name;
    if (showTips)
        showOpenFailed(name);
    return false;
}

bool PortOpenDailog::openPortByName(const QString &name)
{
    device::SerialLinkService &port = device::serialLinkService();
    const QStringList ports = port.availablePorts();
    if (ports.isEmpty() || !ports.contains(name))
        return false;
    if (port.openSerialPort(name, kBaudRate, kOpenTimeoutMs))
        return true;
    qWarning() << QString::fromUtf8("打开串口失败") << name;
    showOpenFailed(name);
    return false;
}
