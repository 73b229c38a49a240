/*
 * Puts a title above a number box and passes the box's changes on as its own signal.
 */
#include "panels/MotorWidget.h"
#include "panels/KvComboBox.h"

#include <QLabel>
#include <QVBoxLayout>

MotorWidget::MotorWidget(int motorNumber, const QString &title, QWidget *parent)
    : QWidget(parent), m_motorNumber(motorNumber)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_title = new QLabel(title, this);
    QFont font = m_title->font();
    font.setPixelSize(16);
    m_title->setFont(font);
    m_title->setAlignment(Qt::AlignCenter);
    layout->addWidget(m_title);
    m_box = new KvComboBox(this);
    m_box->setMinimumHeight(30);
    layout->addWidget(m_box);
    // The signal carries the value without the motor number; a listener gets that from
    // motorNumber().
    connect(m_box, &KvComboBox::valueChanged, this, &MotorWidget::valueChanged);
}
