#pragma once
// The dialog in which the user draws a custom LED picture for an argument slot. OK records the
// picture as one undo step; Cancel, Escape and the close button leave the slot alone.

#include <QDialog>

#include <memory>

class QAction;
class QMenu;
class LedMatrixWidget;
class SlotValueTarget;

class LedMatrixEditor : public QDialog
{
    Q_OBJECT
public:
    // target may be null: OK then only closes the dialog.
    explicit LedMatrixEditor(std::unique_ptr<SlotValueTarget> target, QWidget *parent = nullptr);
    ~LedMatrixEditor() override;

    LedMatrixWidget *surface() const { return m_surface; }

public slots:
    void onComfirmBtnClicked();
    void onCopy();
    void onPaste();

protected:
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    void createContextMenu();
    void applyHexText(const QString &text);

    LedMatrixWidget *m_surface = nullptr;
    std::unique_ptr<SlotValueTarget> m_target;
    QAction *m_copyAction = nullptr;
    QAction *m_pasteAction = nullptr;
    QMenu *m_menu = nullptr;
};
