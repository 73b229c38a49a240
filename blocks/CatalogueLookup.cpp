/*
 * Passes each lookup to BlockCatalogue with arguments and result unchanged, so that callers need
 * not include the catalogue header themselves.
 */
#include "blocks/CatalogueLookup.h"

#include "catalogue/BlockCatalogue.h"

QStringList CatalogueLookup::findRow(const QString &opcode) { return BlockCatalogue::findRow(opcode); }

QColor CatalogueLookup::categoryColor(const QString &category) { return BlockCatalogue::categoryColor(category); }

QString CatalogueLookup::argSpecJson(const QString &type, const QString &menuId)
{
    return BlockCatalogue::argSpecJson(type, menuId);
}
