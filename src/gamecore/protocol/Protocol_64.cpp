// System 64: a cultivation line; its rows are those of every line (CultivationLineRows.h).
#include "gamecore/protocol/CultivationLineRows.h"

void Protocol_64(CatalogueModule& m) {
    cultivationLineRows(m, true);
}
