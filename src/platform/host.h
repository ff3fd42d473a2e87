#pragma once
// What a host provides to the engine and the game: the one list a new host (a native phone
// shell, say) implements. The desktop host (src/platform/desktop/, src/hosts/desktop_host.cpp)
// and the web host (src/platform/web/, src/app/web/main.cpp) each fill one Host and hand it to
// hosts::startGame (src/hosts/start_game.h); the desktop's simulated phone hosts (src/hosts/)
// stand behind the SDK layer on top of the desktop's Host. The README's "Writing a host" says
// the steps; cmake/sources.cmake names each host's own source files.
namespace eng {

class Device;
class SettingsStore;

struct Host {
  // 1. The device: local clock, system language, opening a page in the browser, HTTP GET (see
  //    device.h). Not owned; it must outlive the world. Null keeps the world's fake device.
  Device* device = nullptr;

  // 2. The settings store, opened by the host's store backend. Not owned; it must outlive the
  //    world. Null keeps the world's memory-only store (tests, replays).
  //    The backend is a source file, not a field: a host's list in cmake/sources.cmake carries
  //    exactly one definition of SettingsStore's file constructor, destructor and saveUnsaved
  //    (settings_store.h). The desktop's is SQLite (settings_store.cpp, store_file.cpp,
  //    wal_checkpointer.cpp); the web's is the page's local storage (browser_settings_file.cpp).
  SettingsStore* settings = nullptr;

  // 3. Glyphs: nothing of the host's. Text is shaped and rasterised inside the engine, the same
  //    way on every host (render/font_set.h); the host only says where its font files are, to
  //    GlRenderer::init. Desktop: Debian's font packages; web: its language's font, fetched.
};

// The rest a host provides is its loop, which calls into the engine:
//
// 4. Audio output. Own one eng::AudioMixer (audio_mixer.h); once the sound device is open,
//    mixer.attach(world, rate, channels); from the device's callback (any thread),
//    mixer.render(out, frames) for interleaved float frames; mixer.update() after each world
//    frame. Desktop: an SDL2 audio device (desktop/audio_device.cpp); web: a Web Audio node
//    asking through fc_audio_render (web/browser_host.cpp). No sound device: skip it, the game
//    plays silent.
//
// 5. The frame and draw hook. Each frame: put the frame's input into world.input (pointer in
//    game-view pixels, origin bottom left), then world.frame(dt) with dt in seconds (clamped:
//    a stall is no game time). world.onDraw is called from inside world.frame when the frame
//    is to be drawn: set it to clear and draw through a render::GlRenderer (gl/gl_renderer.h),
//    whose init takes the font files of 3. Set world.screenSize to the game view's size before
//    the first frame. A hidden or paused app runs no frames.

}  // namespace eng
