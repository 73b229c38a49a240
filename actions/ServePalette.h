#pragma once

#include <QList>
#include <QWidget>

class QScrollArea;

namespace actions {

class ServeView;

// The strip of the sixteen servos (ids 1 to 16) the user drags onto steps.
class ServePalette : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kServeCount = 16;

    explicit ServePalette(QWidget *parent = nullptr);

    // The servo tile at the point (palette coordinates), or null.
    ServeView *serveViewAt(const QPoint &point) const;
    int paletteHeight() const { return 152; }
    QList<ServeView *> serveViews() const { return m_serves; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QScrollArea *m_scrollArea;
    QWidget *m_scene;
    QList<ServeView *> m_serves;
};

} // namespace actions
