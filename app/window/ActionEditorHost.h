#pragma once
// The action image of a download, built from the main window's action editor for the device
// link, which never includes an editor.

#include "device/ActionImageSource.h"

#include <QPointer>

namespace actions {
class EditorBase;
}

class ActionEditorHost : public device::ActionImageSource
{
public:
    // Installs itself for the editor; uninstalls when it goes.
    explicit ActionEditorHost(actions::EditorBase *editor);
    ~ActionEditorHost() override;

    QByteArray buildActionImage() override;
    QStringList actionImageReport() const override { return m_report; }

private:
    QPointer<actions::EditorBase> m_editor;
    QStringList m_report;
};
