/*
 * Builds a form of twelve port check boxes and an on/off pair, and converts the boxes to and from
 * a bit mask. The derived dialogs supply texts, a translation context and rectangles. setParam
 * stores the values and redraws the form. On the way back the two values travel differently: the
 * mask is rebuilt at every click on a port, the on/off state is read only at OK.
 */
#include "flow/dialogs/OutputPortDialog.h"

#include "flow/core/StyleSheets.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QRadioButton>

namespace flow {

namespace {
constexpr int kPorts = 12;
}

OutputPortDialog::OutputPortDialog(int typeId, const Texts &texts) : superdialog(typeId)
{
    setObjectName(QString::fromLatin1(texts.context));
    setBackground(DialogBackground::Panel390);
    // Captures texts by reference, which is fine because it is used only inside this constructor.
    auto translated = [&](const char *text) { return QCoreApplication::translate(texts.context, text); };
    auto *state = new QLabel(translated(texts.state), this);
    state->setObjectName(QStringLiteral("label"));
    state->setGeometry(texts.stateRect);
    state->setAlignment(texts.stateAlign);
    state->setStyleSheet(QStringLiteral("font: 16px;"));
    m_on = new QRadioButton(translated(texts.on), this);
    m_on->setObjectName(QStringLiteral("radioButton"));
    m_on->setGeometry(texts.onRect);
    m_off = new QRadioButton(translated(texts.off), this);
    m_off->setObjectName(QStringLiteral("radioButton_2"));
    m_off->setGeometry(texts.offRect);
    for (QRadioButton *radio : {m_on, m_off})
        radio->setStyleSheet(QStringLiteral("font: 14px;"));
    // A button group is exclusive by default, so checking one radio button clears the other.
    auto *group = new QButtonGroup(this);
    group->setObjectName(QStringLiteral("buttonGroup"));
    group->addButton(m_on);
    group->addButton(m_off);
    setupFrame();

    m_prompt = new QLabel(translated(texts.prompt), this);
    // The font is set on the label and measured from the same object, so the width below matches
    // what is drawn.
    QFont font = m_prompt->font();
    font.setPixelSize(16);
    m_prompt->setFont(font);
    const QFontMetrics metrics(font);
    const int tw = metrics.horizontalAdvance(m_prompt->text());
    // Centres the prompt by its translated width: in a dialog 480 wide, a text of 96 pixels starts
    // at 192.
    m_prompt->setGeometry((width() - tw) / 2, 57, tw, metrics.height());

    for (int i = 0; i < kPorts; ++i) {
        // The number is filled in after translation, so each translation has to keep the %1.
        auto *box = new QCheckBox(translated("端口%1").arg(i + 1), this);
        // Three boxes to a row. Port 5 has i = 4, column 1 and row 1, so it sits at x = 121 + 89 =
        // 210 and y = 32 + 101 = 133.
        box->setGeometry(i % 3 * 121 + 89, i / 3 * 32 + 101, 80, 20);
        box->setStyleSheet(kCheckBoxStyle16);
        // clicked is not emitted by setChecked. With toggled instead, showParam would trigger the
        // slot halfway through its loop and m_ports would be rebuilt from boxes not yet updated.
        connect(box, &QCheckBox::clicked, this, &OutputPortDialog::OnSelectIndex);
        m_portBoxes << box;
    }
    connect(okButton(), &QPushButton::clicked, this, &OutputPortDialog::OnOK);
    showParam();
}

void OutputPortDialog::setParam(int ports, bool open)
{
    m_ports = ports;
    m_open = open;
    showParam();
}

void OutputPortDialog::getParam(int &ports, bool &open) const
{
    ports = m_ports;
    open = m_open;
}

void OutputPortDialog::showParam()
{
    // Bit i belongs to box i, so mask 5 ticks ports 1 and 3. Bits from 12 up have no box.
    for (int i = 0; i < kPorts; ++i)
        m_portBoxes[i]->setChecked(m_ports & (1 << i));
    (m_open ? m_on : m_off)->setChecked(true);
}

void OutputPortDialog::OnSelectIndex()
{
    // Rebuilt from all the boxes instead of flipping one bit, so the slot need not know which box
    // was clicked. Any bit without a box is dropped at the first click.
    int ports = 0;
    for (int i = 0; i < kPorts; ++i)
        if (m_portBoxes[i]->isChecked())
            ports |= 1 << i;
    m_ports = ports;
}

void OutputPortDialog::OnOK()
{
    // Only the state is read here, since OnSelectIndex has already kept m_ports up to date.
    m_open = m_on->isChecked();
    accept();
}

lightdialog::lightdialog(int typeId)
    : OutputPortDialog(typeId, {"lightdialog", QT_TRANSLATE_NOOP("lightdialog", "指示灯端口"),
                                QT_TRANSLATE_NOOP("lightdialog", "指示灯状态："),
                                QT_TRANSLATE_NOOP("lightdialog", "亮"), QT_TRANSLATE_NOOP("lightdialog", "灭"),
                                QRect(19, 255, 181, 26), Qt::AlignRight | Qt::AlignVCenter,
                                QRect(210, 256, 89, 24), QRect(280, 256, 89, 24)})
{
}

electromagnetdialog::electromagnetdialog(int typeId)
    : OutputPortDialog(typeId, {"electromagnetdialog", QT_TRANSLATE_NOOP("electromagnetdialog", "电磁铁端口"),
                                QT_TRANSLATE_NOOP("electromagnetdialog", "电磁铁状态："),
                                QT_TRANSLATE_NOOP("electromagnetdialog", "吸合"),
                                QT_TRANSLATE_NOOP("electromagnetdialog", "断开"), QRect(29, 230, 301, 26),
                                Qt::AlignLeft | Qt::AlignVCenter, QRect(130, 256, 121, 24),
                                QRect(270, 256, 89, 24)})
{
}

} // namespace flow
