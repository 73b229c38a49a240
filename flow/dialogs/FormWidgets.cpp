/*
 * Makes single labels, lists and buttons at fixed places, and groups check boxes so that one at a
 * time is ticked. Each builder creates a child of the given parent, which owns it, and sets its
 * name, geometry and look before handing it back. PortBoxes keeps no number for its choice: tick()
 * writes the boxes' own check marks and ticked() reads them back.
 */
#include "flow/dialogs/FormWidgets.h"

#include "flow/dialogs/DialogStyles.h"

#include <QFontMetrics>
#include <QListView>
#include <QRegularExpression>

namespace flow {

namespace {

// A caption whose translation is wider than its fixed place is written smaller, down to 9
// pixels, rather than cut.
QString fittingStyle(const QString &styleSheet, const QString &text, int width)
{
    static const QRegularExpression size(QStringLiteral("font:\\s*(\\d+)px;"));
    const QRegularExpressionMatch match = size.match(styleSheet);
    if (!match.hasMatch() || text.isEmpty())
        return styleSheet;
    int pixels = match.captured(1).toInt();
    QFont font;
    // A text 80 wide at 14 pixels, 74 at 13 and 69 at 12, in a place 70 wide, ends at 12. At 9 the
    // loop stops without measuring, and a sheet that starts at 9 or less keeps its size.
    for (; pixels > 9; --pixels) {
        font.setPixelSize(pixels);
        if (QFontMetrics(font).horizontalAdvance(text) <= width)
            break;
    }
    QString fitted = styleSheet;
    return fitted.replace(match.capturedStart(), match.capturedLength(), QStringLiteral("font: %1px;").arg(pixels));
}

} // namespace

QLabel *formLabel(QWidget *parent, const char *objectName, const QRect &geometry, const QString &text,
                  const QString &styleSheet, Qt::Alignment alignment)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(objectName));
    label->setGeometry(geometry);
    label->setStyleSheet(fittingStyle(styleSheet, text, geometry.width()));
    if (alignment)
        label->setAlignment(alignment);
    return label;
}

void styleFormCombo(QComboBox *combo)
{
    combo->setView(new QListView(combo));
    combo->setStyleSheet(comboBoxStyleSheet());
}

QComboBox *formCombo(QWidget *parent, const char *objectName, const QRect &geometry, const QStringList &items)
{
    auto *combo = new QComboBox(parent);
    combo->setObjectName(QLatin1String(objectName));
    combo->setGeometry(geometry);
    combo->addItems(items);
    styleFormCombo(combo);
    return combo;
}

QString formButtonStyle()
{
    return QStringLiteral("QPushButton{border-image:url(:/jiancepanduan-nol.png);background-color:transparent;"
                          "border:none;color:black;}"
                          "QPushButton:pressed{border-image:url(:/jiancepanduan-pre.png);background-color:transparent;"
                          "border:none;color:black;}");
}

QPushButton *formButton(QWidget *parent, const char *objectName, const QRect &geometry, const QString &text)
{
    auto *button = new QPushButton(text, parent);
    button->setObjectName(QLatin1String(objectName));
    button->setGeometry(geometry);
    button->setStyleSheet(formButtonStyle());
    button->setAutoDefault(false);
    return button;
}

void selectComboText(QComboBox *combo, const QString &text)
{
    const int at = combo->findText(text);
    if (at >= 0)
        combo->setCurrentIndex(at);
}

void selectEntry(QComboBox *combo, qint64 position)
{
    // The range test runs on the 64-bit number before the cast, so a huge position can't wrap into
    // a valid one. With ten entries, 9 selects the last, 10 and -1 the first.
    combo->setCurrentIndex(position >= 0 && position < combo->count() ? int(position) : 0);
}

PortBoxes::PortBoxes(QWidget *parent, int count, int first, int top, const QString &text,
                     std::function<void(int)> clicked)
{
    for (int i = 0; i < count; ++i) {
        auto *box = new QCheckBox(text.arg(first + i), parent);
        // Box 4 lands in column 4 % 3 = 1 and row 4 / 3 = 1, at (210, top + 32).
        box->setGeometry(89 + 121 * (i % 3), top + 32 * (i / 3), 80, 20);
        box->setStyleSheet(checkBoxStyleSheet());
        // The lambda holds this, so the PortBoxes must stay at its address while its boxes can be
        // clicked. clicked comes from a click, not from setChecked(), so tick() sets off no
        // further calls. tick() runs first so that the handler already finds ticked() equal to i;
        // it also ticks a box again that the click has just cleared.
        QObject::connect(box, &QCheckBox::clicked, parent, [this, i, clicked] {
            tick(i);
            clicked(i);
        });
        m_boxes.append(box);
    }
}

void PortBoxes::tick(qint64 position)
{
    for (int i = 0; i < m_boxes.size(); ++i)
        m_boxes.at(i)->setChecked(i == position);
}

int PortBoxes::ticked() const
{
    for (int i = 0; i < m_boxes.size(); ++i)
        if (m_boxes.at(i)->isChecked())
            return i;
    return -1;
}

void PortBoxes::setVisible(bool visible)
{
    for (QCheckBox *box : m_boxes)
        box->setVisible(visible);
}

} // namespace flow
