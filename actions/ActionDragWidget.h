#pragma once

#include <QLabel>

namespace actions {

// The frameless picture of the servo tile being dragged, under the pointer.
class ActionDragWidget : public QLabel
{
    Q_OBJECT
public:
    explicit ActionDragWidget(QWidget *parent = nullptr);

    void showPixmap(const QPixmap &pixmap);
    void moveTo(const QPoint &point);
};

} // namespace actions
