#pragma once
// The block project file: the project JSON of the canvas and back, and the ZIP archive
// that holds it beside the action editor's document.

#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QSize>
#include <QVariant>

class BrikkaComment;
class KVBlockBase;
class QGraphicsItem;
class ScriptsPane;

constexpr int kProjectFormatVersion = 3;

struct ProjectContent {
    QVariant controller;
    QVariant programName;
    QSize sceneSize = QSize(-1, -1);
    QJsonArray variables;
    QList<KVBlockBase *> scripts;
    QList<BrikkaComment *> comments;
};

class ProjectIO : public QObject
{
    Q_OBJECT
public:
    explicit ProjectIO(ScriptsPane *canvas, QObject *parent = nullptr);

    bool save(QByteArray &out);
    bool load(const QByteArray &bytes);

    static QJsonObject toJson(const ProjectContent &content);
    // 0 success, 1 newer version, 2 other edition, 3 unsupported controller.
    static int fromJson(const QJsonObject &document, ProjectContent *content, QString *errorText, bool keepIds);
    // Writes through a temporary file in the target's folder that replaces path only when
    // the whole archive was written; a failed write leaves the old file as it was.
    static bool writeZip(const QString &path, const QByteArray &projectJson, const QByteArray &actionJson,
                         QString *errorText = nullptr);
    static bool readZip(const QString &path, QByteArray &projectJson, QByteArray &actionJson);
    static void indexCommentBlocks(const QList<KVBlockBase *> &flatBlocks, QList<QGraphicsItem *> comments);
    static void attachComments(const QList<KVBlockBase *> &flatBlocks, QList<QGraphicsItem *> comments);
    // The project JSON bytes decoded through the fallback codecs, or a parse error.
    static QJsonDocument parseTolerant(const QByteArray &bytes, bool *ok);

    QString errorText;

private:
    ScriptsPane *m_canvas;
};

bool isZipFile(const QString &path);
