/*
 * Shows eighteen servo check boxes in five body groups, each group under a box that switches all
 * its members. The constructor turns a constant table into groups, and buildGroups makes the
 * widgets and fills the id-to-box and group-to-members maps that the other methods work from. User
 * clicks go out through motorEnableChange. States set by code stay silent, because the slots
 * listen to clicked, which setChecked does not emit.
 */
#include "actions/ServeEnableWidget.h"

#include "app/core/TRText.h"
#include "common/widgets/FlowLayout.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QScrollArea>
#include <QVariant>
#include <QVBoxLayout>

namespace {

// The body groups, in the order shown. The "left" keys hold the even ids: they sit on the
// viewer's left of the figure and are the robot's right side.
struct GroupDef
{
    const char *key;
    // Number of ids in use. Shorter groups leave zeros at the end of ids, so a loop must stop here
    // and not at the array's size.
    int count;
    int ids[5];
};
const GroupDef kGroups[] = {
    {"k_head", 2, {18, 17}},
    {"k_left_arm", 3, {16, 14, 12}},
    {"k_right_arm", 3, {15, 13, 11}},
    {"k_left_leg", 5, {10, 8, 6, 4, 2}},
    {"k_right_leg", 5, {9, 7, 5, 3, 1}},
};

// The head servos are held by the robot itself.
bool fixedServo(int id) { return id == 17 || id == 18; }

} // namespace

ServeEnableWidget::ServeEnableWidget(QWidget *parent) : QWidget(parent)
{
    auto *outer = new QHBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    m_rootGroupBox = new QGroupBox(TRText::instance()->text(QStringLiteral("k_serve_enable_setting")), this);
    m_rootGroupBox->setObjectName(QStringLiteral("rootGroupBox"));
    m_rootGroupBox->setStyleSheet(QStringLiteral(
        "QGroupBox#rootGroupBox{\nbackground-color: rgb(255, 255, 255);\nborder: 2px;\nborder-radius: 8px;\n"
        "font: 16px;\nmargin-top: 1ex; \n}\nQGroupBox::title {\n    top: 10px;\n}"));
    outer->addWidget(m_rootGroupBox);

    auto *boxLayout = new QVBoxLayout(m_rootGroupBox);
    boxLayout->setContentsMargins(0, 0, 0, 0);
    boxLayout->addSpacing(40);
    auto *scroll = new QScrollArea(m_rootGroupBox);
    scroll->setObjectName(QStringLiteral("ServeEnableWidget_scrolllArea"));
    scroll->setStyleSheet(QStringLiteral("QScrollArea#ServeEnableWidget_scrolllArea{border:none;}"));
    scroll->viewport()->setObjectName(QStringLiteral("ServeEnableWidget_scrolllArea_vp"));
    scroll->viewport()->setStyleSheet(QStringLiteral("QWidget#ServeEnableWidget_scrolllArea_vp{border: none;}"));
    boxLayout->addWidget(scroll);

    m_rootPanel = new QWidget;
    m_rootPanel->setObjectName(QStringLiteral("ServeEnableWidget_m_rootPanel"));
    m_rootPanel->setStyleSheet(QStringLiteral("QWidget#ServeEnableWidget_m_rootPanel{border: none;}"));
    m_rootPanel->setMinimumHeight(345);
    m_rootLayout = new QVBoxLayout(m_rootPanel);
    scroll->setWidget(m_rootPanel);

    QList<EnableGroup_t> groups;
    for (const GroupDef &def : kGroups) {
        EnableGroup_t g;
        g.name = TRText::instance()->text(QLatin1String(def.key));
        for (int i = 0; i < def.count; ++i)
            g.ids << def.ids[i];
        groups << g;
    }
    buildGroups(groups);
}

// Each group becomes a panel with its group box above a flow of servo boxes. The servo id travels
// with its check box as the "data" property, which the click slots read back from sender().
void ServeEnableWidget::buildGroups(const QList<EnableGroup_t> &groups)
{
    for (const EnableGroup_t &group : groups) {
        auto *panel = new QWidget(m_rootPanel);
        auto *panelLayout = new QVBoxLayout(panel);
        panelLayout->setContentsMargins(4, 4, 4, 4);
        auto *groupCheck = new QCheckBox(group.name, panel);
        panelLayout->addWidget(groupCheck, 0, Qt::AlignLeft | Qt::AlignTop);
        connect(groupCheck, &QCheckBox::clicked, this,
                QOverload<bool>::of(&ServeEnableWidget::onServeGroupBoxClicked));
        auto *box = new QGroupBox(panel);
        auto *flow = new FlowLayout(box, -1, -1, -1);
        QList<QCheckBox *> members;
        bool holdsFixed = false;
        for (int id : group.ids) {
            auto *check = new QCheckBox(QString::asprintf("%02d", id), box);
            check->setProperty("data", id);
            connect(check, &QCheckBox::clicked, this, QOverload<bool>::of(&ServeEnableWidget::onCheckBoxClicked));
            flow->addWidget(check);
            m_serveChecks.insert(id, check);
            members << check;
            if (fixedServo(id)) {
                check->setEnabled(false);
                holdsFixed = true;
            }
        }
        // One fixed servo blocks the whole group box, since a group click would otherwise switch
        // that servo too. Code can still change the disabled boxes, as setChecks does.
        if (holdsFixed)
            groupCheck->setEnabled(false);
        panelLayout->addWidget(box, 10);
        m_rootLayout->addWidget(panel);
        m_groups.insert(groupCheck, members);
        // m_groups is sorted by pointer, so this list is what keeps the groups in the order shown.
        m_groupOrder << groupCheck;
    }
}

// A group box is checked when all its members are: with 16 and 14 on and 12 off, the left arm's
// box is off. Setting it emits no clicked, so the members are not switched in return.
void ServeEnableWidget::updateGroupChecks()
{
    for (auto it = m_groups.cbegin(); it != m_groups.cend(); ++it) {
        bool all = true;
        for (QCheckBox *c : it.value())
            all = all && c->isChecked();
        it.key()->setChecked(all);
    }
}

void ServeEnableWidget::onCheckBoxClicked(bool checked)
{
    updateGroupChecks();
    if (sender())
        emit motorEnableChange(sender()->property("data").toInt(), checked);
}

void ServeEnableWidget::onCheckBoxClicked()
{
    if (auto *box = qobject_cast<QCheckBox *>(sender()))
        onCheckBoxClicked(box->isChecked());
}

// Reports each member in table order, also one that already had the new state. The signal must be
// sent here because setChecked does not trigger the members' own click slot.
void ServeEnableWidget::onServeGroupBoxClicked(bool checked)
{
    auto *groupCheck = qobject_cast<QCheckBox *>(sender());
    if (!m_groups.contains(groupCheck))
        return;
    for (QCheckBox *c : m_groups.value(groupCheck)) {
        c->setChecked(checked);
        emit motorEnableChange(c->property("data").toInt(), checked);
    }
}

void ServeEnableWidget::onServeGroupBoxClicked()
{
    if (auto *box = qobject_cast<QCheckBox *>(sender()))
        onServeGroupBoxClicked(box->isChecked());
}

void ServeEnableWidget::uncheckAll()
{
    for (QCheckBox *c : qAsConst(m_serveChecks))
        c->setChecked(false);
}

// Ids without a box are skipped, and boxes without an entry keep their state: {3: true, 99: false}
// checks 03 and ignores 99.
void ServeEnableWidget::setChecks(const QMap<int, bool> &enables)
{
    for (auto it = enables.cbegin(); it != enables.cend(); ++it) {
        if (QCheckBox *c = m_serveChecks.value(it.key()))
            c->setChecked(it.value());
    }
    updateGroupChecks();
}

void ServeEnableWidget::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The scroll area does not resize its widget, so the panel is sized here. Its minimum height
    // of 345 still holds: at a height of 300 the request is 250, but the panel stays 345 high and
    // scrolls.
    m_rootPanel->setGeometry(0, 0, width() - 10, height() - 50);
}
