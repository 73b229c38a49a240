#include "workspace/ProjectIO.h"

#include "blocks/BlockClipboard.h"
#include "blocks/BlockJson.h"
#include "workspace/BrikkaComment.h"
#include "app/core/CommonHelper.h"
#include "common/ControllerModel.h"
#include "app/core/Constants.h"
#include "common/ProgramName.h"
#include "blocks/KVBlockBase.h"
#include "workspace/ScriptModel.h"
#include "app/core/StaticTables.h"
#include "workspace/Variables.h"
#include "common/ZipEntryReader.h"

#include <QBuffer>
#include <QCborArray>
#include <QCoreApplication>
#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QJsonDocument>
#include <QSaveFile>
#include <QStorageInfo>
#include <QTextCodec>
#include <QtGui/private/qzipwriter_p.h>

#include <cmath>
#include <limits>

namespace {
const QStringList &fallbackCodecs()
{
    static const QStringList names{"GB2312", "GBK", "CP936", "MS936", "windows-936", "GB18030", "UTF-8"};
    return names;
}

QString damagedReason() { return ProjectIO::tr("文件已损坏"); }
QString notArchiveReason() { return ProjectIO::tr("不是项目文件的压缩包"); }

// The block JSON format the document was written in; a document older than the field is of
// the first. The program writes the text; another tool may write the number, which names the
// same version. A number that is no whole number names no version, as a text that is no
// number does; one past what an int holds is still newer than this program, and is refused as
// such rather than read in a layout it cannot be in.
int formatVersion(const QJsonObject &doc)
{
    if (!doc.contains("Version"))
        return 1;
    const QJsonValue version = doc.value("Version");
    if (!version.isDouble())
        return version.toString().toInt();
    const double number = version.toDouble();
    if (number != std::floor(number))
        return 0;
    if (number > std::numeric_limits<int>::max())
        return std::numeric_limits<int>::max();
    if (number < std::numeric_limits<int>::min())
        return std::numeric_limits<int>::min();
    return int(number);
}

QString tooDeepReason()
{
    return ProjectIO::tr("一个脚本中上下相接的积木超过 %1 个").arg(BlockJson::kMaxDepth);
}
QString tooManyInputsReason()
{
    return ProjectIO::tr("一个函数的参数超过 %1 个").arg(BlockJson::kMaxValues);
}

// Why a script that holds this would not be taken; empty when it would.
QString scriptRefusal(const BlockJson::Extent &e)
{
    if (e.longestBlock > BlockJson::kMaxBlockElements)
        return damagedReason();
    if (e.customInputs > BlockJson::kMaxValues)
        return tooManyInputsReason();
    if (e.depth > BlockJson::kMaxDepth)
        return tooDeepReason();
    return QString();
}

// Why the document holds what no real project reaches, each of which would keep the program
// busy for minutes while it builds the blocks or lays the text out, or would take it down
// while Qt walks a chain of thousands of blocks; empty when it holds none of it.
QString limitsRefusal(const QJsonObject &doc)
{
    if (doc.value("variables").toArray().size() > kMaxVariables)
        return damagedReason();
    const int version = formatVersion(doc);
    // Only arrays made of arrays alone (the list of scripts, stacks) may be longer than a block.
    const QCborArray scripts = QCborArray::fromJsonArray(doc.value("Scripts").toArray());
    bool entriesOnly = true;
    for (const QCborValueRef entry : scripts) {
        if (!entry.isArray()) {
            entriesOnly = false;
            continue;
        }
        // An entry is [x, y, stack]; the reader takes nothing else from it.
        const QCborArray parts = entry.toArray();
        BlockJson::Extent e;
        int i = 0;
        for (const QCborValueRef part : parts) {
            if (!part.isArray()) {
                e.longestBlock = qMax(e.longestBlock, int(parts.size()));
            } else {
                const BlockJson::Extent inner = BlockJson::extentOf(part.toArray(), version);
                e.longestBlock = qMax(e.longestBlock, inner.longestBlock);
                e.customInputs = qMax(e.customInputs, inner.customInputs);
                if (i == 2)
                    e.depth = inner.depth;
            }
            ++i;
        }
        const QString refused = scriptRefusal(e);
        if (!refused.isEmpty())
            return refused;
    }
    if (!entriesOnly && scripts.size() > BlockJson::kMaxBlockElements)
        return damagedReason();
    for (const QJsonValue &entry : doc.value("scriptComments").toArray())
        for (const QJsonValue &v : entry.toArray())
            if (v.toString().size() > kMaxCommentChars)
                return damagedReason();
    return QString();
}

QList<QGraphicsItem *> asItems(const QList<BrikkaComment *> &comments)
{
    QList<QGraphicsItem *> out;
    for (BrikkaComment *c : comments)
        out << c;
    return out;
}
} // namespace

ProjectIO::ProjectIO(ScriptModel *model, QObject *parent) : QObject(parent), m_model(model) {}

QJsonObject ProjectIO::extract()
{
    ProjectContent content;
    content.scripts = m_model->scripts();
    for (QGraphicsItem *item : m_model->comments())
        if (BrikkaComment *c = BrikkaComment::asComment(item))
            content.comments << c;
    // The comments name their blocks by place in the walk of all blocks; without comments
    // the walk is spared.
    if (!content.comments.isEmpty())
        indexCommentBlocks(KVBlockBase::collectBlocks(content.scripts), asItems(content.comments));
    content.controller = m_model->controllerType();
    content.programName = m_model->programName();
    content.sceneSize = m_model->scene()->sceneRect().size().toSize();
    return toJson(content);
}

QByteArray ProjectIO::toBytes(const QJsonObject &document)
{
    return QJsonDocument(document).toJson(QJsonDocument::Indented);
}

QString ProjectIO::controllerNameOf(int type)
{
    return CommonHelper::controllerName(ControllerModel::of(type).projectType);
}

void ProjectIO::takeUnderController(QJsonObject &document, int type)
{
    document.insert("Controller", controllerNameOf(type));
}

QJsonObject ProjectIO::toJson(const ProjectContent &content)
{
    QJsonObject o;
    o.insert("Version", QString::number(kProjectFormatVersion));
    o.insert("Company", "Korvanite");
    o.insert("App", QStringLiteral("柯梵积木编程"));
    o.insert("Edition", "professional");
    o.insert("Controller", controllerNameOf(content.controller.toInt()));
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

QString ProjectIO::joinRefusal(const BlockJson::Extent &a, const BlockJson::Extent &b)
{
    if (a.depth + b.depth > BlockJson::kMaxDepth)
        return tr("不能接在这里：两段积木合起来长于一个脚本所能容纳的 %1 个上下相接的积木").arg(BlockJson::kMaxDepth);
    if (kStackNestingInDocument + a.nesting + b.nesting > kMaxDocumentNesting)
        return tr("不能接在这里：两段积木合起来嵌套太深，保存后的文件将无法再打开");
    return QString();
}

int ProjectIO::fromJson(const QJsonObject &doc, ProjectContent *content, QString *errorText, bool keepIds)
{
    const ProjectError refused = check(doc);
    if (refused) {
        if (errorText)
            *errorText = refused.message();
        switch (refused.kind) {
        case ProjectError::NewerVersion:
            return 1;
        case ProjectError::OtherEdition:
            return 2;
        case ProjectError::OtherController:
            return 3;
        default:
            return 4;
        }
    }

    const int version = formatVersion(doc);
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
    // One reader for every script: it keeps the catalogue rows it has looked up, and the
    // scripts of a project share most of their opcodes.
    BlockJson reader(version);
    reader.keepIds = keepIds;
    reader.flag = version != 0;
    for (const QJsonValue &v : doc.value("Scripts").toArray()) {
        const QJsonArray entry = v.toArray();
        KVBlockBase *top = reader.readStack(entry.at(2).toArray());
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

ProjectError ProjectIO::check(const QJsonObject &doc)
{
    const QString refused = limitsRefusal(doc);
    if (!refused.isEmpty())
        return ProjectError::make(ProjectError::LoadFailed, QString(), refused);
    if (formatVersion(doc) > kProjectFormatVersion)
        return ProjectError::make(ProjectError::NewerVersion);
    if (doc.contains("Edition") && doc.value("Edition").toString() != QLatin1String("professional"))
        return ProjectError::make(ProjectError::OtherEdition);
    if (doc.contains("Controller") &&
        !CommonHelper::isSupportedController(CommonHelper::controllerType(doc.value("Controller").toString())))
        return ProjectError::make(ProjectError::OtherController);
    return ProjectError();
}

ProjectError ProjectIO::parse(const QByteArray &bytes, QJsonObject *document)
{
    QJsonParseError error;
    const QJsonDocument doc = BlockClipboard::parseWithCodecs(bytes, fallbackCodecs(), &error);
    if (error.error != QJsonParseError::NoError)
        return ProjectError::make(ProjectError::LoadFailed, QString(),
                                  tr("JSON 格式错误(第 %1 字节): %2").arg(error.offset).arg(error.errorString()));
    // A document whose root is not an object reads as an empty project.
    *document = doc.object();
    return check(*document);
}

ProjectError ProjectIO::apply(const QJsonObject &document)
{
    ProjectContent content;
    QString refused;
    if (fromJson(document, &content, &refused, true) != 0)
        return check(document);

    // The program runs as one controller until a restart. A document that names none claims
    // none and is taken as one of the running controller; so is one of a controller that
    // writes another's model name into its projects (RV 153 writes RV 157's).
    const int running = CommonHelper::instance()->type;
    int type = content.controller.isValid() ? content.controller.toInt() : running;
    if (ControllerModel::sameProjects(type, running))
        type = running;
    m_model->setControllerType(type);
    CommonHelper::instance()->setControllerType(type, true);
    if (content.programName.isValid())
        m_model->setProgramName(content.programName.toString());
    m_model->ensureSceneSize(content.sceneSize.width(), content.sceneSize.height());
    Variables::instance()->clear();
    Variables::instance()->fromJson(content.variables);

    // Only the untouched hat of the fresh canvas gives way to a loaded main hat; any further
    // main hat of the file is an ordinary script, so no script of the file is ever dropped.
    bool replaceDefault = m_model->mainHatIsDefault();
    // The canvas is repainted as a whole once the scripts are in: asked for now, it spares the
    // scene marking every item it takes in up through the stack above it.
    m_model->scene()->update();
    for (KVBlockBase *top : qAsConst(content.scripts)) {
        if (replaceDefault && top->opcode == m_model->mainHat()->opcode) {
            delete m_model->mainHat();
            m_model->setMainHat(top);
            replaceDefault = false;
        }
        m_model->add(top);
    }
    for (BrikkaComment *c : qAsConst(content.comments))
        m_model->add(c);
    attachComments(KVBlockBase::collectBlocks(content.scripts), asItems(content.comments));
    return ProjectError();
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
    // check the flushed size before the temporary file may replace the target. The system's
    // text for it is often "Unknown error": say what happened instead.
    if (file.write(archive) != archive.size() || !file.flush() || file.size() != archive.size()) {
        const QStorageInfo disk(QFileInfo(path).absolutePath());
        if (errorText)
            *errorText = disk.isValid() && disk.bytesAvailable() < archive.size() ? tr("磁盘已满")
                                                                                 : tr("文件没有完整写入");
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

bool ProjectIO::readZip(const QString &path, QByteArray &projectJson, QByteArray &actionJson, ProjectError *error)
{
    auto refuse = [&](ProjectError::Kind kind, const QString &reason, const QString &problem) {
        if (!problem.isEmpty())
            qWarning() << "project archive refused" << path << problem;
        if (error)
            *error = ProjectError::make(kind, path, reason);
        return false;
    };
    ZipEntryReader zip(kMaxProjectDocumentBytes);
    ZipEntryReader::Result r = zip.open(path);
    if (r.status == ZipEntryReader::Damaged)
        return refuse(ProjectError::OpenFailed, damagedReason(), r.problem);
    if (!r.ok())
        return refuse(ProjectError::OpenFailed, notArchiveReason(), r.problem);
    const QString programEntry = QString::fromLatin1(kProjectArchiveProgramEntry);
    const QString actionEntry = QString::fromLatin1(kProjectArchiveActionEntry);
    if (!zip.contains(programEntry) || !zip.contains(actionEntry))
        return refuse(ProjectError::OpenFailed, notArchiveReason(), QString());
    QByteArray project;
    QByteArray action;
    r = zip.read(programEntry, &project);
    if (r.ok())
        r = zip.read(actionEntry, &action);
    if (!r.ok())
        return refuse(ProjectError::OpenFailed, damagedReason(), r.problem);
    projectJson = project;
    actionJson = action;
    return true;
}

ProjectError ProjectIO::open(const QString &path, ProjectFile *out)
{
    QByteArray project;
    QByteArray action;
    if (!isZipFile(path)) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return ProjectError::make(ProjectError::OpenFailed, path, file.errorString());
        // A plain project is read up to one byte past the cap, whatever size the file says.
        if (file.size() > kMaxProjectDocumentBytes ||
            (project = file.read(kMaxProjectDocumentBytes + 1)).size() > kMaxProjectDocumentBytes) {
            qWarning() << "project file refused" << path << "beyond" << kMaxProjectDocumentBytes << "bytes";
            return ProjectError::make(ProjectError::OpenFailed, path, damagedReason());
        }
    } else {
        ProjectError error;
        if (!readZip(path, project, action, &error))
            return error;
    }
    QJsonObject document;
    ProjectError error = parse(project, &document);
    if (error) {
        qWarning() << "project refused" << path << error.message() << error.reason;
        error.path = path;
        return error;
    }
    out->project = document;
    out->action = action;
    return ProjectError();
}

ProjectError ProjectIO::save(const QString &path, const ProjectFile &file)
{
    QString reason;
    if (!writeZip(path, toBytes(file.project), file.action, &reason))
        return ProjectError::make(ProjectError::SaveFailed, path, reason);
    return ProjectError();
}

QString ProjectError::message() const
{
    // The context is written out in every call, so that lupdate finds the texts.
    switch (kind) {
    case None:
        return QString();
    case OpenFailed:
        return QCoreApplication::translate("ProjectIO", "打开文件失败");
    case LoadFailed:
        return QCoreApplication::translate("ProjectIO", "加载文件失败");
    case NewerVersion:
        return QCoreApplication::translate("ProjectIO", "该版本软件不支持新版本文件,请升级软件");
    case OtherEdition:
        return QCoreApplication::translate("ProjectIO", "该文件不是专业版");
    case OtherController:
        return QCoreApplication::translate("ProjectIO", "软件控制器类型与文件的不一致,请切换软件当前控制器类型");
    case SaveFailed:
        return QCoreApplication::translate("ProjectIO", "文件保存失败") + QStringLiteral(", ") + reason;
    }
    return QString();
}

QString ProjectError::details() const
{
    QStringList lines;
    if (!path.isEmpty())
        lines << path;
    if (!reason.isEmpty() && kind != SaveFailed)
        lines << reason;
    return lines.join(QLatin1Char('\n'));
}

bool isZipFile(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    const QByteArray head = f.read(4);
    return head.size() == 4 && head == QByteArray("PK\x03\x04", 4);
}
