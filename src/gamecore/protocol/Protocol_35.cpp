// System 35: the experience wheel. Only request 3 carries the argument check.
#include "gamecore/protocol/CatalogueModule.h"

void Protocol_35(CatalogueModule& m) {
    using namespace wire;
    m.enc(1).noCheck();                        // the wheel's data
    m.dec(1, {U16, I32, U16, U8});             // level, time gathered, tower floors, claims made
    m.enc(2).noCheck();                        // activate or raise
    m.dec(2, {U16});                           // level
    m.enc(3, {I32});                           // change the look
    m.dec(3, {U32});                           // look id
    m.enc(4).noCheck().log("发送请求35,4");    // claim the experience
    m.dec(4, {U8, I32});                       // claims made, time gathered
    m.dec(5, {U16});                           // tower floors passed
    m.drop(6, {U16});                          // sets the red dot; the value is not handed on
}
