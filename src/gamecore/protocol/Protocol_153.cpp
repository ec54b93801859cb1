// System 153: gift codes. The code goes out as the player typed it (the empty
// text too): which codes are good is the server's, and no log line names one.
// The argument check looks at the first argument alone.
#include "gamecore/protocol/CatalogueModule.h"

void Protocol_153(CatalogueModule& m) {
    using namespace wire;
    m.enc(1, {STR, I32}).check({"string"});  // gift code, channel id
    m.dec(1, {I64});
    m.raw(2);
    m.dec(3, {I64});
}
