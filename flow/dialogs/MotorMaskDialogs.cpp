/*
 * Builds four motor check boxes and converts between their ticks and a bit mask in which box n
 * stands for bit n. The constructor shows the initial mask, setValue replaces it and redraws the
 * ticks, and OnOK turns the ticks back into the mask. Until OK, value() therefore returns the mask
 * last set, whatever has been ticked. The two derived dialogs pass only their context name and
 * widget places.
 */
#include "flow/dialogs/MotorMaskDialogs.h"

#include "flow/core/StyleSheets.h"

#include <QCoreApplication>
#include <QLabel>

namespace flow {

namespace {

const char *const kMotorNames[4] = {QT_TRANSLATE_NOOP("MotorMaskDialog", "电机A"),
                                    QT_TRANSLATE_NOOP("MotorMaskDialog", "电机B"),
                                    QT_TRANSLATE_NOOP("MotorMaskDialog", "电机C"),
                                    QT_TRANSLATE_NOOP("MotorMaskDialog", "电机D")};
const char *const kLabelNames[4] = {"label", "label_2", "label_3", "label_4"};

} // namespace

MotorMaskDialog::MotorMaskDialog(int typeId, const char *context, const std::array<Place, 4> &places)
    : superdialog(typeId)
{
    setObjectName(QString::fromLatin1(context));
    setBackground(DialogBackground::Panel390);
    for (int n = 0; n < 4; ++n) {
        auto *box = new QCheckBox(this);
        box->setObjectName(QStringLiteral("checkBox_%1").arg(n + 1));
        box->setGeometry(192, places[n].boxY, 20, 20);
        auto *label = new QLabel(QCoreApplication::translate(context, kMotorNames[n]), this);
        label->setObjectName(QString::fromLatin1(kLabelNames[n]));
        label->setGeometry(234, places[n].labelY, places[n].labelW, places[n].labelH);
        label->setStyleSheet(QStringLiteral("font: 16px;"));
        m_boxes[n] = box;
    }
    setupFrame();
    // showValue dereferences every entry of m_boxes, so it has to come after the loop above. The
    // initial mask 15 ticks all four.
    showValue();
    connect(okButton(), &QPushButton::clicked, this, &MotorMaskDialog::OnOK);
    for (QCheckBox *box : m_boxes)
        box->setStyleSheet(kCheckBoxStyle16);
}

void MotorMaskDialog::setValue(int state)
{
    m_state = state;
    showValue();
}

void MotorMaskDialog::showValue()
{
    // Only bits 0 to 3 have a box: mask 5 ticks motors A and C.
    for (int n = 0; n < 4; ++n)
        m_boxes[n]->setChecked(m_state & (1 << n));
}

void MotorMaskDialog::OnOK()
{
    // The mask starts from zero, so higher bits given to setValue are gone after OK. Ticks on B
    // and D give 2 | 8 = 10.
    int state = 0;
    for (int n = 0; n < 4; ++n)
        if (m_boxes[n]->isChecked())
            state |= 1 << n;
    m_state = state;
    accept();
}

reversemotodialog::reversemotodialog(int typeId)
    : MotorMaskDialog(typeId, "reversemotodialog",
                      {{{100, 102, 180, 16}, {144, 146, 180, 16}, {188, 190, 180, 16}, {230, 231, 180, 16}}})
{
}

stopmotodialog::stopmotodialog(int typeId)
    : MotorMaskDialog(typeId, "stopmotodialog",
                      {{{102, 101, 161, 24}, {146, 145, 161, 24}, {190, 183, 161, 24}, {232, 230, 161, 24}}})
{
}

} // namespace flow
