/*
 * The program's entry point, which hands control to the game's own main.
 */
#include "shell/game.h"

int main() { return game::main(); }
