/*
 * Maps type ids to step classes and hands that map to the canvas as a StepMaker.
 * installStepClasses registers one TableMaker; its make looks the id up in kStepClasses and calls
 * the function pointer of the matching row, an instance of makeStep for one class. The new object
 * comes back as a supermodule pointer, so the caller needs none of the step headers included here.
 * A further step class needs its header and a row.
 */
#include "flow/steps/StepClasses.h"

#include "flow/canvas/StepMaker.h"
#include "flow/steps/forevermodule.h"
#include "flow/steps/formodule.h"
#include "flow/steps/ifmodule.h"
#include "flow/steps/whilemodule.h"
#include "flow/steps/AiSteps.h"
#include "flow/steps/MecanumSteps.h"
#include "flow/steps/motormodule.h"
#include "flow/steps/subPromodule.h"
#include "flow/steps/SensorStep.h"
#include "flow/steps/ControlSteps.h"
#include "flow/steps/timermodule.h"
#include "flow/steps/waitmodule.h"
#include "flow/steps/ActionPageSteps.h"
#include "flow/steps/OperationSteps.h"
#include "flow/steps/StorageSteps.h"
#include "flow/steps/displaymodule.h"
#include "flow/steps/MotorMaskSteps.h"
#include "flow/steps/OutputSteps.h"
#include "flow/steps/PatrolSteps.h"
#include "flow/steps/ServoEncoderSteps.h"
#include "flow/steps/steeringenginemodule.h"
#include "flow/steps/ConditionFormSteps.h"
#include "flow/steps/DeviceSteps.h"
#include "flow/steps/LedSteps.h"
#include "flow/steps/SoundSteps.h"

namespace flow {

namespace {

using MakeFn = supermodule *(*)(int, const QString &, const QString &, const QString &);

// Gives each class a function of the one signature MakeFn, since C++ has no pointers to
// constructors. Step must derive from supermodule and have a public constructor taking the id and
// three strings; a class that lacks this fails to compile at its row in the table.
template <class Step>
supermodule *makeStep(int typeId, const QString &icon, const QString &picture, const QString &name)
{
    // The step is not kept here, so the pointer and the duty to free it pass to the caller. The id
    // is handed on because several ids can share a class: 200 and 201 both make a SensorStep,
    // which gets its own id to tell them apart.
    return new Step(typeId, icon, picture, name);
}

// The rows are filled by position, id first and function second. They hold no step objects, so
// nothing is built until a row's function is called.
struct StepClassRow
{
    // Must be unique in the table: the search stops at the first match, so a later row with the
    // same id would never be reached.
    int typeId;
    // Must not be null, as make calls it without a test. Rows may share one function, as 404 to
    // 433 do.
    MakeFn make;
};

// One row per type id; ids without a row are plain steps of the common forms.
const StepClassRow kStepClasses[] = {
    {300, makeStep<ifmodule>},
    {301, makeStep<formodule>},
    {302, makeStep<whilemodule>},
    {303, makeStep<forevermodule>},
    {100, makeStep<motormodule>},
    {118, makeStep<MecanumMoveModule>},
    {119, makeStep<MecanumRotateModule>},
    {800, makeStep<AiPatrolInitModule>},
    {801, makeStep<AiPatrolRoad1Module>},
    {802, makeStep<AiPatrolTime1Module>},
    {803, makeStep<AiPatrolTurn1Module>},
    {804, makeStep<AiPatrolXLModule>},
    {805, makeStep<AiPatrolRoad2Module>},
    {806, makeStep<AiPatrolTime2Module>},
    {807, makeStep<AiPatrolTurn2Module>},
    {808, makeStep<AiPatrolXXModule>},
    {809, makeStep<AiFaceModule>},
    {810, makeStep<AiLearnModule>},
    {811, makeStep<AiCardModule>},
    {812, makeStep<AiLightModule>},
    {400, makeStep<subPromodule>},
    {404, makeStep<subPromodule>},
    {405, makeStep<subPromodule>},
    {406, makeStep<subPromodule>},
    {407, makeStep<subPromodule>},
    {408, makeStep<subPromodule>},
    {409, makeStep<subPromodule>},
    {410, makeStep<subPromodule>},
    {411, makeStep<subPromodule>},
    {412, makeStep<subPromodule>},
    {413, makeStep<subPromodule>},
    {414, makeStep<subPromodule>},
    {415, makeStep<subPromodule>},
    {416, makeStep<subPromodule>},
    {417, makeStep<subPromodule>},
    {418, makeStep<subPromodule>},
    {419, makeStep<subPromodule>},
    {420, makeStep<subPromodule>},
    {421, makeStep<subPromodule>},
    {422, makeStep<subPromodule>},
    {423, makeStep<subPromodule>},
    {424, makeStep<subPromodule>},
    {425, makeStep<subPromodule>},
    {426, makeStep<subPromodule>},
    {427, makeStep<subPromodule>},
    {428, makeStep<subPromodule>},
    {429, makeStep<subPromodule>},
    {430, makeStep<subPromodule>},
    {431, makeStep<subPromodule>},
    {432, makeStep<subPromodule>},
    {433, makeStep<subPromodule>},
    // Sensor value steps.
    {200, makeStep<SensorStep>},
    {201, makeStep<SensorStep>},
    {202, makeStep<SensorStep>},
    {203, makeStep<SensorStep>},
    {204, makeStep<SensorStep>},
    {205, makeStep<SensorStep>},
    {206, makeStep<SensorStep>},
    {207, makeStep<SensorStep>},
    {208, makeStep<SensorStep>},
    {212, makeStep<SensorStep>},
    {213, makeStep<SensorStep>},
    {214, makeStep<SensorStep>},
    {600, makeStep<SensorStep>},
    {601, makeStep<SensorStep>},
    // Control and task steps.
    {209, makeStep<timermodule>},
    {210, makeStep<resetmodule>},
    {304, makeStep<breakmodule>},
    {305, makeStep<waitmodule>},
    {401, makeStep<newtaskmodule>},
    {402, makeStep<subreturnmodule>},
    {403, makeStep<endtaskmodule>},
    // Action pages: play, quit, stop.
    {114, makeStep<playPageModule>},
    {115, makeStep<exitPlayModule>},
    {116, makeStep<stopPlayModule>},
    // Values: operations, outputs, storage, own code, notes, the screen.
    {500, makeStep<calculationmodule>},
    {501, makeStep<randommodule>},
    {502, makeStep<comparemodule>},
    {503, makeStep<logicmodule>},
    {602, makeStep<mathOutputmodule>},
    {603, makeStep<readEeprommodule>},
    {604, makeStep<writeEeprommodule>},
    {605, makeStep<custommodule>},
    {606, makeStep<notesmodule>},
    {103, makeStep<displaymodule>},
    // Motion: motor sets, outputs, servos, encoders and the line patrol.
    {101, makeStep<reversemotomodule>},
    {102, makeStep<stopmotomodule>},
    {104, makeStep<lightmodule>},
    {105, makeStep<electromagnetmodule>},
    {107, makeStep<steeringenginemodule>},
    {610, makeStep<motorangleModule>},
    {611, makeStep<setMotorIdModule>},
    {613, makeStep<encoderModule>},
    {614, makeStep<showMotorIdModule>},
    {700, makeStep<patrolinitmodule>},
    {701, makeStep<patrolenvmodule>},
    {702, makeStep<patrolroadmodule>},
    {703, makeStep<patroltimemodule>},
    {704, makeStep<patrolturnmodule>},
    {705, makeStep<patrolstartmotomodule>},
    {706, makeStep<patrolbuttonmodule>},
    {707, makeStep<patrollinemodule>},
    // Displays, sounds, and the results read as a value, an if or a loop.
    {109, makeStep<nixietubemodule>},
    {110, makeStep<colorLEDmodule>},
    {211, makeStep<gray5module>},
    {113, makeStep<LedCloseModule>},
    {111, makeStep<LedEmoticonModule>},
    {112, makeStep<LedSymbolModule>},
    {108, makeStep<screenmodule>},
    {106, makeStep<SpeakerModule>},
    {117, makeStep<talkModule>},
    {215, makeStep<recordModule>},
    {608, makeStep<imageModule>},
    {609, makeStep<voiceModule>},
    {615, makeStep<colormodule>},
    {612, makeStep<telecontrollerModule>},
};

// Holds no data of its own and reads just the constant table, so a single const instance can serve
// every request.
class TableMaker : public StepMaker
{
public:
    // For id 106 the search ends at the SpeakerModule row, and makeStep<SpeakerModule> returns a
    // new step built with 106 and the same two paths and name.
    supermodule *make(int typeId, const QString &iconPath, const QString &picturePath,
                      const QString &name) const override
    {
        // The rows are grouped by theme and not sorted by id, for example 303 stands before 100,
        // so the search goes row by row. A binary search would need the table sorted first.
        for (const StepClassRow &row : kStepClasses)
            if (row.typeId == typeId)
                return row.make(typeId, iconPath, picturePath, name);
        // Null means that the table has no class for this id, as with 607. Callers have to test
        // for it before using the result.
        return nullptr;
    }
};

} // namespace

void installStepClasses()
{
    // Static because its address outlives this call; an automatic variable would leave the
    // registered pointer dangling. A repeated call passes the same address again.
    static const TableMaker maker;
    // Only the address is handed over. The object has static storage, so the receiver must never
    // delete it.
    installStepMaker(&maker);
}

} // namespace flow
