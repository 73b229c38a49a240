#include "workspace/BlockPalette.h"
#include "workspace/MakeVariable.h"

#include "catalogue/BlockCatalogue.h"
#include "blocks/BlockJson.h"
#include "blocks/BlockMenus.h"
#include "workspace/FocusManager.h"
#include "workspace/EventHandleBase.h"
#include "catalogue/CommandList.h"
#include "app/core/CommonHelper.h"
#include "blocks/KVBlock.h"
#include "app/core/Language.h"
#include "common/WindowRequests.h"
#include "blocks/Menu.h"
#include "workspace/ProcedureSpecEditor.h"
#include "blocks/QGraphicsTextField.h"
#include "workspace/ScriptsPane.h"
#include "common/widgets/kvButton.h"
#include "workspace/ScriptModel.h"
#include "workspace/SubtaskMgr.h"
#include "workspace/Variables.h"

#include <QApplication>
#include <QDebug>
#include <QFontDatabase>
#include <QGraphicsProxyWidget>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyleOption>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
// A picture button on the page: in the scene it is a window of its own, whose background
// would fill the corners its rounded picture leaves, so it draws only the picture.
QGraphicsProxyWidget *addPageButton(QGraphicsScene *scene, QPushButton *button)
{
    button->setAttribute(Qt::WA_TranslucentBackground);
    return scene->addWidget(button);
}

KVBlockWidget *&columnPointer()
{
    static KVBlockWidget *p = nullptr;
    return p;
}
BlockPalette *&palettePointer()
{
    static BlockPalette *p = nullptr;
    return p;
}

// Runs fn after the current event handler has returned.
void postToGui(std::function<void()> fn)
{
    QMetaObject::invokeMethod(qApp, std::move(fn), Qt::QueuedConnection);
}

// A category button's look: its picture and coloured label, and, once the button has been
// chosen, its chosen picture. Every rule's picture is decoded when the button's style is worked
// out, so the chosen pictures of the buttons never chosen are not decoded at start-up.
QString categoryStyleSheet(const PaletteCategory &c, bool chosenToo)
{
    QString sheet = QStringLiteral("QToolButton{background:url(%1);padding-left:50px;border:none;"
                                   "background-repeat:no-repeat;color:rgb(%2,%3,%4);}")
                        .arg(c.normalIcon)
                        .arg(c.colour.red())
                        .arg(c.colour.green())
                        .arg(c.colour.blue());
    if (chosenToo) {
        // A label of two lines ("Light\nSpeaker") fits the chosen picture's height only in a
        // smaller size.
        const QString size = c.label.contains(QLatin1Char('\n')) ? QStringLiteral("font-size:15px;") : QString();
        sheet += QStringLiteral("QToolButton:checked{background:url(%1);padding-left:38px;color:rgb(255,255,255);%2}")
                     .arg(c.pressedIcon, size);
    }
    return sheet;
}

constexpr char kChosenLookProperty[] = "kvChosenLook";
const QColor kProcedureColour(49, 112, 240);
const QColor kVariableColour(240, 200, 0);
// The page buttons' words are white on their coloured pills, as a block's words are.
const QLatin1String kPillText("white");
constexpr double kPaletteScale = 1.25;
} // namespace

// KVBlockWidget -----------------------------------------------------------------------------

KVBlockWidget *KVBlockWidget::instance()
{
    return columnPointer();
}

KVBlockWidget::KVBlockWidget(QWidget *parent) : QWidget(parent)
{
    columnPointer() = this;
    setObjectName(QStringLiteral("KVBlockWidget"));
    setupUi();
    m_trash = new QLabel(this);
    m_trash->setObjectName(QStringLiteral("trash"));
    m_trash->hide();
    setTrashOpen(false);
    connect(CommonHelper::instance(), &CommonHelper::controllerTypeChanged, this,
            &KVBlockWidget::onControllerTypeChanged);
}

KVBlockWidget::~KVBlockWidget()
{
    if (columnPointer() == this)
        columnPointer() = nullptr;
}

QFont KVBlockWidget::categoryFont()
{
    QFont font;
    const QStringList families = QFontDatabase().families();
    const QString chinese = QStringLiteral("微软雅黑");
    if (families.contains(chinese))
        font = QFont(chinese);
    else if (families.contains(QStringLiteral("Microsoft YaHei")))
        font = QFont(QStringLiteral("Microsoft YaHei"));
    font.setPixelSize(Language::instance()->current() == Language::French ? 18 : 20);
    return font;
}

void KVBlockWidget::setupUi()
{
    CommandList *list = CommandList::instance();
    if (!list->categories.isEmpty()) {
        // A missing picture keeps the default size rather than collapsing the buttons.
        const QSize s = QPixmap(list->categories.first().normalIcon).size();
        if (!s.isEmpty())
            m_buttonSize = s;
    }
    auto *outer = new QHBoxLayout(this);
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);
    // The column scrolls when the window is lower than all its buttons (a 768-pixel screen
    // has no room for a dozen categories), so the window never has to be taller than the screen.
    m_scroll = new QScrollArea(this);
    m_scroll->setObjectName(QStringLiteral("KVBlockWidget_scroll"));
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_scroll->setWidgetResizable(true);
    m_scroll->setStyleSheet(QStringLiteral("QScrollArea#KVBlockWidget_scroll{background:transparent;}"));
    m_scroll->viewport()->setAutoFillBackground(false);
    auto *inner = new QWidget(m_scroll);
    inner->setObjectName(QStringLiteral("KVBlockWidget_column"));
    inner->setAutoFillBackground(false);
    inner->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Expanding);
    m_column = new QVBoxLayout(inner);
    m_column->setSpacing(5);
    m_scroll->setWidget(inner);
    outer->addWidget(m_scroll);
    buildCategoryButtons();
}

void KVBlockWidget::clearCategoryButtons()
{
    for (QToolButton *b : qAsConst(m_buttons)) {
        m_column->removeWidget(b);
        delete b;
    }
    while (QLayoutItem *item = m_column->takeAt(0))
        delete item;
    m_buttons.clear();
}

void KVBlockWidget::buildCategoryButtons()
{
    clearCategoryButtons();
    CommandList *list = CommandList::instance();
    list->load(CommonHelper::instance()->type);
    const QFont font = categoryFont();
    for (const PaletteCategory &c : qAsConst(list->categories)) {
        auto *b = new QToolButton(m_column->parentWidget());
        b->setFont(font);
        b->setText(c.label);
        b->setCheckable(true);
        b->setMinimumWidth(170);
        b->setStyleSheet(categoryStyleSheet(c, false));
        // Before its first check paints: the chosen look is added then, and kept.
        connect(b, &QToolButton::toggled, b, [b, c](bool checked) {
            if (checked && !b->property(kChosenLookProperty).toBool()) {
                b->setProperty(kChosenLookProperty, true);
                b->setStyleSheet(categoryStyleSheet(c, true));
            }
        });
        m_column->addWidget(b);
        b->setMinimumSize(m_buttonSize);
        m_buttons.append(b);
        connect(b, &QToolButton::clicked, this, &KVBlockWidget::btnClicked);
    }
    m_column->addItem(new QSpacerItem(20, 10000, QSizePolicy::Minimum, QSizePolicy::Expanding));
    // Room for the buttons and the scroll bar, so that a scroll bar never hides a button's edge.
    m_scroll->setFixedWidth(m_column->parentWidget()->minimumSizeHint().width() +
                            m_scroll->verticalScrollBar()->sizeHint().width());
}

void KVBlockWidget::btnClicked()
{
    const int index = m_buttons.indexOf(qobject_cast<QToolButton *>(sender()));
    if (index < 0)
        return;
    uncheckCategoryButtons();
    BlockPalette *palette = BlockPalette::instance();
    if (index == m_current && palette && palette->isVisible()) {
        // Through the main window where there is one, which puts its palette away.
        if (sMainWindow)
            sMainWindow->setPaletteVisible(false);
        else
            palette->hide();
        return;
    }
    emit categoryChanged(index);
    m_current = index;
    m_buttons.at(index)->setChecked(true);
}

void KVBlockWidget::onCatagoryChanged(int cat)
{
    if (cat < 0 || cat >= m_buttons.size())
        return;
    m_current = cat;
    for (int i = 0; i < m_buttons.size(); ++i)
        m_buttons.at(i)->setChecked(i == cat);
}

void KVBlockWidget::uncheckCategoryButtons()
{
    for (QToolButton *b : qAsConst(m_buttons))
        b->setChecked(false);
}

void KVBlockWidget::onControllerTypeChanged(int p_type)
{
    if (p_type != CommandList::instance()->controllerType)
        buildCategoryButtons();
}

void KVBlockWidget::showTrash(bool open)
{
    if (open != m_trashOpen)
        setTrashOpen(open);
    m_trash->show();
    m_trash->raise();
}

void KVBlockWidget::hideTrash()
{
    m_trash->hide();
}

void KVBlockWidget::setTrashOpen(bool open)
{
    m_trashOpen = open;
    m_trash->setStyleSheet(QStringLiteral("QLabel#trash{background: rgba(0,0,0, 30%); background-repeat:no-repeat;  "
                                          "background-position: center center;}") +
                           QStringLiteral("QLabel#trash{background-image: url(%1);}")
                               .arg(open ? QStringLiteral(":/open.png") : QStringLiteral(":/close.png")));
}

void KVBlockWidget::paintEvent(QPaintEvent *)
{
    QStyleOption option;
    option.initFrom(this);
    QPainter p(this);
    style()->drawPrimitive(QStyle::PE_Widget, &option, &p, this);
}

void KVBlockWidget::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    m_trash->resize(size());
}

// BlockPalette ------------------------------------------------------------------------------

BlockPalette *BlockPalette::instance()
{
    return palettePointer();
}

BlockPalette::BlockPalette(QWidget *parent) : QGraphicsView(parent), m_scene(new QGraphicsScene)
{
    palettePointer() = this;
    setScene(m_scene);
    m_scene->setSceneRect(0, 0, 400, 4500);
    // A page stands at the view's top-left corner; it is never centred in a view larger than it.
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setDragMode(QGraphicsView::ScrollHandDrag);
    setViewportUpdateMode(QGraphicsView::FullViewportUpdate);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    horizontalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);
    verticalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);
    hide();
    scale(kPaletteScale, kPaletteScale);
    m_longPress = new QTimer(this);
    m_longPress->setSingleShot(true);
    m_longPress->setInterval(1000);
    connect(m_longPress, &QTimer::timeout, this, &BlockPalette::onLongPressTimeout);
    setObjectName(QStringLiteral("BlockPalette"));
}

void BlockPalette::showEvent(QShowEvent *event)
{
    if (m_current < 0)
        showCategory(0);
    QGraphicsView::showEvent(event);
}

BlockPalette::~BlockPalette()
{
    endDragTracking();
    if (palettePointer() == this)
        palettePointer() = nullptr;
    Menu::dismissAll(this);
    setScene(nullptr);
    delete m_scene;
}

void BlockPalette::setScriptsPane(ScriptsPane *canvas)
{
    if (m_canvas)
        disconnect(m_canvas->model(), nullptr, this, nullptr);
    m_canvas = canvas;
    if (!canvas)
        return;
    // What the canvas's project changes may change the variable, procedure and sub-task rows.
    connect(canvas->model(), &ScriptModel::paletteRefreshRequested, this, &BlockPalette::refreshCurrentPage);
    // The menus of the palette's blocks (rename or delete a variable) act on that project.
    canvas->model()->attachScene(m_scene);
    // The category column is the trash of drags from the canvas.
    if (KVBlockWidget *column = KVBlockWidget::instance()) {
        if (!canvas->paletteWidget)
            canvas->paletteWidget = column;
        connect(canvas, &ScriptsPane::trashShown, column, &KVBlockWidget::showTrash, Qt::UniqueConnection);
        connect(canvas, &ScriptsPane::trashHidden, column, &KVBlockWidget::hideTrash, Qt::UniqueConnection);
    }
}

QList<KVBlockBase *> BlockPalette::procedureDefinitions() const
{
    return m_canvas ? m_canvas->procedureDefinitions() : QList<KVBlockBase *>();
}

QList<KVBlockBase *> BlockPalette::blocks() const
{
    QList<KVBlockBase *> out;
    for (QGraphicsItem *item : m_scene->items(Qt::AscendingOrder))
        if (KVBlockBase *b = KVBlockBase::asBlock(item))
            if (!b->parentItem())
                out << b;
    std::sort(out.begin(), out.end(), [](KVBlockBase *a, KVBlockBase *b) { return a->y() < b->y(); });
    return out;
}

KVBlockBase *BlockPalette::blockAt(const QPoint &viewPos) const
{
    for (QGraphicsItem *item : m_scene->items(mapToScene(viewPos), Qt::IntersectsItemShape, Qt::DescendingOrder, transform()))
        for (QGraphicsItem *i = item; i; i = i->parentItem())
            if (KVBlockBase *b = KVBlockBase::asBlock(i))
                return b;
    return nullptr;
}

void BlockPalette::showCategory(int cat)
{
    Menu::dismissAll(this);
    // A drag in progress holds a canvas copy, never a page block; the page may go.
    m_scene->clear();
    verticalScrollBar()->setValue(0);
    CommandList *list = CommandList::instance();
    const int type = CommonHelper::instance()->type;
    if (list->controllerType != type)
        list->load(type);
    if (cat < 0 || cat >= list->categories.size())
        return;
    m_current = cat;
    m_pageWidth = 400;
    const PaletteCategory record = list->categories.at(cat);

    auto *title = new QGraphicsTextField;
    QFont f = title->font();
    f.setPixelSize(18);
    title->setFont(f);
    title->setPlainText(record.label);
    title->setFlag(QGraphicsItem::ItemIsMovable, false);
    title->setPos(10, 10);
    m_scene->addItem(title);
    const int h = title->boundingRect().toRect().height();

    m_pageKind = record.category;
    const int x = 10;
    int y = h + 20;
    const int spacing = 10;
    switch (record.category) {
    case 3: {
        auto *button = new kvButton;
        button->setObjectName(QStringLiteral("BlockPalette_newBlockButton"));
        button->setGeometry(0, 0, 140, 30);
        button->setText(QStringLiteral("    ") + tr("制作新积木"));
        button->setStyleSheet(QStringLiteral("QPushButton{border-image:url(:/new_block_nol_std.png);color:%1}").arg(kPillText) +
                              QStringLiteral("QPushButton:pressed{border-image:url(:/new_block_pre_std.png)}"));
        connect(button, &QPushButton::released, this, &BlockPalette::onNewBlockBtnClicked);
        addPageButton(m_scene, button)->setPos(x, y);
        y += button->height() + spacing;
        const QList<KVBlockBase *> defs = procedureDefinitions();
        if (!defs.isEmpty()) {
            y += 5;
            for (KVBlockBase *def : defs)
                addPageBlock(KVBlock::create(def->spec, QStringLiteral(" "), kProcedureColour, QStringLiteral("call"),
                                             def->argValues, nullptr),
                             x, y, spacing);
        }
        break;
    }
    case 7: {
        auto *button = new kvButton;
        button->setObjectName(QStringLiteral("BlockPalette_newVariableButton"));
        button->setGeometry(0, 0, 120, 30);
        button->setText(QStringLiteral("    ") + tr("新建变量"));
        button->setStyleSheet(QStringLiteral("QPushButton{border-image:url(:/new_var_nol.png);color:%1}").arg(kPillText) +
                              QStringLiteral("QPushButton:pressed{border-image:url(:/new_var_pre.png)}"));
        connect(button, &QPushButton::released, this, &BlockPalette::onNewVariableBtnClicked);
        addPageButton(m_scene, button)->setPos(x, y);
        y += button->height() + spacing;
        const QStringList names = Variables::instance()->names();
        if (!names.isEmpty()) {
            y += 5;
            for (const QString &name : names)
                addPageBlock(KVBlock::create(name, QStringLiteral("r"), kVariableColour, QStringLiteral("readVariable"),
                                             {}, nullptr),
                             x, y, spacing);
            addOpcodeBlocks(list->category(7).opcodes, x, y, spacing);
        }
        break;
    }
    case 24: {
        KVBlock *raw = KVBlock::createRawCodeBlock();
        raw->setRawCodeEnabled(false);
        raw->setMovable(false);
        raw->setPos(10, h + 25);
        m_scene->addItem(raw);
        const QRectF r = raw->boundingRect();
        y = int(r.height()) + h + 35;
        m_pageWidth = qMax(m_pageWidth, int(r.width()) + 25);
        break;
    }
    case 21:
    default:
        addOpcodeBlocks(record.opcodes, x, y, spacing);
        break;
    }

    const int fullWidth = m_pageWidth;
    if (QScreen *screen = QGuiApplication::primaryScreen())
        m_pageWidth = qMin(m_pageWidth, int(0.7 * screen->availableGeometry().width()));
    m_pageSize = QSize(int(fullWidth / kPaletteScale), y + 10);
    resize(m_pageWidth + 20, height());
    fitSceneToPage();
    activateWindow();
    emit catagoryChanged(cat);
}

void BlockPalette::addPageBlock(KVBlockBase *block, int x, int &y, int spacing)
{
    block->setMovable(false);
    block->setPos(x, y);
    m_scene->addItem(block);
    y += block->boundingRect().toRect().height() + spacing;
    m_pageWidth = qMax(m_pageWidth, int(block->boundingRect().width()) + 25);
}

void BlockPalette::addOpcodeBlocks(const QStringList &opcodes, int x, int &y, int spacing)
{
    for (const QString &entry : opcodes) {
        if (CommonHelper::isSeparator(entry)) {
            y += 5 * CommonHelper::separatorSize(entry);
            continue;
        }
        const QStringList row = BlockCatalogue::findRow(entry);
        if (row.size() < 4)
            continue;
        KVBlockBase *block = KVBlock::create(row.at(0), row.at(1), BlockCatalogue::categoryColor(row.at(2)), row.at(3),
                                             row.mid(4), nullptr);
        block->setMovable(false);
        block->setPos(x, y);
        m_scene->addItem(block);
        const QRect r = block->boundingRect().toRect();
        y += r.height() + spacing;
        const QPoint br = mapFromScene(block->mapToScene(QPointF(r.bottomRight())));
        m_pageWidth = qMax(m_pageWidth, br.x() + 25);
    }
}

void BlockPalette::refreshCurrentPage()
{
    if (m_pageKind == 3 || m_pageKind == 7)
        showCategory(m_current < 0 ? 0 : m_current);
}

void BlockPalette::onNewBlockBtnClicked()
{
    QPointer<BlockPalette> self(this);
    postToGui([self]() {
        if (!self)
            return;
        ProcedureSpecEditor editor(QString(), QStringList(), nullptr);
        editor.setWindowTitle(ProcedureSpecEditor::tr("新建函数"));
        if (self->m_canvas)
            editor.takenNames = self->m_canvas->procedureNames();
        if (editor.run() == QDialog::Accepted && self && self->m_canvas) {
            // The page stays open over the canvas; the new definition goes beside it.
            QRect covered;
            if (self->isVisible())
                covered = QRect(self->m_canvas->viewport()->mapFromGlobal(self->mapToGlobal(QPoint(0, 0))),
                                self->size());
            self->m_canvas->createProcedure(editor.spec(), editor.argNames(), editor.argDefaults(), editor.isAtomic(),
                                            covered);
            postToGui([self]() {
                if (self)
                    self->showCategory(self->m_current < 0 ? 0 : self->m_current);
            });
        }
    });
}

void BlockPalette::onNewVariableBtnClicked()
{
    QPointer<BlockPalette> self(this);
    postToGui([self]() {
        if (!self)
            return;
        if (MakeVariable::runCreate(self->m_canvas ? self->m_canvas->model() : nullptr, self->window())) {
            postToGui([self]() {
                if (!self)
                    return;
                self->showCategory(self->m_current < 0 ? 0 : self->m_current);
                if (self->m_canvas)
                    self->m_canvas->model()->requestCodeUpdate();
            });
        }
    });
}

void BlockPalette::onLongPressTimeout()
{
    m_longPressFired = true;
    KVBlockBase *b = blockAt(mapFromGlobal(QCursor::pos()));
    if (b && b->opcode == QLatin1String("readVariable"))
        BlockMenus::showMenu(mapToScene(mapFromGlobal(QCursor::pos())), b, nullptr, QStringLiteral("variable_operate"),
                             this);
}

// Pointer gesture ---------------------------------------------------------------------------

void BlockPalette::mousePressEvent(QMouseEvent *event)
{
    m_dragging = false;
    m_released = false;
    m_pressHandled = false;
    m_rightButton = event->buttons() & Qt::RightButton;
    m_pressGlobal = event->globalPos();
    m_pressBlock = event->button() == Qt::LeftButton ? blockAt(event->pos()) : nullptr;
    m_longPress->start(1000);
    m_longPressFired = false;
    if (m_pressBlock) {
        // A press on a block is the start of a drag, never of a page scroll. The view's hand
        // scroll, once started, lasts until the view itself sees the release, which a drag to
        // the canvas never lets it see: the page would then follow every later pointer move
        // over it, and the next press would land on another block than the one aimed at.
        setDragMode(QGraphicsView::NoDrag);
        QGraphicsView::mousePressEvent(event);
        setDragMode(QGraphicsView::ScrollHandDrag);
        return;
    }
    QGraphicsView::mousePressEvent(event);
}

void BlockPalette::mouseMoveEvent(QMouseEvent *event)
{
    if (event->buttons() & Qt::LeftButton) {
        if (!m_pressHandled)
            startDrag();
        m_pressHandled = true;
    }
    if (!m_dragging) {
        QGraphicsView::mouseMoveEvent(event);
        return;
    }
    if (event->buttons() & Qt::LeftButton)
        dragMoveTo(event);
}

void BlockPalette::startDrag()
{
    KVBlockBase *b = m_pressBlock;
    if (!b || !m_canvas)
        return;
    KVBlockBase *copy = nullptr;
    if (b->opcode == QLatin1String("sub_task")) {
        const QString name = SubtaskMgr::instance()->nextFreeSubtaskName(m_canvas->model());
        if (name.isEmpty()) {
            postToGui([]() {
                QMessageBox::information(sPopupParent, tr("提示"), tr("最多只能创建%1个并行任务").arg(SubtaskMgr::maxSubtasks),
                                         QMessageBox::Ok);
            });
            return;
        }
        const QStringList row = BlockCatalogue::findRow(name);
        if (row.size() >= 4)
            copy = KVBlock::create(row.at(0), row.at(1), BlockCatalogue::categoryColor(row.at(2)), row.at(3), row.mid(4),
                                   nullptr);
    } else {
        copy = BlockJson::cloneStack(b);
    }
    if (!copy)
        return;
    copy->setMovable(true);
    m_dragging = true;
    m_dragged = copy;
    // Keep the grab offset of the press: the copy is held at the point of the block that was
    // pressed. The first move may come from far away after a quick flick of the mouse.
    const QPointF offset = b->scenePos() - mapToScene(viewport()->mapFromGlobal(m_pressGlobal));
    const QPointF scene = m_canvas->mapToScene(m_canvas->viewport()->mapFromGlobal(m_pressGlobal)) + offset;
    m_canvas->startPaletteDrag(copy, scene, m_pressGlobal);
    qDebug() << "BlockPalette::mousePress";
    // Once the palette hides, the rest of the gesture reaches whatever lies under the
    // pointer; follow it application-wide until the release.
    m_tracking = true;
    qApp->installEventFilter(this);
}

// The palette's event as the canvas sees it: same buttons, positions from the global one.
static QMouseEvent translatedFor(ScriptsPane *canvas, QMouseEvent *event)
{
    return QMouseEvent(event->type(), canvas->mapFromGlobal(event->globalPos()), event->windowPos(),
                       event->screenPos(), event->button(), event->buttons(), event->modifiers(), event->source());
}

void BlockPalette::dragMoveTo(QMouseEvent *event)
{
    if (m_canvas) {
        QMouseEvent moved = translatedFor(m_canvas, event);
        eventhandle::MouseEvent e(&moved, {}, true);
        m_canvas->forwardMove(e);
    }
    if (isVisible()) {
        hide();
        m_hiddenForDrag = true;
    }
}

void BlockPalette::dropAt(QMouseEvent *event)
{
    // Weak: a drop back on the palette deletes the copy.
    QPointer<KVBlockBase> block = m_dragged;
    m_dragged = nullptr;
    m_dragging = false;
    if (!m_canvas)
        return;
    QMouseEvent released = translatedFor(m_canvas, event);
    QList<QGraphicsItem *> items;
    if (block)
        items << block.data();
    eventhandle::MouseEvent e(&released, items, false);
    m_canvas->forwardRelease(e);
    // A copy that the drop did not put on the canvas with its undo step (the canvas never
    // took up the drag) must not stay behind, unseen under the palette.
    if (block && block->isNewDrag)
        delete block;
}

void BlockPalette::endDragTracking()
{
    if (m_tracking) {
        m_tracking = false;
        qApp->removeEventFilter(this);
    }
}

bool BlockPalette::eventFilter(QObject *watched, QEvent *event)
{
    if (m_tracking && watched && watched->isWidgetType()) {
        if (event->type() == QEvent::MouseMove) {
            auto *e = static_cast<QMouseEvent *>(event);
            if (e->buttons() & Qt::LeftButton)
                dragMoveTo(e);
            return true;
        }
        if (event->type() == QEvent::MouseButtonRelease) {
            mouseReleaseEvent(static_cast<QMouseEvent *>(event));
            return true;
        }
    }
    return QGraphicsView::eventFilter(watched, event);
}

void BlockPalette::mouseReleaseEvent(QMouseEvent *event)
{
    // A press that has ended is no long press: its menu must not come up later, over whatever
    // the release started (a dialog, a rebuilt page).
    m_longPress->stop();
    if (m_hiddenForDrag) {
        // The palette only made way for the drag: with the block placed, the open category
        // comes back, still checked; a press on the canvas puts it away.
        m_hiddenForDrag = false;
        show();
    }
    if (m_rightButton) {
        KVBlockBase *b = blockAt(mapFromGlobal(event->globalPos()));
        if (b && b->opcode == QLatin1String("readVariable")) {
            Menu::dismissAll(this);
            BlockMenus::showMenu(mapToScene(mapFromGlobal(event->globalPos())), b, nullptr,
                                 QStringLiteral("variable_operate"), this);
        }
        return;
    }
    if (m_released)
        return;
    m_released = true;
    if (!m_dragging) {
        QGraphicsView::mouseReleaseEvent(event);
    } else {
        endDragTracking();
        dropAt(event);
    }
    if (!m_longPressFired)
        Menu::dismissAll(this);
}

void BlockPalette::resizeEvent(QResizeEvent *event)
{
    QGraphicsView::resizeEvent(event);
    fitSceneToPage();
}

// The scene is the page: its blocks and, below them, blank only down to the view's bottom, so
// the page can be dragged or wheeled to its last block and never onto an empty area.
void BlockPalette::fitSceneToPage()
{
    const QSizeF view = QSizeF(viewport()->size()) / kPaletteScale;
    m_scene->setSceneRect(0, 0, qMax(m_pageSize.width(), int(view.width())),
                          qMax(m_pageSize.height(), int(view.height())));
}
