// System 140: ancient artifacts with their soul stones, and the divine artifacts. No argument check.
// Stone positions go out counted from 0; the swallow lists write their missing series as 0.
#include "gamecore/protocol/CatalogueModule.h"

void Protocol_140(CatalogueModule& m) {
    using namespace wire;
    m.enc(1, {U16}).noCheck();       // artifact id; one artifact's data
    m.raw(1);                        // one artifact's active flag, level and inlaid stones
    m.enc(2).noCheck();              // the soul-stone bag
    m.raw(2);                        // the soul-stone bag
    m.enc(3, {U16}).noCheck();       // artifact id; activate the artifact
    m.raw(3);                        // an artifact was activated
    m.enc(4, {U16, I32}).noCheck();  // artifact id, soul-stone series; reqLayIn of AncientModel
    m.raw(4);                        // result of an inlay
    m.enc(5, {U16, U8}).noCheck();   // artifact id, stone position; take the stone at that position out
    m.raw(5);                        // result of a removal
    m.raw(6);                        // a stone entered the soul-stone bag
    m.raw(7);                        // a stone left the soul-stone bag
    m.enc(8, {I32, list(U16, plainOrZero(I32))}).noCheck();       // reqSwallow of AncientModel
    m.raw(9);                                                     // one stone's new data
    m.raw(10);                                                    // the artifacts that can be activated
    m.enc(11, {I16, U8, list(U16, plainOrZero(I32))}).noCheck();  // reqSwallowLayItem of AncientModel
    m.enc(12).noCheck();                                          // the two divine artifacts' data
    m.raw(12);                                                    // the divine artifacts' data
    m.enc(13, {U8}).noCheck();                                    // divine artifact id; raise a divine artifact's star
    m.raw(13);                                                    // result of the star-up
    m.enc(14, {U8, U8}).noCheck();  // divine artifact id, pill kind; feed a pill to a divine artifact
    m.raw(14);                      // result of the pill use
}
