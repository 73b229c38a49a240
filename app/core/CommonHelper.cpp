/*
 * Keeps the IDE's shared state in one object made on first use, and adds static helpers for paths,
 * logging, colours, titles and dates. Creating the object starts the worker thread, and deleting
 * it through release() stops that thread. The controller type held here picks the firmware suffix
 * and the window title label through ControllerModel::of(). projectsPath starts empty, so
 * initProjectsPath() has to run before project file paths are built or lastOpenPath() falls back
 * to the projects folder.
 */
#include "app/core/CommonHelper.h"
#include "common/WorkerThread.h"
#include "common/Config.h"
#include "app/core/Constants.h"
#include "common/ControllerModel.h"
#include "common/ControllerTables.h"
#include "common/Logging.h"
#include "common/widgets/AppFont.h"
#include "common/WindowRequests.h"
#include "app/core/TRText.h"
#include "common/VersionCompare.h"

#include <QApplication>
#include <QDebug>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QStandardPaths>
#include <QStyleOption>
#include <QThread>
#include <QWidget>

namespace {
CommonHelper *sHelper = nullptr;

// Older configuration files name type 19 by its former model name.
struct ModelAlias {
    const char *name;
    int type;
};
constexpr ModelAlias kModelAliases[] = {{"Nerivo2", 19}};

} // namespace

CommonHelper::CommonHelper()
{
    workerThread = worker_thread::start();
}

CommonHelper::~CommonHelper()
{
    worker_thread::stop(workerThread);
}

CommonHelper *CommonHelper::instance()
{
    if (!sHelper)
        sHelper = new CommonHelper;
    return sHelper;
}

void CommonHelper::release()
{
    delete sHelper;
    // Cleared so that titleModelLabel() falls back to the default type and a later instance()
    // builds a new helper with a new worker thread.
    sHelper = nullptr;
}

// Setting the current type again does nothing, so a silent change followed by a notifying call
// with the same type emits no signal. The field is stored before the signal goes out, so slots
// that read it see the new value.
void CommonHelper::setControllerType(int newType, bool notify)
{
    if (newType == type)
        return;
    type = newType;
    if (notify)
        emit controllerTypeChanged(newType);
}

QString CommonHelper::controllerName(int type)
{
    return kControllerModelNames.value(type);
}

// Aliases are tried first: "Nerivo2" gives 19, although controllerName(19) gives "VANTA_3757". An
// empty or unknown name gives 0, a type that has no model name.
int CommonHelper::controllerType(const QString &modelName)
{
    for (const ModelAlias &alias : kModelAliases)
        if (modelName == QLatin1String(alias.name))
            return alias.type;
    for (auto it = kControllerModelNames.cbegin(); it != kControllerModelNames.cend(); ++it)
        if (!modelName.isEmpty() && it.value() == modelName)
            return it.key();
    return 0;
}

bool CommonHelper::isSupportedController(int type)
{
    return kSupportedControllerTypes.contains(type);
}

void CommonHelper::initProjectsPath()
{
    projectsPath = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) + "/projects";
    if (!QDir(projectsPath).exists())
        QDir().mkpath(projectsPath);
    qInfo() << "projectPath " << projectsPath;
    qInfo() << "exists " << int(QDir(projectsPath).exists());
}

QString CommonHelper::projectFilePath(const QString &name) const
{
    // The three-argument arg() fills all places in one pass, so a "%1" inside the project name
    // stays as it is.
    return QStringLiteral("%1/%2.%3").arg(projectsPath, name, kProjectFileSuffix);
}

QString CommonHelper::lastOpenPath()
{
    // Until the user has opened or saved a project (or when that folder is gone), the file
    // dialogs start in the projects folder, never in the folder the program was started from.
    const QString last = Config::getString(CONFIG_ID_FILE_OPEN_PATH);
    if (!last.isEmpty() && QFileInfo(last).isDir())
        return last;
    return instance()->projectsPath;
}

void CommonHelper::setLastOpenPath(const QString &path)
{
    const QFileInfo info(path);
    // For an existing file its folder is stored; any other path is stored unchanged, and
    // lastOpenPath() checks on reading that it is a folder.
    Config::setString(CONFIG_ID_FILE_OPEN_PATH, info.isFile() ? info.path() : path);
    Config::save();
}

QString CommonHelper::firmwarePath(int type)
{
    // applicationDirPath() ends without a slash and none is added here, so firmwareFile has to
    // bring its own separator.
    return QCoreApplication::applicationDirPath() + QLatin1String(ControllerModel::of(type).firmwareFile);
}

QString CommonHelper::firmwareSuffix() const
{
    return QLatin1String(ControllerModel::of(type).imageSuffix);
}

QString CommonHelper::logFolder()
{
    return logging::logFolder();
}

QString CommonHelper::logFilePath()
{
    return logFolder() + "/brikka-log.txt";
}

void CommonHelper::setupLogging(const QString &level)
{
    const QString path = logFilePath();
    QFile::remove(path);  // every run starts a new log
    logging::installFileLogger(path, logging::levelFromText(level), logging::formatLine);
}

void CommonHelper::loadStyleSheet(const QString &path)
{
    QFile file(path);
    QString sheet;
    // If the file cannot be opened, the sheet stays empty and the call below clears the
    // application's current style.
    if (file.open(QIODevice::ReadOnly))
        sheet = QString::fromUtf8(file.readAll());
    qApp->setStyleSheet(sheet);
}

QFont CommonHelper::appFont()
{
    return applicationFont();
}

// Lets a QWidget subclass with its own paintEvent() show its style sheet background. Call it from
// that paintEvent(), since a painter on a widget works only there.
void CommonHelper::drawStyledBackground(QWidget *widget)
{
    QStyleOption option;
    option.initFrom(widget);
    QPainter painter(widget);
    widget->style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, widget);
}

void CommonHelper::restartApplication()
{
    if (sMainWindow)
        sMainWindow->restart();
}

void CommonHelper::switchMainView(int view)
{
    if (sMainWindow)
        sMainWindow->switchMainView(view);
}

int CommonHelper::compareVersion(const QString &a, const QString &b)
{
    return compareVersions(a, b);
}

int CommonHelper::clampPercent(int value)
{
    return qBound(0, value, 100);
}

int CommonHelper::clampSpeed(int value)
{
    return qBound(-100, value, 100);
}

// Alpha is dropped: QColor(255, 128, 0) gives "#FF8000" whatever its opacity.
QString CommonHelper::colorToHex(const QColor &color)
{
    return QString::asprintf("#%02X%02X%02X", color.red(), color.green(), color.blue());
}

// Reads the pairs at 1, 3 and 5, so "#FF8000" gives 255, 128, 0. Any length other than 7 gives an
// invalid QColor.
QColor CommonHelper::colorFromHex(const QString &text)
{
    if (text.size() != 7)
        return QColor();
    auto channel = [&](int pos) { return text.mid(pos, 2).toInt(nullptr, 16); };
    return QColor(channel(1), channel(3), channel(5), 255);
}

QColor CommonHelper::colorFromRgb(int rgb)
{
    return QColor((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF, 255);
}

QString CommonHelper::separatorItem(int n)
{
    return QStringLiteral("separator=%1").arg(n);
}

bool CommonHelper::isSeparator(const QString &text)
{
    return text.startsWith(QLatin1String("separator="));
}

// Reverses separatorItem(): "separator=12" gives 12. Text without exactly one "=" gives 0.
int CommonHelper::separatorSize(const QString &text)
{
    const QStringList parts = text.split(QLatin1Char('='));
    return parts.size() == 2 ? parts.at(1).toInt() : 0;
}

QString CommonHelper::windowTitle(const QString &fileName, bool readOnly)
{
    // Qt replaces "[*]" with an asterisk while the window is marked as modified, and hides it
    // otherwise.
    QString title = QStringLiteral("%1 - %2 - %3[*]").arg(displayName(), titleModelLabel(), fileName);
    title += QLatin1Char(' ');
    if (readOnly)
        title += tr("[只读]");
    return title;
}

QString CommonHelper::displayName()
{
    // The name is also the source text of a text-table entry, whose translation it shares.
    return QCoreApplication::translate("TRText", kAppDisplayName.toUtf8().constData());
}

QString CommonHelper::titleModelLabel()
{
    // Reads sHelper directly instead of calling instance(), so asking for a title never creates
    // the helper or starts its thread.
    return QLatin1String(ControllerModel::of(sHelper ? sHelper->type : kDefaultControllerType).titleLabel);
}

QString CommonHelper::buildDate()
{
    return buildDate(__DATE__);
}

QString CommonHelper::buildDate(const char *compileDate)
{
    static const char *const months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                         "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    const QString date = QString::fromLatin1(compileDate);
    // The compiler pads a one-digit day with a second space, so "Dec  7 2026" is simplified first
    // to split into three fields; the result is "2026-12-7".
    const QStringList fields = date.simplified().split(QLatin1Char(' '));
    int month = 0;
    for (int i = 0; i < 12; ++i)
        if (fields.value(0) == QLatin1String(months[i]))
            month = i + 1;
    const int day = fields.value(1).toInt();
    const int year = fields.value(2).toInt();
    qDebug() << date << month << year;
    return QStringLiteral("%1-%2-%3").arg(year).arg(month).arg(day);
}

void CommonHelper::dumpBytes(const QByteArray &data)
{
    QString line;
    for (int i = 0; i < data.size(); ++i) {
        // The uchar cast prints byte 0xFF as 255 and not as a negative number.
        line += QString::number(uchar(data.at(i))) + QLatin1Char(' ');
        if ((i + 1) % 16 == 0) {
            qDebug().noquote() << line;
            line.clear();
        }
    }
    // Writes the last, shorter row: 20 bytes give rows of 16 and 4, while 32 bytes give two rows
    // and no empty third.
    if (!line.isEmpty())
        qDebug().noquote() << line;
}

int CommonHelper::randomInt(int low, int high)
{
    if (low == high)
        return low;
    // Both ends are included: 3 and 7 give a span of 5, so results run from 3 to 7. low must not
    // be above high.
    return low + qrand() % (high - low + 1);
}

// Events are handled while the caller waits, so slots can run and change state before this
// returns.
void CommonHelper::waitMs(int ms)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents);
}
