#pragma once
// The AI vision steps (port badge, one reading or setting call) and the AI patrol steps
// (comment beside the step, one patrol call). Each is its record and a row of its kind.

#include "flow/dialogs/AiPatrolParam.h"
#include "flow/dialogs/AiVisionParam.h"
#include "flow/steps/RecordStep.h"

namespace flow {

class AiFaceModule : public RecordStep<AiFaceModule, AiVisionParam>
{
public:
    using RecordStep::RecordStep;
    void openDialog() override;
    static const RecordKind<AiVisionParam> kKind;
};

// As the face step; only its type id, palette entry and dialog differ.
class AiLearnModule : public RecordStep<AiLearnModule, AiVisionParam>
{
public:
    using RecordStep::RecordStep;
    void openDialog() override;
    static const RecordKind<AiVisionParam> kKind;
};

class AiCardModule : public RecordStep<AiCardModule, AiCardParam>
{
public:
    using RecordStep::RecordStep;
    void openDialog() override;
    static const RecordKind<AiCardParam> kKind;
};

class AiLightModule : public RecordStep<AiLightModule, AiLightParam>
{
public:
    using RecordStep::RecordStep;
    void openDialog() override;
    static const RecordKind<AiLightParam> kKind;
};

class AiPatrolInitModule : public RecordStep<AiPatrolInitModule, AiPatrolInitParam>
{
public:
    using RecordStep::RecordStep;
    static const RecordKind<AiPatrolInitParam> kKind;
};

class AiPatrolRoad1Module : public RecordStep<AiPatrolRoad1Module, AiPatrolRoadParam>
{
public:
    using RecordStep::RecordStep;
    static const RecordKind<AiPatrolRoadParam> kKind;
};

class AiPatrolRoad2Module : public RecordStep<AiPatrolRoad2Module, AiPatrolRoadParam>
{
public:
    using RecordStep::RecordStep;
    static const RecordKind<AiPatrolRoadParam> kKind;
};

class AiPatrolTime1Module : public RecordStep<AiPatrolTime1Module, AiPatrolTimeParam>
{
public:
    using RecordStep::RecordStep;
    static const RecordKind<AiPatrolTimeParam> kKind;
};

class AiPatrolTime2Module : public RecordStep<AiPatrolTime2Module, AiPatrolTimeParam>
{
public:
    using RecordStep::RecordStep;
    static const RecordKind<AiPatrolTimeParam> kKind;
};

class AiPatrolTurn1Module : public RecordStep<AiPatrolTurn1Module, AiPatrolTurnParam>
{
public:
    using RecordStep::RecordStep;
    static const RecordKind<AiPatrolTurnParam> kKind;
};

class AiPatrolTurn2Module : public RecordStep<AiPatrolTurn2Module, AiPatrolTurnParam>
{
public:
    using RecordStep::RecordStep;
    static const RecordKind<AiPatrolTurnParam> kKind;
};

class AiPatrolXLModule : public RecordStep<AiPatrolXLModule, AiPatrolPowerParam>
{
public:
    using RecordStep::RecordStep;
    static const RecordKind<AiPatrolPowerParam> kKind;
};

// Line patrol without end; unlike the road patrol it starts at speed 45.
class AiPatrolXXModule : public RecordStep<AiPatrolXXModule, AiPatrolPowerParam>
{
public:
    AiPatrolXXModule(int typeId, const QString &iconPath, const QString &picturePath,
                     const QString &name)
        : RecordStep(typeId, iconPath, picturePath, name)
    {
        param.power = 45;
    }
    static const RecordKind<AiPatrolPowerParam> kKind;
};

} // namespace flow
