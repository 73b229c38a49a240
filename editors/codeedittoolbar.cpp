/*
 * Builds the button strip above the text editor from a table and turns clicks, shortcuts and menu
 * entries into signals. The constructor walks kItems for the strip and kFileEntries for the File
 * menu, and connects each row to its slot. Most slots only emit a signal for the window to act on;
 * the two view slots also keep a shown flag in step with a check mark. The program name field, the
 * About box and the name mode go through the editor host when there is one.
 */
#include "editors/codeedittoolbar.h"
#include "app/core/CommonHelper.h"
#include "app/core/TRText.h"
#include "editors/EditorHost.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>

namespace {

QString keyText(const char *key)
{
    return TRText::instance()->text(QString::fromUtf8(key));
}

// One item of the strip, left to right. A null slot with a picture is a separator; a row
// without pictures is the name label, the name field or the stretch.
enum class Item { Button, MenuButton, Separator, NameLabel, NameField, Stretch, MoreButton };

// One row of the strip. The pointers may be null where the kind of item does not use them: the
// constructor tests toolTipKey, slot and shortcut before use, but button rows need an object name
// and all three pictures.
struct ItemDef
{
    Item kind;
    const char *objectName;
    const char *normal;
    const char *hover;
    const char *pressed;
    const char *toolTipKey;
    void (codeedittoolbar::*slot)();
    const char *shortcut;
};

// The order of the rows is the order on screen, and it also assigns the menus: the first
// MenuButton gets the File menu and the next one the View menu. Save has no shortcut here because
// its File menu entry carries Ctrl+S; Qt treats a sequence held by two active owners as ambiguous
// and triggers neither.
const ItemDef kItems[] = {
    {Item::MenuButton, "codeedittoolbar_File", ":/icon-file-48x34.png", ":/icon-file-hover-48x34.png", ":/icon-file-pre-48x34.png", "k_file", nullptr, nullptr},
    {Item::Button, "codeedittoolbar_Save", ":/save-nol-48x34.png", ":/save-hover-48x34.png", ":/save-icon-pre-48x34.png", "k_save", &codeedittoolbar::OnSave, nullptr},
    {Item::MenuButton, "codeedittoolbar_View", ":/icon-view-48x34.png", ":/icon-view-hover-48x34.png", ":/icon-view-pre-48x34.png", "k_view", nullptr, nullptr},
    {Item::Separator, "", ":/tools-separator-1x18.png", nullptr, nullptr, nullptr, nullptr, nullptr},
    {Item::Button, "codeedittoolbar_Find", ":/icon-find-nol-48x34.png", ":/icon-find-hover-48x34.png", ":/icon-find-pre-48x34.png", "k_find", &codeedittoolbar::OnSearch, "Ctrl+F"},
    {Item::Button, "codeedittoolbar_Replace", ":/icon-replace-48x34.png", ":/icon-replace-hover-48x34.png", ":/icon-replace-pre-48x34.png", "k_replace", &codeedittoolbar::OnReplace, "Ctrl+H"},
    {Item::Button, "codeedittoolbar_Jump", ":/icon-jump-48x34.png", ":/icon-jump-hover-48x34.png", ":/icon-jump-pre-48x34.png", "k_jump", &codeedittoolbar::OnGoto, "Ctrl+G"},
    {Item::Separator, "", ":/tools-separator-1x18.png", nullptr, nullptr, nullptr, nullptr, nullptr},
    {Item::Button, "codeedittoolbar_Undo", ":/icon-undo-48x34.png", ":/icon-undo-hover-48x34.png", ":/icon-undo-pre-48x34.png", "k_revoke", &codeedittoolbar::OnUndo, "Ctrl+Z"},
    {Item::Button, "codeedittoolbar_Redo", ":/icon-redo-48x34.png", ":/icon-redo-hover-48x34.png", ":/icon-redo-pre-48x34.png", "k_recovery", &codeedittoolbar::OnRedo, "Ctrl+Y"},
    {Item::Separator, "", ":/tools-separator-1x18.png", nullptr, nullptr, nullptr, nullptr, nullptr},
    {Item::Button, "codeedittoolbar_Download", ":/icon-download-48x34.png", ":/icon-download--hover-48x34.png", ":/icon-download-pre-48x34.png", "k_download", &codeedittoolbar::OnDownload, nullptr},
    {Item::Button, "codeedittoolbar_Switch", ":/brikka_nol_48x34.png", ":/brikka_hover_48x34.png", ":/brikka_pre_48x34.png", "k_switch_to_brikka", &codeedittoolbar::OnToFlow, "F4"},
    {Item::NameLabel, "", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {Item::NameField, "", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {Item::Stretch, "", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {Item::MoreButton, "codeedittoolbar_More", ":/more-nol.png", ":/more-hover.png", ":/more-pre.png", nullptr, nullptr, nullptr},
};

// Fills in the pictures for the normal, hover and pressed states. The last rule removes the arrow
// that Qt draws on a button with a menu, which would otherwise lie over the picture.
QString buttonSheet(const ItemDef &d)
{
    return QStringLiteral("QPushButton{border-image:url(%1);background-color:transparent;border:none;}"
                          "QPushButton:hover{border-image:url(%2);}"
                          "QPushButton:pressed{border-image:url(%3);}"
                          "QPushButton::menu-indicator{image:none;width:0px;}")
        .arg(QLatin1String(d.normal), QLatin1String(d.hover), QLatin1String(d.pressed));
}

// One entry of the File menu. A null key stands for a separator, and the other two fields are then
// not read.
struct MenuEntry
{
    const char *key;
    void (codeedittoolbar::*slot)();
    const char *shortcut;
};

// Ctrl+A is left to the text editor, which selects all with it.
const MenuEntry kFileEntries[] = {
    {"k_new_file", &codeedittoolbar::OnNew, "Ctrl+N"},
    {"k_open", &codeedittoolbar::OnOpen, "Ctrl+O"},
    {"k_save", &codeedittoolbar::OnSave, "Ctrl+S"},
    {"k_save_as_file", &codeedittoolbar::OnSaveAs, "Ctrl+Shift+S"},
    {nullptr, nullptr, nullptr},
    {"k_close", &codeedittoolbar::OnQuit, "Ctrl+Q"},
};

} // namespace

// The label and the three menus are members that also have this widget as parent. They are
// destroyed before the QWidget base and leave its child list by then, so they are not deleted a
// second time.
codeedittoolbar::codeedittoolbar(QWidget *parent, Qt::WindowFlags f, bool hideCodeTreeEntry)
    : QWidget(parent, f), m_fileMenu(this), m_viewMenu(this), m_moreMenu(this), m_nameLabel(this)
{
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    for (const ItemDef &d : kItems) {
        switch (d.kind) {
        case Item::Separator: {
            auto *sep = new QLabel(this);
            sep->setPixmap(QPixmap(QLatin1String(d.normal)));
            layout->addWidget(sep);
            break;
        }
        case Item::NameLabel:
            m_nameLabel.setText(keyText("k_program_name") + QLatin1Char(' '));
            {
                QFont font = m_nameLabel.font();
                font.setPixelSize(14);
                m_nameLabel.setFont(font);
            }
            m_nameLabel.setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            m_nameLabel.setStyleSheet(QStringLiteral("color:rgb(255, 255, 255);"));
            layout->addWidget(&m_nameLabel);
            break;
        case Item::NameField:
            // The host may supply its own kind of field, so m_nameField is not necessarily a
            // QLineEdit; without a host a plain one is used. programName makes the same
            // distinction when it reads the name.
            if (editors::EditorHost *h = editors::host())
                m_nameField = h->createProgramNameField(this);
            else
                m_nameField = new QLineEdit(this);
            m_nameField->setFixedSize(140, 24);
            layout->addWidget(m_nameField);
            break;
        case Item::Stretch:
            layout->addStretch(100);
            break;
        case Item::Button:
        case Item::MenuButton:
        case Item::MoreButton: {
            auto *b = new QPushButton(this);
            b->setObjectName(QLatin1String(d.objectName));
            b->setMinimumWidth(48);
            b->setMaximumWidth(48);
            b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
            b->setStyleSheet(buttonSheet(d));
            if (d.toolTipKey)
                b->setToolTip(keyText(d.toolTipKey));
            if (d.slot)
                connect(b, &QPushButton::clicked, this, d.slot);
            if (d.shortcut)
                b->setShortcut(QKeySequence(QLatin1String(d.shortcut)));
            if (d.kind == Item::MoreButton) {
                // Overrides the width of 48 set above for all buttons.
                b->setFixedWidth(68);
                b->setMenu(&m_moreMenu);
                layout->addWidget(b, 0, Qt::AlignRight);
                m_moreButton = b;
            } else {
                layout->addWidget(b);
            }
            if (d.kind == Item::MenuButton) {
                // m_fileButton is still null at the first MenuButton row, which is how that row is
                // recognised as the File button.
                if (!m_fileButton) {
                    m_fileButton = b;
                    b->setMenu(&m_fileMenu);
                } else {
                    m_viewButton = b;
                    b->setMenu(&m_viewMenu);
                }
            }
            // Save is recognised by its slot, so no other button row may use OnSave.
            if (d.slot == &codeedittoolbar::OnSave)
                m_saveButton = b;
            break;
        }
        }
    }

    for (const MenuEntry &e : kFileEntries) {
        if (!e.key) {
            m_fileMenu.addSeparator();
            continue;
        }
        QAction *a = m_fileMenu.addAction(keyText(e.key), this, e.slot);
        a->setShortcut(QKeySequence(QLatin1String(e.shortcut)));
    }
    m_codeTreeEntry = m_viewMenu.addAction(keyText("k_compile_window"), this, &codeedittoolbar::OnCodeTreeView);
    m_codeTreeEntry->setCheckable(true);
    m_codeTreeEntry->setChecked(true);
    // The entry is created even when it is hidden, so OnCodeTreeView can use m_codeTreeEntry
    // without a null test.
    m_codeTreeEntry->setVisible(!hideCodeTreeEntry);
    m_outputEntry = m_viewMenu.addAction(tr("输出窗口"), this, &codeedittoolbar::OnCompileView);
    m_outputEntry->setCheckable(true);
    m_outputEntry->setChecked(true);
    m_moreMenu.setObjectName(QStringLiteral("codeedittoolbar_More_Menu"));
    m_moreMenu.addAction(keyText("k_about"), this, &codeedittoolbar::OnAbout);

    // Naming this widget as the receiver ends the connection when the strip is destroyed, while
    // the CommonHelper instance may live on.
    connect(CommonHelper::instance(), &CommonHelper::controllerTypeChanged, this,
            &codeedittoolbar::onControllerTypeChanged);
    // The style sheet colours the strip by its object name; a plain widget paints a style
    // sheet background only with this attribute.
    setAutoFillBackground(true);
    setAttribute(Qt::WA_StyledBackground);
    setObjectName(QStringLiteral("codeedittoolbar"));
}

// Looks the button up by the object name given in kItems, for example "codeedittoolbar_Save"; an
// unknown name gives null.
QPushButton *codeedittoolbar::button(const QString &objectName) const
{
    return findChild<QPushButton *>(objectName);
}

// Returns the File menu's actions, separator included. The window adds them to itself so that
// their shortcuts work outside the menu; the View and More entries have no shortcuts and are left
// out.
QList<QAction *> codeedittoolbar::menuActions() const
{
    return m_fileMenu.actions();
}

QString codeedittoolbar::programName() const
{
    if (editors::EditorHost *h = editors::host())
        return h->programName(m_nameField);
    // Without a host the constructor made a QLineEdit, so the cast succeeds. If the field is of
    // another type, the name is empty.
    auto *edit = qobject_cast<QLineEdit *>(m_nameField);
    return edit ? edit->text() : QString();
}

void codeedittoolbar::OnNew() { emit newFileSignal(); }
void codeedittoolbar::OnOpen() { emit openFileSignal(); }
void codeedittoolbar::OnSave() { emit saveSignal(); }
void codeedittoolbar::OnSaveAs() { emit saveAsSignal(); }
void codeedittoolbar::OnQuit() { emit quitSignal(); }
void codeedittoolbar::OnSearch() { emit searchSignal(); }
void codeedittoolbar::OnReplace() { emit replaceSignal(); }
void codeedittoolbar::OnGoto() { emit gotoSignal(); }
// The undo and redo slots share one signal, in which false means undo and true means redo.
void codeedittoolbar::OnUndo() { emit undoOrredoSignal(false); }
void codeedittoolbar::OnRedo() { emit undoOrredoSignal(true); }
void codeedittoolbar::OnToFlow() { emit toFlowSignal(); }

void codeedittoolbar::OnCompileView()
{
    m_outputShown = !m_outputShown;
    // Clicking a checkable entry already flips its mark. Setting it from the flag keeps the two
    // equal even when the slot is called directly.
    m_outputEntry->setChecked(m_outputShown);
    // The number selects the pane in the window: 2 is the output pane and 1, sent by
    // OnCodeTreeView, the function tree. The signal only says "toggle" and does not carry the new
    // state, so the flag and the pane must start out equal.
    emit chgViewSignal(2);
}

void codeedittoolbar::OnCodeTreeView()
{
    m_codeTreeShown = !m_codeTreeShown;
    m_codeTreeEntry->setChecked(m_codeTreeShown);
    emit chgViewSignal(1);
}

void codeedittoolbar::OnDownload()
{
    // The name is read at the moment of the click, so the latest content of the field goes with
    // the signal.
    emit downloadSignal(programName());
}

void codeedittoolbar::OnAbout()
{
    if (editors::EditorHost *h = editors::host())
        h->showAbout();
}

void codeedittoolbar::onControllerTypeChanged(int p_type)
{
    if (editors::EditorHost *h = editors::host())
        h->setProgramNameMode(m_nameField, p_type == 2 ? 2 : 1);
}
