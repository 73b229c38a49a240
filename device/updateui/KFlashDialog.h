#pragma once
// Replaces the firmware of the AI vision module's K210 co-processor: the user picks one of
// the vision firmwares and the serial port of the module; the flashing script runs in the
// embedded Python runtime at 1500000 baud.

#include <QDialog>

class QComboBox;
class QLabel;
class QProgressBar;
class QTextEdit;
class QWidget;

class KFlashDialog : public QDialog
{
    Q_OBJECT
public:
    static constexpr int kBaudRate = 1500000;

    explicit KFlashDialog(QWidget *parent = nullptr);

    // The package of the firmware at a combo index.
    static QString packagePath(int index);
    static QString lastPort();
    static QString lastHeading();
    // What the dialog says under its heading of the last Download (its outcome, or why it could
    // not start); empty before one.
    QString outcomeText() const { return m_outcome; }

public slots:
    void onOKClicked();
    void onKFlashProgress(int p_value);
    void onKFlashFinished(bool ret);
    void onPortAdded(QString name);
    void onPortRemoved(QString name);
    void onDevicesCurrentIndexChanged(QString text);

private:
    void fillPorts(bool reselect);
    void showOutcome(const QString &text, bool ok);

    QTextEdit *m_text = nullptr;
    QWidget *m_progressRow = nullptr;
    QProgressBar *m_progress = nullptr;
    QComboBox *m_firmwares = nullptr;
    QComboBox *m_ports = nullptr;
    QString m_outcome;
};
