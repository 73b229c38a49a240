#pragma once
// A device row with its own category, for the builders whose blocks spread over the two
// motion categories 0 and 8.

#include "catalogue/BlockCatalogue.h"
#include "catalogue/RowDef.h"

struct DeviceRowDef {
    int category;
    RowDef def;
};

// The catalogue rows of the definitions, in their order, ready to be appended in one step.
template <int N>
CatalogueTable makeRows(const DeviceRowDef (&defs)[N])
{
    CatalogueTable made;
    made.reserve(N);
    for (const DeviceRowDef &row : defs)
        made << makeRow(row.def, row.category);
    return made;
}
