#include "flow/dialogs/newSubProgram.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

namespace flow {

namespace {

struct TitleColourRow
{
    int first;
    int last;
    QRgb colour;
};

// The title bar tells the step's palette family, one row per id range.
const TitleColourRow kTitleColours[] = {
    {100, 119, qRgb(255, 104, 129)}, {200, 215, qRgb(144, 125, 233)},
    {300, 305, qRgb(255, 187, 59)},  {400, 403, qRgb(0, 215, 207)},
    {404, 433, qRgb(0, 204, 197)},   {500, 503, qRgb(75, 217, 126)},
    {600, 606, qRgb(91, 166, 255)},  {608, 613, qRgb(91, 166, 255)},
    {615, 615, qRgb(91, 166, 255)},  {700, 707, qRgb(255, 150, 104)},
    {800, 812, qRgb(65, 205, 240)},
};

} // namespace

QColor newSubProgram::titleColour(int typeId)
{
    for (const TitleColourRow &row : kTitleColours)
        if (typeId >= row.first && typeId <= row.last)
            return QColor(row.colour);
    return QColor();
}

newSubProgram::newSubProgram(int typeId, QWidget *parent) : QDialog(parent)
{
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    setObjectName(QStringLiteral("newSubProgram"));
    setStyleSheet(QStringLiteral("QDialog#newSubProgram{background-color:rgb(255,255,255);"
                                 "border:1px solid rgb(200,200,200);}"));
    resize(360, 170);

    auto *bar = new QWidget(this);
    bar->setObjectName(QStringLiteral("titleBar"));
    const QColor colour = titleColour(typeId);
    if (colour.isValid())
        bar->setStyleSheet(QStringLiteral("QWidget#titleBar{background-color:%1;}").arg(colour.name()));
    bar->setAttribute(Qt::WA_StyledBackground);
    m_icon = new QLabel(bar);
    m_icon->setFixedSize(40, 40);
    m_title = new QLabel(bar);
    m_title->setStyleSheet(QStringLiteral("color:rgb(255,255,255);font:16px;"));
    auto *barLayout = new QHBoxLayout(bar);
    barLayout->setContentsMargins(6, 2, 6, 2);
    barLayout->addWidget(m_icon);
    barLayout->addWidget(m_title, 1);

    auto *label = new QLabel(tr("子程序名称:"), this);
    m_nameEdit = new QLineEdit(this);
    m_nameEdit->setObjectName(QStringLiteral("nameEdit"));
    auto *nameRow = new QHBoxLayout;
    nameRow->addWidget(label);
    nameRow->addWidget(m_nameEdit, 1);

    m_cancel = new QPushButton(tr("取消"), this);
    m_cancel->setObjectName(QStringLiteral("cancelButton"));
    m_ok = new QPushButton(tr("确定"), this);
    m_ok->setObjectName(QStringLiteral("okButton"));
    m_ok->setDefault(true);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_cancel);
    buttons->addWidget(m_ok);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 12);
    layout->addWidget(bar);
    auto *body = new QVBoxLayout;
    body->setContentsMargins(16, 12, 16, 0);
    body->addLayout(nameRow);
    body->addStretch(1);
    body->addLayout(buttons);
    layout->addLayout(body, 1);

    connect(m_ok, &QPushButton::clicked, this, &newSubProgram::OnOK);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void newSubProgram::setIcon(const QString &picturePath)
{
    m_icon->setPixmap(QPixmap(picturePath));
}

void newSubProgram::setTitle(const QString &text)
{
    m_title->setText(text);
    setWindowTitle(text);
}

void newSubProgram::setName(const QString &text)
{
    m_nameEdit->setText(text);
}

void newSubProgram::setTakenNames(const QStringList &names)
{
    m_taken = names;
}

QString newSubProgram::name() const
{
    return m_nameEdit->text();
}

void newSubProgram::OnOK()
{
    const QString entered = name();
    if (entered.toUtf8().size() > kLongestNameBytes) {
        QMessageBox::information(this, tr("提示"), tr("子程序名称过长"));
        return;
    }
    if (m_taken.contains(entered)) {
        QMessageBox::information(this, tr("提示"), tr("子程序名已存在"));
        return;
    }
    accept();
}

} // namespace flow
