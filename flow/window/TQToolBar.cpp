/*
 * Lays out the command strip and turns its clicks into signals. The constructor adds widgets from
 * left to right: file, sub-program and code buttons, the chart controls, a stretch, then the
 * block-IDE button and what UpdateMenu adds. The sub-program menu is refilled at each click from
 * programModel().programRoots, and its entries carry ids that leave through switchSubProgram.
 * Notice calls pass straight on to the UpdateMenu.
 */
#include "flow/window/TQToolBar.h"

#include "flow/canvas/ProgramModel.h"
#include "flow/canvas/supermodule.h"
#include "flow/core/StyleSheets.h"
#include "flow/window/UpdateMenu.h"

#include <QAction>
#include <QHBoxLayout>
#include <QMenu>
#include <QPushButton>

namespace flow {

TQToolBar *toolBarInstance = nullptr;

TQToolBar::TQToolBar(QWidget *parent) : QWidget(parent)
{
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(2, 0, 2, 0);
    layout->setSpacing(0);
    buildFileButton();
    layout->addWidget(m_fileButton);

    m_subButton = makeButton(QStringLiteral(":/caidanchengxu-nol.png"),
                             QStringLiteral(":/caidanchengxu-hover.png"),
                             QStringLiteral(":/caidanchengxu-pre.png"), tr("函数"));
    m_subMenu = new QMenu(this);
    m_subMenu->setStyleSheet(kMenuStyle);
    // Not attached with setMenu: the entries depend on the programs of the moment, so the click
    // handler refills the menu and pops it up itself.
    connect(m_subButton, &QPushButton::clicked, this, &TQToolBar::OnUpdateFunMenu);
    layout->addWidget(m_subButton);

    m_codeButton = makeButton(QStringLiteral(":/code_nol_68x34.png"),
                              QStringLiteral(":/code_hover_68x34.png"),
                              QStringLiteral(":/code_pre_68x34.png"), tr("代码"));
    m_codeMenu = new QMenu(this);
    m_codeMenu->addAction(tr("C代码对照"), this, &TQToolBar::OnShowCode);
    m_codeMenu->setStyleSheet(kMenuStyle);
    m_codeButton->setMenu(m_codeMenu);
    layout->addWidget(m_codeButton);
    // Needs m_codeMenu to exist already, because addChartControls appends the entry for C code
    // editing to it.
    addChartControls(layout);
    layout->addStretch(100);
    addSwitchControls(layout);

    // The firmware notice and the "more" menu with the update commands.
    m_updateMenu = new UpdateMenu(this, layout,
                                  makeButton(QStringLiteral(":/gengduo-nol.png"), QStringLiteral(":/gengduo-hover.png"),
                                             QStringLiteral(":/gengduo-pre.png"), tr("更多")));
    connect(m_updateMenu, &UpdateMenu::appUpgradeRequested, this, &TQToolBar::appUpgradeSignal);

    setAutoFillBackground(true);
    QPalette colours = palette();
    // Set for all three groups, so the strip keeps its colour when the window loses focus or is
    // disabled.
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        colours.setColor(group, QPalette::Window, QColor(0, 175, 204));
    setPalette(colours);
    toolBarInstance = this;
}

QPushButton *TQToolBar::makeButton(const QString &normal, const QString &hover,
                                   const QString &pressed, const QString &toolTip)
{
    auto *button = new QPushButton(this);
    button->setMinimumWidth(68);
    button->setMaximumWidth(68);
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // The three-argument arg() fills %1 to %3 in one pass. The last rule hides the arrow Qt draws
    // on a button that has a menu.
    button->setStyleSheet(QStringLiteral("QPushButton{background-image:url(%1);background-color:transparent;border:none;}"
                                         "QPushButton:hover{background-image:url(%2);}"
                                         "QPushButton:pressed{background-image:url(%3);}"
                                         "QPushButton::menu-indicator{image:none;}")
                              .arg(normal, hover, pressed));
    button->setToolTip(toolTip);
    return button;
}

void TQToolBar::OnMain()
{
    emit switchSubProgram(kMainProgramId);
}

void TQToolBar::OnNewSub()
{
    emit newSubSignal();
}

void TQToolBar::OnDeleteSub()
{
    emit delSubSignal();
}

void TQToolBar::OnShowCode()
{
    emit showCodeSignal(1);
}

void TQToolBar::OnUpdateFunMenu()
{
    m_subMenu->clear();
    m_subMenu->addAction(tr("返回主程序"), this, &TQToolBar::OnMain);
    m_subMenu->addAction(tr("新建子程序"), this, &TQToolBar::OnNewSub);
    QAction *remove = m_subMenu->addAction(tr("删除当前子程序"), this, &TQToolBar::OnDeleteSub);
    const QList<supermodule *> &roots = programModel().programRoots;
    // Off while the first root, the main program, is the one on show; the isEmpty test also keeps
    // first() from running on an empty list.
    remove->setEnabled(roots.isEmpty() || !roots.first()->isVisible());
    QMenu *more = nullptr;
    for (int i = 1; i < roots.size(); ++i) {
        QMenu *into = m_subMenu;
        // The loop skips the first root, which OnMain leads to. With 20 roots, indices 1 to 15
        // stay in the main menu and 16 to 19 go into a submenu made at index 16.
        if (i > kSubProgramsInMenu) {
            if (!more)
                more = m_subMenu->addMenu(tr("更多子程序"));
            into = more;
        }
        QAction *entry = into->addAction(roots.at(i)->name, this, &TQToolBar::OnSwitchSubProgram);
        // Stored as modulesId because OnSwitchSubProgram reads the value back as exactly that
        // type.
        entry->setData(QVariant::fromValue(modulesId(roots.at(i)->typeId)));
    }
    m_subMenu->setStyleSheet(kMenuStyle);
    if (more)
        more->setStyleSheet(kMenuStyle);
    // A popup is placed in screen coordinates, so the button's lower left corner is mapped from
    // the toolbar's.
    m_subMenu->move(mapToGlobal(QPoint(m_subButton->x(), m_subButton->y() + m_subButton->height())));
    m_subMenu->show();
}

void TQToolBar::OnSwitchSubProgram()
{
    // sender() is null when the slot is called directly, and then nothing is emitted.
    if (auto *entry = qobject_cast<QAction *>(sender()))
        emit switchSubProgram(entry->data().value<modulesId>());
}

QWidget *TQToolBar::showNotice(const QString &text)
{
    return m_updateMenu->showNotice(text);
}

void TQToolBar::showFirmwareUpdateNotice()
{
    m_updateMenu->showFirmwareUpdateNotice();
}

void TQToolBar::removeInfo()
{
    m_updateMenu->removeInfo();
}

} // namespace flow
