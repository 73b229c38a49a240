#include "flow/dialogs/OutputDialogs.h"

#include "flow/dialogs/OperandWidgets.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>

namespace flow {

namespace {

constexpr int kOutputPorts = 12;

QLabel *caption(QWidget *parent, const char *name, const QRect &geometry, const QString &text,
                Qt::Alignment alignment)
{
    auto *made = new QLabel(text, parent);
    made->setObjectName(QString::fromLatin1(name));
    made->setGeometry(geometry);
    made->setStyleSheet(QStringLiteral("font: 16px;"));
    made->setAlignment(alignment);
    return made;
}

QLineEdit *remarkEdit(QWidget *parent, const QRect &geometry)
{
    auto *edit = new QLineEdit(parent);
    edit->setObjectName(QStringLiteral("lineEdit"));
    edit->setGeometry(geometry);
    edit->setStyleSheet(QStringLiteral("border-image: url(:/zidingyizhushikuang.png);"));
    return edit;
}

} // namespace

mathOutputdialog::mathOutputdialog(int typeId) : superdialog(typeId)
{
    setObjectName(QStringLiteral("mathOutputdialog"));
    setWindowTitle(QStringLiteral("mathOutputdialog"));
    setBackground(DialogBackground::Panel390);
    caption(this, "label", {19, 255, 181, 24}, tr("指示灯状态："), Qt::AlignRight | Qt::AlignVCenter);
    m_on = new QRadioButton(tr("开"), this);
    m_on->setObjectName(QStringLiteral("radioButton"));
    m_on->setGeometry(210, 260, 51, 16);
    m_off = new QRadioButton(tr("关"), this);
    m_off->setObjectName(QStringLiteral("radioButton_2"));
    m_off->setGeometry(270, 260, 51, 16);
    m_state = new QButtonGroup(this);
    m_state->setObjectName(QStringLiteral("buttonGroup"));
    m_state->addButton(m_on);
    m_state->addButton(m_off);
    setupFrame();

    auto *prompt = new QLabel(tr("数字输出端口"), this);
    QFont font = prompt->font();
    font.setPixelSize(16);
    prompt->setFont(font);
    const QFontMetrics metrics(font);
    const int textWidth = metrics.horizontalAdvance(prompt->text());
    prompt->setGeometry((width() - textWidth) / 2, 57, textWidth, metrics.height());
    for (int i = 0; i < kOutputPorts; ++i) {
        auto *box = new QCheckBox(tr("端口%1").arg(i + 1), this);
        box->setGeometry(i % 3 * 121 + 89, i / 3 * 32 + 101, 80, 20);
        box->setStyleSheet(portBoxStyle());
        connect(box, &QCheckBox::clicked, this, &mathOutputdialog::OnSelectIndex);
        m_portBoxes << box;
    }
    connect(okButton(), &QPushButton::clicked, this, &mathOutputdialog::OnOK);
    showParam();
}

void mathOutputdialog::setParam(int ports, bool open)
{
    m_ports = ports;
    m_open = open;
    showParam();
}

void mathOutputdialog::getParam(int &ports, bool &open) const
{
    ports = m_ports;
    open = m_open;
}

void mathOutputdialog::showParam()
{
    for (int i = 0; i < kOutputPorts; ++i)
        m_portBoxes.at(i)->setChecked(m_ports & (1 << i));
    (m_open ? m_on : m_off)->setChecked(true);
}

void mathOutputdialog::OnSelectIndex()
{
    m_ports = 0;
    for (int i = 0; i < kOutputPorts; ++i)
        if (m_portBoxes.at(i)->isChecked())
            m_ports |= 1 << i;
}

void mathOutputdialog::OnOK()
{
    m_open = m_on->isChecked();
    accept();
}

customdialog::customdialog(int typeId) : superdialog(typeId)
{
    setObjectName(QStringLiteral("customdialog"));
    setWindowTitle(QStringLiteral("customdialog"));
    setBackground(DialogBackground::Panel390);
    caption(this, "label", {80, 50, 320, 21}, tr("注释"), Qt::AlignCenter);
    m_commentEdit = remarkEdit(this, {80, 80, 320, 24});
    caption(this, "label_2", {80, 130, 320, 21}, tr("编写自己的代码"), Qt::AlignCenter);
    m_codeEdit = new QPlainTextEdit(this);
    m_codeEdit->setObjectName(QStringLiteral("plainTextEdit"));
    m_codeEdit->setGeometry(80, 160, 320, 80);
    m_codeEdit->setStyleSheet(QStringLiteral("border-image: url(:/zidingyibianxiedaimakuang.png);"));
    setupFrame();
    connect(okButton(), &QPushButton::clicked, this, &customdialog::OnOK);
}

void customdialog::setParam(const QString &comment, const QString &code)
{
    m_comment = comment;
    m_code = code;
    m_commentEdit->setText(comment);
    m_codeEdit->setPlainText(code);
}

void customdialog::getParam(QString &comment, QString &code) const
{
    comment = m_comment;
    code = m_code;
}

void customdialog::OnOK()
{
    m_comment = m_commentEdit->text();
    m_code = m_codeEdit->toPlainText();
    accept();
}

notesdialog::notesdialog(int typeId) : superdialog(typeId)
{
    setObjectName(QStringLiteral("notesdialog"));
    setWindowTitle(QStringLiteral("notesdialog"));
    setBackground(DialogBackground::Panel286);
    caption(this, "label", {80, 55, 320, 41}, tr("注释"), Qt::AlignCenter);
    m_notesEdit = remarkEdit(this, {80, 110, 320, 24});
    setupFrame();
    connect(okButton(), &QPushButton::clicked, this, &notesdialog::OnOK);
}

void notesdialog::setParam(const QString &notes)
{
    m_notes = notes;
    m_notesEdit->setText(notes);
}

void notesdialog::OnOK()
{
    m_notes = m_notesEdit->text();
    accept();
}

} // namespace flow
