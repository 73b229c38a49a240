#pragma once
#include <QLabel>
#include <QPoint>

// Shows text in the small grey message label of parent ("toolTip"), made on first use, sized to
// the text with 5 px around it and placed with its bottom-left corner at bottomLeft. Returns the
// label; callers keep it and hide it again when their message time ends.
QLabel *showMessageLabel(QWidget *parent, QLabel *label, const QPoint &bottomLeft, const QString &text);
