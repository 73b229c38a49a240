/*
 * Builds and drives the frame that the step dialogs share. Two tables turn a step type id into a
 * title colour and a background into a picture path. setBackground takes the dialog's size from
 * the picture and setupFrame places the member widgets by that size, so the size has to be settled
 * first. The mouse handlers move the frameless window through the shared m_dragOrigin and
 * m_dragging, and the key handler hands Return to the derived class's OnOK.
 */
#include "flow/dialogs/superdialog.h"
#include "common/widgets/TranslucentWindow.h"
#include "common/widgets/TruePosition.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace flow {

namespace {

// Both ends of the range belong to it. The rows do not overlap, so their order does not affect the
// colour found.
struct TitleColourRow
{
    int first;
    int last;
    const char *colour;
};

// The title bar tells the step's palette family, one row per id range.
const TitleColourRow kTitleColours[] = {
    {100, 119, "rgb(255, 104, 129)"}, {200, 215, "rgb(144, 125, 233)"}, {300, 305, "rgb(255, 187, 59)"},
    {400, 403, "rgb(0, 215, 207)"},   {404, 433, "rgb(0, 204, 197)"},   {500, 503, "rgb(75, 217, 126)"},
    {600, 606, "rgb(91, 166, 255)"},  {608, 613, "rgb(91, 166, 255)"},  {615, 615, "rgb(91, 166, 255)"},
    {700, 707, "rgb(255, 150, 104)"}, {800, 812, "rgb(65, 205, 240)"},
};

struct BackgroundRow
{
    DialogBackground background;
    const char *path;
};

const BackgroundRow kBackgrounds[] = {
    {DialogBackground::Panel390, ":/tankuang-480x390.png"}, {DialogBackground::Panel534, ":/tankuang-480x534.png"},
    {DialogBackground::Panel286, ":/tankuang-480x286.png"}, {DialogBackground::Panel452, ":/tankuang-480x452.png"},
    {DialogBackground::Wide534, ":/varDialog_bg.png"},
};

// The numbers of the markers, not their places in the text, decide what goes where: %3 stands
// before %2 but takes the font rule, or nothing when smallFont is false.
QString pictureButtonStyle(const char *normal, const char *pressed, bool smallFont)
{
    QString style = QStringLiteral("QPushButton{border-image:url(%1);background:transparent;border:none;"
                                   "color:rgb(255,255,255);%3}"
                                   "QPushButton:pressed{border-image:url(%2);}")
                        .arg(QLatin1String(normal), QLatin1String(pressed),
                             smallFont ? QStringLiteral("font:10pt;") : QString());
    return style;
}

} // namespace

QString superdialog::titleStyleSheet(int typeId)
{
    // Id 404 falls into the row 404 to 433; id 607 lies between the rows ending at 606 and
    // starting at 608, so it gets the empty string.
    for (const TitleColourRow &row : kTitleColours)
        if (typeId >= row.first && typeId <= row.last)
            return QStringLiteral("background-color:%1;color:rgb(255, 255, 255);").arg(QLatin1String(row.colour));
    return QString();
}

QString superdialog::backgroundPath(DialogBackground background)
{
    for (const BackgroundRow &row : kBackgrounds)
        if (row.background == background)
            return QString::fromLatin1(row.path);
    return QString();
}

superdialog::superdialog(int typeId) : QDialog(nullptr), m_typeId(typeId)
{
    // The flag is added to the present ones, so the window stays a dialog.
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    new TranslucentWindow(this);
    TruePosition::keep(this);
    m_cancel.setText(tr("取消"));
    m_ok.setText(tr("确定"));
}

// The member widgets are children of the dialog once setupFrame has run; they must leave the
// child list before QObject's destructor would delete them a second time.
superdialog::~superdialog()
{
    for (QWidget *member : {static_cast<QWidget *>(&m_cancel), static_cast<QWidget *>(&m_ok),
                            static_cast<QWidget *>(&m_close), static_cast<QWidget *>(&m_title),
                            static_cast<QWidget *>(&m_icon)})
        member->setParent(nullptr);
}

void superdialog::setupFrame()
{
    // The size is read once: after a later resize the widgets stay where they are until setupFrame
    // runs again.
    const int w = width();
    const int h = height();

    m_title.setParent(this);
    m_title.setStyleSheet(titleStyleSheet(m_typeId));
    m_title.setGeometry(15, 9, w - 30, 30);
    m_title.setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    QFont titleFont = m_title.font();
    titleFont.setPixelSize(14);
    m_title.setFont(titleFont);
    // Giving a widget a new parent hides it, so each part is shown explicitly after setParent.
    m_title.show();

    m_close.setParent(this);
    m_close.setObjectName(QStringLiteral("closeButton"));
    m_close.setStyleSheet(pictureButtonStyle(":/tankuang-guanbi-nol.png", ":/tankuang-guanbi-pre.png", false));
    // The button ends at w - 15, the right edge of the title bar, and lies over it because it
    // became a child later. At a width of 480 the title spans 15 to 465 and the button 425 to 465.
    m_close.setGeometry(w - 55, 9, 40, 30);
    m_close.setAutoDefault(false);
    // The unique connection keeps a second run of setupFrame from connecting the same slot twice.
    connect(&m_close, &QPushButton::clicked, this, &QWidget::close, Qt::UniqueConnection);
    m_close.show();

    m_cancel.setParent(this);
    m_cancel.setObjectName(QStringLiteral("cancelButton"));
    m_cancel.setStyleSheet(pictureButtonStyle(":/quxiao-nol-90x30.png", ":/quxiao-pre-90x30.png", true));
    // Cancel and OK stand 30 pixels to either side of the middle: at a width of 480 OK spans 120
    // to 210 and Cancel 270 to 360.
    m_cancel.setGeometry(w / 2 + 30, h - 71, 90, 30);
    m_cancel.setAutoDefault(false);
    connect(&m_cancel, &QPushButton::clicked, this, &QDialog::reject, Qt::UniqueConnection);
    m_cancel.show();

    m_ok.setParent(this);
    m_ok.setObjectName(QStringLiteral("okButton"));
    m_ok.setStyleSheet(pictureButtonStyle(":/queding-nol-90x30.png", ":/queding-pre-90x30.png", true));
    m_ok.setGeometry(w / 2 - 120, h - 71, 90, 30);
    m_ok.setDefault(true);
    m_ok.show();

    m_icon.setParent(this);
    m_icon.setGeometry(25, 49, 40, 40);
    m_icon.show();
}

void superdialog::setBackground(DialogBackground background, const QSize &size)
{
    m_background = QPixmap(backgroundPath(background));
    // The default QSize is invalid and keeps the picture at its own size. A picture that cannot be
    // loaded leaves the dialog's size alone, and paintEvent then draws none.
    if (!m_background.isNull() && size.isValid())
        m_background = m_background.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    if (!m_background.isNull())
        resize(m_background.size());
}

void superdialog::setIcon(const QString &path)
{
    m_iconPath = path;
    m_icon.setPixmap(QPixmap(path));
}

void superdialog::setTitle(const QString &name)
{
    // This replaces the 14 pixels set by setupFrame, so a title set before setupFrame would go
    // back to the smaller font.
    QFont font = m_title.font();
    font.setPixelSize(16);
    m_title.setFont(font);
    m_title.setText(QStringLiteral("    ") + name);
    setWindowTitle(name);
}

void superdialog::mousePressEvent(QMouseEvent *event)
{
    QWidget::mousePressEvent(event);
    m_dragOrigin = event->globalPos();
    m_dragging = true;
}

void superdialog::mouseReleaseEvent(QMouseEvent *event)
{
    QWidget::mouseReleaseEvent(event);
    m_dragging = false;
}

void superdialog::mouseDoubleClickEvent(QMouseEvent *event)
{
    // Qt's own handler passes a double click on to mousePressEvent, so the second press can start
    // a drag too.
    QWidget::mouseDoubleClickEvent(event);
}

void superdialog::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_dragging)
        return;
    // The window moves by the step since the last event, in screen coordinates: from (100, 100) to
    // (110, 105) it moves by (10, 5), and the origin then becomes (110, 105).
    move(pos() + event->globalPos() - m_dragOrigin);
    m_dragOrigin = event->globalPos();
}

// Return is OK wherever the focus is, except on a push button, which takes the key first.
void superdialog::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Return) {
        OnOK();
        return;
    }
    // The keypad's Enter is a different key and comes here: QDialog clicks the default button,
    // which is OK after setupFrame. Escape rejects the dialog here too.
    QDialog::keyPressEvent(event);
}

void superdialog::paintEvent(QPaintEvent *event)
{
    if (!m_background.isNull()) {
        QPainter painter(this);
        painter.drawPixmap(0, 0, m_background);
    }
    QWidget::paintEvent(event);
}

} // namespace flow
