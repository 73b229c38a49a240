#pragma once
// The frameless modal window that holds the controller selector. Accepted after OK or a
// double click on a tile; rejected after Cancel, the close button or Escape.

#include <QDialog>

class ControllerSelector;

class ControllerDialog : public QDialog
{
    Q_OBJECT
public:
    explicit ControllerDialog(QWidget *parent = nullptr);

    ControllerSelector *selector = nullptr;

public slots:
    void onControllerSelected();
};
