#pragma once
// The list of nearby robots in the manual pane: one button per device id, text "name(signal)",
// red above signal 55; scrolled by dragging its buttons. A button emits its device id when
// pressed.

#include <QMap>
#include <QPoint>
#include <QWidget>

class QScrollArea;
class QVBoxLayout;
class kvButton;

class BtListWidget : public QWidget
{
    Q_OBJECT
public:
    explicit BtListWidget(QWidget *parent = nullptr);

    // Adds the device's button, or updates its text and colour when the id is listed already.
    void addDevice(const QString &devId, const QString &name, int signal);
    void clear();

    int count() const { return m_buttons.size(); }
    kvButton *button(const QString &devId) const { return m_buttons.value(devId); }
    QStringList deviceIds() const { return m_buttons.keys(); }

    // Above this signal value an entry's text turns red.
    static constexpr int kStrongSignal = 55;

signals:
    void btClicked(QString p_devId);

public slots:
    void onButtonClicked();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void updateButton(kvButton *button, const QString &name, int signal);
    void updateHeight();

    QMap<QString, kvButton *> m_buttons;
    QScrollArea *m_scroll = nullptr;
    QWidget *m_content = nullptr;
    QVBoxLayout *m_layout = nullptr;
    int m_pressScroll = 0;
    QPoint m_pressGlobal;
};
