/*
 * Heads a sub-program's chain and writes the opening of its generated function. The function is
 * named by number, so type id 404 gives subProgram_1 in the prototype and in both languages, and a
 * rename leaves that code unchanged. The title is stored as proname.
 */
#include "flow/canvas/subProRootModule.h"

#include "flow/canvas/ProgramModel.h"
#include "flow/canvas/TQProgramView.h"
#include "flow/dialogs/newSubProgram.h"

namespace flow {

subProRootModule::subProRootModule(int typeId, const QString &iconPath,
                                   const QString &picturePath, const QString &name)
    : supermodule(typeId, iconPath, picturePath, name)
{
}

subProRootModule *subProRootModule::make(int id, const QString &name)
{
    auto *head = new subProRootModule(id, QStringLiteral(":/xinjianzichengxu40x40.png"),
                                      QStringLiteral(":/xinjianzichengxu140x40.png"), name);
    // The constructor makes no attach point; without this call no step could snap below the head.
    head->initCollisionPoints();
    return head;
}

QString subProRootModule::prototype() const
{
    return QStringLiteral(
               "void subProgram_%1(float param_1, float param_2, float param_3, float param_4);\n")
        .arg(number());
}

QString subProRootModule::getCCode()
{
    return QStringLiteral(
               "void subProgram_%1(float param_1, float param_2, float param_3, float param_4)\n{\n")
        .arg(number());
}

QString subProRootModule::getPythonCode()
{
    return QStringLiteral("def subProgram_%1(param_1, param_2, param_3, param_4):\n{\n").arg(number());
}

void subProRootModule::openDialog()
{
    // Made once and kept until ~supermodule() deletes it, so the names are handed over afresh at
    // each opening.
    if (!dialog) {
        auto *made = new newSubProgram(typeId);
        made->setIcon(iconPath);
        made->setTitle(name);
        dialog = made;
    }
    auto *names = qobject_cast<newSubProgram *>(dialog);
    if (!names)
        return;
    // Keeping its own name is no clash: only the other programs' titles are taken.
    QStringList taken;
    for (supermodule *root : programModel().programRoots)
        if (root != this)
            taken << root->name;
    names->setTakenNames(taken);
    names->setTitle(name);
    names->setName(name);
    if (names->exec() != QDialog::Accepted)
        return;
    // The view does the renaming, by type id; without a current view the accepted name is dropped.
    if (currentProgramView)
        currentProgramView->setSubProgramName(typeId, names->name());
}

void subProRootModule::loadElement(const QDomElement &element)
{
    loadCommon(element);
    // A missing attribute gives an empty name. The tooltip does not follow the name by itself.
    name = element.attribute(QStringLiteral("proname"));
    setToolTip(name);
}

void subProRootModule::saveElement(QDomNode &parent, QDomDocument &doc)
{
    // The element is already in the parent, followed by the later steps; QDomElement shares its
    // data, so attributes set now still reach the document.
    QDomElement element = saveCommon(parent, doc);
    element.setAttribute(QStringLiteral("proname"), name);
    element.setAttribute(QStringLiteral("proroot"), 1);
}

} // namespace flow
