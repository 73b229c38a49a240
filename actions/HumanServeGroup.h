#pragma once
// The servo pane of the humanoid (controller type 20): the robot figure with one value editor
// per servo, nine on each side, each tied to its servo's spot by a guide line in the colour of
// its body group (head orange, arms green, legs blue). Servos 1 to 18 have editors.

#include "actions/ServeGroupBase.h"

#include <QColor>
#include <QLine>
#include <QMap>
#include <QPixmap>
#include <QRect>
#include <QVector>

class QPainter;
class ServeEdit;

struct ServeLine_t
{
    // The first point is where the editor attaches, the last end point the servo's spot.
    QVector<QLine> lines;
    QColor color;
    int serveId = 0;
};

class HumanServeGroup : public ServeGroupBase
{
    Q_OBJECT
public:
    static constexpr int kEditorWidth = 160;
    static constexpr int kEditorHeight = 50;

    explicit HumanServeGroup(QWidget *parent = nullptr);

    void showStep(actions::ActionModel::ActionStep_t &step) override;
    void clearServes() override;
    void showRealValues(actions::ServeAngle_t positions) override;
    void setCommandsEnabled(bool on) override;

    QRect figureRect() const { return m_figureRect; }
    const QList<ServeLine_t> &leftLines() const { return m_leftLines; }
    const QList<ServeLine_t> &rightLines() const { return m_rightLines; }
    ServeEdit *editorOf(int serveId) const { return m_editors.value(serveId); }
    const QList<ServeEdit *> &leftEditors() const { return m_leftEditors; }
    const QList<ServeEdit *> &rightEditors() const { return m_rightEditors; }

signals:
    void internalMotorValueChange(int motor, double angleVal);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void createServeEdits();
    void buildServeLines();
    void spreadServeLines();
    void placeServeEdits();
    void drawServeLines(QPainter &painter);
    QPoint designPoint(int x, int y) const;
    void relay(bool on);

    QPixmap m_figure;
    QRect m_figureRect;
    QList<ServeEdit *> m_leftEditors;
    QList<ServeEdit *> m_rightEditors;
    QMap<int, ServeEdit *> m_editors;
    QList<ServeLine_t> m_leftLines;
    QList<ServeLine_t> m_rightLines;
};
