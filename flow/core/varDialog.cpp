/*
 * Builds the chooser in two steps, a scrolling grid of type tiles and ten name buttons below it,
 * and keeps the choice in m_type and m_index. Outside calls enter through setSelection and clicks
 * through the two slots. A change of type passes through refreshNameButtons, which ends in
 * moveMarker, so names and marker follow the type; a click on a name moves just the marker. The
 * tiles come from kVariableTypes, so buildVariableTables must have run before a dialog is
 * constructed.
 */
#include "flow/core/varDialog.h"
#include "common/widgets/TranslucentWindow.h"
#include "flow/core/VariableDatabase.h"
#include "flow/core/varButton.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace flow {

namespace {
// Seven tiles fit the 418 pixel width: the last starts at 20 + 56 * 6 = 356 and ends at 396.
constexpr int kTypesPerRow = 7;
const char kMarkerPicture[] = ":/yinyongbianliangwenzikuang-xuanzhong.png";
const char kChooserPicture[] = ":/bianliangtankuang-540x570.png";
} // namespace

varDialog::varDialog(QWidget *parent, int index, int type, int mask)
    : QDialog(parent), m_index(index), m_type(type), m_mask(mask)
{
    // Comes first because the code below works on the widgets it creates, m_typeFrame above all.
    buildForm();
    // A frameless window of its own, drawn by its background picture.
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    new TranslucentWindow(this);
    setWindowTitle(tr("变量数据库"));

    m_typeFrame->resize(418, 226);
    m_typeFrame->setStyleSheet(QStringLiteral(
        "QLabel#label_3{border-image:url(:/bianlaingleixingdikuang-418x226);border:none;} "));
    auto *layout = new QVBoxLayout(m_typeFrame);
    layout->setContentsMargins(0, 0, 0, 0);
    m_scrollArea = new QScrollArea(m_typeFrame);
    m_scrollArea->setObjectName(QStringLiteral("scrollArea"));
    m_scrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scrollArea->setStyleSheet(QStringLiteral(
        "QScrollArea{background-color:rgba(100, 100, 255, 0%);border-image:none;border:none;}"));
    // Scoped to the viewport itself: a rule without a selector would reach the type tiles' tool
    // tips too, which take their look from the widget they show for, and draw them see-through
    // (black where no compositor draws a window's transparent pixels), their text unreadable.
    m_scrollArea->viewport()->setStyleSheet(
        QStringLiteral("#qt_scrollarea_viewport{background-color:rgba(100, 100, 255, 0%);}"));
    layout->addWidget(m_scrollArea);
    // Keeps the scroll area clear of the frame's lowest 20 pixels.
    layout->addSpacing(20);
    m_scrollWidget = new QWidget;
    m_scrollWidget->setObjectName(QStringLiteral("scrollWidget"));
    m_scrollWidget->setGeometry(0, 0, 418, 210);
    m_scrollWidget->setStyleSheet(QStringLiteral("QWidget#scrollWidget{background-color:rgba(0, 0, 0, 0%);border:none;}"));

    for (int i = 0; i < kVariablesPerType; ++i) {
        auto *button = new QPushButton(this);
        button->setObjectName(QStringLiteral("nameButton%1").arg(i));
        // Two columns filled row by row: button 3 lies at x = 81 + 236 = 317 and y = 313 + 34 =
        // 347. The last row ends at 473, above the OK and Cancel buttons at 490.
        button->setGeometry(81 + 236 * (i % 2), 313 + 34 * (i / 2), 140, 24);
        button->setStyleSheet(QStringLiteral(
            "QPushButton{background-color:transparent;border:none;"
            "border-image:url(:/yinyongbianliangwenzikuang.png);}"
            "QPushButton:pressed{border-image:url(:/yinyongbianliangwenzikuang-xuanzhong02.png);}"));
        connect(button, SIGNAL(clicked()), this, SLOT(OnSelectIndex()));
        // The position in this list is the variable's index, which OnSelectIndex and moveMarker
        // rely on, so the order of appending matters.
        m_nameButtons.append(button);
    }

    int lastRow = 0;
    for (int p = 0; p < kVariableTypes.size(); ++p) {
        const VariableTypeInfo &info = kVariableTypes.at(p);
        auto *button = new varButton(m_scrollWidget);
        button->setGeometry(20 + 56 * (p % kTypesPerRow), 10 + 50 * (p / kTypesPerRow), 40, 40);
        button->setImages(info.normalIcon, info.selectedIcon);
        button->setToolTip(info.name);
        button->setSelected(info.flag == m_type);
        button->setEnabled((info.flag & m_mask) != 0);
        button->setVarType(info.flag);
        connect(button, SIGNAL(clicked()), this, SLOT(OnSelectType()));
        // The map is ordered by button address, not by table row. That does no harm, since a
        // tile's place is set by its geometry and its type by the stored flag.
        m_typeButtons.insert(button, info.flag);
        lastRow = p / kTypesPerRow;
    }
    // The height follows the last row: 27 types end in row 3, giving 50 * 3 + 60 = 210, which is
    // the last tile's lower edge at 200 plus a margin of 10.
    m_scrollWidget->resize(m_scrollWidget->width(), 50 * lastRow + 60);
    // The scroll area takes ownership of the widget, and with it of the tiles that are its
    // children.
    m_scrollArea->setWidget(m_scrollWidget);

    const QPixmap marker(QString::fromLatin1(kMarkerPicture));
    m_marker = new QLabel(this);
    m_marker->setObjectName(QStringLiteral("selectionMarker"));
    // The label is exactly as large as its picture, because moveMarker centres it by the label's
    // size.
    m_marker->setGeometry(0, 0, marker.width(), marker.height());
    m_marker->setPixmap(marker);
    m_marker->setAttribute(Qt::WA_TranslucentBackground, false);
    // The marker lies over the chosen name; a click there still reaches the name.
    m_marker->setAttribute(Qt::WA_TransparentForMouseEvents);

    // Needs the tiles, the name buttons and the marker to exist. With m_inSubProgram still false
    // it also disables the parameter tile, even where the mask contains that type.
    applySelection();

    m_cancel->setStyleSheet(QStringLiteral(
        "QPushButton{border-image:url(:/quxiao-nol-90x30.png);background-color:transparent;border:none;color:white;}"
        "QPushButton:pressed{border-image:url(:/quxiao-pre-90x30.png);}"));
    m_ok->setStyleSheet(QStringLiteral(
        "QPushButton{border-image:url(:/queding-nol-90x30.png);background-color:transparent;border:none;color:white;}"
        "QPushButton:pressed{border-image:url(:/queding-pre-90x30.png);}"));
}

// The buttons are also children of widgets that live on until the base destructor runs. Deleting a
// child takes it out of its parent's list, so none is deleted twice.
varDialog::~varDialog()
{
    qDeleteAll(m_nameButtons);
    qDeleteAll(m_typeButtons.keys());
}

void varDialog::buildForm()
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("varDialog"));
    resize(540, 534);
    setStyleSheet(QString());

    m_cancel = new QPushButton(this);
    m_cancel->setObjectName(QStringLiteral("pushButton_cancel"));
    m_cancel->setGeometry(310, 490, 90, 30);
    m_cancel->setText(tr("取消"));
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);

    m_ok = new QPushButton(this);
    m_ok->setObjectName(QStringLiteral("pushButton_OK"));
    m_ok->setGeometry(160, 490, 90, 30);
    m_ok->setText(tr("确定"));
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);

    m_title = new QLabel(this);
    m_title->setObjectName(QStringLiteral("label"));
    m_title->setGeometry(15, 9, 510, 30);
    m_title->setStyleSheet(
        QStringLiteral("background-color: rgb(0, 175, 204);\ncolor: rgb(255, 255, 255);\nfont: 16px;"));
    m_title->setAlignment(Qt::AlignCenter);
    m_title->setText(tr("变量数据库"));

    m_steps = new QLabel(this);
    m_steps->setObjectName(QStringLiteral("label_2"));
    m_steps->setGeometry(61, 60, 451, 24);
    m_steps->setStyleSheet(QStringLiteral("font: 16px;"));
    m_steps->setText(tr("第一步：选择变量类型        第二步：选择变量名称"));

    m_typeFrame = new QLabel(this);
    m_typeFrame->setObjectName(QStringLiteral("label_3"));
    m_typeFrame->setGeometry(61, 92, 418, 176);

    setWindowTitle(tr("Dialog"));
}

int varDialog::nameCount(int type)
{
    return type == kParameterVariable ? kParameterCount : kVariablesPerType;
}

// Replaces the whole state before the widgets are refreshed once. An index that does not suit the
// type is corrected in applySelection, so callers may pass a stale one.
void varDialog::setSelection(int index, int type, int mask, bool inSubProgram)
{
    m_index = index;
    m_type = type;
    m_mask = mask;
    m_inSubProgram = inSubProgram;
    applySelection();
}

// Either pointer may be null when the caller wants one value. Clicks change the members at once,
// so after Cancel this still gives the last clicked choice; callers have to look at the result of
// exec() first.
void varDialog::getSelection(int *index, int *type) const
{
    if (index)
        *index = m_index;
    if (type)
        *type = m_type;
}

// Brings the widgets in line with the members. Index 7 is kept for an integer variable but becomes
// 0 for a parameter, which has four names.
void varDialog::applySelection()
{
    // A name the type does not have is no choice: start at its first name.
    if (m_index < 0 || m_index >= nameCount(m_type))
        m_index = 0;
    for (auto it = m_typeButtons.cbegin(); it != m_typeButtons.cend(); ++it) {
        const int flag = it.value();
        // A mask of 0x3 enables the integer tile (0x1) and the float tile (0x2), while 0x4 & 0x3
        // is 0 and leaves the analog tile disabled.
        const bool enabled = flag == kParameterVariable ? m_inSubProgram : (flag & m_mask) != 0;
        it.key()->setEnabled(enabled);
        it.key()->setSelected(flag == m_type);
    }
    refreshNameButtons(m_type);
}

// Relabels all ten buttons and hides those beyond the type's count, so the four parameters show
// buttons 0 to 3. The numerals are marked here and translated at each call by tr.
void varDialog::refreshNameButtons(int type)
{
    static const char *const kNumerals[kVariablesPerType] = {
        QT_TR_NOOP("一"), QT_TR_NOOP("二"), QT_TR_NOOP("三"), QT_TR_NOOP("四"), QT_TR_NOOP("五"),
        QT_TR_NOOP("六"), QT_TR_NOOP("七"), QT_TR_NOOP("八"), QT_TR_NOOP("九"), QT_TR_NOOP("十"),
    };
    const VariableTypeInfo info = variableTypeInfo(type);
    for (int i = 0; i < m_nameButtons.size(); ++i) {
        m_nameButtons.at(i)->setText(info.name + tr(kNumerals[i]));
        m_nameButtons.at(i)->setVisible(i < nameCount(type));
    }
    moveMarker();
}

void varDialog::moveMarker()
{
    // value() gives a null pointer for an index outside the list, where at() would assert.
    const QPushButton *button = m_nameButtons.value(m_index);
    if (!button)
        return;
    // Half the size difference centres the marker: one 10 pixels wider than the button gives -10 /
    // 2 = -5 and so starts 5 pixels to its left.
    const QSize difference = button->size() - m_marker->size();
    m_marker->move(button->pos() + QPoint(difference.width() / 2, difference.height() / 2));
    m_marker->raise();
}

void varDialog::OnSelectType()
{
    auto *button = qobject_cast<varButton *>(sender());
    // A click on the type already chosen changes nothing, so the chosen name is kept.
    if (!button || button->varType() == m_type)
        return;
    for (varButton *other : m_typeButtons.keys())
        other->setSelected(other == button);
    m_type = button->varType();
    // Another type starts at its first name, which also keeps the index in range when the new type
    // has fewer names.
    m_index = 0;
    refreshNameButtons(m_type);
}

void varDialog::OnSelectIndex()
{
    const int position = m_nameButtons.indexOf(qobject_cast<QPushButton *>(sender()));
    if (position < 0)
        return;
    m_index = position;
    moveMarker();
}

void varDialog::mousePressEvent(QMouseEvent *event)
{
    m_dragStart = event->globalPos();
    QDialog::mousePressEvent(event);
}

void varDialog::mouseMoveEvent(QMouseEvent *event)
{
    if (event->buttons() != Qt::NoButton) {
        move(pos() + event->globalPos() - m_dragStart);
        // The start point moves along with the pointer, so each event adds just the latest step. A
        // press at (100, 100) and a move to (110, 105) shift the window by (10, 5); without this
        // line the next event would add that distance again.
        m_dragStart = event->globalPos();
    }
    QDialog::mouseMoveEvent(event);
}

void varDialog::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    painter.drawPixmap(0, 0, QPixmap(QString::fromLatin1(kChooserPicture)));
    // A widget takes one active painter at a time, so this one ends before the base class paints.
    painter.end();
    QDialog::paintEvent(event);
}

} // namespace flow
