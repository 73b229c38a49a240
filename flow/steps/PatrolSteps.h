#pragma once
// The line patrol steps with parameters: set-up, to a crossing, for a time, turn, the two
// motors by time, distance or sensor, and line following. Each writes one runtime call and
// draws its note beside its picture.

#include "flow/dialogs/PatrolMotionDialogs.h"
#include "flow/dialogs/PatrolParam.h"
#include "flow/dialogs/patrolinitdialog.h"
#include "flow/steps/RecordStep.h"

namespace flow {

class patrolinitmodule : public RecordStep<patrolinitmodule, patrolinitParam>
{
public:
    using RecordStep::RecordStep;
    using Dialog = patrolinitdialog;
    static const RecordKind<patrolinitParam> kKind;
};

class patrolroadmodule : public RecordStep<patrolroadmodule, patrolroadParam>
{
public:
    using RecordStep::RecordStep;
    using Dialog = patrolroaddialog;
    static const RecordKind<patrolroadParam> kKind;
};

class patroltimemodule : public RecordStep<patroltimemodule, patroltimeParam>
{
public:
    using RecordStep::RecordStep;
    using Dialog = patroltimedialog;
    static const RecordKind<patroltimeParam> kKind;
};

class patrolturnmodule : public RecordStep<patrolturnmodule, patrolturnParam>
{
public:
    using RecordStep::RecordStep;
    using Dialog = patrolturndialog;
    static const RecordKind<patrolturnParam> kKind;
};

// Its call follows its mode; a mode other than 0, 1 or 2 writes nothing.
class patrolstartmotomodule : public RecordStep<patrolstartmotomodule, patrolstartmotoParam>
{
public:
    using RecordStep::RecordStep;
    using Dialog = patrolstartmotodialog;
    static const RecordKind<patrolstartmotoParam> kKind;
    QString getCCode() override { return text(false); }
    QString getPythonCode() override { return text(true); }

private:
    QString text(bool python) const;
};

// Its dialog takes the speed and the note one by one.
class patrollinemodule : public RecordStep<patrollinemodule, patrollineParam>
{
public:
    using RecordStep::RecordStep;
    static const RecordKind<patrollineParam> kKind;
    void openDialog() override;
    StepDialog *keptDialog() const { return m_lineDialog.current(); }

private:
    KeptDialog m_lineDialog;
};

} // namespace flow
