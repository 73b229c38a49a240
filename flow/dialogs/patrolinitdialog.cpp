/*
 * Edits a patrolinitParam through a form built from a table of rows. The constructor builds the
 * widgets, finds them again by name and fills them; setParam stores a new set, which showParam
 * copies into the widgets. OnSelectGray writes the sensor kind at once, while OnOK collects the
 * other values, and only after its check for repeated choices. Motors and channels are held as
 * combo box indexes, not as the letters and numbers shown.
 */
#include "flow/dialogs/patrolinitdialog.h"

#include "flow/dialogs/FormRows.h"
#include "flow/dialogs/FormWidgets.h"
#include "flow/dialogs/RangeValidators.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QRadioButton>

namespace flow {

namespace {

// The translation context of the form's strings, which has to match the one in their
// QT_TRANSLATE_NOOP marks. tr() would look under the class name with its namespace, so the message
// in OnOK names this context itself.
const char *const kContext = "patrolinitdialog";
const char *const kGreyLook = "color: rgb(102, 102, 102);\nfont: 12px;";
const char *const kPositionLook = "color: rgb(102, 102, 102);\nfont: 14px;\nfont-family: \"思源黑体 CN Regular\";";
constexpr Qt::Alignment kLeft = Qt::AlignLeft | Qt::AlignVCenter;

// The first column is the object name by which the code below looks a widget up, so a name changed
// here must change there too.
const FormRow kForm[] = {
    {"label", FormKind::Label, 60, 57, 360, 31, QT_TRANSLATE_NOOP("patrolinitdialog", "马达属性"), kFont16, kCentred},
    {"label_2", FormKind::Label, 55, 98, 140, 20, QT_TRANSLATE_NOOP("patrolinitdialog", "左马达通道"), kFont14},
    {"label_3", FormKind::Label, 285, 98, 140, 20, QT_TRANSLATE_NOOP("patrolinitdialog", "右马达通道"), kFont14},
    {"comboBox_left", FormKind::Combo, 55, 121, 140, 24},
    {"comboBox_right", FormKind::Combo, 285, 121, 140, 24},
    {"label_4", FormKind::Label, 55, 152, 140, 21, QT_TRANSLATE_NOOP("patrolinitdialog", "左马达功率"), kFont14},
    {"label_5", FormKind::Label, 285, 152, 140, 21, QT_TRANSLATE_NOOP("patrolinitdialog", "右马达功率"), kFont14},
    {"lineEdit_left", FormKind::LineEdit, 55, 176, 88, 24, nullptr, kEdit88Look},
    {"label_6", FormKind::Label, 149, 180, 71, 16, "(-100 - 100)", kGreyLook},
    {"lineEdit_right", FormKind::LineEdit, 285, 176, 88, 24, nullptr, kEdit88Look},
    {"label_7", FormKind::Label, 380, 180, 71, 16, "(-100 - 100)", kGreyLook},
    {"label_8", FormKind::Label, 60, 213, 360, 31, QT_TRANSLATE_NOOP("patrolinitdialog", "地面灰度"), kFont16, kCentred},
    {"radioButton_jicheng", FormKind::Radio, 60, 250, 331, 24, QT_TRANSLATE_NOOP("patrolinitdialog", "集成五灰度 连接I/O 1口")},
    {"radioButton_danhuidu", FormKind::Radio, 60, 280, 341, 24, QT_TRANSLATE_NOOP("patrolinitdialog", "单灰度")},
    {"label_9", FormKind::Label, 55, 316, 54, 20, QT_TRANSLATE_NOOP("patrolinitdialog", "通道："), kFont14},
    {"comboBox_port1", FormKind::Combo, 55, 342, 66, 24},
    {"comboBox_port2", FormKind::Combo, 131, 342, 66, 24},
    {"comboBox_port3", FormKind::Combo, 207, 342, 66, 24},
    {"comboBox_port4", FormKind::Combo, 283, 342, 66, 24},
    {"comboBox_port5", FormKind::Combo, 359, 342, 66, 24},
    {"label_10", FormKind::Label, 55, 380, 61, 24, QT_TRANSLATE_NOOP("patrolinitdialog", "(位置：左"), kPositionLook, kLeft},
    {"label_12", FormKind::Label, 210, 380, 61, 24, QT_TRANSLATE_NOOP("patrolinitdialog", "中"), kPositionLook, kCentred},
    {"label_13", FormKind::Label, 370, 380, 61, 24, QT_TRANSLATE_NOOP("patrolinitdialog", "右)"), kPositionLook, kRight},
    {"label_11", FormKind::Label, 50, 418, 44, 24, QT_TRANSLATE_NOOP("patrolinitdialog", "注释："), kFont16},
    {"lineEdit_comment", FormKind::LineEdit, 105, 417, 320, 24, nullptr, kNoteLook},
};

// In the order of tongdao1 to tongdao5, since showParam and OnOK pair the two by index.
const char *const kChannelCombos[5] = {"comboBox_port1", "comboBox_port2", "comboBox_port3", "comboBox_port4",
                                       "comboBox_port5"};

} // namespace

patrolinitdialog::patrolinitdialog(int typeId) : superdialog(typeId)
{
    setObjectName(QString::fromLatin1(kContext));
    setBackground(DialogBackground::Panel534);
    buildForm(this, kContext, kForm);
    m_left = formWidget<QComboBox>(this, "comboBox_left");
    m_right = formWidget<QComboBox>(this, "comboBox_right");
    // The order of the entries fixes the stored value: A is 0 and D is 3.
    for (QComboBox *motor : {m_left, m_right})
        motor->addItems({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("D")});
    QStringList channels;
    // The texts run from 1 to 12 but the indexes from 0 to 11, so a stored channel 0 is shown as
    // 1.
    for (int c = 1; c <= 12; ++c)
        channels << QString::number(c);
    for (int i = 0; i < 5; ++i) {
        m_channels[i] = formWidget<QComboBox>(this, kChannelCombos[i]);
        m_channels[i]->addItems(channels);
    }
    m_integrated = formWidget<QRadioButton>(this, "radioButton_jicheng");
    m_single = formWidget<QRadioButton>(this, "radioButton_danhuidu");
    auto *group = new QButtonGroup(this);
    group->setObjectName(QStringLiteral("buttonGroup"));
    group->addButton(m_integrated);
    group->addButton(m_single);
    setupFrame();
    for (QComboBox *combo : findChildren<QComboBox *>())
        styleComboBox(combo);
    // Set before showParam first fills the two fields. Each validator is a child of its field and
    // is deleted with it.
    for (const char *edit : {"lineEdit_left", "lineEdit_right"}) {
        QLineEdit *power = formWidget<QLineEdit>(this, edit);
        power->setValidator(new RangeIntValidator(-100, 100, power));
    }
    connect(okButton(), &QPushButton::clicked, this, &patrolinitdialog::OnOK);
    // clicked comes from the user's click and not from setChecked, so showParam can set the
    // buttons without running OnSelectGray.
    connect(m_integrated, &QRadioButton::clicked, this, &patrolinitdialog::OnSelectGray);
    connect(m_single, &QRadioButton::clicked, this, &patrolinitdialog::OnSelectGray);
    showParam();
}

void patrolinitdialog::setParam(const patrolinitParam &param)
{
    m_param = param;
    showParam();
}

void patrolinitdialog::showParam()
{
    selectEntry(m_left, m_param.ltongdao);
    selectEntry(m_right, m_param.rtongdao);
    setFieldText(this, "lineEdit_left", QString::number(heldToField(this, "lineEdit_left", m_param.lpower)));
    setFieldText(this, "lineEdit_right", QString::number(heldToField(this, "lineEdit_right", m_param.rpower)));
    const int channels[5] = {m_param.tongdao1, m_param.tongdao2, m_param.tongdao3, m_param.tongdao4,
                             m_param.tongdao5};
    for (int i = 0; i < 5; ++i) {
        selectEntry(m_channels[i], channels[i]);
        // The channels can be changed only with single sensors (grayType 0); with the integrated
        // one the boxes are disabled but still show their values.
        m_channels[i]->setEnabled(m_param.grayType == 0);
    }
    setFieldText(this, "lineEdit_comment", m_param.comment);
    (m_param.grayType == 0 ? m_single : m_integrated)->setChecked(true);
}

void patrolinitdialog::OnSelectGray()
{
    // sender() tells which of the two buttons was clicked, so this slot depends on being run by a
    // signal: called directly it would find no sender and choose the integrated sensor.
    const bool single = sender() == m_single;
    m_param.grayType = single ? 0 : 1;
    for (QComboBox *channel : m_channels)
        channel->setEnabled(single);
}

void patrolinitdialog::OnOK()
{
    // The motors are compared only with each other. Ports and grey channels are separate sets, so
    // motor A and channel 1 may both have index 0.
    bool repeated = m_left->currentIndex() == m_right->currentIndex();
    // Disabled channels count too: the set-up call passes them all the same.
    int counts[12] = {};
    for (QComboBox *channel : m_channels) {
        const int c = channel->currentIndex();
        // With the indexes 0, 1, 2, 3, 2 the last one brings counts[2] to 2 and marks a repeat. An
        // index of -1, a box with nothing chosen, is left out because it cannot index the array.
        if (c >= 0 && c < 12 && ++counts[c] >= 2)
            repeated = true;
    }
    if (repeated) {
        QMessageBox::information(this, QString(), QCoreApplication::translate(kContext, "通道选择重复"));
        return;
    }
    // Nothing below can refuse any more, so the values are taken over together or, after the
    // return above, not at all.
    m_param.ltongdao = m_left->currentIndex();
    m_param.rtongdao = m_right->currentIndex();
    m_param.lpower = fieldInt(this, "lineEdit_left");
    m_param.rpower = fieldInt(this, "lineEdit_right");
    int *const fields[5] = {&m_param.tongdao1, &m_param.tongdao2, &m_param.tongdao3, &m_param.tongdao4,
                            &m_param.tongdao5};
    for (int i = 0; i < 5; ++i)
        *fields[i] = m_channels[i]->currentIndex();
    m_param.comment = formWidget<QLineEdit>(this, "lineEdit_comment")->text();
    accept();
}

} // namespace flow
