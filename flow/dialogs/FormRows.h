#pragma once
// A dialog form declared as constant rows (object name, kind, place, text, look) and built in
// one walk; the dialog class then finds its widgets by object name.

#include <QString>
#include <QWidget>

#include <cstddef>

namespace flow {

enum class FormKind { Label, LineEdit, Radio, Check, Combo };

struct FormRow
{
    const char *object;
    FormKind kind;
    int x, y, w, h;
    // Source text, translated in the dialog class's context; none for nullptr.
    const char *text = nullptr;
    const char *style = nullptr;
    Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter;
};

// The looks the forms share.
extern const char *const kFont14;
extern const char *const kFont16;
// Grey 12-pixel range hints beside the fields.
extern const char *const kHintLook;
// Borderless edits on their own pictures, a brighter one while hovered or focused.
extern const char *const kEdit140Look;
extern const char *const kEdit88Look;
extern const char *const kEdit78Look;
// The free-note edit.
extern const char *const kNoteLook;

constexpr Qt::Alignment kRight = Qt::AlignRight | Qt::AlignVCenter;
constexpr Qt::Alignment kCentred = Qt::AlignCenter;

void buildForm(QWidget *dialog, const char *context, const FormRow *rows, std::size_t count);
template <std::size_t N>
void buildForm(QWidget *dialog, const char *context, const FormRow (&rows)[N])
{
    buildForm(dialog, context, rows, N);
}

// The form's widget of that object name; a missing one is a fault of the form's table.
template <class Widget>
Widget *formWidget(const QWidget *dialog, const char *object)
{
    Widget *widget = dialog->findChild<Widget *>(QString::fromLatin1(object));
    Q_ASSERT_X(widget, "formWidget", object);
    return widget;
}

// A number read from a field: 0 when the text is no number.
int fieldInt(const QWidget *dialog, const char *object);
float fieldFloat(const QWidget *dialog, const char *object);
double fieldDouble(const QWidget *dialog, const char *object);
void setFieldText(const QWidget *dialog, const char *object, const QString &text);
// A number the form's field is to show, held to the field's range (heldToRange).
int heldToField(const QWidget *dialog, const char *object, int value);
double heldToField(const QWidget *dialog, const char *object, double value);

// An id field that OK refused: marked red until the user edits it; the field's look is kept.
void markField(QWidget *field, bool marked);
// An id field's number when it is a servo id 1 to 30; else the field is marked and false.
bool takeServoId(QWidget *field, int &id);

// Gives a drop-down list a plain list view as its pop-up and the shared look.
void styleComboBox(QWidget *combo);

} // namespace flow
