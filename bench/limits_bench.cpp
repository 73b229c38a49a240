// Time to open project documents at the reader's limits: one block of unknown kind with the
// most values a block may hold, a comment of one word of the most characters a comment may
// hold, the most variables, a flat stack of the most blocks a script may hold, and a block made
// of thousands of arrays. Each is parsed, checked and put onto a fresh canvas as opening a file does.
//
//   QT_QPA_PLATFORM=offscreen build/bench/limits_bench [--repeats N]

#include "common/Config.h"
#include "app/window/Startup.h"
#include "blocks/BlockJson.h"
#include "workspace/ProjectIO.h"
#include "workspace/ScriptModel.h"
#include "workspace/ScriptsPane.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLoggingCategory>
#include <QStandardPaths>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {
QJsonObject document(const QString &kind)
{
    QJsonArray stack;
    QJsonObject doc{{"Version", "3"}};
    if (kind == "values") {
        QJsonArray block{"noSuchBlock", "u1"};
        while (block.size() < BlockJson::kMaxBlockElements)
            block.append(block.size());
        stack.append(block);
    } else if (kind == "comment") {
        doc.insert("scriptComments",
                   QJsonArray() << QJsonArray{"c1", 10, 10, 200, 120, true, -1, QString(kMaxCommentChars, 'w')});
    } else if (kind == "variables") {
        QJsonArray names;
        for (int i = 0; i < kMaxVariables; ++i)
            names.append(QStringLiteral("v%1").arg(i));
        doc.insert("variables", names);
    } else if (kind == "long value") {
        stack.append(QJsonArray{"controlWait", "w1", QString(kMaxCommentChars, '7')});
    } else if (kind == "long variable") {
        doc.insert("variables", QJsonArray{QString(kMaxCommentChars, 'v')});
    } else if (kind == "flat stack") {
        for (int i = 0; i < BlockJson::kMaxDepth; ++i)
            stack.append(QJsonArray{"controlWait", QStringLiteral("w%1").arg(i), i});
    } else if (kind == "arrays as a block") {
        QJsonArray block;
        for (int i = 0; i < 4000; ++i)
            block.append(QJsonArray{"x"});
        stack.append(block);
    }
    // Not QJsonArray{QJsonArray{...}}: clang takes that for a copy of the inner array.
    doc.insert("Scripts", QJsonArray() << QJsonArray{0, 0, stack});
    return doc;
}
} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    int repeats = 3;
    for (int i = 1; i + 1 < argc; ++i)
        if (QByteArray(argv[i]) == "--repeats")
            repeats = QByteArray(argv[i + 1]).toInt();
    QLoggingCategory::setFilterRules(QStringLiteral("*=false"));
    QStandardPaths::setTestModeEnabled(true);
    Config::load();
    startBlockIdeServices();
    ScriptsPane canvas;
    std::printf("%-20s %10s %10s\n", "document", "median ms", "min ms");
    for (const QString &kind : {"values", "comment", "variables", "long value", "long variable", "flat stack",
                                "arrays as a block"}) {
        const QByteArray bytes = QJsonDocument(document(kind)).toJson();
        std::vector<double> ms;
        for (int r = 0; r < repeats; ++r) {
            canvas.resetCanvas();
            QElapsedTimer timer;
            timer.start();
            const ProjectError error = canvas.model()->loadProject(bytes);
            ms.push_back(timer.nsecsElapsed() / 1e6);
            // Each document lies within the limits: a refusal is a fault, not a figure.
            if (error) {
                std::fprintf(stderr, "limits_bench: %s was refused: %s\n", qPrintable(kind),
                             qPrintable(error.details()));
                return 1;
            }
        }
        std::sort(ms.begin(), ms.end());
        std::printf("%-20s %10.1f %10.1f\n", qPrintable(kind), ms[ms.size() / 2], ms.front());
    }
    return 0;
}
