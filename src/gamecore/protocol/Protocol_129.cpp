// System 129: the settings kept on the server.
#include "gamecore/protocol/CatalogueModule.h"

void Protocol_129(CatalogueModule& m) {
    using namespace wire;
    m.enc(1);  // all settings
    m.raw(1);  // all settings
    // Save the settings: their count, then the list's own writer (int32
    // setting number, int32 value, for each setting).
    m.enc(2, {I32, recordRows({I32, I32})});
}
