/*
 * Lets the user put together a custom block's spec from a row of labels and argument slots in a
 * small preview scene. m_items holds that row in spec order, and the spec, names and defaults are
 * read from it. Text and focus changes lay the row out again or run the checks, whose messages are
 * queued so that they do not act inside the signal that raised them. OK checks the items from left
 * to right and stops at the first failure. In edit mode it then writes the result to the
 * definition and its calls before the dialog is accepted.
 */
#include "workspace/ProcedureSpecEditor.h"

#include "blocks/BlockArg.h"
#include "blocks/BlockJson.h"
#include "app/core/TRText.h"
#include "blocks/KVBlockBase.h"
#include "blocks/KVBlockShape.h"
#include "blocks/QGraphicsTextField.h"
#include "workspace/ScriptModel.h"
#include "common/widgets/ButtonStyle.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QTimer>
#include <QVBoxLayout>

namespace {
const char kOptionId[] = "PROPERTY_NAME_ID";
const QColor kLabelNormal(9, 172, 242);
const QColor kLabelFocused(140, 211, 242);
const QColor kPreviewColour(49, 112, 240);

// Storage behind the two static accessors: editProcedure sets it before the dialog runs, and
// applyToDefinition reads it on OK.
KVBlockBase *&menuBlockPointer()
{
    static KVBlockBase *p = nullptr;
    return p;
}

// Trims the ends and joins the words with single underscores: "  my  block " becomes "my_block",
// and a text of spaces alone becomes empty.
QString normalised(const QString &text)
{
    return text.simplified().replace(QLatin1Char(' '), QLatin1Char('_'));
}

// The kind decides which item a message points at: the first one for NameMessage, the one at
// m_currentIndex for the others.
enum MessageKind { NameMessage, SlotMessage, LabelMessage };
} // namespace

KVBlockBase *ProcedureSpecEditor::menuBlock()
{
    return menuBlockPointer();
}

void ProcedureSpecEditor::setMenuBlock(KVBlockBase *block)
{
    menuBlockPointer() = block;
}

ProcedureSpecEditor::ProcedureSpecEditor(const QString &spec, const QStringList &names, QWidget *parent)
    : QDialog(parent, Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
{
    resize(600, 400);
    setObjectName(QStringLiteral("ProcedureSpecEditor"));
    setStyleSheet(QStringLiteral("QDialog#ProcedureSpecEditor{background-color:rgb(255,255,255);}"));

    auto *main = new QVBoxLayout(this);
    main->setContentsMargins(0, 0, 0, 0);
    main->setSpacing(0);
    m_scene = new QGraphicsScene(this);
    m_view = new QGraphicsView(m_scene, this);
    m_view->setObjectName(QStringLiteral("PSE_graphicsView"));
    m_view->setStyleSheet(QStringLiteral("QGraphicsView#PSE_graphicsView{border:none; background-color:rgb(245,245,245);}"));
    m_view->setViewportUpdateMode(QGraphicsView::FullViewportUpdate);
    m_view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The field being edited ends its edit on Escape and keeps the key from the dialog.
    m_view->installEventFilter(this);
    main->addWidget(m_view);

    // A child of the dialog that is in no layout; updateDeleteButton places it over the preview by
    // hand.
    m_deleteButton = new QPushButton(this);
    m_deleteButton->setObjectName(QStringLiteral("PSE_deleteButton"));
    m_deleteButton->setGeometry(0, 0, 25, 18);
    m_deleteButton->hide();
    connect(m_deleteButton, &QPushButton::released, this, &ProcedureSpecEditor::onDeleteItem);

    // The outline is in the scene but not in m_items, so indexes into the row never count it and
    // loadSpec does not delete it.
    m_outline = new KVBlockShape(4, kPreviewColour);
    m_outline->setShapeSize(100, 25);
    m_scene->addItem(m_outline);

    auto *bottom = new QVBoxLayout;
    bottom->setContentsMargins(9, 9, 9, 9);
    bottom->setSpacing(6);
    auto *panel = new QWidget(this);
    createOptionsPanel(panel);
    bottom->addWidget(panel, 5);

    auto *buttons = new QHBoxLayout;
    buttons->setContentsMargins(10, 10, 10, 10);
    buttons->addStretch(3);
    auto *ok = new QPushButton(tr("确定"), this);
    ok->setMinimumSize(100, 30);
    ok->setObjectName(QStringLiteral("PSE_comfirmBtn"));
    connect(ok, &QPushButton::released, this, &ProcedureSpecEditor::onComfirmBtnClicked);
    auto *cancel = new QPushButton(tr("取消"), this);
    cancel->setMinimumSize(100, 30);
    cancel->setObjectName(QStringLiteral("PSE_cancelBtn"));
    connect(cancel, &QPushButton::released, this, &QDialog::reject);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    buttons->addStretch(3);
    bottom->addLayout(buttons);
    main->addLayout(bottom);

    m_messageTimer = new QTimer(this);
    m_messageTimer->setSingleShot(true);
    m_messageTimer->setInterval(3000);
    connect(m_messageTimer, &QTimer::timeout, this, &ProcedureSpecEditor::onToolTipTimeout);
    // With an interval of 0 it fires once control is back in the event loop, after the handler
    // that queued the action has finished.
    m_delayTimer = new QTimer(this);
    m_delayTimer->setSingleShot(true);
    m_delayTimer->setInterval(0);
    connect(m_delayTimer, &QTimer::timeout, this, &ProcedureSpecEditor::onDelayTimeout);

    // Must stay last: adding items lays out the row, which uses the outline and the delete button,
    // and focus changes may queue messages on the delay timer.
    loadSpec(spec, names);
}

ProcedureSpecEditor::~ProcedureSpecEditor()
{
    // Queued actions name items by index; none may run on a half-destroyed dialog.
    m_delayTimer->stop();
    m_pending.clear();
    // Lets events that are already posted arrive while the view, the scene and the items still
    // exist.
    QCoreApplication::processEvents();
    // The items' signals reach this dialog, the slots' own text fields among them, and a
    // field that has focus reports losing it while the scene deletes it: drop every
    // connection first, then delete the scene while the dialog's members still live.
    for (QGraphicsItem *item : m_scene->items())
        if (QGraphicsObject *o = item->toGraphicsObject())
            o->disconnect(this);
    // Both are children of the dialog. Deleting them here takes them off its child list, so the
    // base destructor does not delete them again. The scene takes the outline and the row's items
    // with it.
    delete m_view;
    delete m_scene;
    m_scene = nullptr;
    m_view = nullptr;
}

// Cuts the signals of an item and all its descendants to this dialog. It has to run before an item
// is deleted, since a field that loses its focus in the process would call handlers that work on
// m_items.
void ProcedureSpecEditor::detach(QGraphicsItem *item)
{
    // A slot's text field is a child item with signals of its own.
    if (QGraphicsObject *o = item->toGraphicsObject())
        o->disconnect(this);
    for (QGraphicsItem *child : item->childItems())
        detach(child);
}

int ProcedureSpecEditor::run()
{
    return DialogRunner<ProcedureSpecEditor>::runInstalled(*this);
}

// Options -----------------------------------------------------------------------------------

void ProcedureSpecEditor::createOptionsPanel(QWidget *panel)
{
    auto *layout = new QVBoxLayout(panel);
    layout->setSpacing(10);
    layout->addStretch(1);
    // The ids travel as button properties to addOption, which makes a slot of kind n for 1, a slot
    // of kind b for 3 and a label for 4.
    addOptionRow(layout, 1, tr("添加一个数字参数"), QStringLiteral(":/pe_argtype_number_nol.png"),
                 QStringLiteral(":/pe_argtype_number_pre.png"));
    addOptionRow(layout, 3, tr("添加一个布尔参数"), QStringLiteral(":/pe_argtype_bool_nol.png"),
                 QStringLiteral(":/pe_argtype_bool_pre.png"));
    addOptionRow(layout, 4, tr("添加文本标签"), QStringLiteral(":/pe_argtype_text_nol.png"),
                 QStringLiteral(":/pe_argtype_text_pre.png"));
}

void ProcedureSpecEditor::addOptionRow(QVBoxLayout *layout, int id, const QString &label, const QString &normal,
                                       const QString &hover)
{
    auto *row = new QHBoxLayout;
    row->addStretch(1);
    auto *text = new QLabel(label);
    text->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    row->addWidget(text, 2);
    auto *button = new QPushButton;
    button->setObjectName(QStringLiteral("PSE_option_%1").arg(id));
    button->setMinimumSize(100, 30);
    button->setProperty(kOptionId, id);
    button->setStyleSheet(QStringLiteral("QPushButton{border-image:url(%1)} ").arg(normal) +
                          QStringLiteral("QPushButton:hover {border-image:url(%1)}").arg(hover) +
                          QStringLiteral("QPushButton:pressed {border-image:url(%1)}").arg(normal));
    // This button carries text besides its picture, so the style set above is replaced by one that
    // also takes a colour.
    if (id == 4) {
        button->setText(tr("文本"));
        button->setStyleSheet(buttonStyleSheet(normal, hover, normal, QStringLiteral("rgb(110,227,222)")));
    }
    connect(button, &QPushButton::released, this, &ProcedureSpecEditor::onOptionsBtnClicked);
    m_optionButtons << button;
    row->addWidget(button);
    row->addStretch(2);
    // The label and the button were made without a parent; joining the panel's layout makes them
    // children of the panel.
    layout->addLayout(row, 1);
}

void ProcedureSpecEditor::onOptionsBtnClicked()
{
    // sender() is null when the slot is called directly, and then nothing is added.
    if (sender())
        addOption(sender()->property(kOptionId).toInt());
}

void ProcedureSpecEditor::addOption(int id)
{
    // A block holds no more values than the project reader takes: a custom block with more
    // inputs would be saved into a file that does not open again.
    const bool input = id == 1 || id == 3;
    // Only slots count towards the limit, so a row that is full of arguments still takes labels.
    int inputs = 0;
    for (QGraphicsItem *item : qAsConst(m_items))
        if (KVBlockBase::asSlot(item))
            ++inputs;
    if (input && inputs >= BlockJson::kMaxValues) {
        // The message is placed at the button that was pressed, with its corner mapped to the
        // dialog's coordinates that showToolTip expects.
        for (QPushButton *button : qAsConst(m_optionButtons))
            if (button->property(kOptionId).toInt() == id)
                showToolTip(button->mapTo(this, QPoint(0, 0)),
                            tr("一个函数最多可以有 %1 个参数").arg(BlockJson::kMaxValues));
        return;
    }
    if (id == 1)
        addItem(createArg(QStringLiteral("n")));
    else if (id == 3)
        addItem(createArg(QStringLiteral("b")));
    else if (id == 4)
        addItem(createLabelField());
}

// Items -------------------------------------------------------------------------------------

BlockArg *ProcedureSpecEditor::createArg(const QString &kind)
{
    auto *arg = new BlockArg(kind, QColor(255, 255, 255), true, QString());
    // The editor moves the focus between its slots' fields and its own.
    arg->attachField();
    // Slots of one kind all start with the same name. The clash is settled later: a second number1
    // becomes number2 when a slot's field next gains or loses focus, and argNames keeps its own
    // result free of repeats.
    const QString name = kind == QLatin1String("n")   ? QStringLiteral("number1")
                         : kind == QLatin1String("b") ? QStringLiteral("boolean1")
                                                      : QStringLiteral("string1");
    // Set before the connections below, so this first value does not reach onTextFieldChanged
    // while the slot is not yet in the row.
    arg->setValue(name, name);
    connect(arg, &BlockArgBase::textFiledChanged, this, &ProcedureSpecEditor::onTextFieldChanged);
    if (QGraphicsTextField *f = arg->field())
        connect(f, &QGraphicsTextField::focusEvent, this, &ProcedureSpecEditor::onBlockArgFocusEvent);
    return arg;
}

QGraphicsTextField *ProcedureSpecEditor::createLabelField(const QString &text)
{
    auto *field = new QGraphicsTextField;
    field->setEditable(true);
    field->setBackgroundColor(kLabelNormal);
    field->setDefaultTextColor(Qt::white);
    if (!text.isEmpty())
        field->setPlainText(text);
    // Connected only now, so filling in the initial text starts no layout.
    connect(field, &QGraphicsTextField::textChanged, this, &ProcedureSpecEditor::onTextFieldChanged);
    connect(field, &QGraphicsTextField::focusEvent, this, &ProcedureSpecEditor::onTextFieldFocusEvent);
    return field;
}

void ProcedureSpecEditor::addItem(QGraphicsItem *item)
{
    // The item joins the row before it gets the focus, because the focus handlers look it up in
    // m_items. New items always go to the end, and the scene owns them from here on.
    m_items.append(item);
    m_scene->addItem(item);
    // A label is itself the text field and takes the scene's focus directly; a slot is asked to
    // start the edit of the field inside it.
    if (auto *field = dynamic_cast<QGraphicsTextField *>(item)) {
        m_view->setFocus(Qt::OtherFocusReason);
        field->startEditing(-1);
        m_scene->setFocusItem(field);
    } else if (BlockArgBase *slot = KVBlockBase::asSlot(item)) {
        // The option button just pressed holds the keyboard: the new name, shown selected,
        // takes what the user types next only once the preview has the focus.
        m_view->setFocus(Qt::OtherFocusReason);
        slot->startEdit(-1);
    }
    fixLayout(true);
}

// Gives null for a slot, and also for an index outside the row, where value() returns a null
// pointer.
QGraphicsTextField *ProcedureSpecEditor::labelAt(int index) const
{
    return dynamic_cast<QGraphicsTextField *>(m_items.value(index));
}

BlockArgBase *ProcedureSpecEditor::slotAt(int index) const
{
    QGraphicsItem *item = m_items.value(index);
    return item ? KVBlockBase::asSlot(item) : nullptr;
}

QGraphicsItem *ProcedureSpecEditor::outlineItem() const
{
    return m_outline;
}

// Replaces the row with one read from a spec. For example, "move %n steps now" with the name "d"
// gives a label "move", a slot of kind n named d and one label "steps now", because neighbouring
// words share a label.
void ProcedureSpecEditor::loadSpec(const QString &spec, const QStringList &names)
{
    for (QGraphicsItem *item : qAsConst(m_items)) {
        detach(item);
        delete item;
    }
    m_items.clear();
    // It may point at one of the items just deleted.
    m_currentItem = nullptr;
    int k = 0;
    for (const QString &token : spec.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        // A lone "%" is too short to be a slot and is kept as label text.
        if (token.size() >= 2 && token.startsWith(QLatin1Char('%'))) {
            const QChar c = token.at(1);
            // A word such as "%x" adds nothing to the row and uses up no name.
            if (c != QLatin1Char('b') && c != QLatin1Char('n') && c != QLatin1Char('s'))
                continue;
            BlockArg *arg = createArg(QString(c));
            // k advances only for accepted slots, so names pair with slots from left to right.
            // Past the end of the list the name is an empty string.
            const QString name = names.value(k++);
            arg->setValue(name, name);
            addItem(arg);
        } else if (QGraphicsTextField *last = m_items.isEmpty() ? nullptr : dynamic_cast<QGraphicsTextField *>(m_items.last())) {
            last->setPlainText(last->toPlainText() + QLatin1Char(' ') + token);
        } else {
            addItem(createLabelField(token));
        }
    }
    // The row is never left empty: a spec without usable words gives one empty label, where the
    // function's name can be typed.
    if (m_items.isEmpty())
        addItem(createLabelField());
    fixLayout(true);
}

void ProcedureSpecEditor::fixLayout(bool updateButton)
{
    m_outline->setPos(10, 10);
    int x = 16;
    int tallest = 0;
    // The greatest height must be known before any item is placed, since each one is centred
    // against it.
    for (QGraphicsItem *item : qAsConst(m_items))
        tallest = qMax(tallest, int(item->boundingRect().height()));
    // With a tallest item of 20, one that is 14 high gets y = 16 + 3 = 19. If it starts at x = 16
    // and is 30 wide, the next item starts at 50.
    for (QGraphicsItem *item : qAsConst(m_items)) {
        const int h = int(item->boundingRect().height());
        item->setPos(x, 16 + (tallest - h) / 2);
        x = int(x + item->boundingRect().width() + 4);
    }
    // x has already moved past the last item and its gap. A single item 30 wide leaves x at 50, so
    // the outline is 44 wide; a very short row still gets 40.
    m_outline->setShapeSize(qMax(40, x - 6), tallest + 11);
    if (updateButton)
        updateDeleteButton();
}

// Maps from the scene through the view to the dialog. A null item stands for the scene's origin.
QPoint ProcedureSpecEditor::dialogPointOf(QGraphicsItem *item) const
{
    const QPoint inView = m_view->mapFromScene(item ? item->scenePos() : QPointF());
    return m_view->mapTo(const_cast<ProcedureSpecEditor *>(this), inView);
}

void ProcedureSpecEditor::updateDeleteButton()
{
    // The first item is the fallback. It stays current unless a label has the scene's focus or a
    // slot's own field has it.
    if (!m_items.isEmpty())
        m_currentItem = m_items.first();
    QGraphicsItem *focus = m_scene->focusItem();
    for (QGraphicsItem *item : qAsConst(m_items)) {
        if (item == focus && dynamic_cast<QGraphicsTextField *>(item))
            m_currentItem = item;
        else if (BlockArgBase *slot = KVBlockBase::asSlot(item))
            if (focus && slot->field() == focus)
                m_currentItem = item;
    }
    if (m_currentItem) {
        // The button goes near the item's middle, above the outline: for an item 30 wide its left
        // edge lies 15 - 6 = 9 pixels right of the item's left edge.
        const QPoint inView = m_view->mapFromScene(QPointF(int(m_currentItem->x()), -6));
        const QPoint p = m_view->mapTo(this, inView);
        m_deleteButton->move(p.x() + int(m_currentItem->boundingRect().width() / 2) - 6, p.y());
    }
    // Not offered for the first item, which the checks treat as the function's name when it is a
    // label, nor for a row of one item.
    m_deleteButton->setVisible(m_items.size() >= 2 && m_currentItem && m_currentItem != m_items.first());
    m_deleteButton->raise();
}

bool ProcedureSpecEditor::eventFilter(QObject *watched, QEvent *event)
{
    // Escape cancels the dialog wherever its focus is, as the Cancel button does.
    if (watched == m_view && event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        // Only a bare Escape is taken; with a modifier the key goes on to the view.
        if (key->key() == Qt::Key_Escape && key->modifiers() == Qt::NoModifier) {
            reject();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void ProcedureSpecEditor::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    // No layout moves the delete button, so a new size has to place it again.
    updateDeleteButton();
}

void ProcedureSpecEditor::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // The preview view centres its scene only once it is laid out; place the button then.
    QTimer::singleShot(0, this, [this]() { updateDeleteButton(); });
}

// Focus and text ----------------------------------------------------------------------------

void ProcedureSpecEditor::onTextFieldChanged()
{
    // New text changes the item's width, which shifts every item to its right as well as the
    // outline and the delete button.
    fixLayout(true);
}

void ProcedureSpecEditor::onTextFieldFocusEvent(QGraphicsTextField *field, bool in)
{
    if (in) {
        field->setBackgroundColor(kLabelFocused);
        field->setDefaultTextColor(Qt::black);
        updateDeleteButton();
        return;
    }
    // Losing the focus does not by itself choose another current item: pressing the delete button
    // may take the focus from this field, and onDeleteItem still needs to know which item was
    // meant. A field that is not in the row gives -1 and is checked as an ordinary label.
    m_currentIndex = m_items.indexOf(field);
    // Called for its effects, a corrected text and a queued message; the result does not matter
    // here.
    isVaildLabel(field, m_currentIndex);
    field->setBackgroundColor(kLabelNormal);
    field->setDefaultTextColor(Qt::white);
}

// Settles clashes from left to right, so the earlier slot keeps its name. A row of number1,
// number1, number2 becomes number1, number2, number3: the second slot takes number2, and the third
// then has to give way.
void ProcedureSpecEditor::makeNamesUnique()
{
    QStringList seen;
    for (QGraphicsItem *item : qAsConst(m_items)) {
        BlockArgBase *slot = KVBlockBase::asSlot(item);
        if (!slot)
            continue;
        QString name = slot->text();
        if (seen.contains(name)) {
            name = uniqueName(seen, name);
            slot->setValue(name, name);
        }
        seen << name;
    }
}

void ProcedureSpecEditor::onBlockArgFocusEvent(QGraphicsTextField *field, bool in)
{
    // Done on gaining and on losing the focus, before the check below reads the slot's text.
    makeNamesUnique();
    if (in) {
        updateDeleteButton();
        return;
    }
    // The editor's argument names stay editable by a click (the slot turns its field off
    // when an edit ends; the canvas starts each edit itself).
    if (field)
        field->setEditable(true);
    // If no slot owns the field the index stays 0. When a label stands there, slotAt gives null
    // and no check runs.
    m_currentIndex = 0;
    for (int i = 0; i < m_items.size(); ++i)
        if (BlockArgBase *slot = KVBlockBase::asSlot(m_items.at(i)))
            if (slot->field() == field)
                m_currentIndex = i;
    if (BlockArgBase *slot = slotAt(m_currentIndex))
        isVaildBlockArg(slot, m_currentIndex);
}

void ProcedureSpecEditor::onDeleteItem()
{
    if (!m_currentItem)
        return;
    // The left neighbour takes the focus afterwards, so its index is worked out while the item is
    // still in the row: deleting item 2 leads to item 1.
    const int idx = m_items.indexOf(m_currentItem) - 1;
    QGraphicsItem *item = m_currentItem;
    // The item leaves the row and its signals are cut before it is deleted, so no handler can find
    // it through m_items or m_currentItem.
    m_items.removeAll(item);
    m_currentItem = nullptr;
    detach(item);
    delete item;
    if (idx >= 0) {
        m_currentIndex = idx;
        // Runs after this handler has returned. It reads m_currentIndex at that time, not idx, and
        // other handlers may have changed the index or the row by then, hence the range check.
        postDelayed([this]() {
            if (m_currentIndex < 0 || m_currentIndex >= m_items.size()) {
                m_currentIndex = 0;
                return;
            }
            m_view->setFocus(Qt::OtherFocusReason);
            QGraphicsItem *target = m_items.at(m_currentIndex);
            // The keyboard goes to the text field inside a slot, not to the slot itself.
            if (BlockArgBase *slot = KVBlockBase::asSlot(target))
                target = slot->field();
            m_scene->setFocusItem(target);
        });
    }
    fixLayout(true);
    if (m_items.isEmpty())
        addItem(createLabelField());
}

// Checks ------------------------------------------------------------------------------------

bool ProcedureSpecEditor::isVaildBlockArg(BlockArgBase *slot, int index)
{
    // Set before any check, because the queued message looks the item up by this index later.
    m_currentIndex = index;
    QGraphicsTextField *field = slot ? slot->field() : nullptr;
    if (!field)
        return false;
    const QString text = field->toPlainText();
    const QString fixed = normalised(text);
    // Spaces alone do not count as empty here: they are rewritten to an empty text below and
    // reported as white space, and the next check then finds the name empty.
    if (text.isEmpty()) {
        postMessage(QStringLiteral("参数名不能为空"), SlotMessage);
        return false;
    }
    if (fixed != text) {
        // The name is corrected, yet the check still fails, so the user sees what has changed. "my
        // name" becomes "my_name" and passes the next time.
        slot->setValue(fixed, fixed);
        postMessage(QStringLiteral("不能包含空白字符"), SlotMessage);
        return false;
    }
    if (!QRegularExpression(QStringLiteral("^[a-zA-Z0-9_]*$")).match(fixed).hasMatch()) {
        postMessage(QStringLiteral("参数名只能包含字母，数字，下划线"), SlotMessage);
        return false;
    }
    // By now the characters are known to be allowed, so only a leading digit can fail: "1abc"
    // passes the test above and stops here.
    if (!QRegularExpression(QStringLiteral("^[a-zA-Z_][a-zA-Z0-9_]*$")).match(fixed).hasMatch()) {
        postMessage(QStringLiteral("参数名首字母不能是数字"), SlotMessage);
        return false;
    }
    return true;
}

bool ProcedureSpecEditor::isVaildLabel(QGraphicsTextField *field, int index)
{
    if (!field)
        return false;
    const QString text = field->toPlainText();
    const QString fixed = normalised(text);
    // Index 0 is the function's name and has the stricter rules further down. Labels elsewhere may
    // hold other characters, punctuation for instance.
    if (index != 0) {
        m_currentIndex = index;
        if (text.isEmpty()) {
            postMessage(QStringLiteral("文本不能为空"), LabelMessage);
            return false;
        }
        if (fixed != text) {
            field->setPlainText(fixed);
            postMessage(QStringLiteral("不能包含空白字符"), LabelMessage);
            return false;
        }
        // A spec word of two or more characters starting with "%" is read back as a slot, so
        // such a label would turn into an argument the next time the block is built.
        if (fixed.size() >= 2 && fixed.startsWith(QLatin1Char('%'))) {
            postMessage(QString::fromUtf8(QT_TR_NOOP("文本不能以%开头")), LabelMessage);
            return false;
        }
        return true;
    }
    // m_currentIndex is left as it is for the name, since a NameMessage always points at the first
    // item.
    if (text.isEmpty()) {
        postMessage(QStringLiteral("函数名不能为空"), NameMessage);
        return false;
    }
    if (fixed != text) {
        field->setPlainText(fixed);
        postMessage(QStringLiteral("不能包含空白字符"), NameMessage);
        return false;
    }
    if (!QRegularExpression(QStringLiteral("^[a-zA-Z0-9_]*$")).match(fixed).hasMatch()) {
        postMessage(QStringLiteral("函数名只能包含字母，数字，下划线"), NameMessage);
        return false;
    }
    if (!QRegularExpression(QStringLiteral("^[a-zA-Z_][a-zA-Z0-9_]*$")).match(fixed).hasMatch()) {
        postMessage(QStringLiteral("函数名首字母不能是数字"), NameMessage);
        return false;
    }
    // Only the first label is compared, not the whole spec. In edit mode setEditMode has taken the
    // block's own name off the list, so keeping it is allowed.
    if (takenNames.contains(fixed)) {
        postMessage(QString::fromUtf8(QT_TR_NOOP("函数名以存在,不能重复定义")), NameMessage);
        return false;
    }
    return true;
}

// Messages ----------------------------------------------------------------------------------

void ProcedureSpecEditor::postDelayed(std::function<void()> action)
{
    // Starting a timer that already runs only restarts it. The action is in the queue first, so
    // the timeout finds it there.
    m_pending.enqueue(std::move(action));
    m_delayTimer->start();
}

void ProcedureSpecEditor::onDelayTimeout()
{
    // The action leaves the queue before it is called, so one that queues another does not meet
    // itself again.
    if (!m_pending.isEmpty())
        m_pending.dequeue()();
}

void ProcedureSpecEditor::flushPending()
{
    // Runs the queue at once, without waiting for the timer. It is tested anew on each turn, so
    // actions queued by a running one are carried out too.
    while (!m_pending.isEmpty())
        m_pending.dequeue()();
}

void ProcedureSpecEditor::postMessage(const QString &message, int kind)
{
    // The text and kind are copied into the action, but m_currentIndex is read only when it runs,
    // and the row may have changed by then.
    postDelayed([this, message, kind]() {
        QGraphicsItem *item = nullptr;
        if (kind == NameMessage) {
            item = m_items.value(0);
        } else {
            // The index no longer fits the row: a message about a slot is dropped, while one about
            // a label goes to the first item.
            if (m_currentIndex < 0 || m_currentIndex >= m_items.size()) {
                m_currentIndex = 0;
                if (kind == SlotMessage)
                    return;
            }
            item = m_items.value(m_currentIndex);
        }
        if (!item)
            return;
        m_view->setFocus(Qt::OtherFocusReason);
        QGraphicsItem *focus = item;
        // Focus goes to the field inside the slot, so the user can correct the name straight away.
        if (BlockArgBase *slot = KVBlockBase::asSlot(item))
            if (slot->field())
                focus = slot->field();
        m_scene->setFocusItem(focus);
        // The messages are phrase keys of the text table, but for the two that it lacks.
        TRText *texts = TRText::instance();
        showToolTip(dialogPointOf(item),
                    texts->contains(message) ? texts->text(message) : tr(message.toUtf8().constData()));
    });
}

void ProcedureSpecEditor::showToolTip(const QPoint &point, const QString &text)
{
    if (!m_message) {
        m_message = new QLabel(this);
        m_message->setObjectName(QStringLiteral("PSE_message"));
        m_message->setStyleSheet(QStringLiteral("background-color:rgb(255,255,255); border-color:rgb(118,118,118); "
                                                "color:rgb(118,118,118);"));
        m_message->setAlignment(Qt::AlignCenter);
    }
    // The text gets 10 pixels more each way. A text of 120 by 14 makes a label of 130 by 24 whose
    // top lies 44 above the point, leaving 20 pixels between its lower edge and the point.
    const QSize size = QFontMetrics(m_message->font()).size(Qt::TextSingleLine, text) + QSize(10, 10);
    m_message->resize(size);
    m_messagePoint = QPoint(point.x(), point.y() - (size.height() + 20));
    m_message->move(m_messagePoint);
    m_message->setText(text);
    m_message->show();
    m_message->raise();
    m_messageTimer->start(3000);
}

void ProcedureSpecEditor::onToolTipTimeout()
{
    if (m_message)
        m_message->hide();
}

// OK and results ----------------------------------------------------------------------------

void ProcedureSpecEditor::onComfirmBtnClicked()
{
    // The first failing item ends the loop with its message queued and the dialog open. A text
    // that was merely corrected counts as a failure too, so OK has to be pressed again.
    for (int i = 0; i < m_items.size(); ++i) {
        QGraphicsItem *item = m_items.at(i);
        if (BlockArgBase *slot = KVBlockBase::asSlot(item)) {
            if (!isVaildBlockArg(slot, i))
                return;
        } else if (!isVaildLabel(dynamic_cast<QGraphicsTextField *>(item), i)) {
            return;
        }
    }
    // Outside edit mode no block is touched; the result can be read from spec(), argNames() and
    // argDefaults().
    if (m_editMode)
        applyToDefinition();
    accept();
}

QString ProcedureSpecEditor::spec() const
{
    // The label move, a slot of kind n and the label fast build up "move  %n fast ". The doubled
    // space, from the separator and the slot's own leading one, goes in simplified(), which leaves
    // "move %n fast".
    QString out;
    for (QGraphicsItem *item : m_items) {
        if (BlockArgBase *slot = KVBlockBase::asSlot(item))
            out += QStringLiteral(" %") + slot->kind;
        else if (auto *field = dynamic_cast<QGraphicsTextField *>(item))
            out += field->toPlainText();
        if (!out.endsWith(QLatin1Char(' ')))
            out += QLatin1Char(' ');
    }
    if (out.endsWith(QLatin1Char(' ')))
        out.chop(1);
    return out.simplified();
}

QStringList ProcedureSpecEditor::argNames() const
{
    // Names come in the order of the slots in the spec. A repeated name is changed only in the
    // list, not in the slot.
    QStringList names;
    for (QGraphicsItem *item : m_items)
        if (BlockArgBase *slot = KVBlockBase::asSlot(item))
            names << uniqueName(names, slot->text());
    return names;
}

// Gives one value per slot, in the same order as argNames: a slot of kind n followed by one of
// kind b yields "1" and "0".
QStringList ProcedureSpecEditor::argDefaults() const
{
    QStringList out;
    for (QGraphicsItem *item : m_items)
        if (BlockArgBase *slot = KVBlockBase::asSlot(item))
            out << (slot->kind == QLatin1String("b") ? QStringLiteral("0")
                    : slot->kind == QLatin1String("n") ? QStringLiteral("1")
                                                       : QString());
    return out;
}

QString ProcedureSpecEditor::uniqueName(const QStringList &taken, const QString &name)
{
    if (!taken.contains(name))
        return name;
    // Splits off the trailing ASCII digits. isDigit also accepts digits of other scripts, which
    // the second test keeps in the prefix.
    int cut = name.size();
    while (cut > 0 && name.at(cut - 1).isDigit() && name.at(cut - 1).unicode() < 128)
        --cut;
    const QString prefix = name.left(cut);
    bool ok = false;
    qlonglong number = name.mid(cut).toLongLong(&ok);
    // There were no digits, or too many for the number type. A taken "speed" is therefore tried as
    // "speed1" first.
    if (!ok)
        number = 1;
    // Counting starts at the name's own number: with number1 and number2 taken, number1 is tried
    // as number1, number2 and then number3. Leading zeros are lost, so a taken "a007" becomes "a7"
    // if that is free.
    QString candidate = prefix + QString::number(number);
    while (taken.contains(candidate))
        candidate = prefix + QString::number(++number);
    return candidate;
}

void ProcedureSpecEditor::setEditMode(bool edit)
{
    m_editMode = edit;
    // Needs takenNames filled beforehand, or the block's own name would be refused on OK. Only one
    // entry is removed, so a second one of the same name still counts as taken.
    if (QGraphicsTextField *name = labelAt(0))
        takenNames.removeOne(name->toPlainText());
}

void ProcedureSpecEditor::applyToDefinition()
{
    const QString newSpec = spec();
    if (newSpec.isEmpty())
        return;
    KVBlockBase *def = menuBlock();
    ScriptModel *canvas = ScriptModel::of(def);
    // The menu may have been opened on a call; the definition with the same spec is the block to
    // change.
    if (def && def->opcode == QLatin1String("call"))
        def = canvas ? canvas->findProcDef(def->spec) : nullptr;
    if (!def)
        return;
    // Kept because the calls are still looked up by the old spec after the definition has its new
    // one.
    const QString oldSpec = def->spec;
    // Compared before the fields below are overwritten. A set atomic flag counts as a change,
    // since it is cleared here.
    const bool changed = oldSpec != newSpec || def->argNames != argNames() || def->argValues != argDefaults() ||
                         def->atomic;
    def->argNames = argNames();
    def->argValues = argDefaults();
    def->atomic = false;
    def->setSpec(newSpec, {});
    // Arguments may have been added, removed or moved, so the parameter blocks below the
    // definition give up their stored position.
    if (def->next)
        KVBlockBase::visit(def->next, [](KVBlockBase *b) {
            if (b->opcode == QLatin1String("getParam"))
                b->paramIndex = -1;
        });
    // Without a model there are no calls to find and nothing to mark or refresh; the definition
    // itself has been changed all the same.
    if (!canvas)
        return;
    for (KVBlockBase *call : canvas->procedureCalls(oldSpec, false))
        call->updateProcedureSpec(newSpec, def->argValues);
    // An edit of the custom block is no undo step: it marks the project modified.
    if (changed)
        canvas->markModified();
    // Both requests are made even if nothing has changed; only the modified mark depends on that.
    canvas->requestPaletteRefresh();
    canvas->requestCodeUpdate();
}

void ProcedureSpecEditor::editProcedure(KVBlockBase *block)
{
    // Set before the dialog runs, because applyToDefinition starts from this block and not from
    // def.
    setMenuBlock(block);
    ScriptModel *canvas = ScriptModel::of(block);
    KVBlockBase *def = block;
    if (block && block->opcode == QLatin1String("call"))
        def = canvas ? canvas->findProcDef(block->spec) : nullptr;
    if (!def)
        return;
    // Opened on a call, the dialog still shows the definition's spec and argument names.
    ProcedureSpecEditor editor(def->spec, def->argNames, nullptr);
    editor.setWindowTitle(tr("编辑函数"));
    // Has to come before setEditMode, which takes the block's own name off this list.
    if (canvas)
        editor.takenNames = canvas->procedureNames();
    editor.setEditMode(true);
    // The result needs no test: OK has applied the change by the time the dialog closes, and a
    // cancel leaves the blocks as they were.
    editor.run();
}
