#pragma once
// What a download asks of the controller's USB HID link before it builds: open the link (which
// also puts the controller into its link mode) and tell the controller a program is coming.
// Start-up installs the implementation over the device link's HID worker.

#include <QByteArray>

namespace flow {

class ControllerLink
{
public:
    static constexpr const char *kName = "controller link";
    virtual ~ControllerLink() = default;
    // Opens the link and sends 05 00 01; false when no controller opens.
    virtual bool connectHid() = 0;
    // Sends 06 00 over the open link.
    virtual void sendDownloadCommand() = 0;
};

ControllerLink &controllerLink();
// Not owned; null uninstalls.
void installControllerLink(ControllerLink *link);

// Over the flowchart IDE's own HID link (flow::hidCommuncation); nothing waits for an answer.
class HidControllerLink : public ControllerLink
{
public:
    bool connectHid() override;
    void sendDownloadCommand() override;
};

} // namespace flow
