// System 7: equipment and its growth operations (wear, identify, strengthen, wash, gems, refine, spirit
// casting, the smelting furnace, dragon souls, the god-equipment hall) and other players' equipment.
// The argument check covers only the values named in each row (none where the row says noCheck).
#include "gamecore/protocol/CatalogueModule.h"

void Protocol_7(CatalogueModule& m) {
    using namespace wire;
    m.enc(1, {I64}).check({});                        // series of the bag piece to put on; put on a piece
    m.dec(1, {U64});                                  // series of the piece now worn; EquipModel
    m.enc(2, {I64}).check({});                        // series of the worn piece to take off; take off a piece
    m.dec(2, {U64});                                  // series of the piece taken off; EquipModel
    m.raw(3);                                         // EquipModel
    m.enc(4);                                         // ask for the worn-equipment list
    m.enc(5, {I32});                                  // role id of the player to view; OtherRoleModel
    m.raw(5);                                         // OtherRoleModel
    m.enc(7, {I64}).check({});                        // series of the piece to identify; EquipModel
    m.enc(8).noCheck();                               // ask for the strengthen data
    m.raw(8);                                         // EquipModel
    m.enc(9, {I64, U8}).check({"string"});            // series, auto-buy flag; strengthen
    m.dec(9, {U8, U8});                               // success flag, rate; EquipModel
    m.enc(10, {I64, U8}).check({"string"});           // series, flag; break through
    m.dec(10, {U64});                                 // series of the piece that broke through; EquipModel
    m.enc(11, {I64, I64, U8, U8}).check({"string"});  // wash
    m.dec(11, {U8});                                  // attribute index; EquipModel
    m.enc(12).noCheck();                              // revert the last wash
    m.none(12);                                       // EquipModel
    m.enc(13, {I64, I64}).check({"string"});          // series, series; transfer between two pieces
    m.none(13);                                       // EquipModel
    m.enc(14, {I64, I64, U8}).check({"string"});      // equipment series, gem series, hole; set or upgrade a gem
    m.dec(14, {U64, U8});                             // equipment series, hole; EquipModel
    m.enc(15, {I64, U8}).noCheck();                   // equipment series, hole; take a gem off
    m.dec(15, {U64, U8});                             // equipment series, hole; EquipModel
    m.enc(20, {I32, I32});                            // role id, system number; OtherRoleModel
    m.raw(20);                                        // OtherRoleModel
    m.enc(21).noCheck();                              // ask for the furnace data
    m.raw(22);                                        // ronglianmodel
    m.enc(23, {list(I8, keys({{"series", U64}}))});   // smelt
    m.raw(24);                                        // ronglianmodel
    m.raw(30);                                        // EquipModel
    m.enc(33, {I64}).noCheck();                       // series; raise quality
    m.dec(34, {U8});                                  // result; EquipModel
    m.enc(37, {I64, I64}).noCheck();                  // series, series of the piece spent; raise stage
    m.dec(38, {U8});                                  // result; EquipModel
    m.enc(39, {I64}).noCheck();                       // series; ask for refine data
    m.raw(39);                                        // jinglianmodel
    m.enc(40, {I64, U8}).noCheck();                   // series, kind; refine
    m.raw(40);                                        // jinglianmodel
    m.enc(41).noCheck();                              // no sender in the client
    m.raw(41);                                        // jinglianmodel
    m.enc(42, {I64}).noCheck();                       // series; renew guardian gear
    m.enc(43).noCheck();                              // ask for the view data
    m.raw(43);                                        // EquipZhuLingModel
    m.enc(44, {U8}).noCheck();                        // equipment type; cast
    m.raw(44);                                        // EquipZhuLingModel
    m.enc(45).noCheck();                              // ask for the hero's dragon souls
    m.raw(45);                                        // DragonSoulModel
    m.enc(46, {U8, I32}).noCheck();                   // slot, item id; activate or break through
    m.raw(46);                                        // dropped
    m.enc(47, {I32}).noCheck();                       // role id; ask for another player's dragon souls
    m.raw(47);                                        // DragonSoulModel
    m.enc(48, {I8}).noCheck();                        // no sender in the client
    m.raw(48);                                        // GodEquipModel
    m.enc(49, {I8}).noCheck();                        // slot; enchant
    m.raw(49);                                        // GodEquipModel
    m.enc(50).noCheck();                              // no sender in the client
    m.raw(50);                                        // GodEquipModel
    m.enc(51, {I8}).noCheck();                        // slot; star colour
    m.raw(51);                                        // GodEquipModel
    m.enc(52, {I32});                                 // role id; OtherRoleModel
    m.raw(52);                                        // OtherRoleModel
    m.enc(53).noCheck();                              // ask for the soul fusion data
    m.raw(53);                                        // GodEquipModel
    m.enc(54, {U8}).noCheck();                        // position of the chosen soul-fusion entry; raise soul fusion
    m.enc(55, {I32});                                 // role id; OtherRoleModel
    m.raw(55);                                        // OtherRoleModel
    m.enc(66).noCheck();                              // ask for the xuanjing data
    m.raw(66);                                        // GodEquipModel
    m.enc(67, {I8, I8, I32});                         // slot, hole, stone item id; set a xuanjing stone
}
