#pragma once
// The variable chooser ("变量数据库"): step one picks the type, step two one of its names.
// exec() gives 1 for OK and 0 for Cancel; getSelection then gives the choice.

#include <QDialog>
#include <QList>
#include <QMap>
#include <QPoint>

class QLabel;
class QPushButton;
class QScrollArea;

namespace flow {

class varButton;

class varDialog : public QDialog
{
    Q_OBJECT
public:
    varDialog(QWidget *parent, int index, int type, int mask);
    ~varDialog() override;

    // The parameter type is offered only inside a sub-program, whatever the mask.
    void setSelection(int index, int type, int mask, bool inSubProgram);
    void getSelection(int *index, int *type) const;

private slots:
    void OnSelectIndex();
    void OnSelectType();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void buildForm();
    void applySelection();
    void refreshNameButtons(int type);
    void moveMarker();
    // How many names the type has: four parameters, ten of every other type.
    static int nameCount(int type);

    QPushButton *m_cancel = nullptr;
    QPushButton *m_ok = nullptr;
    QLabel *m_title = nullptr;
    QLabel *m_steps = nullptr;
    QLabel *m_typeFrame = nullptr;
    QScrollArea *m_scrollArea = nullptr;
    QWidget *m_scrollWidget = nullptr;
    QList<QPushButton *> m_nameButtons;
    QMap<varButton *, int> m_typeButtons;
    QLabel *m_marker = nullptr;
    int m_index;
    int m_type;
    int m_mask;
    QPoint m_dragStart;
    bool m_inSubProgram = false;
};

} // namespace flow
