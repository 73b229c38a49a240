#pragma once
// The code editors' find dialog: collects the text and the options and emits one request per
// Find next; the editor window searches.

#include "flow/editors/EditorPopup.h"

class QButtonGroup;

namespace flow {

class searchDialog : public EditorPopup
{
    Q_OBJECT
public:
    explicit searchDialog(QWidget *parent = nullptr);

    // Whether the next Find next continues the search already begun; one flag for every find
    // dialog of the process.
    static bool searchStarted();
    static void setSearchStarted(bool started);

    QPushButton *btn_findnext = nullptr;
    QPushButton *pushButton_2 = nullptr;
    QLabel *label_2 = nullptr;
    QLineEdit *lineEdit = nullptr;
    QCheckBox *checkBox_wholeword = nullptr;
    QCheckBox *checkBox_caseSen = nullptr;
    QCheckBox *checkBox_up = nullptr;
    QCheckBox *checkBox_down = nullptr;
    QButtonGroup *buttonGroup = nullptr;

signals:
    // bUp carries whether the search goes down the text, towards its end.
    void searchSignal(QString str, bool wholeword, bool caseSen, bool bUp, bool next);

public slots:
    void OnSearch();

private:
    void retranslateUi();
};

} // namespace flow
