/*
 * Stacks three image buttons in a column and turns the release of each into a zoomButtonClicked
 * signal carrying its type number.
 */
#include "common/widgets/ZoomButtons.h"
#include "common/widgets/kvButton.h"

#include <QPainter>
#include <QStyleOption>
#include <QVBoxLayout>

QString ZoomButtons::zoomButtonStyleSheet(const QString &normal, const QString &hover, const QString &pressed)
{
    // The pressed rule must stay last: a held button is usually hovered too, and between equally
    // specific style sheet rules the later one wins.
    return QStringLiteral("QPushButton {background: rgba(0,0,0,0%); border-image:url(%1);}").arg(normal) +
           QStringLiteral("QPushButton:hover {border-image:url(%1);}").arg(hover) +
           QStringLiteral("QPushButton:pressed {border-image:url(%1);}").arg(pressed);
}

ZoomButtons::ZoomButtons(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("ZoomButton_bg"));
    setStyleSheet(QStringLiteral("QWidget#ZoomButton_bg {background: rgba(0,0,0,0%);border-image:url(:/code_zoom_bg.png); } "));
    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    struct Def {
        int type;
        const char *name;
    };
    // Listed in screen order, top to bottom, which differs from the numeric order of the types:
    // reset (3) sits between in (1) and out (2).
    const Def defs[] = {{1, "zoomin"}, {3, "zoomreset"}, {2, "zoomout"}};
    for (const Def &d : defs) {
        auto *b = new kvButton(this);
        b->setObjectName(QStringLiteral("ZoomButton_%1").arg(d.type));
        b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        const QString n = QString::fromLatin1(d.name);
        b->setStyleSheet(zoomButtonStyleSheet(QStringLiteral(":/%1_nol_40x40.png").arg(n),
                                              QStringLiteral(":/%1_hover_40x40.png").arg(n),
                                              QStringLiteral(":/%1_pre_40x40.png").arg(n)));
        const int type = d.type;
        connect(b, &QPushButton::released, this, [this, type]() { emit zoomButtonClicked(type); });
        layout->addWidget(b);
    }
}

// A QWidget subclass does not paint its style sheet background by itself; drawing PE_Widget
// through the style is what makes the border image set in the constructor appear.
void ZoomButtons::paintEvent(QPaintEvent *)
{
    QStyleOption option;
    option.initFrom(this);
    QPainter p(this);
    style()->drawPrimitive(QStyle::PE_Widget, &option, &p, this);
}
