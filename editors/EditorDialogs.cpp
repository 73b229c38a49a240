/*
 * Builds the dialogs from widgets at fixed pixel positions, made through the add helpers of
 * EditorPopup, and turns button presses into signals carrying the current field values. The find
 * and replace dialogs each send a "next" flag along: false asks for a new search, true continues
 * the last one. A find press sets the flag after its signal has gone out, and changing the find
 * text or an option clears it.
 */
#include "editors/EditorDialogs.h"
#include "common/widgets/TranslucentWindow.h"
#include "app/core/TRText.h"
#include "common/widgets/WidgetMover.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QIntValidator>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>

namespace {
// Both flags live at file scope, so they outlast the dialogs: a newly built dialog starts with the
// value the last one left. They are separate, so a find never makes a replace continue.
bool sSearchNext = false;
bool sReplaceNext = false;

// The Chinese literals passed in are lookup keys as well as text, so editing one changes which
// entry is asked for.
QString keyText(const char *key)
{
    return TRText::instance()->text(QString::fromUtf8(key));
}
} // namespace

// The name also prefixes the object names of the children, so "gotoDialog" gives
// "gotoDialog_TitleBar" and "gotoDialog_CloseBtn"; style sheets and findChild select by such
// names. The title bar is laid out for a window 400 pixels wide: the close button ends at 350 + 36
// = 386.
EditorPopup::EditorPopup(const QString &name, const QString &background, const QSize &size, QWidget *parent)
    : QDialog(parent), m_background(background)
{
    setObjectName(name);
    resize(size);
    m_title = addLabel(name + QStringLiteral("_TitleBar"), QRect(15, 9, 370, 26), QString());
    m_title->setIndent(10);
    QPalette palette = m_title->palette();
    // All three colour groups are set, so the title stays white when the window loses focus or is
    // disabled.
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        palette.setColor(group, QPalette::WindowText, Qt::white);
    m_title->setPalette(palette);
    m_close = addButton(name + QStringLiteral("_CloseBtn"), QRect(350, 9, 36, 26), QString());
    connect(m_close, &QPushButton::clicked, this, &QDialog::close);
    new WidgetMover(this);
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    new TranslucentWindow(this);
}

QPushButton *EditorPopup::addButton(const QString &objectName, const QRect &geometry, const QString &text)
{
    // The dialog is the parent and so deletes the widget; the pointers that subclasses keep need
    // no delete. The other add helpers work the same way.
    auto *b = new QPushButton(text, this);
    b->setObjectName(objectName);
    b->setGeometry(geometry);
    // Push buttons in a QDialog are auto-default, and Enter could then press the close button,
    // which is created first. With this off, Enter presses a button only where a subclass calls
    // setDefault(), as the find dialog does.
    b->setAutoDefault(false);
    return b;
}

QLineEdit *EditorPopup::addLineEdit(const QString &objectName, const QRect &geometry)
{
    auto *e = new QLineEdit(this);
    e->setObjectName(objectName);
    e->setGeometry(geometry);
    return e;
}

QCheckBox *EditorPopup::addCheckBox(const QString &objectName, const QRect &geometry, const QString &text)
{
    auto *c = new QCheckBox(text, this);
    c->setObjectName(objectName);
    c->setGeometry(geometry);
    return c;
}

QLabel *EditorPopup::addLabel(const QString &objectName, const QRect &geometry, const QString &text)
{
    auto *l = new QLabel(text, this);
    l->setObjectName(objectName);
    l->setGeometry(geometry);
    return l;
}

void EditorPopup::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    // The picture is drawn unscaled from the top left corner, so the size given to the constructor
    // has to match it. It lies behind the child widgets, which paint later.
    painter.drawPixmap(0, 0, m_background);
    QDialog::paintEvent(event);
}

void EditorPopup::keyPressEvent(QKeyEvent *event)
{
    // Escape takes the same path as the close button, through close() and its close event, where
    // QDialog itself would call reject() directly.
    if (event->key() == Qt::Key_Escape) {
        event->ignore();
        close();
        return;
    }
    QDialog::keyPressEvent(event);
}

// ---------------------------------------------------------------------------------------------

gotoDialog::gotoDialog(QWidget *parent)
    : EditorPopup(QStringLiteral("gotoDialog"), QStringLiteral(":/jump-popup-bg-400x158.png"), QSize(400, 158), parent)
{
    titleLabel()->setText(tr("跳转"));
    QLabel *caption = addLabel(QStringLiteral("label_2"), QRect(45, 60, 51, 24), tr("行号:"));
    caption->setStyleSheet(QStringLiteral("font: 16px;"));
    m_line = addLineEdit(QStringLiteral("lineEdit"), QRect(100, 60, 140, 24));
    // Numbers above 999999 cannot be typed, but an empty field or 0 counts as unfinished input and
    // still reaches OnGoto(). There 12 becomes 11, and 0 becomes -1.
    m_line->setValidator(new QIntValidator(1, 999999, m_line));
    m_ok = addButton(QStringLiteral("btn_ok"), QRect(270, 50, 75, 23), tr("确定"));
    m_cancel = addButton(QStringLiteral("btn_cancel"), QRect(270, 90, 75, 23), tr("取消"));
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::close);
    connect(m_ok, &QPushButton::clicked, this, &gotoDialog::OnGoto);
}

void gotoDialog::OnGoto()
{
    // An empty field reads as 0 and so asks for line -1, which the window ignores.
    emit gotoSignal(m_line->text().toInt() - 1);
}

// ---------------------------------------------------------------------------------------------

searchDialog::searchDialog(QWidget *parent)
    : EditorPopup(QStringLiteral("searchDialog"), QStringLiteral(":/find-popup-bg-400x190.png"), QSize(400, 190), parent)
{
    titleLabel()->setText(keyText("查找"));
    m_findNext = addButton(QStringLiteral("btn_findnext"), QRect(290, 51, 80, 24), keyText("查找下一个"));
    QPushButton *cancel = addButton(QStringLiteral("pushButton_2"), QRect(290, 91, 80, 24), keyText("取消"));
    QLabel *caption = addLabel(QStringLiteral("label_2"), QRect(28, 57, 81, 20), keyText("查找内容："));
    caption->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_find = addLineEdit(QStringLiteral("lineEdit"), QRect(118, 52, 113, 20));
    m_whole = addCheckBox(QStringLiteral("checkBox_wholeword"), QRect(40, 90, 161, 20), keyText("全字匹配"));
    m_case = addCheckBox(QStringLiteral("checkBox_caseSen"), QRect(40, 130, 161, 20), keyText("区分大小写"));
    m_up = addCheckBox(QStringLiteral("checkBox_up"), QRect(210, 90, 61, 20), keyText("向上"));
    m_down = addCheckBox(QStringLiteral("checkBox_down"), QRect(210, 130, 61, 20), keyText("向下"));
    auto *group = new QButtonGroup(this);
    group->setObjectName(QStringLiteral("buttonGroup"));
    group->addButton(m_up);
    group->addButton(m_down);
    // An exclusive group with one box checked from the start keeps exactly one direction on, which
    // is why OnSearch() reads only the down box.
    group->setExclusive(true);
    m_down->setChecked(true);
    m_findNext->setDefault(true);
    connect(cancel, &QPushButton::clicked, this, &QDialog::close);
    connect(m_findNext, &QPushButton::clicked, this, &searchDialog::OnSearch);
    // textChanged also fires for setFindText(), but only when the text differs: setting the same
    // word again keeps the search continuing.
    connect(m_find, &QLineEdit::textChanged, this, [] { sSearchNext = false; });
    // clicked does not fire for setChecked(), so ticking a box from code leaves the flag alone.
    for (QCheckBox *box : {m_whole, m_case, m_up, m_down})
        connect(box, &QCheckBox::clicked, this, [] { sSearchNext = false; });
}

bool searchDialog::nextFlag()
{
    return sSearchNext;
}

void searchDialog::setNextFlag(bool next)
{
    sSearchNext = next;
}

void searchDialog::OnSearch()
{
    if (m_find->text().isEmpty())
        return;
    // Two presses on "abc" send false, then true; after an edit to "abcd" the next press sends
    // false again. Directly connected receivers run inside this emit, so a flag they set is
    // overwritten with true below.
    emit searchSignal(m_find->text(), m_whole->isChecked(), m_case->isChecked(), m_down->isChecked(), sSearchNext);
    m_find->selectAll();
    m_find->setFocus();
    sSearchNext = true;
}

void searchDialog::setFindText(const QString &text)
{
    m_find->setText(text);
    m_find->selectAll();
    m_find->setFocus();
}

// ---------------------------------------------------------------------------------------------

replaceDialog::replaceDialog(QWidget *parent)
    : EditorPopup(QStringLiteral("replaceDialog"), QStringLiteral(":/replace-popup-bg-400x238.png"), QSize(400, 238), parent)
{
    titleLabel()->setText(keyText("替换"));
    QLabel *findCaption = addLabel(QStringLiteral("label_2"), QRect(18, 51, 91, 20), keyText("查找内容："));
    QLabel *newCaption = addLabel(QStringLiteral("label_3"), QRect(18, 88, 91, 20), keyText("替换为："));
    findCaption->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    newCaption->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_old = addLineEdit(QStringLiteral("lineEdit_old"), QRect(120, 45, 140, 24));
    m_new = addLineEdit(QStringLiteral("lineEdit_new"), QRect(120, 85, 140, 24));
    m_next = addButton(QStringLiteral("btn_next"), QRect(300, 45, 75, 24), keyText("查找下一个"));
    m_replace = addButton(QStringLiteral("btn_replace"), QRect(300, 85, 75, 23), keyText("替换"));
    m_replaceAll = addButton(QStringLiteral("btn_replaceAll"), QRect(300, 125, 75, 23), keyText("全部替换"));
    QPushButton *cancel = addButton(QStringLiteral("btn_cancel"), QRect(300, 165, 75, 23), keyText("取消"));
    m_whole = addCheckBox(QStringLiteral("checkBox_whole"), QRect(60, 140, 201, 24), keyText("全字匹配"));
    m_case = addCheckBox(QStringLiteral("checkBox_caseSen"), QRect(60, 170, 201, 24), keyText("区分大小写"));
    connect(cancel, &QPushButton::clicked, this, &QDialog::close);
    connect(m_next, &QPushButton::clicked, this, &replaceDialog::OnNext);
    connect(m_replace, &QPushButton::clicked, this, &replaceDialog::OnReplace);
    connect(m_replaceAll, &QPushButton::clicked, this, &replaceDialog::OnReplace);
    // Only the find text and the options start a new search; the replacement does not.
    connect(m_old, &QLineEdit::textChanged, this, [] { sReplaceNext = false; });
    for (QCheckBox *box : {m_whole, m_case})
        connect(box, &QCheckBox::clicked, this, [] { sReplaceNext = false; });
}

bool replaceDialog::nextFlag()
{
    return sReplaceNext;
}

void replaceDialog::setNextFlag(bool next)
{
    sReplaceNext = next;
}

void replaceDialog::OnNext()
{
    // There are no direction boxes here, so the direction is fixed at true, towards the end of the
    // text.
    emit searchSignal(m_old->text(), m_whole->isChecked(), m_case->isChecked(), true, sReplaceNext);
    sReplaceNext = true;
}

void replaceDialog::OnReplace()
{
    bool all = false;
    // Both replace buttons share this slot and only the sender tells them apart, so a plain call
    // from outside a signal emits nothing. The flag is passed on but not changed: after a find
    // press it goes out as true, after an edit of the find text as false.
    if (sender() == m_replace)
        all = false;
    else if (sender() == m_replaceAll)
        all = true;
    else
        return;
    emit replaceSignal(m_old->text(), m_new->text(), m_whole->isChecked(), m_case->isChecked(), all, sReplaceNext);
}

void replaceDialog::setFindText(const QString &text)
{
    // A differing text clears the flag through textChanged. Focus and selection stay as they are,
    // unlike in the find dialog.
    m_old->setText(text);
}
