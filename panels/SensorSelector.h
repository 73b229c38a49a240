#pragma once
// The modal chooser of the sensor plugged into one controller port: it offers the sensor
// types that port accepts, each item carrying its type number under kTypeRole.

#include <QDialog>

class QListWidget;
class QListWidgetItem;
class QPushButton;

class SensorSelector : public QDialog
{
    Q_OBJECT
public:
    static constexpr int kTypeRole = 100;

    explicit SensorSelector(QWidget *parent = nullptr);

    void setPort(int port);
    // Makes the first item of that type current; a type not offered leaves none current.
    void setCurrentType(int type);
    // The current item's type, 0 when none is current.
    int currentType() const;

    QListWidget *list() const { return m_list; }
    QPushButton *okButton() const { return m_ok; }
    QPushButton *cancelButton() const { return m_cancel; }

public slots:
    void onOkButtonRelease();
    void onCancelButtonRelease();
    void onItemDoubleClicked(QListWidgetItem *item);

private:
    QListWidget *m_list;
    QPushButton *m_cancel;
    QPushButton *m_ok;
};
