/*
 * Keeps a line edit and a slot list on two stacked pages, and the visible page decides which of
 * them text() and setText() use. Each new field refills the shared sProgramSlots for the current
 * controller type and then fills its list from that map's keys. A field starts on the free name
 * whatever the type; resetEditMode() or setEditMode() must be called to bring up the slots.
 */
#include "app/window/AppNameEdit.h"
#include "app/core/CommonHelper.h"
#include "app/core/Constants.h"
#include "common/ProgramName.h"
#include "common/ControllerTables.h"

#include <QComboBox>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QStackedLayout>

ProgramSlotMap sProgramSlots;
const ProgramSlotBuilders kProgramSlotBuilders;

namespace {
// The type whose three slots every type without slots of its own falls back to.
constexpr int kFallbackSlotType = 2;

void fillSlots(ProgramSlotMap &map, const QStringList &codes)
{
    // The map is shared, so slots left by a longer list must go first. Codes {A, B} then give P1
    // with code A and index 1, and P2 with code B and index 2.
    map.clear();
    for (int i = 0; i < codes.size(); ++i) {
        const QString key = QStringLiteral("P%1").arg(i + 1);
        map.insert(key, AppNameEdit::NameItem_t{key, codes.at(i), i + 1});
    }
}
} // namespace

bool ProgramSlotBuilders::contains(int type) const
{
    return kProgramSlotCodes.contains(type);
}

QList<int> ProgramSlotBuilders::keys() const
{
    return kProgramSlotCodes.keys();
}

ProgramSlotBuilder ProgramSlotBuilders::value(int type) const
{
    const QStringList codes = kProgramSlotCodes.value(contains(type) ? type : kFallbackSlotType);
    // The codes are captured by value, so the builder stays usable after this call returns.
    return [codes](ProgramSlotMap &map) { fillSlots(map, codes); };
}

AppNameEdit::AppNameEdit(QWidget *parent) : QWidget(parent)
{
    pages = new QStackedLayout(this);
    pages->setContentsMargins(0, 0, 0, 0);
    pages->setSpacing(0);
    pages->setStackingMode(QStackedLayout::StackOne);

    nameEdit = new QLineEdit(this);
    nameEdit->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // The rule of the build: typing gives no name the build would refuse, but may empty the field.
    nameEdit->setValidator(new QRegularExpressionValidator(
        QRegularExpression(kProgramNamePattern), nameEdit));
    nameEdit->setObjectName(QStringLiteral("TQToolBar_Run_Edit"));
    nameEdit->setText(kDefaultProgramName);
    // The order of the addWidget calls fixes the page numbers: 0 is the name, 1 the slot list, as
    // showsSlotList() and setEditMode() expect.
    pages->addWidget(nameEdit);

    kProgramSlotBuilders.value(CommonHelper::instance()->type)(sProgramSlots);

    slotBox = new QComboBox(this);
    slotBox->setEditable(false);
    slotBox->addItems(sProgramSlots.keys());
    slotBox->setCurrentIndex(0);
    slotBox->setObjectName(QStringLiteral("TQToolBar_App_Name"));
    pages->addWidget(slotBox);

    pages->setCurrentIndex(0);
}

bool AppNameEdit::showsSlotList() const
{
    return pages->currentIndex() == 1;
}

QString AppNameEdit::text() const
{
    return showsSlotList() ? slotBox->currentText() : nameEdit->text();
}

void AppNameEdit::setText(const QString &text)
{
    if (showsSlotList()) {
        // The match is exact and case-sensitive.
        const int index = slotBox->findText(text);
        if (index >= 0)
            slotBox->setCurrentIndex(index);
    } else {
        nameEdit->setText(text);
    }
}

void AppNameEdit::resetEditMode()
{
    setEditMode(kProgramSlotBuilders.contains(CommonHelper::instance()->type) ? 2 : 1);
}

void AppNameEdit::setEditMode(int mode)
{
    pages->setCurrentIndex(mode == 1 ? 0 : 1);
}
