// System 26: role information, rankings and the small systems that share the
// family (server time, activities, server lines, head title and realm, six-paths
// boss, offline auto-fight, bagua maze, swallowing, role heads, chat bubbles,
// icon frames, camp ranks, hidden weapon, lingbao, decorations, holy spirit, god
// spell, chaos cards, infinite gloves, first-wash flag).
#include "gamecore/protocol/CatalogueModule.h"

void Protocol_26(CatalogueModule& m) {
    using namespace wire;
    m.enc(1, {U32, STR});
    m.raw(1);
    m.enc(2);
    m.none(2);
    m.none(3);
    m.enc(4, {STR});
    m.none(4);
    m.enc(5);
    m.none(5);
    m.raw(6);
    m.raw(7);
    m.dec(8, {U32, U32, U32, U32});  // server time, (unused), server-open day, (unused)
    m.dec(9, {I32});
    m.raw(10);
    m.dec(11, {U32});
    m.enc(12);
    m.dec(12, {I32});
    m.raw(13);
    m.dec(14, {I64});
    m.enc(15, {I32});
    m.raw(15);
    m.dec(16, {U64, I8, I32, STR});
    m.dec(17, {U64});
    m.dec(18, {U16, I32});
    m.dec(19, {U16, I32});
    m.enc(20, {STR, STR});
    m.dec(20, {U8});
    m.enc(21, {I32, I32, I32});
    m.raw(21);
    m.enc(22, {I32, I32, I32});
    m.raw(22);
    m.enc(23);
    m.raw(23);
    m.enc(24, {I64, I32, I32, I32});  // stop collecting: target handle, x, y, facing
    // Collect state: collector's handle, x, y, state (0 refused, 1 started, 2 finished), time, monster id.
    m.dec(24, {U64, U16, U16, I32, I32, U16});
    m.enc(25);
    m.dec(25, {I32, I32});
    m.enc(26);
    m.raw(26);
    m.enc(27, {I32});
    m.none(27);
    m.raw(28);
    m.raw(29);
    m.enc(30, {I32}).noCheck();  // asks for the kill count: hero's role id
    m.dec(30, {I32});            // kill count
    m.dec(31, {I32, I32});
    m.dec(32, {I32});
    m.enc(33);  // leave the dungeon
    m.none(34);
    m.enc(35);
    m.raw(35);
    m.enc(36);                         // activity states (answered by 36 and 60)
    m.raw(36).log("服务器响应26,36");  // activity states
    m.enc(37, {I32});
    m.dec(37, {I32, STR});
    m.enc(38, {U16});
    m.dec(38, {U16, U16, U16});
    m.enc(39, {I32});
    m.none(39);
    m.raw(40);
    m.dec(41, {U32, STR});
    m.none(42);
    m.enc(43, {I32, I32, I32});
    m.dec(43, {I32});
    m.dec(44, {U16, I32});
    m.dec(45, {I32});
    m.dec(46, {I32});
    m.dec(47, {U8, U32, STR, U16});
    m.dec(55, {U8, U8});                       // line changed: current line, number of lines
    m.enc(56, {I32, U8, I16, I16}).noCheck();  // change line: scene id, line index, x, y; its check covers no argument
    m.raw(60);                                 // activity states
    m.enc(94);
    m.raw(94);
    m.enc(95);
    m.raw(95);
    m.enc(96, {U8}).noCheck();  // its check covers no argument
    m.raw(96);
    m.enc(98, {U8, U16, U8}).noCheck();  // ranking list page: rank type, page, page flag
    m.raw(98);                           // ranking list page
    m.enc(99, {U8}).noCheck();           // own rank: rank type
    m.dec(99, {I32, I32});               // own rank and its value
    m.enc(100, {U8, I32}).noCheck();     // looks of a ranked player: rank type, role id
    m.dec(100, {U8, I32, I32, I32});     // looks of a ranked player: rank type, model id, wing id, weapon id
    m.enc(101, {U8}).noCheck();          // looks of the top three: rank type
    m.raw(101);                          // looks of the top three
    m.dec(102, {U8, I32});               // looks of an advancement rank: advancement type, model id
    m.dec(103, {I32});                   // no action: model id
    m.enc(105);                          // raise the head title
    m.dec(105, {I64, I16});              // head title raised: entity handle, head-title level
    m.enc(106);                          // raise the realm
    m.dec(106, {I64, I16}).log("服务器响应26.106");  // realm raised: entity handle, realm level
    m.enc(107);                                      // realm conditions
    m.raw(107).log("服务器响应26.107");              // realm conditions
    m.dec(108, {I8, I32});                           // realm condition changed: condition type, condition value
    m.enc(109).noCheck();                            // six-paths boss states
    m.raw(109);                                      // six-paths boss states
    m.enc(110, {U8}).noCheck();                      // enter a six-paths dungeon: dungeon index
    m.raw(110);                                      // damage ranking
    m.enc(111).noCheck();                            // activity progress
    m.raw(111);                                      // activity progress
    m.dec(112, {U16, U16});                          // activity progress changed: activity id, completion count
    m.enc(113, {I32}).noCheck();                     // take an activity reward: reward id
    m.dec(113, {U8});                                // activity reward taken: reward id taken
    m.none(114);                                     // activity target red dot
    m.enc(115).noCheck();
    m.raw(115);                                // activity dungeon counts
    m.enc(116, {I32, list(I32, plain(U32))});  // another player's team and sect: role id, property ids (48, 47)
    m.raw(116);                                // another player's team and sect
    m.raw(117);                                // no action
    m.enc(118, {U8}).noCheck();                // offline auto-fight on (1) or off (0)
    m.enc(119).noCheck();                      // offline auto-fight time left
    m.dec(119, {I32, U8});                     // offline auto-fight: time left, enabled flag
    m.raw(120);                                // offline auto-fight result
    m.raw(122);                                // maze targets
    m.raw(123);                                // maze and boss times
    m.enc(124, {U8}).noCheck();                // take a maze reward: reward index
    m.raw(125);                                // boss time
    m.enc(126, {U8, I64}).noCheck();           // swallow an item: item type, item series
    m.raw(126);                                // swallow result
    m.enc(127).noCheck();                      // boss drop records
    m.raw(127);                                // boss drop records
    m.enc(128, {I32}).noCheck();               // change the role head: head id
    m.enc(129).noCheck();                      // activated role heads
    m.raw(129);                                // activated role heads
    m.enc(130, {I32}).noCheck();               // activate a role head: head id
    m.enc(131, {STR}).noCheck();               // rename the role: new role name
    m.enc(132).noCheck();                      // rename data
    m.raw(132);                                // rename data
    m.enc(133).noCheck();                      // rise in camp post
    m.enc(134, {I8}).noCheck();                // camp rank list: camp id
    m.raw(134);                                // camp rank list
    m.enc(135, {I8}).noCheck();                // rank list of one camp: camp id
    m.raw(135);                                // rank list of one camp
    m.enc(136).noCheck();                      // chat bubble list
    m.raw(136);                                // chat bubble list
    m.enc(137, {I32}).noCheck();               // change the chat bubble: bubble id
    m.enc(138, {I32}).noCheck();               // activate a chat bubble: bubble id
    m.raw(138);                                // chat bubble activated
    m.enc(139).noCheck();                      // icon frame list
    m.raw(139);                                // icon frame list
    m.enc(140, {I32}).noCheck();               // change the icon frame: icon frame id
    m.enc(141, {I32}).noCheck();               // activate an icon frame: icon frame id
    m.raw(141);                                // icon frame activated
    m.enc(142).noCheck();                      // hidden weapon data
    m.raw(142);                                // hidden weapon data
    m.enc(143).noCheck();                      // train the hidden weapon
    m.raw(143);                                // training result
    m.enc(144).noCheck();                      // lingbao data
    m.raw(144);                                // lingbao data
    m.enc(145, {I16}).noCheck();               // train a lingbao: lingbao id
    m.raw(145);                                // training result
    m.enc(146, {U8}).noCheck();                // decoration star data: decoration type
    m.raw(146);                                // decoration star data
    m.enc(147, {U8}).noCheck();                // decoration star-up: decoration type
    m.raw(147);                                // star-up result
    // Resolve decorations: the count, then the series and count of each item.
    m.enc(148, {list(U8, keys({{"series", U64}, {"count", U16}}))}).noCheck();
    m.raw(148);                           // resolve done
    m.enc(149).noCheck();                 // holy spirit data
    m.raw(149);                           // holy spirit data
    m.enc(150, {U8}).noCheck();           // train a holy spirit: holy spirit index
    m.raw(150);                           // training result
    m.enc(151).noCheck();                 // god spell data
    m.raw(151);                           // star count
    m.enc(152).noCheck();                 // train the god spell
    m.raw(152);                           // star count after training
    m.enc(153).noCheck();                 // owned chaos cards
    m.raw(153);                           // owned chaos cards
    m.enc(154, {I16}).noCheck();          // card star-up: card id
    m.raw(154);                           // card star-up result
    m.enc(155).noCheck();                 // cards on the equipment
    m.raw(155);                           // cards on the equipment
    m.enc(156, {U8, I16, U8}).noCheck();  // put a card on the equipment: equipment slot, card id, card position
    m.raw(156);                           // card put on
    m.enc(157).noCheck();                 // glove data
    m.raw(157);                           // glove data
    m.enc(158, {U8}).noCheck();           // inlay a glove slot: slot index
    m.raw(158);                           // glove slot inlaid
    m.enc(159, {U8}).noCheck();           // glove slot star-up: slot index
    m.raw(159);                           // glove slot star-up result
    m.enc(160).noCheck();                 // activate the gloves
    m.raw(160);                           // gloves activated
    m.enc(161).noCheck();                 // god-demon body window data
    m.enc(200, {U8}).noCheck();           // first-time flag: system id
    m.dec(200, {U8, U8});                 // first-time flag: system id, flag
}
