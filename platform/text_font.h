// The default pixel font's glyphs, for the layer's own files and its tests.
#pragma once

namespace rlfont {

constexpr int kBaseSize = 10;  // glyph cell height in pixels at font size 10

struct Glyph {
    int width;                         // advance before spacing, in pixels at base size
    unsigned char rows[kBaseSize];     // bit c of rows[r]: pixel (c, r) is ink
};

// The glyph drawn for a character; anything outside printable ASCII draws as '?'.
const Glyph &glyph(char c);

}  // namespace rlfont
