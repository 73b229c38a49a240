#pragma once
// The servo dialog: one servo by id (1 to 30) or all at once (254), its speed, its angle
// (-150 to 150, three decimals) and the mode (0 to an angle, 1 turning on).

#include "flow/dialogs/superdialog.h"

class QButtonGroup;
class QCheckBox;
class QLabel;
class QLineEdit;

namespace flow {

class steeringenginedialog : public superdialog
{
    Q_OBJECT
public:
    explicit steeringenginedialog(int typeId);

    void setParam(int motorId, int speed, float angel, int pattern);
    void getParam(int &motorId, int &speed, float &angel, int &pattern) const;

    // The id the all-servos box stands for.
    static constexpr int kAllServos = 254;

public slots:
    // Keeps the dialog open, the id field marked, while the id is neither 1 to 30 nor the
    // all-servos box's.
    void OnOK() override;
    void OnCheckBox();
    void OnPatternChanged();

private:
    void showParam();
    void markId(bool marked);

    int m_motorId = 1;
    int m_speed = 40;
    float m_angel = 0.0f;
    int m_pattern = 0;
    // The id shown before the all-servos box was ticked, brought back when it is unticked.
    QString m_singleId;
    QLineEdit *m_id;
    QLineEdit *m_speedEdit;
    QLineEdit *m_angelEdit;
    QLabel *m_speedRange;
    QCheckBox *m_all;
    QButtonGroup *m_group;
};

} // namespace flow
