#include "flow/steps/StepClasses.h"

#include "flow/canvas/StepMaker.h"
#include "flow/steps/forevermodule.h"
#include "flow/steps/formodule.h"
#include "flow/steps/ifmodule.h"
#include "flow/steps/whilemodule.h"

namespace flow {

namespace {

using MakeFn = supermodule *(*)(int, const QString &, const QString &, const QString &);

template <class Step>
supermodule *makeStep(int typeId, const QString &icon, const QString &picture, const QString &name)
{
    return new Step(typeId, icon, picture, name);
}

struct StepClassRow
{
    int typeId;
    MakeFn make;
};

// One row per type id; ids without a row are plain steps of the common forms.
const StepClassRow kStepClasses[] = {
    {300, makeStep<ifmodule>},
    {301, makeStep<formodule>},
    {302, makeStep<whilemodule>},
    {303, makeStep<forevermodule>},
};

class TableMaker : public StepMaker
{
public:
    supermodule *make(int typeId, const QString &iconPath, const QString &picturePath,
                      const QString &name) const override
    {
        for (const StepClassRow &row : kStepClasses)
            if (row.typeId == typeId)
                return row.make(typeId, iconPath, picturePath, name);
        return nullptr;
    }
};

} // namespace

void installStepClasses()
{
    static const TableMaker maker;
    installStepMaker(&maker);
}

} // namespace flow
