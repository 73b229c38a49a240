/*
 * Implements the steps that read a sensor result as an assignment, an if or a loop, on a shared
 * base that holds the current form. An accepted dialog or a loaded element fills param, then
 * applyConditionForm turns its conditionType into m_form, a picture and attach points. From then
 * on layout, chain saving and the closing of the text follow m_form, while the head pattern is
 * picked by conditionType. Each kind record ties its patterns to the functions that supply their
 * values, so the order of the values and the placeholder numbers must change together.
 */
#include "flow/steps/ConditionFormSteps.h"

#include "flow/canvas/collisionItem.h"
#include "flow/core/VariableDatabase.h"
#include "flow/dialogs/ConditionFormDialogs.h"
#include "flow/steps/ChainText.h"
#include "flow/steps/StepPainting.h"

#include <QFontMetrics>
#include <QGraphicsScene>
#include <QPainter>
#include <QStaticText>

namespace flow {

namespace {

const char *const kAdvancedStrip = ":/gaojimokuai-40x14.png";

const char *const kComparisons[] = {"==", "!=", ">", "<", ">=", "<="};

// The name in 12-pixel white at the top, centred right of an icon part of width a.
void paintTopName(QPainter *painter, int W, int a, const QString &name)
{
    QFont font;
    font.setPixelSize(12);
    painter->setFont(font);
    painter->setPen(Qt::white);
    const int tw = QFontMetrics(font).horizontalAdvance(name);
    // The icon part is left out of the centring: with W 140, a 40 and a text 60 wide, x is (140 -
    // 40 - 60) / 2 + 40 = 60.
    painter->drawStaticText((W - a - tw) / 2 + a, 2, QStaticText(name));
}

} // namespace

// The match is exact: an empty text or one with a blank around the sign fails. loadElement then
// puts == in its place, since the operation goes into the generated condition as it stands.
bool isComparison(const QString &operation)
{
    for (const char *comparison : kComparisons)
        if (operation == QLatin1String(comparison))
            return true;
    return false;
}

// --- shared form ------------------------------------------------------------------------------

void ConditionFormBase::updateConnector()
{
    // applyConditionForm leaves m_form at 0, 1 or 2, so the last branch is the plain step without
    // child chains.
    if (m_form == 1)
        updateBranchConnectors();
    else if (m_form == 2)
        updateBodyConnector();
    else
        supermodule::updateConnector();
}

QRect ConditionFormBase::uniteSceneRect(int *left, int *top, int *right, int *bottom)
{
    if (m_form == 1)
        return branchSceneRect(left, top, right, bottom);
    if (m_form == 2)
        return bodySceneRect(left, top, right, bottom);
    return supermodule::uniteSceneRect(left, top, right, bottom);
}

void ConditionFormBase::layoutNext()
{
    if (m_form == 1)
        layoutBranches();
    else if (m_form == 2)
        layoutBody();
    else
        supermodule::layoutNext();
}

void ConditionFormBase::dropExtraPoints()
{
    // Cleared at once because applyConditionForm can run many times, and a second delete of an old
    // pointer would be undefined.
    delete leftPoint;
    leftPoint = nullptr;
    delete rightPoint;
    rightPoint = nullptr;
}

// A form outside 0 to 2 (from a file) takes the form picture but the plain layout: it has no
// chains to attach.
void ConditionFormBase::applyConditionForm(int form, const char *formPicture)
{
    // Form 0 returns before formPicture is read, which lets the constructor pass null, and before
    // the virtual layout calls, which therefore do not run during construction.
    if (form == 0) {
        m_form = 0;
        m_formPixmap = QPixmap(picturePath);
        return;
    }
    picturePath = QString::fromLatin1(formPicture);
    m_formPixmap = QPixmap(picturePath);
    // Asked again after every dialog and load: one set of points.
    dropExtraPoints();
    // Set before layoutNext and updateConnector, because both choose their branch by it. A form of
    // 5, for example, becomes 0 here while param.conditionType keeps 5, and the step's text is
    // then empty.
    m_form = form == 1 || form == 2 ? form : 0;
    if (m_form == 1)
        addBranchPoints();
    else if (m_form == 2)
        addBodyPoint();
    layoutNext();
    updateConnector();
    update();
}

void ConditionFormBase::takeForm(int form, const char *formPicture)
{
    applyConditionForm(form, formPicture);
    // Only a step in a scene has the chain around it laid out again; outside one the form is still
    // taken.
    if (scene())
        relayoutAndRefresh();
    update();
}

QString ConditionFormBase::formText(const QString &head, bool python) const
{
    // Form 0 is a complete statement, with no block to close.
    if (m_form == 0)
        return head;
    // The head ends with an opening brace, so the closing one is added here. A voice if with ==
    // and 2 and no chains gives if (get_voice() == 2), the opening brace, an empty line and the
    // closing brace.
    QString text = head;
    if (python)
        text += pythonBlock(m_pLeft);
    else
        text += chainCText(m_pLeft);
    // The else part is written only when a right chain exists, so it needs no filler for an empty
    // Python block. The first block is written in any case and goes through pythonBlock for that
    // reason.
    if (m_form == 1 && m_pRight)
        text += (python ? QStringLiteral("\n}\nelse:\n{\n") : QStringLiteral("\n}\nelse\n{\n"))
                + (python ? chainPythonText(m_pRight) : chainCText(m_pRight));
    return text + QStringLiteral("\n}\n");
}

// Form 0 has no chains, so nothing is added to what the element already holds.
void ConditionFormBase::saveChains(QDomNode &parent, QDomDocument &doc, QDomElement &element)
{
    if (m_form == 1)
        saveBranches(parent, doc, element);
    else if (m_form == 2)
        saveBody(parent, doc, element);
}

// Chooses by m_form, so loadElement applies the form first; with m_form still 0 the chains in the
// element would be skipped.
void ConditionFormBase::loadChains(const QDomElement &element)
{
    if (m_form == 1)
        loadBranches(element);
    else if (m_form == 2)
        loadBody(element);
}

// --- image --------------------------------------------------------------------------------

namespace {

// The order is that of the placeholders in the assignment pattern: the variable is %1, the port
// %2.
QStringList imageAssignment(const imageParam &p)
{
    return {variableCodeName(kImageVariable, p.VarIndex), QString::number(p.port)};
}
// The port comes last here, as %3, although the patterns place it first, inside the call. With ==,
// 2 and port 4 the C head is if (get_image(4) == 2).
QStringList imageComparison(const imageParam &p)
{
    return {p.operation, QString::number(p.voiceIndex), QString::number(p.port)};
}
// Saving and loading both use these rows, so a renamed entry no longer matches files already
// saved.
const Attribute<imageParam> kImageAttributes[] = {
    intAttribute("VarIndex", &imageParam::VarIndex),
    intAttribute("conditionType", &imageParam::conditionType),
    textAttribute("operation", &imageParam::operation),
    intAttribute("voiceIndex", &imageParam::voiceIndex),
    intAttribute("port", &imageParam::port),
};

QStringList voiceAssignment(const voiceParam &p)
{
    return {variableCodeName(kVoiceVariable, p.VarIndex)};
}
QStringList voiceComparison(const voiceParam &p)
{
    return {p.operation, QString::number(p.voiceIndex)};
}
const Attribute<voiceParam> kVoiceAttributes[] = {
    intAttribute("VarIndex", &voiceParam::VarIndex),
    intAttribute("conditionType", &voiceParam::conditionType),
    textAttribute("operation", &voiceParam::operation),
    intAttribute("voiceIndex", &voiceParam::voiceIndex),
};

QStringList colourAssignment(const colorParam &p)
{
    return {variableCodeName(kColourVariable, p.VarIndex), QString::number(p.port)};
}
QStringList colourComparison(const colorParam &p)
{
    // The program compares by the colour's number; the badge shows its name instead.
    return {p.operation, QString::number(p.colorIndex), QString::number(p.port)};
}
const Attribute<colorParam> kColourAttributes[] = {
    intAttribute("VarIndex", &colorParam::VarIndex),
    intAttribute("conditionType", &colorParam::conditionType),
    textAttribute("operation", &colorParam::operation),
    intAttribute("colorIndex", &colorParam::colorIndex),
    intAttribute("port", &colorParam::port),
};

// index picks the variable that takes the result in form 0; varIndex, together with rtype, picks
// the one compared with in forms 1 and 2.
QStringList remoteAssignment(const telecontrollerParam &p)
{
    return {variableCodeName(kRemoteVariable, p.index)};
}
QStringList remoteComparison(const telecontrollerParam &p)
{
    // bVar chooses between a variable and a fixed number. With bVar off, >= and value 5, the C
    // loop head is while (get_bt_remote_control() >= 5).
    return {p.operation, p.bVar ? variableCodeName(p.rtype, p.varIndex) : QString::number(p.value)};
}
const Attribute<telecontrollerParam> kRemoteAttributes[] = {
    intAttribute("index", &telecontrollerParam::index),
    intAttribute("conditionType", &telecontrollerParam::conditionType),
    textAttribute("operation", &telecontrollerParam::operation),
    intAttribute("value", &telecontrollerParam::value),
    intAttribute("rtype", &telecontrollerParam::rtype),
    intAttribute("varIndex", &telecontrollerParam::varIndex),
    flagAttribute("bVar", &telecontrollerParam::bVar),
};

} // namespace

// Entry n of a pattern list belongs to form n. The heads of forms 1 and 2 end with an opening
// brace, in Python too, which formText closes.
const ConditionFormKind<imageParam> imageModule::kKind = {
    {"%1 = get_image(%2);\n", "if (get_image(%3) %1 %2)\n{\n", "while (get_image(%3) %1 %2)\n{\n"},
    {"%1 = Volturn.get_image(%2)\n", "if Volturn.get_image(%3) %1 %2:\n{\n",
     "while Volturn.get_image(%3) %1 %2 :\n{\n"},
    imageAssignment,
    imageComparison,
    kImageAttributes,
    ":/tuxiangshibie01-140x40.png",
};

void imageModule::openDialog()
{
    // own can return null; then nothing is asked and the step stays as it is.
    imageDialog *dialog = m_dialog.own<imageDialog>(*this);
    if (!dialog)
        return;
    dialog->setParam(&param);
    // Any result but 1 returns before getParam, so neither a new form nor a new layout follows.
    if (dialog->exec() != 1)
        return;
    dialog->getParam(&param);
    // Must follow getParam, since the form to take is read from param.conditionType.
    takeDialogForm();
}

void imageModule::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    painter->drawPixmap(0, 0, formPixmap());
    paintTopName(painter, width(), 40, name);
    paintBadge(painter, width(), height(), QString::fromLatin1(kAdvancedStrip), QString::number(param.port));
}

// There is no port here, so the comparison patterns stop at %2, matching the two values of
// voiceComparison.
const ConditionFormKind<voiceParam> voiceModule::kKind = {
    {"%1 = get_voice();\n", "if (get_voice() %1 %2)\n{\n", "while (get_voice() %1 %2)\n{\n"},
    {"%1 = Volturn.get_voice()\n", "if Volturn.get_voice() %1 %2:\n{\n", "while Volturn.get_voice() %1 %2 :\n{\n"},
    voiceAssignment,
    voiceComparison,
    kVoiceAttributes,
    ":/voice01-140x40.png",
};

void voiceModule::openDialog()
{
    voiceDialog *dialog = m_dialog.own<voiceDialog>(*this);
    if (!dialog)
        return;
    dialog->setParam(param);
    if (dialog->exec() != 1)
        return;
    dialog->getParam(&param);
    takeDialogForm();
}

void voiceModule::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    painter->drawPixmap(0, 0, formPixmap());
    paintCentredName(painter, width(), height(), name, 14);
}

const ConditionFormKind<colorParam> colormodule::kKind = {
    {"%1 = color_value(%2);\n", "if (color_value(%3) %1 %2)\n{\n", "while (color_value(%3) %1 %2)\n{\n"},
    {"%1 = Volturn.color_value(%2)\n", "if Volturn.color_value(%3) %1 %2:\n{\n",
     "while Volturn.color_value(%3) %1 %2 :\n{\n"},
    colourAssignment,
    colourComparison,
    kColourAttributes,
    ":/sensor_color_01-140x40.png",
};

void colormodule::openDialog()
{
    colordialog *dialog = m_dialog.own<colordialog>(*this);
    if (!dialog)
        return;
    dialog->setParam(param);
    if (dialog->exec() != 1)
        return;
    dialog->getParam(param);
    takeDialogForm();
}

QString colormodule::badgeText() const
{
    // A colour is compared with only outside form 0, so form 0 shows the port alone.
    const QString port = QString::number(param.port);
    if (param.conditionType == 0)
        return port;
    return port + QLatin1Char(' ') + colordialog::colorName(param.colorIndex);
}

// The form pictures leave a narrower icon part, so the texts centre on more of the picture.
void colormodule::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    const int W = width();
    const int H = height();
    // A text 40 wide on a picture 140 wide starts at 70 with an icon part of 40, and at 60 with
    // one of 20.
    const int a = param.conditionType == 0 ? 40 : 20;
    painter->drawPixmap(0, 0, formPixmap());
    paintTopName(painter, W, a, name);
    const QPixmap strip(QString::fromLatin1(kAdvancedStrip));
    // Four pixels stay free below the strip: a height of 40 and a strip of 14 put it at 40 - 14 -
    // 4 = 22.
    const int stripY = H - strip.height() - 4;
    painter->drawPixmap((W - a - strip.width()) / 2 + a, stripY, strip);
    // paintTopName left a 12-pixel font and a white pen on the painter, so both are set again for
    // the strip's text.
    QFont font;
    font.setPixelSize(10);
    painter->setFont(font);
    painter->setPen(Qt::black);
    const QFontMetrics metrics(font);
    const QString text = badgeText();
    const int tw = metrics.horizontalAdvance(text);
    const int x = param.conditionType == 0 ? (W - tw - 40) / 2 + 40 : (W - a - tw) / 2 + a;
    // drawStaticText takes the top left corner and not the baseline, so the ascent plays no part
    // in the centring.
    painter->drawStaticText(x, stripY + (strip.height() - metrics.height()) / 2, QStaticText(text));
}

const ConditionFormKind<telecontrollerParam> telecontrollerModule::kKind = {
    {"%1 = get_bt_remote_control();\n", "if (get_bt_remote_control() %1 %2)\n{\n",
     "while (get_bt_remote_control() %1 %2)\n{\n"},
    {"%1 = Volturn.get_bt_remote_control()\n", "if Volturn.get_bt_remote_control() %1 %2:\n{\n",
     "while Volturn.get_bt_remote_control() %1 %2 :\n{\n"},
    remoteAssignment,
    remoteComparison,
    kRemoteAttributes,
    ":/yaokongqi140x40.png",
};

void telecontrollerModule::openDialog()
{
    telecontrollerDialog *dialog = m_dialog.own<telecontrollerDialog>(*this);
    if (!dialog)
        return;
    dialog->setParam(param);
    if (dialog->exec() != 1)
        return;
    dialog->getParam(&param);
    takeDialogForm();
}

void telecontrollerModule::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    // The picture goes first, or it would cover the name. This step has no port, so no badge
    // follows.
    painter->drawPixmap(0, 0, formPixmap());
    paintCentredName(painter, width(), height(), name, 14);
}

} // namespace flow
