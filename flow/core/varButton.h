#pragma once
#include <QPushButton>
#include <QString>

namespace flow {

// A type button of the variable chooser: its picture shows whether it is chosen, and a
// disabled button is covered by the "not available" picture.
class varButton : public QPushButton
{
    Q_OBJECT
public:
    explicit varButton(QWidget *parent);

    int varType() const { return m_varType; }
    void setVarType(int type) { m_varType = type; }
    bool isSelected() const { return m_selected; }
    void setSelected(bool on);
    void setImages(const QString &normal, const QString &selected);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    bool m_selected = false;
    int m_varType = 0;
    QString m_selectedPicture;
    QString m_normalPicture;
};

} // namespace flow
