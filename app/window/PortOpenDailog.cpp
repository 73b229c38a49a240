#include "app/window/PortOpenDailog.h"
#include "common/widgets/NotificationWidget.h"
#include "device/SerialLinkService.h"

#include <QApplication>
#include <QComboBox>
#include <QDebug>
#include <QHBoxLayout>
#include <QLayout>
#include <QListView>
#include <QPushButton>
#include <QVBoxLayout>

PortOpenDailog::PortOpenDailog(QWidget *parent) : QDialog(parent)
{
    setWindowFlags(Qt::Window | Qt::WindowCloseButtonHint);
    setWindowTitle(tr("选择串口"));
    // At least 200 x 120, and wide enough for what each port is: a cut description would
    // hide the one thing the chooser is there to show.
    setMinimumSize(200, 120);

    auto *column = new QVBoxLayout(this);
    // Never narrower than its labels; the title may widen it further.
    column->setSizeConstraint(QLayout::SetMinimumSize);
    m_ports = new QComboBox(this);
    m_ports->setObjectName(QStringLiteral("PortOpenDailog_ports"));
    m_ports->setSizeAdjustPolicy(QComboBox::AdjustToContents);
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

QString PortOpenDailog::portLabel(const SerialPortDetails &port)
{
    QString what = port.description.isEmpty() ? port.manufacturer : port.description;
    if (port.usb) {
        const QString ids = QStringLiteral("USB %1:%2")
                                .arg(port.vendorId, 4, 16, QLatin1Char('0'))
                                .arg(port.productId, 4, 16, QLatin1Char('0'));
        what = what.isEmpty() ? ids : what + QStringLiteral(" (") + ids + QLatin1Char(')');
    } else if (what.isEmpty()) {
        what = tr("不是USB设备");
    }
    return port.name + QStringLiteral(" — ") + what;
}

QString PortOpenDailog::selectPort(const QList<SerialPortDetails> &ports)
{
    // Over the window the user works in, not pinned to a corner of the screen.
    PortOpenDailog dialog(QApplication::activeWindow());
    int usb = -1;
    for (const SerialPortDetails &port : ports) {
        if (usb < 0 && port.usb)
            usb = dialog.m_ports->count();
        dialog.m_ports->addItem(portLabel(port), port.name);
    }
    // A USB serial device is the likely controller: it comes up chosen.
    if (usb >= 0)
        dialog.m_ports->setCurrentIndex(usb);
    if (dialog.exec() == QDialog::Accepted)
        return dialog.m_ports->currentData().toString();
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
    const QList<SerialPortDetails> ports = port.portDetails();
    if (ports.isEmpty()) {
        if (showTips)
            NotificationWidget::notify(tr("提示"), tr("请插入设备"), 1, nullptr);
        return false;
    }
    // A built-in port answers nothing and a wrong open looks like a link: unless exactly one
    // port can be the controller, the user chooses.
    QString name = soleUsbPort(ports);
    if (name.isEmpty()) {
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
