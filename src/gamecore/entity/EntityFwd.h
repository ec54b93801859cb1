// The entity classes by name only, for headers that pass entities around
// without touching them. Include the class's own header where its members are
// used.
#pragma once

class Entity;
class Actor;
class Monster;
class DisplayMonster;
class NPC;
class Collectable;
class DropItem;
class Avatar;
class PlayerAvatar;
class PlayerMirror;
class ShowAvatar;
class Pet;
class PlayerPet;
class Child;
class PlayerChild;
