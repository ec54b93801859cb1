// System 17: the spirit shield (sub ids 1 to 3) and the soul blade (4 to 6). No argument check.
#include "gamecore/protocol/CatalogueModule.h"

void Protocol_17(CatalogueModule& m) {
    using namespace wire;
    m.enc(1).noCheck();            // activate the spirit shield
    m.raw(1);                      // HunRenLingDunModel
    m.enc(2, {U8, U8}).noCheck();  // refine, break through or use a pill on the spirit shield
    m.raw(2);                      // red-dot kind of the spirit shield
    m.enc(3).noCheck();            // asks for the spirit shield's state
    m.enc(4).noCheck();            // activate the soul blade
    m.raw(4);                      // the soul blade's state, with the kind of request it answers
    m.enc(5, {U8, U8}).noCheck();  // operation, payment; refine, break through or use a pill on the soul blade
    m.raw(5);                      // red-dot kind of the soul blade
    m.enc(6).noCheck();            // asks for the soul blade's state
}
