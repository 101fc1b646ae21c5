// The game's seven music pieces.
#pragma once

#include <string>
#include <vector>

#include "music_seq.h"

namespace makedata::music {

struct Piece {
    std::string file;  // under music/
    Song song;
};

// In the order of the game's music table: title, boss, camp, treasure, the three level tracks.
std::vector<Piece> allPieces();

Song titleSong();
Song bossSong();
Song campSong();
Song treasureSong();
Song skoolSong();
Song raverSong();
Song funkySong();

}  // namespace makedata::music
