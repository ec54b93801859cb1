// System 67: the sword sheath. No argument check; every decoder passes the packet on.
#include "gamecore/protocol/CatalogueModule.h"

void Protocol_67(CatalogueModule& m) {
    using namespace wire;
    m.enc(1).noCheck();         // no sender in the client
    m.raw(1);                   // the sword sheath's level, look and equipment
    m.enc(4, {I32}).noCheck();  // model id; show the sheath with another look
    m.raw(4);                   // the sheath's current look
    m.enc(35).noCheck();        // asks for the blessing progress
    m.raw(35);                  // JianqiaoModel
    m.enc(36, {I8}).noCheck();  // auto-buy; askToUpState of JianqiaoModel
    m.raw(36);                  // JianqiaoModel
    m.enc(37).noCheck();        // asks for the attributes
    m.raw(37);                  // fight value and attribute list
    m.raw(40);                  // number of lingdan pills used
    m.raw(41);                  // number of xiandan pills used
}
