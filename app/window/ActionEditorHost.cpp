#include "app/window/ActionEditorHost.h"

#include "actions/ActionWriter.h"
#include "actions/EditorBase.h"
#include "app/window/aboutDialog.h"

ActionEditorHost::ActionEditorHost(actions::EditorBase *editor) : m_editor(editor)
{
    actions::installHost(this);
    device::installActionImageSource(this);
}

ActionEditorHost::~ActionEditorHost()
{
    if (actions::host() == this)
        actions::installHost(nullptr);
    if (device::actionImageSource() == this)
        device::installActionImageSource(nullptr);
}

void ActionEditorHost::showAbout()
{
    aboutDialog dialog(nullptr);
    dialog.exec();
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
