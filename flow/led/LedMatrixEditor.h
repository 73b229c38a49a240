#pragma once
// The 240x240 editor of an LED matrix picture: a click toggles a dot, a drag lights the dots
// it passes (or darkens them while a modifier key is held).

#include "flow/led/LedMatrixDrawer.h"

#include <QWidget>

namespace flow {

class LedMatrixEditor : public QWidget
{
public:
    explicit LedMatrixEditor(QWidget *parent = nullptr);

    // The picture is read from the drawer.
    LedMatrixDrawer *drawer() { return m_drawer; }
    const LedMatrixDrawer *drawer() const { return m_drawer; }
    // Rows from the text as the drawer reads them; no repaint is asked for.
    void setHexString(const QString &text) { m_drawer->fromHexString(text); }

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    LedMatrixDrawer *m_drawer;
    bool m_dragged = false;
};

} // namespace flow
