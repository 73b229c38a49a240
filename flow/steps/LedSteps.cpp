/*
 * Writes the C text, badge captions and attributes of the LED matrix steps and runs their dialogs.
 * Each kKind ties a text function, an attribute table and a badge function to its step class.
 * Ports come in two forms: the emoticon step stores list positions, the closing and symbol steps
 * store port numbers. Drawn pictures travel as row text that is pasted into the program, so the
 * two steps that hold one check it with isLedRowText after loading.
 */
#include "flow/steps/LedSteps.h"

#include "flow/actions/LedMatrixEditor.h"
#include "flow/actions/LedSymbolTable.h"
#include "flow/dialogs/LedDialogs.h"

#include <QCoreApplication>
#include <QDebug>
#include <QRegularExpression>

namespace flow {

namespace {

const char *const kActionBadge = ":/dongzuomokuai-40x14.png";

// Switches a matrix off by drawing eight rows of zeros. port is the port number itself, with
// nothing added.
QString clearedMatrix(int port)
{
    return QStringLiteral("disp_custom(%1,(LedMaritx){{0x0,0x0,0x0,0x0,0x0,0x0,0x0,0x0}});\n").arg(port);
}

// Type 1 writes two calls, so ports 2 and 3 are cleared one after the other; any other type clears
// LEyePort alone and ignores REyePort.
QString closeText(const LedCloseParam &p)
{
    if (p.type == 1)
        return clearedMatrix(p.LEyePort) + clearedMatrix(p.REyePort);
    return clearedMatrix(p.LEyePort);
}

QString closeBadge(const LedCloseParam &p)
{
    if (p.type == 1)
        return QStringLiteral("%1 %2").arg(p.LEyePort).arg(p.REyePort);
    return QStringLiteral(" %1 ").arg(p.LEyePort);
}

// type needs no range, because closeText and closeBadge treat every value but 1 as a single
// matrix.
const Attribute<LedCloseParam> kCloseAttributes[] = {
    intAttribute("type", &LedCloseParam::type),
    // Port numbers 2 to 11.
    intAttribute("LEyePort", &LedCloseParam::LEyePort).within(2, 11),
    intAttribute("REyePort", &LedCloseParam::REyePort).within(2, 11),
};

// The call lists left port, right port, emoticon.
QString emoticonText(const LedEmoticonParam &p)
{
    // These ports are positions, unlike those of the closing step: the defaults 0 and 1 with
    // emoticon 1 give disp_emoji(2,3,1).
    return QStringLiteral("disp_emoji(%1,%2,%3);\n").arg(p.LEyePort + 2).arg(p.REyePort + 2).arg(p.emo_Id);
}

QString emoticonBadge(const LedEmoticonParam &p)
{
    // Emoticons count from 1 and the name list from 0, so emoticon 1 takes entry 0.
    return ledEmoticonNames().value(p.emo_Id - 1);
}

const Attribute<LedEmoticonParam> kEmoticonAttributes[] = {
    // The emoticon from 1, the ports as the port list's positions.
    intAttribute("emo_Id", &LedEmoticonParam::emo_Id).within(1, kLedEmoticonCount),
    intAttribute("LEyePort", &LedEmoticonParam::LEyePort).within(0, 9),
    intAttribute("REyePort", &LedEmoticonParam::REyePort).within(0, 9),
};

QString symbolText(const LedSymbolParam &p)
{
    if (p.type == 1)
        return QStringLiteral("disp_symble(%1,%2);\n").arg(p.port).arg(p.symbol);
    // The rows are pasted in as they stand: port 2 with 0x18,0x3c gives
    // disp_custom(2,(LedMaritx){{0x18,0x3c}}), and C sets the rows not listed to zero.
    return QStringLiteral("disp_custom(%1,(LedMaritx){{%2}});\n").arg(p.port).arg(p.matrix);
}

QString symbolBadge(const LedSymbolParam &p)
{
    if (p.type == 1)
        return ledSymbolCaption(ledSymbolById(p.symbol));
    return QCoreApplication::translate("LedSymbolModule", "自定义");
}

const Attribute<LedSymbolParam> kSymbolAttributes[] = {
    intAttribute("type", &LedSymbolParam::type),
    intAttribute("symbol", &LedSymbolParam::symbol),
    textAttribute("matrix", &LedSymbolParam::matrix),
    intAttribute("port", &LedSymbolParam::port),
};

QString screenText(const ScreenParam &p)
{
    return QStringLiteral("// LED matrix picture {%1}\n").arg(p.matrix);
}

QString screenBadge(const ScreenParam &)
{
    return QCoreApplication::translate("LedSymbolModule", "自定义");
}

const Attribute<ScreenParam> kScreenAttributes[] = {
    textAttribute("matrix", &ScreenParam::matrix),
};

// Row text goes into the program text, so anything else is dropped with a line in the log.
void keepRowText(QString &matrix, const char *step)
{
    if (isLedRowText(matrix))
        return;
    qWarning().noquote() << step << "step: the matrix" << matrix << "is no row text; the step takes an empty picture";
    matrix.clear();
}

} // namespace

bool isLedRowText(const QString &text)
{
    if (text.isEmpty())
        return true;
    // Static, so the pattern is built once. One or two hex digits keep a row within a byte: 0xFF
    // and 0x0 match, 0x100 does not.
    static const QRegularExpression row(QStringLiteral("^0[xX]([0-9a-fA-F]{1,2})$"));
    // split keeps empty parts, and an empty part fails the pattern, so a trailing or doubled comma
    // rejects the whole text. A blank after a comma does so too.
    const QStringList parts = text.split(QLatin1Char(','));
    if (parts.size() > 8)
        return false;
    for (const QString &part : parts)
        if (!row.match(part).hasMatch())
            return false;
    return true;
}

const ParamKind<LedCloseParam> LedCloseModule::kKind = {closeText, kCloseAttributes, kActionBadge, closeBadge};

void LedCloseModule::openDialog()
{
    LedCloseDialog *dialog = m_dialog.own<LedCloseDialog>(*this);
    if (!dialog)
        return;
    dialog->setParam(param.type, param.LEyePort, param.REyePort);
    if (dialog->exec() != 1)
        return;
    dialog->getParam(&param.type, &param.LEyePort, &param.REyePort);
    update();
}

const ParamKind<LedEmoticonParam> LedEmoticonModule::kKind = {emoticonText, kEmoticonAttributes, kActionBadge,
                                                              emoticonBadge};

LedEmoticonModule::LedEmoticonModule(int typeId, const QString &iconPath, const QString &picturePath,
                                     const QString &name)
    : ParamStep(typeId, iconPath, picturePath, name)
{
    // Done on construction, so that it comes before emoticonBadge first asks for a name.
    initLedEmoticonNames();
}

void LedEmoticonModule::openDialog()
{
    LedEmoticonDialog *dialog = m_dialog.own<LedEmoticonDialog>(*this);
    if (!dialog)
        return;
    dialog->setParam(param.emo_Id, param.LEyePort, param.REyePort);
    if (dialog->exec() != 1)
        return;
    dialog->getParam(&param.emo_Id, &param.LEyePort, &param.REyePort);
    update();
}

const ParamKind<LedSymbolParam> LedSymbolModule::kKind = {symbolText, kSymbolAttributes, kActionBadge, symbolBadge};

void LedSymbolModule::openDialog()
{
    LedSymbolDialog *dialog = m_dialog.own<LedSymbolDialog>(*this);
    if (!dialog)
        return;
    dialog->setParam(param.type, param.symbol, param.matrix, param.port);
    if (dialog->exec() != 1)
        return;
    // matrix is taken back whichever type was chosen, so a drawing can outlast a switch to a
    // symbol.
    dialog->getParam(&param.type, &param.symbol, &param.matrix, &param.port);
    update();
}

// The row text goes into the program as it stands, so a file may give only row values.
void LedSymbolModule::readOwn(const QDomElement &element)
{
    // The base must read first: it fills param.matrix, and checking earlier would test the old
    // text.
    ParamStep::readOwn(element);
    keepRowText(param.matrix, "LED symbol");
}

const ParamKind<ScreenParam> screenmodule::kKind = {screenText, kScreenAttributes, kActionBadge, screenBadge};

void screenmodule::openDialog()
{
    screenDialog *dialog = m_dialog.own<screenDialog>(*this);
    if (!dialog)
        return;
    dialog->setParam(param.matrix);
    if (dialog->exec() != 1)
        return;
    // The picture is read from the editor's drawer and not through getParam. The dialog still
    // exists after it closes, because m_dialog owns it.
    param.matrix = dialog->editor()->drawer()->toHexString();
    update();
}

void screenmodule::readOwn(const QDomElement &element)
{
    ParamStep::readOwn(element);
    keepRowText(param.matrix, "LED matrix picture");
}

} // namespace flow
