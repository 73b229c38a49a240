#include "workspace/ProjectIO.h"

#include "blocks/BlockClipboard.h"
#include "blocks/BlockJson.h"
#include "workspace/BrikkaComment.h"
#include "app/core/CommonHelper.h"
#include "app/core/ControllerModel.h"
#include "app/core/Constants.h"
#include "blocks/KVBlockBase.h"
#include "workspace/ScriptsPane.h"
#include "app/core/StaticTables.h"
#include "workspace/Variables.h"

#include <QBuffer>
#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QJsonDocument>
#include <QSaveFile>
#include <QTextCodec>
#include <QtGui/private/qzipreader_p.h>
#include <QtGui/private/qzipwriter_p.h>

namespace {
const QStringList &fallbackCodecs()
{
    static const QStringList names{"GB2312", "GBK", "CP936", "MS936", "windows-936", "GB18030", "UTF-8"};
    return names;
}

QList<QGraphicsItem *> asItems(const QList<BrikkaComment *> &comments)
{
    QList<QGraphicsItem *> out;
    for (BrikkaComment *c : comments)
        out << c;
    return out;
}
} // namespace

ProjectIO::ProjectIO(ScriptsPane *canvas, QObject *parent) : QObject(parent), m_canvas(canvas) {}

bool ProjectIO::save(QByteArray &out)
{
    ProjectContent content;
    content.scripts = m_canvas->scripts();
    for (QGraphicsItem *item : m_canvas->comments())
        if (BrikkaComment *c = BrikkaComment::asComment(item))
            content.comments << c;
    indexCommentBlocks(KVBlockBase::collectBlocks(content.scripts), asItems(content.comments));
    content.controller = m_canvas->controllerType;
    content.programName = m_canvas->programName();
    content.sceneSize = m_canvas->scene()->sceneRect().size().toSize();
    out.append(QJsonDocument(toJson(content)).toJson(QJsonDocument::Indented));
    return true;
}

QJsonObject ProjectIO::toJson(const ProjectContent &content)
{
    QJsonObject o;
    o.insert("Version", QString::number(kProjectFormatVersion));
    o.insert("Company", "Korvanite");
    o.insert("App", QStringLiteral("柯梵积木编程"));
    o.insert("Edition", "professional");
    o.insert("Controller", CommonHelper::controllerName(ControllerModel::of(content.controller.toInt()).projectType));
    o.insert("programName", content.programName.toString());
    o.insert("sceneSize", QJsonObject{{"w", content.sceneSize.width()}, {"h", content.sceneSize.height()}});
    QJsonArray vars;
    Variables::instance()->toJson(vars);
    o.insert("variables", vars);
    QJsonArray scripts;
    for (KVBlockBase *top : content.scripts)
        scripts.append(QJsonArray{int(top->pos().x()), int(top->pos().y()), BlockJson::toJsonArray(top)});
    o.insert("Scripts", scripts);
    QJsonArray comments;
    for (BrikkaComment *c : content.comments) {
        QJsonArray entry = c->toJson();
        entry.prepend(c->id());
        comments.append(entry);
    }
    o.insert("scriptComments", comments);
    return o;
}

int ProjectIO::fromJson(const QJsonObject &doc, ProjectContent *content, QString *errorText, bool keepIds)
{
    auto fail = [errorText](int code, const QString &message) {
        if (errorText)
            *errorText = message;
        return code;
    };
    if (doc.contains("Version") && doc.value("Version").toString().toInt() > kProjectFormatVersion)
        return fail(1, tr("该版本软件不支持新版本文件,请升级软件"));
    if (doc.contains("Edition") && doc.value("Edition").toString() != QLatin1String("professional"))
        return fail(2, tr("该文件不是专业版"));
    if (doc.contains("Controller") &&
        !CommonHelper::isSupportedController(CommonHelper::controllerType(doc.value("Controller").toString())))
        return fail(3, tr("软件控制器类型与文件的不一致,请切换软件当前控制器类型"));

    const int version = doc.contains("Version") ? doc.value("Version").toString().toInt() : 1;
    if (doc.contains("Controller"))
        content->controller = CommonHelper::controllerType(doc.value("Controller").toString());
    if (doc.contains("programName")) {
        // The name ends up as a make target and in a path: keep only what the name field
        // itself would accept.
        const QJsonValue name = doc.value("programName");
        content->programName = name.isString() && isValidProgramName(name.toString()) ? name.toString()
                                                                                       : kDefaultProgramName;
    }
    if (doc.contains("variables"))
        content->variables = doc.value("variables").toArray();
    if (doc.contains("sceneSize")) {
        const QJsonObject s = doc.value("sceneSize").toObject();
        content->sceneSize = QSize(s.value("w").toInt(), s.value("h").toInt());
    }
    for (const QJsonValue &v : doc.value("Scripts").toArray()) {
        const QJsonArray entry = v.toArray();
        KVBlockBase *top = BlockJson::readStack(entry.at(2).toArray(), version, keepIds, version != 0);
        if (!top)
            continue;
        top->setPos(entry.at(0).toInt(), entry.at(1).toInt());
        content->scripts << top;
    }
    for (const QJsonValue &v : doc.value("scriptComments").toArray()) {
        QJsonArray entry = v.toArray();
        QString id;
        if (version >= 3 && !entry.isEmpty()) {
            id = entry.first().toString();
            entry.removeFirst();
        }
        BrikkaComment *c = BrikkaComment::fromJson(entry);
        if (version >= 3 && keepIds && !id.isEmpty() && !BrikkaComment::find(id))
            c->setId(id);
        content->comments << c;
    }
    return 0;
}

QJsonDocument ProjectIO::parseTolerant(const QByteArray &bytes, bool *ok)
{
    QJsonParseError error;
    QJsonDocument doc = BlockClipboard::parseWithCodecs(bytes, fallbackCodecs(), &error);
    *ok = error.error == QJsonParseError::NoError;
    return doc;
}

bool ProjectIO::load(const QByteArray &bytes)
{
    bool parsed = false;
    const QJsonDocument doc = parseTolerant(bytes, &parsed);
    if (!parsed) {
        errorText = tr("加载文件失败");
        return false;
    }
    ProjectContent content;
    if (fromJson(doc.object(), &content, &errorText, true) != 0)
        return false;
    errorText.clear();

    const int type = content.controller.isValid() ? content.controller.toInt() : 4;
    m_canvas->controllerType = type;
    CommonHelper::instance()->setControllerType(type, true);
    if (content.programName.isValid())
        m_canvas->setProgramName(content.programName.toString());
    m_canvas->ensureSceneSize(content.sceneSize.width(), content.sceneSize.height());
    Variables::instance()->clear();
    Variables::instance()->fromJson(content.variables);

    // Only the untouched hat of the fresh canvas gives way to a loaded main hat; any further
    // main hat of the file is an ordinary script, so no script of the file is ever dropped.
    bool replaceDefault = m_canvas->mainHatIsDefault();
    for (KVBlockBase *top : qAsConst(content.scripts)) {
        if (replaceDefault && top->opcode == m_canvas->mainHat()->opcode) {
            delete m_canvas->mainHat();
            m_canvas->setMainHat(top);
            replaceDefault = false;
        }
        m_canvas->addToCanvas(top);
    }
    for (BrikkaComment *c : qAsConst(content.comments))
        m_canvas->addToCanvas(c);
    attachComments(KVBlockBase::collectBlocks(content.scripts), asItems(content.comments));
    return true;
}

void ProjectIO::indexCommentBlocks(const QList<KVBlockBase *> &flatBlocks, QList<QGraphicsItem *> comments)
{
    for (QGraphicsItem *item : comments)
        if (BrikkaComment *c = BrikkaComment::asComment(item))
            c->updateBlockIndex(flatBlocks);
}

void ProjectIO::attachComments(const QList<KVBlockBase *> &flatBlocks, QList<QGraphicsItem *> comments)
{
    for (QGraphicsItem *item : comments)
        if (BrikkaComment *c = BrikkaComment::asComment(item)) {
            QGraphicsItem *parent = c->parentItem();
            c->attachByIndex(flatBlocks);
            // A comment that stays free keeps its place on the canvas.
            if (!c->attachedBlock && parent)
                c->setParentItem(parent);
        }
}

bool ProjectIO::writeZip(const QString &path, const QByteArray &projectJson, const QByteArray &actionJson,
                         QString *errorText)
{
    // The archive is made in memory and then written through a temporary file that
    // replaces the target only after the whole write succeeded.
    QByteArray archive;
    {
        QBuffer buffer(&archive);
        buffer.open(QIODevice::WriteOnly);
        QZipWriter zip(&buffer);
        zip.addFile(QString::fromLatin1(kProjectArchiveProgramEntry), projectJson);
        zip.addFile(QString::fromLatin1(kProjectArchiveActionEntry), actionJson);
        zip.close();
        if (zip.status() != QZipWriter::NoError) {
            qWarning() << "QZipWriter write error" << int(zip.status());
            if (errorText)
                *errorText = QStringLiteral("zip");
            return false;
        }
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        qWarning() << "QZipWriter open error" << int(QZipWriter::FileOpenError);
        if (errorText)
            *errorText = file.errorString();
        return false;
    }
    // A short write (full disk, size limit) can pass unnoticed until the buffer is flushed:
    // check the flushed size before the temporary file may replace the target.
    if (file.write(archive) != archive.size() || !file.flush() || file.size() != archive.size()) {
        if (errorText)
            *errorText = file.errorString();
        file.cancelWriting();
        return false;
    }
    if (!file.commit()) {
        if (errorText)
            *errorText = file.errorString();
        return false;
    }
    return true;
}

bool ProjectIO::readZip(const QString &path, QByteArray &projectJson, QByteArray &actionJson)
{
    QZipReader zip(path, QIODevice::ReadOnly);
    if (zip.status() != QZipReader::NoError)
        return false;
    bool hasProject = false;
    bool hasAction = false;
    for (const QZipReader::FileInfo &info : zip.fileInfoList()) {
        if (info.filePath == QLatin1String(kProjectArchiveProgramEntry))
            hasProject = true;
        else if (info.filePath == QLatin1String(kProjectArchiveActionEntry))
            hasAction = true;
    }
    if (!hasProject)
        return false;
    projectJson = zip.fileData(QString::fromLatin1(kProjectArchiveProgramEntry));
    if (!hasAction)
        return false;
    actionJson = zip.fileData(QString::fromLatin1(kProjectArchiveActionEntry));
    return zip.status() == QZipReader::NoError;
}

bool isZipFile(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    const QByteArray head = f.read(4);
    return head.size() == 4 && head == QByteArray("PK\x03\x04", 4);
}
