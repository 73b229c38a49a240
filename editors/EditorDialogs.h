#pragma once
// The go-to, find and replace dialogs of the code editor windows. They only collect input and
// emit one signal per button press; the window searches and selects in its editor. All three
// are frameless tool windows painted with a background picture and dragged by the mouse.

#include <QDialog>
#include <QPixmap>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

// The frame the three dialogs share: background picture, title bar, close button, Escape.
class EditorPopup : public QDialog
{
    Q_OBJECT
public:
    EditorPopup(const QString &name, const QString &background, const QSize &size, QWidget *parent);

    QLabel *titleLabel() const { return m_title; }
    QPushButton *closeButton() const { return m_close; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    QPushButton *addButton(const QString &objectName, const QRect &geometry, const QString &text);
    QLineEdit *addLineEdit(const QString &objectName, const QRect &geometry);
    QCheckBox *addCheckBox(const QString &objectName, const QRect &geometry, const QString &text);
    QLabel *addLabel(const QString &objectName, const QRect &geometry, const QString &text);

private:
    QPixmap m_background;
    QLabel *m_title = nullptr;
    QPushButton *m_close = nullptr;
};

class gotoDialog : public EditorPopup
{
    Q_OBJECT
public:
    explicit gotoDialog(QWidget *parent = nullptr);
    QLineEdit *lineEdit() const { return m_line; }
    QPushButton *okButton() const { return m_ok; }
    QPushButton *cancelButton() const { return m_cancel; }

signals:
    // The line counted from 0 (an empty field gives -1).
    void gotoSignal(int line);

public slots:
    void OnGoto();

private:
    QLineEdit *m_line = nullptr;
    QPushButton *m_ok = nullptr;
    QPushButton *m_cancel = nullptr;
};

class searchDialog : public EditorPopup
{
    Q_OBJECT
public:
    explicit searchDialog(QWidget *parent = nullptr);
    void setFindText(const QString &text);
    // Whether the next find continues the previous one; shared by every find dialog.
    static bool nextFlag();
    static void setNextFlag(bool next);

    QLineEdit *lineEdit() const { return m_find; }
    QCheckBox *wholeWordBox() const { return m_whole; }
    QCheckBox *caseBox() const { return m_case; }
    QCheckBox *upBox() const { return m_up; }
    QCheckBox *downBox() const { return m_down; }
    QPushButton *findNextButton() const { return m_findNext; }

signals:
    // bUp true searches towards the end of the text (the "down" box).
    void searchSignal(QString str, bool wholeword, bool caseSen, bool bUp, bool next);

public slots:
    void OnSearch();

private:
    QLineEdit *m_find = nullptr;
    QCheckBox *m_whole = nullptr;
    QCheckBox *m_case = nullptr;
    QCheckBox *m_up = nullptr;
    QCheckBox *m_down = nullptr;
    QPushButton *m_findNext = nullptr;
};

class replaceDialog : public EditorPopup
{
    Q_OBJECT
public:
    explicit replaceDialog(QWidget *parent = nullptr);
    void setFindText(const QString &text);
    // Whether the next request continues the previous one; shared by every replace dialog.
    static bool nextFlag();
    static void setNextFlag(bool next);

    QLineEdit *oldEdit() const { return m_old; }
    QLineEdit *newEdit() const { return m_new; }
    QCheckBox *wholeWordBox() const { return m_whole; }
    QCheckBox *caseBox() const { return m_case; }
    QPushButton *nextButton() const { return m_next; }
    QPushButton *replaceButton() const { return m_replace; }
    QPushButton *replaceAllButton() const { return m_replaceAll; }

signals:
    void replaceSignal(QString oldString, QString newString, bool wholeword, bool caseSen, bool bAll, bool next);
    void searchSignal(QString str, bool wholeword, bool caseSen, bool bUp, bool next);

public slots:
    void OnNext();
    void OnReplace();

private:
    QLineEdit *m_old = nullptr;
    QLineEdit *m_new = nullptr;
    QCheckBox *m_whole = nullptr;
    QCheckBox *m_case = nullptr;
    QPushButton *m_next = nullptr;
    QPushButton *m_replace = nullptr;
    QPushButton *m_replaceAll = nullptr;
};
