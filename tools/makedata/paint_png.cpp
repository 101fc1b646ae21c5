// PNG output through libpng, and folder creation.
#include <png.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <vector>

#include "tools/makedata/paint.h"

namespace makedata {

// Creates the folder and any missing parents; a folder that already exists is no error, and
// failure comes back as false instead of an exception.
bool makeDirs(const std::string& path) {
    std::error_code ec;
    std::filesystem::create_directories(path, ec);
    return !ec;
}

// Writes into a temporary file and renames it over path only on success, so a failed write never
// leaves a half-written picture at path.
bool savePng(const std::string& path, const Canvas& c) {
    if (c.w <= 0 || c.h <= 0) return false;
    // The process id keeps two processes saving the same path from sharing one temporary file.
    std::string tmp = path + ".tmp" + std::to_string(static_cast<long>(getpid()));
    FILE* f = std::fopen(tmp.c_str(), "wb");
    if (!f) return false;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!png || !info) {
        png_destroy_write_struct(&png, &info);
        std::fclose(f);
        std::remove(tmp.c_str());
        return false;
    }
    std::vector<png_bytep> rows(static_cast<size_t>(c.h));
    // libpng reports write errors by jumping back here with a nonzero result, which takes the same
    // cleanup path.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        std::fclose(f);
        std::remove(tmp.c_str());
        return false;
    }
    png_init_io(png, f);
    png_set_compression_level(png, 6);
    png_set_IHDR(png, info, static_cast<png_uint_32>(c.w), static_cast<png_uint_32>(c.h), 8, PNG_COLOR_TYPE_RGBA,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    // Row y starts at index y*w in px, and libpng reads each pixel as four 8-bit RGBA bytes.
    for (int y = 0; y < c.h; ++y)
        rows[static_cast<size_t>(y)] =
            reinterpret_cast<png_bytep>(const_cast<Col*>(c.px.data() + static_cast<size_t>(y) * c.w));
    png_write_image(png, rows.data());
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    // A failing fclose can mean buffered bytes never reached the file, so it counts as failure.
    bool ok = std::fclose(f) == 0;
    std::error_code ec;
    if (ok) std::filesystem::rename(tmp, path, ec);
    if (!ok || ec) {
        std::remove(tmp.c_str());
        return false;
    }
    return true;
}

}  // namespace makedata
