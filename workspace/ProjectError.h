#pragma once
// Why a project could not be opened, applied or saved: a kind (its message) and the file and
// the reason the message box shows below it.

#include <QString>

struct ProjectError {
    enum Kind {
        None,
        OpenFailed,      // the file could not be read, or is not a project archive
        LoadFailed,      // the project entry is not a project document
        NewerVersion,    // written by a newer release
        OtherEdition,    // written by another edition
        OtherController, // for a controller this build does not support
        SaveFailed,      // the file could not be written
    };

    Kind kind = None;
    QString path;
    QString reason;

    static ProjectError make(Kind kind, const QString &path = QString(), const QString &reason = QString())
    {
        ProjectError e;
        e.kind = kind;
        e.path = path;
        e.reason = reason;
        return e;
    }

    bool ok() const { return kind == None; }
    explicit operator bool() const { return kind != None; }
    // The box's main text.
    QString message() const;
    // The file and the reason, one a line (empty parts left out).
    QString details() const;
};
