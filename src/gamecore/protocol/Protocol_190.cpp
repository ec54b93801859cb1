// System 190: the child's curse seal. No argument check; every decoder passes the packet on.
#include "gamecore/protocol/CatalogueModule.h"

void Protocol_190(CatalogueModule& m) {
    using namespace wire;
    m.enc(1).noCheck();          // no sender in the client
    m.raw(1);                    // the seal's grade, look and worn seal equipment
    m.enc(18, {U64}).noCheck();  // series; put on seal equipment
    m.raw(18);                   // the series of the item put on
    m.enc(19, {U64}).noCheck();  // series; take seal equipment off
    m.raw(19);                   // the series of the item taken off
    m.enc(35).noCheck();         // requestBlessData of ZhouYinModel
    m.raw(35);                   // ZhouYinModel
    m.enc(36, {I8}).noCheck();   // auto-buy; advance the seal once
    m.raw(36);                   // the advance state and blessing values
    m.raw(40);                   // number of lingdan pills used
    m.raw(41);                   // number of xiandan pills used
}
