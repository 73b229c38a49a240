#pragma once
// One cell of the symbol picker: the symbol's picture over its label, on a background that
// darkens while the cell is selected and lightens under the mouse.

#include "flow/led/LedMatrixWidget.h"

#include <QColor>
#include <QLabel>
#include <QWidget>

namespace flow {

class LedSymbolItem : public QWidget
{
    Q_OBJECT
public:
    LedSymbolItem(const QColor &baseColour, QWidget *parent = nullptr);

    void setEntry(const QString &id, const QString &label, const QString &rows);
    QString id() const { return m_id; }
    QString label() const { return m_label; }
    QString rows() const { return m_rows; }
    bool isSelected() const { return m_selected; }
    void setSelected(bool selected);
    QColor baseColour() const { return m_base; }
    QColor currentColour() const { return m_current; }
    LedMatrixWidget *picture() { return m_picture; }
    QLabel *caption() { return m_caption; }

signals:
    void itemClicked(flow::LedSymbolItem *item);

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void paintIn(const QColor &colour);

    LedMatrixWidget *m_picture;
    QString m_id;
    QString m_label;
    QString m_rows;
    QLabel *m_caption;
    QColor m_base;
    QColor m_current;
    bool m_selected = false;
};

// The colour with its HSL lightness scaled, at most full lightness.
QColor scaledLightness(const QColor &colour, float factor);

} // namespace flow
