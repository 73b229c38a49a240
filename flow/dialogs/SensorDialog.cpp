#include "flow/dialogs/SensorDialog.h"

#include "flow/core/VariableDatabase.h"
#include "flow/dialogs/DialogStyles.h"
#include "flow/dialogs/FormWidgets.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QListView>

namespace flow {

void placePrompt(QLabel &prompt, QWidget *dialog, const QString &text, int pixelSize)
{
    prompt.setParent(dialog);
    prompt.setText(text);
    QFont font = prompt.font();
    font.setPixelSize(pixelSize);
    prompt.setFont(font);
    // The label's own measure rather than the font's: a Chinese text is drawn by a fallback
    // font whose lines are taller than the named font's, and would be cut at its height.
    const QSize size = prompt.sizeHint().expandedTo(
        QSize(QFontMetrics(font).horizontalAdvance(text), QFontMetrics(font).height()));
    prompt.setGeometry((dialog->width() - size.width()) / 2, 57, size.width(), size.height());
    prompt.show();
}

QRect portBoxGeometry(int i)
{
    return QRect(89 + 121 * (i % 3), 101 + 32 * (i / 3), 80, 20);
}

SensorDialog::SensorDialog(int typeId, const SensorDialogKind &kind) : superdialog(typeId), m_kind(kind)
{
    const char *context = kind.context;
    setObjectName(QLatin1String(context));
    setBackground(kind.background);
    m_label.setParent(this);
    m_label.setText(QCoreApplication::translate(context, "变量："));
    m_label.setStyleSheet(QStringLiteral("font: 16px;"));
    m_label.setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_label.setGeometry(kind.label);
    m_combo.setParent(this);
    m_combo.setGeometry(kind.combo);
    setWindowTitle(QCoreApplication::translate(context, context));
    setupFrame();

    for (int i = 0; i < kind.boxCount; ++i) {
        const QString text = kind.names ? QCoreApplication::translate(context, kind.names[i])
                                        : QCoreApplication::translate(context, "端口%1").arg(kind.firstPort + i);
        auto *box = new QCheckBox(text, this);
        box->setGeometry(portBoxGeometry(i));
        box->setStyleSheet(checkBoxStyleSheet());
        connect(box, &QCheckBox::clicked, this, &SensorDialog::OnSelectIndex);
        m_boxes.append(box);
    }
    placePrompt(m_prompt, this, QCoreApplication::translate(context, kind.prompt), kind.promptPixels);

    for (int i = 0; i < kVariablesPerType; ++i)
        m_combo.addItem(kind.fixedVariables ? QCoreApplication::translate(context, kind.fixedVariables[i])
                                            : variableDisplayName(kind.variableFlag, i));
    showParam();
    m_combo.setView(new QListView(&m_combo));
    m_combo.setStyleSheet(comboBoxStyleSheet());
    connect(okButton(), &QPushButton::clicked, this, &SensorDialog::OnOK);
}

// The boxes and both widgets are children; they leave before the base destroys the frame.
SensorDialog::~SensorDialog()
{
    qDeleteAll(m_boxes);
    m_prompt.setParent(nullptr);
    m_combo.setParent(nullptr);
    m_label.setParent(nullptr);
}

void SensorDialog::setParam(int port, int index)
{
    m_port = port;
    m_index = index;
    showParam();
}

void SensorDialog::getParam(int &port, int &index) const
{
    port = m_port;
    index = m_index;
}

// A port outside the grid (only from an edited file) checks no box; the step keeps it until a
// box is clicked.
void SensorDialog::showParam()
{
    for (QCheckBox *box : qAsConst(m_boxes))
        box->setChecked(false);
    const qint64 position = qint64(m_port) - m_kind.base;
    if (position >= 0 && position < m_boxes.size())
        m_boxes.at(position)->setChecked(true);
    selectEntry(&m_combo, m_index);
}

void SensorDialog::OnSelectIndex()
{
    auto *sender = qobject_cast<QCheckBox *>(QObject::sender());
    if (!sender)
        return;
    for (QCheckBox *box : qAsConst(m_boxes))
        box->setChecked(false);
    sender->setChecked(true);
    m_port = m_boxes.indexOf(sender) + m_kind.base;
}

void SensorDialog::OnOK()
{
    m_index = m_combo.currentIndex();
    accept();
}

} // namespace flow
