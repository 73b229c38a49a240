#pragma once
// The two link operations a download uses before it builds: open the controller's HID link
// (which sends 05 00 01 and starts the link's worker) and, when it opened, announce the
// program with 06 00. Nothing waits for the controller's answer.

namespace flow {

class ActionLink
{
public:
    // False when no controller opens (or the link was never made).
    static bool connectHid();
    static void sendDownloadCommand();
};

} // namespace flow
