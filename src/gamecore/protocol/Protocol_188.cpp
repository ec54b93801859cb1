// System 188: children. No argument check; every decoder passes the packet on.
#include "gamecore/protocol/CatalogueModule.h"

void Protocol_188(CatalogueModule& m) {
    using namespace wire;
    m.enc(1).noCheck();                             // requestBringUpWinData of BringUpModel
    m.raw(1);                                       // BringUpModel
    m.enc(2, {I32}).noCheck();                      // go-fight flag; requestGoFight of BringUpModel
    m.raw(2);                                       // the child's go-fight flag
    m.enc(25, {U16, I64, U16, U16, U8}).noCheck();  // requestUseSkill of BringUpModel
    m.enc(31, {I32}).noCheck();                     // child look; the child takes that look
    m.raw(31);                                      // the child's current look
    m.enc(33, {U64}).noCheck();                     // series; put a bag item on the child
    m.raw(33);                                      // the series of the item put on
    m.enc(34, {U64}).noCheck();                     // series; take a worn item off the child
    m.raw(34);                                      // the series of the item taken off
    m.enc(61).noCheck();                            // asks for the blessing value
    m.raw(61);                                      // the blessing value and the look skill
    m.enc(62, {I8}).noCheck();                      // auto-buy; requestAdvanced of BringUpModel
    m.raw(62);                                      // BringUpModel
    m.enc(63).noCheck();                            // no sender in the client
    m.raw(63);                                      // no handler in this system
    m.enc(69).noCheck();                            // requestChildClothesData of BringUpModel
    m.raw(69);                                      // the activated special looks, each with its time left
    m.enc(70, {I32}).noCheck();                     // child look; activate a special look
    m.raw(70);                                      // one activated look with its time left
    m.enc(71, {I32}).noCheck();                     // adoption sex; adopt a child
}
