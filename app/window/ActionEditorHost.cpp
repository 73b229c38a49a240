#include "app/window/ActionEditorHost.h"

#include "actions/ActionWriter.h"
#include "actions/EditorBase.h"

ActionEditorHost::ActionEditorHost(actions::EditorBase *editor) : m_editor(editor)
{
    device::installActionImageSource(this);
}

ActionEditorHost::~ActionEditorHost()
{
    if (device::actionImageSource() == this)
        device::installActionImageSource(nullptr);
}

QByteArray ActionEditorHost::buildActionImage()
{
    m_report.clear();
    if (!m_editor)
        return QByteArray();
    actions::ActionWriter writer(m_editor->model());
    const QByteArray image = writer.build();
    m_report = writer.report();
    return image;
}
