// System 50: the twin of system 40; its rows are those of the twin family (TwinFamilyRows.h).
#include "gamecore/protocol/TwinFamilyRows.h"

void Protocol_50(CatalogueModule& m) {
    twinFamilyRows(m);
}
