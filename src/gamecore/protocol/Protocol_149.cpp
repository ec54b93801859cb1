// System 149: the server-merge events: the peerless-overlord page
// (WuShuangBaZhuModel), the merge value exchange (ChaoZhiHuanGouModel) and the
// territory-contest awards (LingdiZhengbaModel). No argument check.
#include "gamecore/protocol/CatalogueModule.h"

void Protocol_149(CatalogueModule& m) {
    using namespace wire;
    m.enc(3).noCheck();         // the overlord page
    m.raw(3);                   // the overlord sect and leader with their looks, reward lists
    m.enc(5).noCheck();         // the merge exchange's goods
    m.raw(5);                   // the layout of (142, 5)
    m.enc(6, {U8}).noCheck();   // buy a row: its identifier from the reply to 5
    m.enc(7).noCheck();         // the territory-contest awards
    m.raw(7);                   // award rows with their states and items
    m.enc(8, {U16}).noCheck();  // claim an award row, 1 to 3
}
