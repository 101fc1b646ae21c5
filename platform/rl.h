// Our graphics, audio and input layer. It offers the part of raylib 5's API that the
// game uses, with the same names, types, constants and behaviour, implemented on
// SDL2, OpenGL 3.3 (libepoxy), SDL2_mixer and SDL2_image.
//
// This header stays free of SDL, GL and X11 includes so their macros never reach game code.
#pragma once

#include <cstdbool>

// ---------------------------------------------------------------------------------------------
// Types
// ---------------------------------------------------------------------------------------------
struct Vector2 {
    float x;
    float y;
};

struct Rectangle {
    float x;
    float y;
    float width;
    float height;
};

struct Color {
    unsigned char r;
    unsigned char g;
    unsigned char b;
    unsigned char a;
};

struct Camera2D {
    Vector2 offset;   // screen position of the target
    Vector2 target;   // world point the camera looks at
    float rotation;   // degrees
    float zoom;
};

struct Texture2D {
    unsigned int id;  // 0: empty texture (draws nothing)
    int width;
    int height;
    int mipmaps;
    int format;
};
using Texture = Texture2D;

// A picture in memory (no GPU needed): R8G8B8A8 pixels, rows top to bottom.
struct Image {
    void *data;  // nullptr: empty image
    int width;
    int height;
    int mipmaps;
    int format;
};

struct RenderTexture2D {
    unsigned int id;  // framebuffer object
    Texture2D texture;
    Texture2D depth;
};
using RenderTexture = RenderTexture2D;

struct Shader {
    unsigned int id;
    int *locs;
};

// A sound held in memory. Copies refer to the same voice.
struct Sound {
    unsigned int id;  // 0: empty sound (plays nothing)
    unsigned int frameCount;
};

// A streamed music track. Copies refer to the same stream.
struct Music {
    unsigned int id;  // 0: empty stream
    unsigned int frameCount;
    bool looping;
};

// ---------------------------------------------------------------------------------------------
// Constants
// ---------------------------------------------------------------------------------------------
enum ConfigFlags : unsigned int {
    FLAG_VSYNC_HINT = 0x00000040,
    FLAG_FULLSCREEN_MODE = 0x00000002,
    FLAG_WINDOW_RESIZABLE = 0x00000004,
    FLAG_WINDOW_HIDDEN = 0x00000080,
    FLAG_MSAA_4X_HINT = 0x00000020,
    FLAG_BORDERLESS_WINDOWED_MODE = 0x00008000,
};

enum TraceLogLevel {
    LOG_ALL = 0,
    LOG_TRACE,
    LOG_DEBUG,
    LOG_INFO,
    LOG_WARNING,
    LOG_ERROR,
    LOG_FATAL,
    LOG_NONE
};

enum KeyboardKey {
    KEY_NULL = 0,
    KEY_APOSTROPHE = 39,
    KEY_COMMA = 44,
    KEY_MINUS = 45,
    KEY_PERIOD = 46,
    KEY_SLASH = 47,
    KEY_ZERO = 48,
    KEY_ONE = 49,
    KEY_TWO = 50,
    KEY_THREE = 51,
    KEY_FOUR = 52,
    KEY_FIVE = 53,
    KEY_SIX = 54,
    KEY_SEVEN = 55,
    KEY_EIGHT = 56,
    KEY_NINE = 57,
    KEY_SEMICOLON = 59,
    KEY_EQUAL = 61,
    KEY_A = 65,
    KEY_B = 66,
    KEY_C = 67,
    KEY_D = 68,
    KEY_E = 69,
    KEY_F = 70,
    KEY_G = 71,
    KEY_H = 72,
    KEY_I = 73,
    KEY_J = 74,
    KEY_K = 75,
    KEY_L = 76,
    KEY_M = 77,
    KEY_N = 78,
    KEY_O = 79,
    KEY_P = 80,
    KEY_Q = 81,
    KEY_R = 82,
    KEY_S = 83,
    KEY_T = 84,
    KEY_U = 85,
    KEY_V = 86,
    KEY_W = 87,
    KEY_X = 88,
    KEY_Y = 89,
    KEY_Z = 90,
    KEY_LEFT_BRACKET = 91,
    KEY_BACKSLASH = 92,
    KEY_RIGHT_BRACKET = 93,
    KEY_GRAVE = 96,
    KEY_SPACE = 32,
    KEY_ESCAPE = 256,
    KEY_ENTER = 257,
    KEY_TAB = 258,
    KEY_BACKSPACE = 259,
    KEY_INSERT = 260,
    KEY_DELETE = 261,
    KEY_RIGHT = 262,
    KEY_LEFT = 263,
    KEY_DOWN = 264,
    KEY_UP = 265,
    KEY_PAGE_UP = 266,
    KEY_PAGE_DOWN = 267,
    KEY_HOME = 268,
    KEY_END = 269,
    KEY_CAPS_LOCK = 280,
    KEY_F1 = 290,
    KEY_F2 = 291,
    KEY_F3 = 292,
    KEY_F4 = 293,
    KEY_F5 = 294,
    KEY_F6 = 295,
    KEY_F7 = 296,
    KEY_F8 = 297,
    KEY_F9 = 298,
    KEY_F10 = 299,
    KEY_F11 = 300,
    KEY_F12 = 301,
    KEY_KP_ENTER = 335,
    KEY_LEFT_SHIFT = 340,
    KEY_LEFT_CONTROL = 341,
    KEY_LEFT_ALT = 342,
    KEY_RIGHT_SHIFT = 344,
    KEY_RIGHT_CONTROL = 345,
    KEY_RIGHT_ALT = 346,
};

enum MouseButton {
    MOUSE_BUTTON_LEFT = 0,
    MOUSE_BUTTON_RIGHT = 1,
    MOUSE_BUTTON_MIDDLE = 2,
};

enum GamepadButton {
    GAMEPAD_BUTTON_UNKNOWN = 0,
    GAMEPAD_BUTTON_LEFT_FACE_UP,      // 1  d-pad up
    GAMEPAD_BUTTON_LEFT_FACE_RIGHT,   // 2  d-pad right
    GAMEPAD_BUTTON_LEFT_FACE_DOWN,    // 3  d-pad down
    GAMEPAD_BUTTON_LEFT_FACE_LEFT,    // 4  d-pad left
    GAMEPAD_BUTTON_RIGHT_FACE_UP,     // 5  Y
    GAMEPAD_BUTTON_RIGHT_FACE_RIGHT,  // 6  B
    GAMEPAD_BUTTON_RIGHT_FACE_DOWN,   // 7  A
    GAMEPAD_BUTTON_RIGHT_FACE_LEFT,   // 8  X
    GAMEPAD_BUTTON_LEFT_TRIGGER_1,    // 9  LB
    GAMEPAD_BUTTON_LEFT_TRIGGER_2,    // 10 left trigger
    GAMEPAD_BUTTON_RIGHT_TRIGGER_1,   // 11 RB
    GAMEPAD_BUTTON_RIGHT_TRIGGER_2,   // 12 right trigger
    GAMEPAD_BUTTON_MIDDLE_LEFT,       // 13 Back
    GAMEPAD_BUTTON_MIDDLE,            // 14 Guide
    GAMEPAD_BUTTON_MIDDLE_RIGHT,      // 15 Start
    GAMEPAD_BUTTON_LEFT_THUMB,        // 16
    GAMEPAD_BUTTON_RIGHT_THUMB,       // 17
};

enum GamepadAxis {
    GAMEPAD_AXIS_LEFT_X = 0,
    GAMEPAD_AXIS_LEFT_Y = 1,
    GAMEPAD_AXIS_RIGHT_X = 2,
    GAMEPAD_AXIS_RIGHT_Y = 3,
    GAMEPAD_AXIS_LEFT_TRIGGER = 4,
    GAMEPAD_AXIS_RIGHT_TRIGGER = 5,
};

// Colours
inline constexpr Color LIGHTGRAY{200, 200, 200, 255};
inline constexpr Color GRAY{130, 130, 130, 255};
inline constexpr Color DARKGRAY{80, 80, 80, 255};
inline constexpr Color YELLOW{253, 249, 0, 255};
inline constexpr Color GOLD{255, 203, 0, 255};
inline constexpr Color ORANGE{255, 161, 0, 255};
inline constexpr Color PINK{255, 109, 194, 255};
inline constexpr Color RED{230, 41, 55, 255};
inline constexpr Color MAROON{190, 33, 55, 255};
inline constexpr Color GREEN{0, 228, 48, 255};
inline constexpr Color LIME{0, 158, 47, 255};
inline constexpr Color DARKGREEN{0, 117, 44, 255};
inline constexpr Color SKYBLUE{102, 191, 255, 255};
inline constexpr Color BLUE{0, 121, 241, 255};
inline constexpr Color DARKBLUE{0, 82, 172, 255};
inline constexpr Color PURPLE{200, 122, 255, 255};
inline constexpr Color VIOLET{135, 60, 190, 255};
inline constexpr Color DARKPURPLE{112, 31, 126, 255};
inline constexpr Color BEIGE{211, 176, 131, 255};
inline constexpr Color BROWN{127, 106, 79, 255};
inline constexpr Color DARKBROWN{76, 63, 47, 255};
inline constexpr Color WHITE{255, 255, 255, 255};
inline constexpr Color BLACK{0, 0, 0, 255};
inline constexpr Color BLANK{0, 0, 0, 0};
inline constexpr Color MAGENTA{255, 0, 255, 255};
inline constexpr Color RAYWHITE{245, 245, 245, 255};

// ---------------------------------------------------------------------------------------------
// Window, system and timing
// ---------------------------------------------------------------------------------------------
void SetConfigFlags(unsigned int flags);
void SetTraceLogLevel(int logLevel);
// 0 x 0: the monitor's size. Fails (IsWindowReady false, one error line) without a display:
// SDL's invisible fallback drivers are taken only when SDL_VIDEODRIVER names them.
void InitWindow(int width, int height, const char *title);
bool IsWindowReady(void);
void CloseWindow(void);  // never ends the process
bool WindowShouldClose(void);  // the window system's close request only
void ToggleFullscreen(void);
void ToggleBorderlessWindowed(void);
bool IsWindowFullscreen(void);
bool IsWindowState(unsigned int flag);
void SetWindowSize(int width, int height);
void SetWindowPosition(int x, int y);
int GetScreenWidth(void);
int GetScreenHeight(void);
int GetCurrentMonitor(void);
int GetMonitorWidth(int monitor);
int GetMonitorHeight(int monitor);
void SetExitKey(int key);  // KEY_NULL: no key closes the window
void SetTargetFPS(int fps);
float GetFrameTime(void);
double GetTime(void);
int GetFPS(void);
void ShowCursor(void);
void HideCursor(void);
void TraceLog(int logLevel, const char *text, ...);

// ---------------------------------------------------------------------------------------------
// Drawing modes
// ---------------------------------------------------------------------------------------------
void BeginDrawing(void);
void EndDrawing(void);  // flush, swap, frame pacing, then input is polled for the next frame
void ClearBackground(Color color);
void BeginMode2D(Camera2D camera);
void EndMode2D(void);
void BeginTextureMode(RenderTexture2D target);
void EndTextureMode(void);
void BeginShaderMode(Shader shader);
void EndShaderMode(void);
Vector2 GetScreenToWorld2D(Vector2 position, Camera2D camera);
Vector2 GetWorldToScreen2D(Vector2 position, Camera2D camera);

// ---------------------------------------------------------------------------------------------
// Resources
// ---------------------------------------------------------------------------------------------
// A data file that fails to load is named on one error line, once per file, whatever the
// load: pictures (a PNG is judged by its header and chunks before it is decoded), shaders,
// sounds and music streams.
Texture2D LoadTexture(const char *fileName);  // missing, broken or too large for the GPU: id 0
// Decoding needs no window and may run on another thread than the window's; the upload to the
// GPU (LoadTextureFromImage) runs on the window's thread.
Image LoadImage(const char *fileName);  // missing or broken: data nullptr
void UnloadImage(Image image);
bool IsImageReady(Image image);
Texture2D LoadTextureFromImage(Image image);  // empty, or too large for the GPU: id 0
void UnloadTexture(Texture2D texture);
bool IsTextureReady(Texture2D texture);
RenderTexture2D LoadRenderTexture(int width, int height);
void UnloadRenderTexture(RenderTexture2D target);
Shader LoadShader(const char *vsFileName, const char *fsFileName);  // failure: the default shader
void UnloadShader(Shader shader);
bool IsShaderReady(Shader shader);

// ---------------------------------------------------------------------------------------------
// Texture drawing
// ---------------------------------------------------------------------------------------------
void DrawTexture(Texture2D texture, int posX, int posY, Color tint);
void DrawTextureV(Texture2D texture, Vector2 position, Color tint);
void DrawTextureEx(Texture2D texture, Vector2 position, float rotation, float scale, Color tint);
void DrawTextureRec(Texture2D texture, Rectangle source, Vector2 position, Color tint);
void DrawTexturePro(Texture2D texture, Rectangle source, Rectangle dest, Vector2 origin, float rotation,
                    Color tint);

// ---------------------------------------------------------------------------------------------
// Shapes
// ---------------------------------------------------------------------------------------------
void DrawPixel(int posX, int posY, Color color);
void DrawPixelV(Vector2 position, Color color);
void DrawLine(int startPosX, int startPosY, int endPosX, int endPosY, Color color);
void DrawLineV(Vector2 startPos, Vector2 endPos, Color color);
void DrawLineEx(Vector2 startPos, Vector2 endPos, float thick, Color color);
void DrawRectangle(int posX, int posY, int width, int height, Color color);
void DrawRectangleV(Vector2 position, Vector2 size, Color color);
void DrawRectangleRec(Rectangle rec, Color color);
void DrawRectanglePro(Rectangle rec, Vector2 origin, float rotation, Color color);
void DrawRectangleLines(int posX, int posY, int width, int height, Color color);
void DrawRectangleLinesEx(Rectangle rec, float lineThick, Color color);
void DrawCircle(int centerX, int centerY, float radius, Color color);
void DrawCircleV(Vector2 center, float radius, Color color);
void DrawCircleLines(int centerX, int centerY, float radius, Color color);
void DrawCircleLinesV(Vector2 center, float radius, Color color);
void DrawCircleGradient(int centerX, int centerY, float radius, Color color1, Color color2);
void DrawTriangle(Vector2 v1, Vector2 v2, Vector2 v3, Color color);

// ---------------------------------------------------------------------------------------------
// Collision tests
// ---------------------------------------------------------------------------------------------
bool CheckCollisionRecs(Rectangle rec1, Rectangle rec2);  // strict: shared edges do not collide
bool CheckCollisionPointRec(Vector2 point, Rectangle rec);  // x <= px < x + width
bool CheckCollisionPointCircle(Vector2 point, Vector2 center, float radius);  // inclusive
bool CheckCollisionCircles(Vector2 center1, float radius1, Vector2 center2, float radius2);
bool CheckCollisionCircleRec(Vector2 center, float radius, Rectangle rec);
Rectangle GetCollisionRec(Rectangle rec1, Rectangle rec2);

// ---------------------------------------------------------------------------------------------
// Colour helpers
// ---------------------------------------------------------------------------------------------
Color Fade(Color color, float alpha);  // replaces alpha: clamp to [0,1], a = (unsigned char)(255 * alpha)
Color ColorAlpha(Color color, float alpha);

// ---------------------------------------------------------------------------------------------
// Text (our own pixel font, base size 10)
// ---------------------------------------------------------------------------------------------
void DrawText(const char *text, int posX, int posY, int fontSize, Color color);
int MeasureText(const char *text, int fontSize);
void DrawFPS(int posX, int posY);

// ---------------------------------------------------------------------------------------------
// Input: keyboard, mouse, first gamepad. Latched once per frame at the end of EndDrawing.
// ---------------------------------------------------------------------------------------------
bool IsKeyPressed(int key);
bool IsKeyDown(int key);
bool IsKeyReleased(int key);
bool IsKeyUp(int key);
int GetKeyPressed(void);

bool IsMouseButtonPressed(int button);
bool IsMouseButtonDown(int button);
bool IsMouseButtonReleased(int button);
Vector2 GetMousePosition(void);
int GetMouseX(void);
int GetMouseY(void);
void SetMousePosition(int x, int y);
float GetMouseWheelMove(void);

bool IsGamepadAvailable(int gamepad);
const char *GetGamepadName(int gamepad);
bool IsGamepadButtonPressed(int gamepad, int button);
bool IsGamepadButtonDown(int gamepad, int button);
bool IsGamepadButtonReleased(int gamepad, int button);
float GetGamepadAxisMovement(int gamepad, int axis);  // -1..1, y down positive, |v| <= 0.1 gives 0

// ---------------------------------------------------------------------------------------------
// Audio
// ---------------------------------------------------------------------------------------------
void InitAudioDevice(void);
void CloseAudioDevice(void);
bool IsAudioDeviceReady(void);
void SetMasterVolume(float volume);
float GetMasterVolume(void);

Sound LoadSound(const char *fileName);  // missing file: an empty sound that plays silently
void UnloadSound(Sound sound);
void PlaySound(Sound sound);  // restarts the sound if it is still playing
void StopSound(Sound sound);
bool IsSoundPlaying(Sound sound);
void SetSoundVolume(Sound sound, float volume);

Music LoadMusicStream(const char *fileName);  // missing file: an empty stream
void UnloadMusicStream(Music music);
void PlayMusicStream(Music music);
void StopMusicStream(Music music);  // stops and rewinds
void PauseMusicStream(Music music);
void ResumeMusicStream(Music music);
void UpdateMusicStream(Music music);  // must be called every frame or the stream runs dry
bool IsMusicStreamPlaying(Music music);
void SetMusicVolume(Music music, float volume);
