/*
 * Joins a checkable button to a label that shows a sensor name and one of its value lines.
 * Checking the button runs the modal SensorSelector inside onToggled(); only an accepted choice
 * shows the label and emits toggled(true). Later setValues() replaces the lines, while
 * m_valueIndex remembers which one the user has clicked to. Both paths end in updateText(), which
 * brings the index back into range before using it.
 */
#include "panels/PortWidget.h"
#include "panels/SensorSelector.h"
#include "panels/SensorTypes.h"

#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

PortWidget::PortWidget(int portNumber, const QString &text, QWidget *parent)
    : QWidget(parent), m_portNumber(portNumber)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);

    m_button = new QPushButton(text, this);
    m_button->setCheckable(true);
    m_button->setMinimumHeight(30);
    QFont font = m_button->font();
    font.setPixelSize(16);
    m_button->setFont(font);
    m_button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_button->setStyleSheet(QStringLiteral(
        "QPushButton {color:rgb(255,115,25);border-image:url(:/simu_button_nol.png);}"
        "QPushButton:hover {border-image:url(:/simu_button_nol.png);}"
        "QPushButton:pressed {color:rgb(255,255,255); border-image:url(:/simu_button_pre.png);}"
        "QPushButton:checked {color:rgb(255,255,255);border-image:url(:/simu_button_pre.png);}"
        "QPushButton:checked:hover {color:rgb(255,255,255);border-image:url(:/simu_button_pre.png);}"
        "QPushButton:checked:pressed {color:rgb(255,115,25);border-image:url(:/simu_button_nol.png);}"));
    connect(m_button, &QPushButton::toggled, this, &PortWidget::onToggled);
    layout->addWidget(m_button);

    auto *panel = new QWidget(this);
    // The holder keeps its 50 px while the label in it is hidden, so the button does not grow into
    // that room.
    panel->setMinimumHeight(50);
    auto *panelLayout = new QVBoxLayout(panel);
    panelLayout->setContentsMargins(0, 0, 0, 0);
    panelLayout->setSpacing(0);
    m_label = new QLabel(panel);
    m_label->setAlignment(Qt::AlignCenter);
    m_label->hide();
    m_label->setStyleSheet(QStringLiteral("QLabel{background-color:rgb(235, 235, 235);  border-width: 10px; "
                                          "border-color:rgb(255, 255, 255) ;border-radius: 5px;}"));
    // QLabel has no click signal, so eventFilter() picks up the mouse release.
    m_label->installEventFilter(this);
    panelLayout->addWidget(m_label);
    layout->addWidget(panel);
}

// Runs for a change made by setChecked() as well as for a click, so checking the button from code
// opens the chooser too.
void PortWidget::onToggled(bool checked)
{
    if (!checked) {
        m_label->hide();
        emit toggled(false);
        return;
    }
    SensorSelector selector;
    selector.setPort(m_portNumber);
    // Offers the previous choice again; the initial 0 matches no sensor type, so nothing is
    // preselected the first time.
    selector.setCurrentType(m_sensorType);
    if (selector.exec() != QDialog::Accepted) {
        // Runs this slot again with false.
        m_button->setChecked(false);
        return;
    }
    // The type is stored before toggled(true) goes out, so a receiver can already read it through
    // sensorType().
    m_sensorType = selector.currentType();
    m_label->show();
    m_name = sensorTypeName(m_sensorType);
    m_values.clear();
    m_label->clear();
    updateTooltip();
    updateText(false);
    emit toggled(true);
}

// m_valueIndex is kept, so new readings do not throw the user back to the first line.
void PortWidget::setValues(const QString &name, const QStringList &values)
{
    m_name = name;
    m_values = values;
    m_label->clear();
    updateTooltip();
    updateText(false);
}

void PortWidget::updateText(bool advance)
{
    if (advance)
        ++m_valueIndex;
    // Wraps after the last line and also covers a list that has shrunk: with two values, clicks go
    // 0, 1, 0. An empty list always ends at 0.
    if (m_valueIndex >= m_values.size())
        m_valueIndex = 0;
    if (m_values.isEmpty())
        m_label->setText(m_name + QLatin1Char('\n'));
    else
        m_label->setText(m_name + QLatin1Char('\n') + m_values.at(m_valueIndex));
}

void PortWidget::updateTooltip()
{
    // The hint promises a further property on a click, so it needs at least two values; an empty
    // string removes it.
    m_label->setToolTip(m_values.size() >= 2 ? tr("点击可显示其他属性") : QString());
}

bool PortWidget::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_label && event->type() == QEvent::MouseButtonRelease) {
        updateText(true);
        return true;
    }
    return QWidget::eventFilter(watched, event);
}
