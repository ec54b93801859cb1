// System 163: fashion. Only 163.1 runs the argument check (it has nothing to check).
#include "gamecore/protocol/CatalogueModule.h"

void Protocol_163(CatalogueModule& m) {
    using namespace wire;
    m.enc(1);                   // the fashion list
    m.raw(1);                   // ClothesModel
    m.enc(2, {U16}).noCheck();  // fashion id; onWear of ClothesModel
    m.dec(2, {U8, U16});        // result, fashion id; ClothesModel, onWearResult
    m.enc(3, {U16}).noCheck();  // fashion id; onRequestActive of ClothesModel
    m.raw(4);                   // fashions that can now be activated
    m.enc(5, {U16}).noCheck();  // fashion id; raise the selected fashion's star
    m.raw(5);                   // the fashion's new star
}
