#pragma once
// The LED matrix steps: switching the emoticon's two eyes or one matrix off, an emoticon on
// both eyes, a symbol or a drawn picture on one matrix, and the free picture a chart file can
// hold, which the palette does not offer.

#include "flow/steps/ParamStep.h"

namespace flow {

struct LedCloseParam
{
    // 1 both eyes of an emoticon, any other value one matrix on LEyePort.
    int type = 1;
    int LEyePort = 2;
    int REyePort = 3;
};

class LedCloseModule : public ParamStep<LedCloseModule, LedCloseParam>
{
public:
    using ParamStep::ParamStep;
    void openDialog() override;
    static const ParamKind<LedCloseParam> kKind;
};

struct LedEmoticonParam
{
    int emo_Id = 1;
    // Port positions: port 2 to 11.
    int LEyePort = 0;
    int REyePort = 1;
};

class LedEmoticonModule : public ParamStep<LedEmoticonModule, LedEmoticonParam>
{
public:
    LedEmoticonModule(int typeId, const QString &iconPath, const QString &picturePath, const QString &name);
    void openDialog() override;
    static const ParamKind<LedEmoticonParam> kKind;
};

struct LedSymbolParam
{
    // 1 the symbol, any other value the drawn picture.
    int type = 1;
    int symbol = 0;
    // The drawing as row text; kept while the symbol is shown.
    QString matrix;
    int port = 2;
};

class LedSymbolModule : public ParamStep<LedSymbolModule, LedSymbolParam>
{
public:
    using ParamStep::ParamStep;
    void openDialog() override;
    static const ParamKind<LedSymbolParam> kKind;

protected:
    void readOwn(const QDomElement &element) override;
};

struct ScreenParam
{
    // The picture as row text.
    QString matrix;
};

// The free picture names no matrix port, so it drives nothing: the C text shows the picture
// as a comment line, and the Python text is empty.
class screenmodule : public ParamStep<screenmodule, ScreenParam>
{
public:
    using ParamStep::ParamStep;
    void openDialog() override;
    QString getPythonCode() override { return QString(); }
    static const ParamKind<ScreenParam> kKind;

protected:
    void readOwn(const QDomElement &element) override;
};

// True for row text the program may carry into C: up to eight "0x" values of one byte each,
// joined by "," (the empty text too).
bool isLedRowText(const QString &text);

} // namespace flow
