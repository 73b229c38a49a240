#include "flow/steps/subPromodule.h"

#include "flow/canvas/TQProgramView.h"
#include "flow/core/StaticTables.h"

namespace flow {

subPromodule::subPromodule(int typeId, const QString &iconPath, const QString &picturePath,
                           const QString &name)
    : QObject(), supermodule(typeId, iconPath, picturePath, name)
{
    countUse();
}

subPromodule::subPromodule(const subPromodule &other) : QObject(), supermodule(other)
{
    countUse();
}

subPromodule::~subPromodule()
{
    // A step that goes without the removal hook (the whole scene cleared) stops counting too.
    dropUse();
}

void subPromodule::countUse()
{
    auto count = subProgramUseCount.find(typeId);
    if (count == subProgramUseCount.end())
        return;
    ++*count;
    m_counted = true;
}

void subPromodule::dropUse()
{
    if (!m_counted)
        return;
    m_counted = false;
    auto count = subProgramUseCount.find(typeId);
    if (count != subProgramUseCount.end())
        --*count;
}

void subPromodule::onRemove()
{
    dropUse();
}

void subPromodule::OnGoto()
{
    if (currentProgramView)
        currentProgramView->OnSwitchProgram(typeId);
}

} // namespace flow
