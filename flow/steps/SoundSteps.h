#pragma once
// The sound steps: a built-in clip, a spoken number or variable, and playing back or
// recording one of six slots.

#include "flow/steps/ParamStep.h"

namespace flow {

struct SpeakerParam
{
    // The category 0 to 4 and the sound's position in it.
    int type = 0;
    int index = 0;
};

class SpeakerModule : public ParamStep<SpeakerModule, SpeakerParam>
{
public:
    SpeakerModule(int typeId, const QString &iconPath, const QString &picturePath, const QString &name);
    void openDialog() override;
    static const ParamKind<SpeakerParam> kKind;
};

struct TalkParam
{
    int number = 0;
    bool bVar = false;
    int type = -1;
    int index = 0;
};

class talkModule : public ParamStep<talkModule, TalkParam>
{
public:
    using ParamStep::ParamStep;
    void openDialog() override;
    static const ParamKind<TalkParam> kKind;
};

struct RecordParam
{
    // 1 plays back, 2 records.
    int type = 1;
    // Slot position 0 to 5: slot 1 to 6.
    int channel = 0;
};

class recordModule : public ParamStep<recordModule, RecordParam>
{
public:
    using ParamStep::ParamStep;
    void openDialog() override;
    static const ParamKind<RecordParam> kKind;
};

} // namespace flow
