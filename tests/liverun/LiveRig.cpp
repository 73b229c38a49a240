/*
 * Runs block scripts in the main window against a robot peer on a local TCP link and returns the
 * frames the peer received. start() has to succeed first, since the other steps use the window and
 * the peer without checking them. putScripts() then replaces the canvas content and clears the
 * frame log, runToEnd() runs the scripts while pumping events, and frameLog() turns the result
 * into text. Everything happens on the calling thread, so nothing arrives unless events are
 * processed.
 */
#include "LiveRig.h"

#include "app/core/CommonHelper.h"
#include "common/Config.h"
#include "common/Setting.h"
#include "app/core/TRText.h"
#include "common/USBListener.h"
#include "app/window/MainWindow.h"
#include "app/window/Startup.h"
#include "blocks/BlockJson.h"
#include "blocks/KVBlockBase.h"
#include "blocks/led/LedSymbol.h"
#include "device/CommChannelInstance.h"
#include "device/CommChannelTCP.h"
#include "device/DeviceFrames.h"
#include "workspace/LiveRun.h"
#include "workspace/ScriptsPane.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QStandardPaths>
#include <QThread>

bool LiveRig::start()
{
    // Switches the standard locations to test directories, so it has to come before anything that
    // looks up a path.
    QStandardPaths::setTestModeEnabled(true);
    Config::load();
    startBlockMode();
    TRText::instance()->init();
    initLedSymbols();
    startBlockModel();
    USBListener::setPortLister([] { return QStringList(); });

    m_robot.reset(new RobotPeer);
    if (!m_robot->listenTcp(0))
        return false;
    // Listening on port 0 lets the system pick a free port, so the real number is known only now
    // and must be set before link().
    CommChannelTCP::setPort(m_robot->tcpPort());
    CommChannelTCP::setHostAddress(QStringLiteral("127.0.0.1"));
    Setting::instance()->parse({QStringLiteral("korvanite-tessera"), QStringLiteral("--tcp"), QStringLiteral("1")});
    CommonHelper::instance()->type = 19;
    m_window.reset(new MainWindow);
    m_window->resize(1200, 800);
    m_window->show();
    m_window->setQuestions(&m_user);
    CommChannelInstance::instance()->link();
    QElapsedTimer clock;
    clock.start();
    while (!CommChannelInstance::instance()->isLinked() || !m_robot->hasClient()) {
        if (clock.elapsed() > 5000)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(5);
    }
    return true;
}

void LiveRig::stop()
{
    // The window is missing when start() failed at listening, and canvas() would dereference it.
    if (m_window)
        canvas()->stopScripts();
    CommChannelInstance::instance()->unlink();
    m_window.reset();
    m_robot.reset();
}

ScriptsPane *LiveRig::canvas() const
{
    return m_window->canvas();
}

void LiveRig::putScripts(const QStringList &stacks, int controllerType)
{
    CommonHelper::instance()->type = controllerType;
    ScriptsPane *c = canvas();
    if (!c->runner()->threads.isEmpty())
        c->stopScripts();
    c->refreshScripts();
    const QList<KVBlockBase *> old = c->scripts();
    // The hat is cleared before the blocks are deleted, so the canvas is not left pointing at a
    // deleted one.
    c->setMainHat(nullptr);
    qDeleteAll(old);
    c->refreshScripts();
    for (const QString &text : stacks) {
        KVBlockBase *top = BlockJson::fromText(text);
        if (top)
            c->addToCanvas(top);
    }
    c->refreshScripts();
    settle();
    m_robot->clear();
}

void LiveRig::settle()
{
    // Frames still on their way (the stop-all of an earlier stop) arrive before the log is
    // cleared.
    int seen = -1;
    // Ends only after a full 80 ms round without a new frame; each round that brings one starts
    // another.
    while (seen != m_robot->frames().size()) {
        seen = m_robot->frames().size();
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < 80)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
}

bool LiveRig::runToEnd(int ms)
{
    ScriptsPane *c = canvas();
    c->runScripts();
    QElapsedTimer clock;
    clock.start();
    while (!c->runner()->threads.isEmpty()) {
        // On timeout the scripts are still running; stop() or the next putScripts() ends them.
        if (clock.elapsed() > ms)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(2);
    }
    // Let the last frame reach the robot.
    QThread::msleep(30);
    QCoreApplication::processEvents();
    return true;
}

QStringList LiveRig::frameLog() const
{
    QStringList out;
    for (const PeerFrame &f : m_robot->frames()) {
        // Controller frames are cut to the 16 bytes from offset 2, others are logged whole.
        if (f.kind == PeerFrame::Controller)
            out << QString::fromLatin1(f.bytes.mid(2, 16).toHex());
        else
            out << QString::fromLatin1(f.bytes.toHex());
    }
    return out;
}

PeerRule LiveRig::reading(quint8 subCommand, int value)
{
    PeerRule rule;
    rule.body = QByteArray(15, '\0');
    rule.body[0] = char(subCommand);
    // The value goes in low byte first: 300 is 0x012C, stored as 2C then 01.
    rule.body[2] = char(value & 0xFF);
    rule.body[3] = char((value >> 8) & 0xFF);
    return rule;
}

PeerRule LiveRig::silent()
{
    PeerRule rule;
    rule.kind = PeerRule::Silent;
    return rule;
}
