/*
 * Runs the "more" menu and the notice area beside it, both placed in the toolbar's layout by the
 * constructor. Menu entries open dialogs, except the software update, which is passed on as
 * appUpgradeRequested. showFirmwareUpdateNotice shows the firmware notice and stores the time in
 * the configuration; the next constructor reads that time and lets noticeDueAt decide whether to
 * show the notice again.
 */
#include "flow/window/UpdateMenu.h"
#include "flow/window/AboutDialog.h"
#include "flow/window/buildDialog.h"
#include "common/Config.h"
#include "device/updateui/KFlashDialog.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>

namespace flow {

namespace {
const char kMoreMenuStyle[] =
    "QMenu{background-color:rgb(255,255,255);}"
    "QMenu::item{font-size:10pt;padding:1px 26px;height:24px;background-color:rgb(255,255,255);color:rgb(0,0,0);}"
    "QMenu::item:selected{color:rgb(255,255,255);background-color:rgb(76,199,219);}"
    "QMenu::item:pressed{color:rgb(255,255,255);background-color:rgb(76,199,219);}";

// The rules are bound to the object name info_button, so showNotice has to give its button exactly
// that name.
const char kNoticeButtonStyle[] =
    "QPushButton#info_button {border-radius:3px;color:rgb(255,255,255);border: 1px solid rgba(0, 0, 0, 20%); "
    "background-color: rgba(100, 100, 100, 20%);}"
    "QPushButton#info_button:hover {border: 1px solid rgba(0, 0, 0, 20%);background-color: rgba(255, 255, 255, 20%);}"
    "QPushButton#info_button:pressed {border: 1px solid rgba(0, 0, 0, 20%);background-color: rgba(0, 0, 0, 20%);}";
} // namespace

// The toolbar is the QObject parent and so deletes this object. The notice area is added before
// the "more" button and therefore stands to its left.
UpdateMenu::UpdateMenu(QWidget *toolBar, QHBoxLayout *layout, QPushButton *moreButton)
    : QObject(toolBar), m_toolBar(toolBar), m_moreButton(moreButton)
{
    m_noticeArea = new QWidget(toolBar);
    m_noticeLayout = new QHBoxLayout(m_noticeArea);
    m_noticeLayout->setContentsMargins(2, 2, 2, 2);
    layout->addWidget(m_noticeArea, 0, Qt::AlignRight);

    m_moreMenu = new QMenu(toolBar);
    m_moreMenu->addAction(tr("关于"), this, &UpdateMenu::OnAbout);
    m_moreMenu->addAction(tr("固件升级"), this, &UpdateMenu::OnControlUpdate);
    m_moreMenu->addAction(tr("AI视觉模组") + tr("升级"), this, &UpdateMenu::onKFlashClicked);
    m_moreMenu->addAction(tr("检测软件更新"), this, &UpdateMenu::appUpgradeRequested);
    m_moreMenu->setStyleSheet(QString::fromLatin1(kMoreMenuStyle));
    m_moreButton->setMenu(m_moreMenu);
    layout->addWidget(m_moreButton, 0, Qt::AlignRight);

    // Only reads the stored time; showing the notice here does not renew it.
    const QString stored = Config::getString(QString::fromLatin1(kNoticeTimeKey));
    if (noticeDueAt(stored, QDateTime::currentDateTime()))
        showNotice(firmwareNoticeText());
}

QString UpdateMenu::firmwareNoticeText()
{
    return tr("控制器固件有新的版本，请更新");
}

bool UpdateMenu::noticeDueAt(const QString &stored, const QDateTime &now)
{
    if (stored.isEmpty())
        return false;
    const QDateTime recorded = QDateTime::fromString(stored, Qt::TextDate);
    // Calendar days count, not hours: stored at 08:00 and read at 22:00 the same day gives 0 and
    // is due, while stored at 23:50 and read at 00:10 gives 1 and is not. Text that does not parse
    // counts as due.
    return !recorded.isValid() || recorded.date().daysTo(now.date()) == 0;
}

// Adds one more notice without clearing earlier ones; a caller that wants a single notice calls
// removeInfo first. The returned widget belongs to the notice area.
QWidget *UpdateMenu::showNotice(const QString &text)
{
    auto *notice = new QWidget(m_noticeArea);
    notice->setObjectName(QStringLiteral("infoBg"));
    notice->setStyleSheet(QStringLiteral(
        "QWidget#infoBg{border: none; border-radius:5px;background-color: rgba(0, 0, 0, 20%);}"));
    // A plain QWidget paints its style-sheet background only with this attribute.
    notice->setAttribute(Qt::WA_StyledBackground);
    auto *row = new QHBoxLayout(notice);
    row->setContentsMargins(3, 3, 3, 3);
    auto *label = new QLabel(text, notice);
    label->setStyleSheet(QStringLiteral("color:rgb(255,255,255)"));
    row->addWidget(label);
    auto *inner = new QHBoxLayout;
    inner->setContentsMargins(0, 0, 0, 0);
    auto *button = new QPushButton(QLatin1Char(' ') + tr("更新") + QLatin1Char(' '), notice);
    button->setObjectName(QStringLiteral("info_button"));
    button->setStyleSheet(QString::fromLatin1(kNoticeButtonStyle));
    connect(button, &QPushButton::released, this, &UpdateMenu::OnControlUpdate);
    inner->addWidget(button);
    row->addLayout(inner);
    m_noticeLayout->addWidget(notice);
    return notice;
}

void UpdateMenu::showFirmwareUpdateNotice()
{
    removeInfo();
    showNotice(firmwareNoticeText());
    // Written in Qt::TextDate because noticeDueAt parses that format; the two must change
    // together.
    Config::setString(QString::fromLatin1(kNoticeTimeKey), QDateTime::currentDateTime().toString(Qt::TextDate));
    Config::save();
}

void UpdateMenu::removeInfo()
{
    // takeAt hands the layout item over, so it is deleted here, and it returns null once the
    // layout is empty. The widget is not owned by its item and goes separately, through
    // deleteLater, so that a notice still handling an event survives until control returns to the
    // event loop.
    while (QLayoutItem *item = m_noticeLayout->takeAt(0)) {
        if (QWidget *widget = item->widget())
            widget->deleteLater();
        delete item;
    }
}

void UpdateMenu::OnAbout()
{
    aboutDialog dialog;
    // exec() holds this slot until the dialog closes, so the dialog can live on the stack.
    dialog.exec();
}

void UpdateMenu::OnControlUpdate()
{
    buildDialog dialog(nullptr);
    dialog.upgradeFirmware();
}

void UpdateMenu::onKFlashClicked()
{
    KFlashDialog dialog;
    dialog.exec();
}

} // namespace flow
