#pragma once
// The servo enable panel of the humanoid editor: one check box per servo, grouped by body
// part, each group with a check box of its own that switches its whole group.

#include <QList>
#include <QMap>
#include <QString>
#include <QWidget>

class QCheckBox;
class QGroupBox;
class QVBoxLayout;

struct EnableGroup_t
{
    QString name;
    QList<int> ids;
};

class ServeEnableWidget : public QWidget
{
    Q_OBJECT
public:
    explicit ServeEnableWidget(QWidget *parent = nullptr);

    // Servo boxes only; the group boxes keep their state; nothing is emitted.
    void uncheckAll();
    // servo id -> enabled; nothing is emitted.
    void setChecks(const QMap<int, bool> &enables);

    QCheckBox *servoBox(int id) const { return m_serveChecks.value(id); }
    const QList<QCheckBox *> &groupBoxes() const { return m_groupOrder; }
    QWidget *rootPanel() const { return m_rootPanel; }

signals:
    // motor: the servo id (1 … 18).
    void motorEnableChange(int motor, bool enabled);

private slots:
    void onServeGroupBoxClicked(bool checked);
    void onServeGroupBoxClicked();
    void onCheckBoxClicked(bool checked);
    void onCheckBoxClicked();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void buildGroups(const QList<EnableGroup_t> &groups);
    void updateGroupChecks();

    QGroupBox *m_rootGroupBox;
    QVBoxLayout *m_rootLayout;
    QWidget *m_rootPanel;
    QMap<int, QCheckBox *> m_serveChecks;
    QMap<QCheckBox *, QList<QCheckBox *>> m_groups;
    QList<QCheckBox *> m_groupOrder;
};
