#pragma once
// The endless pulse that marks a misplaced block: its scale swells and shrinks every 400 ms.

#include <QObject>

class QGraphicsObject;
class QPropertyAnimation;

class BlockAnimetion : public QObject
{
    Q_OBJECT
public:
    explicit BlockAnimetion(QGraphicsObject *target);
    void start();
    void stop();
    bool isRunning() const;

public slots:
    void onZoominfinished();
    void onZoomoutfinished();

private:
    QGraphicsObject *m_target;
    QPropertyAnimation *zoomIn = nullptr;
    QPropertyAnimation *zoomOut = nullptr;
};
