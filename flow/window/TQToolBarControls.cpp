// The toolbar's view, download and switch controls.
#include "flow/window/TQToolBar.h"
#include "common/SiblingPrograms.h"
#include "flow/window/UpdateMenu.h"

#include <QAction>
#include <QBoxLayout>
#include <QDebug>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpressionValidator>

namespace flow {

// Called from the constructor after the code menu is made and before the stretch. The order of the
// addWidget calls is the order on screen, and the widgets are children of the toolbar, which
// deletes them.
void TQToolBar::addChartControls(QBoxLayout *layout)
{
    m_codeMenu->addAction(tr("切换到C代码编辑"), this, &TQToolBar::OnEditCode);

    m_enlargeButton = makeButton(QStringLiteral(":/fangda-nol.png"), QStringLiteral(":/fangda-hover.png"),
                                 QStringLiteral(":/fangda-pre.png"), tr("放大"));
    m_enlargeButton->setShortcut(QKeySequence::ZoomIn);
    // The crossed names are intended to stay together: this button enlarges through OnZoomOut,
    // which emits 1, and the shrink button uses OnZoomIn, which emits -1. Swapping only one side
    // would reverse the zoom.
    connect(m_enlargeButton, &QPushButton::clicked, this, &TQToolBar::OnZoomOut);
    layout->addWidget(m_enlargeButton);

    m_zoomResetButton = makeButton(QStringLiteral(":/normal_scale.png"), QStringLiteral(":/normal_scale-hover.png"),
                                   QStringLiteral(":/normal_scale-pre.png"), tr("重置缩放"));
    connect(m_zoomResetButton, &QPushButton::clicked, this, &TQToolBar::OnZoomNormal);
    layout->addWidget(m_zoomResetButton);

    m_shrinkButton = makeButton(QStringLiteral(":/suoxiao-nol.png"), QStringLiteral(":/suoxiao-hover.png"),
                                QStringLiteral(":/suoxiao-pre.png"), tr("缩小"));
    m_shrinkButton->setShortcut(QKeySequence::ZoomOut);
    connect(m_shrinkButton, &QPushButton::clicked, this, &TQToolBar::OnZoomIn);
    layout->addWidget(m_shrinkButton);

    m_mainButton = makeButton(QStringLiteral(":/main68x34-nol.png"), QStringLiteral(":/main68x34-hover.png"),
                              QStringLiteral(":/main68x34-pre.png"), tr("返回主程序"));
    connect(m_mainButton, &QPushButton::clicked, this, &TQToolBar::OnMain);
    layout->addWidget(m_mainButton);

    m_actionButton = makeButton(QStringLiteral(":/action editing-icon-68x34.png"),
                                QStringLiteral(":/action editing-hover-68x34.png"),
                                QStringLiteral(":/action editing-icon-pre-68x34.png"), tr("动作编辑器"));
    // Connected signal to signal, so no slot of the toolbar runs in between.
    connect(m_actionButton, &QPushButton::clicked, this, &TQToolBar::chgToEditActionsSignal);
    layout->addWidget(m_actionButton);

    m_downloadButton = makeButton(QStringLiteral(":/xiazai-nol.png"), QStringLiteral(":/xiazai-hover.png"),
                                  QStringLiteral(":/xiazai-pre.png"), tr("下载"));
    connect(m_downloadButton, &QPushButton::clicked, this, &TQToolBar::OnDownload);
    layout->addWidget(m_downloadButton);

    m_nameLabel = new QLabel(QLatin1Char(' ') + tr("程序名:") + QLatin1Char(' '), this);
    QFont labelFont = m_nameLabel->font();
    labelFont.setPixelSize(14);
    m_nameLabel->setFont(labelFont);
    m_nameLabel->setStyleSheet(QStringLiteral("color:rgb(255, 255, 255);"));
    layout->addWidget(m_nameLabel);

    m_nameField = new QLineEdit(this);
    m_nameField->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // The validator limits what can be typed: "abc123" fits and a seventh character is refused,
    // while an empty field is acceptable. It repeats the pattern of programNameRule() in the file
    // part of the toolbar, so a change to the rule has to be made in both places. The field owns
    // the validator.
    m_nameField->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[a-zA-Z0-9]{0,6}")), m_nameField));
    m_nameField->setText(kDefaultProgramName);
    m_nameField->setFixedSize(140, 24);
    m_nameField->setStyleSheet(QStringLiteral(
        "QLineEdit{background-image:url(:/run-nol-140x24.png);font-size:12px;border:none;}"
        "QLineEdit:hover,QLineEdit:focus{background-image:url(:/run-pre-140x24.png);}"));
    layout->addWidget(m_nameField);
}

void TQToolBar::addSwitchControls(QBoxLayout *layout)
{
    // Styled by hand instead of through makeButton because it uses border-image, which scales the
    // picture to the button; makeButton uses background-image, which does not scale.
    m_blockIdeButton = new QPushButton(this);
    m_blockIdeButton->setMinimumWidth(68);
    m_blockIdeButton->setMaximumWidth(68);
    m_blockIdeButton->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_blockIdeButton->setStyleSheet(QStringLiteral(
        "QPushButton{border-image:url(:/brikka_nol_68x34.png);background-color:transparent;border:none;}"
        "QPushButton:hover{border-image:url(:/brikka_hover_68x34.png);}"
        "QPushButton:pressed{border-image:url(:/brikka_pre_68x34.png);}"));
    m_blockIdeButton->setToolTip(tr("跳转到 Korvanite Tessera"));
    connect(m_blockIdeButton, &QPushButton::clicked, this, &TQToolBar::OnToBrikka);
    // Comes after the stretch, so it sits at the right, ahead of the notice area and the "more"
    // button that UpdateMenu appends to the same layout.
    layout->addWidget(m_blockIdeButton, 0, Qt::AlignRight);
}

QString TQToolBar::programName() const
{
    // The text as it stands, which may be empty, since the validator accepts zero characters.
    return m_nameField->text();
}

void TQToolBar::setProgramName(const QString &name)
{
    // setText does not go through the validator, which governs typing only; a caller with a name
    // from elsewhere can test it with isValidProgramName first.
    m_nameField->setText(name);
}

QString TQToolBar::blockIdeProgram()
{
    return blockIdeProgramPath();
}

void TQToolBar::OnZoomIn()
{
    emit zoomSceneSignal(-1);
}

void TQToolBar::OnZoomOut()
{
    emit zoomSceneSignal(1);
}

void TQToolBar::OnZoomNormal()
{
    // Zero stands for the reset, beside the steps -1 and 1 of the two other zoom slots, so one
    // signal serves all three buttons.
    emit zoomSceneSignal(0);
}

void TQToolBar::OnDownload()
{
    // Sends the field's current text, read at the moment of the click; an empty name is passed on
    // like any other.
    emit downloadSignal(m_nameField->text());
}

void TQToolBar::OnToBrikka()
{
    // The two programs run side by side and share nothing; a missing one is not reported.
    const QString program = blockIdeProgram();
    qDebug() << "start" << program;
    // Detached, so the started program keeps running after this one closes. The result is dropped,
    // which is why a failed start stays silent.
    QProcess::startDetached(program, QStringList());
}

// The "more" button and its menu belong to the update menu, which fills it.
QPushButton *TQToolBar::moreButton() const
{
    // Dereferences m_updateMenu, so unlike the getters that return a stored pointer it may be
    // called only after the constructor has created the update menu.
    return m_updateMenu->moreButton();
}

QMenu *TQToolBar::moreMenu() const
{
    return m_updateMenu->moreMenu();
}

void TQToolBar::OnEditCode()
{
    emit chgToCodeSignal();
}

void TQToolBar::OnEditPython()
{
    emit chgToPyhtonSignal();
}

} // namespace flow
