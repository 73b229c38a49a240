#pragma once
// The two panes of the Bluetooth dialog: automatic (bring the robot close) and manual (pick it
// from a list). Each has a switch button to the other.

#include <QWidget>

class AnimateWidget;
class BtListWidget;
class QLabel;
class kvButton;

class AutoConnectWidget : public QWidget
{
    Q_OBJECT
public:
    explicit AutoConnectWidget(QWidget *parent = nullptr);
    AnimateWidget *animation() const { return m_animation; }
    kvButton *switchButton() const { return m_switch; }
    QLabel *title() const { return m_title; }

private:
    QLabel *m_title;
    AnimateWidget *m_animation;
    kvButton *m_switch;
};

class ManualConnectWidget : public QWidget
{
    Q_OBJECT
public:
    explicit ManualConnectWidget(QWidget *parent = nullptr);
    BtListWidget *list() const { return m_list; }
    kvButton *refreshButton() const { return m_refresh; }
    kvButton *switchButton() const { return m_switch; }
    QLabel *title() const { return m_title; }

private:
    QLabel *m_title;
    kvButton *m_refresh;
    BtListWidget *m_list;
    kvButton *m_switch;
};
