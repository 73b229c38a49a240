/*
 * Shows the program's name, version and resource version over a background picture, in a dialog of
 * fixed size. The constructor builds the form, renames the parts, then fills in the texts.
 * resourceVersion reads the update record and accepts its number only if computeCheckSum gives the
 * stored sum. Both are static, so other code can use them without a dialog.
 */
#include "app/window/aboutDialog.h"
#include "common/widgets/TranslucentWindow.h"
#include "common/TextJoin.h"
#include "app/core/CommonHelper.h"
#include "app/core/Constants.h"
#include "app/window/FramelessMover.h"
#include "common/JsonHelpers.h"
#include "app/core/TRText.h"
#include "app/window/ToolbarCommands.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDebug>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QtEndian>

namespace Ui {
// The dialog's form: fixed geometry, no layout.
class aboutDialog
{
public:
    QLabel *title = nullptr;
    QLabel *appName = nullptr;
    QLabel *appVersion = nullptr;
    QPushButton *pushButton = nullptr;
    QLabel *icon = nullptr;
    QLabel *resVersion = nullptr;

    void setupUi(QDialog *dialog)
    {
        // The same size as the background picture that paintEvent draws unscaled; the label
        // positions are set to match it, so change them together.
        dialog->resize(400, 210);
        dialog->setWindowTitle(QStringLiteral("Dialog"));
        dialog->setStyleSheet(QString());
        const QString textStyle = QString::fromUtf8("font: 9pt \"微软雅黑\";");

        title = new QLabel(dialog);
        title->setObjectName(QStringLiteral("title"));
        title->setGeometry(15, 9, 370, 26);
        title->setText(QString::fromUtf8("关于"));
        title->setAlignment(Qt::AlignCenter);

        appName = new QLabel(dialog);
        appName->setObjectName(QStringLiteral("appName"));
        appName->setGeometry(170, 90, 211, 24);
        // Up to the dialog's edge: English names are wider than the Chinese ones.
        appName->setMinimumWidth(225);
        appName->setStyleSheet(textStyle);

        appVersion = new QLabel(dialog);
        appVersion->setObjectName(QStringLiteral("appVersion"));
        appVersion->setGeometry(169, 120, 201, 24);
        // Overrides the width of 201 set above: 169 + 226 = 395, the same right edge as the name's
        // 170 + 225, within the dialog's 400.
        appVersion->setMinimumWidth(226);
        appVersion->setStyleSheet(textStyle);

        pushButton = new QPushButton(dialog);
        pushButton->setObjectName(QStringLiteral("pushButton"));
        pushButton->setGeometry(350, 9, 36, 26);
        QObject::connect(pushButton, &QPushButton::clicked, dialog, &QDialog::close);

        icon = new QLabel(dialog);
        icon->setObjectName(QStringLiteral("icon"));
        icon->setGeometry(52, 69, 90, 65);
        icon->setStyleSheet(QStringLiteral("border-image: url(:/logo-90x65.png);"));

        resVersion = new QLabel(dialog);
        resVersion->setObjectName(QStringLiteral("resVersion"));
        resVersion->setGeometry(170, 150, 201, 24);
        resVersion->setMinimumWidth(225);
        resVersion->setStyleSheet(textStyle);
    }
};
} // namespace Ui

aboutDialog::aboutDialog(QWidget *parent) : QDialog(parent), ui(new Ui::aboutDialog)
{
    ui->setupUi(this);
    new FramelessMover(this);

    // These replace the names given by setupUi, so style rules and searches by name must use the
    // new ones.
    ui->title->setObjectName(QStringLiteral("aboutDialog_TitleBar"));
    ui->icon->setObjectName(QStringLiteral("aboutDialog_icon"));
    ui->pushButton->setObjectName(QStringLiteral("aboutDialog_CloseBtn"));
    QPalette titlePalette = ui->title->palette();
    titlePalette.setColor(QPalette::All, QPalette::WindowText, Qt::white);
    ui->title->setPalette(titlePalette);

    // Replaces the whole set of window flags. Qt hides a visible window when its flags change, so
    // this belongs before the dialog is shown.
    setWindowFlags(Qt::FramelessWindowHint);
    new TranslucentWindow(this);

    TRText *texts = TRText::instance();
    ui->title->setText(texts->text(QStringLiteral("k_about")));
    ui->appName->setText(texts->text(QStringLiteral("k_app_name")) + QStringLiteral(": ") +
                         textjoin::withNote(CommonHelper::displayName(), CommonHelper::titleModelLabel()));
    QString version = texts->text(QStringLiteral("k_version")) + QStringLiteral(": ") + kAppVersion;
    const QString date = CommonHelper::buildDate();
    // Without a build date the version stands alone, with no empty note after it.
    if (!date.isEmpty())
        version = textjoin::withNote(version, date);
    ui->appVersion->setText(version);

    ui->resVersion->setText(QString());
    // Without the updater program the line stays blank. With it, an empty result from
    // resourceVersion is shown as an error text instead of a number.
    if (toolbarcommands::updaterExists()) {
        QString resource = resourceVersion();
        if (resource.isEmpty())
            resource = tr("资源错误");
        ui->resVersion->setText(tr("资源") + QStringLiteral(": ") + resource);
    }
}

aboutDialog::~aboutDialog()
{
    // Frees only the struct of pointers. The widgets are children of the dialog, and QDialog
    // deletes them.
    delete ui;
}

QString aboutDialog::computeCheckSum(int version, const QString &appVersion, const QString &hash)
{
    QByteArray bytes(4, '\0');
    // The byte order is fixed whatever the machine: version 258 gives the bytes 02 01 00 00. The
    // order and encoding of the three parts must stay as they are, or sums already stored stop
    // matching and resourceVersion returns empty.
    qToLittleEndian<qint32>(version, bytes.data());
    bytes += appVersion.toUtf8();
    bytes += hash.toUtf8();
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Md5).toHex());
}

QString aboutDialog::resourceVersion()
{
    const QString path = QCoreApplication::applicationDirPath() + QStringLiteral("/UpdateInfo.json");
    const QJsonObject info = jsonFromFile(path);
    if (info.isEmpty())
        return QString();
    // A missing field reads as 0 or as an empty string and goes into the sum like any other value,
    // so it is noticed only when the sums differ.
    const int version = info.value(QStringLiteral("Version")).toInt();
    const QString stored = info.value(QStringLiteral("CheckSum")).toString();
    const QString computed = computeCheckSum(version, info.value(QStringLiteral("AppVersion")).toString(),
                                             info.value(QStringLiteral("Hash")).toString());
    // The comparison is case-sensitive and the computed sum is in lower case, so a sum stored in
    // upper case is rejected.
    if (computed == stored)
        return QString::number(version);
    qDebug() << "CheckSum failed " << stored << computed;
    return QString();
}

void aboutDialog::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    painter.drawPixmap(0, 0, QPixmap(QStringLiteral(":/about-popup-400x210.png")));
    // Ended before the base class runs, because a widget can have only one active painter at a
    // time.
    painter.end();
    QDialog::paintEvent(event);
}
