/*
 * Runs user-defined procedures on the interpreter thread: a call looks up its definition by spec,
 * evaluates the arguments and runs the body between pushFrame() and popFrame(), so parameter
 * blocks met in the body read the innermost frame.
 */
#include "liverun/ProceducePrimis.h"

#include "app/core/OpcodeIds.h"
#include "liverun/bleCommThread.h"

#include <QDebug>
#include <QPair>

namespace primitives {

void ProceducePrimis::registerPrimitives()
{
    registerPrimitive(op::call, &ProceducePrimis::call);
    registerPrimitive(op::getParam, &ProceducePrimis::getParam);
}

double ProceducePrimis::call(const LiveBlock *block, bleCommThread *thread)
{
    const int n = block->argCount();
    // A definition with no block after its head, or with a parameter count unlike the call's,
    // makes the call do nothing.
    const LiveBlock *definition = thread->findProcedure(block->spec);
    if (!definition || !definition->next || definition->paramNames.size() != n)
        return 0;
    if (thread->frameDepth() >= bleCommThread::kMaxCallDepth) {
        qWarning() << "ProceducePrimis::call: calls nested too deep, not called:" << block->spec;
        return 0;
    }
    // Arguments are evaluated in the caller's frame, before the new one exists.
    QList<QPair<QString, QVariant>> bindings;
    for (int j = 0; j < n; ++j) {
        const QString token = block->argName(j);
        // Other tokens bind nothing, yet j still counts them, so later names stay aligned with
        // their arguments.
        if (token == QLatin1String("%b"))
            bindings.append({definition->paramNames.at(j), QVariant(thread->argBool(block, j))});
        else if (token == QLatin1String("%n"))
            bindings.append({definition->paramNames.at(j), QVariant(thread->argNumber(block, j))});
    }
    thread->pushFrame(QString());
    for (const auto &b : qAsConst(bindings))
        thread->setLocalValue(b.first, b.second);
    thread->runStack(definition->next.get());
    thread->popFrame();
    return 0;
}

double ProceducePrimis::getParam(const LiveBlock *block, bleCommThread *thread)
{
    // Outside any call there is no frame to read: the parameter is 0.
    const QVariant v = thread->localValue(block->spec);
    bool ok = false;
    // A name that was never bound comes back as an invalid variant, fails this conversion and
    // gives 0.
    const float f = v.toFloat(&ok);
    if (v.type() == QVariant::Bool)
        return v.toBool() ? 1 : 0;
    return ok ? f : 0;
}

} // namespace primitives
