#include "flow/examples/ExampleCharts.h"

#include "flow/actions/ActionImage.h"
#include "flow/canvas/StepFactory.h"
#include "flow/canvas/StepKinds.h"
#include "flow/canvas/TQProgramView.h"
#include "flow/canvas/supermodule.h"
#include "flow/project/ProjectFile.h"

#include <QDomDocument>
#include <QDomNamedNodeMap>

#include <memory>

namespace flow {

const ExampleChart kExampleCharts[] = {
    // Four times: forward, then a turn on the spot; the motors stop after the loop.
    {"drive-a-square.kqf", "Square",
     R"(<module id="301" times="4"><left id="-1">
            <module id="100" bCheck_1="1" bCheck_2="1" value_1="50" value_2="50" bAdvance="1" advType="0" value="1"/>
            <module id="100" bCheck_1="1" bCheck_2="1" value_1="50" value_2="-50" bAdvance="1" advType="0" value="0.5"/>
        </left></module>
        <module id="102" state="3"/>)"},
    // For ever: an obstacle nearer than 20 cm on the ultrasonic sensor of port 2 stops the
    // motors, else both drive forward.
    {"stop-before-an-obstacle.kqf", "Avoid",
     R"(<module id="303"><left id="-1">
            <module id="300" sensor1_1="1" sensor1type_1="10" sensor1index_1="0" operate_1="&lt;" value2_1="20">
                <left id="-1"><module id="102" state="3"/></left>
                <right id="-1"><module id="100" bCheck_1="1" bCheck_2="1" value_1="50" value_2="50" bAdvance="0"/></right>
            </module>
        </left></module>)"},
    // The line sensors set up, then for ever along the line.
    {"follow-a-line.kqf", "Line",
     R"(<module id="700" lpower="100" rpower="-100" ltongdao="0" rtongdao="1" grayType="0"
                tongdao1="0" tongdao2="1" tongdao3="2" tongdao4="3" tongdao5="4"/>
        <module id="303"><left id="-1"><module id="707" value="50"/></left></module>)"},
};
const int kExampleChartCount = int(sizeof(kExampleCharts) / sizeof(kExampleCharts[0]));

namespace {

const QString kModule = QStringLiteral("module");

// The attributes a step of this kind saves as the palette makes it: what an example leaves
// unsaid is what a pupil's new step of that kind holds.
QDomNamedNodeMap paletteDefaults(int typeId, QDomDocument &doc)
{
    std::unique_ptr<supermodule> fresh(createModuleById(typeId));
    QDomElement holder = doc.createElement(QStringLiteral("basenode"));
    if (fresh)
        fresh->saveElement(holder, doc);
    return holder.firstChildElement(kModule).attributes();
}

// Every step element below `parent`, its own children's too, filled up with its kind's defaults.
void fillWithDefaults(QDomElement parent, QDomDocument &doc)
{
    for (QDomElement e = parent.firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
        if (e.tagName() == kModule) {
            const QDomNamedNodeMap defaults = paletteDefaults(e.attribute(QStringLiteral("id")).toInt(), doc);
            for (int i = 0; i < defaults.count(); ++i) {
                const QDomAttr attribute = defaults.item(i).toAttr();
                if (!e.hasAttribute(attribute.name()))
                    e.setAttribute(attribute.name(), attribute.value());
            }
        }
        fillWithDefaults(e, doc);
    }
}

} // namespace

bool writeExampleChart(TQProgramView &view, const ExampleChart &chart, const QString &path, QString *error)
{
    // The main step stays where a new chart has it.
    const QPointF main = view.mainStep()->scenePos();
    const QString text = QStringLiteral("<volturn><basenode><module id=\"0\" x=\"%1\" y=\"%2\"/>%3</basenode></volturn>")
                             .arg(int(main.x()))
                             .arg(int(main.y()))
                             .arg(QString::fromUtf8(chart.steps));
    QDomDocument doc;
    QString parseError;
    if (!doc.setContent(text, &parseError)) {
        *error = QStringLiteral("%1: %2").arg(QLatin1String(chart.file), parseError);
        return false;
    }
    fillWithDefaults(doc.documentElement(), doc);
    // Read as the program reads a chart, with its checks.
    const ProjectFile::Parsed parsed = ProjectFile::parse(doc.toByteArray(4));
    if (parsed.result != ProjectFile::Loaded) {
        *error = QStringLiteral("%1: %2").arg(QLatin1String(chart.file), parsed.error);
        return false;
    }
    // Reading lays each chain out whole from its head, as a chart built step by step stands;
    // the tasks then stand side by side.
    ProjectFile::apply(view, parsed.doc);
    view.layoutTasks();
    const QString name = QString::fromLatin1(chart.downloadName);
    // A new project's action block: the one the program's own image starts with.
    const ActionImage actions;
    if (!ProjectFile::write(path, ProjectFile::xmlPart(view, &name), actions.bytes(), error)) {
        *error = QStringLiteral("%1: %2").arg(path, *error);
        return false;
    }
    return true;
}

} // namespace flow
