// Writes the block projects of the file menu's examples with the program's own writer:
//   block_examples FOLDER
// Each lesson's scripts are read into the main window of its controller as a file of it would
// be, and saved as File > Save saves, so that what is installed is what the program writes and
// opens again.
#include "app/core/CommonHelper.h"
#include "app/window/MainWindow.h"
#include "app/window/ProjectQuestions.h"
#include "app/window/Startup.h"
#include "common/Config.h"
#include "workspace/ProjectIO.h"
#include "workspace/ScriptModel.h"

#include <QApplication>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cstdio>

namespace {

struct Lesson {
    const char *file;
    int controllerType;
    // Empty: the name a new project of the controller gets.
    const char *programName;
    const char *variables;
    // The scripts as the project file holds them, [x, y, stack] each; empty ids are drawn
    // afresh when the blocks are made.
    const char *scripts;
};

// One small lesson for each controller the controller dialog offers, and one that makes a
// custom block of its own and calls it with a variable, in a loop, under a condition.
constexpr Lesson kLessons[] = {
    {"rv157-drive-a-square.kvj", 4, "Square", "[]", R"([[60, 60, [
        ["main", ""],
        ["controlFor", "", "4", [
            ["action_move_time", "", "A", "B", "k_direction_up", "40", "2"],
            ["action_move_time", "", "A", "B", "k_direction_right", "40", "0.6"]]],
        ["action_stop_move", "", "A", "B"]]]])"},
    {"rv457-stop-before-an-obstacle.kvj", 16, "", "[]", R"([[60, 60, [
        ["main", ""],
        ["controlForever", "", [
            ["controlIfElse", "", ["<", "", ["sensing_ultrasonic_detection_distance_r4", "", "1"], "20"],
                [["motion_set_dc_motor_r4", "", "1", "M1", "0"],
                 ["motion_set_dc_motor_r4", "", "1", "M2", "0"],
                 ["looks_beep_r4", "", "C5", "1/2"]],
                [["motion_set_dc_motor_r4", "", "1", "M1", "30"],
                 ["motion_set_dc_motor_r4", "", "1", "M2", "30"]]]]]]]])"},
    {"rv157-a-block-of-your-own.kvj", 4, "Steps", R"(["speed"])", R"([[60, 60, [
        ["main", ""],
        ["setVar:to:", "", "speed", "20"],
        ["controlFor", "", "3", [
            ["call", "", "drive %n for %n", ["readVariable", "", "speed"], "1"],
            ["controlIf", "", ["<", "", ["readVariable", "", "speed"], "50"],
                [["changeVar:by:", "", "speed", "15"]]]]],
        ["call", "", "drive %n for %n", "30", "0.5"]]],
      [60, 440, [
        ["procDef", "", "drive %n for %n", ["speed", "secs"], ["1", "1"], false],
        ["action_move_time", "", "A", "B", "k_direction_up", ["getParam", "", "speed", "n"], ["getParam", "", "secs", "n"]],
        ["action_stop_move", "", "A", "B"]]]])"},
};

// The writer's questions, answered without a window: no file is chosen here, and an error
// goes to the build's output.
class NoQuestions : public ProjectQuestions
{
public:
    QString chooseFile(const QString &, const QString &, bool) override { return QString(); }
    int saveQuestion() override { return 1; }
    // Each lesson is written under its own controller: nothing to switch.
    bool switchQuestion(int) override { return false; }
    void showError(const QString &title, const QString &text, const QString &details) override
    {
        std::fprintf(stderr, "%s: %s %s\n", qPrintable(title), qPrintable(text), qPrintable(details));
    }
};

QJsonArray jsonArray(const char *text)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(QByteArray(text), &error);
    return error.error == QJsonParseError::NoError ? document.array() : QJsonArray();
}

bool writeLesson(const Lesson &lesson, const QString &folder)
{
    CommonHelper::instance()->setControllerType(lesson.controllerType, false);
    MainWindow window;
    NoQuestions answers;
    window.setQuestions(&answers);
    QJsonObject project{{"Version", QString::number(kProjectFormatVersion)},
                        {"Controller", ProjectIO::controllerNameOf(lesson.controllerType)},
                        {"variables", jsonArray(lesson.variables)},
                        {"Scripts", jsonArray(lesson.scripts)}};
    if (*lesson.programName)
        project.insert("programName", QString::fromUtf8(lesson.programName));
    const ProjectError error = window.scriptModel()->applyProject(project);
    const QString path = QDir(folder).filePath(QString::fromUtf8(lesson.file));
    if (error) {
        std::fprintf(stderr, "%s: %s %s\n", lesson.file, qPrintable(error.message()), qPrintable(error.details()));
        return false;
    }
    return window.writeProjectFile(path);
}

// The build's output shows what went wrong, not the program's running commentary.
void warningsOnly(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type != QtDebugMsg && type != QtInfoMsg)
        std::fprintf(stderr, "%s\n", qPrintable(message));
}

} // namespace

int main(int argc, char **argv)
{
    qInstallMessageHandler(warningsOnly);
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: block_examples FOLDER\n");
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    if (!QDir().mkpath(folder)) {
        std::fprintf(stderr, "cannot make %s\n", argv[1]);
        return 1;
    }
    Config::load();
    startBlockIdeServices();
    for (const Lesson &lesson : kLessons) {
        if (!writeLesson(lesson, folder)) {
            std::fprintf(stderr, "%s was not written\n", lesson.file);
            return 1;
        }
    }
    return 0;
}
