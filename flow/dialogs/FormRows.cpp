/*
 * Turns tables of FormRow into the child widgets of a dialog, then reads, writes and marks those
 * widgets. buildForm makes a widget for each row with makeWidget, places it, and enlarges labels
 * and choices whose text needs more room. The field functions find their QLineEdit again by object
 * name on every call, so buildForm has to run first and a row's name has to match the name asked
 * for. markField and takeServoId take the widget itself instead.
 */
#include "flow/dialogs/FormRows.h"

#include "flow/dialogs/DialogStyles.h"
#include "flow/dialogs/RangeValidators.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QRadioButton>

namespace flow {

const char *const kFont14 = "font: 14px;";
const char *const kFont16 = "font: 16px;";
const char *const kHintLook = "color: rgb(102, 102, 102);\nfont: 12px;";
const char *const kEdit140Look =
    "QLineEdit{border:none;border-image:url(:/chengxuming-nol-140x24.png);}"
    "QLineEdit:enabled:hover,QLineEdit:enabled:focus{border-image:url(:/chengxuming-pre-140x24.png);}";
const char *const kEdit88Look =
    "QLineEdit{border:none;border-image:url(:/shuzhishurukuang-chushi-qian-88x24.png);}"
    "QLineEdit:enabled:hover,QLineEdit:enabled:focus{"
    "border-image:url(:/shuzhishurukuang-shuruzhuangtai-qian-88x24.png);}";
const char *const kEdit78Look = "QLineEdit{border:none;border-image:url(:/madagonglv78x24.png);}";
const char *const kNoteLook = "QLineEdit{border:none;border-image:url(:/zidingyizhushikuang.png);}";

namespace {

// The parent owns the new widget. A new FormKind needs its own case here, since buildForm uses the
// result without a null test.
QWidget *makeWidget(FormKind kind, QWidget *parent)
{
    switch (kind) {
    case FormKind::Label:
        return new QLabel(parent);
    case FormKind::LineEdit:
        return new QLineEdit(parent);
    case FormKind::Radio:
        return new QRadioButton(parent);
    case FormKind::Check:
        return new QCheckBox(parent);
    case FormKind::Combo:
        return new QComboBox(parent);
    }
    return nullptr;
}

} // namespace

// Rows are made in table order, which also sets the stacking and the default tab order. Row text
// reaches labels, radio buttons and check boxes; a line edit or combo box stays empty whatever its
// row says.
void buildForm(QWidget *dialog, const char *context, const FormRow *rows, std::size_t count)
{
    for (std::size_t i = 0; i < count; ++i) {
        const FormRow &row = rows[i];
        QWidget *widget = makeWidget(row.kind, dialog);
        widget->setObjectName(QString::fromLatin1(row.object));
        widget->setGeometry(row.x, row.y, row.w, row.h);
        if (row.style)
            widget->setStyleSheet(QString::fromUtf8(row.style));
        const QString text = row.text ? QCoreApplication::translate(context, row.text) : QString();
        if (auto *label = qobject_cast<QLabel *>(widget)) {
            label->setText(text);
            label->setAlignment(row.align);
            // A row drawn for one font can be too low for the CJK fallback font: the label
            // grows about its middle rather than cut its glyphs.
            label->ensurePolished();
            // The style sheet is already set, so the hint is measured with the font the label will
            // really have.
            const QSize needed = label->sizeHint();
            if (needed.height() > row.h || needed.width() > row.w) {
                const int h = qMax(row.h, needed.height());
                const int w = qMax(row.w, needed.width());
                // A right-aligned caption keeps its right edge beside its field.
                const int x = (row.align & Qt::AlignRight) ? row.x + row.w - w : row.x;
                // A row at y 110, height 16, whose text needs 21 moves up by (21 - 16 + 1) / 2 =
                // 3: it spans 107 to 128, where it spanned 110 to 126.
                label->setGeometry(x, row.y - (h - row.h + 1) / 2, w, h);
            }
        } else if (auto *button = qobject_cast<QAbstractButton *>(widget)) {
            button->setText(text);
            // So too a choice whose text is wider or taller in the language shown.
            button->ensurePolished();
            const QSize needed = button->sizeHint();
            if (needed.height() > row.h || needed.width() > row.w) {
                const int h = qMax(row.h, needed.height());
                button->setGeometry(row.x, row.y - (h - row.h + 1) / 2, qMax(row.w, needed.width()), h);
            }
        }
    }
}

int fieldInt(const QWidget *dialog, const char *object)
{
    return formWidget<QLineEdit>(dialog, object)->text().toInt();
}

float fieldFloat(const QWidget *dialog, const char *object)
{
    // toFloat() reads the C locale, so the decimal sign is a point in whatever language the dialog
    // is shown.
    return formWidget<QLineEdit>(dialog, object)->text().toFloat();
}

double fieldDouble(const QWidget *dialog, const char *object)
{
    return formWidget<QLineEdit>(dialog, object)->text().toDouble();
}

void setFieldText(const QWidget *dialog, const char *object, const QString &text)
{
    formWidget<QLineEdit>(dialog, object)->setText(text);
}

int heldToField(const QWidget *dialog, const char *object, int value)
{
    return heldToRange(formWidget<QLineEdit>(dialog, object), value);
}

double heldToField(const QWidget *dialog, const char *object, double value)
{
    return heldToRange(formWidget<QLineEdit>(dialog, object), value);
}

void markField(QWidget *field, bool marked)
{
    // The mark is added as one exact piece of text at the end of the sheet, where its border wins
    // over the look's own, and is cut out as the same piece. Cutting first keeps a second refusal
    // from adding it twice.
    static const QString kMark = QStringLiteral("QLineEdit{border:2px solid rgb(230, 60, 60);}");
    QString look = field->styleSheet();
    look.remove(kMark);
    field->setStyleSheet(marked ? look + kMark : look);
    if (marked)
        field->setFocus();
}

bool takeServoId(QWidget *field, int &id)
{
    auto *edit = qobject_cast<QLineEdit *>(field);
    // An empty field, or a widget that is no QLineEdit, counts as 0 and is refused just as 31 is.
    // id is written only on success.
    const int typed = edit ? edit->text().toInt() : 0;
    if (typed < 1 || typed > 30) {
        markField(field, true);
        if (edit)
            QObject::connect(edit, &QLineEdit::textEdited, edit, [edit] { markField(edit, false); },
                             Qt::UniqueConnection);
        return false;
    }
    id = typed;
    return true;
}

void styleComboBox(QWidget *widget)
{
    auto *combo = qobject_cast<QComboBox *>(widget);
    if (!combo)
        return;
    combo->setView(new QListView(combo));
    combo->setStyleSheet(comboBoxStyleSheet());
}

} // namespace flow
