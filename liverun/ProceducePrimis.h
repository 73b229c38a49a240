#pragma once
// User-defined procedures: a call binds its arguments to the definition's parameters in a
// new call frame and runs the definition's body; the parameter reporter reads the frame.

#include "liverun/Primitives.h"

namespace primitives {

class ProceducePrimis : public Primitives
{
    Q_OBJECT
public:
    void registerPrimitives() override;

    static double call(const LiveBlock *block, bleCommThread *thread);
    static double getParam(const LiveBlock *block, bleCommThread *thread);
};

} // namespace primitives
