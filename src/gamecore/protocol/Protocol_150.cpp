// System 150: the welfare hall (monthly sign-in and its month boxes, online
// time, level and seven-day login awards, resource find-back) of FuliModel,
// its boss gifts (shouLingLiBaoModel) and the festival sign-in page
// (FestivalSignModel). No argument check. The find kind of 5 and 8 is worked
// out by the sender (3 minus its find type).
#include "gamecore/protocol/CatalogueModule.h"

void Protocol_150(CatalogueModule& m) {
    using namespace wire;
    m.enc(1).noCheck();            // sign in for today
    m.dec(1, {U8, U8, I32, I32});  // days signed this month, today's state, month-box bits, server-open day
    m.enc(2).noCheck();            // online-time query
    m.dec(2, {I32, U8});           // seconds online, bits of the online awards taken
    m.enc(3, {U8}).noCheck();      // claim an online-time award: index
    m.dec(3, {U8});                // claim result
    m.enc(4, {U8}).noCheck();      // claim a level award: index
    m.dec(4, {I32});               // claimed level-award bits
    m.enc(5, {U8, U8}).noCheck();  // find back one resource: id, find kind
    m.raw(5);
    m.enc(6).noCheck();        // seven-day login data
    m.dec(6, {I32, I32});      // login day, claimed bits
    m.enc(7, {U8}).noCheck();  // claim a month box: index
    m.raw(7);
    m.enc(8, {U8}).noCheck();       // find back everything: find kind
    m.enc(9, {U8}).noCheck();       // claim a seven-day login award: index
    m.enc(10).noCheck();            // boss-gift query
    m.raw(10);                      // the three boss-gift lists
    m.enc(11, {U8, U8}).noCheck();  // claim a boss gift: list, index
    m.enc(101, {U8}).noCheck();     // sign in or re-sign a festival day
    m.raw(101);                     // the festival sign-in state
    m.enc(107, {U8}).noCheck();     // claim a festival sign-in box: index
}
