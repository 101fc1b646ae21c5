// The pictures half of the data generator: the sprite atlas and everything drawn for it.
#pragma once

#include <string>
#include <vector>

#include "tools/makedata/paint.h"

namespace makedata {

// The painted atlas, with every picture also kept on its own for the contact sheet.
struct Atlas {
    Canvas img;                                  // 2400 x 3800
    std::vector<Canvas> etc;                     // by etc index; empty where never drawn
    std::vector<std::vector<Canvas>> anm;        // cells by strip index
    std::vector<std::vector<Canvas>> hero;       // the hero's nine strips
    std::vector<Canvas> hit, rocks, flowers, floorTiles, wallTiles, splats, floorDecos, wallDecos;
};

Atlas paintAtlas();
bool writeContactSheet(const std::string& path, const Atlas& a);
bool writeBossSheets(const std::string& root);
bool writePictures(const std::string& root);  // end, help, controls, intro frames
// Everything under root/img; true when every file was written.
bool makePictures(const std::string& root);

}  // namespace makedata
