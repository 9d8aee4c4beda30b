#pragma once
// The desktop front end: a window showing the running scene, with mouse,
// touch and keyboard as the game's input, sound on the audio device and the
// advertising simulator's full-screen ads drawn over the game.
//
//   F11  full screen on/off        F3  frame time and counts
//   arrow keys  steer (as a finger on the floating stick)
//   Escape  reaches the game as its back key (the shop opens its settings)
//
// The engine comes with its systems added and its scene loaded. Without a
// frame count the window runs until closed, in real time at the world's
// time.targetFrameRate (60 when unset). With `frames` it runs that many
// frames on the engine's own clock (a fixed step keeps the picture the same
// from run to run) and, with `screenshot`, writes the last one as PNG.
// SDL_VIDEODRIVER=dummy draws off-screen, for machines with no display.
#include <functional>
#include <string>

#include "platform/engine/Engine.h"

namespace sf {

struct DesktopOptions {
    int width = 540, height = 960;
    int frames = -1;  // run N frames then exit
    // With `frames`: tick this many frames first without drawing them (a
    // grown shop is reached in seconds), then draw the N frames.
    int skipFrames = 0;
    std::string screenshot;  // PNG path written after the frames
    bool fullscreen = false;
    bool frameStats =
        false;  // print the drawn frames' wall and CPU times at the end (FrameStats.h)
    // Called once a frame just before the engine ticks, after the window's
    // own input: another player's hands (the bot's), fed through the same
    // input a person gives. None: only the person plays.
    std::function<void()> beforeTick;
};

// 0 on success; 2 when there is no display; 1 when no window can be opened
// on it or the screenshot cannot be written; with a message saying why.
int RunDesktop(Engine& engine, const DesktopOptions& opt);

}  // namespace sf
