/*
 * Builds and paints a frameless dialog with the program's name, its version, the resource version
 * and a link. The constructor has setupForm() create the widgets, then fills in the texts. Two
 * lines depend on the installation: the resource version needs an updater to be present, and the
 * link needs a configured address that passes makerSite(). A resource version is shown as a number
 * only when the checksum of its record matches.
 */
#include "flow/window/AboutDialog.h"
#include "common/widgets/TranslucentWindow.h"
#include "flow/core/CommonHelper.h"
#include "flow/core/Constants.h"
#include "device/update/Hotfix.h"
#include "common/Config.h"

#include <QCoreApplication>
#include <QDebug>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QUrl>

namespace flow {

namespace {
// The maker's site shown under the version: a deployment setting, as the update hosts are.
const char kMakerSiteKey[] = "about.maker_site";
// Holds characters outside Latin-1, so it must be read with fromUtf8(); fromLatin1() would garble
// the font name.
const char kLabelFont[] = "font: 9pt \"微软雅黑\";";

// The parent owns the label and deletes it, so the member pointers need no delete.
QLabel *placedLabel(QWidget *parent, const char *name, const QRect &geometry)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setGeometry(geometry);
    return label;
}
} // namespace

aboutDialog::aboutDialog(QWidget *parent) : QDialog(parent)
{
    // Has to come first, as the lines below use the labels and the button it creates.
    setupForm();
    m_appName->setText(CommonHelper::appName() + QStringLiteral("(RV157)"));
    m_version->setText(tr("版本：%1").arg(kAppVersion));
    m_close->setStyleSheet(QStringLiteral(
        "QPushButton{background-image:url(:/guanyutankuang-guanbi-nol.png);background-color:transparent;"
        "border:none;color:rgb(255,255,255);}"
        "QPushButton:pressed{background-image:url(:/guanyutankuang-guanbi-pre.png);}"));
    QPalette colours = m_title->palette();
    // All three groups are set so that the title stays white when the window loses focus or is
    // disabled.
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        colours.setColor(group, QPalette::WindowText, Qt::white);
    m_title->setPalette(colours);
    // Without a frame there is no system close button, which leaves m_close and Escape. Set before
    // the dialog is shown, because setWindowFlags() hides a visible window.
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    new TranslucentWindow(this);
    // Without an updater the label keeps no text.
    if (update::Hotfix::updaterExists()) {
        QString version = resourceVersion();
        // Empty stands for a record that could not be read or whose checksum is wrong; both are
        // shown as damaged resources.
        if (version.isEmpty())
            version = tr("资源损坏");
        m_resources->setText(tr("资源") + QStringLiteral(": ") + version);
    }
    const QString site = makerSite();
    if (site.isEmpty()) {
        // No address to send the user to: no caption that asks to visit one.
        m_link->hide();
        m_linkCaption->hide();
        // Ends the constructor early, so anything added after this block would be skipped when no
        // site is set.
        return;
    }
    m_link->setOpenExternalLinks(true);
    // The two-string arg() fills both markers in one pass. Chained calls would take an escape such
    // as %20 in the address for a marker.
    m_link->setText(QStringLiteral("<a href=\"%1\" style=\"color:rgb(0,175,204);\">%2</a>")
                        .arg(site, site.toHtmlEscaped()));
}

QString aboutDialog::makerSite()
{
    // Only a web address with a host is offered as a link to open.
    const QString text = Config::getString(QString::fromLatin1(kMakerSiteKey)).trimmed();
    // Strict parsing makes a malformed address invalid, where the tolerant mode would try to
    // repair it.
    const QUrl url(text, QUrl::StrictMode);
    // A bare name without a scheme has no host and is refused, as is a file address. QUrl gives
    // the scheme in lower case, so HTTPS in capitals passes.
    if (text.isEmpty() || !url.isValid() || url.host().isEmpty()
        || (url.scheme() != QLatin1String("https") && url.scheme() != QLatin1String("http"))) {
        // An empty setting is a normal case and is not logged; only a refused one is.
        if (!text.isEmpty())
            qWarning() << "maker's site refused:" << text;
        return QString();
    }
    return url.toString(QUrl::FullyEncoded);
}

void aboutDialog::setupForm()
{
    setObjectName(QStringLiteral("aboutDialog"));
    resize(404, 239);
    setStyleSheet(QString());
    m_title = placedLabel(this, "label", QRect(15, 9, 370, 26));
    m_title->setAlignment(Qt::AlignCenter);
    m_title->setStyleSheet(QStringLiteral("border-image: url(:/guanyutankuang-biaotikuang-240x22.png);"));
    m_appName = placedLabel(this, "label_appName", QRect(170, 70, 201, 24));
    m_appName->setEnabled(true);
    m_appName->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_appName->setStyleSheet(QString::fromUtf8(kLabelFont));
    m_version = placedLabel(this, "label_version", QRect(170, 100, 201, 24));
    m_version->setStyleSheet(QString::fromUtf8(kLabelFont));
    m_close = new QPushButton(this);
    m_close->setObjectName(QStringLiteral("pushButton"));
    m_close->setGeometry(350, 9, 36, 26);
    m_logo = placedLabel(this, "label_4", QRect(52, 69, 90, 65));
    m_logo->setStyleSheet(QStringLiteral("border-image: url(:/logo-90x65.png);"));
    // The caption and the address stand inside the panel picture (400 x 210).
    m_link = placedLabel(this, "label_link", QRect(171, 160, 215, 24));
    m_link->setStyleSheet(QStringLiteral("font:14px;"));
    m_linkCaption = placedLabel(this, "label_3", QRect(20, 160, 146, 24));
    m_linkCaption->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_resources = placedLabel(this, "res_version", QRect(170, 130, 201, 20));
    m_resources->setStyleSheet(QString::fromUtf8(kLabelFont));
    setWindowTitle(QStringLiteral("Dialog"));
    m_title->setText(tr("关于"));
    m_link->setText(QStringLiteral("TextLabel"));
    m_linkCaption->setText(tr("更多信息请访问"));
    connect(m_close, &QPushButton::clicked, this, &QDialog::close);
}

QString aboutDialog::resourceVersion()
{
    // Looks beside the executable, so the directory the program was started from does not matter.
    return resourceVersionOf(QCoreApplication::applicationDirPath() + QStringLiteral("/UpdateInfo.json"));
}

QString aboutDialog::resourceVersionOf(const QString &updateInfoPath)
{
    update::Hotfix::UpdateInfo info;
    if (!update::Hotfix::readUpdateInfo(updateInfoPath, info))
        return QString();
    // Recomputed from the fields just read and compared with the sum stored in the same record. A
    // mismatch is logged and gives an empty string, like an unreadable file.
    const QString computed = update::Hotfix::computeCheckSum(info);
    if (computed == info.CheckSum)
        return QString::number(info.Version);
    qDebug() << "CheckSum failed " << info.CheckSum << computed;
    return QString();
}

void aboutDialog::keyPressEvent(QKeyEvent *event)
{
    // Escape takes the same way out as the close button, where QDialog itself would call reject().
    // The return keeps the base class from handling the key again.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        close();
        return;
    }
    QDialog::keyPressEvent(event);
}

QPixmap aboutDialog::card()
{
    return QPixmap(QStringLiteral(":/guanyutankuang-400x210.png"));
}

void aboutDialog::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    // The card covers the whole dialog, the link line at its foot included.
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // Stretched to the dialog's 404 x 239, so a card 210 high grows by about 1.14. Child widgets
    // are painted after their parent, which puts the labels on top of it.
    painter.drawPixmap(rect(), card());
    QDialog::paintEvent(event);
}

} // namespace flow
