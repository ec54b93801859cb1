// System 41: the mail list, new-mail notices, reading, claiming and deleting.
#include "gamecore/protocol/CatalogueModule.h"

void Protocol_41(CatalogueModule& m) {
    using namespace wire;
    m.enc(1);                                  // the mail list
    m.raw(1);                                  // the mail list with the attachments
    m.dec(2, {U8});                            // new mail has arrived
    m.enc(3, {U8, I64});                       // claim: mode 1 and a guid, or mode 0 and guid 0 for all
    m.dec(3, {I8});                            // claim result: 1 done, 2 nothing left
    m.enc(4, {I8, toEnd(plain(I64))});         // delete: mode, then every guid of the list, no count
    m.dec(4, {I32, U8});                       // delete answer
    m.enc(5, {I8, STR, STR, STR, list(U8, records())});  // attachments as records
    m.dec(5, {I8});
    m.enc(6, {I64});      // a mail was read: its guid
    m.dec(6, {U8, U8});   // read answer
    m.none(7);            // the mailbox is nearly full
    m.none(8);            // attachments are waiting
    m.dec(9, {I8, I32});
}
