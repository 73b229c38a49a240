#pragma once
// Drives the real step dialogs and the variable chooser they open, through their own widgets:
// each helper is one ModalDriver step. A step that opens another modal dialog posts the click,
// so that the driver meets the nested dialog on a later poll.

#include "flow/core/VariableDatabase.h"
#include "flow/core/varButton.h"
#include "flow/core/varDialog.h"
#include "../window/ModalDriver.h"

#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>

namespace drive {

// The modal widget as the dialog class, or none.
template <class Dialog>
Dialog *as(QWidget *modal)
{
    return qobject_cast<Dialog *>(modal);
}

// Acts on the dialog of that class once it is up; the action may open nothing modal.
template <class Dialog>
ModalDriver::Step on(std::function<void(Dialog *)> action)
{
    return [action](QWidget *modal) {
        Dialog *dialog = as<Dialog>(modal);
        if (!dialog)
            return false;
        action(dialog);
        return true;
    };
}

// Clicks a button of the dialog after the driver's step has returned: the click may run a
// nested modal dialog.
inline void clickLater(QAbstractButton *button)
{
    QTimer::singleShot(0, button, [button] { QTest::mouseClick(button, Qt::LeftButton); });
}

// Records whether the chooser offers the sub-program's parameters, picks (type, index) and
// presses OK, or Cancel when type is 0.
inline ModalDriver::Step chooseVariable(int type, int index, bool *parametersOffered = nullptr)
{
    return [=](QWidget *modal) {
        auto *chooser = qobject_cast<flow::varDialog *>(modal);
        if (!chooser)
            return false;
        for (flow::varButton *button : chooser->findChildren<flow::varButton *>()) {
            if (parametersOffered && button->varType() == flow::kParameterVariable)
                *parametersOffered = button->isEnabled();
            if (type && button->varType() == type)
                QTest::mouseClick(button, Qt::LeftButton);
        }
        if (type)
            QTest::mouseClick(chooser->findChild<QPushButton *>(QStringLiteral("nameButton%1").arg(index)),
                              Qt::LeftButton);
        clickLater(chooser->findChild<QPushButton *>(type ? "pushButton_OK" : "pushButton_cancel"));
        return true;
    };
}

// Presses the step dialog's OK or Cancel.
template <class Dialog>
ModalDriver::Step press(const char *button)
{
    return on<Dialog>([button](Dialog *dialog) {
        clickLater(dialog->template findChild<QPushButton *>(QLatin1String(button)));
    });
}

} // namespace drive
