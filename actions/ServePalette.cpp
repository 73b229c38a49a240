/*
 * Lays out a coloured bar above a scroll area whose scene holds one row of servo tiles, each
 * preset to angle 0 and unable to turn. The tiles are made once in the constructor and stay, so a
 * lookup by point only has to find which of them lies under the mouse. Resizing changes the scene,
 * not the tiles.
 */
#include "actions/ServePalette.h"

#include "actions/ServeView.h"

#include <QScrollArea>
#include <QVBoxLayout>

namespace actions {

namespace {
// Room for the sixteen tiles: 20 + 16 × 96.
constexpr int kSceneWidth = 1556;
// A 100-high tile with 20 above and 20 below; the 12 of the bar brings it to the 152 of
// paletteHeight().
constexpr int kSceneHeight = 140;
} // namespace

ServePalette::ServePalette(QWidget *parent) : QWidget(parent)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    auto *bar = new QWidget(this);
    bar->setMinimumHeight(12);
    bar->setMaximumHeight(12);
    bar->setStyleSheet(QStringLiteral("background-color: rgb(0,173,204);"));
    bar->setAttribute(Qt::WA_StyledBackground);
    layout->addWidget(bar);

    m_scrollArea = new QScrollArea(this);
    m_scrollArea->setStyleSheet(QStringLiteral(
        "QScrollArea {border:none;} QScrollBar::sub-line {background-color: rgba(0, 0, 0, 0%);border: none;}"
        "QScrollBar::add-line {background-color: rgba(0, 0, 0, 0%);border: none;}"));
    layout->addWidget(m_scrollArea);

    m_scene = new QWidget;
    m_scene->setObjectName(QStringLiteral("ServePalette_scene"));
    m_scene->setStyleSheet(QStringLiteral("QWidget#ServePalette_scene{background-color: rgb(229,250,255);}"));
    m_scene->setAttribute(Qt::WA_StyledBackground);
    for (int i = 0; i < kServeCount; ++i) {
        auto *serve = new ServeView(m_scene);
        serve->setGeometry(20 + 96 * i, 20, ServeView::kWidth, ServeView::kHeight);
        serve->setAngleEditVisible(false);
        serve->setWheelVisible(false);
        serve->setPaletteItem(true);
        ActionModel::Serve_t value;
        value.Id = i + 1;
        value.Value = 0;
        value.enabled = true;
        serve->setServe(value);
        m_serves.append(serve);
    }
    // The scroll area does not resize its widget by default, so the size is set here and again in
    // resizeEvent().
    m_scene->setGeometry(0, 0, qMax(kSceneWidth, width()), kSceneHeight);
    m_scrollArea->setWidget(m_scene);
}

ServeView *ServePalette::serveViewAt(const QPoint &point) const
{
    // childAt() gives the deepest child, often a label inside a tile, so the parents are climbed
    // until a tile or the palette itself is reached.
    for (QWidget *w = childAt(point); w; w = w->parentWidget()) {
        if (auto *serve = qobject_cast<ServeView *>(w))
            return serve;
        if (w == this)
            break;
    }
    return nullptr;
}

void ServePalette::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    m_scene->setGeometry(0, 0, qMax(kSceneWidth, width()), kSceneHeight);
}

} // namespace actions
