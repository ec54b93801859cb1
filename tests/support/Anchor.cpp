// Defines a single global integer, initialised to zero, and nothing else.
int rpg_test_support_anchor = 0;
