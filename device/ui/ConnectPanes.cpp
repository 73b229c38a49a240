/*
 * Builds the two panes of the dialog from shared helpers, each as a column with stretches 10, 80
 * and 10 for title, main part and switch button. The panes hold no behaviour of their own: no
 * signal is connected here, and users reach the child widgets through the getters.
 */
#include "device/ui/ConnectPanes.h"

#include "common/InterfaceLanguage.h"
#include "device/ui/AnimateWidget.h"
#include "device/ui/BtListWidget.h"
#include "common/widgets/kvButton.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {
QLabel *makeTitle(const QString &key, QWidget *parent)
{
    // The text is looked up once, when the label is made; a later change of language has to set it
    // again through title().
    auto *label = new QLabel(interfaceLanguage().text(key), parent);
    QFont font = label->font();
    font.setPixelSize(24);
    label->setFont(font);
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    label->setStyleSheet(QStringLiteral("QLabel{color: rgb(10, 50, 150);background-color: rgba(0, 0, 0, 0%);}"));
    return label;
}

kvButton *makeSwitch(const QString &objectName, const QString &key, QWidget *parent)
{
    auto *button = new kvButton(parent);
    button->setObjectName(objectName);
    QFont font = button->font();
    font.setPointSize(14);
    button->setFont(font);
    button->setText(interfaceLanguage().text(key));
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    return button;
}

// The switch button in the middle third of its row.
QHBoxLayout *middleThird(QWidget *button)
{
    // The row has no parent yet; addLayout in the pane's constructor takes it over.
    auto *row = new QHBoxLayout;
    row->addStretch(1);
    row->addWidget(button, 1);
    row->addStretch(1);
    return row;
}
} // namespace

AutoConnectWidget::AutoConnectWidget(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("AutoConnectWidget"));
    // A plain QWidget subclass paints no style sheet background without this attribute. The
    // selector below matches the object name, so the two must change together.
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("QWidget#AutoConnectWidget{background-color: rgba(0, 0, 0, 0%);}"));
    m_title = makeTitle(QStringLiteral("k_bt_dialog_auto_connect_bt"), this);
    m_animation = new AnimateWidget(this);
    // The text key names the pane the button leads to, not the one it sits in.
    m_switch = makeSwitch(QStringLiteral("AutoConnectWidget_ok"), QStringLiteral("k_bt_dialog_manual_connect"), this);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_title, 10);
    layout->addWidget(m_animation, 80);
    layout->addLayout(middleThird(m_switch), 10);
}

ManualConnectWidget::ManualConnectWidget(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("ManualConnectWidget"));
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("QWidget#ManualConnectWidget{background-color: rgba(0, 0, 0, 0%);}"));
    m_title = makeTitle(QStringLiteral("k_bt_dialog_connect_bt"), this);
    m_refresh = new kvButton(this);
    m_refresh->setObjectName(QStringLiteral("ManualConnectWidget_refrushBtn"));
    m_refresh->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    m_refresh->setFixedSize(40, 40);
    m_list = new BtListWidget(this);
    m_switch = makeSwitch(QStringLiteral("ManualConnectWidget_ok"), QStringLiteral("k_bt_dialog_auto_connect"), this);

    auto *top = new QHBoxLayout;
    // Title, button and empty space share the width 20 : 10 : 70, which keeps the refresh button
    // close to the title.
    top->addWidget(m_title, 20);
    top->addWidget(m_refresh, 10, Qt::AlignLeft | Qt::AlignVCenter);
    top->addStretch(70);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top, 10);
    layout->addWidget(m_list, 80);
    layout->addLayout(middleThird(m_switch), 10);
}
