/*
 * Shows and edits one servo's angle in a framed row of step buttons, value field and id. The
 * field's text is the one store of the angle: buttons, wheel and setAngle write it, and its
 * textChanged signal brings the value within limits and reports it. A change made by the program
 * is thus reported like a typed one, and a caller that does not want this has to block it outside.
 * The measured angle has a label of its own and never enters the field. The frame follows the
 * group colour and the enabled state.
 */
#include "actions/ServeEdit.h"

#include "common/widgets/ButtonStyle.h"

#include <QBoxLayout>
#include <QCursor>
#include <QDoubleValidator>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSvgWidget>
#include <QTimer>
#include <QWheelEvent>

namespace {

// Applied by the validator to typing and again by the clamp in onLineEditTextChanged, since
// setText passes the validator by.
constexpr double kLimit = 150.0;
constexpr int kFirstRepeatMs = 200;
constexpr int kRepeatMs = 100;
constexpr int kHorizontalId = 17;  // the head's turn: left and right buttons
const char kGreyFrame[] = ":/action/serve_edit_frame_gray.svg";

// Group colours: the frame and the value field's style, matched by the colour's HSV value.
struct GroupLook
{
    QColor color;
    const char *frame;
};
// These repeat the group colours in HumanServeGroup.cpp; a colour changed there needs its match
// here, or setColor finds no look for it.
const GroupLook kLooks[] = {
    {QColor(252, 107, 18), ":/action/serve_edit_frame_orange.svg"},
    {QColor(146, 213, 11), ":/action/serve_edit_frame_green.svg"},
    {QColor(1, 160, 226), ":/action/serve_edit_frame_blue.svg"},
};

struct ButtonPictures
{
    const char *normal;
    const char *pressed;
};
const ButtonPictures kUp = {":/action/spin_up.png", ":/action/spin_up_pressed.png"};
const ButtonPictures kDown = {":/action/spin_down.png", ":/action/spin_down_pressed.png"};
const ButtonPictures kRight = {":/action/spin_right.png", ":/action/spin_right_pressed.png"};
const ButtonPictures kLeft = {":/action/spin_left.png", ":/action/spin_left_pressed.png"};

QString buttonSheet(const ButtonPictures &p)
{
    return buttonStyleSheet(QLatin1String(p.normal), QLatin1String(p.normal), QLatin1String(p.pressed),
                            QStringLiteral("rgb(0,0,0)")) +
           QStringLiteral("QPushButton{background-color:transparent;border:none;}");
}

} // namespace

ServeEdit::ServeEdit(QWidget *parent) : QFrame(parent)
{
    m_frame = new QSvgWidget(this);
    m_frame->load(QStringLiteral(":/action/serve_edit_frame_orange.svg"));
    m_frame->lower();
    // The frame is a backdrop, so the mouse goes through it.
    m_frame->setAttribute(Qt::WA_TransparentForMouseEvents);

    m_buttonsContainer = new QWidget(this);
    m_buttons = new QWidget(m_buttonsContainer);
    m_buttons->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // No layout manages m_buttons; the container's resize events lead to layoutButtons, which
    // places it.
    m_buttonsContainer->installEventFilter(this);

    m_upButton = new QPushButton(m_buttons);
    m_downButton = new QPushButton(m_buttons);
    for (QPushButton *b : {m_upButton, m_downButton}) {
        b->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
        // Pressing a button leaves the keyboard focus where it was.
        b->setFocusPolicy(Qt::NoFocus);
    }
    // Lasts until setButtonsOrientation replaces it at the end of this constructor.
    auto *initial = new QVBoxLayout(m_buttons);
    initial->setContentsMargins(8, 8, 8, 8);
    initial->addWidget(m_upButton);
    initial->addWidget(m_downButton);

    m_lineEdit = new QLineEdit(this);
    m_lineEdit->setPlaceholderText(QStringLiteral("?"));
    m_lineEdit->setAlignment(Qt::AlignCenter);
    m_lineEdit->setStyleSheet(QStringLiteral("border: none;background-color:rgba(255, 255, 255, 0%);"));
    QFont fieldFont = m_lineEdit->font();
    fieldFont.setPixelSize(20);
    m_lineEdit->setFont(fieldFont);
    auto *validator = new QDoubleValidator(-kLimit, kLimit, 2, m_lineEdit);
    validator->setNotation(QDoubleValidator::StandardNotation);
    validator->setLocale(QLocale::c());
    m_lineEdit->setValidator(validator);
    // Set before textChanged is connected, so the starting value is not reported.
    m_lineEdit->setText(QStringLiteral("0.00"));
    m_lineEdit->installEventFilter(this);

    m_realLabel = new QLabel(this);
    QFont realFont = m_realLabel->font();
    realFont.setPixelSize(14);
    realFont.setWeight(75);
    m_realLabel->setFont(realFont);
    m_realLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_realLabel->setStyleSheet(QStringLiteral(
        "background-color:rgba(0, 0, 0, 40%); color: rgb(255, 255, 255); border-radius: 4px;"));

    m_idLabel = new QLabel(this);
    m_idLabel->setStyleSheet(QStringLiteral("color: rgb(255, 255, 255); "));
    m_idLabel->setAlignment(Qt::AlignCenter);
    QFont idFont = m_idLabel->font();
    idFont.setWeight(75);
    idFont.setPixelSize(20);
    m_idLabel->setFont(idFont);

    auto *valueColumn = new QVBoxLayout;
    valueColumn->setContentsMargins(0, 0, 0, 0);
    valueColumn->setSpacing(2);
    valueColumn->addSpacing(8);
    valueColumn->addWidget(m_lineEdit, 7);
    valueColumn->addWidget(m_realLabel, 3);

    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(2, 2, 2, 2);
    row->addWidget(m_buttonsContainer, 14);
    row->addLayout(valueColumn, 30);
    row->addWidget(m_idLabel, 14);

    m_increaseTimer = new QTimer(this);
    // Single shot, because each tick checks the cursor before it starts the next one.
    m_increaseTimer->setSingleShot(true);
    m_increaseTimer->setInterval(kRepeatMs);
    m_decreaseTimer = new QTimer(this);
    m_decreaseTimer->setSingleShot(true);
    m_decreaseTimer->setInterval(kRepeatMs);

    connect(m_lineEdit, &QLineEdit::editingFinished, this, &ServeEdit::onLineEditEditingFinished);
    connect(m_lineEdit, &QLineEdit::textChanged, this, &ServeEdit::onLineEditTextChanged);
    connect(m_increaseTimer, &QTimer::timeout, this, &ServeEdit::onIncreaseTick);
    connect(m_decreaseTimer, &QTimer::timeout, this, &ServeEdit::onDecreaseTick);
    // A held button steps at once, after 200 ms and then every 100 ms while the cursor stays on it.
    connect(m_upButton, &QPushButton::pressed, this, [this] {
        stepBy(1);
        m_increaseTimer->start(kFirstRepeatMs);
    });
    connect(m_upButton, &QPushButton::released, m_increaseTimer, &QTimer::stop);
    connect(m_downButton, &QPushButton::pressed, this, [this] {
        stepBy(-1);
        m_decreaseTimer->start(kFirstRepeatMs);
    });
    connect(m_downButton, &QPushButton::released, m_decreaseTimer, &QTimer::stop);

    setButtonsOrientation(Vertical);
}

// Closing a focused editor takes the focus from the field, which finishes its editing; by
// then this object is only a QWidget, so the field must not reach it any more.
ServeEdit::~ServeEdit()
{
    m_lineEdit->disconnect(this);
}

// A field that holds no number, such as an empty one, counts as 0.
double ServeEdit::value() const
{
    return m_lineEdit->text().toDouble();
}

// Can be called again at each layout: the id text is rewritten, 7 as "07", and the buttons are
// arranged anew.
void ServeEdit::setMotorId(int id)
{
    m_motorId = id;
    m_idLabel->setText(QString::asprintf("%02d", id));
    setButtonsOrientation(id == kHorizontalId ? Horizontal : Vertical);
}

void ServeEdit::setButtonsOrientation(int orientation)
{
    // A widget takes no second layout while it has one, so the old one goes first; deleting a
    // layout leaves its buttons alive.
    delete m_buttons->layout();
    QBoxLayout *layout = nullptr;
    if (orientation == Horizontal) {
        layout = new QHBoxLayout(m_buttons);
        // The down button stands on the left here, so left lowers the angle and right raises it.
        layout->addWidget(m_downButton);
        layout->addWidget(m_upButton);
        m_downButton->setStyleSheet(buttonSheet(kLeft));
        m_upButton->setStyleSheet(buttonSheet(kRight));
    } else {
        layout = new QVBoxLayout(m_buttons);
        layout->addWidget(m_upButton);
        layout->addWidget(m_downButton);
        m_upButton->setStyleSheet(buttonSheet(kUp));
        m_downButton->setStyleSheet(buttonSheet(kDown));
    }
    layout->setContentsMargins(5, 5, 5, 5);
    layout->setSpacing(2);
}

void ServeEdit::setColor(const QColor &color)
{
    for (const GroupLook &look : kLooks) {
        // The HSV value is the largest of red, green and blue, here 252, 213 and 226, which tells
        // the three groups apart. A colour that matches none leaves the present look as it is.
        if (look.color.value() != color.value())
            continue;
        setFrameImage(QLatin1String(look.frame));
        m_lineEdit->setStyleSheet(QStringLiteral("border: none; color:rgb(%1, %2, %3);"
                                                 "background-color:rgba(255, 255, 255, 0%);")
                                      .arg(look.color.red())
                                      .arg(look.color.green())
                                      .arg(look.color.blue()));
        return;
    }
}

void ServeEdit::setFrameImage(const QString &path)
{
    // Remembered even while the editor is disabled and grey, so that enabling it brings the
    // group's frame back.
    m_frameImagePath = path;
    loadFrame();
}

void ServeEdit::loadFrame()
{
    const QString path = isEnabled() ? m_frameImagePath : QLatin1String(kGreyFrame);
    m_shownFrame = path;
    if (!path.isEmpty())
        m_frame->load(path);
}

bool ServeEdit::event(QEvent *event)
{
    // Also arrives when a parent is enabled or disabled, so switching the whole pane repaints the
    // frames.
    if (event->type() == QEvent::EnabledChange)
        loadFrame();
    return QFrame::event(event);
}

void ServeEdit::setAngle(double degrees)
{
    // An equal value leaves the text alone and so causes no report. An empty field already counts
    // as 0, so setting 0 keeps it empty.
    if (qFuzzyCompare(value(), degrees))
        return;
    m_lineEdit->setText(QString::number(degrees, 'f', 2));
}

void ServeEdit::onLineEditEditingFinished() {}

void ServeEdit::onLineEditTextChanged(const QString &text)
{
    const double a = text.toDouble();  // 0 for no number
    const double b = qBound(-kLimit, a, kLimit);
    // Compared in hundredths, the precision of the field. For 200 the clamp gives 150, so 20000
    // and 15000 differ and setAngle writes "150.00"; that enters this slot again, and the limited
    // value is the one reported. Reports count motors from 0, so servo 1 goes out as motor 0.
    if (qRound(b * 100) == qRound(a * 100))
        emit motorValueChange(m_motorId - 1, m_lineEdit->text().toDouble());
    else
        setAngle(b);
}

void ServeEdit::stepBy(double delta)
{
    // Needs no limit check: 149.5 + 1 writes "150.50", which the text slot turns into "150.00".
    setAngle(value() + delta);
}

void ServeEdit::onIncreaseTick()
{
    // With the cursor off the button the timer is not started again, so the repeat ends until the
    // next press.
    if (!m_upButton->rect().contains(m_upButton->mapFromGlobal(QCursor::pos())))
        return;
    stepBy(1);
    m_increaseTimer->start(kRepeatMs);
}

void ServeEdit::onDecreaseTick()
{
    if (!m_downButton->rect().contains(m_downButton->mapFromGlobal(QCursor::pos())))
        return;
    stepBy(-1);
    m_decreaseTimer->start(kRepeatMs);
}

bool ServeEdit::eventFilter(QObject *watched, QEvent *event)
{
    // Sees the field's events before the field does. A wheel step is not swallowed and goes on to
    // the base class's filter.
    if (watched == m_lineEdit && isEnabled()) {
        if (event->type() == QEvent::Wheel) {
            stepBy(static_cast<QWheelEvent *>(event)->angleDelta().y() > 0 ? 1 : -1);
        } else if (event->type() == QEvent::KeyPress) {
            auto *key = static_cast<QKeyEvent *>(event);
            // Control must be the sole modifier. Returning true keeps the keys from the line edit,
            // whose own text undo would otherwise run instead of the undo and redo signalled here.
            if (key->modifiers() == Qt::ControlModifier) {
                if (key->key() == Qt::Key_Z) {
                    emit undo();
                    return true;
                }
                if (key->key() == Qt::Key_Y) {
                    emit redo();
                    return true;
                }
            }
        }
    } else if (watched == m_buttonsContainer && event->type() == QEvent::Resize) {
        layoutButtons();
    }
    return QFrame::eventFilter(watched, event);
}

void ServeEdit::layoutButtons()
{
    const int w = m_buttonsContainer->width();
    const int h = m_buttonsContainer->height();
    // The buttons fill a centred square: a container of 40 x 50 gives side 40 at (0, 5).
    const int side = qMin(w, h);
    m_buttons->setGeometry(int((w - side) * 0.5), int((h - side) * 0.5), side, side);
}

void ServeEdit::resizeEvent(QResizeEvent *event)
{
    QFrame::resizeEvent(event);
    // The frame is in no layout, so it is stretched over the whole editor by hand.
    m_frame->setGeometry(0, 0, width(), height());
}

// Writes just the label, so a reading neither alters the entered angle nor raises
// motorValueChange. The angle is used for PositionError::None alone; the error states show fixed
// texts.
void ServeEdit::setRealValue(double angle, PositionError state)
{
    m_realState = state;
    switch (state) {
    case PositionError::None:
        m_realLabel->setText(QString::number(angle, 'f', 2) + QLatin1Char(' '));
        break;
    case PositionError::NoReading:
        m_realLabel->setText(QStringLiteral("--- "));
        break;
    case PositionError::OutOfRange:
        m_realLabel->setText(tr("舵机故障") + QLatin1Char(' '));
        break;
    }
}
