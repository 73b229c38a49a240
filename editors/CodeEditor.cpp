#include "editors/CodeEditor.h"
#include "common/Config.h"
#include "common/widgets/ZoomButtons.h"

#include <QResizeEvent>

CodeEditor::CodeEditor(QWidget *parent) : QsciScintilla(parent), m_zoomStrip(new ZoomButtons(this))
{
    connect(m_zoomStrip, &ZoomButtons::zoomButtonClicked, this, &CodeEditor::zoomButtonClicked);
    connect(this, &CodeEditor::zoomButtonClicked, this, &CodeEditor::onZoomButtonClicked);
    connect(this, &QsciScintilla::SCN_ZOOM, this, &CodeEditor::onZoomChanged);
    // The strip stands over the text area's right edge; the text keeps clear of it.
    SendScintilla(SCI_SETMARGINRIGHT, 0UL, long(kZoomStripRoom));
    placeZoomStrip();
}

void CodeEditor::placeZoomStrip()
{
    // Inside the text area, left of a vertical scroll bar when one is shown.
    const QRect area = viewport()->geometry();
    m_zoomStrip->setGeometry(area.right() + 1 - 40, area.top() + 10, 30, 90);
}

void CodeEditor::setZoomKey(const QString &key)
{
    m_zoomKey = key;
    const QString stored = Config::getString(key);
    // A stored text that is no number opens at the normal size.
    if (!stored.isEmpty())
        zoomTo(stored.toInt());
}

int CodeEditor::zoomLevel() const
{
    return int(SendScintilla(SCI_GETZOOM));
}

void CodeEditor::resetUndoHistory()
{
    SendScintilla(SCI_EMPTYUNDOBUFFER);
}

void CodeEditor::onZoomButtonClicked(int p_zoomType)
{
    int level = zoomLevel();
    switch (p_zoomType) {
    case 1: ++level; break;
    case 2: --level; break;
    case 3: level = 0; break;
    default: return;
    }
    zoomTo(level);  // QScintilla keeps it within -10 ... 20
}

void CodeEditor::onZoomChanged()
{
    if (m_zoomKey.isEmpty())
        return;
    Config::setString(m_zoomKey, QString::asprintf("%d", zoomLevel()));
    Config::save();
}

void CodeEditor::mousePressEvent(QMouseEvent *event)
{
    QsciScintilla::mousePressEvent(event);
    int line = 0;
    int index = 0;
    getCursorPosition(&line, &index);
    emit mousePress(line, index);
}

bool CodeEditor::viewportEvent(QEvent *event)
{
    // The text area narrows when a vertical scroll bar appears.
    if (event->type() == QEvent::Resize)
        placeZoomStrip();
    return QsciScintilla::viewportEvent(event);
}

void CodeEditor::resizeEvent(QResizeEvent *event)
{
    QsciScintilla::resizeEvent(event);
    placeZoomStrip();
}
