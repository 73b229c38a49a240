/*
 * Builds eight rows of caption, text field and tick box over an edited copy of the step's record.
 * setParam copies a record in and showParam draws it. A ticked box writes the chosen variable into
 * the copy at once, while typed text reaches the copy only in OnOK, so paramData is complete only
 * after OK.
 */
#include "flow/dialogs/displaydialog.h"

#include "flow/core/VariableDatabase.h"
#include "flow/dialogs/DialogStyles.h"
#include "flow/dialogs/OperandWidgets.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>

namespace flow {

namespace {

const char *const kCaptions[kDisplayLines] = {
    QT_TRANSLATE_NOOP("flow::displaydialog", "第一行显示："), QT_TRANSLATE_NOOP("flow::displaydialog", "第二行显示："),
    QT_TRANSLATE_NOOP("flow::displaydialog", "第三行显示："), QT_TRANSLATE_NOOP("flow::displaydialog", "第四行显示："),
    QT_TRANSLATE_NOOP("flow::displaydialog", "第五行显示："), QT_TRANSLATE_NOOP("flow::displaydialog", "第六行显示："),
    QT_TRANSLATE_NOOP("flow::displaydialog", "第七行显示："), QT_TRANSLATE_NOOP("flow::displaydialog", "第八行显示："),
};

// The tops are listed because they follow no even step: each box sits 2 or 3 pixels below the top
// of its field. The fifth field starts at 96 + 34 * 4 = 232 and its box at 234.
const int kBoxTops[kDisplayLines] = {98, 133, 167, 201, 234, 269, 303, 337};

} // namespace

displaydialog::displaydialog(int typeId) : superdialog(typeId)
{
    setObjectName(QStringLiteral("displaydialog"));
    setWindowTitle(QStringLiteral("displaydialog"));
    setBackground(DialogBackground::Panel452);
    for (int k = 0; k < kDisplayLines; ++k) {
        auto *caption = new QLabel(tr(kCaptions[k]), this);
        caption->setObjectName(k == 0 ? QStringLiteral("label") : QStringLiteral("label_%1").arg(k + 1));
        caption->setGeometry(20, 101 + 34 * k, 150, 16);
        caption->setStyleSheet(QStringLiteral("font: 14px;"));
        caption->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        m_edits[k] = new QLineEdit(this);
        m_edits[k]->setObjectName(QStringLiteral("lineEdit_%1").arg(k + 1));
        m_edits[k]->setGeometry(171, 96 + 34 * k, 140, 24);
        m_edits[k]->setMaxLength(kLineLength);
        m_edits[k]->setStyleSheet(operandBoxStyle());
        m_boxes[k] = new QCheckBox(tr("引用变量"), this);
        m_boxes[k]->setObjectName(QStringLiteral("checkBox_%1").arg(k + 1));
        m_boxes[k]->setGeometry(331, kBoxTops[k], 121, 20);
    }
    setupFrame();
    showParam();
    connect(okButton(), &QPushButton::clicked, this, &displaydialog::OnOK);
    for (QCheckBox *box : m_boxes) {
        connect(box, &QCheckBox::clicked, this, &displaydialog::OnCheck);
        box->setStyleSheet(checkBoxStyleSheet());
    }
}

void displaydialog::setParam(const displayParam &param)
{
    m_param = param;
    showParam();
}

void displaydialog::showParam()
{
    for (int k = 0; k < kDisplayLines; ++k) {
        const displayLine &line = m_param[k];
        m_boxes[k]->setChecked(line.bVar);
        // A variable's row shows the variable's name and is disabled, so that the name can't be
        // edited as if it were screen text.
        m_edits[k]->setText(line.bVar ? variableDisplayName(line.type, line.index) : line.text);
        m_edits[k]->setEnabled(!line.bVar);
    }
}

void displaydialog::OnCheck()
{
    for (int k = 0; k < kDisplayLines; ++k) {
        // One slot serves the eight boxes, and sender() tells which row was clicked. setChecked
        // below emits no clicked signal, so the slot doesn't call itself.
        if (sender() != m_boxes[k])
            continue;
        displayLine &line = m_param[k];
        // The chooser runs only when the box has just been ticked. Unticking and cancelling the
        // chooser both end in the other branch, with an empty, editable field.
        if (m_boxes[k]->isChecked() && chooseVariable(line.index, line.type, inSubProgram())) {
            line.bVar = true;
            m_edits[k]->setText(variableDisplayName(line.type, line.index));
        } else {
            line.bVar = false;
            m_boxes[k]->setChecked(false);
            m_edits[k]->clear();
        }
        m_edits[k]->setEnabled(!line.bVar);
        return;
    }
}

void displaydialog::OnOK()
{
    // Rows with a ticked box are passed over: their field holds a variable's name, which would
    // otherwise overwrite the stored text.
    for (int k = 0; k < kDisplayLines; ++k)
        if (!m_boxes[k]->isChecked())
            m_param[k].text = m_edits[k]->text();
    accept();
}

} // namespace flow
