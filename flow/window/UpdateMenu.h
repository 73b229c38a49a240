#pragma once
// The toolbar's right end: the notice area, where newer controller firmware is announced, and
// the "more" button with its menu (about, firmware update, AI vision module update, software
// update check).

#include <QDateTime>
#include <QObject>
#include <QString>

class QHBoxLayout;
class QMenu;
class QPushButton;
class QWidget;

namespace flow {

class UpdateMenu : public QObject
{
    Q_OBJECT
public:
    // Configuration key of the time the firmware notice was last given.
    static constexpr char kNoticeTimeKey[] = "fw.update_time";

    // Adds the notice area and the more button to the toolbar's layout, right-aligned.
    UpdateMenu(QWidget *toolBar, QHBoxLayout *layout, QPushButton *moreButton);

    QMenu *moreMenu() const { return m_moreMenu; }
    QPushButton *moreButton() const { return m_moreButton; }
    QHBoxLayout *noticeLayout() const { return m_noticeLayout; }

    static QString firmwareNoticeText();
    // Whether a notice recorded at `stored` (Qt's text date format) is still due at `now`: on
    // the same calendar day, or when the text does not parse. Empty: never recorded.
    static bool noticeDueAt(const QString &stored, const QDateTime &now);

    QWidget *showNotice(const QString &text);
    // Replaces the notices by the firmware notice and records when it was given.
    void showFirmwareUpdateNotice();

public slots:
    void removeInfo();
    void OnAbout();
    void OnControlUpdate();
    void onKFlashClicked();

signals:
    void appUpgradeRequested();

private:
    QWidget *m_toolBar;
    QWidget *m_noticeArea = nullptr;
    QHBoxLayout *m_noticeLayout = nullptr;
    QPushButton *m_moreButton = nullptr;
    QMenu *m_moreMenu = nullptr;
};

} // namespace flow
