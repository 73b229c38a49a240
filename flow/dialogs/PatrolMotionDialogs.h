#pragma once
// The dialogs of the line patrol motions: to a crossing, for a time, a turn, the two motors
// by time, distance or sensor, and plain line following. None refuses OK: the validators
// limit what can be typed, and a field that reads as no number gives 0.

#include "flow/dialogs/PatrolParam.h"
#include "flow/dialogs/superdialog.h"

class QButtonGroup;

namespace flow {

class patrolroaddialog : public superdialog
{
    Q_OBJECT
public:
    explicit patrolroaddialog(int typeId);
    void setParam(const patrolroadParam &param);
    void getParam(patrolroadParam &param) const { param = m_param; }

public slots:
    void OnOK() override;

private:
    void showParam();
    patrolroadParam m_param;
    QButtonGroup *m_group;
};

class patroltimedialog : public superdialog
{
    Q_OBJECT
public:
    explicit patroltimedialog(int typeId);
    void setParam(const patroltimeParam &param);
    void getParam(patroltimeParam &param) const { param = m_param; }

public slots:
    void OnOK() override;

private:
    void showParam();
    patroltimeParam m_param;
};

class patrolturndialog : public superdialog
{
    Q_OBJECT
public:
    explicit patrolturndialog(int typeId);
    void setParam(const patrolturnParam &param);
    void getParam(patrolturnParam &param) const { param = m_param; }

public slots:
    void OnOK() override;

private:
    void showParam();
    patrolturnParam m_param;
    QButtonGroup *m_group;
};

class patrolstartmotodialog : public superdialog
{
    Q_OBJECT
public:
    explicit patrolstartmotodialog(int typeId);
    void setParam(const patrolstartmotoParam &param);
    void getParam(patrolstartmotoParam &param) const { param = m_param; }

public slots:
    void OnOK() override;
    void OnSelectIndex();

private:
    void showParam();
    // The inputs of the mode whose box is id are enabled, the others' not.
    void enableMode(int id);
    patrolstartmotoParam m_param;
    QButtonGroup *m_group;
};

class patrollineDialog : public superdialog
{
    Q_OBJECT
public:
    explicit patrollineDialog(int typeId);
    void setParam(int value, const QString &comment);
    void getParam(int *value, QString *comment) const;

public slots:
    void OnOK() override;

private:
    void showParam();
    int m_value = 60;
    QString m_comment;
};

} // namespace flow
