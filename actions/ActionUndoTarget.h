#pragma once

#include "actions/ActionModel.h"

#include <QVariant>

namespace actions {

// What the action undo commands act on: the table editor's undo targets, each of which
// changes the model and the tables together and ignores indexes outside the model.
class ActionUndoTarget
{
public:
    virtual ~ActionUndoTarget() = default;

    virtual void insertPage(int p_page, const ActionPage_t &value) = 0;
    virtual void removePage(int p_page) = 0;
    virtual void updatePage(int p_page, const QVariant &value) = 0;
    virtual void updatePageProperties(int p_page, int p_porpertyId, const QVariant &value) = 0;
    virtual void insertStep(int p_page, int p_step, const ActionStep_t &value) = 0;
    virtual void removeStep(int p_page, int p_step) = 0;
    virtual void stepMoveUp(int p_page, int p_step) = 0;
    virtual void stepMoveDown(int p_page, int p_step) = 0;
    virtual void updateStepProperties(int p_page, int p_step, int p_porpertyId, const QVariant &value) = 0;
    virtual void setServeValue(int p_page, int p_step, const Serve_t &p_serve) = 0;
    virtual void setAllServeValue(int p_page, int p_step, const ActionStep_t &p_value) = 0;
    virtual void setServeEnable(int p_page, int p_step, int p_serveId, bool p_enable) = 0;
};

// Page properties by id, as the page commands carry them.
enum PageProperty { kPageName = 1, kPageNext = 2, kPageExit = 3, kPageRate = 4, kPageRepeat = 5 };
// Step properties by id: times in milliseconds, or the whole servo list (an ActionStep_t).
enum StepProperty { kStepDuration = 1, kStepWait = 2, kStepServes = 3 };

} // namespace actions
