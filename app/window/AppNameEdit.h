#pragma once
// The program-name field: a free name typed by the user, or one of the controller's fixed
// program slots picked from a list, stacked so that one shows at a time.

#include <QMap>
#include <QString>
#include <QWidget>
#include <functional>

class QComboBox;
class QLineEdit;
class QStackedLayout;

class AppNameEdit : public QWidget
{
    Q_OBJECT
public:
    // One program slot of the controller.
    struct NameItem_t
    {
        QString label;  // shown in the list; the same text as the slot's key
        QString code;   // the build's target name when this slot is chosen
        int index = 0;  // the slot's number, from 1
    };

    explicit AppNameEdit(QWidget *parent = nullptr);

    // The slot key while the list shows, else the typed name.
    QString text() const;
    // Picks the slot of that key (none: unchanged) or sets the typed name as given.
    void setText(const QString &text);
    // The slot list for controller types with program slots, the free name otherwise.
    void resetEditMode();
    // 1 shows the free name; any other value the slot list.
    void setEditMode(int mode);

    QLineEdit *lineEdit() const { return nameEdit; }
    QComboBox *slotList() const { return slotBox; }
    bool showsSlotList() const;

private:
    QLineEdit *nameEdit = nullptr;
    QComboBox *slotBox = nullptr;
    QStackedLayout *pages = nullptr;
};

using ProgramSlotMap = QMap<QString, AppNameEdit::NameItem_t>;
using ProgramSlotBuilder = std::function<void(ProgramSlotMap &)>;

// The program-slot map of the current controller: refilled by every AppNameEdit, read by the
// build step to turn a slot key into the target name and slot number.
extern ProgramSlotMap sProgramSlots;

// The slot builders by controller type. A view over kProgramSlotCodes, which stays the one
// list of which types have slots and which codes they carry; it holds no data, so it is
// usable before main without depending on the order of static initialisation.
class ProgramSlotBuilders
{
public:
    bool contains(int type) const;
    QList<int> keys() const;
    // The builder of the type; the three-slot builder of type 2 for a type without one.
    ProgramSlotBuilder value(int type) const;
};
extern const ProgramSlotBuilders kProgramSlotBuilders;
