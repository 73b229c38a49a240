/*
 * Builds a tile that only displays: its style sheet paints the picture across the whole widget and
 * a translucent label sits at the bottom.
 */
#include "app/window/ControllerItemWidget.h"

#include <QLabel>
#include <QVBoxLayout>

namespace controllerselector {

ItemWidget::ItemWidget(int type, const QString &name, const QString &iconPath,
                       const QString &caption, QWidget *parent)
    : QWidget(parent), type(type), name(name), iconPath(iconPath), caption(caption)
{
    setObjectName(QStringLiteral("ItemWidget"));
    // The list under the tile handles the clicks and the selection.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // A plain QWidget draws its style-sheet picture only with a styled background.
    setAttribute(Qt::WA_StyledBackground);
    // The object name keeps the picture from spreading to the label, a child that inherits the
    // sheet. Only %1 is filled in: the % of "0%" has no digit after it.
    setStyleSheet(QStringLiteral("QWidget#ItemWidget{background-color: rgba(0,0,0, 0%);border-image:url(%1);}")
                      .arg(iconPath));

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(5, 5, 5, 5);
    // Stretch 9 against the label's 1 pushes the text to the foot of the tile.
    layout->addStretch(9);
    label = new QLabel(this);
    label->setWordWrap(true);
    QFont font = label->font();
    font.setPixelSize(12);
    label->setFont(font);
    label->setObjectName(QStringLiteral("ItemWidget_label"));
    label->setStyleSheet(QStringLiteral(
        "QWidget#ItemWidget_label{background-color: rgba(255,255,255, 50%);border-radius: 5px;}"));
    label->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
    label->setText(caption.isEmpty() ? name : caption);
    layout->addWidget(label, 1);
}

} // namespace controllerselector
