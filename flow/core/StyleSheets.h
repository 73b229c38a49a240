#pragma once
// Style sheets shared by the flowchart IDE's windows, one per role.

#include <QString>

namespace flow {

// Every menu: toolbar menus, the canvas's context menu, the C editor's menus.
extern const QString kMenuStyle;
// The action editor's motor table.
extern const QString kScrollBarStyle;
// Check boxes of the step dialogs, with a 14-pixel and a 16-pixel font.
extern const QString kCheckBoxStyle14;
extern const QString kCheckBoxStyle16;
// Combo boxes of the step dialogs.
extern const QString kComboBoxStyle;

} // namespace flow
