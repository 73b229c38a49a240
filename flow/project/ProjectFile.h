#pragma once
// The flowchart project file: the XML part (every chain of the chart and a checksum), then the
// 57,472-byte action block. Reading refuses, before anything is built, a file that breaks the
// chain limits, so the chart stays as it was.

#include "flow/canvas/ChainDocument.h"

#include <QByteArray>
#include <QDomDocument>
#include <QString>

namespace flow {

class TQProgramView;

class ProjectFile
{
public:
    static constexpr int kActionBlockSize = 57472;

    enum LoadResult { Loaded = 0, Unreadable = 1, ChecksumMismatch = 2, RemovedFromList = 3 };

    // The complement of one more than the sum of the bytes, each read as a signed byte.
    static int projectChecksum(const QByteArray &bytes);

    // The XML part of the chart on the view; the download name only when given.
    static QByteArray xmlPart(TQProgramView &view, const QString *downloadName);

    // The XML part and the action block written to one file, committed at once: a failed
    // write keeps the old file as it was. False with the reason otherwise.
    static bool write(const QString &path, const QByteArray &xml, const QByteArray &actionBlock,
                      QString *error);

    // What the reader took from a file, before the chart is touched.
    struct Parsed
    {
        LoadResult result = Unreadable;
        QDomDocument doc;
        QString downloadName;
        // Why the file was refused: in words for the log, and for the user in the interface
        // language (which kind of damage, and where).
        QString error;
        QString reason;
        // The XML part ended where the action block begins (else the file was all XML).
        bool hasActionBlock = false;
    };
    // The file's bytes: the XML part (the bytes before the action block, else the whole file),
    // parsed under the limits, and its checksum checked. A file refused says the fault of the
    // reading that stands for it: a limit broken, the XML of a file without action block, an
    // action block cut off or padded, the XML before a whole block.
    static Parsed parse(const QByteArray &fileBytes);
    // Reads the file at most as large as a project may be; Unreadable when it cannot.
    static Parsed parseFile(const QString &path);
    // The user's words for a refused chain text, in the interface language.
    static QString faultText(const ChainFault &fault);

    // Replaces the chart on the view by the document's chains: keys from 1, undo stacks empty,
    // the main program shown.
    static void apply(TQProgramView &view, const QDomDocument &doc);
};

} // namespace flow
