#include "workspace/FocusManager.h"

#include "blocks/BlockArgBase.h"
#include "blocks/KVBlockBase.h"
#include "workspace/ScriptModel.h"
#include "workspace/SharedWidgets.h"

#include <QCoreApplication>
#include <QPainter>
#include <QSet>
#include <QStyleOption>
#include <QVBoxLayout>

namespace {
const QSet<QString> &ringKinds()
{
    static const QSet<QString> kinds{QStringLiteral("n"), QStringLiteral("s")};
    return kinds;
}
} // namespace

FocusManager *FocusManager::instance()
{
    static FocusManager *m = nullptr;
    if (!m) {
        m = new FocusManager;
        if (QCoreApplication *app = QCoreApplication::instance())
            m->setParent(app);
    }
    return m;
}

void FocusManager::rebuild(const QList<KVBlockBase *> &tops)
{
    m_ring.clear();
    for (KVBlockBase *top : tops)
        collectStack(top);
}

void FocusManager::collectStack(KVBlockBase *top)
{
    for (KVBlockBase *b = top; b; b = b->next)
        collectBlock(b);
}

void FocusManager::collectBlock(KVBlockBase *block)
{
    collectArgs(block);
    collectStack(block->subStack1);
    collectStack(block->subStack2);
}

void FocusManager::collectArgs(KVBlockBase *block)
{
    for (QGraphicsItem *item : block->args()) {
        if (KVBlockBase *reporter = KVBlockBase::asBlock(item)) {
            collectArgs(reporter);
        } else if (BlockArgBase *slot = KVBlockBase::asSlot(item)) {
            if (ringKinds().contains(slot->kind))
                m_ring.append(slot);
        }
    }
}

int FocusManager::ownerOf(QGraphicsItem *item, BlockArgBase **slot)
{
    for (QGraphicsItem *i = item; i; i = i->parentItem()) {
        if (BlockArgBase *s = KVBlockBase::asSlot(i)) {
            if (slot)
                *slot = s;
            return 2;
        }
        if (KVBlockBase::asBlock(i))
            return 1;
    }
    return 0;
}

void FocusManager::focusArg(BlockArgBase *arg)
{
    arg->startEdit(-1);
    arg->requestFocus();
}

void FocusManager::move(QGraphicsItem *item, bool forward)
{
    // The ring of the project the item belongs to.
    ScriptModel *model = ScriptModel::of(item);
    rebuild(model ? model->scripts() : QList<KVBlockBase *>());
    if (m_ring.isEmpty())
        return;
    BlockArgBase *slot = nullptr;
    if (ownerOf(item, &slot) != 2)
        return;
    const int i = m_ring.indexOf(slot);
    int target = 0;
    if (i >= 0) {
        if (forward)
            target = i + 1 < m_ring.size() ? i + 1 : 0;
        else
            target = i > 0 ? i - 1 : m_ring.size() - 1;
    }
    focusArg(m_ring.at(target));
}

void FocusManager::nextFocusN(QGraphicsItem *p_item)
{
    move(p_item, true);
}

void FocusManager::prevFocusN(QGraphicsItem *p_item)
{
    move(p_item, false);
}

// ZoomButtons -------------------------------------------------------------------------------

QString ZoomButtons::zoomButtonStyleSheet(const QString &normal, const QString &hover, const QString &pressed)
{
    return QStringLiteral("QPushButton {background: rgba(0,0,0,0%); border-image:url(%1);}").arg(normal) +
           QStringLiteral("QPushButton:hover {border-image:url(%1);}").arg(hover) +
           QStringLiteral("QPushButton:pressed {border-image:url(%1);}").arg(pressed);
}

ZoomButtons::ZoomButtons(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("ZoomButton_bg"));
    setStyleSheet(QStringLiteral("QWidget#ZoomButton_bg {background: rgba(0,0,0,0%);border-image:url(:/code_zoom_bg.png); } "));
    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    struct Def {
        int type;
        const char *name;
    };
    const Def defs[] = {{1, "zoomin"}, {3, "zoomreset"}, {2, "zoomout"}};
    for (const Def &d : defs) {
        auto *b = new kvButton(this);
        b->setObjectName(QStringLiteral("ZoomButton_%1").arg(d.type));
        b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        const QString n = QString::fromLatin1(d.name);
        b->setStyleSheet(zoomButtonStyleSheet(QStringLiteral(":/%1_nol_40x40.png").arg(n),
                                              QStringLiteral(":/%1_hover_40x40.png").arg(n),
                                              QStringLiteral(":/%1_pre_40x40.png").arg(n)));
        const int type = d.type;
        connect(b, &QPushButton::released, this, [this, type]() { emit zoomButtonClicked(type); });
        layout->addWidget(b);
    }
}

void ZoomButtons::paintEvent(QPaintEvent *)
{
    QStyleOption option;
    option.initFrom(this);
    QPainter p(this);
    style()->drawPrimitive(QStyle::PE_Widget, &option, &p, this);
}
