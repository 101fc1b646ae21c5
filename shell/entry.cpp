#include "shell/game.h"

int main() { return 0; }
