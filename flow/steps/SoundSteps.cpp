/*
 * Turns the settings of three sound steps into program text, badge text and saved attributes. A
 * ParamKind per step ties together the function that writes its code, its attribute table, its
 * badge picture and the function that writes on the badge, all working on one plain param struct.
 * The dialogs edit that same struct: openDialog copies param in, runs the dialog, and copies back
 * and repaints only when exec returns 1.
 */
#include "flow/steps/SoundSteps.h"

#include "flow/core/VariableDatabase.h"
#include "flow/dialogs/SoundDialogs.h"

#include <QCoreApplication>

namespace flow {

namespace {

const char *const kActionBadge = ":/dongzuomokuai-40x14.png";
const char *const kSensorStrip = ":/chuanganqimokuai-40x14.png";

QString speakerText(const SpeakerParam &p)
{
    // The program gets one sound number looked up from category and position, not the pair itself.
    return QStringLiteral("PlaySpeech(%1);\n").arg(SpeakerDialog::soundNumber(p.type, p.index));
}

QString speakerBadge(const SpeakerParam &p)
{
    return SpeakerDialog::soundName(p.type, p.index);
}

// The category and sound lists; the piano's eight keys are the longest.
const Attribute<SpeakerParam> kSpeakerAttributes[] = {
    intAttribute("type", &SpeakerParam::type).within(0, 4),
    intAttribute("index", &SpeakerParam::index).within(0, 7),
};

// Serves as the argument in talkText and as the badge text in kKind, so the step shows what its
// code passes. With bVar false and number 42 it gives 42; with bVar true, number is ignored.
QString spoken(const TalkParam &p)
{
    return p.bVar ? variableCodeName(p.type, p.index) : QString::number(p.number);
}

QString talkText(const TalkParam &p)
{
    return QStringLiteral("read_number(%1);\n").arg(spoken(p));
}

const Attribute<TalkParam> kTalkAttributes[] = {
    intAttribute("number", &TalkParam::number).within(0, 65535),
    flagAttribute("bVar", &TalkParam::bVar),
    intAttribute("type", &TalkParam::type),
    intAttribute("index", &TalkParam::index),
};

QString recordText(const RecordParam &p)
{
    // The slot is stored from 0 and written from 1, while type 1 or 2 is written as 0 or 1:
    // channel 2 with type 2 gives record_voice(3, 1);
    return QStringLiteral("record_voice(%1, %2);\n").arg(p.channel + 1).arg(p.type - 1);
}

QString recordBadge(const RecordParam &p)
{
    return p.type == 1 ? QCoreApplication::translate("recordModule", "播放录音")
                       : QCoreApplication::translate("recordModule", "录音");
}

const Attribute<RecordParam> kRecordAttributes[] = {
    intAttribute("channel", &RecordParam::channel).within(0, 5),
    intAttribute("type", &RecordParam::type).within(1, 2),
};

} // namespace

const ParamKind<SpeakerParam> SpeakerModule::kKind = {speakerText, kSpeakerAttributes, kActionBadge, speakerBadge};

SpeakerModule::SpeakerModule(int typeId, const QString &iconPath, const QString &picturePath, const QString &name)
    : ParamStep(typeId, iconPath, picturePath, name)
{
    // speakerText and speakerBadge query SpeakerDialog's static functions without opening a
    // dialog, so the tables are built as soon as a step is constructed.
    SpeakerDialog::buildSoundTables();
}

void SpeakerModule::openDialog()
{
    SpeakerDialog *dialog = m_dialog.own<SpeakerDialog>(*this);
    if (!dialog)
        return;
    dialog->setParam(param.type, param.index);
    if (dialog->exec() != 1)
        return;
    dialog->getParam(&param.type, &param.index);
    update();
}

const ParamKind<TalkParam> talkModule::kKind = {talkText, kTalkAttributes, kActionBadge, spoken};

void talkModule::openDialog()
{
    talkDialog *dialog = m_dialog.own<talkDialog>(*this);
    if (!dialog)
        return;
    dialog->setInSubProgram(isInSubProgram());
    dialog->setParam(param.number, param.bVar, param.type, param.index);
    if (dialog->exec() != 1)
        return;
    dialog->getParam(&param.number, &param.bVar, &param.type, &param.index);
    update();
}

const ParamKind<RecordParam> recordModule::kKind = {recordText, kRecordAttributes, kSensorStrip, recordBadge};

void recordModule::openDialog()
{
    recordDialog *dialog = m_dialog.own<recordDialog>(*this);
    if (!dialog)
        return;
    dialog->setInSubProgram(isInSubProgram());
    // The dialog takes type before channel, here and in getParam. Both are ints, so a swap would
    // compile and silently mix up action and slot.
    dialog->setParam(param.type, param.channel);
    if (dialog->exec() != 1)
        return;
    dialog->getParam(&param.type, &param.channel);
    update();
}

} // namespace flow
