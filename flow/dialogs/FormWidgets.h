#pragma once
// Small builders for the fixed forms of the step dialogs: labels, drop-down lists with the
// shared look, picture buttons, and the rows of port boxes that act as radio buttons.

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QList>
#include <QPushButton>
#include <QRect>
#include <QString>

#include <functional>

namespace flow {

QLabel *formLabel(QWidget *parent, const char *objectName, const QRect &geometry, const QString &text,
                  const QString &styleSheet, Qt::Alignment alignment = Qt::Alignment());
// A combo box with a plain list view as its pop-up and the shared look.
QComboBox *formCombo(QWidget *parent, const char *objectName, const QRect &geometry,
                     const QStringList &items = QStringList());
void styleFormCombo(QComboBox *combo);
// The form buttons ("条件循环", "条件判断"): their picture, pressed picture, black text.
QString formButtonStyle();
QPushButton *formButton(QWidget *parent, const char *objectName, const QRect &geometry, const QString &text);
// Selects the entry with that text; unchanged when there is none.
void selectComboText(QComboBox *combo, const QString &text);
// Selects the entry at the position. A position the list has no entry at (a value only an
// edited file holds) selects the first entry: the list never shows none, and OK hands back
// only a value it offers. The position comes as a 64-bit number, so that a stored value less
// the value of the first entry never overflows.
void selectEntry(QComboBox *combo, qint64 position);

// Port boxes in rows of three; the clicked box becomes the only ticked one and its position
// goes to the handler.
class PortBoxes
{
public:
    // count boxes labelled text.arg(first + i), at (89 + 121 * (i mod 3), top + 32 * (i div 3)).
    PortBoxes(QWidget *parent, int count, int first, int top, const QString &text,
              std::function<void(int)> clicked);
    // Ticks the box at position, no box when it has none (a 64-bit position, as selectEntry's).
    void tick(qint64 position);
    // The ticked position, -1 for none.
    int ticked() const;
    void setVisible(bool visible);
    const QList<QCheckBox *> &boxes() const { return m_boxes; }

private:
    QList<QCheckBox *> m_boxes;
};

} // namespace flow
