#pragma once
// For a test's lifetime, the canvases run their scripts on threads of the test's own kind;
// reset, stop-all and the link state stay with whatever interpreter was installed before.

#include "workspace/LiveRun.h"

template <class Thread>
class InterpreterSwap final : public LiveRunInterpreter
{
public:
    InterpreterSwap() : m_before(LiveRunInterpreter::install(this)) {}
    ~InterpreterSwap() override { LiveRunInterpreter::install(m_before); }
    InterpreterSwap(const InterpreterSwap &) = delete;
    InterpreterSwap &operator=(const InterpreterSwap &) = delete;

    LiveRunThread *makeThread() override { return new Thread; }
    void resetState() override
    {
        if (m_before)
            m_before->resetState();
    }
    void stopAll() override
    {
        if (m_before)
            m_before->stopAll();
    }
    bool isLinked() const override { return m_before && m_before->isLinked(); }

private:
    LiveRunInterpreter *m_before;
};
