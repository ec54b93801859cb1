// Systems 63, 64 and 65: three cultivation lines of one message set, written once here and loaded
// under each line's system id. Only 64 and 65 decode reply 33 (one uint8); under 63 it has no decoder.
// Their feature's model is not part of the client: without a registered handler the decoders read and
// drop.
#include "gamecore/protocol/CultivationLineRows.h"

void cultivationLineRows(CatalogueModule& m, bool decodesReply33) {
    using namespace wire;
    m.enc(1);
    m.raw(1);
    m.enc(4, {I32});
    m.dec(4, {I32});
    m.enc(17, {I32, STR});
    m.raw(17);
    m.enc(18, {U64});
    m.dec(18, {U64});
    m.enc(19, {U64});
    m.dec(19, {U64});
    m.raw(23);
    m.dec(24, {I32, U8, I32});
    m.enc(26, {U8, U8});
    m.raw(26);
    m.enc(27, {list(U8, records())});
    m.raw(27);
    m.enc(31, {U8});
    m.raw(31);
    m.enc(32);
    m.enc(33, {I32});
    if (decodesReply33) m.dec(33, {U8});
    m.enc(34);
    m.raw(34);
    m.enc(35);
    m.dec(35, {I32, I32, I32, I32, U8});
    m.enc(36, {I8});
    m.dec(36, {I8, I32, I32, I32, I32, I32, I32});
    m.enc(37);
    m.raw(37);
    m.enc(38, {I64, U8});
    m.enc(39, {I64, U8});
    m.dec(40, {I32});
    m.dec(41, {I32});
    m.enc(42);
    m.raw(42);
    m.enc(43, {I32});
    m.raw(43);
    m.enc(44, {U8});
    m.raw(44);
    m.enc(100);
    m.raw(100);
    m.enc(101, {I32});
    m.raw(101);
}

void Protocol_63(CatalogueModule& m) {
    cultivationLineRows(m, false);
}
