// System 11: transformations. The auto flag of 11.2 and 11.4 is always sent as 0.
#include "gamecore/protocol/CatalogueModule.h"

void Protocol_11(CatalogueModule& m) {
    using namespace wire;
    m.enc(1);                // RequestShenBianInfo of ShenBianCC
    m.raw(1);                // ShenBianCC
    m.enc(2, {U8, U8});      // transformation id, auto flag; RequestShenBianLevelUp of ShenBianCC
    m.raw(2);                // result and the transformation's new record
    m.enc(3, {U8});          // transformation id; take that transformation's look
    m.raw(3);                // the current transformation look
    m.enc(4, {U8, U8, U8});  // raise one equipment position of a transformation
    m.raw(4);                // result with the position's new star
}
