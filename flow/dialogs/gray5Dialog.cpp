/*
 * Offers a list of channels and a list of variables, and converts between list rows and the stored
 * numbers. setParam stores its three values and showParam selects the matching rows; OnOK reads
 * both rows back, and getParam hands out the result. The child widgets are members of the dialog
 * rather than heap objects, so the destructor has to take them out of Qt's parent ownership.
 */
#include "flow/dialogs/gray5Dialog.h"

#include "flow/core/VariableDatabase.h"
#include "flow/dialogs/DialogStyles.h"
#include "flow/dialogs/FormWidgets.h"
#include "flow/dialogs/SensorDialog.h"

#include <QListView>

namespace flow {

namespace {

constexpr int kChannels = 5;

// The labels are members built without a parent, so the parent is set here along with the text and
// look.
void placeLabel(QLabel &label, QWidget *parent, const QString &text, const QRect &geometry)
{
    label.setParent(parent);
    label.setText(text);
    label.setStyleSheet(QStringLiteral("font: 16px;"));
    label.setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label.setGeometry(geometry);
}

} // namespace

gray5Dialog::gray5Dialog(int typeId) : superdialog(typeId)
{
    setObjectName(QStringLiteral("gray5Dialog"));
    setBackground(DialogBackground::Panel286);
    placeLabel(m_label, this, tr("变量："), QRect(83, 150, 111, 26));
    m_combo.setParent(this);
    m_combo.setGeometry(200, 150, 140, 24);
    placeLabel(m_channelLabel, this, tr("通道："), QRect(83, 110, 111, 24));
    m_channels.setParent(this);
    m_channels.setGeometry(200, 110, 140, 24);
    // Rows count from 0 and channels from 1, so channel 3 is row 2; showParam subtracts the one
    // and OnOK adds it back.
    for (int channel = 1; channel <= kChannels; ++channel)
        m_channels.addItem(QString::number(channel));
    setWindowTitle(tr("gray5Dialog"));
    setupFrame();

    placePrompt(m_prompt, this, tr("连接控制器I/O 1口"), 16);
    for (int i = 0; i < kVariablesPerType; ++i)
        m_combo.addItem(variableDisplayName(kGray5Variable, i));
    showParam();
    for (QComboBox *list : {&m_combo, &m_channels}) {
        list->setView(new QListView(list));
        list->setStyleSheet(comboBoxStyleSheet());
    }
    connect(okButton(), &QPushButton::clicked, this, &gray5Dialog::OnOK);
}

gray5Dialog::~gray5Dialog()
{
    // A QWidget deletes the children it still has, and these were never allocated with new. Once
    // detached, they are destroyed only as members. A further member widget parented to the dialog
    // belongs in this list too.
    for (QWidget *member : {static_cast<QWidget *>(&m_prompt), static_cast<QWidget *>(&m_channelLabel),
                            static_cast<QWidget *>(&m_channels), static_cast<QWidget *>(&m_label),
                            static_cast<QWidget *>(&m_combo)})
        member->setParent(nullptr);
}

void gray5Dialog::setParam(int port, int index, int grayIndex)
{
    m_port = port;
    m_index = index;
    m_grayIndex = grayIndex;
    showParam();
}

void gray5Dialog::getParam(int *port, int *index, int *grayIndex) const
{
    *port = m_port;
    *index = m_index;
    *grayIndex = m_grayIndex;
}

// A variable or channel outside its list (an edited file) shows the first entry, so that OK
// never hands back -1 or channel 0.
void gray5Dialog::showParam()
{
    selectEntry(&m_combo, m_index);
    // The subtraction is done in 64 bits because the lowest int minus one would overflow.
    selectEntry(&m_channels, qint64(m_grayIndex) - 1);
}

void gray5Dialog::OnOK()
{
    m_index = m_combo.currentIndex();
    m_grayIndex = m_channels.currentIndex() + 1;
    accept();
}

} // namespace flow
