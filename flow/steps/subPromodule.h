#pragma once
// The call of a sub-program: made for the palette's "new sub-program" entry (400) and for each
// sub-program id 404 to 433. While it exists it counts as a use of the sub-program it calls, so
// that sub-program cannot be deleted.

#include "flow/canvas/supermodule.h"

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

    QString getCCode() override { return QString(); }
    QString getPythonCode() override { return QString(); }
    void openDialog() override {}
    void onRemove() override;
    void loadElement(const QDomElement &element) override { loadCommon(element); }
    void saveElement(QDomNode &parent, QDomDocument &doc) override { saveCommon(parent, doc); }
    supermodule *clone() override { return new subPromodule(*this); }
    QDomElement toElement() override { return QDomElement(); }

public slots:
    // Shows the sub-program this step calls.
    void OnGoto();

private:
    void countUse();
    void dropUse();
    bool m_counted = false;
};

} // namespace flow
