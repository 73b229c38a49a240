/*
 * Builds one row from a key label and a box that holds the value beside two icon buttons. The row
 * does no device work: a button release becomes a signal of the row itself, and the panel tells
 * from sender() which row spoke. New values pass through m_value, and the label follows when
 * updateTexts() copies them over.
 */
#include "panels/ServeInfoItem.h"

#include "app/core/TRText.h"
#include "common/widgets/kvButton.h"

#include <QHBoxLayout>
#include <QLabel>

namespace {
// The selectors match the object names given in the constructor; a renamed widget silently loses
// its colours.
const char kItemStyle[] =
    "QFrame#ServeInfoItem{color: white; background-color: rgba(255, 115, 25, 70%); border-radius: 5px;}"
    "QLabel#ServeInfoItem_key{color: white; background-color: rgba(0, 0, 0, 0%);}"
    "QWidget#ServeInfoItem_box{color: black; background-color: rgba(255, 255, 255, 70%); border-radius: 5px;}"
    "QLabel#ServeInfoItem_value{color: black; background-color: rgba(0, 0, 0, 0%);}";
const char kTorqueButtonStyle[] =
    "QPushButton {color: black; background-color: rgba(255, 255, 255, 50%); border-radius: 5px;}"
    "QPushButton:hover {background-color: rgba(255, 255, 255, 60%);}"
    "QPushButton:pressed {background-color: rgba(0, 0, 0, 10%);}";

kvButton *torqueButton(const char *icon, const char *tip, QWidget *parent)
{
    auto *b = new kvButton(parent);
    b->setMaximumSize(30, 30);
    b->setIcon(QIcon(QString::fromLatin1(icon)));
    b->setIconSize(QSize(30, 30));
    b->setToolTip(TRText::instance()->text(QString::fromUtf8(tip)));
    b->setStyleSheet(QString::fromLatin1(kTorqueButtonStyle));
    return b;
}
} // namespace

ServeInfoItem::ServeInfoItem(const QString &key, const QString &value, int rowHeight, QWidget *parent)
    : QFrame(parent), m_key(key), m_value(value)
{
    setObjectName(QStringLiteral("ServeInfoItem"));
    setMinimumHeight(rowHeight);
    setStyleSheet(QString::fromLatin1(kItemStyle));

    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    m_keyLabel = new QLabel(this);
    m_keyLabel->setObjectName(QStringLiteral("ServeInfoItem_key"));
    m_keyLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
    layout->addWidget(m_keyLabel, 1);

    auto *box = new QWidget(this);
    box->setObjectName(QStringLiteral("ServeInfoItem_box"));
    // Has Qt paint the style sheet background on this bare QWidget, which the translucent white
    // box depends on.
    box->setAttribute(Qt::WA_StyledBackground);
    auto *boxLayout = new QHBoxLayout(box);
    boxLayout->setContentsMargins(2, 2, 2, 2);
    m_valueLabel = new QLabel(box);
    m_valueLabel->setObjectName(QStringLiteral("ServeInfoItem_value"));
    m_valueLabel->setMargin(5);
    m_valueLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_release = torqueButton(":/serve_torque_disable.svg", "释放力矩", box);
    m_restore = torqueButton(":/serve_torque_enable.svg", "恢复力矩", box);
    // Stretch 3:1:1 shares out the width, but the buttons stop at their 30 px maximum, so spare
    // width goes to the value.
    boxLayout->addWidget(m_valueLabel, 3);
    boxLayout->addWidget(m_release, 1);
    boxLayout->addWidget(m_restore, 1);
    layout->addWidget(box, 4);
    // The application's style sheet sizes labels; the row's own texts are 16 pt.
    for (QWidget *w : {static_cast<QWidget *>(this), static_cast<QWidget *>(m_keyLabel), static_cast<QWidget *>(m_valueLabel)}) {
        // Working on a copy of the current font changes the size alone and keeps family and
        // weight.
        QFont font = w->font();
        font.setPointSize(16);
        w->setFont(font);
    }

    connect(m_release, &QPushButton::released, this, &ServeInfoItem::releaseClicked);
    connect(m_restore, &QPushButton::released, this, &ServeInfoItem::restoreClicked);
    updateTexts();
}

// Stores the text without touching the label; updateTexts() has to follow to show it, as in
// ServeInfoView::setServeValue().
void ServeInfoItem::setValue(const QString &value)
{
    m_value = value;
}

void ServeInfoItem::updateTexts()
{
    // The prefix is looked up again on each call, so a changed translation shows too; key 3 gives
    // the translated word followed by "3:".
    m_keyLabel->setText(TRText::instance()->text(QStringLiteral("k_serve")) + m_key + QStringLiteral(":"));
    m_valueLabel->setText(m_value);
}
