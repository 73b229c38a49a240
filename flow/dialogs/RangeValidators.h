#pragma once
// The number fields of the step dialogs. Qt's validators take a number outside the field's
// range as unfinished input, so a field with -100 to 100 keeps "101" and OK stores it. These
// refuse the keystroke instead as soon as the number is outside the range and further typing
// can only move it farther away (beyond the top with no minus sign, below the bottom with
// one): the character does not appear, and the field keeps its last number in range. A number
// that typing can still bring into range (a "0" in a field of 1 to 30) stays unfinished input,
// which the dialogs of such fields check on OK.

#include <QDoubleValidator>
#include <QIntValidator>

class QLineEdit;

namespace flow {

class RangeIntValidator : public QIntValidator
{
    Q_OBJECT
public:
    using QIntValidator::QIntValidator;
    State validate(QString &input, int &pos) const override;
};

class RangeDoubleValidator : public QDoubleValidator
{
    Q_OBJECT
public:
    using QDoubleValidator::QDoubleValidator;
    State validate(QString &input, int &pos) const override;
};

// A number a field is to show, held to the range of the field's number validator: a number
// beyond it (only an edited file holds one) shows as the range's nearest end, so that the field
// shows a number it takes and OK stores one. A field without a number range shows it as it is.
int heldToRange(const QLineEdit *field, int value);
double heldToRange(const QLineEdit *field, double value);

} // namespace flow
