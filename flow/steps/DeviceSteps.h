#pragma once
// The digit tube (a number, a score pair or off), the colour LED and the five-channel grey
// sensor, each on a controller port.

#include "flow/dialogs/DeviceDialogs.h"
#include "flow/steps/ParamStep.h"

#include <QColor>

namespace flow {

struct NixieStepParam
{
    nixietubeParam tube;
    // Port position 0 to 9: port 2 to 11.
    int index = 0;
};

class nixietubemodule : public ParamStep<nixietubemodule, NixieStepParam>
{
public:
    using ParamStep::ParamStep;
    void openDialog() override;
    static const ParamKind<NixieStepParam> kKind;

protected:
    void writeOwn(QDomElement &element) override;
    void readOwn(const QDomElement &element) override;
};

struct ColorLedParam
{
    // Unset until a dialog or a file gives one: it then reads as black.
    QColor color;
    int index = 0;
};

class colorLEDmodule : public ParamStep<colorLEDmodule, ColorLedParam>
{
public:
    using ParamStep::ParamStep;
    void openDialog() override;
    static const ParamKind<ColorLedParam> kKind;

protected:
    void writeOwn(QDomElement &element) override;
    void readOwn(const QDomElement &element) override;
};

struct Gray5Param
{
    // The port the picture shows; the sensor is always on port 1.
    int value = 1;
    int index = 0;
    int grayIndex = 1;
};

class gray5module : public ParamStep<gray5module, Gray5Param>
{
public:
    using ParamStep::ParamStep;
    void openDialog() override;
    static const ParamKind<Gray5Param> kKind;
};

} // namespace flow
