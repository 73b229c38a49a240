#pragma once
// The base of every step's parameter dialog: a frameless window shaped by its background
// picture, a title bar coloured by the step's palette family, the step's icon, a close button,
// Cancel and OK at places fixed by the dialog's size, dragging by the mouse anywhere, and Return
// as OK. A dialog class gives the dialog its size (or its background, which sets the size),
// then calls setupFrame and connects the OK button to its OnOK.

#include "flow/dialogs/StepDialog.h"

#include <QDialog>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>

namespace flow {

// The shared backgrounds, one picture each; the dialog takes the picture's size.
enum class DialogBackground { Panel390, Panel534, Panel286, Panel452, Wide534 };

class superdialog : public QDialog, public StepDialog
{
    Q_OBJECT
public:
    explicit superdialog(int typeId);
    ~superdialog() override;

    void setIcon(const QString &path) override;
    void setTitle(const QString &name) override;
    void setInSubProgram(bool inSubProgram) override { m_inSubProgram = inSubProgram; }
    int exec() override { return QDialog::exec(); }

    int typeId() const { return m_typeId; }
    bool inSubProgram() const { return m_inSubProgram; }
    QString iconPath() const { return m_iconPath; }

    QPushButton *okButton() { return &m_ok; }
    QPushButton *cancelButton() { return &m_cancel; }
    QPushButton *closeButton() { return &m_close; }
    QLabel *titleLabel() { return &m_title; }
    QLabel *iconLabel() { return &m_icon; }

    // The title bar's style sheet for a step type id; empty for the ids without a family
    // colour (the column break and the ids outside the palette).
    static QString titleStyleSheet(int typeId);
    static QString backgroundPath(DialogBackground background);

public slots:
    // Reads the widgets into the dialog's values and accepts; every dialog class has its own.
    virtual void OnOK() = 0;

protected:
    // Places the frame's widgets by the dialog's present size.
    void setupFrame();
    // Paints the background picture under the dialog and resizes the dialog to it; given a
    // size, the dialog takes that size and the picture is drawn to fill it.
    void setBackground(DialogBackground background, const QSize &size = QSize());

    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QPushButton m_cancel;
    QPushButton m_ok;
    QPushButton m_close;
    bool m_inSubProgram = false;
    QLabel m_title;
    QString m_iconPath;
    QLabel m_icon;
    int m_typeId;
    QPoint m_dragOrigin;
    bool m_dragging = false;
    QPixmap m_background;
};

} // namespace flow
