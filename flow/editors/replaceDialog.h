#pragma once
// The code editors' find-and-replace dialog: emits the find and replace requests of its
// buttons; the editor window does the work.

#include "flow/editors/EditorPopup.h"

namespace flow {

class replaceDialog : public EditorPopup
{
    Q_OBJECT
public:
    explicit replaceDialog(QWidget *parent = nullptr);

    // Whether the next Find next continues the search already begun; one flag for every
    // replace dialog of the process.
    static bool replaceSearchStarted();
    static void setReplaceSearchStarted(bool started);

    QLabel *label_2 = nullptr;
    QLabel *label_3 = nullptr;
    QLineEdit *lineEdit_old = nullptr;
    QLineEdit *lineEdit_new = nullptr;
    QPushButton *btn_next = nullptr;
    QPushButton *btn_replace = nullptr;
    QPushButton *btn_replaceAll = nullptr;
    QPushButton *btn_cancel = nullptr;
    QCheckBox *checkBox_whole = nullptr;
    QCheckBox *checkBox_caseSen = nullptr;

signals:
    void replaceSignal(QString oldString, QString newString, bool wholeword, bool caseSen, bool bAll, bool next);
    void searchSignal(QString str, bool wholeword, bool caseSen, bool bUp, bool next);

public slots:
    void OnNext();
    void OnReplace();

private:
    void retranslateUi();
};

} // namespace flow
