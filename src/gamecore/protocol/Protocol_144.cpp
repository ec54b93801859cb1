// System 144: the gossip cards (decks, bag, divination, resolving). Every
// message to the client is passed on unread; no request carries the
// argument check.
#include "gamecore/protocol/CatalogueModule.h"

void Protocol_144(CatalogueModule& m) {
    using namespace wire;
    m.enc(1).noCheck();  // worn cards
    m.raw(1);
    m.enc(2).noCheck();  // card bag
    m.raw(2);
    m.enc(3, {U8, I32}).noCheck();  // wear: deck (1 main, 2 vice), card serial
    m.raw(3);
    m.enc(4, {U8, U8}).noCheck();  // take off: deck, position
    m.raw(4);
    m.raw(5);                   // a card added to the bag
    m.enc(6, {I32}).noCheck();  // discard a card
    m.raw(6);
    m.enc(7).noCheck();  // divination panel
    m.raw(7);
    m.enc(8, {U8, U8}).noCheck();  // divine: deck, position
    m.raw(8);
    // Resolve: count, then the serial of each selected bag entry.
    m.enc(9, {list(I32, keys({{"series", I32}}))}).noCheck();
    m.raw(9);
}
