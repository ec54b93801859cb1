// The page classes of the equipment window, registered under the class
// names its tab rows give.
#pragma once

// Registers every page class (a later registration of a name replaces it).
void registerEquipPages();
