#pragma once
// The block project file: the project JSON of a script model and back, and the one place
// that reads and writes project files (a ZIP archive of the project JSON beside the action
// editor's document, or a plain project JSON).

#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QSize>
#include <QVariant>

#include "blocks/BlockJson.h"
#include "workspace/ProjectError.h"

class BrikkaComment;
class KVBlockBase;
class QGraphicsItem;
class QJsonDocument;
class ScriptModel;

constexpr int kProjectFormatVersion = 3;
// The largest project or action document a file may hold, far above real projects (one of
// 570 blocks is 112 KB): a file from outside cannot make the program allocate more.
constexpr qint64 kMaxProjectDocumentBytes = 8 * 1024 * 1024;
// Limits of a project document beyond anything a pupil makes (a comment has a few lines, a
// program a few dozen variables; values per block: BlockJson::kMaxValues), each of which would
// otherwise hold the program for minutes while it builds the blocks or lays the text out.
constexpr int kMaxCommentChars = 20000;
constexpr int kMaxVariables = 1000;
// Qt's JSON reader refuses a document whose arrays and objects nest deeper; a stack array lies
// in the document object, its list of scripts and its script entry.
constexpr int kMaxDocumentNesting = 1024;
constexpr int kStackNestingInDocument = 3;

struct ProjectContent {
    QVariant controller;
    QVariant programName;
    QSize sceneSize = QSize(-1, -1);
    QJsonArray variables;
    QList<KVBlockBase *> scripts;
    QList<BrikkaComment *> comments;
};

// What a project file holds: the project document and the action editor's bytes.
struct ProjectFile {
    QJsonObject project;
    QByteArray action;
};

class ProjectIO : public QObject
{
    Q_OBJECT
public:
    explicit ProjectIO(ScriptModel *model, QObject *parent = nullptr);

    // The project document of the model.
    QJsonObject extract();
    // Puts the document's settings, variables, scripts and comments into the model; a
    // refused document changes nothing.
    ProjectError apply(const QJsonObject &document);

    // Reads the file at path: an archive, or a plain project JSON. The document is checked
    // (version, edition, controller) but no block is made yet.
    static ProjectError open(const QString &path, ProjectFile *file);
    // Writes the archive to path; a failed write leaves the old file as it was.
    static ProjectError save(const QString &path, const ProjectFile &file);
    // The project JSON bytes (through the fallback codecs) as a document.
    static ProjectError parse(const QByteArray &bytes, QJsonObject *document);
    // Whether this build can take the document (version, edition, controller, limits).
    static ProjectError check(const QJsonObject &document);
    static QByteArray toBytes(const QJsonObject &document);

    static QJsonObject toJson(const ProjectContent &content);
    // Why a script of the two stacks, joined in any way, might be one the reader refuses; empty
    // when it never is. Joined, each stack hangs at most its own reach below a block of the
    // other, and its arrays nest at most inside the deepest of the other's.
    static QString joinRefusal(const BlockJson::Extent &a, const BlockJson::Extent &b);
    // The model name a project file of this controller type carries.
    static QString controllerNameOf(int type);
    // Makes the document one of that controller type: its scripts open under it, and the
    // application stays on it.
    static void takeUnderController(QJsonObject &document, int type);
    // 0 success, 1 newer version, 2 other edition, 3 unsupported controller, 4 beyond the
    // limits above (a damaged file).
    static int fromJson(const QJsonObject &document, ProjectContent *content, QString *errorText, bool keepIds);
    // Writes through a temporary file in the target's folder that replaces path only when
    // the whole archive was written; a failed write leaves the old file as it was.
    static bool writeZip(const QString &path, const QByteArray &projectJson, const QByteArray &actionJson,
                         QString *errorText = nullptr);
    // Both entries or false; error says why (an archive that is not a project, or damaged).
    static bool readZip(const QString &path, QByteArray &projectJson, QByteArray &actionJson,
                        ProjectError *error = nullptr);
    static void indexCommentBlocks(const QList<KVBlockBase *> &flatBlocks, QList<QGraphicsItem *> comments);
    static void attachComments(const QList<KVBlockBase *> &flatBlocks, QList<QGraphicsItem *> comments);

private:
    ScriptModel *m_model;
};

bool isZipFile(const QString &path);
