// System 161: the advancement target of the server-opening ranks
// (OpenServerActivityModel, 10 and 11) and the chaos-treasure draw with its
// tear exchange (HunDunMiBaoCtrl, 23 to 26 and 31); the other sub ids belong
// to a feature outside the client and stay as their owner types them. No
// argument check.
#include "gamecore/protocol/CatalogueModule.h"

void Protocol_161(CatalogueModule& m) {
    using namespace wire;
    m.enc(10, {U8}).noCheck();  // target state of a rank type
    m.raw(10);                  // the target state, stage, rewards and rank reward tiers
    m.enc(11, {U8}).noCheck();  // claim the target award of a rank type
    m.enc(12).noCheck();
    m.raw(12);
    m.enc(13, {U8, U8}).noCheck();
    m.none(13);
    m.enc(14, {I32}).noCheck();
    m.enc(15).ignoresArgs().noCheck();
    m.dec(15, {U8});
    m.enc(16, {U16}).noCheck();
    m.none(16);
    m.enc(17).noCheck();
    m.raw(17);
    m.enc(20).noCheck();
    m.raw(20);
    m.enc(21, {U8}).noCheck();
    m.raw(21);
    m.enc(22).noCheck();
    m.raw(22);
    m.enc(23, {U8}).noCheck();      // the draw panel of a draw label
    m.raw(23);                      // the draw panel view
    m.enc(24, {U8, U8}).noCheck();  // draw: label, 1 free, 2 one paid, 3 ten
    m.raw(24);                      // the draw result
    m.enc(25).noCheck();            // the tear exchange
    m.raw(25);                      // the tear count and the exchange rows
    m.enc(26, {U16}).noCheck();     // exchange a row: its position in the reply to 25, from 1
    m.enc(27).noCheck();
    m.raw(27);
    m.enc(28, {U8}).noCheck();
    m.raw(28);
    m.enc(29).noCheck();
    m.raw(29);
    m.enc(30, {U8}).noCheck();
    m.raw(31);  // the all-server draw history
    m.raw(32);
}
