#pragma once

namespace actions {

// What the action editor asks of the block IDE around it. The main window side implements
// it and installs it; the editor never includes a window of the IDE.
class ActionHost
{
public:
    virtual ~ActionHost() = default;
    // The about box, modal, without parent.
    virtual void showAbout() = 0;
};

// The installed host, or null (tests of the editor alone).
ActionHost *host();
void installHost(ActionHost *host);

} // namespace actions
