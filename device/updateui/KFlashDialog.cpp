/*
 * Turns a choice of firmware and serial port into one call to the Python runtime's flashing
 * routine, then shows how it went. The combo index selects a row of kChoices, whose code leads
 * through the controller type to the package path. Progress and result come back as signals from
 * PythonScript. The heading and the last port live in process-wide values, because a new dialog is
 * built for every run. onDevicesCurrentIndexChanged has to set the heading before an outcome is
 * shown, since showOutcome prints both together.
 */
#include "device/python/PythonScript.h"

#include "device/updateui/KFlashDialog.h"
#include "common/ControllerTables.h"
#include "common/InterfaceLanguage.h"
#include "common/USBListener.h"
#include "device/DeviceHost.h"
#include "device/SerialLinkService.h"
#include "device/update/KFlashReader.h"

#include <QComboBox>
#include <QDebug>
#include <QCoreApplication>
#include <QFile>
#include <QHBoxLayout>
#include <QProgressBar>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>

namespace {
// The text is the untranslated label, passed to tr() when the combo is filled; the code is what
// packagePath resolves to a controller type. A row's position is also its combo index, so label
// and code must move together.
struct FirmwareChoice {
    const char *text;
    const char *code;
};
// In combo order.
constexpr FirmwareChoice kChoices[] = {
    {QT_TRANSLATE_NOOP("KFlashDialog", "人脸识别"), "K210_FACE"},
    {QT_TRANSLATE_NOOP("KFlashDialog", "学习识别"), "K210_LEARN"},
    {QT_TRANSLATE_NOOP("KFlashDialog", "卡片识别"), "K210_CARD"},
    {QT_TRANSLATE_NOOP("KFlashDialog", "巡路巡线"), "K210_LANE"},
};

QString &lastPortValue()
{
    // Lasts for the run of the program and is not saved. It is empty until a download has passed
    // the package and port checks.
    static QString port;
    return port;
}

QString &lastHeadingValue()
{
    static QString heading;
    return heading;
}
} // namespace

KFlashDialog::KFlashDialog(QWidget *parent) : QDialog(parent)
{
    setWindowTitle(tr("AI视觉模组") + tr("升级"));
    resize(400, 200);
    setMaximumSize(400, 200);
    auto *layout = new QVBoxLayout(this);

    m_text = new QTextEdit(this);
    m_text->setReadOnly(true);
    m_text->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_text->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_text->setTextInteractionFlags(Qt::NoTextInteraction);
    m_text->setStyleSheet(QStringLiteral("border:none;background-color: rgba(0, 0, 0, 0%);"));
    QFont font = m_text->font();
    font.setPixelSize(16);
    m_text->setFont(font);
    layout->addWidget(m_text);

    // The bar sits in a widget of its own so that the whole row can be hidden until a download
    // begins.
    m_progressRow = new QWidget(this);
    auto *progressLayout = new QHBoxLayout(m_progressRow);
    progressLayout->setContentsMargins(0, 0, 0, 0);
    m_progress = new QProgressBar(m_progressRow);
    m_progress->setRange(0, 100);
    progressLayout->addWidget(m_progress);
    m_progressRow->hide();
    layout->addWidget(m_progressRow);

    auto *row = new QHBoxLayout;
    row->addStretch(1);
    m_firmwares = new QComboBox(this);
    m_firmwares->setObjectName(QStringLiteral("KFlashDialog_firmware"));
    for (const FirmwareChoice &choice : kChoices)
        m_firmwares->addItem(tr(choice.text));
    m_ports = new QComboBox(this);
    m_ports->setObjectName(QStringLiteral("KFlashDialog_port"));
    auto *download = new QPushButton(tr("下载"), this);
    download->setObjectName(QStringLiteral("KFlashDialog_download"));
    auto *cancel = new QPushButton(tr("取消"), this);
    row->addWidget(m_firmwares);
    row->addWidget(m_ports);
    row->addWidget(download);
    row->addWidget(cancel);
    layout->addLayout(row);

    // Runs while the dialog is being built, so a port used earlier in this run is selected again
    // when it is still present.
    fillPorts(true);

    // Connected after the items are added; adding the first one changes the current text and would
    // call the slot early. The call at the end of the constructor sets the first heading instead.
    connect(m_firmwares, &QComboBox::currentTextChanged, this, &KFlashDialog::onDevicesCurrentIndexChanged);
    // Either object may be absent, and the dialog opens all the same. onOKClicked reports a
    // missing Python runtime as a failed download.
    if (PythonScript *python = PythonScript::instance()) {
        connect(python, &PythonScript::kFlashProgress, this, &KFlashDialog::onKFlashProgress);
        connect(python, &PythonScript::kFlashFinished, this, &KFlashDialog::onKFlashFinished);
    }
    if (USBListener *listener = USBListener::instance()) {
        connect(listener, &USBListenerBase::added, this, &KFlashDialog::onPortAdded);
        connect(listener, &USBListenerBase::removed, this, &KFlashDialog::onPortRemoved);
    }
    connect(download, &QPushButton::clicked, this, &KFlashDialog::onOKClicked);
    connect(cancel, &QPushButton::clicked, this, &QDialog::close);

    onDevicesCurrentIndexChanged(m_firmwares->currentText());
}

QString KFlashDialog::packagePath(int index)
{
    // An index outside the table, such as the -1 of an empty combo, gives an empty path, which
    // onOKClicked treats as a missing package. Index 2 gives "K210_CARD", and the host supplies
    // the path for that type.
    if (index < 0 || index >= int(std::size(kChoices)))
        return QString();
    return device::host().firmwarePath(controllerTypeFromCode(QString::fromLatin1(kChoices[index].code)));
}

QString KFlashDialog::lastPort()
{
    return lastPortValue();
}

QString KFlashDialog::lastHeading()
{
    return lastHeadingValue();
}

void KFlashDialog::fillPorts(bool reselect)
{
    // Clearing drops the selection, so the last port has to be looked up again by name. With COM3
    // and COM5 listed and COM5 used last, index 1 is selected; if it is no longer listed, the
    // combo keeps its default choice.
    m_ports->clear();
    m_ports->addItems(device::serialLinkService().availablePorts());
    if (reselect && !lastPortValue().isEmpty()) {
        const int index = m_ports->findText(lastPortValue());
        if (index >= 0)
            m_ports->setCurrentIndex(index);
    }
}

void KFlashDialog::onDevicesCurrentIndexChanged(QString text)
{
    QString heading = text + QLatin1Char(' ') + tr("固件升级");
    update::KFlashReader reader;
    // When the package is missing or its version cannot be read, the heading simply carries no
    // version.
    if (reader.readVersion(packagePath(m_firmwares->currentIndex())))
        heading += tr("新版本") + tr("：%1").arg(reader.version());
    lastHeadingValue() = heading;
    // The earlier outcome belonged to another firmware, so it is dropped along with its text.
    m_outcome.clear();
    m_text->setHtml(QStringLiteral("<h6 align=\"center\">%1</h6>").arg(heading.toHtmlEscaped()));
}

void KFlashDialog::onOKClicked()
{
    // Package and port are both settled before anything is stored or started, so a refused attempt
    // leaves the last port unchanged.
    const QString package = packagePath(m_firmwares->currentIndex());
    if (!QFile::exists(package)) {
        // Said in the dialog itself, where the pupil looks: a toast would slide into the
        // window behind it.
        qWarning() << "KFlashDialog: no package carried" << package;
        showOutcome(tr("本程序没有附带“%1”的固件包。").arg(m_firmwares->currentText()), false);
        return;
    }
    const QString port = m_ports->currentText();
    if (port.isEmpty()) {
        showOutcome(tr("请选择一个串口"), false);
        m_ports->setFocus();
        return;
    }
    m_progressRow->show();
    lastPortValue() = port;
    PythonScript *python = PythonScript::instance();
    // Takes the same way out as a failed flash, so the user sees a result instead of a bar that
    // does not move.
    if (!python) {
        onKFlashFinished(false);
        return;
    }
    python->kFlashDownload(port, kBaudRate, package);
}

void KFlashDialog::onKFlashProgress(int p_value)
{
    m_progress->setValue(p_value);
}

void KFlashDialog::onKFlashFinished(bool ret)
{
    showOutcome(ret ? tr("下载完成") : interfaceLanguage().text(QStringLiteral("k_download_fail")), ret);
}

void KFlashDialog::showOutcome(const QString &text, bool ok)
{
    m_outcome = text;
    // The whole text is rebuilt with the saved heading above the outcome, blue for success and red
    // for failure. Both texts are escaped because setHtml would read their characters as markup,
    // while m_outcome keeps the plain wording. Passing all values to one arg call keeps a percent
    // sign in them from being taken for a placeholder.
    m_text->setHtml(QStringLiteral("<h6 align=\"center\">%1</h6><h5 align=\"center\" style=\"color:%2;\">%3</h5>")
                        .arg(lastHeadingValue().toHtmlEscaped(), ok ? QStringLiteral("blue") : QStringLiteral("red"),
                             text.toHtmlEscaped()));
}

void KFlashDialog::onPortAdded(QString)
{
    // The name passed in is not needed, as the list is asked for afresh.
    fillPorts(true);
}

void KFlashDialog::onPortRemoved(QString)
{
    fillPorts(false);
}
