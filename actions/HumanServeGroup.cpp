/*
 * Lays out a pane with the robot's picture in the middle and a column of value editors on either
 * side, joined to it by coloured guide lines. A resize drives the layout: it fits the picture,
 * scales the line table to it, moves crowded line starts apart and puts the editors at those
 * starts. Painting then draws from the stored rectangle and lines. Angles entered by the user
 * travel from an editor through an internal signal to the base class's signal, while values shown
 * from a step or from the robot are kept off that path.
 */
#include "actions/HumanServeGroup.h"

#include "actions/PositionConversion.h"
#include "actions/ServeEdit.h"

#include <QPainter>
#include <QResizeEvent>

namespace {

constexpr int kSideCount = 9;
constexpr int kMargin = 80;  // in total, around the figure
constexpr double kDesignWidth = 800.0;
constexpr double kDesignHeight = 500.0;
// 50 for the editor and 4 of space: line starts lie at least 54 pixels apart.
constexpr int kGap = HumanServeGroup::kEditorHeight + 4;
constexpr int kSpreadPivot = 3;  // lines above it are pushed up, the others down
constexpr int kDotRadius = 4;

const QColor kHead(252, 107, 18);
const QColor kArms(146, 213, 11);
const QColor kLegs(1, 160, 226);

// The left lines in design units; the right ones mirror them (x -> 800 - x, id - 1).
struct LineDef
{
    int serveId;
    const QColor *color;
    // Points in use; entries past it stay at (0, 0) and must not be drawn.
    int count;
    QPoint points[4];
};
// Rows go from top to bottom, not by servo number: the spreading compares neighbouring rows, and
// the row number also picks the editor.
const LineDef kLeftLines[kSideCount] = {
    {18, &kHead, 3, {{374, 33}, {400, 33}, {400, 68}}},
    {12, &kArms, 4, {{202, 74}, {346, 74}, {356, 84}, {356, 170}}},
    {14, &kArms, 4, {{202, 117}, {289, 117}, {294, 122}, {294, 170}}},
    {16, &kArms, 4, {{202, 220}, {229, 220}, {234, 215}, {234, 170}}},
    {10, &kLegs, 3, {{202, 260}, {305, 260}, {356, 225}}},
    {8, &kLegs, 2, {{202, 302}, {356, 302}}},
    {6, &kLegs, 2, {{202, 353}, {356, 353}}},
    {4, &kLegs, 2, {{202, 404}, {356, 404}}},
    {2, &kLegs, 2, {{202, 470}, {356, 470}}},
};

} // namespace

HumanServeGroup::HumanServeGroup(QWidget *parent) : ServeGroupBase(parent)
{
    setObjectName(QStringLiteral("HumanServeGroup"));
    setStyleSheet(QStringLiteral("QFrame#HumanServeGroup{background-color: rgb(255, 255, 255);border-radius: 8px;}"));
    m_figure.load(QStringLiteral(":/action/action-human.png"));
    createServeEdits();
}

// Ids, colours and places are given later, in placeServeEdits; index i is the same row in both
// editor lists and both line lists.
void HumanServeGroup::createServeEdits()
{
    relay(true);
    for (int i = 0; i < kSideCount; ++i) {
        for (QList<ServeEdit *> *side : {&m_leftEditors, &m_rightEditors}) {
            auto *edit = new ServeEdit(this);
            connect(edit, &ServeEdit::motorValueChange, this, &HumanServeGroup::internalMotorValueChange);
            connect(edit, &ServeEdit::undo, this, &ServeGroupBase::undo);
            connect(edit, &ServeEdit::redo, this, &ServeGroupBase::redo);
            side->append(edit);
        }
    }
}

// The editors' reports reach the editor only through this relay, which is cut while the pane
// shows values that came from the editor or the robot.
void HumanServeGroup::relay(bool on)
{
    // UniqueConnection keeps a repeated relay(true) from delivering one change twice.
    if (on)
        connect(this, &HumanServeGroup::internalMotorValueChange, this, &ServeGroupBase::motorValueChange,
                Qt::UniqueConnection);
    else
        disconnect(this, &HumanServeGroup::internalMotorValueChange, this, &ServeGroupBase::motorValueChange);
}

QPoint HumanServeGroup::designPoint(int x, int y) const
{
    // With the figure 400 pixels wide, x = 202 lies 101 pixels from its left edge; fractions are
    // cut off.
    return QPoint(m_figureRect.left() + int(m_figureRect.width() * x / kDesignWidth),
                  m_figureRect.top() + int(m_figureRect.height() * y / kDesignHeight));
}

void HumanServeGroup::resizeEvent(QResizeEvent *event)
{
    ServeGroupBase::resizeEvent(event);
    // Without a picture or an area the ratios below could divide by zero, so the former layout
    // stays.
    if (m_figure.isNull() || width() <= 0 || height() <= 0)
        return;
    const int pw = m_figure.width();
    const int ph = m_figure.height();
    int fw = 0;
    int fh = 0;
    // The tighter dimension gives up the margin and the other follows the picture's ratio. For an
    // 800 x 500 picture in an 880 x 700 pane, 1.26 < 1.6, so the figure is 800 x 500 at (40, 100).
    if (double(width()) / height() < double(pw) / ph) {
        fw = width() - kMargin;
        fh = int(double(fw * ph) / pw);
    } else {
        fh = height() - kMargin;
        fw = int(double(fh * pw) / ph);
    }
    m_figureRect = QRect(int((width() - fw) * 0.5), int((height() - fh) * 0.5), fw, fh);
    // The lines need the new m_figureRect, and the editors need the lines already spread.
    buildServeLines();
    placeServeEdits();
}

void HumanServeGroup::buildServeLines()
{
    m_leftLines.clear();
    m_rightLines.clear();
    for (bool mirrored : {false, true}) {
        for (const LineDef &def : kLeftLines) {
            ServeLine_t line;
            line.color = *def.color;
            line.serveId = mirrored ? def.serveId - 1 : def.serveId;
            for (int p = 1; p < def.count; ++p) {
                const QPoint a = def.points[p - 1];
                const QPoint b = def.points[p];
                // 202 on the left becomes 598 on the right, as servo 18 becomes 17.
                const int ax = mirrored ? int(kDesignWidth) - a.x() : a.x();
                const int bx = mirrored ? int(kDesignWidth) - b.x() : b.x();
                line.lines.append(QLine(designPoint(ax, a.y()), designPoint(bx, b.y())));
            }
            (mirrored ? m_rightLines : m_leftLines).append(line);
        }
    }
    spreadServeLines();
}

void HumanServeGroup::spreadServeLines()
{
    // Mirroring leaves the heights alone, so the left side's values do for both.
    QVector<int> y(m_leftLines.size());
    for (int i = 0; i < m_leftLines.size(); ++i)
        y[i] = m_leftLines.at(i).lines.first().y1();
    // Worked from the pivot outwards, so that a push carries on to the next row. At design size
    // with the top at 0, row 3 stays at 220 and 117 is far enough away, but 74 becomes 63 and 33
    // becomes 9. Downwards, 260, 302, 353, 404 and 470 become 274, 328, 382, 436 and 490.
    for (int i = kSpreadPivot - 1; i >= 0; --i) {
        if (y[i + 1] - y[i] < kGap)
            y[i] = y[i + 1] - kGap;
    }
    for (int i = kSpreadPivot + 1; i < y.size(); ++i) {
        if (y[i] - y[i - 1] < kGap)
            y[i] = y[i - 1] + kGap;
    }
    for (int i = 0; i < y.size(); ++i) {
        for (QList<ServeLine_t> *side : {&m_leftLines, &m_rightLines}) {
            // Just the outer end moves: the first segment may slant, but the servo's spot stays
            // put.
            QLine &first = (*side)[i].lines.first();
            first.setP1(QPoint(first.x1(), y[i]));
        }
    }
}

void HumanServeGroup::placeServeEdits()
{
    // The value methods find their editors through this map, which is empty until the first
    // layout.
    m_editors.clear();
    for (bool right : {false, true}) {
        const QList<ServeLine_t> &lines = right ? m_rightLines : m_leftLines;
        const QList<ServeEdit *> &editors = right ? m_rightEditors : m_leftEditors;
        for (int i = 0; i < lines.size() && i < editors.size(); ++i) {
            const ServeLine_t &line = lines.at(i);
            ServeEdit *edit = editors.at(i);
            edit->setMotorId(line.serveId);
            m_editors.insert(line.serveId, edit);
            edit->setColor(line.color);
            const QPoint attach = line.lines.first().p1();
            // A left editor ends where its line starts and a right one begins there; 25 is half
            // the editor's height.
            const int x = right ? attach.x() : attach.x() - kEditorWidth;
            edit->setGeometry(x, int(attach.y() - 25.0), kEditorWidth, kEditorHeight);
        }
    }
}

void HumanServeGroup::paintEvent(QPaintEvent *event)
{
    ServeGroupBase::paintEvent(event);
    // No lines means no layout yet, so m_figureRect is not usable.
    if (m_leftLines.isEmpty())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    painter.drawPixmap(m_figureRect, m_figure);
    drawServeLines(painter);
}

void HumanServeGroup::drawServeLines(QPainter &painter)
{
    painter.save();
    for (const QList<ServeLine_t> *side : {&m_leftLines, &m_rightLines}) {
        for (const ServeLine_t &line : *side) {
            painter.setPen(QPen(line.color, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            painter.setBrush(QBrush(line.color, Qt::SolidPattern));
            painter.drawLines(line.lines);
            painter.drawEllipse(QPointF(line.lines.last().p2()), kDotRadius, kDotRadius);
        }
    }
    painter.restore();
}

// Servos the step does not name keep their angle and enabled state; ids without an editor are
// passed over.
void HumanServeGroup::showStep(actions::ActionModel::ActionStep_t &step)
{
    relay(false);
    for (const actions::Serve_t &s : qAsConst(step.serves)) {
        ServeEdit *edit = m_editors.value(s.Id);
        if (!edit)
            continue;
        edit->setAngle(s.Value);
        edit->setEnabled(s.enabled);
    }
    relay(true);
}

// The relay stays on here, so an editor whose value changes to 0 reports it.
void HumanServeGroup::clearServes()
{
    for (ServeEdit *edit : qAsConst(m_editors))
        edit->setAngle(0);
}

void HumanServeGroup::showRealValues(actions::ServeAngle_t positions)
{
    relay(false);
    for (auto it = m_editors.cbegin(); it != m_editors.cend(); ++it) {
        if (!positions.contains(it.key()))
            continue;
        const PositionAngle angle = positionToDegree(positions.value(it.key()));
        it.value()->setRealValue(angle.degrees, angle.error);
        it.value()->setEnabled(true);
    }
    relay(true);
}

void HumanServeGroup::setCommandsEnabled(bool on)
{
    // Qt hands the disabled state down to the editors, which then show grey frames. Enabling the
    // pane again leaves those disabled by a step as they are.
    setEnabled(on);
}
