#include "editors/CodeEditor.h"
#include "app/core/Config.h"

CodeEditor::CodeEditor(QWidget *parent) : QsciScintilla(parent)
{
    connect(this, &QsciScintilla::SCN_ZOOM, this, &CodeEditor::onZoomChanged);
}

void CodeEditor::setZoomKey(const QString &key)
{
    m_zoomKey = key;
    bool ok = false;
    const int level = Config::getString(key).toInt(&ok);
    if (ok)
        zoomTo(level);
}

void CodeEditor::onZoomChanged()
{
    if (m_zoomKey.isEmpty())
        return;
    const QString level = QString::number(SendScintilla(SCI_GETZOOM));
    if (Config::getString(m_zoomKey) == level)
        return;
    Config::setString(m_zoomKey, level);
    Config::save();
}
