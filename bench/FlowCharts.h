#pragma once
// The charts of the flowchart benchmarks, as project text: a mixed chart (runs of plain steps
// with loops and conditions nested four deep, four tasks and four sub-programs with call
// steps) and one long chain (plain steps, a new column every 40 steps). The text places the
// steps anywhere; the reader lays each chain out from its head, as the program does, and
// chainsLaidOut checks that it did before anything is timed on the chart.

#include "flow/actions/ActionImage.h"
#include "flow/canvas/ModuleTypes.h"
#include "flow/canvas/TQProgramView.h"
#include "flow/canvas/supermodule.h"
#include "flow/core/VariableDatabase.h"
#include "flow/project/ProjectFile.h"
#include "flow/steps/StepClasses.h"

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QString>

#include <algorithm>
#include <set>
#include <utility>

namespace flow_charts {

constexpr int kPlainStep = 305;
constexpr int kColumn = 40;

// One chain of about `steps` steps: runs of plain steps with a loop or condition every few
// steps, nested up to four deep.
inline QByteArray mixedChain(int steps, int depth, int *made)
{
    QByteArray out;
    int y = 100;
    while (*made < steps) {
        const int pick = *made % 7;
        ++*made;
        y += 60;
        const QByteArray at = " x=\"300\" y=\"" + QByteArray::number(y) + "\"";
        if (depth < 4 && pick == 3) {
            int inner = 0;
            QByteArray body = mixedChain(std::min(6, steps - *made), depth + 1, &inner);
            *made += inner;
            out += "<module id=\"301\"" + at + " times=\"2\"><left id=\"-1\">" + body + "</left></module>";
        } else if (depth < 4 && pick == 5) {
            int left = 0, right = 0;
            QByteArray l = mixedChain(std::min(3, steps - *made), depth + 1, &left);
            *made += left;
            QByteArray r = mixedChain(std::min(3, steps - *made), depth + 1, &right);
            *made += right;
            out += "<module id=\"300\"" + at + " value2_1=\"40\"><left id=\"-1\">" + l + "</left><right id=\"-1\">" + r
                   + "</right></module>";
        } else if (depth == 0 && pick == 6 && *made % 5 == 0) {
            out += "<module id=\"" + QByteArray::number(404 + *made % 4) + "\"" + at + "/>";
        } else {
            out += "<module id=\"" + QByteArray::number(kPlainStep) + "\"" + at + "/>";
        }
    }
    return out;
}

inline QByteArray mixedChart(int steps)
{
    QByteArray doc = "<!DOCTYPE volturn>\n<volturn version=\"1.5.19\" downname=\"bench\">\n";
    const int part = (steps - steps / 2) / 8;
    int made = 0;
    doc += "<basenode><module id=\"0\" x=\"300\" y=\"50\"/>" + mixedChain(steps / 2, 0, &made) + "</basenode>\n";
    for (int t = 0; t < 4; ++t) {
        int m = 0;
        doc += "<basenode><module id=\"401\" x=\"" + QByteArray::number(900 + 300 * t) + "\" y=\"50\"/>"
               + mixedChain(part, 0, &m) + "</basenode>\n";
    }
    for (int s = 0; s < 4; ++s) {
        int m = 0;
        const QByteArray id = QByteArray::number(404 + s);
        doc += "<basenode><module id=\"" + id + "\" proroot=\"1\" proname=\"s" + id + "\" ownid=\"" + id + "\"/>"
               + mixedChain(part, 0, &m) + "</basenode>\n";
    }
    return doc + "</volturn>\n";
}

inline QByteArray longChain(int steps)
{
    QByteArray doc = "<!DOCTYPE volturn>\n<volturn version=\"1.5.19\" downname=\"bench\">\n<basenode>"
                     "<module id=\"0\" x=\"300\" y=\"50\"/>";
    for (int i = 1; i < steps; ++i) {
        const int id = i % kColumn == 0 ? flow::kNewLineTypeId : kPlainStep;
        doc += "<module id=\"" + QByteArray::number(id) + "\" x=\"300\" y=\"100\"/>";
    }
    return doc + "</basenode>\n</volturn>\n";
}

// The step classes and tables the canvas needs, as the program's start-up installs them.
inline void installStepTables()
{
    flow::installStepClasses();
    flow::buildModuleTypeTables();
    flow::buildVariableTables();
}

// "500,2000" as numbers.
inline QList<int> numberList(const char *text)
{
    QList<int> numbers;
    for (const QByteArray &n : QByteArray(text).split(','))
        numbers << n.toInt();
    return numbers;
}

// Whether every chain on the canvas stands laid out: no two steps of one chain at one place.
// Otherwise the reason, naming the chain's head and the place.
inline bool chainsLaidOut(flow::TQProgramView &view, QString *why)
{
    using flow::supermodule;
    for (QGraphicsItem *item : view.scene()->items()) {
        auto *head = dynamic_cast<supermodule *>(item);
        if (!head || head->m_pParent)
            continue;
        std::set<std::pair<qreal, qreal>> places;
        QList<supermodule *> open{head};
        while (!open.isEmpty()) {
            supermodule *step = open.takeLast();
            if (!places.insert({step->pos().x(), step->pos().y()}).second) {
                *why = QStringLiteral("two steps of the chain headed by step %1 stand at (%2, %3)")
                           .arg(head->typeId).arg(step->pos().x()).arg(step->pos().y());
                return false;
            }
            for (supermodule *child : {step->m_pNext, step->m_pLeft, step->m_pRight})
                if (child)
                    open << child;
        }
    }
    return true;
}

// The steps standing on the canvas, the main step with them; a chart opened whole has one for
// each step element of its text.
inline int stepsOnCanvas(flow::TQProgramView &view)
{
    int steps = 0;
    for (QGraphicsItem *item : view.scene()->items())
        if (dynamic_cast<flow::supermodule *>(item))
            ++steps;
    return steps;
}

inline int stepsInText(const QByteArray &xml)
{
    return xml.count("<module ");
}

// Writes the chart as a project at `path`, opens it, saves it as the program does beside it and
// opens that file: the canvas then holds the chart as the program saves it, laid out. False with
// the reason when a file is refused, a step of the chart is missing or the chart does not stand
// laid out.
inline bool openAsSaved(flow::TQProgramView &view, const QString &path, const QByteArray &xml, QString *why)
{
    using flow::ProjectFile;
    {
        QFile out(path);
        if (!out.open(QIODevice::WriteOnly) || out.write(xml + flow::ActionImage::resetFilling()) < 0) {
            *why = QStringLiteral("cannot write %1: %2").arg(path, out.errorString());
            return false;
        }
    }
    const ProjectFile::Parsed written = ProjectFile::parseFile(path);
    if (written.result != ProjectFile::Loaded) {
        *why = QStringLiteral("the chart was refused: %1").arg(written.error);
        return false;
    }
    ProjectFile::apply(view, written.doc);
    const QString saved = path + QStringLiteral(".saved.kqf");
    const QString name = QStringLiteral("bench");
    if (!ProjectFile::write(saved, ProjectFile::xmlPart(view, &name), flow::ActionImage::resetFilling(), why))
        return false;
    const ProjectFile::Parsed again = ProjectFile::parseFile(saved);
    if (again.result != ProjectFile::Loaded) {
        *why = QStringLiteral("the saved chart was refused: %1").arg(again.error);
        return false;
    }
    ProjectFile::apply(view, again.doc);
    if (stepsOnCanvas(view) != stepsInText(xml)) {
        *why = QStringLiteral("%1 of the chart's %2 steps stand on the canvas").arg(stepsOnCanvas(view)).arg(stepsInText(xml));
        return false;
    }
    return chainsLaidOut(view, why);
}

} // namespace flow_charts
