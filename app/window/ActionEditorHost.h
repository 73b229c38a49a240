#pragma once
// The action image of a download, built from the main window's action editor for the device
// link, which never includes an editor.

#include "device/ActionImageSource.h"

#include <functional>

namespace actions {
class EditorBase;
}

class ActionEditorHost : public device::ActionImageSource
{
public:
    // Installs itself for the editor that `editor` gives (the window builds it on first
    // need); uninstalls when it goes.
    explicit ActionEditorHost(std::function<actions::EditorBase *()> editor);
    ~ActionEditorHost() override;

    QByteArray buildActionImage() override;
    QStringList actionImageReport() const override { return m_report; }

private:
    std::function<actions::EditorBase *()> m_editor;
    QStringList m_report;
};
