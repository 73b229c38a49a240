#pragma once
// A passive view of an LED matrix picture; its user sets the drawer's metrics and size.

#include "flow/led/LedMatrixDrawer.h"

#include <QWidget>

namespace flow {

class LedMatrixWidget : public QWidget
{
public:
    explicit LedMatrixWidget(QWidget *parent = nullptr);

    LedMatrixDrawer *drawer() { return m_drawer; }
    const LedMatrixDrawer *drawer() const { return m_drawer; }
    void setHexString(const QString &text) { m_drawer->fromHexString(text); }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    LedMatrixDrawer *m_drawer;
};

} // namespace flow
