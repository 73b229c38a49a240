#pragma once
// The debug value panel: one row per debug block on the canvas, its name and its latest
// value. The canvas names the rows and passes the live run's values on; the name checks of
// the debug blocks ask it whether a name is taken.

#include "panels/PanelList.h"
#include "workspace/LiveRun.h"
#include "common/widgets/kvDialog.h"

#include <QList>
#include <QMap>
#include <QPointer>

class QLabel;

class DebugView : public kvDialog, public DebugPanelApi
{
    Q_OBJECT
public:
    class ItemView : public QWidget
    {
    public:
        ItemView(KVBlockBase *block, int rowHeight, QWidget *parent);
        void updateTexts();
        KVBlockBase *block;
        QString key;
        QString value;
        QLabel *keyLabel;
        QLabel *valueLabel;
    };

    explicit DebugView(QWidget *parent);
    ~DebugView() override;

    // The debug panel of the canvas made last (null when there is none).
    static DebugView *instance();

    bool hasItem(KVBlockBase *block) const override;
    bool hasKey(const QString &key) const override;
    // Whether a row of another block than skip has exactly this key.
    bool hasKey(const QString &name, const KVBlockBase *skip) const;
    void setItemKey(KVBlockBase *block, const QString &key) override;
    void setItemValue(KVBlockBase *block, const QString &text) override;
    void removeItem(KVBlockBase *block) override;
    void revealOnce() override;

    // The key of the row at index of the creation order; empty when there is none.
    QString keyAt(int index) const;
    ItemView *itemOf(KVBlockBase *block) const { return m_items.value(block); }
    int rowCount() const { return m_items.size(); }
    int rowHeight() const { return m_rowHeight; }
    panels::PanelList *list() const { return m_list; }

    void onAnimationShowFinished() override;
    // Asks the controller over the USB HID link for the next debug value (08 00 00); the
    // reply continues the cycle with the next row.
    void sendDebugRequest(const QString &key);

public slots:
    void onDebugResponse();

private:
    panels::PanelList *m_list;
    QMap<KVBlockBase *, QPointer<ItemView>> m_items;
    QList<KVBlockBase *> m_order;
    const int m_rowHeight;
    int m_requestIndex = 0;
    bool m_listening = false;
};
