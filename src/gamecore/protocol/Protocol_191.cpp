// System 191: a seasonal family. Only the new-year beast (SnowmanActivityModel)
// uses it: it sends 70, 72 and 73 and reads 70 to 72. The other sub ids belong
// to features outside the client and stay as their owners type them. Every
// reply is passed on unread; no argument check.
#include "gamecore/protocol/CatalogueModule.h"

void Protocol_191(CatalogueModule& m) {
    using namespace wire;
    m.enc(1, {I8}).noCheck();
    m.enc(2).noCheck();
    m.raw(2);
    m.enc(3).noCheck();
    m.raw(3);
    m.raw(4);
    m.enc(5).noCheck();
    m.raw(5);
    m.enc(6, {list(I32, plain(U64))}).noCheck();  // count, then each element's series
    m.raw(7);
    m.raw(8);
    m.raw(9);
    m.enc(10).noCheck();
    m.raw(10);
    m.enc(11, {I8}).noCheck();
    m.enc(12).noCheck();
    m.raw(12);
    m.enc(13, {I8, I8}).noCheck();
    m.enc(14).noCheck();
    m.raw(14);
    m.enc(15, {I8, I32}).noCheck();
    m.raw(15);
    m.enc(16).noCheck();
    m.raw(16);
    m.enc(17).noCheck();
    m.raw(17);
    m.enc(18, {I8}).noCheck();
    m.enc(19).noCheck();
    m.raw(19);
    m.enc(20, {I8}).noCheck();
    m.enc(21, {I8, I8}).noCheck();
    m.enc(22, {I16}).noCheck();
    m.raw(22);
    m.enc(23, {I16, I16}).noCheck();
    m.raw(23);
    m.enc(24).noCheck();
    m.raw(24);
    m.enc(25, {U32}).noCheck();
    m.enc(26).noCheck();
    m.raw(26);
    m.enc(27, {U16}).noCheck();
    m.raw(27);
    m.enc(28).noCheck();
    m.raw(28);
    m.enc(29, {I8}).noCheck();
    m.enc(30).noCheck();
    m.raw(30);
    m.enc(31, {I8}).noCheck();
    m.raw(31);
    m.enc(32, {I8}).noCheck();
    m.raw(32);
    m.enc(33).noCheck();
    m.raw(33);
    m.enc(34).noCheck();
    m.raw(34);
    m.enc(35).noCheck();
    m.raw(35);
    m.enc(36, {I8}).noCheck();
    m.enc(37).noCheck();
    m.raw(37);
    m.enc(38).noCheck();
    m.raw(38);
    m.enc(39).noCheck();
    m.raw(39);
    m.enc(40, {I8}).noCheck();
    m.raw(40);
    m.enc(41).noCheck();
    m.raw(41);
    m.enc(42, {I8}).noCheck();
    m.raw(42);
    m.enc(43, {I8}).noCheck();
    m.raw(43);
    m.enc(44).noCheck();
    m.raw(44);
    m.enc(45).noCheck();
    m.raw(45);
    m.enc(46, {I8, I32}).noCheck();
    m.enc(47).noCheck();
    m.raw(47);
    m.enc(48, {I8}).noCheck();
    m.raw(48);
    m.enc(49, {I8}).noCheck();
    m.raw(49);
    m.enc(50, {I8, I8}).noCheck();
    m.raw(50);
    m.enc(51, {I8, I8, I8}).noCheck();
    m.raw(51);
    m.enc(52).noCheck();
    m.raw(52);
    m.enc(53, {I8}).noCheck();
    m.raw(53);
    m.enc(54).noCheck();
    m.raw(54);
    m.enc(55, {I8}).noCheck();
    m.raw(55);
    m.enc(56).noCheck();
    m.raw(56);
    m.enc(57).noCheck();
    m.enc(58).noCheck();
    m.enc(59).noCheck();
    m.raw(59);
    m.enc(60).noCheck();
    m.raw(60);
    m.enc(61, {U8}).noCheck();
    m.raw(61);
    m.raw(62);
    m.enc(63).noCheck();
    m.raw(63);
    m.enc(64, {I8, I8}).noCheck();
    m.raw(64);
    m.enc(65).noCheck();
    m.enc(66, {I8}).noCheck();
    m.raw(66);
    m.enc(67, {I8, I8}).noCheck();
    m.raw(67);
    m.enc(68, {I8, I8}).noCheck();
    m.raw(68);
    m.enc(69, {I8}).noCheck();
    m.raw(69);
    m.enc(70).noCheck();  // the beast's window data
    m.raw(70);            // rank reward tiers, the server's total, the round and the hero's contribution
    m.raw(71);            // the damage list of the boss fight
    m.enc(72).noCheck();  // the contribution ranking
    m.raw(72);
    m.enc(73, {U8}).noCheck();  // offer a gift item: its position in the event's list, from 1
    m.enc(74).noCheck();
    m.raw(74);
    m.enc(75).noCheck();
    m.enc(76).noCheck();
}
