// The serial way: the controller's USB serial device is opened on the program's serial port
// worker, and the file goes over it by YMODEM after the start frame (a program with its slot,
// firmware without).
#include "device/download/PollingDelivery.h"
#include "common/ControllerModel.h"
#include "device/DeviceFrames.h"
#include "device/LinkServices.h"
#include "device/SerialPort.h"
#include "device/Transporter.h"
#include "device/YModemSender.h"

#include <QDebug>
#include <QPointer>

namespace device::download {

namespace {
constexpr int kPollMs = 500;
constexpr int kPortBaud = 380400;
constexpr int kPortOpenMs = 500;
constexpr int kVersionReplyMs = 600;

class YmodemDelivery : public PollingDelivery
{
    Q_OBJECT
public:
    YmodemDelivery(int type, DeliveryQuestions &questions) : PollingDelivery(kPollMs), m_type(type), m_questions(questions) {}
    ~YmodemDelivery() override { delete m_sender; }

    void send(const Parcel &parcel) override
    {
        auto *sender = new YModemSender(this);
        m_sender = sender;
        connect(sender, &BaseFileSender::progress, this, &Delivery::progress);
        connect(sender, &BaseFileSender::completed, this, [this, sender](bool failed, const QString &why) {
            sender->deleteLater();
            emit finished(!failed, failed ? why : QString());
        });
        sender->start(parcel.file, parcel.kind == Parcel::Program ? 1 : 0, parcel.slot);
    }

    void cancel() override
    {
        PollingDelivery::cancel();
        delete m_sender;
    }

    QString waitingText() const override
    {
        return deliveryText(QT_TRANSLATE_NOOP("device::download::Delivery", "请用 USB 线连接控制器：控制器的串口出现后就开始下载。"));
    }

    Reach reachNow() override
    {
        switch (openPort()) {
        case Port::Open:
            return Reach{Reach::Ready, Question::PortChoice, QString()};
        case Port::NotYet:
            return Reach{};
        case Port::Declined:
            return Reach{Reach::Declined, Question::PortChoice, QString()};
        case Port::Failed:
            break;
        }
        // Asking again at every poll would trap the user in the chooser.
        return Reach{Reach::Failed, Question::PortChoice,
                     deliveryText(QT_TRANSLATE_NOOP("device::download::Delivery", "打开串口失败"))
                         + QStringLiteral(" (%1)").arg(m_refusedPort)};
    }

    Awaited awaited() const override { return Awaited::SerialPort; }
    int reachedType() const override { return -1; }
    int presentType() const override { return -1; }
    bool answersItsModel() const override { return false; }

    QString firmwareVersion() override
    {
        // The firmware information request over the program's transporter, which holds the
        // port this delivery opened.
        const QByteArray request = LinkServices::probeFrame(m_type);
        const auto never = [] { return false; };
        Transporter *transporter = Transporter::instance();
        transporter->sendRequest(request, never);
        const QByteArray response = transporter->getResponse(kVersionReplyMs, never);
        qDebug() << "serial delivery: firmware information" << request.toHex(' ') << response.toHex(' ');
        QString projectId, version;
        if (!response.isEmpty())
            parseFirmwareInfoReply(response, projectId, version);
        return version;
    }

private:
    enum class Port { Open, NotYet, Declined, Failed };

    Port openPort()
    {
        SerialPort *port = SerialPort::instance();
        // The port the live link holds is the controller's: reopened, it is taken as it is.
        if (port->isOpen() && SerialPort::availablePorts().contains(SerialPort::s_portName)) {
            const QString name = SerialPort::s_portName;
            const int baud = SerialPort::s_baudRate;
            port->closePort();
            return port->openPort(name, baud, kPortOpenMs) ? Port::Open : Port::NotYet;
        }
        port->closePort();
        const QList<SerialPortDetails> ports = SerialPort::portDetails();
        if (ports.isEmpty())
            return Port::NotYet;
        // Only the one USB serial device may be taken without asking: a built-in port opens
        // fine, answers nothing and the download fails long after.
        QString name = soleUsbPort(ports);
        const bool chosen = name.isEmpty();
        if (chosen)
            name = m_questions.choosePort(ports);
        if (name.isEmpty())
            return Port::Declined;
        if (port->openPort(name, kPortBaud, kPortOpenMs))
            return Port::Open;
        qWarning() << "serial delivery: the port would not open" << name;
        m_refusedPort = name;
        return chosen ? Port::Failed : Port::NotYet;
    }

    int m_type;
    DeliveryQuestions &m_questions;
    // The chosen port that would not open.
    QString m_refusedPort;
    QPointer<YModemSender> m_sender;
};
} // namespace

Delivery *makeYmodemDelivery(const ControllerModel &row, DeliveryQuestions &questions)
{
    return new YmodemDelivery(row.type, questions);
}

} // namespace device::download

#include "YmodemDelivery.moc"
