// The world pass: the frame every level is drawn in, and the order of its layers.
#include "shell/game.h"

namespace game {

void notepassstart() {
    const x1scr *lev = curLevel();
    enmPassStart = lev != nullptr ? lev->enm.size() : 0;
    etcPassStart = lev != nullptr ? lev->etc.size() : 0;
    itmPassStart = lev != nullptr ? lev->itm.size() : 0;
}

// The layers, back to front: each one covers what the ones before it drew.
void drawcam() {
    // Frozen world (camp, menus, intro): nothing of the level is drawn or changed.
    if (pause) return;
    if (curLevel() == nullptr) return;
    notepassstart();

    drawfloors();        //  2 floor tiles
    drawbgi();           //  3 floor decorations
    drawbgi2();          //  4 wall decorations
    drawflowers();       //  5 flowers
    upfxground();        //  6 ground effects
    drawetcfirst();      //  7-10 stairs, rocks, switches, traps, water
    drawwalls();         // 11 walls
    drawenprojground();  // 12 enemy shots on the ground
    drawlightbulb();     // 13 light-bulb circle
    drawetcsecond();     // 14 teleporter, bear traps, landmines
    drawcrates();        // 15 crates
    drawrollo();         // 16 rolling companion
    drawflooritems();    // 17-18 floor items and their pickup
    drawchests();        // 19 chests
    drawfloorweapons();  // 20-21 floor weapons, weapon crate
    drawenemies();       // 22-23 enemies with their update and looks
    drawlightning();     // 24 lightning chain
    drawenemyshots();    // 25 enemy projectiles with their update
    drawHeroShots();     // 26 hero projectiles with their update
    drawturrets();       // 27-28 turrets and poison gas
    drawmovingblocks();  // 29 moving blocks
    upfxupper();         // 30-34 upper effects
    drawboss();          // 36 the boss
    if (!pl.gameover) {
        draworbits();    // 37-39 spin attack, ninja stars, tea cups
        drawhero();      // 40-41 revival or teleport animation, the hero
    }
    drawbatty();         // 42 bat companion
    drawchestslots();    // 43 the open chest's slots
}

}  // namespace game
