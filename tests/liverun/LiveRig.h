#pragma once
// The program's own wiring for live-run tests: the start-up steps of the block model (which
// install the live run), a main window whose canvas runs the scripts, and the robot peer on
// loopback TCP behind the tcp setting. Scripts are written in block JSON.

#include "RobotPeer.h"
#include "tests/window/ScriptedQuestions.h"

#include <QStringList>
#include <memory>

class MainWindow;
class ScriptsPane;

class LiveRig
{
public:
    // Starts the wiring and links to the robot; false when the link does not come up.
    bool start();
    void stop();

    // Puts the stacks (block JSON, one text each) on a fresh canvas of the controller type.
    void putScripts(const QStringList &stacks, int controllerType = 19);
    // Starts the canvas's scripts and waits until every thread ended (false on time-out).
    bool runToEnd(int ms = 10000);
    // Controller frames the robot received, as hex of bytes 2 to 17 (command and
    // parameters); payload frames as their whole hex.
    QStringList frameLog() const;

    ScriptsPane *canvas() const;
    MainWindow *window() const { return m_window.get(); }
    RobotPeer &robot() { return *m_robot; }

    // A rule that answers a sensor query of the sub-command with the 16-bit reading at
    // reply bytes 5 and 6.
    static PeerRule reading(quint8 subCommand, int value);
    static PeerRule silent();
    // Waits until no more frames arrive.
    void settle();

private:
    std::unique_ptr<RobotPeer> m_robot;
    ScriptedQuestions m_user;
    std::unique_ptr<MainWindow> m_window;
};
