#pragma once

#include "actions/ActionModel.h"
#include "actions/ServeView.h"
#include "actions/StepView.h"

#include <QList>
#include <QPoint>
#include <QPointer>
#include <QWidget>

class QAction;
class QMenu;
class QScrollArea;

namespace actions {

class ActionDragWidget;
class ServePalette;
class ServeView;
class StepView;

// The step editor of the list-and-step window: the steps of one page as tiles that flow in
// rows, the servo palette below them, and the drags, clicks and menu actions that edit the
// page. The tiles are the working copy; commitPage writes them back into the model.
class ActionEditor : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kRelayoutEvent = 1117;
    static constexpr int kWrapLimit = 1556;
    static constexpr int kContainerWidth = 1652;

    explicit ActionEditor(QWidget *parent = nullptr);
    ~ActionEditor() override;

    void setModel(ActionModel *model);
    void clear();
    void loadPage(int pageIndex);
    void setPage(int pageIndex);
    void commitPage();
    void appendStep(const ActionModel::ActionStep_t &step);
    void setPlayingStep(int index);
    void clearPlayingStep();
    static void postRelayout();

    int currentPage() const { return m_currentPage; }
    // Follows a change of the page list that moved the shown page to another index; the
    // tiles stay as they are.
    void setCurrentPageIndex(int pageIndex) { m_currentPage = pageIndex; }

    // What the window and tests look at.
    QList<StepView *> steps() const { return m_steps; }
    StepView *currentStep() const { return m_currentStep; }
    StepView *playingStep() const { return m_playingStep; }
    StepView *newStepPlaceholder() const { return m_newStep; }
    ServePalette *palette() const { return m_palette; }
    QScrollArea *scrollArea() const { return m_scrollArea; }
    QWidget *container() const { return m_container; }
    QMenu *menu() const { return m_menu; }
    QList<QList<StepView *>> rows() const;

signals:
    void addPage(QString p_pageName);
    void dataChanged();
    void serveRotateChanged(int serveId, int p_angle);

public slots:
    void contextMenuSlot(QPoint p);
    void onDelStep(bool checked = false);
    void onDelServe(bool checked = false);
    void onInsert(bool checked = false);
    void onCopy(bool checked = false);
    void onPaste(bool checked = false);
    void onUpdateSizeTimeout();
    void onStepDataChanged();

protected:
    bool event(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    StepView *insertStepView(int index, const ActionModel::ActionStep_t &step);
    void connectStep(StepView *step);
    void removeStepView(StepView *step);
    void renumberSteps();
    void relayout();
    int dropIndexAt(const QPoint &globalPos) const;
    StepView *stepViewAt(const QPoint &globalPos) const;
    void setCurrentStep(StepView *step);
    void syncServeAngle(ServeView *serve);
    void takeOutPlaceholder();
    void dragMove(const QPoint &pos, const QPoint &globalPos);
    void drop(const QPoint &globalPos);
    void duplicateMessage(StepView *step, int serveId);
    static QRect globalRect(const QWidget *widget);

    ActionModel *m_model = nullptr;
    int m_currentPage = -1;
    QList<StepView *> m_steps;
    QList<QList<StepView *>> m_rows;
    QPointer<StepView> m_currentStep;
    QPointer<ServeView> m_selectedServe;
    QPointer<StepView> m_insertTargetStep;
    StepView *m_newStep;
    QPointer<StepView> m_playingStep;
    QScrollArea *m_scrollArea;
    QWidget *m_container;
    ServePalette *m_palette;
    ActionDragWidget *m_dragWidget;
    int m_mouseState = 0;
    QPointer<ServeView> m_dragServe;
    ActionModel::ActionStep_t m_clipboard;
    QPointer<StepView> m_menuStep;
    QPoint m_menuPos;
    QMenu *m_menu;
    QAction *m_delServeAction;
    QAction *m_delStepAction;
    QAction *m_insertAction;
    QAction *m_copyAction;
    QAction *m_pasteAction;
};

} // namespace actions
