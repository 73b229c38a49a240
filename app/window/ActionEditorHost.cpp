/*
 * Serves the device link with action images: each request asks for the editor afresh, writes an
 * image from its model and replaces the stored report, which is left empty when there is no
 * editor.
 */
#include "app/window/ActionEditorHost.h"

#include "actions/ActionWriter.h"
#include "actions/EditorBase.h"

ActionEditorHost::ActionEditorHost(std::function<actions::EditorBase *()> editor) : m_editor(std::move(editor))
{
    device::installActionImageSource(this);
}

ActionEditorHost::~ActionEditorHost()
{
    // A later host's registration is left alone.
    if (device::actionImageSource() == this)
        device::installActionImageSource(nullptr);
}

QByteArray ActionEditorHost::buildActionImage()
{
    m_report.clear();
    actions::EditorBase *editor = m_editor ? m_editor() : nullptr;
    if (!editor)
        return QByteArray();
    actions::ActionWriter writer(editor->model());
    const QByteArray image = writer.build();
    m_report = writer.report();
    return image;
}
