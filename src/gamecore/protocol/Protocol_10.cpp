// System 10: the sect (summary, members, the sect list, founding, invitations
// and applications, job posts and titles, notice, sect mail, buildings,
// donations, camp, shop and forge, the sect's scene), the sealed beast and the
// city-lord war, and the last results of two timed activities. The requests
// 106 to 124 carry no argument check.
#include "gamecore/protocol/CatalogueModule.h"

void Protocol_10(CatalogueModule& m) {
    using namespace wire;
    m.enc(1);                                   // own sect's summary
    m.raw(1);                                   // own sect's summary (sect id 0: in no sect)
    m.enc(2);                                   // member list
    m.raw(2);                                   // member list, online first
    m.enc(3, {I16, I16});                       // one page of the sect list: page, rows per page
    m.raw(3);                                   // a page of the sect list
    m.enc(4, {I16, I8, I8, STR, STR, I8});      // found: icon 0, option, currency, name, notice, camp
    m.raw(4);                                   // founding result
    m.enc(5, {I32, I32});
    m.raw(5);                                   // leadership hand-over result
    m.enc(6);                                   // leave the sect
    m.raw(6);                                   // donations left
    m.enc(7, {I32, STR});                       // invite: player id, name
    m.raw(7);                                   // an invitation received
    m.enc(8, {I32, I32, STR});                  // answer an invitation: answer, sect id, inviter
    m.raw(8);
    m.enc(9, {I32});                            // apply to a sect
    m.raw(9);                                   // application answer
    m.enc(10, {I32, I32});                      // decide on an application: decision, applicant
    m.raw(10);
    m.raw(10);                                  // decision result
    m.enc(11);                                  // application list
    m.raw(11);
    m.enc(12, {I32, I32});                      // set a job post: member, post 1..5
    m.dec(12, {I32, I8});
    m.enc(13, {I32});                           // expel a member
    m.dec(13, {U8, U8});
    m.enc(14, {I32, STR});                      // notice (0) or declaration (1), text
    m.dec(14, {STR, U8});
    m.enc(15, {STR});                           // mail to all members
    m.raw(15);
    m.enc(16, {I32});                           // upgrade a building (0 hall, 1 treasure, 2 weapon)
    m.raw(16);
    m.enc(17, {I8});                            // donate: number of donations
    m.raw(17);                                  // which sect data to ask for again
    m.enc(18);
    m.enc(18);                                  // clear the application list
    m.raw(18);
    m.enc(19);
    m.dec(19, {U32});
    m.enc(20, {list(I32, tuple({I8, I32, STR}))});  // job titles: count; post, member, title
    m.raw(20);                                  // sect name and title over an entity
    m.enc(21, {I32, I8});                       // hand leadership over (1) or cancel it (2)
    m.raw(21);                                  // own sect contribution
    m.enc(22, {list(U8, plain(I32))});
    m.dec(22, {U8, I32});
    m.enc(23, {U8});
    m.raw(23);
    m.enc(24);
    m.dec(24, {U8, I32, U32, U32, U16, U32});
    m.enc(25);
    m.raw(25);
    m.enc(26, {U8, I32});
    m.dec(26, {U16, U8});
    m.enc(27);
    m.enc(29);
    m.enc(30, {U8});
    m.raw(30);
    m.enc(31, {STR});                           // rename the sect
    m.raw(31);
    m.enc(32);                                  // camp switches made
    m.raw(32);
    m.enc(33, {I8});                            // switch the camp (1 or 2)
    m.enc(34, {I32});
    m.enc(35, {U16});
    m.enc(41);
    m.enc(43, {U8, U8, U16, U8, I32});
    m.enc(50);
    m.raw(50);
    m.enc(51, {I32, U8});
    m.dec(51, {I32, I32, I32});
    m.raw(53);                                  // expulsions left
    m.raw(61);                                  // result of leaving
    m.enc(100);                                 // the shop's stock changes
    m.raw(100);
    m.enc(101);                                 // building and box data
    m.raw(101);
    m.enc(102);                                 // exchange a box
    m.raw(102);                                 // new stock of one item
    m.enc(103);                                 // the sect shop
    m.raw(103);
    m.enc(104, {I32, I32});                     // buy: item id, count
    m.dec(104, {I32, U8, I32});
    m.enc(105, {I32});                          // forge an item
    m.raw(105);                                 // forged item id
    m.enc(106).noCheck();
    m.raw(106);
    m.enc(107, {U8}).noCheck();
    m.dec(107, {U8, U8});
    m.enc(108).noCheck();
    m.dec(108, {U8});
    m.enc(109, {I32}).noCheck();
    m.raw(109);
    m.enc(110, {I32, I32, U8}).noCheck();
    m.dec(110, {I32, I32, U8, U8, STR, STR, STR, STR});
    m.enc(111).noCheck();                       // enter the sect's scene
    m.dec(111, {U8, U8, U8});
    m.enc(112).noCheck();                       // leave the sect's scene
    m.raw(112);
    m.enc(113, {U8}).noCheck();
    m.dec(113, {I32, I32, I32, U8, I32});
    m.enc(114).noCheck();
    m.dec(114, {U8});
    m.enc(115).noCheck();
    m.raw(115);                                 // player score ranking
    m.enc(116, {U8}).noCheck();
    m.raw(116);                                 // sect score ranking
    m.enc(117, {U8}).noCheck();
    m.raw(117);                                 // sect score ranking
    m.enc(118).noCheck();
    m.raw(118);                                 // player score ranking
    m.enc(119).noCheck();                       // the sealed beast's player ranking
    m.enc(120).noCheck();
    m.enc(121).noCheck();                       // the city-lord war's personal data
    m.enc(122).noCheck();                       // the city-lord war's last result
    m.raw(122);
    m.enc(123).noCheck();                       // the sealed beast's last result
    m.raw(123);
    m.enc(124, {I8}).noCheck();                 // claim a personal score award: grade
    m.raw(124);                                 // own score and award flags
}
