#pragma once
// The head of a sub-program: its chain is the sub-program's body, its title the sub-program's
// name. The canvas makes it when a sub-program is created or loaded; it is never copied.

#include "flow/canvas/supermodule.h"

namespace flow {

class subProRootModule : public supermodule
{
public:
    subProRootModule(int typeId, const QString &iconPath, const QString &picturePath,
                     const QString &name);
    // The head of sub-program id (404 to 433) with the pictures every head has.
    static subProRootModule *make(int id, const QString &name);

    // The sub-program's number, written into its function's name.
    int number() const { return typeId - 403; }
    QString prototype() const;

    QString getCCode() override;
    QString getPythonCode() override;
    // Renames the sub-program through the name dialog.
    void openDialog() override;
    void loadElement(const QDomElement &element) override;
    void saveElement(QDomNode &parent, QDomDocument &doc) override;
    supermodule *clone() override { return nullptr; }
    QDomElement toElement() override { return QDomElement(); }
};

} // namespace flow
