// System 58: a family whose feature lies outside the client. Each request
// logs "发送协议58,<sub id>" before it takes its packet; those with fields
// carry the argument check. Request 6 takes an id, written as one int8.
#include "gamecore/protocol/CatalogueModule.h"

void Protocol_58(CatalogueModule& m) {
    using namespace wire;
    m.enc(1).noCheck().log("发送协议58,1");
    m.raw(1);
    m.raw(2);
    m.enc(3, {I8, I32, I32}).log("发送协议58,3");
    m.raw(3);
    m.enc(4, {I8, I32, I32}).log("发送协议58,4");
    m.raw(4);
    m.raw(5);
    m.enc(6, {I8}).log("发送协议58,6");
    m.raw(6);
    m.enc(7).noCheck().log("发送协议58,7");
    m.raw(7);
}
