// Entry points of the sound, music and shader generators.
// `root` is the repository root; each call creates the folders it writes into.
//   makeSounds : root/fx/00.ogg .. root/fx/128.ogg (two-digit names up to 99)
//   makeMusic  : root/music/title.ogg, boss.ogg, camp.ogg, treasure.ogg, 01.ogg, 02.ogg, 03.ogg
//   makeShaders: root/shaders/bloom.fs and root/shaders/bloom_sml.fs
// Each returns true when every file was written.
// Link with pkg-config vorbisenc vorbis ogg.
#pragma once

#include <string>

namespace makedata {

bool makeSounds(const std::string& root);
bool makeMusic(const std::string& root);
bool makeShaders(const std::string& root);

}  // namespace makedata
