#include "catalogue/ControllerBlocks.h"

#include "app/core/TRText.h"
#include "catalogue/BlockCatalogue.h"
#include "catalogue/CommandList.h"
#include "common/ControllerModel.h"

#include <QSet>

namespace {
QSet<QString> paletteOpcodes(int type)
{
    QSet<QString> out;
    for (const PaletteCategory &category : CommandList::compose(type))
        for (const QString &entry : category.opcodes)
            out.insert(entry);
    return out;
}

// What any controller's palette offers: a kind outside it is no controller's own.
const QSet<QString> &anyPaletteOpcodes()
{
    static const QSet<QString> all = [] {
        QSet<QString> out;
        for (const ControllerModel &model : ControllerModel::all())
            out += paletteOpcodes(model.type);
        return out;
    }();
    return all;
}
} // namespace

QStringList ControllerBlocks::lacking(int type, const QStringList &opcodes)
{
    const QSet<QString> offered = paletteOpcodes(type);
    const QSet<QString> &known = anyPaletteOpcodes();
    QStringList out;
    for (const QString &opcode : opcodes)
        if (!opcode.isEmpty() && known.contains(opcode) && !offered.contains(opcode) && !out.contains(opcode))
            out << opcode;
    return out;
}

QString ControllerBlocks::paletteName(const QString &opcode)
{
    const QString spec = BlockCatalogue::findRow(opcode).value(0);
    QStringList words;
    for (const QString &word : spec.simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        if (BlockCatalogue::isSlotToken(word)) {
            // Slots side by side read as one gap.
            if (words.isEmpty() || words.last() != QStringLiteral("…"))
                words << QStringLiteral("…");
        } else if (!word.startsWith(QLatin1Char('@'))) {
            // As the block's label shows it (a word that is a text key shows its text).
            words << TRText::instance()->text(word);
        }
    }
    const QString name = words.join(QLatin1Char(' '));
    return name.isEmpty() || name == QStringLiteral("…") ? opcode : name;
}
