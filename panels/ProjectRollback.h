#pragma once
// Turns a block project of file version 3 back into version 2: the 32-character ids of the
// blocks and comments go, "Version" becomes "2", and the script part is written beside the
// archive as plain JSON ("<base>-old.<suffix>").

#include <QJsonArray>
#include <QString>

class ProjectRollback
{
public:
    enum class Outcome {
        NotVersion3,  // not a version-3 project archive: left alone
        Written,
        WriteFailed,  // the rolled-back file could not be written
    };
    struct Result {
        Outcome outcome = Outcome::NotVersion3;
        QString outputPath;
    };

    static Result run(const QString &projectPath);
    // Where run() writes the rolled-back copy of the project.
    static QString outputPathFor(const QString &projectPath);
    // A block, or a list of blocks when element 0 is itself an array, without its ids.
    static void downgradeBlockArray(QJsonArray &blocks);
};
