#pragma once
// The modal dialog in which the user defines a custom block (a procedure) or edits one: a
// live preview of the block whose name, label words and argument slots are edited in place,
// with every name checked before the dialog accepts.

#include "workspace/DialogRunner.h"

#include <QDialog>
#include <QList>
#include <QQueue>
#include <QStringList>
#include <functional>

class BlockArg;
class BlockArgBase;
class KVBlockBase;
class KVBlockShape;
class QGraphicsItem;
class QGraphicsScene;
class QGraphicsTextField;
class QGraphicsView;
class QLabel;
class QPushButton;
class QTimer;

class ProcedureSpecEditor : public QDialog
{
    Q_OBJECT
public:
    ProcedureSpecEditor(const QString &spec, const QStringList &argNames, QWidget *parent = nullptr);
    ~ProcedureSpecEditor() override;

    void setEditMode(bool edit);
    bool editMode() const { return m_editMode; }
    QString spec() const;
    QStringList argNames() const;
    QStringList argDefaults() const;
    bool isAtomic() const { return false; }
    void loadSpec(const QString &spec, const QStringList &names);
    static QString uniqueName(const QStringList &taken, const QString &name);

    static KVBlockBase *menuBlock();
    static void setMenuBlock(KVBlockBase *block);
    // The edit sequence of a definition's or call's context menu.
    static void editProcedure(KVBlockBase *block);

    // Runs the dialog through DialogRunner<ProcedureSpecEditor>: modally, unless a test
    // installed a runner of its own.
    int run();

    // Preview access (the dialog's own state, also read by tests).
    const QList<QGraphicsItem *> &items() const { return m_items; }
    QGraphicsTextField *labelAt(int index) const;
    BlockArgBase *slotAt(int index) const;
    void addOption(int id);
    QPushButton *deleteButton() const { return m_deleteButton; }
    QLabel *messageLabel() const { return m_message; }
    QGraphicsView *view() const { return m_view; }
    QGraphicsItem *outlineItem() const;
    QGraphicsItem *currentItem() const { return m_currentItem; }
    void setCurrentItem(QGraphicsItem *item) { m_currentItem = item; }
    // Runs every queued action (messages, focus moves) at once.
    void flushPending();

    QStringList takenNames;

public slots:
    void onOptionsBtnClicked();
    void onComfirmBtnClicked();
    void onTextFieldChanged();
    void onTextFieldFocusEvent(QGraphicsTextField *field, bool in);
    void onBlockArgFocusEvent(QGraphicsTextField *field, bool in);
    void onDeleteItem();
    void onToolTipTimeout();
    void onDelayTimeout();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void createOptionsPanel(QWidget *panel);
    void addOptionRow(class QVBoxLayout *layout, int id, const QString &label, const QString &normal,
                      const QString &hover);
    BlockArg *createArg(const QString &kind);
    QGraphicsTextField *createLabelField(const QString &text = QString());
    void addItem(QGraphicsItem *item);
    // Drops the connections of the item and its child items to this dialog.
    void detach(QGraphicsItem *item);
    void fixLayout(bool updateButton);
    void updateDeleteButton();
    void makeNamesUnique();
    bool isVaildBlockArg(BlockArgBase *slot, int index);
    bool isVaildLabel(QGraphicsTextField *field, int index);
    void applyToDefinition();
    void postDelayed(std::function<void()> action);
    void postMessage(const QString &message, int kind);
    void showToolTip(const QPoint &point, const QString &text);
    QPoint dialogPointOf(QGraphicsItem *item) const;

    QGraphicsView *m_view;
    QGraphicsScene *m_scene;
    KVBlockShape *m_outline;
    QList<QGraphicsItem *> m_items;
    int m_currentIndex = 0;
    QGraphicsItem *m_currentItem = nullptr;
    QList<QPushButton *> m_optionButtons;
    QPushButton *m_deleteButton;
    QLabel *m_message = nullptr;
    QPoint m_messagePoint;
    QTimer *m_messageTimer;
    QTimer *m_delayTimer;
    QQueue<std::function<void()>> m_pending;
    bool m_editMode = false;
};
