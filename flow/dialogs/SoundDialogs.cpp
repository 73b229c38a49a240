/*
 * Keeps the clip tables and runs three dialogs: one picks a clip, one a number or variable to
 * speak, one playback or recording. The translated lists are filled once by buildSoundTables and
 * shared by the whole program, while clip numbers come straight from the constant table. The
 * dialogs differ in when a choice is stored: the clip dialog reads its combo boxes on demand, the
 * spoken number is stored on OK, and the recorder's slot is stored as soon as its box reports it.
 */
#include "flow/dialogs/SoundDialogs.h"

#include "flow/core/VariableDatabase.h"
#include "flow/core/varDialog.h"
#include "flow/dialogs/DialogStyles.h"
#include "flow/dialogs/RangeValidators.h"

#include <QCoreApplication>

namespace flow {

namespace {

// One category with its sounds. The position of a sound in the list is the index used by
// soundNumber and soundName.
struct SoundCategoryRow
{
    const char *name;
    // Must equal the previous row's first clip plus its number of sounds: 1 + 5 = 6, 6 + 6 = 12,
    // 12 + 2 = 14, 14 + 4 = 18. Adding a sound to one row means raising this value in the rows
    // after it.
    int firstClip;
    std::initializer_list<const char *> sounds;
    bool translated;
};

// The controller's clips in order: clip numbers run on from category to category.
const SoundCategoryRow kSoundCategories[] = {
    {QT_TRANSLATE_NOOP("QObject", "打招呼"), 1,
     {QT_TRANSLATE_NOOP("QObject", "你好"), QT_TRANSLATE_NOOP("QObject", "欢迎"), QT_TRANSLATE_NOOP("QObject", "谢谢"),
      QT_TRANSLATE_NOOP("QObject", "请多关照"), QT_TRANSLATE_NOOP("QObject", "再见")},
     true},
    {QT_TRANSLATE_NOOP("QObject", "动物"), 6,
     {QT_TRANSLATE_NOOP("QObject", "鸭"), QT_TRANSLATE_NOOP("QObject", "鸟"), QT_TRANSLATE_NOOP("QObject", "猫"),
      QT_TRANSLATE_NOOP("QObject", "狗"), QT_TRANSLATE_NOOP("QObject", "牛"), QT_TRANSLATE_NOOP("QObject", "公鸡")},
     true},
    {QT_TRANSLATE_NOOP("QObject", "交通工具"), 12,
     {QT_TRANSLATE_NOOP("QObject", "飞机"), QT_TRANSLATE_NOOP("QObject", "汽车喇叭")}, true},
    {QT_TRANSLATE_NOOP("QObject", "情绪"), 14,
     {QT_TRANSLATE_NOOP("QObject", "心跳"), QT_TRANSLATE_NOOP("QObject", "大笑"), QT_TRANSLATE_NOOP("QObject", "哇呜"),
      QT_TRANSLATE_NOOP("QObject", "口哨")},
     true},
    // The piano keys are plain digits.
    {QT_TRANSLATE_NOOP("QObject", "钢琴"), 18, {"1", "2", "3", "4", "5", "6", "7", "8"}, false},
};

// The row position of the piano in kSoundCategories; it has to move along if the rows are
// reordered.
constexpr int kPianoCategory = 4;

// Empty until buildSoundTables has run. The function-local static is made on first use, so it does
// not depend on the initialisation order of other files.
QStringList &categoryList()
{
    static QStringList list;
    return list;
}

QList<QStringList> &nameLists()
{
    static QList<QStringList> lists;
    return lists;
}

// Translates in the "QObject" context under which the table texts are marked. Inside the dialog
// classes a plain tr means the class's own, with another context, hence the flow:: prefix in
// buildSoundTables.
QString tr(const char *source)
{
    return QCoreApplication::translate("QObject", source);
}

} // namespace

// --- clips ----------------------------------------------------------------------------------

void SpeakerDialog::buildSoundTables()
{
    // The lists are filled only while empty, so the texts keep the language in force at the first
    // call.
    if (categoryList().isEmpty())
        for (const SoundCategoryRow &row : kSoundCategories)
            categoryList() << flow::tr(row.name);
    if (nameLists().isEmpty()) {
        QList<QStringList> lists;
        for (const SoundCategoryRow &row : kSoundCategories) {
            QStringList names;
            for (const char *sound : row.sounds)
                names << (row.translated ? flow::tr(sound) : QString::fromLatin1(sound));
            lists << names;
        }
        nameLists() = lists;
    }
}

// Does not fill the list itself: before buildSoundTables has run, the result is empty.
const QStringList &SpeakerDialog::soundCategories()
{
    return categoryList();
}

const QList<QStringList> &SpeakerDialog::soundNames()
{
    return nameLists();
}

// Category 2, index 1 gives 12 + 1 = 13. Clips start at 1, so 0 cannot be mistaken for one. Works
// without buildSoundTables, as it reads the constant table.
int SpeakerDialog::soundNumber(int category, int index)
{
    if (category < 0 || category >= int(std::size(kSoundCategories)))
        return 0;
    return kSoundCategories[category].firstClip + index;
}

// Both indexes are checked against the translated lists, so the name is also empty while those are
// not built yet.
QString SpeakerDialog::soundName(int category, int index)
{
    if (category < 0 || category >= nameLists().size())
        return QString();
    const QStringList &names = nameLists().at(category);
    if (index < 0 || index >= names.size())
        return QString();
    // A bare digit would not tell the reader that a piano key is meant. Category 4, index 2 gives
    // the category name, a space and "3".
    if (category == kPianoCategory)
        return categoryList().value(category) + QLatin1Char(' ') + names.at(index);
    return names.at(index);
}

SpeakerDialog::SpeakerDialog(int typeId) : superdialog(typeId)
{
    buildSoundTables();
    setBackground(DialogBackground::Panel286);
    const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;
    formLabel(this, "label", QRect(53, 100, 111, 24), tr("类别："), QStringLiteral("font: 14px;"), right);
    formLabel(this, "label_2", QRect(53, 150, 111, 24), tr("声音："), QStringLiteral("font: 14px;"), right);
    m_type = formCombo(this, "type", QRect(170, 100, 161, 22), soundCategories());
    m_type->setCurrentIndex(0);
    m_sound = formCombo(this, "sound", QRect(170, 150, 161, 22), soundNames().value(0));
    setupFrame();
    connect(okButton(), &QPushButton::clicked, this, &QDialog::accept);
    // Connected after both combo boxes are filled, so the setup above does not trigger a refill.
    connect(m_type, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &SpeakerDialog::onTypeCurrentIndexChanged);
}

// The category has to come first: changing it makes onTypeCurrentIndexChanged refill the sound
// list, which would discard a sound selected earlier.
void SpeakerDialog::setParam(int type, int index)
{
    selectEntry(m_type, type);
    selectEntry(m_sound, index);
}

void SpeakerDialog::getParam(int *type, int *index) const
{
    *type = m_type->currentIndex();
    *index = m_sound->currentIndex();
}

// Return leaves the dialog open: only the OK button accepts.
void SpeakerDialog::OnOK() {}

// An index of -1, meaning no category, leaves the sound list empty. Otherwise Qt makes the first
// added sound the current one.
void SpeakerDialog::onTypeCurrentIndexChanged(int index)
{
    m_sound->clear();
    if (index >= 0 && index < soundNames().size())
        m_sound->addItems(soundNames().at(index));
}

// --- spoken number ------------------------------------------------------------------------

namespace {
// The second picture applies only while the field is enabled, so a field locked by a variable does
// not react to the mouse.
QString fieldStyle()
{
    return QStringLiteral("QLineEdit{border:none;border-image:url(:/chengxuming-nol-140x24.png);}"
                          "QLineEdit:enabled:hover,QLineEdit:enabled:focus{"
                          "border-image:url(:/chengxuming-pre-140x24.png);}");
}
} // namespace

talkDialog::talkDialog(int typeId) : superdialog(typeId)
{
    setBackground(DialogBackground::Panel286);
    const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;
    formLabel(this, "label", QRect(20, 100, 161, 24), tr("说话:"), QStringLiteral("font:16px;"), right);
    m_edit = new QLineEdit(this);
    m_edit->setObjectName(QStringLiteral("lineEdit"));
    m_edit->setGeometry(190, 100, 140, 24);
    m_edit->setStyleSheet(fieldStyle());
    m_edit->setMaxLength(6);
    m_box = new QCheckBox(this);
    m_box->setObjectName(QStringLiteral("checkBox"));
    m_box->setGeometry(190, 140, 20, 20);
    formLabel(this, "label_2", QRect(20, 140, 161, 24), tr("引用变量:"), QStringLiteral("font:16px;"), right);
    // Set before showValues, which passes the field to heldToRange along with the number.
    m_edit->setValidator(new RangeIntValidator(0, 65535, this));
    m_box->setStyleSheet(checkBoxStyleSheet());
    setupFrame();
    showValues();
    connect(okButton(), &QPushButton::clicked, this, &talkDialog::OnOK);
    // Uses clicked because it fires for the user only; the setChecked call in showValues would set
    // off a toggled signal and open the chooser again.
    connect(m_box, &QCheckBox::clicked, this, &talkDialog::OnVar);
}

void talkDialog::setParam(int number, bool bVar, int type, int index)
{
    m_number = number;
    m_bVar = bVar;
    m_type = type;
    m_index = index;
    showValues();
}

void talkDialog::getParam(int *number, bool *bVar, int *type, int *index) const
{
    *number = m_number;
    *bVar = m_bVar;
    *type = m_type;
    *index = m_index;
}

// One field serves both cases: locked with the variable's name, or editable with the number.
void talkDialog::showValues()
{
    m_edit->setEnabled(!m_bVar);
    m_box->setChecked(m_bVar);
    m_edit->setText(m_bVar ? variableDisplayName(m_type, m_index) : QString::number(heldToRange(m_edit, m_number)));
}

void talkDialog::OnVar()
{
    varDialog chooser(nullptr, 0, 1, kUsualVariableMask);
    // Qt has already switched the box when clicked arrives, so isChecked is the new state.
    // Unticking it and cancelling the chooser both end in the else branch, where showValues clears
    // the tick and brings back the held number.
    if (m_box->isChecked() && chooser.exec() == QDialog::Accepted) {
        chooser.getSelection(&m_index, &m_type);
        m_bVar = true;
    } else {
        m_bVar = false;
    }
    showValues();
}

void talkDialog::OnOK()
{
    m_bVar = m_box->isChecked();
    // With a variable chosen the field holds a name, so the held number is left alone. An empty
    // field converts to 0.
    if (!m_bVar)
        m_number = m_edit->text().toInt();
    accept();
}

// --- recorder -----------------------------------------------------------------------------

recordDialog::recordDialog(int typeId) : superdialog(typeId)
{
    setBackground(DialogBackground::Panel390);
    m_play = new QCheckBox(tr("播放录音"), this);
    m_play->setObjectName(QStringLiteral("checkBox"));
    m_play->setGeometry(120, 70, 151, 24);
    m_record = new QCheckBox(tr("录音"), this);
    m_record->setObjectName(QStringLiteral("checkBox_2"));
    m_record->setGeometry(280, 70, 151, 24);
    // The button ids are the m_type values, 1 for playback and 2 for recording, so checkedId can
    // be stored directly in OnOK.
    m_group.addButton(m_play, 1);
    m_group.addButton(m_record, 2);
    m_group.setExclusive(true);
    setupFrame();
    // The callback writes m_channel at once, before OK. The boxes must exist before showParam,
    // which uses them without a check.
    m_ports = std::make_unique<PortBoxes>(this, 6, 1, 121, tr("端口%1"), [this](int position) {
        m_channel = position;
    });
    showParam();
    m_play->setStyleSheet(checkBoxStyleSheet());
    m_record->setStyleSheet(checkBoxStyleSheet());
    connect(okButton(), &QPushButton::clicked, this, &recordDialog::OnOK);
    connect(m_play, &QCheckBox::clicked, this, &recordDialog::ChangeType);
    connect(m_record, &QCheckBox::clicked, this, &recordDialog::ChangeType);
}

void recordDialog::setParam(const int &type, const int &channel)
{
    m_type = type;
    m_channel = channel;
    showParam();
}

void recordDialog::getParam(int *type, int *channel) const
{
    *type = m_type;
    *channel = m_channel;
}

void recordDialog::showParam()
{
    m_ports->tick(m_channel);
    // Other types leave the current tick in place, since the group has no button for them.
    if (m_type == 1 || m_type == 2)
        selectGroupButton(&m_group, m_type);
    m_ports->setVisible(m_record->isChecked());
}

void recordDialog::ChangeType()
{
    // The slot boxes show only while recording is ticked; hiding them does not change m_channel.
    m_ports->setVisible(m_group.checkedId() == 2);
}

void recordDialog::OnOK()
{
    m_type = m_group.checkedId();
    accept();
}

} // namespace flow
