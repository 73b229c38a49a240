#pragma once
// The call of a sub-program: made for the palette's "new sub-program" entry (400) and for each
// sub-program id 404 to 433. While it exists it counts as a use of the sub-program it calls, so
// that sub-program cannot be deleted.

#include "flow/canvas/supermodule.h"
#include "flow/dialogs/OperationParam.h"
#include "flow/steps/KeptDialog.h"

#include <QObject>

namespace flow {

class subPromodule : public QObject, public supermodule
{
    Q_OBJECT
public:
    subPromodule(int typeId, const QString &iconPath, const QString &picturePath,
                 const QString &name);
    subPromodule(const subPromodule &other);
    ~subPromodule() override;

    // The sub-program called: id - 403.
    int calledNumber() const { return typeId - 403; }

    QString getCCode() override { return call() + QStringLiteral(";\n"); }
    QString getPythonCode() override { return call() + QStringLiteral("\n"); }
    // Edits the four arguments; the dialog's go-to button shows the called sub-program.
    void openDialog() override;
    void onRemove() override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;
    void loadElement(const QDomElement &element) override;
    void saveElement(QDomNode &parent, QDomDocument &doc) override;
    supermodule *clone() override { return new subPromodule(*this); }
    QDomElement toElement() override { return QDomElement(); }
    StepDialog *keptDialog() const { return m_dialog.current(); }

    subProParam param1;
    subProParam param2;
    subProParam param3;
    subProParam param4;

public slots:
    // Shows the sub-program this step calls.
    void OnGoto();

private:
    QString call() const;
    void countUse();
    void dropUse();
    bool m_counted = false;
    KeptDialog m_dialog;
};

} // namespace flow
