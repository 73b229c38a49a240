/*
 * Lays out a flat colour list as rows of equally stretched buttons and reports the colour of the
 * one clicked. The button group ties the two together: a button's id is its list position plus
 * one, and onButtonClicked() turns the id back into a colour for selectedColor.
 */
#include "blocks/led/ColorWidget.h"

#include "blocks/led/PickerPlacement.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QPainter>
#include <QPushButton>
#include <QStyle>
#include <QStyleOption>
#include <QVBoxLayout>

// Leaves out the alpha channel; pure red becomes "rgb(255,0,0)".
QString cssRgbText(const QColor &colour)
{
    return QStringLiteral("rgb(%1,%2,%3)").arg(colour.red()).arg(colour.green()).arg(colour.blue());
}

ColorWidget::ColorWidget(const QList<QColor> &colours, int rows, int columns, QWidget *parent)
    : QWidget(parent), m_group(new QButtonGroup(this)), m_colours(colours), m_rows(rows), m_columns(columns)
{
    setAttribute(Qt::WA_TranslucentBackground, true);
    setStyleSheet(QStringLiteral("background-color:rgba(220,220,220,0%);"));

    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto *panel = new QWidget(this);
    panel->setStyleSheet(QStringLiteral("border-radius:10px;background-color:rgb(220,220,220);"));
    outer->addWidget(panel);

    auto *grid = new QVBoxLayout(panel);
    // Runs on across the rows: with 4 columns, row 1 and column 2 give k = 6 and button id 7.
    int k = 0;
    for (int r = 0; r < rows; ++r) {
        auto *row = new QHBoxLayout;
        for (int c = 0; c < columns; ++c, ++k) {
            auto *button = new QPushButton(panel);
            button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
            // Past the list's end value() returns an invalid colour, whose button shows as black.
            const QColor colour = colours.value(k);
            button->setStyleSheet(
                QStringLiteral("QPushButton{border-radius:5px;background-color:%1;} "
                               "QPushButton:hover{background-color:%2;}")
                    .arg(cssRgbText(colour), cssRgbText(led::lighterColor(colour, 0.9f))));
            // Ids start at 1, which leaves 0 in m_chosenId to mean that nothing was clicked yet.
            m_group->addButton(button, k + 1);
            row->addWidget(button);
        }
        grid->addLayout(row, 1);
    }
    connect(m_group, &QButtonGroup::idClicked, this, &ColorWidget::onButtonClicked);
}

void ColorWidget::onButtonClicked(int id)
{
    m_chosenId = id;
    // A button without a list entry emits an invalid colour, so receivers must check isValid().
    const QColor colour = (id >= 1 && id <= m_colours.size()) ? m_colours.at(id - 1) : QColor();
    emit selectedColor(colour);
}

void ColorWidget::paintEvent(QPaintEvent *)
{
    // Plain widgets draw their style-sheet background only when asked to.
    QStyleOption option;
    option.initFrom(this);
    QPainter painter(this);
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
}
