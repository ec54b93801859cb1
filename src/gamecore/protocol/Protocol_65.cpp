// System 65: a cultivation line; its rows are those of every line (CultivationLineRows.h).
#include "gamecore/protocol/CultivationLineRows.h"

void Protocol_65(CatalogueModule& m) {
    cultivationLineRows(m, true);
}
