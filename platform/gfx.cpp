// The renderer: one batched quad pipeline on OpenGL 3.3 core, textures, render targets,
// shaders, drawing modes and frame capture.
#include <epoxy/gl.h>

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "platform/gfx_internal.h"
#include "platform/internal.h"
#include "platform/rl.h"
#include "platform/rltest.h"

namespace {

// raylib's shader location slots the game may read through Shader::locs.
constexpr int kMaxShaderLocs = 32;
constexpr int kLocVertexPosition = 0;
constexpr int kLocVertexTexcoord01 = 1;
constexpr int kLocVertexColor = 5;
constexpr int kLocMatrixMvp = 6;
constexpr int kLocColorDiffuse = 12;
constexpr int kLocMapDiffuse = 15;

// Vertex attribute locations of the default interface; the last one is ours.
constexpr GLuint kAttrPosition = 0;
constexpr GLuint kAttrTexCoord = 1;
constexpr GLuint kAttrColor = 3;
constexpr GLuint kAttrSolid = 6;

constexpr int kBatchQuads = 32768;
constexpr int kHeadlessDefaultShader = 1;
// Without a GPU to ask, pictures are held to the limit most GPUs have.
constexpr int kHeadlessMaxTextureSize = 16384;

const char *const kDefaultVS = R"(#version 330
in vec3 vertexPosition;
in vec2 vertexTexCoord;
in vec4 vertexColor;
in float vertexSolid;
uniform mat4 mvp;
out vec2 fragTexCoord;
out vec4 fragColor;
out float fragSolid;
void main() {
    fragTexCoord = vertexTexCoord;
    fragColor = vertexColor;
    fragSolid = vertexSolid;
    gl_Position = mvp * vec4(vertexPosition, 1.0);
}
)";

// Solid shapes carry fragSolid = 1 and ignore the bound texture, so a shape between two
// sprites of one atlas does not end the batch. A user fragment shader never sees solids:
// while one is active, shapes sample a real white texture instead.
// A filled circle is one quad with fragSolid = 2 and coordinates from -1 to 1 across it: the
// pixels whose centres fall outside the unit circle are dropped. Thousands of droplets as
// fans of thin triangles cost the software renderer far more than the pixels they cover.
// Solids read the bound texture at one fixed point: a software renderer may fetch for every
// pixel whichever side it takes, and a disc's coordinates would sweep the whole atlas.
const char *const kDefaultFS = R"(#version 330
in vec2 fragTexCoord;
in vec4 fragColor;
in float fragSolid;
uniform sampler2D texture0;
uniform vec4 colDiffuse;
out vec4 finalColor;
void main() {
    if (fragSolid > 1.5 && dot(fragTexCoord, fragTexCoord) > 1.0) discard;
    vec2 uv = fragSolid > 0.5 ? vec2(0.5) : fragTexCoord;
    vec4 texel = fragSolid > 0.5 ? vec4(1.0) : texture(texture0, uv);
    finalColor = texel * colDiffuse * fragColor;
}
)";

struct Vertex {
    float x, y;
    float u, v;
    unsigned char r, g, b, a;
    float solid;
};
static_assert(sizeof(Vertex) == 24);

struct ProgramInfo {
    GLuint id;
    GLint mvp;
    GLint texture0;
    GLint colDiffuse;
    int *locs = nullptr;  // the table handed out with a loaded Shader; freed with the program
};

struct Gfx {
    bool up = false;
    GLuint vao = 0, vbo = 0, ebo = 0;
    GLuint defaultProgram = 0;
    int defaultLocs[kMaxShaderLocs];
    GLuint white = 0;
    GLint maxTextureSize = 0;
    std::vector<ProgramInfo> programs;

    std::vector<Vertex> verts;
    GLuint batchTexture = 0;    // 0: nothing textured queued yet
    bool batchTextured = false; // a queued quad samples batchTexture

    GLuint program = 0;         // active program
    GLuint targetFbo = 0;       // 0: the screen
    int targetW = 0, targetH = 0;
    bool textureMode = false;
    bool mode2D = false;
    rlinternal::Affine camera{1, 0, 0, 1, 0, 0};

    int drawCalls = 0;
    int drawCallsLastFrame = 0;
};

Gfx G;
unsigned int headlessIds = 0;

bool glActive() { return G.up && !rlinternal::headless(); }

// ---------------------------------------------------------------------------------------------
// Shaders
// ---------------------------------------------------------------------------------------------
// On failure, error holds the driver's log; the caller decides whether and how to report it.
GLuint compile(GLenum type, const char *src, std::string &error) {
    GLuint s = glCreateShader(type);
    glShaderSource(s, 1, &src, nullptr);
    glCompileShader(s);
    GLint ok = 0;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[1024] = "";
        glGetShaderInfoLog(s, sizeof log, nullptr, log);
        error = std::string("compile failed: ") + log;
        glDeleteShader(s);
        return 0;
    }
    return s;
}

GLuint link(const char *vs, const char *fs, std::string &error) {
    GLuint v = compile(GL_VERTEX_SHADER, vs, error);
    if (!v) return 0;
    GLuint f = compile(GL_FRAGMENT_SHADER, fs, error);
    if (!f) {
        glDeleteShader(v);
        return 0;
    }
    GLuint p = glCreateProgram();
    glAttachShader(p, v);
    glAttachShader(p, f);
    glBindAttribLocation(p, kAttrPosition, "vertexPosition");
    glBindAttribLocation(p, kAttrTexCoord, "vertexTexCoord");
    glBindAttribLocation(p, kAttrColor, "vertexColor");
    glBindAttribLocation(p, kAttrSolid, "vertexSolid");
    glLinkProgram(p);
    glDetachShader(p, v);
    glDetachShader(p, f);
    glDeleteShader(v);
    glDeleteShader(f);
    GLint ok = 0;
    glGetProgramiv(p, GL_LINK_STATUS, &ok);
    if (!ok) {
        char log[1024] = "";
        glGetProgramInfoLog(p, sizeof log, nullptr, log);
        error = std::string("link failed: ") + log;
        glDeleteProgram(p);
        return 0;
    }
    ProgramInfo info{p, glGetUniformLocation(p, "mvp"), glGetUniformLocation(p, "texture0"),
                     glGetUniformLocation(p, "colDiffuse"), nullptr};
    G.programs.push_back(info);
    return p;
}

ProgramInfo *programInfo(GLuint id) {
    for (ProgramInfo &p : G.programs)
        if (p.id == id) return &p;
    return nullptr;
}

void fillLocs(int *locs, GLuint program) {
    for (int i = 0; i < kMaxShaderLocs; ++i) locs[i] = -1;
    if (!program) return;
    locs[kLocVertexPosition] = static_cast<int>(kAttrPosition);
    locs[kLocVertexTexcoord01] = static_cast<int>(kAttrTexCoord);
    locs[kLocVertexColor] = static_cast<int>(kAttrColor);
    if (const ProgramInfo *p = programInfo(program)) {
        locs[kLocMatrixMvp] = p->mvp;
        locs[kLocColorDiffuse] = p->colDiffuse;
        locs[kLocMapDiffuse] = p->texture0;
    }
}

bool readFile(const char *path, std::string &out) {
    if (!path) return false;
    SDL_RWops *rw = SDL_RWFromFile(path, "rb");
    if (!rw) return false;
    Sint64 size = SDL_RWsize(rw);
    if (size < 0 || size > (64 << 20)) {
        SDL_RWclose(rw);
        return false;
    }
    out.assign(static_cast<size_t>(size), '\0');
    size_t got = size ? SDL_RWread(rw, out.data(), 1, static_cast<size_t>(size)) : 0;
    SDL_RWclose(rw);
    return got == static_cast<size_t>(size);
}

void replaceAll(std::string &s, const std::string &from, const std::string &to) {
    for (size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + to.size())) s.replace(at, from.size(), to);
}

// A fragment shader in the older style (GLSL 100/120: varying, texture2D, gl_FragColor)
// rewritten for the 3.3 core pipeline.
std::string legacyFragmentToCore(std::string src) {
    const size_t v = src.find("#version");
    if (v != std::string::npos) {
        const size_t eol = src.find('\n', v);
        src.erase(v, eol == std::string::npos ? std::string::npos : eol - v);
    }
    replaceAll(src, "varying ", "in ");
    replaceAll(src, "texture2D(", "texture(");
    replaceAll(src, "texture2D (", "texture(");
    replaceAll(src, "gl_FragColor", "rl_FragColor");
    return "#version 330\nout vec4 rl_FragColor;\n" + src;
}

// ---------------------------------------------------------------------------------------------
// Picture headers
// ---------------------------------------------------------------------------------------------

Uint32 crc32Update(Uint32 crc, const unsigned char *p, size_t n) {
    static const auto table = [] {
        std::array<Uint32, 256> t{};
        for (Uint32 i = 0; i < 256; ++i) {
            Uint32 c = i;
            for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xedb88320u ^ (c >> 1) : c >> 1;
            t[i] = c;
        }
        return t;
    }();
    for (size_t i = 0; i < n; ++i) crc = table[(crc ^ p[i]) & 0xff] ^ (crc >> 8);
    return crc;
}

Uint32 be32(const unsigned char *b) {
    return (static_cast<Uint32>(b[0]) << 24) | (static_cast<Uint32>(b[1]) << 16) | (static_cast<Uint32>(b[2]) << 8) |
           static_cast<Uint32>(b[3]);
}

// Why a PNG that is cut short or damaged must not go to the decoder, from its chunks and their
// checksums; empty when every chunk up to the end marker is whole. (The decoder would print
// its own complaint besides ours.)
std::string pngDamage(SDL_RWops *rw) {
    std::vector<unsigned char> buf(1 << 16);
    unsigned char head[8];
    while (SDL_RWread(rw, head, 1, 8) == 8) {
        const Uint32 length = be32(head);
        const std::string type(reinterpret_cast<const char *>(head + 4), 4);
        if (length > 0x7fffffffu) return "is damaged: chunk " + type + " claims " + std::to_string(length) + " bytes";
        Uint32 crc = crc32Update(0xffffffffu, head + 4, 4);
        for (Uint32 left = length; left > 0;) {
            const size_t n = std::min<size_t>(left, buf.size());
            if (SDL_RWread(rw, buf.data(), 1, n) != n) return "is cut short in chunk " + type;
            crc = crc32Update(crc, buf.data(), n);
            left -= static_cast<Uint32>(n);
        }
        unsigned char stored[4];
        if (SDL_RWread(rw, stored, 1, 4) != 4) return "is cut short in chunk " + type;
        if ((crc ^ 0xffffffffu) != be32(stored)) return "is damaged: chunk " + type + " fails its checksum";
        if (type == "IEND") return "";
    }
    return "is cut short: it has no end chunk";
}

// The size a PNG's header gives, when the file is a PNG whose every chunk is whole.
bool pngSize(const char *path, int &w, int &h) {
    SDL_RWops *rw = SDL_RWFromFile(path, "rb");
    if (!rw) return false;
    unsigned char head[33] = {};
    static const unsigned char signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    bool ok = SDL_RWread(rw, head, 1, sizeof head) == sizeof head && std::memcmp(head, signature, 8) == 0 &&
              std::memcmp(head + 12, "IHDR", 4) == 0;
    const Uint32 pw = be32(head + 16), ph = be32(head + 20);
    ok = ok && pw > 0 && ph > 0 && pw <= 0x7fffffffu && ph <= 0x7fffffffu && SDL_RWseek(rw, 8, RW_SEEK_SET) == 8 &&
         pngDamage(rw).empty();
    SDL_RWclose(rw);
    if (!ok) return false;
    w = static_cast<int>(pw);
    h = static_cast<int>(ph);
    return true;
}

// Why a picture file must not be decoded at all, judged without decoding it; empty when it may
// be. Decoding allocates the whole picture first, so a header that claims more than the GPU
// can hold, or more pixels than the file could possibly carry, would cost gigabytes and
// seconds before failing. Only PNG is judged here; other formats go to the decoder as they are.
std::string pictureRefusal(const char *path, int maxSize) {
    SDL_RWops *rw = SDL_RWFromFile(path, "rb");
    if (!rw) return "";  // the decoder says why it cannot open it
    unsigned char h[33] = {};
    const Sint64 fileSize = SDL_RWsize(rw);
    const size_t got = SDL_RWread(rw, h, 1, sizeof h);
    static const unsigned char signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (got < 8 || std::memcmp(h, signature, 8) != 0) {
        SDL_RWclose(rw);
        return "";
    }
    if (got < sizeof h || std::memcmp(h + 12, "IHDR", 4) != 0) {
        SDL_RWclose(rw);
        return "is damaged: it has no header chunk";
    }
    const Uint32 w = be32(h + 16), ht = be32(h + 20);
    const unsigned bitDepth = h[24], colourType = h[25];
    char why[160] = "";
    unsigned channels = 0;
    switch (colourType) {
        case 0: case 3: channels = 1; break;
        case 2: channels = 3; break;
        case 4: channels = 2; break;
        case 6: channels = 4; break;
        default: break;  // the decoder reports the broken header
    }
    // Deflate shrinks data at most about 1032 to 1, so a file smaller than its pixel rows
    // (one filter byte each) divided by that cannot hold them: it is cut short or damaged.
    const unsigned long long rowBytes = (static_cast<unsigned long long>(w) * channels * bitDepth + 7) / 8 + 1;
    const unsigned long long rawBytes = rowBytes * ht;
    if (w > static_cast<Uint32>(maxSize) || ht > static_cast<Uint32>(maxSize)) {
        std::snprintf(why, sizeof why, "is %ux%u pixels, more than the %d a side the GPU allows", w, ht, maxSize);
    } else if (channels && fileSize >= 0 && static_cast<unsigned long long>(fileSize) * 1032ull < rawBytes) {
        std::snprintf(why, sizeof why, "is damaged: its %lld bytes cannot hold the %ux%u pixels its header claims",
                      static_cast<long long>(fileSize), w, ht);
    }
    std::string refusal = why;
    if (refusal.empty() && SDL_RWseek(rw, 8, RW_SEEK_SET) == 8) refusal = pngDamage(rw);
    SDL_RWclose(rw);
    return refusal;
}

// A picture file decoded into the byte order GL reads (R, G, B, A); nullptr after reporting
// why not. A picture decoded straight into that order needs no converted copy (the sprite
// atlas is tens of megabytes: the copy was a good part of the start-up).
SDL_Surface *decodeRgba(const char *fileName) {
    SDL_Surface *loaded = IMG_Load(fileName);
    if (!loaded) {
        rlinternal::loadFailed("IMAGE", fileName, "could not be loaded: %s", SDL_GetError());
        return nullptr;
    }
    SDL_Surface *rgba = loaded;
    if (loaded->format->format != SDL_PIXELFORMAT_ABGR8888) {
        rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ABGR8888, 0);
        SDL_FreeSurface(loaded);
        if (!rgba) rlinternal::loadFailed("IMAGE", fileName, "could not be converted: %s", SDL_GetError());
    }
    return rgba;
}

// R8G8B8A8 pixels (rowLength pixels from one row to the next) as a new texture; row 0 lands
// at t = 0.
Texture2D uploadRgba(const void *pixels, int w, int h, int rowLength) {
    GLuint id = 0;
    glGenTextures(1, &id);
    glBindTexture(GL_TEXTURE_2D, id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, rowLength);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
    return Texture2D{id, w, h, 1, 7};
}

// ---------------------------------------------------------------------------------------------
// Batch
// ---------------------------------------------------------------------------------------------
void ortho(float *m, float w, float h) {
    std::memset(m, 0, 16 * sizeof(float));
    m[0] = 2.0f / w;
    m[5] = -2.0f / h;
    m[10] = -1.0f;
    m[12] = -1.0f;
    m[13] = 1.0f;
    m[15] = 1.0f;
}

void flush() {
    if (G.verts.empty()) return;
    if (!glActive()) {
        G.verts.clear();
        return;
    }
    glBindVertexArray(G.vao);
    glBindBuffer(GL_ARRAY_BUFFER, G.vbo);
    const GLsizeiptr bytes = static_cast<GLsizeiptr>(G.verts.size() * sizeof(Vertex));
    // Orphan the store at the size this batch needs: a store as big as the largest batch
    // (3 MB), given anew at every flush, cost the software renderer a fresh zeroed allocation
    // each time, up to 15 ms a frame.
    glBufferData(GL_ARRAY_BUFFER, bytes, G.verts.data(), GL_STREAM_DRAW);

    const GLuint prog = G.program ? G.program : G.defaultProgram;
    glUseProgram(prog);
    if (const ProgramInfo *p = programInfo(prog)) {
        float m[16];
        ortho(m, static_cast<float>(std::max(1, G.targetW)), static_cast<float>(std::max(1, G.targetH)));
        if (p->mvp >= 0) glUniformMatrix4fv(p->mvp, 1, GL_FALSE, m);
        if (p->texture0 >= 0) glUniform1i(p->texture0, 0);
        if (p->colDiffuse >= 0) glUniform4f(p->colDiffuse, 1.0f, 1.0f, 1.0f, 1.0f);
    }
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, G.batchTexture ? G.batchTexture : G.white);
    const GLsizei quads = static_cast<GLsizei>(G.verts.size() / 4);
    glDrawElements(GL_TRIANGLES, quads * 6, GL_UNSIGNED_INT, nullptr);
    ++G.drawCalls;
    G.verts.clear();
    G.batchTexture = 0;
    G.batchTextured = false;
}

void applyTarget() {
    glBindFramebuffer(GL_FRAMEBUFFER, G.targetFbo);
    if (G.targetFbo) {
        glViewport(0, 0, G.targetW, G.targetH);
    } else {
        G.targetW = rlinternal::screenWidth();
        G.targetH = rlinternal::screenHeight();
        const rlinternal::Viewport vp = rlinternal::screenViewport();
        glViewport(vp.x, vp.y, vp.w, vp.h);
    }
}

// Drawing goes back to the screen.
void targetScreen() {
    G.textureMode = false;
    G.targetFbo = 0;
    applyTarget();
}

// Positions are screen positions again.
void resetCamera() {
    G.mode2D = false;
    G.camera = rlinternal::Affine{1, 0, 0, 1, 0, 0};
}

std::vector<unsigned char> readPixels(int w, int h, bool opaque) {
    std::vector<unsigned char> px(static_cast<size_t>(w) * h * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, px.data());
    // GL returns the bottom row first; flip to top-down.
    const size_t row = static_cast<size_t>(w) * 4;
    std::vector<unsigned char> tmp(row);
    for (int y = 0; y < h / 2; ++y) {
        unsigned char *a = px.data() + y * row;
        unsigned char *b = px.data() + (h - 1 - y) * row;
        std::memcpy(tmp.data(), a, row);
        std::memcpy(a, b, row);
        std::memcpy(b, tmp.data(), row);
    }
    if (opaque)
        for (size_t i = 3; i < px.size(); i += 4) px[i] = 255;
    return px;
}

bool savePng(std::vector<unsigned char> &px, int w, int h, const char *path) {
    if (!path || w <= 0 || h <= 0) return false;
    SDL_Surface *s = SDL_CreateRGBSurfaceWithFormatFrom(px.data(), w, h, 32, w * 4, SDL_PIXELFORMAT_ABGR8888);
    if (!s) return false;
    const bool ok = IMG_SavePNG(s, path) == 0;
    SDL_FreeSurface(s);
    return ok;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Hooks
// ---------------------------------------------------------------------------------------------
namespace rlinternal {

bool gfxInit() {
    if (epoxy_gl_version() < 33) return false;
    G = Gfx{};
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &G.maxTextureSize);

    std::string error;
    G.defaultProgram = link(kDefaultVS, kDefaultFS, error);
    if (!G.defaultProgram) {
        rlinternal::tracef(LOG_ERROR, "SHADER: the default shader: %s", error.c_str());
        return false;
    }
    fillLocs(G.defaultLocs, G.defaultProgram);

    glGenVertexArrays(1, &G.vao);
    glBindVertexArray(G.vao);
    glGenBuffers(1, &G.vbo);
    glBindBuffer(GL_ARRAY_BUFFER, G.vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(kBatchQuads) * 4 * sizeof(Vertex), nullptr, GL_STREAM_DRAW);
    const GLsizei stride = sizeof(Vertex);
    glEnableVertexAttribArray(kAttrPosition);
    glVertexAttribPointer(kAttrPosition, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void *>(offsetof(Vertex, x)));
    glEnableVertexAttribArray(kAttrTexCoord);
    glVertexAttribPointer(kAttrTexCoord, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void *>(offsetof(Vertex, u)));
    glEnableVertexAttribArray(kAttrColor);
    glVertexAttribPointer(kAttrColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, reinterpret_cast<void *>(offsetof(Vertex, r)));
    glEnableVertexAttribArray(kAttrSolid);
    glVertexAttribPointer(kAttrSolid, 1, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void *>(offsetof(Vertex, solid)));

    std::vector<GLuint> idx(static_cast<size_t>(kBatchQuads) * 6);
    for (GLuint q = 0; q < static_cast<GLuint>(kBatchQuads); ++q) {
        GLuint *i = &idx[q * 6];
        i[0] = q * 4 + 0;
        i[1] = q * 4 + 1;
        i[2] = q * 4 + 2;
        i[3] = q * 4 + 0;
        i[4] = q * 4 + 2;
        i[5] = q * 4 + 3;
    }
    glGenBuffers(1, &G.ebo);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, G.ebo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(idx.size() * sizeof(GLuint)), idx.data(), GL_STATIC_DRAW);

    const unsigned char px[4] = {255, 255, 255, 255};
    glGenTextures(1, &G.white);
    glBindTexture(GL_TEXTURE_2D, G.white);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, px);

    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glBlendEquation(GL_FUNC_ADD);
    GLint samples = 0;
    glGetIntegerv(GL_SAMPLES, &samples);
    if (samples > 0) glEnable(GL_MULTISAMPLE);

    G.verts.reserve(static_cast<size_t>(kBatchQuads) * 4);
    G.up = true;
    G.targetFbo = 0;
    applyTarget();
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    return true;
}

void gfxShutdown() {
    if (!G.up) return;
    G.verts.clear();
    // The window goes first: loaded shaders go with it, their location tables too.
    for (const ProgramInfo &p : G.programs) {
        glDeleteProgram(p.id);
        delete[] p.locs;
    }
    glDeleteTextures(1, &G.white);
    glDeleteBuffers(1, &G.vbo);
    glDeleteBuffers(1, &G.ebo);
    glDeleteVertexArrays(1, &G.vao);
    G = Gfx{};
}

void gfxBeginFrame() {
    resetCamera();
    if (!glActive()) return;
    flush();
    targetScreen();
}

void gfxEndFrame() {
    if (glActive()) flush();
    G.drawCallsLastFrame = G.drawCalls;
    G.drawCalls = 0;
}

void gfxScreenResized() {
    if (!glActive()) return;
    flush();
    if (G.targetFbo == 0) applyTarget();
}

bool canDraw() { return glActive(); }

namespace {

void pushVertices(const float x[4], const float y[4], const float u[4], const float v[4], const Color c[4],
                  float solid) {
    const Affine &m = G.camera;
    for (int i = 0; i < 4; ++i) {
        Vertex vx;
        if (G.mode2D) {
            vx.x = m.a * x[i] + m.c * y[i] + m.e;
            vx.y = m.b * x[i] + m.d * y[i] + m.f;
        } else {
            vx.x = x[i];
            vx.y = y[i];
        }
        vx.u = u[i];
        vx.v = v[i];
        vx.r = c[i].r;
        vx.g = c[i].g;
        vx.b = c[i].b;
        vx.a = c[i].a;
        vx.solid = solid;
        G.verts.push_back(vx);
    }
}

// A user shader is drawing: it samples texture0 as it is and knows nothing of solids.
bool userShaderActive() { return G.program && G.program != G.defaultProgram; }

// Room for one more quad, keeping what the queued quads sample.
void makeRoom() {
    if (G.verts.size() + 4 <= static_cast<size_t>(kBatchQuads) * 4) return;
    const GLuint keep = G.batchTexture;
    const bool keepTextured = G.batchTextured;
    flush();
    G.batchTexture = keep;
    G.batchTextured = keepTextured;
}

}  // namespace

bool pushSolidDisc(float cx, float cy, float r, Color c) {
    if (!glActive()) return true;
    if (userShaderActive()) return false;
    makeRoom();
    const float xs[4] = {cx - r, cx - r, cx + r, cx + r};
    const float ys[4] = {cy - r, cy + r, cy + r, cy - r};
    static const float u[4] = {-1.0f, -1.0f, 1.0f, 1.0f};
    static const float v[4] = {-1.0f, 1.0f, 1.0f, -1.0f};
    const Color cs[4] = {c, c, c, c};
    pushVertices(xs, ys, u, v, cs, 2.0f);
    return true;
}

void pushQuad(unsigned int texture, const float x[4], const float y[4], const float u[4], const float v[4],
              const Color c[4]) {
    if (!glActive()) return;
    float solid = 0.0f;
    if (texture == 0) {
        if (userShaderActive()) {
            texture = G.white;
        } else {
            solid = 1.0f;
        }
    }
    if (solid == 0.0f) {
        if (G.batchTextured && G.batchTexture != texture) flush();
        // Solids queued so far ignore the texture, so the batch may take this one.
        G.batchTexture = texture;
        G.batchTextured = true;
    }
    makeRoom();
    pushVertices(x, y, u, v, c, solid);
}

void pushSolidQuad(const float x[4], const float y[4], Color c) {
    static const float uv[4] = {0.5f, 0.5f, 0.5f, 0.5f};
    const Color cs[4] = {c, c, c, c};
    pushQuad(0, x, y, uv, uv, cs);
}

}  // namespace rlinternal

// ---------------------------------------------------------------------------------------------
// Frame and modes
// ---------------------------------------------------------------------------------------------
void BeginDrawing(void) { rlinternal::gfxBeginFrame(); }

void EndDrawing(void) {
    if (glActive()) {
        // The frame ends on the screen whatever mode the caller left open.
        flush();
        targetScreen();
    }
    rlinternal::gfxEndFrame();
    rlinternal::frameEnd();
}

void ClearBackground(Color color) {
    if (!glActive()) return;
    flush();
    glClearColor(color.r / 255.0f, color.g / 255.0f, color.b / 255.0f, color.a / 255.0f);
    if (G.targetFbo == 0) {
        // the whole window, letterbox bars included
        int dw = 0, dh = 0;
        rlinternal::drawableSize(dw, dh);
        glViewport(0, 0, dw, dh);
        glClear(GL_COLOR_BUFFER_BIT);
        applyTarget();
    } else {
        glClear(GL_COLOR_BUFFER_BIT);
    }
}

void BeginMode2D(Camera2D camera) {
    G.mode2D = true;
    G.camera = rlinternal::cameraAffine(camera);
}

void EndMode2D(void) { resetCamera(); }

void BeginTextureMode(RenderTexture2D target) {
    if (!glActive() || target.id == 0) return;
    flush();
    G.textureMode = true;
    G.targetFbo = target.id;
    G.targetW = target.texture.width;
    G.targetH = target.texture.height;
    applyTarget();
    // raylib resets the modelview here too
    resetCamera();
}

void EndTextureMode(void) {
    if (!glActive() || !G.textureMode) return;
    flush();
    targetScreen();
    resetCamera();
}

void BeginShaderMode(Shader shader) {
    if (!glActive()) return;
    const GLuint prog = (shader.id && programInfo(shader.id)) ? shader.id : G.defaultProgram;
    if (prog == (G.program ? G.program : G.defaultProgram)) return;
    flush();
    G.program = prog;
}

void EndShaderMode(void) {
    if (!glActive()) return;
    if (G.program == 0 || G.program == G.defaultProgram) {
        G.program = 0;
        return;
    }
    flush();
    G.program = 0;
}

// ---------------------------------------------------------------------------------------------
// Textures
// ---------------------------------------------------------------------------------------------
Texture2D LoadTexture(const char *fileName) {
    Texture2D t{0, 0, 0, 0, 0};
    if (!fileName) return t;
    if (!rlinternal::headless() && !G.up) {
        rlinternal::tracef(LOG_WARNING, "TEXTURE: [%s] loaded before the window exists", fileName);
        return t;
    }
    const int maxSize = rlinternal::headless() ? kHeadlessMaxTextureSize : G.maxTextureSize;
    const std::string refusal = pictureRefusal(fileName, maxSize);
    if (!refusal.empty()) {
        rlinternal::loadFailed("IMAGE", fileName, "%s", refusal.c_str());
        return t;
    }
    if (rlinternal::headless()) {
        // No GL: the texture only reports its true size, which a sound PNG's header gives
        // without decoding the whole picture.
        int w = 0, h = 0;
        if (pngSize(fileName, w, h)) {
            t.id = ++headlessIds;
            t.width = w;
            t.height = h;
            t.mipmaps = 1;
            t.format = 7;  // R8G8B8A8
            return t;
        }
    }
    SDL_Surface *loaded = IMG_Load(fileName);
    if (!loaded) {
        rlinternal::loadFailed("IMAGE", fileName, "could not be loaded: %s", SDL_GetError());
        return t;
    }
    if (loaded->w > maxSize || loaded->h > maxSize) {
        rlinternal::loadFailed("IMAGE", fileName, "is %dx%d pixels, more than the %d a side the GPU allows",
                               loaded->w, loaded->h, maxSize);
        SDL_FreeSurface(loaded);
        return t;
    }
    if (rlinternal::headless()) {
        // No GL: the texture still reports its true size.
        t.id = ++headlessIds;
        t.width = loaded->w;
        t.height = loaded->h;
        t.mipmaps = 1;
        t.format = 7;  // R8G8B8A8
        SDL_FreeSurface(loaded);
        return t;
    }
    // A picture decoded straight into the byte order GL reads needs no converted copy (the
    // sprite atlas is tens of megabytes: the copy was a good part of the start-up).
    SDL_Surface *rgba = loaded;
    if (loaded->format->format != SDL_PIXELFORMAT_ABGR8888) {
        rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ABGR8888, 0);
        SDL_FreeSurface(loaded);
    }
    if (!rgba) {
        rlinternal::loadFailed("IMAGE", fileName, "could not be converted: %s", SDL_GetError());
        return t;
    }
    SDL_LockSurface(rgba);
    t = uploadRgba(rgba->pixels, rgba->w, rgba->h, rgba->pitch / 4);
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return t;
}

Image LoadImage(const char *fileName) {
    Image img{nullptr, 0, 0, 0, 0};
    if (!fileName) return img;
    rlinternal::startImageCodecs();
    const std::string refusal = pictureRefusal(fileName, kHeadlessMaxTextureSize);
    if (!refusal.empty()) {
        rlinternal::loadFailed("IMAGE", fileName, "%s", refusal.c_str());
        return img;
    }
    if (rlinternal::headless()) {
        // No GL to take the picture: as with LoadTexture, a sound PNG's header gives its size,
        // and one blank pixel stands for its pixels.
        int w = 0, h = 0;
        if (pngSize(fileName, w, h)) {
            img.data = std::calloc(1, 4);
            if (!img.data) return img;
            img.width = w;
            img.height = h;
            img.mipmaps = 1;
            img.format = 7;
            return img;
        }
    }
    SDL_Surface *rgba = decodeRgba(fileName);
    if (!rgba) return img;
    const size_t row = static_cast<size_t>(rgba->w) * 4;
    img.data = std::malloc(row * static_cast<size_t>(rgba->h));
    if (img.data) {
        SDL_LockSurface(rgba);
        for (int y = 0; y < rgba->h; ++y)
            std::memcpy(static_cast<unsigned char *>(img.data) + row * static_cast<size_t>(y),
                        static_cast<const unsigned char *>(rgba->pixels) + static_cast<size_t>(rgba->pitch) * y, row);
        SDL_UnlockSurface(rgba);
        img.width = rgba->w;
        img.height = rgba->h;
        img.mipmaps = 1;
        img.format = 7;
    }
    SDL_FreeSurface(rgba);
    return img;
}

void UnloadImage(Image image) { std::free(image.data); }

bool IsImageReady(Image image) { return image.data != nullptr && image.width > 0 && image.height > 0; }

Texture2D LoadTextureFromImage(Image image) {
    Texture2D t{0, 0, 0, 0, 0};
    if (!IsImageReady(image)) return t;
    if (rlinternal::headless()) {
        t.id = ++headlessIds;
        t.width = image.width;
        t.height = image.height;
        t.mipmaps = 1;
        t.format = 7;
        return t;
    }
    if (!G.up) {
        rlinternal::tracef(LOG_WARNING, "TEXTURE: a picture was uploaded before the window exists");
        return t;
    }
    if (image.width > G.maxTextureSize || image.height > G.maxTextureSize) {
        rlinternal::tracef(LOG_ERROR, "IMAGE: a %dx%d picture is more than the %d a side the GPU allows", image.width,
                           image.height, G.maxTextureSize);
        return t;
    }
    return uploadRgba(image.data, image.width, image.height, image.width);
}

void UnloadTexture(Texture2D texture) {
    if (texture.id == 0 || !glActive()) return;
    if (G.batchTexture == texture.id) flush();
    GLuint id = texture.id;
    glDeleteTextures(1, &id);
}

bool IsTextureReady(Texture2D texture) {
    return texture.id > 0 && texture.width > 0 && texture.height > 0;
}

RenderTexture2D LoadRenderTexture(int width, int height) {
    RenderTexture2D rt{};
    if (width <= 0 || height <= 0) return rt;
    if (!rlinternal::headless() && !G.up) return rt;
    if (rlinternal::headless()) {
        rt.id = ++headlessIds;
        rt.texture = Texture2D{++headlessIds, width, height, 1, 7};
        rt.depth = Texture2D{0, width, height, 1, 19};
        return rt;
    }
    if (width > G.maxTextureSize || height > G.maxTextureSize) {
        rlinternal::tracef(LOG_WARNING, "FBO: %dx%d is larger than the GPU allows", width, height);
        return rt;
    }
    GLuint tex = 0, fbo = 0;
    glGenTextures(1, &tex);
    glBindTexture(GL_TEXTURE_2D, tex);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
    glGenFramebuffers(1, &fbo);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, tex, 0);
    const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    if (complete) {
        // Start black rather than with whatever the memory held.
        glViewport(0, 0, width, height);
        glClearColor(0, 0, 0, 0);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    // Back to whatever target was active; the queued batch still belongs to it.
    applyTarget();
    if (!complete) {
        rlinternal::tracef(LOG_WARNING, "FBO: framebuffer is incomplete");
        glDeleteFramebuffers(1, &fbo);
        glDeleteTextures(1, &tex);
        return rt;
    }
    rt.id = fbo;
    rt.texture = Texture2D{tex, width, height, 1, 7};
    rt.depth = Texture2D{0, width, height, 1, 19};
    return rt;
}

void UnloadRenderTexture(RenderTexture2D target) {
    if (target.id == 0 || !glActive()) return;
    if (G.batchTexture == target.texture.id || G.targetFbo == target.id) flush();
    if (G.targetFbo == target.id) {
        // The target in use goes away: fall back to the screen.
        targetScreen();
    }
    GLuint fbo = target.id, tex = target.texture.id;
    glDeleteFramebuffers(1, &fbo);
    if (tex) glDeleteTextures(1, &tex);
}

// ---------------------------------------------------------------------------------------------
// Shaders
// ---------------------------------------------------------------------------------------------
namespace {
std::string lastShaderFs;  // for the tests: which fragment shader was asked for last
}  // namespace

Shader LoadShader(const char *vsFileName, const char *fsFileName) {
    lastShaderFs = fsFileName ? fsFileName : "";
    static int headlessLocs[kMaxShaderLocs] = {0, 1, -1, -1, -1, 3, 0, -1, -1, -1, -1, -1, 1, -1, -1, 2};
    if (rlinternal::headless()) return Shader{kHeadlessDefaultShader, headlessLocs};
    if (!G.up) return Shader{0, nullptr};
    // A shader that cannot be had falls back to the default one, and says so once.
    const Shader fallback{G.defaultProgram, G.defaultLocs};
    std::string vs = kDefaultVS, fs = kDefaultFS;
    if (vsFileName && !readFile(vsFileName, vs)) {
        rlinternal::loadFailed("SHADER", vsFileName, "could not be read, the default shader is used");
        return fallback;
    }
    if (fsFileName && !readFile(fsFileName, fs)) {
        rlinternal::loadFailed("SHADER", fsFileName, "could not be read, the default shader is used");
        return fallback;
    }
    std::string error;
    GLuint prog = link(vs.c_str(), fs.c_str(), error);
    if (!prog && fsFileName && fs.find("gl_FragColor") != std::string::npos)
        prog = link(vs.c_str(), legacyFragmentToCore(fs).c_str(), error);
    if (!prog) {
        const char *name = fsFileName ? fsFileName : vsFileName ? vsFileName : "";
        rlinternal::loadFailed("SHADER", name, "does not build, the default shader is used: %s", error.c_str());
        return fallback;
    }
    int *locs = new int[kMaxShaderLocs];
    fillLocs(locs, prog);
    programInfo(prog)->locs = locs;
    return Shader{prog, locs};
}

void UnloadShader(Shader shader) {
    // After the window closed, its shaders and their tables are gone already.
    if (!glActive() || shader.id == 0 || shader.id == G.defaultProgram) return;
    auto it = std::find_if(G.programs.begin(), G.programs.end(),
                           [&](const ProgramInfo &p) { return p.id == shader.id && p.locs == shader.locs; });
    if (it == G.programs.end()) return;
    if (G.program == shader.id) {
        flush();
        G.program = 0;
    }
    glDeleteProgram(shader.id);
    delete[] it->locs;
    G.programs.erase(it);
}

bool IsShaderReady(Shader shader) { return shader.id > 0 && shader.locs != nullptr; }

// ---------------------------------------------------------------------------------------------
// Test capture
// ---------------------------------------------------------------------------------------------
namespace rltest {

bool CaptureScreen(const char *pngPath) {
    if (!glActive()) return false;
    flush();
    int dw = 0, dh = 0;
    rlinternal::drawableSize(dw, dh);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    glReadBuffer(GL_BACK);
    std::vector<unsigned char> px = readPixels(dw, dh, true);
    glBindFramebuffer(GL_FRAMEBUFFER, G.targetFbo);
    return savePng(px, dw, dh, pngPath);
}

bool CaptureRenderTexture(RenderTexture2D target, const char *pngPath) {
    if (!glActive() || target.id == 0) return false;
    flush();
    glBindFramebuffer(GL_READ_FRAMEBUFFER, target.id);
    std::vector<unsigned char> px = readPixels(target.texture.width, target.texture.height, false);
    glBindFramebuffer(GL_FRAMEBUFFER, G.targetFbo);
    return savePng(px, target.texture.width, target.texture.height, pngPath);
}

int DrawCallsLastFrame() { return G.drawCallsLastFrame; }

const std::string &LastShaderFragmentFile() { return lastShaderFs; }

}  // namespace rltest
