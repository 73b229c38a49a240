#pragma once
// The code editors' go-to dialog: the user names a line counted from 1; the dialog sends it
// counted from 0.

#include "flow/editors/EditorPopup.h"

namespace flow {

class gotoDialog : public EditorPopup
{
    Q_OBJECT
public:
    explicit gotoDialog(QWidget *parent = nullptr);

    QLabel *label_2 = nullptr;
    QLineEdit *lineEdit = nullptr;
    QPushButton *btn_ok = nullptr;
    QPushButton *btn_cancel = nullptr;

signals:
    // An empty field sends -1.
    void gotoSignal(int line);

public slots:
    void OnGoto();

private:
    void retranslateUi();
};

} // namespace flow
