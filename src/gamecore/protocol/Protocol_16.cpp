// System 16: player teams. Every message to the client is passed on unread;
// no request carries the argument check.
#include "gamecore/protocol/CatalogueModule.h"

void Protocol_16(CatalogueModule& m) {
    using namespace wire;
    m.enc(1, {list(I16, tuple({I32, I32}))}).noCheck();  // invite: count; player id, platform id
    m.raw(1);
    m.enc(2).noCheck();  // leave the team
    m.raw(2);
    m.enc(3, {list(U8, tuple({I32, I32}))}).noCheck();  // apply to a team: count; player id, platform id
    m.raw(3);
    m.enc(4, {I32}).noCheck();  // make a member the leader
    m.raw(4);
    m.enc(5, {I32}).noCheck();  // expel a member
    m.raw(7);
    m.enc(9).noCheck();  // disband
    m.raw(9);
    // The leader's replies: count; player id, platform id, reply.
    m.enc(10, {list(U8, tuple({I32, I32, U8}))}).noCheck();
    m.raw(10);
    m.enc(11, {I32, I32, U8}).noCheck();  // answer an invitation: inviter, platform, auto-agree
    m.raw(11);
    m.enc(12, {U8}).noCheck();  // own position or scene change: map-open flag
    m.raw(12);
    m.enc(13, {U8}).noCheck();  // ready flag
    m.raw(13);
    m.enc(15, {I32}).noCheck();  // another team's members: team id
    m.raw(15);
    m.enc(16, {I32, I8}).noCheck();  // a team for a dungeon: dungeon id, difficulty
    m.enc(17, {U8}).noCheck();       // players without a team: kind
    m.raw(17);
    m.enc(18, {I16}).noCheck();  // the teams of a dungeon: dungeon id
    m.raw(18);
    m.enc(19, {I8}).noCheck();  // team setting: auto-accept
    m.raw(19);
    m.enc(20).noCheck();  // apply to create a team
    m.raw(20);
    m.enc(21).noCheck();  // nearby teams
    m.raw(21);
    m.enc(22, {I32}).noCheck();  // follow a teammate
    m.raw(22);
    m.enc(23, {I32}).noCheck();  // teleport to a teammate
    m.raw(23);
}
