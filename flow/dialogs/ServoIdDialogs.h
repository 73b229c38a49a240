#pragma once
// The servo-angle dialog (which servo, 1 to 30, into which servo-angle variable) and the
// servo-id dialog (the id a servo has and the one it gets, each 1 to 30).

#include "flow/dialogs/superdialog.h"

namespace flow {

class motorangleDialog : public superdialog
{
    Q_OBJECT
public:
    explicit motorangleDialog(int typeId);
    void setParam(int id, int index);
    void getParam(int &id, int &index) const;

public slots:
    void OnOK() override;

private:
    void showParam();
    int m_id = 1;
    int m_index = 0;
};

class setMotorIdDialog : public superdialog
{
    Q_OBJECT
public:
    explicit setMotorIdDialog(int typeId);
    void setParam(int oldId, int newId);
    void getParam(int &oldId, int &newId) const;

public slots:
    void OnOK() override;

private:
    void showParam();
    int m_oldId = 0;
    int m_newId = 0;
};

} // namespace flow
