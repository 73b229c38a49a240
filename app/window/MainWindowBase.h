#pragma once
#include "common/WindowRequests.h"
#include <QMainWindow>

// A main window that serves the core's requests.
class MainWindowBase : public QMainWindow, public WindowRequests
{
    Q_OBJECT
public:
    using QMainWindow::QMainWindow;
};
