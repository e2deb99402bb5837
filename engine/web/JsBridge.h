#pragma once

#include <cstdint>

// The functions of the backend's JavaScript libraries (canvas.js, page.js, folders.js),
// as the C++ side calls them. Coordinates are the canvas's backing-store
// pixels; colours are packed 0xRRGGBBAA.
extern "C" {
// canvas.js
bool wsCanvasFit(int* width, int* height);
double wsCanvasPixelsPerCss();
// What the safe-area insets take of the canvas's top and bottom, in canvas
// pixels; true for a phone held sideways.
bool wsScreenShape(float* safeTop, float* safeBottom);
void wsCanvasFlush();
// Whether pictures were decoded (or refused) since it was last asked.
bool wsTakeArrivals();
void wsBeginFrame(std::uint32_t bars);
// Clips what follows to an area and clears it; wsPopClip ends it.
void wsBeginArea(float x0, float y0, float x1, float y1, std::uint32_t bars);
void wsPushClip(float x0, float y0, float x1, float y1);
void wsPopClip();
void wsFill(float x0, float y0, float x1, float y1, float radius, std::uint32_t rgba);
void wsBorder(float x0, float y0, float x1, float y1, float radius, float width,
              std::uint32_t rgba);
// Decodes a picture at width x height (the file's own size when 0).
void wsPictureLoad(int id, const std::uint8_t* bytes, int length, int width, int height);
int wsPictureState(int id, int* width, int* height);
void wsPictureError(int id, char* out, int size);
void wsPictureForget(int id);
// Draws a picture; the page may keep copies of it (at this size, in this
// tint) of up to `allowance` bytes in all, and returns what it keeps.
double wsPictureDraw(int id, float x0, float y0, float x1, float y1, float radius,
                     std::uint32_t rgba, double allowance);
void wsFontsLoad(const char* regular, const char* bold);
int wsFontsState();
double wsTextWidth(const char* text, int pixelSize, bool bold);
void wsFontMetrics(int pixelSize, bool bold, double* ascent, double* descent);
bool wsTextMake(int id, const char* text, int pixelSize, bool bold, std::uint32_t rgb, float ascent,
                int height, int* width);
void wsTextDraw(int id, float x, float y, float w, float h, float alpha);
void wsTextForget(int id);
// page.js
// The page's loop: animation frames that call wsFrame, and rests between them.
void wsLoopStart();
// Ends a rest at once: wsFrame runs in the next animation frame.
void wsLoopWake();
void wsListen();
// The page's `lang` (and the language its own texts are shown in).
void wsPageLanguage(const char* code);
// The scene on screen, by name: the page raises a "wordslice-scene" event.
void wsPageScene(const char* name);
// Said by the page's polite live region.
void wsPageSay(const char* text);
// Whether the tab has a page before the game's to go back to.
bool wsCanLeavePage();
void wsLeavePage();
void wsAudioPlay(double source, const char* clip, const std::uint8_t* bytes, int length,
                 float volume);
bool wsAudioKnows(const char* clip);
bool wsAudioReady();
void wsAudioStop(double source);
bool wsAudioPlaying(double source);
void wsOpenLink(const char* url);
void wsStorageMount(const char* path);
void wsStorageSync();
void wsConsole(int level, const char* text);
void wsPublishHooks();
void wsFirstFrameDrawn();
// folders.js
void wsFoldersOpen(const char* manifest, const char* root);
// 1 when the folder can be read; else 0, and it is fetched (at once when urgent).
int wsFolderWanted(const char* folder, bool urgent);
// The names of the files of a folder on their way, one a line, into `out`
// (cut to `size` bytes with its end); returns the bytes of all of them.
int wsFolderComing(const char* folder, char* out, int size);
int wsFolderArrivals();
}
