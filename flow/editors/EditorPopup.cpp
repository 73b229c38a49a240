/*
 * Builds the common frame of the small editor dialogs and offers helpers that add their fields.
 * The constructor makes the title bar and the close button; a derived class then adds its own
 * widgets at fixed places. The widgets are children of the dialog, which deletes them.
 */
#include "flow/editors/EditorPopup.h"
#include "common/widgets/TranslucentWindow.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>

namespace flow {

EditorPopup::EditorPopup(const QString &objectName, const QString &background, const QSize &size, QWidget *parent)
    : QDialog(parent), m_background(background)
{
    setObjectName(objectName);
    // The size comes from the caller, not from the picture, and paintEvent draws the picture
    // unscaled from the top left corner.
    resize(size);
    setWindowTitle(QStringLiteral("Dialog"));
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    new TranslucentWindow(this);

    label = addLabel("label", QRect(15, 9, 370, 26));
    label->setStyleSheet(QStringLiteral("background-color:#33bfd6;"));
    label->setIndent(10);
    QPalette palette = label->palette();
    // The colour is set for each group, so the title stays white when the window loses the focus
    // or is disabled.
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        palette.setColor(group, QPalette::WindowText, Qt::white);
    label->setPalette(palette);

    // The button is made after the label because it lies over the label's right end: the label
    // covers 15 to 385, the button 350 to 386.
    pushButton = addButton("pushButton", QRect(350, 9, 36, 26));
    pushButton->setStyleSheet(QStringLiteral(
        "QPushButton{background-image:url(:/guanyutankuang-guanbi-nol.png);background-color:transparent;"
        "border:none;color:white;}"
        "QPushButton:pressed{background-image:url(:/guanyutankuang-guanbi-pre.png);background-color:transparent;"
        "border:none;color:white;}"));
    connect(pushButton, &QPushButton::clicked, this, &QDialog::close);
}

void EditorPopup::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    painter.drawPixmap(0, 0, m_background);
    // The painter is ended before the base handler runs, since a widget can have only one active
    // painter at a time.
    painter.end();
    QDialog::paintEvent(event);
}

QPushButton *EditorPopup::addButton(const char *objectName, const QRect &geometry)
{
    auto *button = new QPushButton(this);
    button->setObjectName(QLatin1String(objectName));
    button->setGeometry(geometry);
    // Return in a field must not press a button the user did not choose.
    button->setAutoDefault(false);
    return button;
}

QLineEdit *EditorPopup::addLineEdit(const char *objectName, const QRect &geometry)
{
    auto *edit = new QLineEdit(this);
    edit->setObjectName(QLatin1String(objectName));
    edit->setGeometry(geometry);
    return edit;
}

QCheckBox *EditorPopup::addCheckBox(const char *objectName, const QRect &geometry, bool checked)
{
    auto *box = new QCheckBox(this);
    box->setObjectName(QLatin1String(objectName));
    box->setGeometry(geometry);
    box->setChecked(checked);
    return box;
}

QLabel *EditorPopup::addLabel(const char *objectName, const QRect &geometry)
{
    auto *text = new QLabel(this);
    text->setObjectName(QLatin1String(objectName));
    text->setGeometry(geometry);
    return text;
}

} // namespace flow
