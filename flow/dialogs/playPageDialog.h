#pragma once
// The play step's dialog: the action page to play, 1 to 128. OK takes only a page in that
// range; an empty field or a number outside it keeps the dialog open.

#include "flow/dialogs/superdialog.h"

#include <memory>

class QLabel;
class QLineEdit;

namespace flow {

class playPageDialog : public superdialog
{
    Q_OBJECT
public:
    static constexpr int kFirstPage = 1;
    static constexpr int kLastPage = 128;

    explicit playPageDialog(int typeId);
    ~playPageDialog() override;

    void setValue(int page);
    int value() const { return m_value; }

    QLineEdit *pageEdit() const;

public slots:
    void OnOK() override;

private:
    struct Form;
    void setupForm();
    void showValue();

    std::unique_ptr<Form> m_form;
    int m_value = kFirstPage;
};

} // namespace flow
