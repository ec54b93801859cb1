// System 43: the collectible titles. Every message to the client is read by
// the title model itself.
#include "gamecore/protocol/CatalogueModule.h"

void Protocol_43(CatalogueModule& m) {
    using namespace wire;
    m.enc(1);              // the title data
    m.raw(1);              // worn and owned titles, their time left and state
    m.enc(2, {U16, I8});   // wear a title (0 takes the worn one off), its unique flag
    m.raw(2);              // titles newly gained
    m.enc(3, {U16});       // activate an owned title
    m.enc(101, {I8, I8, I8});
    m.raw(101);
    m.raw(102);
    m.enc(103);
    m.raw(103);
    m.enc(104, {I8, I8});
    m.raw(104);
}
