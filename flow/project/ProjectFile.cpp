#include "flow/project/ProjectFile.h"

#include "flow/canvas/ChainDocument.h"
#include "flow/canvas/ProgramModel.h"
#include "flow/canvas/StepKinds.h"
#include "flow/canvas/TQProgramView.h"
#include "flow/canvas/supermodule.h"
#include "flow/canvas/tqprogramscene.h"
#include "flow/core/Constants.h"
#include "flow/core/StaticTables.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QRegularExpression>
#include <QSaveFile>
#include <QSet>

#include <algorithm>

namespace flow {

namespace {

const QString kRoot = QStringLiteral("volturn");
const QString kCheck = QStringLiteral("tagCheck");

bool leftOf(const supermodule *a, const supermodule *b)
{
    return a->scenePos().x() < b->scenePos().x();
}

// The chains in the order the reader gives them back: the main chain and the sub-programs in
// the order of their list, the tasks left to right, then the loose chains bottom first, as
// they stack. Read back, the lists come out the same, and so does the next save.
QList<supermodule *> chainHeads(tqprogramscene *scene)
{
    const ProgramModel &model = programModel();
    QList<supermodule *> stacked;
    for (QGraphicsItem *item : scene->items(Qt::AscendingOrder))
        if (auto *step = dynamic_cast<supermodule *>(item))
            if (!step->m_pParent)
                stacked << step;
    QList<supermodule *> tasks = model.taskHeads.mid(1);
    std::stable_sort(tasks.begin(), tasks.end(), leftOf);
    QSet<supermodule *> left(stacked.cbegin(), stacked.cend());
    QList<supermodule *> heads;
    for (supermodule *step : model.programRoots + tasks + stacked)
        if (left.remove(step))
            heads << step;
    return heads;
}

// Attributes first in the order a step and the root write them, the rest by name.
const QStringList kLeadingAttributes = {QStringLiteral("x"),       QStringLiteral("y"),       QStringLiteral("id"),
                                        QStringLiteral("ownid"),   QStringLiteral("moduleKey"), QStringLiteral("version"),
                                        QStringLiteral("company"), QStringLiteral("app"),     QStringLiteral("downname")};

bool attributeBefore(const QPair<QString, QString> &a, const QPair<QString, QString> &b)
{
    const int i = kLeadingAttributes.indexOf(a.first);
    const int j = kLeadingAttributes.indexOf(b.first);
    if (i >= 0 || j >= 0)
        return i >= 0 && (j < 0 || i < j);
    return a.first < b.first;
}

// The document's text with every element's attributes in one order. The document keeps them
// in a hash whose order changes from run to run, so that the same chart would otherwise be
// written as another file by every session. Values are escaped: no '"' or '>' stands in one.
QByteArray inAttributeOrder(const QString &text)
{
    static const QRegularExpression tag(QStringLiteral("<([A-Za-z_][\\w.-]*)((?:\\s+[^\\s=/>]+=\"[^\"]*\")+)"));
    static const QRegularExpression attribute(QStringLiteral("([^\\s=/>]+)=\"([^\"]*)\""));
    QString out;
    out.reserve(text.size());
    int from = 0;
    for (QRegularExpressionMatchIterator tags = tag.globalMatch(text); tags.hasNext();) {
        const QRegularExpressionMatch match = tags.next();
        out += text.midRef(from, match.capturedStart() - from);
        QList<QPair<QString, QString>> attributes;
        for (QRegularExpressionMatchIterator it = attribute.globalMatch(match.capturedRef(2)); it.hasNext();) {
            const QRegularExpressionMatch a = it.next();
            attributes.append({a.captured(1), a.captured(2)});
        }
        std::sort(attributes.begin(), attributes.end(), attributeBefore);
        out += QLatin1Char('<') + match.capturedRef(1);
        for (const auto &a : qAsConst(attributes))
            out += QLatin1Char(' ') + a.first + QStringLiteral("=\"") + a.second + QLatin1Char('"');
        from = match.capturedEnd();
    }
    out += text.midRef(from);
    return out.toUtf8();
}

QString tr(const char *text)
{
    return QCoreApplication::translate("flow::ProjectFile", text);
}

// A file the reader refuses: the reason in the log and for the user, nothing to build.
ProjectFile::Parsed unreadable(const ChainFault &fault)
{
    qDebug() << "project file not read:" << fault.text;
    ProjectFile::Parsed parsed;
    parsed.error = fault.text;
    parsed.reason = ProjectFile::faultText(fault);
    return parsed;
}

// Where the chart's XML ends in the file's bytes: after the root's end tag and the line end the
// writer puts after it; -1 when the file holds no such tag. Attribute values are escaped, so the
// tag stands nowhere before the root's end.
int xmlEnd(const QByteArray &bytes)
{
    const QByteArray endTag = "</" + kRoot.toUtf8() + ">";
    int end = bytes.indexOf(endTag);
    if (end < 0)
        return -1;
    end += endTag.size();
    if (bytes.mid(end, 2) == "\r\n")
        return end + 2;
    return bytes.mid(end, 1) == "\n" ? end + 1 : end;
}

// A file neither reading took: the fault of the reading that stands for the file. A limit the
// text broke, in the XML part or in the whole file, is the reason whichever way it is read; the
// broken XML of a file that is only XML. Past the chart's end stands an action block, which
// makes the whole file no text at all (its reading fails at once, saying nothing about the
// chart): then the chart's own XML, up to its end, says its fault, and when it has none, the
// block is cut off or padded, which spoils the XML part's reading too.
ProjectFile::Parsed refusal(const QByteArray &bytes, const ChainFault &partFault, const ChainFault &wholeFault)
{
    if (partFault.kind != ChainFault::None && partFault.kind != ChainFault::NotWellFormed)
        return unreadable(partFault);
    if (wholeFault.kind != ChainFault::NotWellFormed)
        return unreadable(wholeFault);
    const int end = xmlEnd(bytes);
    const QByteArray tail = end < 0 ? QByteArray() : bytes.mid(end);
    if (tail.trimmed().isEmpty())
        return unreadable(wholeFault);
    QDomDocument chart;
    ChainFault chartFault;
    if (!parseChainDocument(bytes.left(end), &chart, &chartFault))
        return unreadable(chartFault);
    qDebug() << "project file not read: the action block after the chart has" << tail.size() << "bytes";
    ProjectFile::Parsed parsed;
    parsed.error = QStringLiteral("action block of %1 bytes after the chart").arg(tail.size());
    parsed.reason = tr("文件末尾的舵机动作数据有 %1 字节，应为 %2 字节：文件不完整，或者被改动过。")
                        .arg(QLocale().toString(tail.size()), QLocale().toString(ProjectFile::kActionBlockSize));
    return parsed;
}

// A file that does not open: what keeps it shut, as far as the system tells.
QString openFaultText(const QString &path, const QFile &file)
{
    const QFileInfo info(path);
    if (info.isDir())
        return tr("这是一个文件夹，不是文件。");
    if (info.exists() && !info.isReadable())
        return tr("没有读取这个文件的权限。");
    return tr("无法读取文件：%1").arg(file.errorString());
}

} // namespace

int ProjectFile::projectChecksum(const QByteArray &bytes)
{
    quint32 sum = 0;
    for (char c : bytes)
        sum += quint32(qint32(static_cast<signed char>(c)));
    return int(~(sum + 1u));
}

QByteArray ProjectFile::xmlPart(TQProgramView &view, const QString *downloadName)
{
    QDomDocument doc(kRoot);
    QDomElement root = doc.createElement(kRoot);
    root.setAttribute(QStringLiteral("version"), kAppVersion);
    root.setAttribute(QStringLiteral("company"), QStringLiteral("Korvanite"));
    root.setAttribute(QStringLiteral("app"), QStringLiteral("volturn.exe"));
    if (downloadName)
        root.setAttribute(QStringLiteral("downname"), *downloadName);
    doc.appendChild(root);
    for (supermodule *head : chainHeads(view.programScene())) {
        QDomElement base = doc.createElement(QStringLiteral("basenode"));
        root.appendChild(base);
        head->saveElement(base, doc);
    }
    QDomElement check = doc.createElement(kCheck);
    check.setAttribute(QStringLiteral("value"), QStringLiteral("0"));
    root.appendChild(check);
    // The sum is taken over the text with the value "0"; the value then goes into that same
    // text in place, which spares a second serialization of the whole document. Attribute
    // values are escaped, so the check element's text can stand nowhere else.
    QByteArray text = inAttributeOrder(doc.toString(4));
    const int sum = projectChecksum(text);
    const QByteArray zero = "<" + kCheck.toUtf8() + " value=\"0\"/>";
    const int at = text.lastIndexOf(zero);
    if (at < 0) {
        check.setAttribute(QStringLiteral("value"), QString::number(quint32(sum), 16));
        return inAttributeOrder(doc.toString(4));
    }
    const QByteArray filled = "<" + kCheck.toUtf8() + " value=\"" + QByteArray::number(quint32(sum), 16) + "\"/>";
    return text.replace(at, zero.size(), filled);
}

bool ProjectFile::write(const QString &path, const QByteArray &xml, const QByteArray &actionBlock,
                        QString *error)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(xml) != xml.size()
        || file.write(actionBlock) != actionBlock.size() || !file.commit()) {
        if (error)
            *error = file.errorString();
        file.cancelWriting();
        return false;
    }
    return true;
}

QString ProjectFile::faultText(const ChainFault &fault)
{
    switch (fault.kind) {
    case ChainFault::TooLarge:
        return tr("文件太大（超过 %1），不是本程序保存的流程图。")
            .arg(QLocale().formattedDataSize(fault.number, 0, QLocale::DataSizeTraditionalFormat));
    case ChainFault::DeclaresEntities:
        return tr("文件中的 XML 声明了实体（第 %1 行），本程序保存的流程图中没有这种内容。").arg(fault.line);
    case ChainFault::NestedTooDeep:
        return tr("流程图中的步骤嵌套超过 %1 层（第 %2 行）。").arg(fault.number).arg(fault.line);
    case ChainFault::TooManySteps:
        return tr("流程图中的步骤超过 %1 个（第 %2 行）。").arg(fault.number).arg(fault.line);
    case ChainFault::NotWellFormed:
        return tr("文件不是流程图，或者已经损坏：第 %1 行第 %2 列的 XML 有误。").arg(fault.line).arg(fault.column);
    case ChainFault::StepWithoutType:
        return tr("第 %1 行的步骤没有步骤类型。").arg(fault.line);
    case ChainFault::SecondMainStep:
        return tr("第 %1 行是第二个主程序。").arg(fault.line);
    case ChainFault::MainStepInsideChain:
        return tr("第 %1 行的主程序不在它的链的开头。").arg(fault.line);
    case ChainFault::UnknownStepType:
        return tr("第 %1 行的步骤类型 %2 是本程序不认识的。").arg(fault.line).arg(fault.number);
    case ChainFault::SecondSubProgramHead:
        return tr("第 %1 行是子程序 %2 的第二个开头。").arg(fault.line).arg(fault.number - kFirstSubProgramId + 1);
    case ChainFault::None:
        break;
    }
    return QString();
}

ProjectFile::Parsed ProjectFile::parse(const QByteArray &fileBytes)
{
    Parsed parsed;
    ChainFault fault;
    bool ok = false;
    if (fileBytes.size() > kActionBlockSize)
        ok = parseChainDocument(fileBytes.left(fileBytes.size() - kActionBlockSize), &parsed.doc, &fault);
    parsed.hasActionBlock = ok;
    if (!ok) {
        parsed.doc = QDomDocument();
        ChainFault wholeFault;
        if (!parseChainDocument(fileBytes, &parsed.doc, &wholeFault))
            return refusal(fileBytes, fault, wholeFault);
    }
    const QDomNodeList checks = parsed.doc.elementsByTagName(kCheck);
    if (!checks.isEmpty()) {
        QDomElement check = checks.at(0).toElement();
        bool hex = false;
        quint32 stored = check.attribute(QStringLiteral("value")).toUInt(&hex, 16);
        if (!hex)
            stored = 0;
        check.setAttribute(QStringLiteral("value"), QStringLiteral("0"));
        const quint32 computed = quint32(projectChecksum(parsed.doc.toString(4).toUtf8()));
        check.setAttribute(QStringLiteral("value"), QString::number(stored, 16));
        if (stored != computed) {
            parsed.result = ChecksumMismatch;
            parsed.doc = QDomDocument();
            return parsed;
        }
    }
    if (!checkChartSteps(parsed.doc, &fault))
        return unreadable(fault);
    parsed.downloadName = parsed.doc.documentElement().attribute(QStringLiteral("downname"));
    parsed.result = Loaded;
    return parsed;
}

ProjectFile::Parsed ProjectFile::parseFile(const QString &path)
{
    QFile file(path);
    Parsed parsed;
    if (!file.open(QIODevice::ReadOnly)) {
        parsed.error = file.errorString();
        parsed.reason = openFaultText(path, file);
        qDebug() << "project file not read:" << path << parsed.error;
        return parsed;
    }
    // Past this size the XML part breaks its limit whichever way it is read.
    if (file.size() > ChainLimits::kMaxXmlBytes + kActionBlockSize) {
        ChainFault fault;
        fault.kind = ChainFault::TooLarge;
        fault.number = ChainLimits::kMaxXmlBytes + kActionBlockSize;
        fault.text = QStringLiteral("file larger than a project may be: ") + path;
        return unreadable(fault);
    }
    return parse(file.readAll());
}

void ProjectFile::apply(TQProgramView &view, const QDomDocument &doc)
{
    view.clearCanvas();
    view.resetProgramModel();
    ProgramModel &model = programModel();
    const QDomElement root = doc.documentElement();
    ChainRules rules;
    rules.mainStep = view.mainStep();
    rules.makeSubProgramHeads = true;
    // The canvas was cleared: its chain heads are the main step and the heads built here.
    QList<supermodule *> heads{view.mainStep()};
    QSet<supermodule *> listed{view.mainStep()};
    for (QDomElement base = root.firstChildElement(); !base.isNull(); base = base.nextSiblingElement()) {
        const RebuiltChain chain = rebuildChain(view.programScene(), base, rules);
        if (!chain.last)
            continue;
        // Each step read stands where the layout puts it from its chain's head: where the
        // program put it before the save, wherever the file puts it.
        supermodule *head = chain.last->chainHead();
        head->relayoutWhole();
        if (!listed.contains(head)) {
            listed.insert(head);
            heads << head;
        }
    }
    // The task functions are numbered in the order of the task heads, left to right on the
    // canvas; older files list them in any order. Ordered by their stored places, tasks at the
    // same place in the file's order (the order of their keys), the tasks keep their numbers
    // however often the project is saved and opened.
    if (model.taskHeads.size() > 2)
        std::sort(model.taskHeads.begin() + 1, model.taskHeads.end(), [](const supermodule *a, const supermodule *b) {
            return leftOf(a, b) || (!leftOf(b, a) && a->moduleKey < b->moduleKey);
        });
    view.showProgram(0, heads);
    qDebug() << "steps after load:" << model.moduleMap.size() << "keys 1 to" << model.moduleKeyCounter - 1;
}

} // namespace flow
