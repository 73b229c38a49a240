#pragma once
// Drives the modal dialogs a command opens, so that tests of exec() never block: each step
// runs once the modal widget it accepts is up; a modal widget that no step expects is
// counted and closed.

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QWidget>
#include <deque>
#include <functional>

class ModalDriver : public QObject
{
public:
    // Returns true when it has handled the widget; false leaves it for a later poll.
    using Step = std::function<bool(QWidget *modal)>;

    ModalDriver()
    {
        connect(&m_timer, &QTimer::timeout, this, &ModalDriver::poll);
        m_timer.start(20);
    }
    ~ModalDriver() override { m_timer.stop(); }

    void add(Step step) { m_steps.push_back(std::move(step)); }
    bool done() const { return m_steps.empty(); }
    int unexpected() const { return m_unexpected; }

    // Clicks the message-box button with this text.
    static Step clickBoxButton(const QString &text, QString *boxText = nullptr)
    {
        return [text, boxText](QWidget *modal) {
            auto *box = qobject_cast<QMessageBox *>(modal);
            if (!box)
                return false;
            if (boxText)
                *boxText = box->text();
            for (QAbstractButton *button : box->buttons())
                if (button->text() == text) {
                    button->click();
                    return true;
                }
            return false;
        };
    }

    // Takes a one-button message box as "title: text", as a user reads it, and closes it.
    static Step readOneButtonBox(QString *said)
    {
        return [said](QWidget *modal) {
            auto *box = qobject_cast<QMessageBox *>(modal);
            if (!box || box->buttons().size() != 1)
                return false;
            *said = box->windowTitle() + QStringLiteral(": ") + box->text();
            box->buttons().constFirst()->click();
            return true;
        };
    }

    // Closes the file dialog that opens, recording its title.
    static Step rejectFileDialog(QString *title)
    {
        return [title](QWidget *modal) {
            auto *dialog = qobject_cast<QFileDialog *>(modal);
            if (!dialog)
                return false;
            *title = dialog->windowTitle();
            dialog->reject();
            return true;
        };
    }

private:
    void poll()
    {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible())
            return;
        if (!m_steps.empty()) {
            if (m_steps.front()(modal))
                m_steps.pop_front();
            return;
        }
        ++m_unexpected;
        if (auto *box = qobject_cast<QMessageBox *>(modal)) {
            if (!box->buttons().isEmpty())
                box->buttons().last()->click();
        } else {
            modal->close();
        }
    }

    QTimer m_timer;
    std::deque<Step> m_steps;
    int m_unexpected = 0;
};
