/*
 * Lets the user edit a slot's LED picture on a drawing surface and writes it back only on OK. The
 * constructor loads the slot's text into the surface's drawer, and from then on that drawer holds
 * the working picture. Copy and paste exchange the same hex text through ClipBoard under the LED
 * matrix MIME type. The confirm handler reads the text back from the drawer, records it through
 * m_target and closes the dialog.
 */
#include "blocks/led/LedMatrixEditor.h"

#include "blocks/led/LedClipboard.h"
#include "blocks/led/LedMatrixDrawer.h"
#include "blocks/led/LedMatrixWidget.h"
#include "blocks/led/SlotValueTarget.h"
#include "app/core/ClipBoard.h"
#include "app/core/TRText.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QVBoxLayout>

LedMatrixEditor::LedMatrixEditor(std::unique_ptr<SlotValueTarget> target, QWidget *parent)
    : QDialog(parent, Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      m_target(std::move(target))
{
    setWindowTitle(tr("情感屏编辑"));
    createContextMenu();

    auto *layout = new QVBoxLayout(this);
    m_surface = new LedMatrixWidget(this);
    m_surface->setGeometry(0, 0, 320, 320);
    // Room for the whole panel, which needs 8 * 34 + 7 * 6 plus margins of 2 on each side, 318
    // pixels.
    m_surface->setMinimumSize(320, 320);
    layout->addWidget(m_surface);

    // Text without exactly eight parts, as when there is no target, starts the dialog with a blank
    // picture.
    m_surface->drawer()->setHexText(m_target ? m_target->value() : QString());
    m_surface->update();

    auto *buttons = new QHBoxLayout;
    buttons->setSpacing(10);
    buttons->setContentsMargins(10, 10, 10, 10);
    buttons->addStretch(3);
    auto *ok = new QPushButton(tr("确定"), this);
    ok->setMinimumSize(100, 30);
    ok->setObjectName(QStringLiteral("LME_comfirm"));
    connect(ok, &QPushButton::released, this, &LedMatrixEditor::onComfirmBtnClicked);
    buttons->addWidget(ok);
    auto *cancel = new QPushButton(tr("取消"), this);
    cancel->setMinimumSize(100, 30);
    cancel->setObjectName(QStringLiteral("LME_cnacel"));
    connect(cancel, &QPushButton::released, this, &QDialog::reject);
    buttons->addWidget(cancel);
    buttons->addStretch(3);
    layout->addLayout(buttons);
}

// Defined here because destroying the unique_ptr needs the complete SlotValueTarget, which the
// header only declares.
LedMatrixEditor::~LedMatrixEditor() = default;

void LedMatrixEditor::createContextMenu()
{
    m_menu = new QMenu(this);
    m_copyAction = new QAction(TRText::instance()->text(QStringLiteral("k_copy")), this);
    m_copyAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_C));
    connect(m_copyAction, &QAction::triggered, this, &LedMatrixEditor::onCopy);
    m_pasteAction = new QAction(TRText::instance()->text(QStringLiteral("k_paste")), this);
    m_pasteAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_V));
    connect(m_pasteAction, &QAction::triggered, this, &LedMatrixEditor::onPaste);
    m_menu->addAction(m_copyAction);
    m_menu->addAction(m_pasteAction);
    // Also on the dialog, so the shortcuts work while it is active.
    addAction(m_copyAction);
    addAction(m_pasteAction);
}

void LedMatrixEditor::contextMenuEvent(QContextMenuEvent *event)
{
    m_pasteAction->setEnabled(ClipBoard::instance()->hasData(ledMatrixMimeType()));
    // popup() returns at once; the chosen action arrives later through its triggered signal.
    m_menu->popup(event->globalPos());
}

void LedMatrixEditor::onCopy()
{
    // Takes the picture as drawn so far, including strokes not yet confirmed with OK.
    ClipBoard::instance()->setData(ledMatrixMimeType(), m_surface->drawer()->toHexText());
}

void LedMatrixEditor::onPaste()
{
    // Checked again here because the shortcut reaches this slot without opening the menu.
    if (!ClipBoard::instance()->hasData(ledMatrixMimeType()))
        return;
    const QString text = ClipBoard::instance()->data(ledMatrixMimeType());
    // Empty text keeps the current drawing. Other text replaces all of it, and text without eight
    // parts blanks it.
    if (!text.isEmpty())
        applyHexText(text);
}

void LedMatrixEditor::applyHexText(const QString &text)
{
    // The drawer sends no change signal, so the surface must be told to repaint.
    m_surface->drawer()->setHexText(text);
    m_surface->update();
}

void LedMatrixEditor::onComfirmBtnClicked()
{
    if (m_target) {
        const int index = m_target->argIndex();
        // A slot that is no longer among its block's arguments has nowhere to record the edit.
        if (index >= 0) {
            // The slot's present value goes along as the third argument, read now rather than when
            // the dialog opened. The code update is requested only after the edit has been handed
            // over.
            m_target->pushArgEdit(index, m_surface->drawer()->toHexText(), m_target->value());
            m_target->requestCodeUpdate();
        }
    }
    // Reached with or without a recorded edit, so OK closes the dialog in either case.
    accept();
}
