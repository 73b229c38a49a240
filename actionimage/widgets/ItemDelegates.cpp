/*
 * Gives table columns editors that suit the values of their cells. createEditor picks by column
 * and falls back to QItemDelegate elsewhere. For step times the delegate also moves the data
 * itself: setEditorData turns cell text into a spin box value and setModelData writes the text
 * back. The page and servo tables use line edits with validators, whose text the inherited data
 * methods load and store.
 */
#include "actionimage/widgets/ItemDelegates.h"

#include <QDoubleSpinBox>
#include <QIntValidator>
#include <QLineEdit>
#include <QLocale>
#include <QRegExpValidator>

namespace {

// Step time spin boxes, one row per column.
struct TimeColumn
{
    int column;
    double minimum;
    double maximum;
};
const TimeColumn kTimeColumns[] = {
    {1, 0.01, 20.0},
    {2, 0.0, 20.0},
};

// The pointer refers to the static table, so it stays valid; null means the column is not a time
// column.
const TimeColumn *timeColumn(const QModelIndex &index)
{
    if (!index.isValid())
        return nullptr;
    for (const TimeColumn &c : kTimeColumns) {
        if (c.column == index.column())
            return &c;
    }
    return nullptr;
}

QLineEdit *centredLineEdit(QWidget *parent)
{
    auto *edit = new QLineEdit(parent);
    edit->setAlignment(Qt::AlignCenter);
    return edit;
}

QLineEdit *patternLineEdit(QWidget *parent, const QString &pattern)
{
    QLineEdit *edit = centredLineEdit(parent);
    edit->setValidator(new QRegExpValidator(QRegExp(pattern, Qt::CaseSensitive, QRegExp::RegExp), edit));
    return edit;
}

} // namespace

// 150 has a branch of its own, without decimals, so 149.99 matches and 150.5 does not.
// QRegExpValidator tests the whole text, so it does not matter there that ^ and $ each stand in
// one branch.
QString servoAnglePattern()
{
    return QStringLiteral("^-?((1[0-4][0-9])|(\\d{1,2}))((\\.\\d{1,2})?)|(-?150)$");
}

QString pageNamePattern()
{
    // U+4E00 … U+9FA5, the common CJK ideographs.
    return QString::fromUtf8("^[\u4E00-\u9FA5]{1,10}$|^[\\dA-Za-z_]{1,20}$");
}

// delegate ----------------------------------------------------------------------------------

delegate::delegate(QObject *parent) : QItemDelegate(parent) {}

QWidget *delegate::createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                                const QModelIndex &index) const
{
    const TimeColumn *c = timeColumn(index);
    if (!c)
        return QItemDelegate::createEditor(parent, option, index);
    auto *spin = new QDoubleSpinBox(parent);
    // The cells hold the seconds as C-locale text; the editor must read and write the same.
    spin->setLocale(QLocale::c());
    spin->setDecimals(2);
    spin->setSingleStep(0.5);
    spin->setRange(c->minimum, c->maximum);
    // createEditor is const but the filter object must not be, hence the cast. Through the filter
    // the delegate sees the keys that commit or cancel the edit.
    spin->installEventFilter(const_cast<delegate *>(this));
    return spin;
}

void delegate::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    auto *spin = qobject_cast<QDoubleSpinBox *>(editor);
    if (!spin || !timeColumn(index)) {
        QItemDelegate::setEditorData(editor, index);
        return;
    }
    // Text that is no number gives 0, which the spin box raises to 0.01 in column 1.
    spin->setValue(index.data(Qt::DisplayRole).toString().toFloat());
}

void delegate::setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const
{
    auto *spin = qobject_cast<QDoubleSpinBox *>(editor);
    if (!spin || !timeColumn(index)) {
        QItemDelegate::setModelData(editor, model, index);
        return;
    }
    // Takes in text still being typed, so that text() returns it in range and format, such as 1.50
    // for 1.5.
    spin->interpretText();
    model->setData(index, spin->text(), Qt::EditRole);
}

QSize delegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    return QItemDelegate::sizeHint(option, index);
}

// delegate1 ---------------------------------------------------------------------------------

delegate1::delegate1(QObject *parent) : QItemDelegate(parent) {}

QWidget *delegate1::createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                                 const QModelIndex &index) const
{
    if (!index.isValid())
        return QItemDelegate::createEditor(parent, option, index);
    switch (index.column()) {
    case 1:
        return patternLineEdit(parent, pageNamePattern());
    case 2:
    case 3: {
        QLineEdit *edit = centredLineEdit(parent);
        // 0 is the link that stops; 128 is the last page of an image.
        edit->setValidator(new QIntValidator(0, 128, edit));
        return edit;
    }
    default:
        return QItemDelegate::createEditor(parent, option, index);
    }
}

// delegate2 ---------------------------------------------------------------------------------

delegate2::delegate2(QObject *parent) : QItemDelegate(parent) {}

QWidget *delegate2::createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                                 const QModelIndex &index) const
{
    if (index.isValid() && index.column() == 2)
        return patternLineEdit(parent, servoAnglePattern());
    return QItemDelegate::createEditor(parent, option, index);
}
