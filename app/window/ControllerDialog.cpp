/*
 * Turns the selector's signals into the dialog's result; the caller preselects a tile through the
 * public selector before exec() and reads the chosen type from it afterwards.
 */
#include "app/window/ControllerDialog.h"
#include "common/widgets/TranslucentWindow.h"
#include "app/window/ControllerSelector.h"
#include "app/window/FramelessMover.h"

#include <QHBoxLayout>

ControllerDialog::ControllerDialog(QWidget *parent) : QDialog(parent)
{
    new FramelessMover(this);
    resize(530, 580);
    setWindowFlags(Qt::FramelessWindowHint);
    new TranslucentWindow(this);
    auto *layout = new QHBoxLayout(this);
    selector = new ControllerSelector(this);
    layout->addWidget(selector);
    connect(selector, &ControllerSelector::controllerChanged, this, &ControllerDialog::onControllerSelected);
    // Closing a visible dialog ends in reject().
    connect(selector, &ControllerSelector::closeButtonClicked, this, &QDialog::close);
}

void ControllerDialog::onControllerSelected()
{
    accept();
}
