#pragma once
#include <Qsci/qsciscintilla.h>

class ZoomButtons;

// The source editor of the code preview and the editor windows: a zoom strip in its upper
// right corner, a zoom level remembered in the configuration under the key it is given, and
// the caret's place after every mouse press.
class CodeEditor : public QsciScintilla
{
    Q_OBJECT
public:
    explicit CodeEditor(QWidget *parent = nullptr);

    // Applies the zoom level stored under key (when one is stored) and stores every change.
    void setZoomKey(const QString &key);
    QString zoomKey() const { return m_zoomKey; }
    // Edits before this call can no longer be undone (after a save).
    void resetUndoHistory();
    int zoomLevel() const;
    ZoomButtons *zoomStrip() const { return m_zoomStrip; }

signals:
    // 1 zoom in, 2 zoom out, 3 back to the normal size.
    void zoomButtonClicked(int p_zoomType);
    // The caret's line and index after a press, both from 0.
    void mousePress(int line, int index);

public slots:
    void onZoomButtonClicked(int p_zoomType);
    void onZoomChanged();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    bool viewportEvent(QEvent *event) override;

private:
    // Room kept free of text at the right of the text area, under the zoom strip.
    static constexpr int kZoomStripRoom = 44;
    void placeZoomStrip();

    ZoomButtons *m_zoomStrip = nullptr;
    QString m_zoomKey;
};
