#pragma once
// The name dialog of a sub-program: a frameless box with the title bar in the colour of the
// step type, the step's icon, one name field, OK and Cancel. OK refuses a name that is too long
// for the program's tables or already names a program, and leaves the dialog open.

#include <QDialog>
#include <QStringList>

class QLabel;
class QLineEdit;
class QPushButton;

namespace flow {

class newSubProgram : public QDialog
{
    Q_OBJECT
public:
    explicit newSubProgram(int typeId, QWidget *parent = nullptr);

    void setIcon(const QString &picturePath);
    void setTitle(const QString &text);
    void setName(const QString &text);
    // The names that are taken: the titles of the programs there are, the one renamed aside.
    void setTakenNames(const QStringList &names);
    QString name() const;

    // The longest name in UTF-8 bytes that OK takes.
    static constexpr int kLongestNameBytes = 18;
    // The title bar's colour for a step type id.
    static QColor titleColour(int typeId);

    QLineEdit *nameEdit() const { return m_nameEdit; }
    QPushButton *okButton() const { return m_ok; }
    QPushButton *cancelButton() const { return m_cancel; }
    QLabel *titleLabel() const { return m_title; }

private slots:
    void OnOK();

private:
    QLabel *m_icon = nullptr;
    QLabel *m_title = nullptr;
    QLineEdit *m_nameEdit = nullptr;
    QPushButton *m_ok = nullptr;
    QPushButton *m_cancel = nullptr;
    QStringList m_taken;
};

} // namespace flow
