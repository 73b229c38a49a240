/*
 * Turns the opcodes used in a project's scripts into a list of palette names and shows it in one
 * of two modal warnings. The build check works the list out itself, while the switch question is
 * handed a finished one and opens its box even if that list is empty.
 */
#include "app/window/MissingBlocks.h"

#include "blocks/KVBlockBase.h"
#include "catalogue/ControllerBlocks.h"
#include "common/ControllerTables.h"

#include <QMessageBox>
#include <QPushButton>

namespace {
QString listed(const QStringList &names)
{
    QStringList lines;
    for (const QString &name : names)
        lines << QStringLiteral("• ") + name;
    return lines.join(QLatin1Char('\n'));
}
} // namespace

QStringList MissingBlocks::names(const QList<KVBlockBase *> &scripts, int type)
{
    QStringList opcodes;
    for (KVBlockBase *block : KVBlockBase::collectBlocks(scripts))
        opcodes << block->opcode;
    QStringList out;
    for (const QString &opcode : ControllerBlocks::lacking(type, opcodes)) {
        const QString name = ControllerBlocks::paletteName(opcode);
        // Two lacking opcodes with the same palette name give one entry, at the place of the
        // first.
        if (!out.contains(name))
            out << name;
    }
    return out;
}

bool MissingBlocks::confirmSwitch(QWidget *parent, int type, const QStringList &names)
{
    QMessageBox box(QMessageBox::Warning, tr("提示"),
                    tr("%1 没有这个项目中的下列积木。切换后，含有它们的程序无法编译下载。")
                        .arg(controllerDisplayName(type)),
                    QMessageBox::NoButton, parent);
    box.setObjectName(QStringLiteral("MissingBlocks_switch"));
    box.setInformativeText(listed(names));
    QPushButton *go = box.addButton(tr("仍然切换"), QMessageBox::AcceptRole);
    QPushButton *back = box.addButton(tr("返回"), QMessageBox::RejectRole);
    // Enter pressed at once, Escape and closing the box all count as going back.
    box.setDefaultButton(back);
    box.setEscapeButton(back);
    box.exec();
    // With buttons added by hand, exec() returns no usable standard button, so the answer is read
    // from the clicked one.
    return box.clickedButton() == go;
}

bool MissingBlocks::buildable(QWidget *parent, const QList<KVBlockBase *> &scripts, int type)
{
    const QStringList missing = names(scripts, type);
    if (missing.isEmpty())
        return true;
    QMessageBox box(QMessageBox::Warning, tr("提示"),
                    tr("%1 没有下列积木，程序无法编译。请删除它们，或换成这个控制器的积木：")
                        .arg(controllerDisplayName(type)),
                    QMessageBox::Ok, parent);
    box.setObjectName(QStringLiteral("MissingBlocks_build"));
    box.setInformativeText(listed(missing));
    box.exec();
    return false;
}
