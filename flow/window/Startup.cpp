#include "device/python/PythonScript.h"
#include "flow/window/Startup.h"
#include "flow/core/CommonHelper.h"
#include "flow/core/Constants.h"
#include "flow/core/Language.h"
#include "flow/core/ModulesId.h"
#include "flow/window/MainWindow.h"
#include "flow/window/ProjectFiles.h"
#include "flow/window/ControllerLink.h"
#include "flow/hid/hidCommuncation.h"
#include "flow/window/NerivoDeviceHost.h"
#include "flow/steps/StepClasses.h"
#include "common/Config.h"
#include "common/widgets/AppFont.h"
#include "common/widgets/StartupFonts.h"
#include "common/widgets/StartupPictures.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QDebug>
#include <QFileInfo>
#include <QLocale>
#include <QSysInfo>
#include <QTextStream>
#include <QThread>
#include <QTime>
#include <QTranslator>

#include <memory>

namespace flow {

namespace {
struct CommandLine
{
    QCommandLineParser parser;
    QCommandLineOption logLevel{QStringLiteral("loglevel"),
                                QStringLiteral("log level [trace,debug,info,warning,error,fatal]"),
                                QStringLiteral("loglevel")};
    QCommandLineOption version{QStringLiteral("version"), QStringLiteral("app version")};

    CommandLine()
    {
        parser.addHelpOption();
        parser.addOption(logLevel);
        parser.addOption(version);
        parser.addPositionalArgument(QStringLiteral("file"),
                                     QStringLiteral("project (.kqf), C (.kqc) or Python (.kqpy) file to open"),
                                     QStringLiteral("[file]"));
    }
};

// Whether the command line asks only for the help or the version text: those need no
// window, so they run without the GUI application, which would refuse to start without a
// display.
bool asksForTextOnly(int argc, char **argv)
{
    static const char *const kTextOptions[] = {"-h", "--help", "-?", "--help-all", "--version"};
    for (int i = 1; i < argc; ++i)
        for (const char *option : kTextOptions)
            if (qstrcmp(argv[i], option) == 0)
                return true;
    return false;
}

// Help and the parser's errors end the program inside the parser; the version is printed here.
int answerOnConsole(int argc, char **argv)
{
    QCoreApplication console(argc, argv);
    CommandLine commandLine;
    // The version is answered whatever else the line holds.
    commandLine.parser.parse(QCoreApplication::arguments());
    if (commandLine.parser.isSet(commandLine.version)) {
        QTextStream(stdout) << kAppVersion << '\n';
        return 0;
    }
    commandLine.parser.process(console);
    commandLine.parser.showHelp(0);
    return 0;
}

// The pictures the window shows on its first frame, or reads for it: decoded on a worker
// thread while the program sets up its language and step classes. A picture left out is only
// read where it is needed, as before.
constexpr const char *kFirstWindowPictures[] = {
    ":/close.png", ":/logo.png", ":/main140x40 .png", ":/wenjian-nol.png", ":/caidanchengxu-nol.png",
    ":/code_nol_68x34.png", ":/fangda-nol.png", ":/normal_scale.png", ":/suoxiao-nol.png",
    ":/main68x34-nol.png", ":/action editing-icon-68x34.png", ":/xiazai-nol.png", ":/run-nol-140x24.png",
    ":/brikka_nol_68x34.png", ":/gengduo-nol.png", ":/wenjian-pre.png", ":/caidanchengxu-pre.png",
    ":/code_pre_68x34.png", ":/fangda-pre.png", ":/normal_scale-pre.png", ":/suoxiao-pre.png",
    ":/main68x34-pre.png", ":/action editing-icon-pre-68x34.png", ":/xiazai-pre.png", ":/run-pre-140x24.png",
    ":/brikka_hover_68x34.png", ":/brikka_pre_68x34.png", ":/gengduo-pre.png", ":/zuocebg.png",
    ":/jiantou14x16.png", ":/dongzuo-nol.png", ":/chuanganqi-nol.png", ":/kongzhi-nol.png",
    ":/chengxu-nol.png", ":/shuju-nol.png", ":/gaoji-nol.png", ":/xunxian-nol.png",
};
} // namespace

QStringList firstWindowPictures()
{
    return StartupPictures::fileList(kFirstWindowPictures);
}

void logStartupFacts()
{
    qInfo() << "Starting Brikka version" << kAppVersion;
    qInfo() << "Windows version" << QSysInfo::prettyProductName();
    qInfo() << "number of logical cores =" << QThread::idealThreadCount();
    qInfo() << "locale =" << QLocale::system();
    qInfo() << "install dir =" << QCoreApplication::applicationDirPath();
    qInfo() << "device pixel ratio =" << qApp->devicePixelRatio();
}

void applyLanguageTexts(int language, QTranslator &translator)
{
    const LanguageSetup setup = Language::setupFor(language);
    Language::instance()->setCurrent(language);
    // The shared dialogs (the AI vision module's flashing dialog) read their texts through it.
    installInterfaceLanguage(Language::instance());
    // Without the translation the texts stay in their source form, simplified Chinese.
    if (!translator.load(setup.translation))
        qWarning() << "translation not loaded" << setup.translation;
    QCoreApplication::installTranslator(&translator);
}

void applyLanguageFont(int language)
{
    QFont font = applicationFont();
    font.setPointSize(Language::setupFor(language).pointSize);
    QApplication::setFont(font);
}

void applyLanguage(int language, QTranslator &translator)
{
    applyLanguageFont(language);
    applyLanguageTexts(language, translator);
}

bool applyQtLanguage(int language, QTranslator &translator)
{
    const QString catalogue = Language::setupFor(language).qtCatalogue;
    if (catalogue.isEmpty())
        return false;
    for (const QString &folder : {QCoreApplication::applicationDirPath() + QStringLiteral("/translations"),
                                  QLibraryInfo::location(QLibraryInfo::TranslationsPath)}) {
        if (translator.load(catalogue, folder)) {
            QCoreApplication::installTranslator(&translator);
            return true;
        }
    }
    qWarning() << "Qt's own translations not found:" << catalogue;
    return false;
}

QString commandLineFile(const QStringList &arguments)
{
    // The options and their values are the parser's, wherever they stand: the file is the
    // first word that is neither.
    CommandLine commandLine;
    if (!commandLine.parser.parse(arguments))
        return QString();
    return commandLine.parser.positionalArguments().value(0);
}

void openCommandLineFile(MainWindow &window, const QStringList &arguments)
{
    const QString file = commandLineFile(arguments);
    if (file.isEmpty())
        return;
    // A restored recovery copy put this project on the window already, with its unsaved
    // changes: opened again, it would only ask to throw them away.
    if (!window.fileName().isEmpty() && QFileInfo(file) == QFileInfo(window.fileName())) {
        qInfo() << "the project named on the command line is shown already:" << file;
        return;
    }
    window.openFile(file);
}

int runNerivo(int argc, char **argv)
{
    qsrand(uint(QTime(0, 0).secsTo(QTime::currentTime())));
    if (asksForTextOnly(argc, argv))
        return answerOnConsole(argc, argv);

    // The system's fonts are read on a worker thread while the application object, the
    // language and the step classes are made.
    StartupFonts fonts;
    QApplication app(argc, argv);
    CommandLine commandLine;
    commandLine.parser.process(app);
    // Past the parser, which ends the process on a bad option: the worker then works in Qt's
    // font database.
    fonts.applicationMade();
    // The window's pictures are decoded on a worker thread while the language and the step
    // classes are set up; the parser above ends the process on a bad option before the thread
    // starts.
    StartupPictures pictures(firstWindowPictures());

    CommonHelper::initLogging(commandLine.parser.value(commandLine.logLevel).toLower());
    logStartupFacts();
    Config::load();
    qRegisterMetaType<modulesId>("modulesId");

    auto translator = std::make_unique<QTranslator>();
    // Qt's own texts first, so that the program's catalogue, installed after it, wins where
    // both know a text.
    auto qtTranslator = std::make_unique<QTranslator>();
    applyQtLanguage(Language::systemLanguage(), *qtTranslator);
    applyLanguageTexts(Language::systemLanguage(), *translator);
    PythonScript::create();
    installStepClasses();
    // The controller's HID link; a download tells the controller through it that a program comes.
    hidCommuncation::create();
    HidControllerLink controller;
    installControllerLink(&controller);
    NerivoDeviceHost::install();
    // The window's pictures go into the pixmap cache while the font worker still reads the
    // system's fonts: none of that needs a font, and the thread would otherwise only wait.
    pictures.install();
    // The interface font last: nothing before needs a font, and the worker reads the system's
    // fonts meanwhile.
    fonts.ready();
    applyLanguageFont(Language::systemLanguage());

    auto window = std::make_unique<MainWindow>();
    window->showMaximized();
    // The changes a crash left come back first; a file named on the command line then opens
    // with the file-modified prompt, as any other open, unless it is the restored project.
    window->projectFiles()->offerRecovery();
    openCommandLineFile(*window, QCoreApplication::arguments());

    const int exitCode = QApplication::exec();

    PythonScript::release();
    window.reset();
    installControllerLink(nullptr);
    hidCommuncation::release();
    QCoreApplication::removeTranslator(translator.get());
    translator.reset();
    QCoreApplication::removeTranslator(qtTranslator.get());
    qtTranslator.reset();
    CommonHelper::release();
    return exitCode;
}

} // namespace flow
