#pragma once
// What the dialogs of the value steps share: the look of their 140-pixel boxes, the text a
// number operand shows (realText), and the variable chooser run on one operand.

#include "flow/dialogs/RealText.h"

#include <QString>

class QComboBox;
class QLineEdit;
class QWidget;

namespace flow {

// A 140x24 box without border on the program's field picture, lighter while hovered or focused.
QString operandBoxStyle();
// The checked box of the digital output ports: 16-pixel text, 20-pixel ticks.
QString portBoxStyle();
// The text of a box read as a number; 0 for what is no number (a variable's name, nothing).
float boxNumber(const QLineEdit *box);
// The combo's row into index; none shown (an index from a file beyond the list) keeps index.
void takeRow(const QComboBox *combo, int &index);
// The combo's pop-up as a plain list and the shared look.
void styleCombo(QComboBox *combo);

// A caption's font, largest pixels or less until the text fits the widget's width less room
// pixels (a check box's tick): the English captions are longer than the Chinese.
void fitCaption(QWidget *caption, const QString &text, int room = 0, int largest = 16);

// Runs the variable chooser on every bank (the parameters only inside a sub-program),
// starting at index and type; true and the choice written back when it is confirmed.
bool chooseVariable(int &index, int &type, bool inSubProgram);

} // namespace flow
