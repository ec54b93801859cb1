// System 5: the hero's skills: the skill list, skill use (plain and with a
// move of the hero), upgrades, slots and reset; hits, warnings and joint skills.
#include "gamecore/protocol/CatalogueModule.h"

void Protocol_5(CatalogueModule& m) {
    using namespace wire;
    m.enc(1);                            // skill list request (also when the hero is created)
    m.raw(1);                            // the hero's skill list
    m.enc(2, {U16, I64, U16, U16, U8});  // use a skill: skill id, target handle, x, y, direction
    m.dec(2, {U16, U16});                // handled as an upgrade answer: skill id, level
    m.enc(3, {U16});                     // upgrade a skill: skill id
    m.dec(3, {U16, U8});                 // upgrade answer: skill id, level
    m.dec(4, {U64, U16, U16});
    m.enc(5, {list(U8, records())});  // records of the caller's own layout
    m.dec(5, {U16, I32});
    m.dec(5, {U16, U8});              // defined twice: this later entry is in effect
    m.enc(6, {list(U8, records({I16, I32}))});  // put skills into slots: records of int16 skill id, int32 slot
    m.raw(6);                         // slot answer
    m.dec(7, {U64, I32});
    m.dec(8, {U64, I32});
    m.enc(9, {list(U8, records())});  // records of the caller's own layout
    m.raw(9);
    m.raw(10);         // a hit on an entity
    m.dec(11, {U16});  // a skill is forgotten: skill id
    m.dec(12, {U16, U8, I32});
    m.dec(13, {U64, I64});
    m.dec(14, {I32, I32});
    m.enc(24);  // reset the skills
    m.enc(25, {U16, I64, U16, U16, U8, U16,
               U16});  // use a skill that moves the hero: skill id, target handle, x, y, direction, move x, move y
    m.raw(26);         // warning of a coming skill
    m.raw(27);         // a joint skill is ready
}
