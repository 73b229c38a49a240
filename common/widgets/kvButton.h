#pragma once
#include <QPushButton>

// An image push button that never draws a focus frame.
class kvButton : public QPushButton
{
    Q_OBJECT
public:
    explicit kvButton(QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};
