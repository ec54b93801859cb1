// System 151: the operational events, each family on a block of sub ids of
// its own: server-opening rank pages, login gifts, the treasure-temple draw,
// the card flip, gift packs, festival and national-day pages, mid-autumn,
// lantern, group-buy, treasury, offers, exchange, gold return, the mystery
// store, red envelopes, fireworks, rankings and the winter-contest draw. The
// sub ids without a user in the client stay in the table as their owners
// send and read them. Only 46, 47, 96 and 107 carry the argument check; every
// reply but 24 and 30 is passed on unread.
#include "gamecore/protocol/CatalogueModule.h"

namespace {

// Sub ids 1 to 93: server-opening ranks, login gifts, the treasure temple,
// the card flip, the god-equipment gift pack, the festival collection notice
// and the critical day.
void openingAndDraws(CatalogueModule& m) {
    using namespace wire;
    m.raw(1);
    m.raw(3);
    m.raw(4);
    m.enc(5, {U8}).noCheck();  // OpenServerActivityModel: claim an advancement-return award
    m.enc(6).noCheck();        // advancement-return claim states
    m.raw(6);
    m.enc(7, {U8}).noCheck();  // claim a tower-ranking award
    m.enc(8).noCheck();        // tower-ranking award states
    m.raw(8);
    m.enc(11).noCheck();
    m.raw(11);
    m.enc(20).noCheck();
    m.raw(20);
    m.enc(21, {U8}).noCheck();
    m.raw(21);
    m.enc(22).noCheck();
    m.raw(22);
    m.enc(23).noCheck();
    m.raw(23);
    m.enc(24).noCheck();
    m.dec(24, {U8});
    m.enc(25).noCheck();
    m.raw(25);
    m.enc(26, {U8}).noCheck();
    m.enc(27).noCheck();
    m.dec(30, {U8});
    m.enc(35).noCheck();  // LoginyouliModel: the login gifts' shown items
    m.raw(35);
    m.enc(36, {U8}).noCheck();  // claim the gift of a login day
    m.raw(36);
    m.enc(45).noCheck();  // fabaoMagicmodel: draw window data
    m.raw(45);
    m.enc(46, {U8, U8});  // draw: times, whether a voucher is held
    m.raw(46);
    m.enc(47, {U8});      // claim a reward: index
    m.enc(48).noCheck();  // claim the treasure
    m.enc(49).noCheck();  // OpenServerActivityModel: collection-ranking award tiers
    m.raw(49);
    m.enc(50).noCheck();  // top-ten-sect award tiers
    m.raw(50);
    m.enc(51).noCheck();  // level-ranking award tiers
    m.raw(51);
    m.enc(52).noCheck();  // fight-power-ranking award tiers
    m.raw(52);
    m.enc(53).noCheck();
    m.raw(53);
    m.enc(55).noCheck();
    m.raw(55);
    m.enc(56, {U8}).noCheck();
    m.enc(60).noCheck();
    m.raw(60);
    m.enc(61, {U8}).noCheck();
    m.enc(64).noCheck();
    m.raw(64);
    m.enc(65).noCheck();  // equipment-ranking page data
    m.raw(65);
    m.enc(66).noCheck();
    m.raw(66);
    m.enc(67, {I8}).noCheck();
    m.raw(67);
    m.enc(68).noCheck();
    m.raw(68);
    m.enc(69, {I8}).noCheck();
    m.raw(69);
    m.enc(70, {I8}).noCheck();
    m.raw(70);
    m.enc(75).noCheck();  // LimitFanFanModel: card-flip window data
    m.raw(75);
    m.enc(76, {I8}).noCheck();  // turn over a card: index
    m.raw(76);
    m.enc(77).noCheck();  // shuffle the cards
    m.raw(77);            // free count and rewards
    m.enc(78).noCheck();  // all rewards of this deal
    m.enc(79).noCheck();
    m.enc(80).noCheck();
    m.raw(80);
    m.enc(81, {I32, U8}).noCheck();
    m.enc(82).noCheck();
    m.enc(83).noCheck();
    m.raw(83);
    m.enc(84, {I32, U8}).noCheck();
    m.enc(85).noCheck();  // GodBigGiftModel: buy the god-equipment gift pack
    m.enc(86).noCheck();  // whether the pack was bought
    m.raw(86);
    m.enc(88).noCheck();
    m.raw(88);
    m.enc(89).noCheck();
    m.raw(89);
    m.enc(90, {U8}).noCheck();
    m.raw(90);
    m.enc(91).noCheck();
    m.raw(91);
    m.raw(92);            // FestivalYueTuCaiBingModel: the collection event is about to start
    m.enc(93).noCheck();  // CriticalDayModel: today's critical advancement kind
    m.raw(93);
}

// Sub ids 95 to 163: the egg smash, the spending red bag, mid-autumn, the
// lucky number, the dungeon feast, lanterns, the group buy, the treasury,
// the soul-blade and spirit-shield offers, the exchange pavilion, the gold
// return and the limited mystery store.
void festivalsAndOffers(CatalogueModule& m) {
    using namespace wire;
    m.enc(95).noCheck();  // GuoQingZaDanModel: smash page data
    m.raw(95);
    m.enc(96, {U8});  // smash a slot: index
    m.raw(96);
    m.enc(97, {U8}).noCheck();  // collect the reward of the smashed slot
    m.enc(98).noCheck();        // all-server smash records
    m.raw(98);
    m.enc(99).noCheck();
    m.raw(100);            // one new all-server record, pushed
    m.enc(101).noCheck();  // smash all remaining slots
    m.enc(106).noCheck();  // GuoQingFeedbackModel: spending red-bag data
    m.raw(106);
    m.enc(107, {U8});      // claim a red bag: index
    m.enc(108).noCheck();  // MidautumnActModel: full-moon data
    m.raw(108);
    m.enc(109).noCheck();                // claim the marriage welfare
    m.enc(110).noCheck();                // buy the big gift pack
    m.enc(111).ignoresArgs().noCheck();  // FestivalLuckyModel: panel data; answered by 112
    m.raw(112);
    m.enc(113).ignoresArgs().noCheck();  // today's lucky number; answered by 114
    m.raw(114);
    m.enc(115).ignoresArgs().noCheck();  // claim the lucky-number reward
    m.enc(116).noCheck();                // FestivalFeastmodel: dungeon-feast data
    m.raw(116);
    m.enc(120).noCheck();  // MidautumnActModel: happy mid-autumn player data
    m.raw(120);
    m.enc(121).noCheck();  // happy mid-autumn award data
    m.raw(121);
    m.enc(122, {U8}).noCheck();  // claim a progress award
    m.enc(123, {U8}).noCheck();  // claim a score award
    m.enc(124).noCheck();        // DengLongModel: lantern window data
    m.raw(124);
    m.enc(125, {U8}).noCheck();  // hang lanterns: 1 or 2
    m.raw(125);
    m.enc(126, {U8}).noCheck();  // exchange a reward: index
    m.raw(126);
    m.enc(127).ignoresArgs().noCheck();  // DayGrouponModel: goods with their buyer counts
    m.raw(127);
    m.enc(128, {I32}).noCheck();  // buy goods: index
    m.raw(128);
    m.enc(129).noCheck();
    m.raw(129);
    m.enc(130, {U8, I32}).noCheck();
    m.enc(131, {U8}).noCheck();  // LimitmachineModel: a treasury page's data
    m.raw(131);
    m.enc(132).noCheck();  // all-server records
    m.raw(132);
    m.enc(133).noCheck();  // draw
    m.raw(133);
    m.enc(134).noCheck();  // huiRenTeHuiModel: soul-blade offer data
    m.raw(134);
    m.enc(135).noCheck();        // buy the soul-blade activation gift
    m.enc(136).noCheck();        // buy the soul-blade advancement gift
    m.enc(137, {U8}).noCheck();  // claim a soul-blade advancement reward
    m.enc(138, {U8}).noCheck();  // claim a soul-blade consumption reward
    m.enc(140).noCheck();
    m.raw(140);
    m.enc(141, {I8}).noCheck();
    m.raw(141);
    m.enc(142).noCheck();
    m.raw(142);
    m.enc(144).noCheck();  // juBaoGeModel: exchange rows
    m.raw(144);
    m.enc(145).noCheck();  // remaining exchange counts
    m.raw(145);
    m.enc(146, {I32}).noCheck();  // exchange a row: index
    m.enc(147).noCheck();         // huiRenTeHuiModel: spirit-shield offer data
    m.raw(147);
    m.enc(148).noCheck();        // buy the spirit-shield activation gift
    m.enc(149).noCheck();        // buy the spirit-shield advancement gift
    m.enc(150, {U8}).noCheck();  // claim a spirit-shield advancement reward
    m.enc(151, {U8}).noCheck();  // claim a spirit-shield consumption reward
    m.enc(152).noCheck();        // claim the spirit-shield final reward
    m.enc(153).noCheck();        // claim the soul-blade final reward
    m.enc(154).noCheck();
    m.raw(154);
    m.enc(155, {U8}).noCheck();
    m.enc(156, {U8}).noCheck();
    m.enc(157).noCheck();
    m.raw(157);
    m.enc(158).noCheck();  // caiShenJuBaoModel: gold-return data
    m.raw(158);
    m.enc(159, {I32}).noCheck();  // claim the return of a day
    m.enc(160).noCheck();         // MysteryLimitBuyModel: store data
    m.raw(160);
    m.enc(161, {U8}).noCheck();  // refresh the goods: 1 free, 2 paid
    m.enc(162, {U8}).noCheck();  // buy goods: index
    m.enc(163).noCheck();        // reward preview
    m.raw(163);
    // The soul-blade offer's data request is written a second time, alike; the
    // later row is the one in effect.
    m.enc(134).noCheck();
}

// Sub ids 179 to 253: recharge gifts, advancement, child and rune offers,
// festival red envelopes, fireworks and avatar exchange, the flower and charm
// rankings, the winter-contest draw and the selected-express gift packs.
void seasonsAndRankings(CatalogueModule& m) {
    using namespace wire;
    m.enc(179).noCheck();
    m.enc(180).noCheck();
    m.raw(180);
    m.enc(181).noCheck();
    m.raw(181);
    m.enc(182, {U8}).noCheck();
    m.raw(182);
    m.enc(183, {U8}).noCheck();
    m.enc(184).noCheck();  // chongZhiHLModel: recharge-gift tiers
    m.raw(184);
    m.enc(185).noCheck();
    m.raw(185);
    m.enc(186, {U8, U8}).noCheck();
    m.raw(186);
    m.enc(187).noCheck();
    m.raw(187);
    m.enc(188).noCheck();
    m.raw(188);
    m.enc(189).noCheck();
    m.enc(190, {U8}).noCheck();
    m.enc(191).noCheck();
    m.raw(191);
    m.enc(192).noCheck();
    m.raw(192);
    m.enc(193, {U8}).noCheck();
    m.enc(194, {U8, U8}).noCheck();
    m.raw(194);
    m.enc(195).noCheck();
    m.raw(195);
    m.enc(196, {U8}).noCheck();
    m.raw(196);
    m.enc(197).noCheck();
    m.raw(197);
    m.raw(198);
    m.enc(199).noCheck();
    m.raw(199);
    m.enc(200).noCheck();
    m.raw(200);
    m.enc(201).noCheck();
    m.raw(201);
    m.enc(202, {U8}).noCheck();
    m.enc(203).noCheck();
    m.raw(203);
    m.enc(204, {U8}).noCheck();
    m.enc(205).noCheck();
    m.raw(205);
    m.enc(206, {U8}).noCheck();
    m.enc(207).noCheck();
    m.raw(207);
    m.enc(208).noCheck();
    m.enc(209).noCheck();
    m.raw(209);
    m.enc(210, {U8}).noCheck();
    m.enc(211).noCheck();
    m.raw(211);
    m.enc(212, {U8}).noCheck();
    m.enc(213).noCheck();
    m.raw(213);
    m.enc(214).noCheck();  // JinJieTeHuiModel: offer data per advancement kind
    m.raw(214);
    m.enc(215, {U8}).noCheck();  // buy the offer of an advancement kind
    m.raw(215);
    m.enc(216, {U8}).noCheck();  // award lists of an advancement kind
    m.raw(216);
    m.enc(219).noCheck();  // ZiNvTeHuiModel: child-offer data
    m.raw(219);
    m.enc(220).noCheck();        // buy the child gift
    m.enc(221, {U8}).noCheck();  // claim an advancement gift
    m.enc(222, {U8}).noCheck();  // claim a consumption gift
    m.enc(223).noCheck();        // all award lists
    m.raw(223);
    m.enc(224).noCheck();  // ShenWenHuiModel: rune-offer data, the same five messages
    m.raw(224);
    m.enc(225).noCheck();
    m.enc(226, {U8}).noCheck();
    m.enc(227, {U8}).noCheck();
    m.enc(228).noCheck();
    m.raw(228);
    m.enc(229).noCheck();  // FestivalFallRedEnvelopeModel: own red-envelope state
    m.raw(229);
    m.enc(230).noCheck();  // the red-envelope wall
    m.raw(230);
    m.enc(231, {U8}).noCheck();   // hand out an envelope of a tier
    m.raw(231);                   // the envelope rain
    m.enc(232, {I32}).noCheck();  // refresh one envelope of the wall: id
    m.raw(232);
    m.enc(233, {I32}).noCheck();  // grab an envelope: id
    m.raw(233);
    m.enc(234, {U8, STR, U8}).noCheck();  // FestivalDaJiYanHuaModel: fireworks kind, wish text, auto-buy
    m.enc(235).noCheck();                 // the wish wall
    m.raw(235);
    m.enc(236).ignoresArgs().noCheck();  // claim the fireworks gift
    m.enc(237).noCheck();
    m.raw(237);            // gifts left
    m.enc(238).noCheck();  // fireworks configuration
    m.raw(238);
    m.raw(239);            // play the fireworks effect, pushed
    m.enc(240).noCheck();  // FestivalHeadIconExchangeModel: view data
    m.raw(240);
    m.enc(241).noCheck();  // claim the avatar
    m.enc(242).noCheck();  // the envelopes' dynamic configuration
    m.raw(242);
    m.raw(243);  // new fireworks data, pushed
    m.enc(244).noCheck();
    m.raw(244);
    m.enc(245, {I8}).noCheck();  // FlowerModel: window data of a ranking
    m.raw(245);
    m.enc(246, {I8, I8}).noCheck();  // the rank list of a ranking: id, count
    m.raw(246);
    m.enc(247, {I8}).noCheck();  // give a like in a ranking
    m.raw(247);
    m.enc(248).noCheck();  // QiuwangzhengbaModel: own rank, score and next free draw
    m.raw(248);
    m.enc(249).noCheck();  // all ranks
    m.raw(249);
    m.enc(250, {I8}).noCheck();  // draw: 1 free, 2 ten, 3 fifty
    m.raw(250);
    m.raw(251);                  // the first-place list
    m.enc(252, {I8}).noCheck();  // JingxuansudiModel: buy a gift pack
    m.enc(253).noCheck();        // the gift packs
    m.raw(253);
}

}  // namespace

void Protocol_151(CatalogueModule& m) {
    openingAndDraws(m);
    festivalsAndOffers(m);
    seasonsAndRankings(m);
}
