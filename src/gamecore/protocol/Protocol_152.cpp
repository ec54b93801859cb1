// System 152: the festival boss with its damage awards and boss red bags
// (FestivalHuGuoChuMoModel) and the national-day recharge events: seven-day
// consecutive recharge, single-recharge tiers and cumulative recharge. No
// argument check. The festival boss's senders name boss 1 themselves.
#include "gamecore/protocol/CatalogueModule.h"

void Protocol_152(CatalogueModule& m) {
    using namespace wire;
    m.enc(20).noCheck();  // seven-day consecutive recharge data
    m.raw(20);
    m.enc(21, {U8}).noCheck();  // claim a consecutive-recharge tier
    m.enc(53).noCheck();        // the tiers' rewards
    m.raw(53);
    m.enc(55).noCheck();  // single-recharge tiers
    m.raw(55);
    m.enc(56, {U8}).noCheck();   // claim a single-recharge tier
    m.dec(101, {I8});            // a boss red bag is offered: index
    m.enc(102, {U8}).noCheck();  // damage-award states
    m.raw(102);
    m.enc(103, {U8}).noCheck();
    m.dec(103, {I32});               // the hero's damage to the boss
    m.enc(104, {U8, U8}).noCheck();  // pick up a boss red bag: boss, index
    m.enc(105, {U8, U8}).noCheck();  // claim a damage award: boss, index
    m.enc(106).noCheck();            // boss states
    m.raw(106);
    m.raw(107);
    m.enc(108).noCheck();  // cumulative recharge data; answered by 109
    m.raw(109);
    m.enc(110, {I16}).noCheck();  // claim a cumulative-recharge tier: the tier row's id
    m.enc(144).noCheck();
    m.raw(144);
    m.enc(145).noCheck();
    m.raw(145);
    m.enc(146, {I32}).noCheck();
    m.enc(252, {I8}).noCheck();
    m.enc(253).noCheck();
    m.raw(253);
}
