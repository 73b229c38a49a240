/*
 * Builds the digital output, custom-code and note dialogs. The first only hands its texts and
 * places to OutputPortDialog, which does the work. The other two keep a confirmed copy of their
 * text beside the edit widgets: setParam fills both, typing changes the widgets alone, and OnOK
 * copies the widgets back before closing. getParam reads the copy, so typed text that was not
 * confirmed never reaches the caller.
 */
#include "flow/dialogs/OutputDialogs.h"

#include "flow/dialogs/OperandWidgets.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>

namespace flow {

namespace {

QLabel *caption(QWidget *parent, const char *name, const QRect &geometry, const QString &text,
                Qt::Alignment alignment)
{
    // The parent owns the label, so callers may ignore the returned pointer, as the dialogs here
    // do.
    auto *made = new QLabel(text, parent);
    made->setObjectName(QString::fromLatin1(name));
    made->setGeometry(geometry);
    made->setStyleSheet(QStringLiteral("font: 16px;"));
    made->setAlignment(alignment);
    return made;
}

// Both remark fields get the object name "lineEdit", which is unambiguous only while a dialog has
// one of them. The dialogs keep the returned pointer and do not search by name.
QLineEdit *remarkEdit(QWidget *parent, const QRect &geometry)
{
    auto *edit = new QLineEdit(parent);
    edit->setObjectName(QStringLiteral("lineEdit"));
    edit->setGeometry(geometry);
    edit->setStyleSheet(QStringLiteral("border-image: url(:/zidingyizhushikuang.png);"));
    return edit;
}

} // namespace

// The texts are only marked for translation here; the base constructor translates them under the
// context given first, so that name must match the one in the markers.
mathOutputdialog::mathOutputdialog(int typeId)
    : OutputPortDialog(typeId, {"mathOutputdialog", QT_TRANSLATE_NOOP("mathOutputdialog", "数字输出端口"),
                                QT_TRANSLATE_NOOP("mathOutputdialog", "指示灯状态："),
                                QT_TRANSLATE_NOOP("mathOutputdialog", "开"), QT_TRANSLATE_NOOP("mathOutputdialog", "关"),
                                QRect(19, 255, 181, 24), Qt::AlignRight | Qt::AlignVCenter, QRect(210, 260, 51, 16),
                                QRect(270, 260, 51, 16)})
{
    setWindowTitle(QStringLiteral("mathOutputdialog"));
}

customdialog::customdialog(int typeId) : superdialog(typeId)
{
    setObjectName(QStringLiteral("customdialog"));
    setWindowTitle(QStringLiteral("customdialog"));
    setBackground(DialogBackground::Panel390);
    caption(this, "label", {80, 50, 320, 21}, tr("注释"), Qt::AlignCenter);
    m_commentEdit = remarkEdit(this, {80, 80, 320, 24});
    caption(this, "label_2", {80, 130, 320, 21}, tr("编写自己的代码"), Qt::AlignCenter);
    m_codeEdit = new QPlainTextEdit(this);
    m_codeEdit->setObjectName(QStringLiteral("plainTextEdit"));
    m_codeEdit->setGeometry(80, 160, 320, 80);
    m_codeEdit->setStyleSheet(QStringLiteral("border-image: url(:/zidingyibianxiedaimakuang.png);"));
    setupFrame();
    connect(okButton(), &QPushButton::clicked, this, &customdialog::OnOK);
}

void customdialog::setParam(const QString &comment, const QString &code)
{
    // Copy and widgets are set together, so getParam is right even before OK is pressed.
    m_comment = comment;
    m_code = code;
    m_commentEdit->setText(comment);
    m_codeEdit->setPlainText(code);
}

void customdialog::getParam(QString &comment, QString &code) const
{
    comment = m_comment;
    code = m_code;
}

void customdialog::OnOK()
{
    m_comment = m_commentEdit->text();
    // toPlainText separates lines with a single "\n", so code set with "\r\n" line ends comes back
    // changed after OK.
    m_code = m_codeEdit->toPlainText();
    accept();
}

notesdialog::notesdialog(int typeId) : superdialog(typeId)
{
    setObjectName(QStringLiteral("notesdialog"));
    setWindowTitle(QStringLiteral("notesdialog"));
    setBackground(DialogBackground::Panel286);
    caption(this, "label", {80, 55, 320, 41}, tr("注释"), Qt::AlignCenter);
    m_notesEdit = remarkEdit(this, {80, 110, 320, 24});
    setupFrame();
    connect(okButton(), &QPushButton::clicked, this, &notesdialog::OnOK);
}

void notesdialog::setParam(const QString &notes)
{
    m_notes = notes;
    m_notesEdit->setText(notes);
}

void notesdialog::OnOK()
{
    // The copy is taken before accept, so whoever reacts to the dialog closing already reads the
    // new remark.
    m_notes = m_notesEdit->text();
    accept();
}

} // namespace flow
