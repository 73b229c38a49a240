/*
 * Keeps the number as the text of m_edit; the slider is another way to write it. A press on the
 * button opens the slider through showPopup, which sets it to the present value; moving it
 * rewrites the text, and the text change emits valueChanged, so typed and dragged values leave by
 * the same path. The slider is a window of its own, so this class must place, hide and delete it
 * itself.
 */
#include "panels/KvComboBox.h"

#include <QDebug>
#include <QEvent>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QSlider>
#include <QStyleOption>
#include <QTimer>

KvComboBox::KvComboBox(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("KvComboBox"));
    setStyleSheet(QStringLiteral(
        "QWidget#KvComboBox {border: 1px solid gray;border-radius: 3px;padding: 1px 18px 1px 3px;}"));
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(1, 1, 1, 1);
    layout->setSpacing(0);

    m_edit = new QLineEdit(this);
    m_edit->setAlignment(Qt::AlignCenter);
    m_edit->setValidator(new QIntValidator(-100, 100, m_edit));
    m_edit->setStyleSheet(QStringLiteral("color:rgb(0,0,0); border:none;"));
    m_edit->setText(QStringLiteral("0"));
    layout->addWidget(m_edit);

    m_dropdown = new QPushButton(this);
    m_dropdown->setMaximumWidth(15);
    m_dropdown->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_dropdown->setStyleSheet(QStringLiteral(
        "QPushButton {border-image:url(:/simu_drop_down_nol.png); border-left: 1px solid darkgray; "
        "border-top-right-radius: 3px; border-bottom-right-radius: 3px;}"
        "QPushButton:hover {border-image:url(:/simu_drop_down_pre.png);}"
        "QPushButton:pressed {border-image:url(:/simu_drop_down_pre.png);}"));
    layout->addWidget(m_dropdown);

    m_slider = new QSlider(Qt::Horizontal, nullptr);
    m_slider->setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    m_slider->setRange(-100, 100);
    m_slider->hide();
    m_slider->installEventFilter(this);
    m_slider->setStyleSheet(QStringLiteral(
        "QSlider::groove:horizontal {border: 1px solid #999999;height: 8px; background: rgb(235, 235, 235) ; "
        "margin: 2px 0; }"
        "QSlider::handle:horizontal {background: rgb(255, 115, 25) ;border: 1px solid #5c5c5c;width: 12px;"
        "margin: -2px 0; border-radius: 3px;}"));

    connect(m_dropdown, &QPushButton::pressed, this, &KvComboBox::onDropdownPressed);
    connect(m_edit, &QLineEdit::textChanged, this, &KvComboBox::onEditTextChanged);
    connect(m_slider, &QSlider::valueChanged, this, &KvComboBox::onSliderValueChanged);
}

KvComboBox::~KvComboBox()
{
    // The slider has no parent that would delete it.
    delete m_slider;
}

int KvComboBox::value() const
{
    return m_edit->text().toInt();
}

void KvComboBox::onEditTextChanged(const QString &text)
{
    // "-" and the empty text read as 0.
    emit valueChanged(text.toInt());
}

void KvComboBox::onSliderValueChanged(int p_value)
{
    // Setting the text emits valueChanged through onEditTextChanged; an unchanged text emits
    // nothing.
    m_edit->setText(QString::number(p_value));
    m_slider->setSliderPosition(p_value);
    m_slider->update();
}

void KvComboBox::onDropdownPressed()
{
    QTimer::singleShot(0, this, &KvComboBox::showPopup);
}

void KvComboBox::showPopup()
{
    // Taken before the window is shown, so that eventFilter can measure from the opening.
    m_popupTime.restart();
    // A box 80 pixels wide gets a slider of 160 by 20 at its lower left corner, in screen
    // coordinates because the slider is a top-level window.
    m_slider->setGeometry(QRect(mapToGlobal(rect().bottomLeft()), QSize(width() * 2, 20)));
    // Typing does not move the slider, so it catches up here.
    m_slider->setValue(value());
    m_slider->show();
    m_slider->activateWindow();
    qDebug() << "m_slider::activateWindow";
}

void KvComboBox::hidePopup()
{
    m_slider->hide();
}

bool KvComboBox::eventFilter(QObject *watched, QEvent *event)
{
    // The deactivation that comes with opening the popup itself is not a click elsewhere.
    if (watched == m_slider && event->type() == QEvent::WindowDeactivate && m_popupTime.isValid()
        && m_popupTime.elapsed() > 50)
        QTimer::singleShot(0, this, &KvComboBox::hidePopup);
    return QWidget::eventFilter(watched, event);
}

void KvComboBox::moveEvent(QMoveEvent *event)
{
    // The popup would not follow the box, so it closes.
    if (m_slider->isVisible())
        m_slider->hide();
    QWidget::moveEvent(event);
}

void KvComboBox::paintEvent(QPaintEvent *event)
{
    Q_UNUSED(event)
    QStyleOption option;
    // A QWidget subclass that paints itself has to draw its own style sheet box; without this the
    // border would be missing.
    option.initFrom(this);
    QPainter painter(this);
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
}
