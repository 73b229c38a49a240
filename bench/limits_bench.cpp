// Time to open project documents at the reader's limits: one block of unknown kind with the
// most values a block may hold, a comment of one word of the most characters a comment may
// hold, the most variables, a flat stack of the most blocks a script may hold, and a block made
// of thousands of arrays. Each is parsed, checked and put onto a fresh canvas as opening a file
// does; a document refused, or not all on the canvas after its load, ends the bench with an
// error before any figure of it. The figures are the median and the least of --repeats loads
// (default 3).
//
//   QT_QPA_PLATFORM=offscreen build/bench/limits_bench [--repeats N]

#include "common/Config.h"
#include "app/window/Startup.h"
#include "blocks/BlockJson.h"
#include "blocks/KVBlockBase.h"
#include "workspace/ProjectIO.h"
#include "workspace/ScriptModel.h"
#include "workspace/ScriptsPane.h"
#include "workspace/Variables.h"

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
// What of the document is not on the canvas after its load; empty when all of it is: its stack
// as a script of at least its blocks one below the other (besides the main hat the canvas
// keeps), its comments and its variables.
QString missingFrom(ScriptsPane &canvas, const QJsonObject &doc)
{
    const QJsonArray stack = doc.value("Scripts").toArray().at(0).toArray().at(2).toArray();
    QList<KVBlockBase *> scripts = canvas.scripts();
    scripts.removeAll(canvas.mainHat());
    if (scripts.size() != (stack.isEmpty() ? 0 : 1))
        return QStringLiteral("%1 scripts on the canvas").arg(scripts.size());
    const int blocks = KVBlockBase::collectBlocks(scripts).size();
    if (blocks < stack.size())
        return QStringLiteral("%1 of the stack's %2 blocks on the canvas").arg(blocks).arg(stack.size());
    const int comments = canvas.comments().size();
    if (comments != doc.value("scriptComments").toArray().size())
        return QStringLiteral("%1 comments on the canvas").arg(comments);
    const int variables = Variables::instance()->entries().size();
    if (variables != doc.value("variables").toArray().size())
        return QStringLiteral("%1 variables on the canvas").arg(variables);
    return QString();
}
} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    int repeats = 3;
    for (int i = 1; i + 1 < argc; ++i)
        if (QByteArray(argv[i]) == "--repeats")
            repeats = qMax(1, QByteArray(argv[i + 1]).toInt());
    QLoggingCategory::setFilterRules(QStringLiteral("*=false"));
    QStandardPaths::setTestModeEnabled(true);
    Config::load();
    startBlockIdeServices();
    ScriptsPane canvas;
    std::printf("%-20s %10s %10s\n", "document", "median ms", "min ms");
    for (const QString &kind : {"values", "comment", "variables", "long value", "long variable", "flat stack",
                                "arrays as a block"}) {
        const QJsonObject doc = document(kind);
        const QByteArray bytes = QJsonDocument(doc).toJson();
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
            const QString missing = missingFrom(canvas, doc);
            if (!missing.isEmpty()) {
                std::fprintf(stderr, "limits_bench: %s did not open whole: %s\n", qPrintable(kind), qPrintable(missing));
                return 1;
            }
        }
        std::sort(ms.begin(), ms.end());
        std::printf("%-20s %10.1f %10.1f\n", qPrintable(kind), ms[ms.size() / 2], ms.front());
    }
    return 0;
}
