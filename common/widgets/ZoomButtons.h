#pragma once
// The zoom button column laid over the canvas and the code editors.

#include <QString>
#include <QWidget>

class ZoomButtons : public QWidget
{
    Q_OBJECT
public:
    explicit ZoomButtons(QWidget *parent = nullptr);
    static QString zoomButtonStyleSheet(const QString &normal, const QString &hover, const QString &pressed);

signals:
    // 1 zoom in, 2 zoom out, 3 reset.
    void zoomButtonClicked(int p_zoomType);

protected:
    void paintEvent(QPaintEvent *event) override;
};
