#pragma once
// A rounded grey panel with a grid of colour buttons; a click emits the button's colour.

#include <QColor>
#include <QList>
#include <QWidget>

class QButtonGroup;

// "rgb(r,g,b)" for style sheets.
QString cssRgbText(const QColor &colour);

class ColorWidget : public QWidget
{
    Q_OBJECT
public:
    ColorWidget(const QList<QColor> &colours, int rows, int columns, QWidget *parent = nullptr);

    int rows() const { return m_rows; }
    int columns() const { return m_columns; }
    int chosenId() const { return m_chosenId; }
    QButtonGroup *buttonGroup() const { return m_group; }

signals:
    void selectedColor(const QColor &colour);

public slots:
    void onButtonClicked(int id);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QButtonGroup *m_group;
    QList<QColor> m_colours;
    int m_chosenId = 0;
    int m_rows;
    int m_columns;
};
