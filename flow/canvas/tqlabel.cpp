/*
 * Paints a category button by hand: the picture at the top left corner, then the label's text on
 * it, white when selected and otherwise in the category's colour. Text size and offset both follow
 * the system language.
 */
#include "flow/canvas/tqlabel.h"

#include "flow/core/Language.h"

#include <QFontMetrics>
#include <QPainter>
#include <QStaticText>

namespace flow {

namespace {

// Text colour per category, one row each.
const QColor kCategoryColours[] = {
    {255, 104, 129}, {144, 125, 233}, {255, 187, 59}, {0, 215, 207},
    {75, 217, 126},  {91, 166, 255},  {255, 150, 104}, {65, 205, 240},
};

bool englishSystem()
{
    return Language::systemLanguage() == English;
}

} // namespace

tqlabel::tqlabel(const QString &text, QWidget *parent, Qt::WindowFlags flags)
    : QLabel(text, parent, flags)
{
}

QFont tqlabel::textFont() const
{
    QFont font;
    font.setPixelSize(englishSystem() ? 16 : 18);
    font.setWeight(60);
    font.setLetterSpacing(QFont::AbsoluteSpacing, 0);
    return font;
}

int tqlabel::textX() const
{
    return englishSystem() ? 65 : 80;
}

void tqlabel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QPixmap pixmap(m_picture);
    painter.drawPixmap(0, 0, pixmap);
    // A category outside 0 to 7 has no row in the table, so the painter keeps its starting pen.
    if (m_selected)
        painter.setPen(Qt::white);
    else if (m_category >= 0 && m_category < 8)
        painter.setPen(kCategoryColours[m_category]);
    const QFont font = textFont();
    painter.setFont(font);
    // Centred on the picture's height, not the widget's: a picture 50 high and a font 20 high give
    // y = 15.
    const int y = (pixmap.height() - QFontMetrics(font).height()) / 2;
    painter.drawStaticText(textX(), y, QStaticText(text()));
}

} // namespace flow
