/*
 * Reads the project archive, strips the ids from its scripts and comments, and writes the result
 * as a new file, leaving the archive alone. run() checks the version first, then walks Scripts and
 * scriptComments, and changes "Version" before saving. QJsonArray elements are taken out as
 * copies, so each changed level has to be stored back into the one above it, or the change would
 * be lost.
 */
#include "panels/ProjectRollback.h"
#include "common/JsonHelpers.h"
#include "workspace/ProjectIO.h"

#include <QDebug>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>

namespace {
constexpr int kIdLength = 32;

// The length is the only test; the characters are not looked at.
bool isId(const QJsonValue &value)
{
    return value.isString() && value.toString().size() == kIdLength;
}

bool isVersion3(const QJsonObject &document)
{
    // Only the text form counts: a numeric version was never written by version 3.
    const QJsonValue version = document.value(QStringLiteral("Version"));
    bool ok = false;
    // Text that is no whole number, such as "3.0", fails to parse and is refused.
    return version.isString() && version.toString().toInt(&ok) == 3 && ok;
}
} // namespace

// Only the last suffix is split off: "/w/my.game.abc" becomes "/w/my.game-old.abc".
QString ProjectRollback::outputPathFor(const QString &projectPath)
{
    const QFileInfo info(projectPath);
    return QStringLiteral("%1/%2-old.%3").arg(info.absolutePath(), info.completeBaseName(), info.suffix());
}

// Works in place and recursively. With ID for a 32-character string, ["a", ID, 10, ["b", ID]]
// becomes ["a", 10, ["b"]].
void ProjectRollback::downgradeBlockArray(QJsonArray &blocks)
{
    if (blocks.isEmpty())
        return;
    const QJsonValue first = blocks.at(0);
    if (first.isString())
        qDebug() << "   " + first.toString();
    // An array in element 0 means a list of blocks, which has no id of its own; entries that are
    // not arrays stay as they are.
    if (first.isArray()) {
        for (int i = 0; i < blocks.size(); ++i) {
            if (!blocks.at(i).isArray())
                continue;
            QJsonArray block = blocks.at(i).toArray();
            downgradeBlockArray(block);
            blocks[i] = block;
        }
        return;
    }
    if (blocks.size() >= 2 && isId(blocks.at(1)))
        blocks.removeAt(1);
    // Once the id is gone the arguments begin at 1; nested blocks and block lists among them are
    // arrays and get the same treatment.
    for (int i = 1; i < blocks.size(); ++i) {
        if (!blocks.at(i).isArray())
            continue;
        QJsonArray inner = blocks.at(i).toArray();
        downgradeBlockArray(inner);
        blocks[i] = inner;
    }
}

ProjectRollback::Result ProjectRollback::run(const QString &projectPath)
{
    // Starts as NotVersion3 with an empty path, which is what an unreadable archive or another
    // version returns.
    Result result;
    QByteArray projectJson;
    QByteArray actionJson;
    if (!ProjectIO::readZip(projectPath, projectJson, actionJson))
        return result;
    QJsonObject document = jsonFromByteArray(projectJson);
    if (!isVersion3(document))
        return result;

    QJsonArray scripts = document.value(QStringLiteral("Scripts")).toArray();
    for (int i = 0; i < scripts.size(); ++i) {
        QJsonArray script = scripts.at(i).toArray();
        // The blocks are element 2 of a script; an entry without such an array is kept unchanged.
        if (script.size() < 3 || !script.at(2).isArray())
            continue;
        QJsonArray blocks = script.at(2).toArray();
        for (int b = 0; b < blocks.size(); ++b) {
            if (!blocks.at(b).isArray())
                continue;
            QJsonArray block = blocks.at(b).toArray();
            downgradeBlockArray(block);
            blocks[b] = block;
        }
        script[2] = blocks;
        scripts[i] = script;
    }
    // Without this test a project lacking the key would gain an empty array.
    if (document.contains(QStringLiteral("Scripts")))
        document.insert(QStringLiteral("Scripts"), scripts);

    QJsonArray comments = document.value(QStringLiteral("scriptComments")).toArray();
    for (int i = 0; i < comments.size(); ++i) {
        QJsonArray comment = comments.at(i).toArray();
        // A comment carries its id in element 0, unlike a block, which has it in element 1.
        if (comment.size() >= 2 && isId(comment.at(0))) {
            comment.removeAt(0);
            comments[i] = comment;
        }
    }
    if (document.contains(QStringLiteral("scriptComments")))
        document.insert(QStringLiteral("scriptComments"), comments);
    document.insert(QStringLiteral("Version"), QStringLiteral("2"));

    // The path is set before writing, so a caller also gets it with WriteFailed.
    result.outputPath = outputPathFor(projectPath);
    result.outcome = jsonToFile(document, result.outputPath) ? Outcome::Written : Outcome::WriteFailed;
    return result;
}
