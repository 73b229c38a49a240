#pragma once
// The looks the step dialogs share, so that every check box and drop-down list of them is the same.

#include <QString>

class QAbstractButton;
class QButtonGroup;

namespace flow {

// Check boxes: 14 px text and the program's own tick pictures.
QString checkBoxStyleSheet();
// Drop-down lists: grey rounded boxes, a small triangle, rounded pop-ups of 24 px rows.
QString comboBoxStyleSheet();

// Makes the button of that id the group's checked one, as far as the group allows: the
// checked button is first asked to uncheck itself (an exclusive group refuses), then the button
// of that id is checked. In an exclusive group an unknown id leaves the checked button as it
// was. The button of that id, or none.
QAbstractButton *selectGroupButton(QButtonGroup *group, int id);
// Checks the button of that id in the exclusive group, else the fallback's: a choice without a
// button (only an edited file holds one) shows the fallback, which OK then hands back.
void checkGroupButtonOr(QButtonGroup *group, int id, int fallback);

} // namespace flow
