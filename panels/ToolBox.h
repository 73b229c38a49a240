#pragma once
// The narrow column of round buttons under the canvas's zoom buttons, one per monitor panel:
// a button shows its panel (growing out of the button) or hides it (shrinking into it). The
// column also decides where a panel first appears (left of the zoom buttons, after the
// panels already open) and tells a panel closed by its own button where to shrink to.

#include <QMap>
#include <QPoint>
#include <QPointer>
#include <QWidget>
#include <functional>

class ChartBar;
class kvButton;
class kvDialog;
namespace notification {
class Observer;
}

class ToolBox : public QWidget
{
    Q_OBJECT
public:
    // parent: the canvas, whose zoom buttons the placement starts from.
    explicit ToolBox(QWidget *parent);
    ~ToolBox() override;

    void addButton(QWidget *panel, const QString &icon);
    // The buttons of the debug panel and the chart list, whose panels make builds when the
    // button is first pressed or panelOf first asks for it.
    kvButton *setDebugView(std::function<QWidget *()> make, const QString &icon);
    kvButton *setChartBar(std::function<ChartBar *()> make, const QString &icon);
    // The panel of button, built now when it was not yet (null: not a button of the column).
    QWidget *panelOf(kvButton *button);

    // Where panel should appear, in the canvas's frame: its right edge 20 px left of the
    // zoom buttons, then 20 px further left past every other panel that is open.
    QPoint panelPosition(QWidget *panel);

    kvButton *buttonOf(QWidget *panel) const { return m_buttons.value(panel); }
    // The screen point a closing panel shrinks into.
    QPoint hidePointFor(kvDialog *panel) const;

public slots:
    void onButtonClocked();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void fitHeight();
    QRect zoomButtonsGeometry() const;
    kvButton *newButton(const QString &icon);
    void attach(kvButton *button, QWidget *panel);

    QWidget *m_background;
    QMap<QWidget *, kvButton *> m_buttons;
    QMap<kvButton *, std::function<QWidget *()>> m_unbuilt;
    QPointer<QWidget> m_debugView;
    QPointer<ChartBar> m_chartBar;
    notification::Observer *m_hidePointObserver = nullptr;
};
