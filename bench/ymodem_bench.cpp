// Speed of the YMODEM sender on a real line rate.
//
// Sends a 64 KiB image from the program's YmodemFileTransmit over the serial port worker,
// through a relay that passes 11,520 bytes a second each way (115200 baud) between two socat
// pty pairs to a receiver that answers at once (the scripted receiver of the tests; lrzsz's
// rb spends some 0.3 s on each 1 KiB block of a pty, which would measure rb), and prints the
// transfer time (block 0 to the receiver's ACK of the closing block) as a ratio to the time
// the line needs for the image's bytes alone. The protocol's own bytes (headers, CRCs, block 0, the end) and the waits for
// each ACK are what the ratio shows above 1. Each run's ratio, then their median and least over
// --repeats runs (default 3); a run whose image did not arrive whole ends the bench with an
// error, and no figure is printed.
//
//   build/bench/ymodem_bench [--repeats N]

#include "LineRelay.h"
#include "YmodemReceiver.h"
#include "app/host/BlockIdeDeviceHost.h"
#include "device/SerialPort.h"
#include "device/YmodemFileTransmit.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <cstdio>

namespace {
constexpr int kImageBytes = 64 * 1024;
constexpr double kLineBytesPerSecond = 11520.0;

double sendOnce(const QString &image, const QByteArray &content)
{
    LineRelay line(115200);
    if (!line.isReady()) {
        std::fprintf(stderr, "ymodem_bench: the line did not come up: %s\n", qPrintable(line.error()));
        return -1;
    }
    YmodemReceiver receiver(line.far());
    SerialPort *worker = SerialPort::instance();
    if (!worker->openPort(line.near(), 115200, 1000)) {
        std::fprintf(stderr, "ymodem_bench: the serial port worker did not open %s\n", qPrintable(line.near()));
        return -1;
    }
    YmodemFileTransmit tx;
    tx.setFileName(image);
    tx.setPort(worker);
    if (!receiver.isOpen() || !tx.startTransmit()) {
        std::fprintf(stderr, "ymodem_bench: the %s did not start\n", receiver.isOpen() ? "sender" : "receiver");
        return -1;
    }
    QElapsedTimer clock;
    clock.start();
    // The relay's set-up may swallow a first 'C'; the receiver repeats it until block 0 comes,
    // and the time runs from block 0 on.
    receiver.keepStarting();
    qint64 started = -1;
    qint64 arrived = -1;
    while (clock.elapsed() < 60000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        const QList<YmodemPacket> packets = receiver.packets();
        if (started < 0 && !packets.isEmpty())
            started = clock.elapsed();
        // The closing block 0 has been answered: the transfer is over.
        if (!packets.isEmpty() && packets.last().block == 0 && packets.last().data.at(0) == 0) {
            arrived = clock.elapsed() - started;
            break;
        }
        QThread::usleep(200);
    }
    // The report comes 100 ms after the end and gives the port back.
    QElapsedTimer report;
    report.start();
    while (worker->isHeld() && report.elapsed() < 2000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    worker->closePort();
    if (arrived < 0 || receiver.receivedFile() != content) {
        std::fprintf(stderr, "ymodem_bench: the image did not arrive whole (end %s, %d packets, %d of %d bytes)\n",
                     arrived < 0 ? "never answered" : "answered", int(receiver.packets().size()),
                     int(receiver.receivedFile().size()), int(content.size()));
        return -1;
    }
    const double lineSeconds = kImageBytes / kLineBytesPerSecond;
    return (arrived / 1000.0) / lineSeconds;
}
} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // The serial port worker asks the program's device host for its thread, as in the program.
    BlockIdeDeviceHost::install();
    int repeats = 3;
    const QStringList args = app.arguments();
    const int at = args.indexOf(QStringLiteral("--repeats"));
    if (at > 0 && at + 1 < args.size())
        repeats = qMax(1, args.at(at + 1).toInt());
    QTemporaryDir dir;
    QByteArray content(kImageBytes, '\0');
    for (int i = 0; i < content.size(); ++i)
        content[i] = char((i * 131 + 17) & 0xFF);
    const QString image = dir.filePath(QStringLiteral("image.bin"));
    QFile file(image);
    file.open(QIODevice::WriteOnly);
    file.write(content);
    file.close();

    QList<double> ratios;
    for (int i = 0; i < repeats; ++i) {
        const double ratio = sendOnce(image, content);
        if (ratio < 0) {
            std::fprintf(stderr, "ymodem_bench: run %d: the transfer failed\n", i + 1);
            return 1;
        }
        ratios << ratio;
    }
    // Figures only once every run has arrived whole.
    for (int i = 0; i < ratios.size(); ++i)
        std::printf("run %d: %.3f\n", i + 1, ratios.at(i));
    std::sort(ratios.begin(), ratios.end());
    std::printf("ymodem 64 KiB at 11520 B/s: time / line time  median %.3f  min %.3f\n",
                ratios.at(ratios.size() / 2), ratios.first());
    return 0;
}
