#pragma once
// The frame the find, replace and go-to dialogs share: frameless over a background picture,
// a coloured title bar and a close button. They stay where they open: no dragging.

#include <QDialog>
#include <QPixmap>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace flow {

class EditorPopup : public QDialog
{
    Q_OBJECT
public:
    EditorPopup(const QString &objectName, const QString &background, const QSize &size, QWidget *parent);

    QLabel *label = nullptr;
    QPushButton *pushButton = nullptr;

protected:
    void paintEvent(QPaintEvent *event) override;

    QPushButton *addButton(const char *objectName, const QRect &geometry);
    QLineEdit *addLineEdit(const char *objectName, const QRect &geometry);
    QCheckBox *addCheckBox(const char *objectName, const QRect &geometry, bool checked);
    QLabel *addLabel(const char *objectName, const QRect &geometry);

private:
    QPixmap m_background;
};

} // namespace flow
