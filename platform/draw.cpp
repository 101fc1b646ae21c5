// Texture and shape drawing on top of the batch, plus the pure helpers: camera maps,
// collision tests and colour helpers.
#include <algorithm>
#include <cmath>

#include "platform/gfx_internal.h"
#include "platform/rl.h"
#include "platform/rltest.h"

namespace {

constexpr float kDeg2Rad = 3.14159265358979323846f / 180.0f;
// Each of the 36 segments spans 10 degrees; the filled circle, the ring and the gradient disc all
// step around with this count.
constexpr int kCircleSegments = 36;

// Zero or negative sizes draw nothing. Corners go top-left, bottom-left, bottom-right, top-right,
// the same order texturedQuad uses.
void solidRect(float x, float y, float w, float h, Color c) {
    if (w <= 0.0f || h <= 0.0f) return;
    const float xs[4] = {x, x, x + w, x + w};
    const float ys[4] = {y, y + h, y + h, y};
    rlinternal::pushSolidQuad(xs, ys, c);
}

// A triangle is sent as a quad whose last corner repeats c, so the fourth vertex adds no area.
// Texture id 0 is passed, and every corner carries the same 0.5, 0.5 coordinate.
void solidTriangle(Vector2 a, Vector2 b, Vector2 c, Color ca, Color cb, Color cc) {
    static const float uv[4] = {0.5f, 0.5f, 0.5f, 0.5f};
    const float xs[4] = {a.x, b.x, c.x, c.x};
    const float ys[4] = {a.y, b.y, c.y, c.y};
    const Color cs[4] = {ca, cb, cc, cc};
    rlinternal::pushQuad(0, xs, ys, uv, uv, cs);
}

// Point i sits at i times 10 degrees, measured from the +x axis. With y pointing down, i = 9 (90
// degrees) lands at (c.x, c.y + r), below the centre. i = 36 comes back to the angle of i = 0,
// which closes the fan.
Vector2 circlePoint(Vector2 c, float r, int i) {
    const float ang = static_cast<float>(i) * (360.0f / kCircleSegments) * kDeg2Rad;
    return Vector2{c.x + std::cos(ang) * r, c.y + std::sin(ang) * r};
}

// Filled by recordDraw only between StartDrawRecording and StopDrawRecording.
bool recording = false;
std::vector<rltest::DrawRecord> records;

// A shape record carries no texture, a zero source rectangle and no rotation.
void rec(rltest::DrawKind k, Rectangle dest, Color c) {
    rlinternal::recordDraw(static_cast<unsigned char>(k), 0, Rectangle{}, dest, 0.0f, c);
}
// The points may come in either order: a (5,2) and b (1,7) give {1, 2, 4, 5}.
Rectangle around(Vector2 a, Vector2 b) {
    return Rectangle{std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(a.x - b.x), std::fabs(a.y - b.y)};
}
Rectangle aroundCircle(Vector2 c, float r) { return Rectangle{c.x - r, c.y - r, 2 * r, 2 * r}; }

}  // namespace

namespace rlinternal {

// Callers record before they check canDraw or the texture, so a draw is recorded even when nothing
// reaches the batch.
void recordDraw(unsigned char kind, unsigned int texture, Rectangle source, Rectangle dest, float rotation,
                Color tint) {
    if (recording)
        records.push_back(rltest::DrawRecord{static_cast<rltest::DrawKind>(kind), texture, source, dest, rotation, tint});
}

// Builds the four screen corners and their texture coordinates. A negative source width mirrors
// the image sideways by swapping the left and right u values. For a negative height, source y 10
// and height -20 become y 30, so v0 = 30/texH and v1 = 10/texH.
Quad texturedQuad(float texW, float texH, Rectangle source, Rectangle dest, Vector2 origin, float rotation) {
    Quad q{};
    bool flipX = false;
    if (source.width < 0) {
        flipX = true;
        source.width = -source.width;
    }
    // A negative height keeps its sign and starts from the far edge: the quad's top samples
    // the source's bottom row.
    if (source.height < 0) source.y -= source.height;

    // Corners: 0 top-left, 1 bottom-left, 2 bottom-right, 3 top-right.
    if (rotation == 0.0f) {
        // Without rotation the origin only shifts the rectangle up and left.
        const float x = dest.x - origin.x, y = dest.y - origin.y;
        q.x[0] = x;
        q.y[0] = y;
        q.x[1] = x;
        q.y[1] = y + dest.height;
        q.x[2] = x + dest.width;
        q.y[2] = y + dest.height;
        q.x[3] = x + dest.width;
        q.y[3] = y;
    } else {
        // Rotate about (dest.x, dest.y), where the origin lands; clockwise on a y-down screen.
        const float s = std::sin(rotation * kDeg2Rad), c = std::cos(rotation * kDeg2Rad);
        // Corners relative to dest.x, dest.y, so the origin point is the pivot.
        const float dx = -origin.x, dy = -origin.y;
        const float lx[4] = {dx, dx, dx + dest.width, dx + dest.width};
        const float ly[4] = {dy, dy + dest.height, dy + dest.height, dy};
        for (int i = 0; i < 4; ++i) {
            // At rotation 90 (s = 1, c = 0), the local point (1, 0) maps to (dest.x, dest.y + 1):
            // right turns into down.
            q.x[i] = dest.x + lx[i] * c - ly[i] * s;
            q.y[i] = dest.y + lx[i] * s + ly[i] * c;
        }
    }
    // Texture coordinates are the source rectangle divided by the texture size, so they run from 0
    // to 1 across the whole texture.
    const float u0 = source.x / texW, u1 = (source.x + source.width) / texW;
    const float v0 = source.y / texH, v1 = (source.y + source.height) / texH;
    const float ul = flipX ? u1 : u0, ur = flipX ? u0 : u1;
    q.u[0] = ul;
    q.v[0] = v0;
    q.u[1] = ul;
    q.v[1] = v1;
    q.u[2] = ur;
    q.v[2] = v1;
    q.u[3] = ur;
    q.v[3] = v0;
    return q;
}

// Builds screen = offset + zoom * rotate(world - target), with (a, b) the image of the x axis, (c,
// d) that of the y axis, and e, f folding in target and offset. Example: zoom 2, rotation 0,
// target (100,50), offset (400,300). World (100,50) lands on (400,300) and world (110,50) on
// (420,300).
Affine cameraAffine(const Camera2D &cam) {
    const float s = std::sin(cam.rotation * kDeg2Rad), c = std::cos(cam.rotation * kDeg2Rad);
    Affine m;
    m.a = cam.zoom * c;
    m.b = cam.zoom * s;
    m.c = -cam.zoom * s;
    m.d = cam.zoom * c;
    m.e = cam.offset.x - (m.a * cam.target.x + m.c * cam.target.y);
    m.f = cam.offset.y - (m.b * cam.target.x + m.d * cam.target.y);
    return m;
}

}  // namespace rlinternal

// ---------------------------------------------------------------------------------------------
// Cameras
// ---------------------------------------------------------------------------------------------
Vector2 GetWorldToScreen2D(Vector2 position, Camera2D camera) {
    const rlinternal::Affine m = rlinternal::cameraAffine(camera);
    return Vector2{m.a * position.x + m.c * position.y + m.e, m.b * position.x + m.d * position.y + m.f};
}

// With zoom 0 the division below is impossible, so the target is returned.
Vector2 GetScreenToWorld2D(Vector2 position, Camera2D camera) {
    if (camera.zoom == 0.0f) return camera.target;
    const float s = std::sin(camera.rotation * kDeg2Rad), c = std::cos(camera.rotation * kDeg2Rad);
    // Undoes the offset and the zoom first; the rotation is then undone with the transposed matrix
    // of cameraAffine.
    const float px = (position.x - camera.offset.x) / camera.zoom;
    const float py = (position.y - camera.offset.y) / camera.zoom;
    // rotate back by -rotation
    return Vector2{camera.target.x + px * c + py * s, camera.target.y - px * s + py * c};
}

// ---------------------------------------------------------------------------------------------
// Textures
// ---------------------------------------------------------------------------------------------
void DrawTexturePro(Texture2D texture, Rectangle source, Rectangle dest, Vector2 origin, float rotation, Color tint) {
    // The recorded rectangle is dest shifted by the origin, unrotated.
    rlinternal::recordDraw(static_cast<unsigned char>(rltest::DrawKind::texture), texture.id, source,
                           Rectangle{dest.x - origin.x, dest.y - origin.y, dest.width, dest.height}, rotation, tint);
    // A missing or empty texture leaves only the record.
    if (texture.id == 0 || texture.width <= 0 || texture.height <= 0 || !rlinternal::canDraw()) return;
    const rlinternal::Quad q = rlinternal::texturedQuad(static_cast<float>(texture.width),
                                                        static_cast<float>(texture.height), source, dest, origin, rotation);
    const Color cs[4] = {tint, tint, tint, tint};
    rlinternal::pushQuad(texture.id, q.x, q.y, q.u, q.v, cs);
}

void DrawTextureRec(Texture2D texture, Rectangle source, Vector2 position, Color tint) {
    // The absolute size keeps a flipped source drawing at its full size; the flip itself is done
    // in texturedQuad.
    const Rectangle dest{position.x, position.y, std::fabs(source.width), std::fabs(source.height)};
    DrawTexturePro(texture, source, dest, Vector2{0, 0}, 0.0f, tint);
}

void DrawTextureEx(Texture2D texture, Vector2 position, float rotation, float scale, Color tint) {
    const Rectangle source{0, 0, static_cast<float>(texture.width), static_cast<float>(texture.height)};
    // The origin is zero, so any rotation turns about the top-left corner at position.
    const Rectangle dest{position.x, position.y, texture.width * scale, texture.height * scale};
    DrawTexturePro(texture, source, dest, Vector2{0, 0}, rotation, tint);
}

void DrawTextureV(Texture2D texture, Vector2 position, Color tint) { DrawTextureEx(texture, position, 0.0f, 1.0f, tint); }

void DrawTexture(Texture2D texture, int posX, int posY, Color tint) {
    DrawTextureEx(texture, Vector2{static_cast<float>(posX), static_cast<float>(posY)}, 0.0f, 1.0f, tint);
}

// ---------------------------------------------------------------------------------------------
// Shapes
// ---------------------------------------------------------------------------------------------
void DrawPixel(int posX, int posY, Color color) {
    // A solid one-by-one square whose top-left corner is the pixel; no draw record is kept.
    solidRect(static_cast<float>(posX), static_cast<float>(posY), 1.0f, 1.0f, color);
}

void DrawPixelV(Vector2 position, Color color) { solidRect(position.x, position.y, 1.0f, 1.0f, color); }

void DrawLineEx(Vector2 startPos, Vector2 endPos, float thick, Color color) {
    // The record is kept even for a zero-length or zero-thickness line.
    rec(rltest::DrawKind::line, around(startPos, endPos), color);
    const float dx = endPos.x - startPos.x, dy = endPos.y - startPos.y;
    // A zero length stops here, before the division by len below.
    const float len = std::sqrt(dx * dx + dy * dy);
    if (len <= 0.0f || thick <= 0.0f || !rlinternal::canDraw()) return;
    // Square ends that stop at the end points.
    const float nx = -dy / len * thick * 0.5f, ny = dx / len * thick * 0.5f;
    const float xs[4] = {startPos.x + nx, startPos.x - nx, endPos.x - nx, endPos.x + nx};
    const float ys[4] = {startPos.y + ny, startPos.y - ny, endPos.y - ny, endPos.y + ny};
    rlinternal::pushSolidQuad(xs, ys, color);
}

void DrawLineV(Vector2 startPos, Vector2 endPos, Color color) {
    // One pixel wide, covering the pixels the line runs through.
    if (startPos.y == endPos.y) {
        rec(rltest::DrawKind::line, around(startPos, endPos), color);
        solidRect(std::min(startPos.x, endPos.x), startPos.y, std::fabs(endPos.x - startPos.x), 1.0f, color);
    } else if (startPos.x == endPos.x) {
        rec(rltest::DrawKind::line, around(startPos, endPos), color);
        solidRect(startPos.x, std::min(startPos.y, endPos.y), 1.0f, std::fabs(endPos.y - startPos.y), color);
    } else {
        // A slanted line is moved by half a pixel to run between pixel centres, then drawn one
        // unit thick; DrawLineEx records it with that shifted box.
        DrawLineEx(Vector2{startPos.x + 0.5f, startPos.y + 0.5f}, Vector2{endPos.x + 0.5f, endPos.y + 0.5f}, 1.0f,
                   color);
    }
}

void DrawLine(int startPosX, int startPosY, int endPosX, int endPosY, Color color) {
    DrawLineV(Vector2{static_cast<float>(startPosX), static_cast<float>(startPosY)},
              Vector2{static_cast<float>(endPosX), static_cast<float>(endPosY)}, color);
}

void DrawRectangleRec(Rectangle rec, Color color) {
    ::rec(rltest::DrawKind::rectangle, rec, color);
    if (!rlinternal::canDraw()) return;
    solidRect(rec.x, rec.y, rec.width, rec.height, color);
}

void DrawRectangle(int posX, int posY, int width, int height, Color color) {
    DrawRectangleRec(Rectangle{static_cast<float>(posX), static_cast<float>(posY), static_cast<float>(width),
                               static_cast<float>(height)},
                     color);
}

void DrawRectangleV(Vector2 position, Vector2 size, Color color) {
    DrawRectangleRec(Rectangle{position.x, position.y, size.x, size.y}, color);
}

// The quad comes from texturedQuad on a unit texture; only its corners are used and the
// coordinates are dropped.
void DrawRectanglePro(Rectangle rec, Vector2 origin, float rotation, Color color) {
    rlinternal::recordDraw(static_cast<unsigned char>(rltest::DrawKind::rectangle), 0, Rectangle{},
                           Rectangle{rec.x - origin.x, rec.y - origin.y, rec.width, rec.height}, rotation, color);
    if (!rlinternal::canDraw()) return;
    const rlinternal::Quad q = rlinternal::texturedQuad(1.0f, 1.0f, Rectangle{0, 0, 1, 1}, rec, origin, rotation);
    rlinternal::pushSolidQuad(q.x, q.y, color);
}

void DrawRectangleLinesEx(Rectangle rec, float lineThick, Color color) {
    ::rec(rltest::DrawKind::rectangle, rec, color);
    if (!rlinternal::canDraw()) return;
    // A border thicker than either side shrinks to half the shorter side. For 10 by 4 with
    // thickness 6, it becomes 2. Top and bottom then take two rows each, and the side strips have
    // height 0, so solidRect skips them.
    if (lineThick > rec.width || lineThick > rec.height) lineThick = std::min(rec.width, rec.height) / 2.0f;
    // A zero or negative thickness draws nothing.
    if (lineThick <= 0.0f) return;
    // Four strips inside the rectangle that never overlap: top and bottom span the full
    // width, the sides fit between them.
    solidRect(rec.x, rec.y, rec.width, lineThick, color);
    solidRect(rec.x, rec.y + rec.height - lineThick, rec.width, lineThick, color);
    // The side strips start below the top strip and are 2 * lineThick shorter, so no pixel is
    // covered twice.
    solidRect(rec.x, rec.y + lineThick, lineThick, rec.height - 2.0f * lineThick, color);
    solidRect(rec.x + rec.width - lineThick, rec.y + lineThick, lineThick, rec.height - 2.0f * lineThick, color);
}

void DrawRectangleLines(int posX, int posY, int width, int height, Color color) {
    DrawRectangleLinesEx(Rectangle{static_cast<float>(posX), static_cast<float>(posY), static_cast<float>(width),
                                   static_cast<float>(height)},
                         1.0f, color);
}

void DrawCircleV(Vector2 center, float radius, Color color) {
    rec(rltest::DrawKind::circle, aroundCircle(center, radius), color);
    if (radius <= 0.0f || !rlinternal::canDraw()) return;
    // When pushSolidDisc reports it drew the disc, nothing more is needed; otherwise the disc is
    // built from 36 triangles around the centre.
    if (rlinternal::pushSolidDisc(center.x, center.y, radius, color)) return;
    for (int i = 0; i < kCircleSegments; ++i)
        solidTriangle(center, circlePoint(center, radius, i), circlePoint(center, radius, i + 1), color, color, color);
}

void DrawCircle(int centerX, int centerY, float radius, Color color) {
    DrawCircleV(Vector2{static_cast<float>(centerX), static_cast<float>(centerY)}, radius, color);
}

void DrawCircleLinesV(Vector2 center, float radius, Color color) {
    rec(rltest::DrawKind::circle, aroundCircle(center, radius), color);
    if (radius <= 0.0f || !rlinternal::canDraw()) return;
    // A ring one pixel wide centred on the radius.
    const float ri = std::max(0.0f, radius - 0.5f), ro = radius + 0.5f;
    static const float uv[4] = {0.5f, 0.5f, 0.5f, 0.5f};
    const Color cs[4] = {color, color, color, color};
    for (int i = 0; i < kCircleSegments; ++i) {
        // Each segment is a quad: outer point i, inner point i, inner point i+1, outer point i+1.
        const Vector2 a = circlePoint(center, ro, i), b = circlePoint(center, ri, i);
        const Vector2 c = circlePoint(center, ri, i + 1), d = circlePoint(center, ro, i + 1);
        const float xs[4] = {a.x, b.x, c.x, d.x};
        const float ys[4] = {a.y, b.y, c.y, d.y};
        rlinternal::pushQuad(0, xs, ys, uv, uv, cs);
    }
}

void DrawCircleLines(int centerX, int centerY, float radius, Color color) {
    DrawCircleLinesV(Vector2{static_cast<float>(centerX), static_cast<float>(centerY)}, radius, color);
}

// color1 sits at the centre and color2 on the rim, blended across each triangle. The record
// carries color1.
void DrawCircleGradient(int centerX, int centerY, float radius, Color color1, Color color2) {
    rec(rltest::DrawKind::circle,
        aroundCircle(Vector2{static_cast<float>(centerX), static_cast<float>(centerY)}, radius), color1);
    if (radius <= 0.0f || !rlinternal::canDraw()) return;
    const Vector2 c{static_cast<float>(centerX), static_cast<float>(centerY)};
    for (int i = 0; i < kCircleSegments; ++i)
        solidTriangle(c, circlePoint(c, radius, i), circlePoint(c, radius, i + 1), color1, color2, color2);
}

void DrawTriangle(Vector2 v1, Vector2 v2, Vector2 v3, Color color) {
    {
        const Rectangle r = around(v1, v2);
        // The box around all three points is recorded with the rectangle kind.
        const Rectangle box = around(Vector2{std::min(r.x, v3.x), std::min(r.y, v3.y)},
                                     Vector2{std::max(r.x + r.width, v3.x), std::max(r.y + r.height, v3.y)});
        rec(rltest::DrawKind::rectangle, box, color);
    }
    if (!rlinternal::canDraw()) return;
    solidTriangle(v1, v2, v3, color, color, color);
}

// ---------------------------------------------------------------------------------------------
// Collisions
// ---------------------------------------------------------------------------------------------
bool CheckCollisionRecs(Rectangle rec1, Rectangle rec2) {
    // Strict comparisons: rectangles that only share an edge do not collide. {0,0,10,10} and
    // {10,0,5,5} fail because 10 > 10 is false.
    return rec1.x < rec2.x + rec2.width && rec1.x + rec1.width > rec2.x && rec1.y < rec2.y + rec2.height &&
           rec1.y + rec1.height > rec2.y;
}

bool CheckCollisionPointRec(Vector2 point, Rectangle rec) {
    // Half-open: the left and top edges are inside, the right and bottom edges are not.
    return point.x >= rec.x && point.x < rec.x + rec.width && point.y >= rec.y && point.y < rec.y + rec.height;
}

bool CheckCollisionCircles(Vector2 center1, float radius1, Vector2 center2, float radius2) {
    const float dx = center2.x - center1.x, dy = center2.y - center1.y;
    const float r = radius1 + radius2;
    // Compares squared distances, avoiding a square root; circles that just touch count as
    // colliding.
    return dx * dx + dy * dy <= r * r;
}

bool CheckCollisionPointCircle(Vector2 point, Vector2 center, float radius) {
    // A point is a circle of radius 0, so a point on the rim counts.
    return CheckCollisionCircles(point, 0.0f, center, radius);
}

bool CheckCollisionCircleRec(Vector2 center, float radius, Rectangle rec) {
    const float hw = rec.width / 2.0f, hh = rec.height / 2.0f;
    // Distances from the rectangle's centre, folded into one quadrant by fabs.
    const float dx = std::fabs(center.x - (rec.x + hw));
    const float dy = std::fabs(center.y - (rec.y + hh));
    if (dx > hw + radius || dy > hh + radius) return false;
    // Within the rectangle's band on either axis, the earlier bound already proves an overlap;
    // only the corners need the distance check.
    if (dx <= hw || dy <= hh) return true;
    // Example: rectangle {0,0,10,10} and a circle at (13,14) with radius 5. Then dx = 8 and dy =
    // 9, so cx = 3 and cy = 4, and 25 <= 25 gives true.
    const float cx = dx - hw, cy = dy - hh;
    return cx * cx + cy * cy <= radius * radius;
}

Rectangle GetCollisionRec(Rectangle rec1, Rectangle rec2) {
    // No overlap, including rectangles that only touch, gives an all-zero rectangle.
    if (!CheckCollisionRecs(rec1, rec2)) return Rectangle{0, 0, 0, 0};
    const float x0 = std::max(rec1.x, rec2.x), y0 = std::max(rec1.y, rec2.y);
    const float x1 = std::min(rec1.x + rec1.width, rec2.x + rec2.width);
    const float y1 = std::min(rec1.y + rec1.height, rec2.y + rec2.height);
    return Rectangle{x0, y0, x1 - x0, y1 - y0};
}

// ---------------------------------------------------------------------------------------------
// Colours
// ---------------------------------------------------------------------------------------------
Color ColorAlpha(Color color, float alpha) {
    if (!(alpha > 0.0f)) alpha = 0.0f;  // NaN counts as transparent
    if (alpha > 1.0f) alpha = 1.0f;
    // The cast truncates: alpha 0.5 gives 127.
    color.a = static_cast<unsigned char>(255.0f * alpha);
    return color;
}

Color Fade(Color color, float alpha) { return ColorAlpha(color, alpha); }

namespace rltest {

// Clears earlier records, so each recording starts empty.
void StartDrawRecording() {
    records.clear();
    recording = true;
}

// Hands the records over and leaves the internal list empty.
std::vector<DrawRecord> StopDrawRecording() {
    recording = false;
    std::vector<DrawRecord> out;
    out.swap(records);
    return out;
}

}  // namespace rltest
