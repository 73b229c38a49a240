#pragma once
// What the list panels beside the canvas (chart list, debug values, servo values) share: the
// scroll area over their rows, the height they fit to on the canvas, and scrolling by
// dragging anywhere on the list (the rows themselves ignore the mouse).

#include <QObject>
#include <QPoint>

class QScrollArea;
class QVBoxLayout;
class QWidget;
class kvDialog;

namespace panels {

// The row height of the debug and servo panels: 6 % of the primary screen's available
// height; their rows are four times as wide.
int screenRowHeight();

struct ListFit {
    int rows;           // rows the panel shows at once
    int panelHeight;    // with the 40 px title bar
    int contentsHeight; // all rows
};

// An empty list still keeps one row's room. The panel grows up to the smallest count of at
// least five rows that no longer fits into the canvas height less 100 px.
ListFit fitList(int rowCount, int rowHeight, int margin, int spacing, int canvasHeight);

class PanelList : public QObject
{
    Q_OBJECT
public:
    // Fills the panel's content area; logName names the drag lines in the log (empty: none).
    PanelList(kvDialog *panel, int margin, int spacing, const char *logName = nullptr);

    QScrollArea *scrollArea() const { return m_scroll; }
    QWidget *contents() const { return m_contents; }
    QVBoxLayout *layout() const { return m_layout; }
    int margin() const { return m_margin; }
    int spacing() const { return m_spacing; }

    // Sizes the contents to rowCount rows and the panel to the rows it shows; the contents
    // are 10 px narrower than the panel.
    void fit(int rowCount, int rowHeight, int panelWidth);

    bool eventFilter(QObject *watched, QEvent *event) override;

signals:
    // A press and release on the contents less than 11 px apart (Manhattan), at the release
    // point in the contents' frame.
    void clicked(const QPoint &pos);

private:
    kvDialog *m_panel;
    QScrollArea *m_scroll;
    QWidget *m_contents;
    QVBoxLayout *m_layout;
    const int m_margin;
    const int m_spacing;
    const char *m_logName;
    QPoint m_pressPoint;
    int m_pressValue = 0;
    bool m_moved = false;
};

} // namespace panels
