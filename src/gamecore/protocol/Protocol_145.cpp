// System 145: the holy artifacts, named by an int16 artifact id. No argument check.
#include "gamecore/protocol/CatalogueModule.h"

void Protocol_145(CatalogueModule& m) {
    using namespace wire;
    m.enc(1, {I16}).noCheck();  // artifact id; requestShengqiInfo of ShengqiModel
    m.raw(1);                   // ShengqiModel
    m.enc(2, {I16}).noCheck();  // artifact id; requestShengqiJihuo of ShengqiModel
    m.raw(2);                   // the artifact is now active
    m.enc(3, {I16}).noCheck();  // artifact id; soul binding of the artifact
    m.raw(3);                   // the artifact's new soul-binding star
    m.enc(4, {I16}).noCheck();  // artifact id; requestJihuoTuteng of ShengqiModel
    m.raw(4);                   // the artifact's new totem count
}
