// System 148: marriage (partners, proposals, banquets, the bond and the
// ring). Every message to the client is passed on unread; no request carries
// the argument check.
#include "gamecore/protocol/CatalogueModule.h"

void Protocol_148(CatalogueModule& m) {
    using namespace wire;
    m.enc(1).noCheck();  // candidate partners
    m.raw(1);
    m.enc(2, {I32}).noCheck();  // choose a partner (0 cancels)
    m.raw(2);
    m.enc(3).noCheck();  // propose
    m.raw(3);            // a proposal to confirm
    m.enc(4, {U8}).noCheck();  // answer a proposal: 1 agree, 0 refuse
    m.raw(4);
    m.enc(5, {U8}).noCheck();  // the first banquet: banquet type
    m.raw(5);                  // a banquet request to confirm
    m.enc(6, {U8, U8}).noCheck();  // answer a first banquet: type, answer
    m.raw(6);
    m.enc(7).noCheck();  // partner data
    m.raw(7);
    m.enc(8).noCheck();  // end the marriage
    m.enc(9).noCheck();  // bond data
    m.raw(9);
    m.enc(10).noCheck();  // ring data
    m.raw(10);
    m.enc(11).noCheck();  // red dots
    m.raw(11);
    m.enc(12).noCheck();  // raise the ring
    m.raw(12);
    m.enc(14, {U8, U8}).noCheck();  // ring transformation: index, action (0 activate, 1 switch)
    m.enc(15, {U8}).noCheck();      // a repeated banquet: type
    m.enc(16, {U8, U8}).noCheck();  // answer a repeated banquet: type, answer
}
