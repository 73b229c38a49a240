/*
 * Turns mouse and menu input into changes of an ordered list of step tiles, m_steps. A drag from
 * the palette runs through press, moves and release: the moves offer the servo to the tile under
 * the pointer or to one reusable placeholder tile, and the release makes the offer real. Menu
 * actions and drops change m_steps at once but only post the relayout that rebuilds m_rows and the
 * positions, so m_rows can lag behind. setPage saves the tiles before it loads others, while
 * loadPage alone drops them.
 */
#include "actions/ActionEditor.h"

#include "actions/ActionChannel.h"
#include "actions/ActionDragWidget.h"
#include "actions/ServePalette.h"
#include "actions/ServeView.h"
#include "actions/StepMessageView.h"
#include "actions/StepView.h"
#include "app/core/TRText.h"

#include <QCoreApplication>
#include <QDebug>
#include <QMenu>
#include <QMouseEvent>
#include <QScrollArea>
#include <QVBoxLayout>

namespace actions {

namespace {
// The editor the posted relayout goes to: the last one made, while it lives.
QPointer<ActionEditor> s_liveEditor;

QString trText(const char *key)
{
    return TRText::instance()->text(QString::fromLatin1(key));
}

ActionModel::ActionStep_t emptyStep()
{
    ActionModel::ActionStep_t step;
    step.duration = 500;
    step.waittime = 0;
    return step;
}
} // namespace

ActionEditor::ActionEditor(QWidget *parent) : QWidget(parent)
{
    s_liveEditor = this;
    m_clipboard = emptyStep();

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    m_scrollArea = new QScrollArea(this);
    m_scrollArea->setStyleSheet(QStringLiteral(
        "QScrollArea {border:none;} QScrollBar::sub-line {background-color: rgba(0, 0, 0, 0%);border: none;}"
        "QScrollBar::add-line {background-color: rgba(0, 0, 0, 0%);border: none;}"));
    // setWidget hands the container to the scroll area, which by default leaves its size alone.
    // The scroll range therefore follows the size that relayout sets.
    m_container = new QWidget;
    m_container->resize(kContainerWidth, 39);
    m_scrollArea->setWidget(m_container);
    layout->addWidget(m_scrollArea);

    m_palette = new ServePalette(this);
    m_palette->setMinimumHeight(m_palette->paletteHeight() + 10);
    m_palette->setMaximumHeight(m_palette->paletteHeight() + 10);
    layout->addWidget(m_palette);

    m_dragWidget = new ActionDragWidget(this);
    m_dragWidget->hide();

    // One tile serves as the placeholder for every drag. It joins m_steps only while a drag needs
    // it and is otherwise hidden, never deleted with the steps.
    m_newStep = new StepView(m_container);
    m_newStep->hide();

    StepMessageView::instance()->setParent(this);
    StepMessageView::instance()->hide();

    m_menu = new QMenu(this);
    // The third column is the member that keeps the action, so that contextMenuSlot can show or
    // hide each entry before the menu opens.
    const struct {
        const char *key;
        void (ActionEditor::*slot)(bool);
        QAction **action;
    } actions[] = {
        {"k_del_serve", &ActionEditor::onDelServe, &m_delServeAction},
        {"k_delete", &ActionEditor::onDelStep, &m_delStepAction},
        {"k_insert", &ActionEditor::onInsert, &m_insertAction},
        {"k_copy", &ActionEditor::onCopy, &m_copyAction},
        {"k_paste", &ActionEditor::onPaste, &m_pasteAction},
    };
    for (const auto &item : actions) {
        QAction *action = m_menu->addAction(trText(item.key));
        connect(action, &QAction::triggered, this, item.slot);
        *item.action = action;
    }

    m_scrollArea->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_scrollArea, &QWidget::customContextMenuRequested, this, &ActionEditor::contextMenuSlot);
}

ActionEditor::~ActionEditor()
{
    // Runs before the QWidget destructor deletes the children, to which the constructor added this
    // shared view.
    StepMessageView::destroyInstance();
}

void ActionEditor::setModel(ActionModel *model)
{
    m_model = model;
}

// Hit tests compare screen coordinates, because the pointer, the palette and the scrolled tiles
// each live in a different local system.
QRect ActionEditor::globalRect(const QWidget *widget)
{
    return QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size());
}

QList<QList<StepView *>> ActionEditor::rows() const
{
    return m_rows;
}

// Page ----------------------------------------------------------------------------------------

void ActionEditor::clear()
{
    if (m_insertTargetStep)
        m_insertTargetStep->removeInsertPoint();
    m_insertTargetStep = nullptr;
    setCurrentStep(nullptr);
    clearPlayingStep();
    // Must come before qDeleteAll: a placeholder still in m_steps would be deleted with the steps
    // and leave m_newStep dangling.
    takeOutPlaceholder();
    // The rows go with the tiles: nothing may point at a deleted tile until the next layout.
    m_rows.clear();
    // m_menuStep is not reset here; as a QPointer it turns null when its tile is deleted.
    qDeleteAll(m_steps);
    m_steps.clear();
    m_selectedServe = nullptr;
    m_currentPage = 0;
}

void ActionEditor::loadPage(int pageIndex)
{
    clear();
    // An index outside the page list is stored too; commitPage checks the range again before it
    // writes.
    m_currentPage = pageIndex;
    if (!m_model || m_model->pages.isEmpty() || pageIndex < 0 || pageIndex >= m_model->pages.size())
        return;
    const QList<ActionModel::ActionStep_t> &steps = m_model->pages.at(pageIndex).steps;
    for (int i = 0; i < steps.size(); ++i) {
        auto *tile = new StepView(m_container);
        tile->show();
        tile->setStep(i + 1, steps.at(i));
        // Connected only after setStep, so nothing the tile emits while it is being filled passes
        // for an edit of the page.
        connectStep(tile);
        m_steps.append(tile);
    }
    relayout();
}

void ActionEditor::setPage(int pageIndex)
{
    const int count = m_model ? m_model->pages.size() : 0;
    // With 3 pages, both -1 and 3 become 0. With no pages 0 is out of range as well, so commitPage
    // writes nothing and loadPage leaves the editor empty.
    if (pageIndex < 0 || pageIndex >= count)
        pageIndex = 0;
    // The order matters: loadPage deletes the tiles and moves m_currentPage, after which the old
    // page could no longer be written.
    commitPage();
    loadPage(pageIndex);
}

void ActionEditor::commitPage()
{
    if (!m_model || m_currentPage < 0 || m_currentPage >= m_model->pages.size())
        return;
    QList<ActionModel::ActionStep_t> &steps = m_model->pages[m_currentPage].steps;
    steps.clear();
    // The placeholder may stand among the steps while a drag is on; saving it would add a step the
    // user never dropped.
    for (StepView *tile : qAsConst(m_steps)) {
        if (tile == m_newStep)
            continue;
        ActionModel::ActionStep_t step = emptyStep();
        step.waittime = tile->waitTime();
        tile->getStep(step);
        steps.append(step);
    }
}

void ActionEditor::appendStep(const ActionModel::ActionStep_t &step)
{
    if (step.serves.isEmpty())
        return;
    // Keeps the placeholder last, where dragMove looks for it: with 3 steps and the placeholder
    // the size is 4, and the new step goes in at index 3.
    int at = m_steps.size();
    if (at > 0 && m_steps.last() == m_newStep)
        --at;
    insertStepView(at, step);
}

// The index counts m_steps from 0. One outside the list, such as -1, just takes the mark off the
// tile that had it.
void ActionEditor::setPlayingStep(int index)
{
    if (m_playingStep)
        m_playingStep->setPlaying(false);
    m_playingStep = nullptr;
    if (index >= 0 && index < m_steps.size()) {
        m_playingStep = m_steps.at(index);
        m_playingStep->setPlaying(true);
    }
}

void ActionEditor::clearPlayingStep()
{
    if (m_playingStep)
        m_playingStep->setPlaying(false);
    m_playingStep = nullptr;
}

// Posted rather than called, so the layout runs after the caller has finished changing m_steps. Qt
// owns and deletes the event; without a live editor nothing is posted.
void ActionEditor::postRelayout()
{
    if (s_liveEditor)
        QCoreApplication::postEvent(s_liveEditor, new QEvent(QEvent::Type(kRelayoutEvent)));
}

// Tiles ---------------------------------------------------------------------------------------

void ActionEditor::connectStep(StepView *step)
{
    connect(step, &StepView::dataChanged, this, &ActionEditor::onStepDataChanged);
    connect(step, &StepView::serveRotateChanged, this, &ActionEditor::serveRotateChanged);
}

StepView *ActionEditor::insertStepView(int index, const ActionModel::ActionStep_t &step)
{
    auto *tile = new StepView(m_container);
    // The 1 is provisional; renumberSteps below gives every tile its real number.
    tile->setStep(1, step);
    tile->show();
    connectStep(tile);
    // A negative index, which dropIndexAt returns without rows, prepends. One past the end is
    // capped: 9 with 4 tiles appends.
    if (index < 0)
        m_steps.prepend(tile);
    else
        m_steps.insert(qMin(index, m_steps.size()), tile);
    postRelayout();
    renumberSteps();
    emit dataChanged();
    return tile;
}

// Deletes the tile at once, so callers must not touch it afterwards. They also emit dataChanged
// themselves, unlike with insertStepView.
void ActionEditor::removeStepView(StepView *step)
{
    if (!step || step == m_newStep)
        return;
    m_insertTargetStep = nullptr;
    clearPlayingStep();
    m_steps.removeOne(step);
    // The relayout is only posted, and dropIndexAt may read m_rows before it runs; a deleted tile
    // left in a row would be a dangling pointer.
    for (QList<StepView *> &row : m_rows)
        row.removeOne(step);
    delete step;
    postRelayout();
    renumberSteps();
}

void ActionEditor::renumberSteps()
{
    for (int i = 0; i < m_steps.size(); ++i)
        m_steps.at(i)->setNumber(i + 1);
}

// Does nothing to the lists when the placeholder is not in them, so it can be called at any point
// of a drag. No relayout is posted here.
void ActionEditor::takeOutPlaceholder()
{
    m_steps.removeOne(m_newStep);
    for (QList<StepView *> &row : m_rows)
        row.removeOne(m_newStep);
    m_newStep->hide();
}

// Fills rows from left to right and starts a new one when a tile no longer fits. With x at 1400, a
// tile 156 wide still fits the limit of 1556, and one 157 wide wraps.
void ActionEditor::relayout()
{
    m_rows.clear();
    int x = StepView::kMargin;
    int y = StepView::kMargin;
    int h = 0;
    for (StepView *tile : qAsConst(m_steps)) {
        if (m_rows.isEmpty())
            m_rows.append(QList<StepView *>());
        const QSize hint = tile->sizeHint();
        const int w = hint.width();
        h = hint.height();
        // A tile only offered a servo wraps as it would without the marker.
        const int tested = tile->hasInsertPoint() ? w - StepView::kPitch : w;
        if (tested > kWrapLimit - x) {
            // h is already the height of the tile that wraps, not of the row above, so the flow
            // counts on tiles of equal height.
            y += h + StepView::kMargin;
            m_rows.append(QList<StepView *>());
            x = StepView::kMargin;
        }
        m_rows.last().append(tile);
        tile->placeAt(QRect(x, y, w, h));
        x += w + StepView::kMargin;
    }
    m_container->resize(kContainerWidth, m_steps.isEmpty() ? 39 : y + h + StepView::kMargin);
}

// Finds the index in m_steps where a new tile belongs for a screen position: 0 above the first
// row, the list's size below the last, -1 when there is nothing laid out. Each row is measured by
// its first tile's top and bottom.
int ActionEditor::dropIndexAt(const QPoint &globalPos) const
{
    if (m_rows.isEmpty() || m_rows.first().isEmpty())
        return -1;
    if (globalPos.y() < globalRect(m_rows.first().first()).top())
        return 0;
    const QList<StepView *> &lastRow = m_rows.last();
    if (!lastRow.isEmpty() && globalPos.y() > globalRect(lastRow.last()).bottom())
        return m_steps.size();
    for (int r = 0; r < m_rows.size(); ++r) {
        const QList<StepView *> &row = m_rows.at(r);
        if (row.isEmpty())
            continue;
        const QRect first = globalRect(row.first());
        // Rows further up were already passed, so the pointer is in the gap above this row, and
        // the new tile goes before the row's first one.
        if (globalPos.y() < first.top())
            return m_steps.indexOf(row.first());
        if (globalPos.y() > first.bottom())
            continue;
        if (globalPos.x() < first.left())
            return m_steps.indexOf(row.first());
        if (globalPos.x() > globalRect(row.last()).right())
            return m_steps.indexOf(row.last()) + 1;
        // Picks the first tile that starts right of the pointer. With left edges at 10, 110 and
        // 210, x = 50 lies in the first tile and gives the second one's index, so the new tile
        // lands between them.
        for (StepView *tile : row)
            if (globalRect(tile).left() > globalPos.x())
                return m_steps.indexOf(tile);
        // Inside the row's last tile: the next row decides.
        for (int next = r + 1; next < m_rows.size(); ++next)
            if (!m_rows.at(next).isEmpty())
                return m_steps.indexOf(m_rows.at(next).first());
        return m_steps.size();
    }
    return m_steps.size();
}

// Null in the gaps between tiles; the placeholder counts as a tile while it is in m_steps.
StepView *ActionEditor::stepViewAt(const QPoint &globalPos) const
{
    for (StepView *tile : m_steps)
        if (globalRect(tile).contains(globalPos))
            return tile;
    return nullptr;
}

void ActionEditor::setCurrentStep(StepView *step)
{
    if (m_currentStep)
        m_currentStep->setHighlighted(false);
    m_currentStep = step;
    if (m_currentStep)
        m_currentStep->setHighlighted(true);
}

// Replaces the tile's angle with the one the robot reports and keeps its other values. Blocks for
// up to 1000 ms; a null tile or a closed link leaves everything as it is.
void ActionEditor::syncServeAngle(ServeView *tile)
{
    // The read may let events through: the tile can go meanwhile.
    QPointer<ServeView> serve = tile;
    if (!serve || !ActionChannel::instance()->isConnected())
        return;
    ActionModel::Serve_t value = serve->serve();
    float degrees = 0;
    // Only the answer of the servo asked for: a late or foreign reply must not move this one.
    if (!ActionChannel::instance()->readServeDegrees(value.Id, &degrees, 1000))
        return;
    if (!serve)
        return;
    value.Value = degrees;
    serve->setServe(value);
}

void ActionEditor::duplicateMessage(StepView *step, int serveId)
{
    step->showMessage(trText("k_serve") + QStringLiteral(" %1 ").arg(serveId) + trText("k_existed"));
}

// Events --------------------------------------------------------------------------------------

bool ActionEditor::event(QEvent *event)
{
    // 1117 lies in the range that Qt leaves to applications, which begins at QEvent::User (1000).
    if (event->type() == QEvent::Type(kRelayoutEvent)) {
        if (s_liveEditor)
            s_liveEditor->relayout();
        return true;
    }
    return QWidget::event(event);
}

void ActionEditor::onUpdateSizeTimeout()
{
    if (s_liveEditor)
        s_liveEditor->relayout();
}

void ActionEditor::onStepDataChanged()
{
    emit dataChanged();
}

void ActionEditor::mousePressEvent(QMouseEvent *event)
{
    // 1 is pressed, 2 is moved with a button down, 3 is released. The release tells a drag from a
    // click by it.
    m_mouseState = 1;
    event->accept();
}

void ActionEditor::mouseMoveEvent(QMouseEvent *event)
{
    if (m_mouseState == 1 && event->buttons() != Qt::NoButton) {
        if (m_model && m_model->pages.isEmpty())
            emit addPage(QString());
        m_mouseState = 2;
        // Looked up once per press, since the state is now 2. A drag that starts off the palette
        // leaves m_dragServe null, and its later moves do nothing.
        m_dragServe = m_palette->serveViewAt(m_palette->mapFrom(this, event->pos()));
        if (m_dragServe)
            m_dragWidget->showPixmap(m_dragServe->grab());
    }
    if (m_dragServe)
        dragMove(event->pos(), event->globalPos());
}

void ActionEditor::dragMove(const QPoint &pos, const QPoint &globalPos)
{
    m_dragWidget->moveTo(pos);
    m_dragWidget->raise();
    const ServeView *dragged = m_dragServe;
    const int id = dragged->serve().Id;

    bool accepted = false;
    for (StepView *tile : m_steps) {
        if (!globalRect(tile).contains(globalPos))
            continue;
        setCurrentStep(tile);
        // Withdraws the offer of the previous move, so that one tile at most shows the marker.
        // addServe with true only offers the servo; drop calls it with false to add it.
        if (m_insertTargetStep)
            m_insertTargetStep->removeInsertPoint();
        if (tile->addServe(m_dragServe, true)) {
            m_insertTargetStep = tile;
            // This changes the list the loop is walking, so the loop must be left right after it,
            // as the break does.
            if (tile != m_newStep)
                takeOutPlaceholder();
            accepted = true;
            break;
        }
        duplicateMessage(tile, id);
    }

    if (!accepted) {
        StepView *reference = nullptr;
        if (!m_steps.isEmpty()) {
            // The last real step: for A, B and the placeholder, the size is 3 and index 1 gives B.
            // With no real step it stays null and the placeholder is shown.
            reference = m_steps.last();
            if (reference == m_newStep)
                reference = m_steps.size() > 1 ? m_steps.at(m_steps.size() - 2) : nullptr;
        }
        bool showPlaceholder = true;
        if (reference) {
            // p is on the container's top edge, one tile width from its left. For a container at
            // (100, 200) and a tile of 300 by 150, p is (400, 200): the pointer at (350, 300)
            // hides the placeholder, while (500, 300) and (350, 351) show it.
            const QPoint p = m_container->mapToGlobal(QPoint(reference->width(), 0));
            if ((globalPos.x() <= p.x() || globalPos.y() <= p.y() - 10) && globalPos.y() <= p.y() + reference->height()) {
                takeOutPlaceholder();
                qDebug() << "m_newStep->hide ";
                // Only the marker goes; m_insertTargetStep keeps its value, which is why drop also
                // asks hasInsertPoint.
                if (m_insertTargetStep)
                    m_insertTargetStep->removeInsertPoint();
                showPlaceholder = false;
            }
        }
        if (showPlaceholder) {
            m_newStep->show();
            // Emptied and numbered only when it joins the list, as number 4 after 3 steps. While
            // it stays last, further moves merely renew its marker.
            if (m_steps.isEmpty() || m_steps.last() != m_newStep) {
                m_newStep->setStep(m_steps.size() + 1, emptyStep());
                m_steps.append(m_newStep);
            }
            if (m_insertTargetStep)
                m_insertTargetStep->removeInsertPoint();
            if (m_newStep->addServe(m_dragServe, true))
                m_insertTargetStep = m_newStep;
        }
    }
    postRelayout();
}

void ActionEditor::drop(const QPoint &globalPos)
{
    StepView *target = m_insertTargetStep;
    if (!target || !target->hasInsertPoint() || !m_dragServe)
        return;
    const ActionModel::Serve_t dragged = m_dragServe->serve();
    if (target == m_newStep) {
        // Releasing beside the placeholder cancels the drop; mouseReleaseEvent then takes the
        // placeholder out.
        if (!globalRect(m_newStep).contains(globalPos)) {
            if (m_currentStep == m_newStep)
                setCurrentStep(nullptr);
            return;
        }
        ActionModel::ActionStep_t step = emptyStep();
        m_newStep->getStep(step);
        // Set outright, so the new step holds exactly the dragged servo, whatever getStep
        // delivered from a tile that only had the offer.
        step.serves = {dragged};
        auto *tile = new StepView(m_container);
        tile->show();
        // The new tile takes over the placeholder's slot and number, so no other step has to move
        // or be renumbered.
        const int at = m_steps.indexOf(m_newStep);
        if (at >= 0)
            m_steps[at] = tile;
        else
            m_steps.append(tile);
        m_newStep->removeInsertPoint();
        m_newStep->hide();
        m_insertTargetStep = tile;
        tile->setStep(m_newStep->number(), step);
        connectStep(tile);
        emit dataChanged();
        setCurrentStep(tile);
        syncServeAngle(tile->serveViewById(dragged.Id));
        qDebug() << "new StepView ";
        return;
    }
    target->addServe(m_dragServe, false);
    emit dataChanged();
    syncServeAngle(target->serveViewById(dragged.Id));
    qDebug() << "m_insertTargetStep->addServe ";
}

void ActionEditor::mouseReleaseEvent(QMouseEvent *event)
{
    m_selectedServe = nullptr;
    const QPoint globalPos = event->globalPos();
    if (m_mouseState == 2) {
        drop(globalPos);
    } else if (StepView *tile = stepViewAt(globalPos)) {
        setCurrentStep(tile);
        m_selectedServe = tile->serveViewAt(globalPos);
        // A click on a tile beside its servos sends the whole step to the robot and blocks until
        // the reply or the time-out. A click on a servo only selects it.
        if (!m_selectedServe && ActionChannel::instance()->isConnected()) {
            ActionModel::ActionStep_t step = emptyStep();
            tile->getStep(step);
            ActionChannel::instance()->sendStep(step);
        }
    }
    m_mouseState = 3;
    // Has to follow drop, which looks up the placeholder's slot in m_steps. m_dragServe is
    // likewise cleared only after drop has used it.
    takeOutPlaceholder();
    // The placeholder is never a step of its own: it must not stay the highlighted one.
    if (m_currentStep == m_newStep)
        setCurrentStep(nullptr);
    // Keeps a step highlighted whenever there is one, so a double click on the palette has a
    // target.
    if (!m_currentStep && !m_steps.isEmpty())
        setCurrentStep(m_steps.last());
    postRelayout();
    m_dragServe = nullptr;
    m_dragWidget->hide();
}

// Adds the palette's servo to the highlighted step without a drag. Unlike a drop, it does not read
// the angle from the robot.
void ActionEditor::mouseDoubleClickEvent(QMouseEvent *event)
{
    ServeView *serve = m_palette->serveViewAt(m_palette->mapFrom(this, event->pos()));
    if (!serve || !m_currentStep || m_currentStep == m_newStep)
        return;
    if (m_currentStep->addServe(serve, false)) {
        postRelayout();
        // A change of the page like a drop: the project must know it.
        emit dataChanged();
    } else {
        duplicateMessage(m_currentStep, serve->serve().Id);
    }
}

void ActionEditor::wheelEvent(QWheelEvent *event)
{
    QWidget::wheelEvent(event);
    qDebug() << "ActionEditor::wheelEvent";
}

void ActionEditor::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    relayout();
}

// Context menu --------------------------------------------------------------------------------

void ActionEditor::contextMenuSlot(QPoint p)
{
    qDebug() << "contextMenuSlot ";
    if (m_model && m_model->pages.isEmpty())
        emit addPage(QString());
    // For a scroll area, Qt gives this position in viewport coordinates, hence the mapping through
    // the viewport.
    m_menuPos = m_scrollArea->viewport()->mapToGlobal(p);
    m_menuStep = stepViewAt(m_menuPos);
    setCurrentStep(m_menuStep);
    // The servo under the pointer decides between deleting the servo and the step, also
    // where the menu opens on the press, before any release has picked the servo.
    m_selectedServe = m_menuStep ? m_menuStep->serveViewAt(m_menuPos) : nullptr;

    m_delServeAction->setVisible(m_menuStep && m_selectedServe);
    m_delStepAction->setVisible(m_menuStep && !m_selectedServe);
    m_insertAction->setVisible(true);
    m_copyAction->setVisible(m_menuStep != nullptr);
    m_pasteAction->setVisible(!m_clipboard.serves.isEmpty());
    // Blocks until the menu closes, and the chosen slot works from m_menuStep, m_menuPos and the
    // current step, so these must be set before.
    m_menu->exec(m_menuPos);
}

void ActionEditor::onInsert(bool)
{
    ActionModel::ActionStep_t step = emptyStep();
    ActionModel::Serve_t serve;
    serve.Id = 1;
    serve.Value = 0;
    serve.enabled = true;
    step.serves = {serve};
    // Over a tile the new step goes in front of it: on the third tile the index is 2, so the new
    // step becomes number 3 and the old one 4. Elsewhere the menu position decides.
    if (!m_menuStep)
        insertStepView(dropIndexAt(m_menuPos), step);
    else if (m_currentStep)
        insertStepView(m_steps.indexOf(m_currentStep), step);
}

void ActionEditor::onCopy(bool)
{
    if (!m_currentStep)
        return;
    m_currentStep->getStep(m_clipboard);
    // The wait time is not copied along: a pasted step starts with 0.
    m_clipboard.waittime = 0;
}

void ActionEditor::onPaste(bool)
{
    if (m_clipboard.serves.isEmpty())
        return;
    // Same placing as in onInsert. The clipboard is kept, so one copy can be pasted repeatedly.
    if (m_menuStep) {
        if (m_currentStep)
            insertStepView(m_steps.indexOf(m_currentStep), m_clipboard);
    } else {
        insertStepView(dropIndexAt(m_menuPos), m_clipboard);
    }
}

void ActionEditor::onDelStep(bool)
{
    // Kept in a local because the next call clears m_currentStep, and it takes the highlight off
    // while the tile still exists.
    StepView *step = m_currentStep;
    if (!step)
        return;
    setCurrentStep(nullptr);
    removeStepView(step);
    emit dataChanged();
}

void ActionEditor::onDelServe(bool)
{
    StepView *step = m_currentStep;
    ServeView *serve = m_selectedServe;
    if (!step || !serve || !step->deleteServeView(serve))
        return;
    m_selectedServe = nullptr;
    postRelayout();
    emit dataChanged();
    // A step that has lost its last servo is removed as a whole.
    if (step->serveViews().isEmpty()) {
        setCurrentStep(nullptr);
        removeStepView(step);
    }
}

} // namespace actions
