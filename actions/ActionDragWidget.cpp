#include "actions/ActionDragWidget.h"

namespace actions {

ActionDragWidget::ActionDragWidget(QWidget *parent) : QLabel(parent)
{
    setObjectName(QStringLiteral("actionDragWidget"));
    setStyleSheet(QStringLiteral("QWidget#actionDragWidget{ border: none;}"));
    // The picture must not take the pointer from the tiles under it.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void ActionDragWidget::showPixmap(const QPixmap &pixmap)
{
    setPixmap(pixmap);
    resize(pixmap.size());
    raise();
}

void ActionDragWidget::moveTo(const QPoint &point)
{
    move(point);
    if (!isVisible())
        show();
}

} // namespace actions
