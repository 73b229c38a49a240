#pragma once
// Where the factory gets the step classes from. The step library stands on the canvas, so the
// canvas never names its classes: the program installs the library's maker at start-up, and
// without one the factory makes no step at all rather than steps without their parameters.

#include <QString>

namespace flow {

class supermodule;

class StepMaker
{
public:
    virtual ~StepMaker() = default;
    // The step class of the id, constructed from its entry values; none when the id has no
    // class of its own (the factory then makes the plain step of the common forms).
    virtual supermodule *make(int typeId, const QString &iconPath, const QString &picturePath,
                              const QString &name) const = 0;
};

// The maker lives as long as the program; installing another replaces it.
void installStepMaker(const StepMaker *maker);
const StepMaker *installedStepMaker();

} // namespace flow
