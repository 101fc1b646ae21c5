#include "platform/rl.h"
