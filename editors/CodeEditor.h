#pragma once
#include <Qsci/qsciscintilla.h>

// The source editor of the code preview and the editor windows. It remembers its zoom level
// in the configuration under the key it is given.
class CodeEditor : public QsciScintilla
{
    Q_OBJECT
public:
    explicit CodeEditor(QWidget *parent = nullptr);

    // Applies the zoom level stored under key (when one is stored) and stores every change.
    void setZoomKey(const QString &key);
    QString zoomKey() const { return m_zoomKey; }

private slots:
    void onZoomChanged();

private:
    QString m_zoomKey;
};
