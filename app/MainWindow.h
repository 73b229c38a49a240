#pragma once
#include "MainWindowBase.h"

// The block IDE's main window.
class MainWindow : public MainWindowBase
{
    Q_OBJECT
public:
    explicit MainWindow(QWidget *parent = nullptr);
    ~MainWindow() override;

    void openFileByKind(const QString &path) override;
    void restart() override;
    void refreshBlockPalette() override;
    void switchMainView(int view) override;

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    int m_exitCode = 0;
};
