#pragma once
// What the action editor and the device link ask of the main window about the actions: the
// about box from the editor's tool bar, and the action image of a download built from the
// editor's model.

#include "actions/ActionHost.h"
#include "device/DeviceServices.h"

#include <QPointer>

namespace actions {
class EditorBase;
}

class ActionEditorHost : public actions::ActionHost, public device::ActionImageSource
{
public:
    // Installs itself for the editor; uninstalls when it goes.
    explicit ActionEditorHost(actions::EditorBase *editor);
    ~ActionEditorHost() override;

    void showAbout() override;
    QByteArray buildActionImage() override;
    QStringList actionImageReport() const override { return m_report; }

private:
    QPointer<actions::EditorBase> m_editor;
    QStringList m_report;
};
