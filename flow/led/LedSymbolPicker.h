#pragma once
// The symbol table as a horizontally scrolling grid of two rows; one symbol at a time is
// selected.

#include "flow/led/LedSymbolItem.h"

#include <QList>
#include <QScrollArea>

namespace flow {

class LedSymbolPicker : public QScrollArea
{
    Q_OBJECT
public:
    explicit LedSymbolPicker(QWidget *parent = nullptr);

    // Builds the grid from the symbol table.
    void populate();
    // The selected symbol's id; 0 also when none is selected.
    int selectedId() const;
    // Selects the first item of that id; an id no item has leaves none selected.
    void setSelectedId(int id);
    LedSymbolItem *selectedItem() const { return m_selected; }
    const QList<LedSymbolItem *> &items() const { return m_items; }

signals:
    void itemClicked(flow::LedSymbolPicker *sender, flow::LedSymbolItem *item);

public slots:
    void onItemClicked(flow::LedSymbolItem *item);

protected:
    void wheelEvent(QWheelEvent *event) override;

private:
    void select(const QString &id);

    int m_reservedRows = 4;
    int m_itemsPerColumn = 2;
    LedSymbolItem *m_selected = nullptr;
    QList<LedSymbolItem *> m_items;
};

} // namespace flow
