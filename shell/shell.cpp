// Module-level state of the game shell.
#include "shell/game.h"

namespace game {

std::int64_t frames = 0;
// Zero until a frame has been timed, so early steps use the speed alone: checkplayermove steps by
// delta + pl.spd.
float delta = 0;

std::int64_t scrW = 0, scrH = 0;
std::int32_t scrW32 = 0, scrH32 = 0;
float scrWF32 = 0, scrHF32 = 0;
Vector2 cnt{};
bool xxl = false, xl = false, lrg = false, med = false;

Camera2D cam2{};
Camera2D camStrucs{};
Camera2D camInven{};
Camera2D camMap{};
Camera2D camBase{};
Camera2D camBoss{};
Camera2D camEnd{};

Rectangle optionsRec{};
Rectangle storeRec{};
RenderTexture2D renderTarget{};
Texture2D imgs{};
Texture2D endimg{};
Texture2D helpimg{};
Texture2D controlsimg{};

bool pause = false;

std::int32_t levT = 0;
std::int32_t levSecs = 0;
std::int32_t levMins = 0;
// Starts at the top of its 0.1..0.7 range, with fadeblink false, so it does not rise first.
float fadeblinkF = 0.7f;
bool fadeblink = false;
// Likewise starts at the top of its 0.5..1.0 range, with fadeblink2 false.
float fadeblinkF2 = 1.0f;
bool fadeblink2 = false;
Rectangle screenBordRec{};
Rectangle drawRec{};

bool inpL = false;
bool inpR = false;
bool mouseoff = false;
Vector2 mouseoffpos{};
Vector2 gameCursor{};
Vector2 cursorV2{};
Vector2 cursorV2cam{};
Vector2 cursorV2Base{};
Vector2 cursorV2camInven{};
Vector2 cursorV2Strucs{};
bool controllerINITIAL = false;
std::int32_t disconnectT = 0;

std::vector<xmsg> msg;
// Zero at start, so the first repeatable message need not wait.
std::int32_t msgT = 0;

}  // namespace game
