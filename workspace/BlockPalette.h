#pragma once
// The category button column at the left of the main window and the block palette that the
// main window lays over the canvas's left edge: one category page at a time, from which the
// user drags copies of blocks onto the canvas.

#include <QGraphicsView>
#include <QPointer>
#include <QSize>
#include <QVector>
#include <QWidget>

class KVBlockBase;
class QLabel;
class QScrollArea;
class QTimer;
class QToolButton;
class QVBoxLayout;
class ScriptsPane;

class KVBlockWidget : public QWidget
{
    Q_OBJECT
public:
    explicit KVBlockWidget(QWidget *parent = nullptr);
    ~KVBlockWidget() override;
    static KVBlockWidget *instance();

    void uncheckCategoryButtons();
    void showTrash(bool open);
    void hideTrash();
    void setTrashOpen(bool open);
    bool trashOpen() const { return m_trashOpen; }
    QLabel *trashLabel() const { return m_trash; }
    const QVector<QToolButton *> &buttons() const { return m_buttons; }
    int currentCategory() const { return m_current; }
    QSize buttonSize() const { return m_buttonSize; }
    static QFont categoryFont();

signals:
    void categoryChanged(int cat);

public slots:
    void btnClicked();
    void onControllerTypeChanged(int p_type);
    // Follows the palette's page: checks the button of that category.
    void onCatagoryChanged(int cat);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void setupUi();
    void buildCategoryButtons();
    void clearCategoryButtons();

    QVector<QToolButton *> m_buttons;
    QVBoxLayout *m_column = nullptr;
    QScrollArea *m_scroll = nullptr;
    QSize m_buttonSize = QSize(158, 56);
    int m_current = -1;
    bool m_trashOpen = false;
    QLabel *m_trash = nullptr;
};

class BlockPalette : public QGraphicsView
{
    Q_OBJECT
public:
    explicit BlockPalette(QWidget *parent = nullptr);
    ~BlockPalette() override;
    static BlockPalette *instance();

    void setScriptsPane(ScriptsPane *canvas);
    ScriptsPane *scriptsPane() const { return m_canvas; }
    void showCategory(int cat);
    void refreshCurrentPage();
    int currentCategory() const { return m_current; }
    int pageKind() const { return m_pageKind; }
    int pageWidth() const { return m_pageWidth; }
    bool isDragging() const { return m_dragging; }
    KVBlockBase *draggedBlock() const { return m_dragged; }

    KVBlockBase *blockAt(const QPoint &viewPos) const;
    QList<KVBlockBase *> blocks() const;
    QList<KVBlockBase *> procedureDefinitions() const;

signals:
    void catagoryChanged(int cat);

public slots:
    void onNewBlockBtnClicked();
    void onNewVariableBtnClicked();
    void onLongPressTimeout();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    // The first page is built when the palette is first shown, not with the window.
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Starts the drag of a copy of the block pressed at the start of the gesture.
    void startDrag();
    void addOpcodeBlocks(const QStringList &opcodes, int x, int &y, int spacing);
    void addPageBlock(KVBlockBase *block, int x, int &y, int spacing);
    void dragMoveTo(QMouseEvent *event);
    void dropAt(QMouseEvent *event);
    void endDragTracking();
    void fitSceneToPage();

    QGraphicsScene *m_scene;
    QPointer<ScriptsPane> m_canvas;
    QPointer<KVBlockBase> m_dragged;
    // The page block under the press and where the press was: a drag takes that block, held
    // at that point, whichever place the first move reports.
    QPointer<KVBlockBase> m_pressBlock;
    QPoint m_pressGlobal;
    QTimer *m_longPress;
    bool m_longPressFired = false;
    int m_pageWidth = 400;
    // The current page's extent in scene units: its widest block and its last one.
    QSize m_pageSize = QSize(400, 0);
    int m_current = -1;
    int m_pageKind = -1;
    bool m_dragging = false;
    bool m_released = false;
    bool m_pressHandled = false;
    bool m_rightButton = false;
    bool m_hiddenForDrag = false;
    bool m_tracking = false;
};
