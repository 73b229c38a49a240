/*
 * Shows one step as a row of servo tiles with a number and a duration field, and turns edits back
 * into step data. m_elements is the row from left to right and may also hold the insertion marker,
 * which takes up a place like a tile while a servo is being dragged in. setStep() fills the row,
 * addServe() and deleteServeView() change it, and getStep() reads it back. None of these positions
 * the tiles: that happens in resizeEvent(), which placeAt() brings about. Edits by the user are
 * announced through dataChanged().
 */
#include "actions/StepView.h"

#include "actions/ServeView.h"
#include "actions/StepMessageView.h"

#include <QCoreApplication>
#include <QDebug>
#include <QLabel>
#include <QLineEdit>
#include <QResizeEvent>

namespace actions {

StepView::StepView(QWidget *parent) : QWidget(parent)
{
    // Made first so that it lies beneath the children created later.
    m_background = new QLabel(this);
    updateStyle();

    m_numberLabel = new QLabel(this);
    m_numberLabel->setGeometry(2, 2, 30, 20);
    m_numberLabel->setAlignment(Qt::AlignCenter);
    m_numberLabel->setStyleSheet(
        QStringLiteral("color:rgb(0,173,204); background-color: rgb(229,250,255); border-radius:10px;"));

    m_timeEdit = new QLineEdit(this);
    m_timeEdit->setObjectName(QStringLiteral("StepView_time"));
    m_timeEdit->setStyleSheet(QStringLiteral(
        "QLineEdit#StepView_time{color:rgb(255,255,255); background-color:rgb(128,128,128); border-radius:4px;}"));
    m_timeEdit->setAlignment(Qt::AlignCenter);
    // Up to four digits, the first not a zero, followed by a fixed "ms".
    m_timeEdit->setInputMask(QStringLiteral("d000ms"));
    m_timeEdit->setText(QStringLiteral("500ms"));
    connect(m_timeEdit, &QLineEdit::editingFinished, this, &StepView::onTimeEditingFinished);

    m_insertPoint = new QLabel(this);
    m_insertPoint->setObjectName(QStringLiteral("StepView_insertPoint"));
    m_insertPoint->hide();
}

StepView::~StepView()
{
    // The shared notice would otherwise go with this tile.
    StepMessageView *message = StepMessageView::existing();
    // existing() is used so that destroying a tile does not create the notice just to check it.
    if (message && message->parentWidget() == this) {
        message->hide();
        message->setParent(nullptr);
    }
}

void StepView::showDuration(int duration)
{
    m_duration = duration;
    m_timeEdit->setText(QStringLiteral("%1ms").arg(duration));
    // Read back from the field because the mask may have cut the text: 12000 does not fit four
    // digits. While the field still shows this text, durationFromField() returns the exact
    // m_duration instead.
    m_shownTime = m_timeEdit->text();
}

int StepView::durationFromField() const
{
    const QString text = m_timeEdit->text();
    if (text == m_shownTime)
        return m_duration;
    // Drops the "ms": "750ms" gives 750, and a field without digits gives 0.
    return text.left(text.size() - 2).toInt();
}

ServeView *StepView::makeServeView(const ActionModel::Serve_t &value)
{
    auto *serve = new ServeView(this);
    serve->setServe(value);
    // A child added to a parent that is already visible stays hidden until it is shown.
    serve->show();
    connect(serve, &ServeView::rotateChanged, this, &StepView::onServeRotateChanged);
    return serve;
}

void StepView::setStep(int number, const ActionModel::ActionStep_t &step)
{
    setNumber(number);
    showDuration(step.duration);
    m_waittime = step.waittime;
    // Must come before qDeleteAll(): the marker may be in the list, and it has to outlive the
    // tiles.
    removeInsertPoint();
    qDeleteAll(m_elements);
    m_elements.clear();
    for (const ActionModel::Serve_t &value : step.serves)
        m_elements.append(makeServeView(value));
    update();
}

// Writes the duration and the servos only; other fields of the step stay as the caller passed
// them.
void StepView::getStep(ActionModel::ActionStep_t &step) const
{
    step.duration = durationFromField();
    step.serves.clear();
    for (ServeView *serve : serveViews())
        step.serves.append(serve->serve());
}

QList<ServeView *> StepView::serveViews() const
{
    QList<ServeView *> out;
    // Whatever is not the marker was put in by makeServeView(), which is what makes the cast
    // valid.
    for (QWidget *element : m_elements)
        if (element != m_insertPoint)
            out.append(static_cast<ServeView *>(element));
    return out;
}

// Places a servo in id order and returns false if its id is already there. With ids 2, 5, 9 a new
// 7 goes to index 2, and a new 5 is refused. The tile passed in is only read; the row gets its own
// copy, or just the marker when tentative.
bool StepView::addServe(ServeView *serve, bool tentative)
{
    // With the marker gone the row holds nothing but tiles, which the casts below rely on. A
    // refused servo therefore also leaves no marker behind.
    removeInsertPoint();
    const int id = serve->serve().Id;
    int at = m_elements.size();
    for (int i = 0; i < m_elements.size(); ++i) {
        const int other = static_cast<ServeView *>(m_elements.at(i))->serve().Id;
        if (other == id)
            return false;
        if (other > id) {
            at = i;
            break;
        }
    }
    // Ids after the insertion point may still repeat the new one (a step loaded unsorted).
    for (int i = at; i < m_elements.size(); ++i)
        if (static_cast<ServeView *>(m_elements.at(i))->serve().Id == id)
            return false;
    if (tentative) {
        m_elements.insert(at, m_insertPoint);
        m_insertPoint->show();
    } else {
        createServeView(at, serve->serve());
    }
    return true;
}

ServeView *StepView::createServeView(int index, const ActionModel::Serve_t &value)
{
    ServeView *serve = makeServeView(value);
    // An index equal to the size is normal: addServe() passes it for the highest id.
    if (index < 0 || index >= m_elements.size())
        m_elements.append(serve);
    else
        m_elements.insert(index, serve);
    return serve;
}

bool StepView::deleteServeView(ServeView *serve)
{
    // removeOne() is tested last, so the row changes only for a tile that belongs to it. After a
    // true result the caller's pointer is dead.
    if (!serve || serve == static_cast<QWidget *>(m_insertPoint) || !m_elements.removeOne(serve))
        return false;
    delete serve;
    return true;
}

// Harmless when no marker is in the row.
void StepView::removeInsertPoint()
{
    m_elements.removeOne(m_insertPoint);
    m_insertPoint->hide();
}

bool StepView::hasInsertPoint() const
{
    return m_elements.contains(m_insertPoint);
}

ServeView *StepView::serveViewAt(const QPoint &globalPos) const
{
    for (ServeView *serve : serveViews())
        if (QRect(serve->mapToGlobal(QPoint(0, 0)), serve->size()).contains(globalPos))
            return serve;
    return nullptr;
}

ServeView *StepView::serveViewById(int id) const
{
    for (ServeView *serve : serveViews())
        if (serve->serve().Id == id)
            return serve;
    return nullptr;
}

void StepView::onServeRotateChanged(int)
{
    // The signal carries only an angle, so the tile and its id are found through sender().
    auto *serve = qobject_cast<ServeView *>(sender());
    if (!serve)
        return;
    qInfo() << Q_FUNC_INFO;
    emit serveRotateChanged(serve->serve().Id, serve->lastAngle());
    emit dataChanged();
}

void StepView::onTimeEditingFinished()
{
    const int duration = durationFromField();
    if (duration == m_duration)
        return;
    m_duration = duration;
    // Has to change together with m_duration. If it stayed at "500ms" after an edit to 750, typing
    // 500 again would match it and be read as 750.
    m_shownTime = m_timeEdit->text();
    emit dataChanged();
}

void StepView::setHighlighted(bool highlighted)
{
    m_highlighted = highlighted;
    updateStyle();
}

void StepView::setPlaying(bool playing)
{
    m_playing = playing;
    updateStyle();
}

void StepView::setNumber(int number)
{
    m_number = number;
    m_numberLabel->setText(QStringLiteral("%1").arg(number));
}

// Builds the whole sheet from both flags, so a step can be highlighted and playing at once and
// clearing one leaves the other.
void StepView::updateStyle()
{
    QString sheet = QStringLiteral("border-radius:12px;");
    sheet += m_highlighted ? QStringLiteral("background-color: rgb(240, 251, 252);")
                           : QStringLiteral("background-color: rgb(255, 255, 255);");
    if (m_playing)
        sheet += QStringLiteral("border-style: solid; border-width: 2px; border-color:rgb(255,115,25);");
    m_background->setStyleSheet(sheet);
    m_background->update();
}

void StepView::showMessage(const QString &text)
{
    StepMessageView::instance()->showMessage(text, this);
}

// Setting an unchanged size sends no resize event either, so the posted one also lays out a row
// whose tiles have changed. It runs once control is back in the event loop.
void StepView::placeAt(const QRect &rect)
{
    const QSize old = size();
    setGeometry(rect);
    // A hidden tile gets no resize event of its own until it is shown.
    QCoreApplication::postEvent(this, new QResizeEvent(rect.size(), old));
}

QSize StepView::sizeHint() const
{
    // The marker counts as a tile here, so the step widens while a servo hovers over it.
    return QSize(kMargin + kPitch * m_elements.size(), kHeight);
}

void StepView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    m_background->setGeometry(rect());
    // The place in the list alone decides the position, so inserting the marker shifts the later
    // tiles right by one pitch.
    for (int i = 0; i < m_elements.size(); ++i)
        m_elements.at(i)->setGeometry(kMargin + kPitch * i, kMargin, ServeView::kWidth, ServeView::kHeight);
    m_timeEdit->setGeometry(int((width() - 76) * 0.5), height() - 25, 76, 20);
}

} // namespace actions
