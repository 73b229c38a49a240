/*
 * Creates the label only when the caller passes null; otherwise the given one is resized, moved
 * and shown again.
 */
#include "common/widgets/MessageLabel.h"

QLabel *showMessageLabel(QWidget *parent, QLabel *label, const QPoint &bottomLeft, const QString &text)
{
    if (!label) {
        label = new QLabel(parent);
        label->setObjectName(QStringLiteral("toolTip"));
        label->setStyleSheet(QStringLiteral("QLabel#toolTip{background-color:rgb(255,255,255); border: 1px solid ; "
                                            "border-color:rgb(118,118,118); color:rgb(118,118,118);}"));
        label->setAlignment(Qt::AlignCenter);
    }
    const QSize size = label->fontMetrics().size(Qt::TextSingleLine, text) + QSize(10, 10);
    label->resize(size);
    // move() takes the top-left corner: for a bottom at 100 and a height of 24, the top goes to
    // 76.
    label->move(bottomLeft.x(), bottomLeft.y() - size.height());
    label->setText(text);
    label->show();
    return label;
}
