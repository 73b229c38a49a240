#pragma once
// Rows of the device builders whose blocks spread over two palette categories (the motion
// categories 0 and 8): each definition carries its own category.

#include "BlockCatalogue.h"
#include "RowDef.h"

struct CategorisedRowDef {
    int category;
    RowDef def;
};

// The catalogue rows of the definitions, in their order, ready to be appended in one step.
template <int N>
CatalogueTable makeRows(const CategorisedRowDef (&defs)[N])
{
    CatalogueTable made;
    made.reserve(N);
    for (const CategorisedRowDef &row : defs)
        made << makeRow(row.def, row.category);
    return made;
}
