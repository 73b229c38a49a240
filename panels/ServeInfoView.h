#pragma once
// The servo panel of controller type 19: while shown it reads all servo values over the
// device link once a second and lists one row per servo that answers; each row releases or
// restores that servo's holding torque through the action editor's robot link.

#include "panels/PanelList.h"
#include "panels/ServeInfoItem.h"
#include "common/widgets/kvDialog.h"

#include <QByteArray>
#include <QMap>
#include <QPointer>

class QTimer;
class TransporterAsync;
namespace notification {
class Observer;
}

class ServeInfoView : public kvDialog
{
    Q_OBJECT
public:
    static constexpr int kReplyTimeoutMs = 2000;
    static constexpr int kPollGapMs = 1000;

    explicit ServeInfoView(QWidget *parent);
    ~ServeInfoView() override;

    void setServeValue(int id, const QString &value);
    ServeInfoItem *itemOf(int id) const { return m_items.value(id); }
    QList<int> ids() const { return m_items.keys(); }
    int rowHeight() const { return m_rowHeight; }
    QTimer *pollTimer() const { return m_pollTimer; }

    void onAnimationShowFinished() override;

public slots:
    void onTimeout();
    void onReadServeValueReceive(QByteArray data);
    void onReleaseTorqueClicked();
    void onRestoreTorqueClicked();

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void setTorque(bool on);

    panels::PanelList *m_list;
    QMap<int, QPointer<ServeInfoItem>> m_items;
    const int m_rowHeight;
    QTimer *m_pollTimer;
    TransporterAsync *m_transporter;
    bool m_hidden = true;
    notification::Observer *m_hideObserver = nullptr;
};
